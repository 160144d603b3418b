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
  std::vector<LineaCaja> ingresos = FuncCaja::LeerDetalle(Detalle::Ingresos, kHoy);
  ASSERT_EQ(ingresos.size(), 2u);
  EXPECT_EQ(ingresos[0].movNro, "2");
  EXPECT_EQ(ingresos[0].importe, "20.00");
  EXPECT_EQ(ingresos[1].detalle, "Propina");

  // The same day: rewritten in place, nothing inserted; the user who saved
  // only on the rows added or changed, the others keep who booked them.
  ingresos[1].importe = "6,5";
  ingresos.push_back({"", "Venta de rifa", "10.00", "Tarjeta"});
  ingresos.push_back({"", "Otra", "1", "Efectivo"});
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
  for (size_t i = 0; i < ingresos.size(); ++i) ingresos[i].movNro = QString::number(g.nros[i]);
  ingresos[0].detalle = "(7) Ana Paz, cuota";
  ingresos[3].importe = "1.001";  // not an amount: refused, nothing written
  g = FuncCaja::GuardarDetalle(Detalle::Ingresos, ingresos, "4", kManana);
  EXPECT_EQ(g.rechazo.linea, 4);
  EXPECT_EQ(Filas(), antes);
  ingresos[3].importe = "1.00";
  ingresos[2].fpago = "Cheque";
  ingresos.push_back({"", "Pasada la medianoche", "3.00", "Efectivo"});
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
  g = FuncCaja::GuardarDetalle(Detalle::Egresos, {{"", "Café", "2.40", "Efectivo"}, {"", "Flores", "8", "Otros"}}, "4",
                               kManana);
  EXPECT_EQ(g.nros, (std::vector<qint64>{8, 9}));
  EXPECT_EQ(Filas().mid(7), (QStringList{"8|E|2024-05-15|Café|2.40|Efectivo|4", "9|E|2024-05-15|Flores|8.00|Otros|4"}));
}

TEST_F(DetalleCaja, UnGuardadoDetenidoNoEscribeNada) {
  FuncCaja::RegistrarMovs({Mov("E", 4, "Luz")});
  const QStringList inicial = Filas();
  struct Caso {
    const char* que;
    std::vector<LineaCaja> lineas;
    int linea, caja;
    bool invalido;
  } casos[] = {
      {"descripción vacía",
       {{"1", "Luz", "5", "Efectivo"}, {"", "", "3", "Efectivo"}},
       2,
       FuncCaja::kDescripcion,
       false},
      {"importe vacío", {{"", "Gas", "3", "Efectivo"}, {"", "Agua", "", ""}}, 2, FuncCaja::kImporte, false},
      {"forma de pago vacía", {{"1", "Luz", "5", ""}, {"", "", "", ""}}, 1, FuncCaja::kFormaPago, false},
      {"importe que no es un importe",
       {{"", "Gas", "3", "Efectivo"}, {"1", "Luz", "1e20", "Efectivo"}},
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
  EXPECT_THROW(FuncCaja::GuardarDetalle(Detalle::Egresos, {{"", "Gas", "3", "Efectivo"}, {"77", "x", "1", "Efectivo"}},
                                        "9", kHoy),
               FuncCaja::ErrorCaja);
  EXPECT_EQ(Filas(), inicial);
}

// An amount means what was typed: a comma or a point is the decimal mark, and
// what is no amount is refused, never saved as another one (0.00).
TEST_F(DetalleCaja, CadaImporteEsLoQueSeEscribio) {
  FuncCaja::RegistrarMovs({Mov("E", 4, "Luz")});
  const std::pair<const char*, const char*> leidos[] = {{"12,5", "12.50"}, {"12.50", "12.50"}, {" 7 ", "7.00"}};
  for (const auto& [texto, guardado] : leidos) {
    ASSERT_TRUE(FuncCaja::GuardarDetalle(Detalle::Egresos, {{"1", "Luz", texto, "Efectivo"}}, "9", kHoy).Guardado())
        << texto;
    EXPECT_EQ(Filas(), QStringList{QStringLiteral("1|E|2024-05-14|Luz|%1|Efectivo|9").arg(guardado)}) << texto;
  }
  const QStringList inicial = Filas();
  for (const char* texto :
       {"1.234,56", "1,234.56", "1e20", "-5", "abc", "12abc", "12,505", "&H10", "99999999999999999"}) {
    const FuncCaja::DetalleGuardado g = FuncCaja::GuardarDetalle(
        Detalle::Egresos, {{"", "Gas", "3", "Efectivo"}, {"1", "Luz", texto, "Efectivo"}}, "4", kHoy);
    EXPECT_EQ(g.rechazo.linea, 2) << texto;
    EXPECT_EQ(g.rechazo.caja, FuncCaja::kImporte) << texto;
    EXPECT_TRUE(g.rechazo.importeInvalido) << texto;
    EXPECT_EQ(Filas(), inicial) << texto;
  }
  // The amounts the window read, in cents: the same bounds.
  for (qint64 centavos : {qint64(-1), Tecleo::kMayorCentavos + 1})
    EXPECT_TRUE(FuncCaja::GuardarDetalle(Detalle::Egresos, {{1, "Luz", centavos, "Efectivo"}}, "4", kHoy)
                    .rechazo.importeInvalido)
        << centavos;
  EXPECT_EQ(Filas(), inicial);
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
