// The cash window's details as the table sees them: a save writes each line
// by its own movement number, all lines or none; the payment methods by their
// row; today's product sales for the lookup grid.
#include "sales/funccaja_detalle.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "platform/bd.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "sales/funccaja.h"
#include "tests/support/basedatos.h"
#include "tests/support/caja_prueba.h"

namespace {

using FuncCaja::Detalle;
using FuncCaja::LineaCaja;
using FuncCaja::LineaGuardar;

const QDate kHoy(2024, 5, 14);
const QDate kManana = kHoy.addDays(1);

FuncCaja::MovCaja Mov(const QString& tipo, double importe, const QString& detalle, const QDate& fecha = kHoy) {
  return {0, detalle, vb::Centavos(importe), fecha, tipo, "Efectivo", "3"};
}

class DetalleCaja : public ::testing::Test {
 protected:
  void SetUp() override { CodLangActivo = "Esp"; }
  // Every movement: number, type, day, detail, amount, method, user.
  static QStringList Filas() { return MovimientosCaja(); }
  BaseDatosPrueba base_;
};

TEST_F(DetalleCaja, CadaLineaSeGuardaPorSuNumeroAntesYDespuesDeMedianoche) {
  FuncCaja::RegistrarMovs(
      {Mov("F", 50, "T-1"), Mov("CC", 20, "(7) Ana Paz"), Mov("I", 5, "Propina"), Mov("E", 12.5, "Luz")});
  const std::vector<LineaCaja> listadas = FuncCaja::LeerDetalle(Detalle::Ingresos, kHoy);
  ASSERT_EQ(listadas.size(), 2u);
  EXPECT_EQ(listadas[0].movNro, "2");
  EXPECT_EQ(listadas[0].importe, "20.00");
  EXPECT_EQ(listadas[1].detalle, "Propina");

  // The same day: rewritten in place, nothing inserted; the user who saved
  // only on the rows added or changed, the others keep who booked them.
  std::vector<LineaGuardar> ingresos = {{2, "(7) Ana Paz", 2000, "Efectivo"},
                                        {3, "Propina", 650, "Efectivo"},
                                        {0, "Venta de rifa", 1000, "Tarjeta"},
                                        {0, "Otra", 100, "Efectivo"}};
  FuncCaja::DetalleGuardado g = FuncCaja::GuardarDetalle(Detalle::Ingresos, ingresos, "9", kHoy);
  ASSERT_TRUE(g.Guardado());
  EXPECT_EQ(g.nros, (std::vector<qint64>{2, 3, 5, 6}));
  const QStringList antes = {
      "1|F|2024-05-14|T-1|50.00|Efectivo|3",          "2|CC|2024-05-14|(7) Ana Paz|20.00|Efectivo|3",
      "3|I|2024-05-14|Propina|6.50|Efectivo|9",       "4|E|2024-05-14|Luz|12.50|Efectivo|3",
      "5|I|2024-05-14|Venta de rifa|10.00|Tarjeta|9", "6|I|2024-05-14|Otra|1.00|Efectivo|9"};
  EXPECT_EQ(Filas(), antes);

  // The lines listed before midnight and saved after it, on a day without
  // movements yet: still the same movements, of their day and type; only the
  // line added now is new, and dated now.
  for (size_t i = 0; i < ingresos.size(); ++i) ingresos[i].movNro = g.nros[i];
  ingresos[0].detalle = "(7) Ana Paz, cuota";
  ingresos[3].centavos = Tecleo::kMayorCentavos + 1;  // not kept to the cent: refused, nothing written
  g = FuncCaja::GuardarDetalle(Detalle::Ingresos, ingresos, "4", kManana);
  EXPECT_EQ(g.rechazo.linea, 4);
  EXPECT_EQ(Filas(), antes);
  ingresos[3].centavos = 100;
  ingresos[2].fpago = "Cheque";
  ingresos.push_back({0, "Pasada la medianoche", 300, "Efectivo"});
  g = FuncCaja::GuardarDetalle(Detalle::Ingresos, ingresos, "4", kManana);
  ASSERT_TRUE(g.Guardado());
  EXPECT_EQ(g.nros, (std::vector<qint64>{2, 3, 5, 6, 7}));
  const QStringList despues = {"1|F|2024-05-14|T-1|50.00|Efectivo|3",
                               "2|CC|2024-05-14|(7) Ana Paz, cuota|20.00|Efectivo|4",
                               "3|I|2024-05-14|Propina|6.50|Efectivo|9",
                               "4|E|2024-05-14|Luz|12.50|Efectivo|3",
                               "5|I|2024-05-14|Venta de rifa|10.00|Cheque|4",
                               "6|I|2024-05-14|Otra|1.00|Efectivo|9",
                               "7|I|2024-05-15|Pasada la medianoche|3.00|Efectivo|4"};
  EXPECT_EQ(Filas(), despues);

  // Expenses are inserted as expenses, one number after another.
  g = FuncCaja::GuardarDetalle(Detalle::Egresos, {{0, "Café", 240, "Efectivo"}, {0, "Flores", 800, "Otros"}}, "4",
                               kManana);
  EXPECT_EQ(g.nros, (std::vector<qint64>{8, 9}));
  EXPECT_EQ(Filas().mid(7), (QStringList{"8|E|2024-05-15|Café|2.40|Efectivo|4", "9|E|2024-05-15|Flores|8.00|Otros|4"}));
}

// A line refused stops the save before anything is written: an empty box, or
// an amount below 0 or past what is kept to the cent (the window reads each
// box's text by the desk's rule, Tecleo::Leer, and says what does not read).
TEST_F(DetalleCaja, UnGuardadoDetenidoNoEscribeNada) {
  FuncCaja::RegistrarMovs({Mov("E", 4, "Luz")});
  const QStringList inicial = Filas();
  struct Caso {
    const char* que;
    std::vector<LineaGuardar> lineas;
    int linea, caja;
    bool invalido;
  } casos[] = {
      {"descripción vacía", {{1, "Luz", 500, "Efectivo"}, {0, "", 300, "Efectivo"}}, 2, FuncCaja::kDescripcion, false},
      {"forma de pago vacía", {{1, "Luz", 500, ""}, {0, "", 0, ""}}, 1, FuncCaja::kFormaPago, false},
      {"importe negativo", {{0, "Gas", 300, "Efectivo"}, {1, "Luz", -1, "Efectivo"}}, 2, FuncCaja::kImporte, true},
      {"importe que no se lleva al centavo",
       {{0, "Gas", 300, "Efectivo"}, {1, "Luz", Tecleo::kMayorCentavos + 1, "Efectivo"}},
       2,
       FuncCaja::kImporte,
       true},
  };
  for (const Caso& c : casos) {
    const FuncCaja::DetalleGuardado g = FuncCaja::GuardarDetalle(Detalle::Egresos, c.lineas, "9", kHoy);
    EXPECT_FALSE(g.Guardado()) << c.que;
    EXPECT_EQ(g.rechazo.linea, c.linea) << c.que;
    EXPECT_EQ(g.rechazo.caja, c.caja) << c.que;
    EXPECT_EQ(g.rechazo.importeInvalido, c.invalido) << c.que;
    EXPECT_EQ(Filas(), inicial) << c.que;
  }
  // A number that names no movement: the new line before it is not kept.
  EXPECT_THROW(
      FuncCaja::GuardarDetalle(Detalle::Egresos, {{0, "Gas", 300, "Efectivo"}, {77, "x", 100, "Efectivo"}}, "9", kHoy),
      FuncCaja::ErrorCaja);
  EXPECT_EQ(Filas(), inicial);
}

// An amount is stored as exactly the cents the window read, the largest the
// program keeps included.
TEST_F(DetalleCaja, CadaImporteSeGuardaEnSusCentavos) {
  FuncCaja::RegistrarMovs({Mov("E", 4, "Luz")});
  const std::pair<qint64, const char*> guardados[] = {
      {1250, "12.50"}, {700, "7.00"}, {5, "0.05"}, {Tecleo::kMayorCentavos, "9999999999999.99"}};
  for (const auto& [centavos, texto] : guardados) {
    ASSERT_TRUE(FuncCaja::GuardarDetalle(Detalle::Egresos, {{1, "Luz", centavos, "Efectivo"}}, "9", kHoy).Guardado())
        << texto;
    EXPECT_EQ(Filas(), QStringList{QStringLiteral("1|E|2024-05-14|Luz|%1|Efectivo|9").arg(texto)}) << texto;
  }
}

// The expense detail lists the money that went out: a remainder put on an
// account is left out, and is not rewritten by a save.
TEST_F(DetalleCaja, UnRestoACuentaNoEsUnGasto) {
  FuncCaja::RegistrarMovs({Mov("F", 20, "T-5"), {0, "T-5", 1500, kHoy, "E", "A Cuenta", "3"}, Mov("E", 2, "Café")});
  const std::vector<LineaCaja> egresos = FuncCaja::LeerDetalle(Detalle::Egresos, kHoy);
  ASSERT_EQ(egresos.size(), 1u);
  EXPECT_EQ(egresos[0].detalle, "Café");
}

TEST_F(DetalleCaja, LasFormasDePagoPorSuFila) {
  EXPECT_EQ(FuncCaja::NombreFormaPago(FuncCaja::kFormaEfectivo), "Efectivo");
  EXPECT_EQ(FuncCaja::NombresFormaPago(FuncCaja::kFormaEfectivo), (QStringList{"Efectivo", "Cash"}));
  EXPECT_EQ(FuncCaja::NombresFormaPago(FuncCaja::kFormaTarjeta), (QStringList{"Tarjeta", "Card"}));
  EXPECT_TRUE(FuncCaja::NombresFormaPago(99).isEmpty());
  CodLangActivo = "Eng";
  EXPECT_EQ(FuncCaja::NombreFormaPago(FuncCaja::kFormaEfectivo), "Cash");
  // A cash row renamed by the salon is still cash.
  base_.Ejecutar("UPDATE tblFPagos SET Eng = 'Cash in hand' WHERE id = 1");
  EXPECT_EQ(FuncCaja::NombreFormaPago(FuncCaja::kFormaEfectivo), "Cash in hand");
}

TEST_F(DetalleCaja, LasVentasDeProductosDelDia) {
  auto linea = [&](int ticket, int item, const char* tipo, const char* desc, const char* fecha) {
    base_.Ejecutar(QString("INSERT INTO tblFact (Emp, TipoServ, Descrip, TotalComis, IdTReal, Item, status, fecha, "
                           "NombCli, ApeCli) VALUES ('ana', '%1', '%2', 12.5, %3, %4, 2, '%5', 'Eva', 'Sol')")
                       .arg(tipo, desc)
                       .arg(ticket)
                       .arg(item)
                       .arg(fecha));
  };
  linea(1, 1, "Producto", "Champú", "2024-05-14");
  linea(1, 2, "Servicio", "Corte", "2024-05-14");
  linea(1, 3, "Servicio", "Cauterización", "2024-05-14");
  linea(2, 1, "Producto", "Crema", "2024-05-13");
  linea(3, 1, "CC", "Pago a cuenta", "2024-05-14");
  linea(3, 2, "servicio", "cauterizado", "2024-05-14");
  const ventas::ListadoGrilla l = FuncCaja::VentasProductosDia(kHoy);
  EXPECT_EQ(l.titulos, (QStringList{"Fecha", "NombCli", "ApeCli", "TipoServ", "Descrip", "Precio", "Vendedor"}));
  EXPECT_EQ(l.anchos, (std::vector<int>{1500, 1500, 1500, 1500, 3000, 800, 1000}));
  ASSERT_EQ(l.filas.size(), 3u);
  EXPECT_EQ(l.filas[0], (QStringList{"2024-05-14", "Eva", "Sol", "Producto", "Champú", "12.50", "ana"}));
  EXPECT_EQ(l.filas[1][4], "Cauterización");
  EXPECT_EQ(l.filas[2][4], "cauterizado");
  EXPECT_TRUE(FuncCaja::VentasProductosDia(kHoy.addDays(1)).filas.empty());
}

}  // namespace
