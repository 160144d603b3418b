// The arithmetic and lookups behind the ticket window: the line rule with
// discounts and fractional quantities, what a box shows once left, the
// totals, the paid amount of one or two payments, change or amount owed, the
// item found by its description, the nick a professional box keeps, the
// elapsed time, the payment methods by their row, the account payment line
// and the check of the lines before a save.
#include "sales/functicket_edicion.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/idioma.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "tests/support/basedatos.h"

namespace {

using namespace FuncTicket;

TEST(ReglaLinea, PartesDeImpuestoYNetoPorDescuentoYCantidad) {
  struct Caso {
    const char *precio, *descuento, *cantidad;
    double tasa;
    const char *impuesto, *neto;
  } casos[] = {
      // Whichever of the three was written last, the parts follow them. Prices
      // include tax: the tax part of 18.00 at 21 % is 18.00 x 0.21 / 1.21.
      {"10.00", "10.00", "2.00", 0.21, "3.12", "14.88"},
      // A fractional quantity: 29.985 is 29.99, its tax 5.20.
      {"19.99", "0", "1.5", 0.21, "5.20", "24.79"},
      // 1.50 at 21 %: the parts add up to the amount shown, not a cent off.
      {"1.50", "0", "1", 0.21, "0.26", "1.24"},
      // The desk's decimal comma: 12.50 splits into 2.17 and 10.33.
      {"12,5", "0", "1", 0.21, "2.17", "10.33"},
      {"12.50", "0,00", "1,00", 0.21, "2.17", "10.33"},
      {"80.00", "100", "1.00", 0.21, "0.00", "0.00"},
      {"12.00", "25.00", "3", 0, "0.00", "27.00"},
      // A box that holds no whole number gives no amount while typing.
      {"10.00", "", "2.00", 0.21, "0.00", "0.00"},
      {"1.2.3", "0.00", "1.00", 0.21, "0.00", "0.00"},
      {"10.00", "0.00", "abc", 0.21, "0.00", "0.00"},
  };
  for (const Caso& c : casos) {
    const ReglaAplicada r = ReglaLinea(c.precio, c.descuento, c.cantidad, c.tasa);
    EXPECT_EQ(r.impuesto, c.impuesto) << c.precio << " " << c.descuento << " " << c.cantidad;
    EXPECT_EQ(r.neto, c.neto) << c.precio << " " << c.descuento << " " << c.cantidad;
    EXPECT_FALSE(r.fuera);
  }
  // Past what the program keeps to the cent: no parts, and the save is told.
  const ReglaAplicada r = ReglaLinea("9999999999999", "0", "10", 0.21);
  EXPECT_TRUE(r.fuera);
  EXPECT_EQ(r.impuesto, "0.00");
}

TEST(ReglaLinea, LoQueMuestraUnaCajaAlSalir) {
  struct Caso {
    int columna;
    const char *texto, *queda;
  } casos[] = {
      // What reads as a number shows to the cent, a quantity as a count;
      // anything else stays as typed, for the save to name it.
      {kPrecio, "12,5", "12.50"},      {kPrecio, "1.234,56", "1.234,56"},
      {kPrecio, "1.2.3", "1.2.3"},     {kPrecio, "", ""},
      {kDescuento, "abc", "abc"},      {kCantComp, "2", "2"},
      {kCantComp, "2.00", "2"},        {kCantUs, "1,5", "1.50"},
      {kCantUs, "0.5", "0.50"},        {kCantUs, "1,5,", "1,5,"},
      {kTotalComis, "0.005", "0.005"}, {kSTime, "14:30:00", "14:30:00"},
      {kFTime, "2:05", "02:05:00"},    {kFTime, "mediodía", "mediodía"},
      {kDescrip, "1.2.3", "1.2.3"},    {kPrecio, "99999999999999999", "99999999999999999"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoAlSalir(c.columna, c.texto), c.queda) << c.texto;
}

LineaTicket Partes(const QString& impuesto, const QString& neto) {
  LineaTicket l;
  l[kTotal] = impuesto;
  l[kTotalComis] = neto;
  return l;
}

TEST(PagoTicket, TotalesVueltoYDeuda) {
  // A line not priced yet (its tax box empty) adds nothing; an account
  // payment line adds its whole amount to the tax.
  const Totales t =
      SumarTotales({Partes("3.78", "14.22"), Partes("", "99.00"), Partes("35.50", "0.00"), Partes("0.10", "0.20")});
  EXPECT_EQ(t.impuesto, 3938);
  EXPECT_EQ(t.neto, 1442);
  EXPECT_EQ(t.total, 5380);
  EXPECT_EQ(SumarTotales({}).total, 0);

  // Paid 60.00 of 50.00: change 10.00; 30.00 of 50.00: 20.00 owed; exactly:
  // change 0.00.
  struct Caso {
    qint64 total, pagado;
    bool vuelto;
    qint64 importe;
    int texto;
  } casos[] = {{5000, 6000, true, 1000, 630}, {5000, 3000, false, 2000, 277}, {5000, 5000, true, 0, 630}};
  for (const Caso& c : casos) {
    const Saldo s = VueltoODeuda(c.total, c.pagado);
    EXPECT_EQ(s.vuelto, c.vuelto);
    EXPECT_EQ(s.importe, c.importe);
    EXPECT_EQ(s.Texto(), c.texto);
  }
}

TEST(PagoTicket, ElSegundoPagoSoloCuentaConElPagoMixto) {
  struct Caso {
    const char *uno, *dos;
    bool mixto;
    qint64 pagado;
  } casos[] = {
      {"60.00", "20.00", false, 6000},  // unticked: payment 2 is never booked, so never paid
      {"60.00", "20.00", true, 8000},  {"", "20.00", true, 2000}, {"", "20.00", false, 0},
      {"0.1", "0.2", true, 30},        {"12abc", "", true, 0},    {"10,5", "", false, 1050},
  };
  for (const Caso& c : casos) EXPECT_EQ(ImportePagado(c.uno, c.dos, c.mixto), c.pagado) << c.uno << " " << c.dos;
}

TEST(Cabecera, TiempoDesdeLaApertura) {
  const QDateTime ahora(QDate(2024, 3, 8), QTime(11, 5, 30));
  EXPECT_EQ(TiempoTranscurrido(QDate(2024, 3, 8), "10:00:00", ahora), "01:05:30");
  EXPECT_EQ(TiempoTranscurrido(QDate(), "10:00:00", ahora), "01:05:30");
  // Opened yesterday evening: the hours go on past midnight.
  EXPECT_EQ(TiempoTranscurrido(QDate(2024, 3, 7), "20:00:00", ahora), "15:05:30");
  // An opening later than now (a clock put back) shows no negative time.
  EXPECT_EQ(TiempoTranscurrido(QDate(2024, 3, 8), "12:00:00", ahora), "00:00:00");
  EXPECT_EQ(TiempoTranscurrido(QDate(2024, 3, 8), "", ahora), "");
}

class EdicionTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
        "('7', 'corte', 'Pelo', 9.5, '00:15:00', 1), ('3', 'Corte', 'Pelo', 12.5, '00:45:00', 1),"
        "('9', 'Tinte', 'Color', 30, '01:30:00', 2);"
        "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis) VALUES "
        "('P1', 'Champú', 'Lavado', 8.25, 0.5), ('P2', 'Tinte', 'Color', 5, 1);"
        "INSERT INTO tblClientes (id, Nombre, DescServ, Descprod, Balance) VALUES "
        "('25', 'Flor', 10, 5, -35.5), ('26', 'Gil', NULL, NULL, 12);"
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana María', 'Ana'), ('2', 'Beatriz', 'Bea');");
    FuncSql::CargarIdioma();
  }
  BaseDatosPrueba base_;
};

TEST_F(EdicionTicket, ElItemPorSuDescripcion) {
  // The service written as typed comes before another letter case.
  std::optional<ItemTicket> i = BuscarItem("Corte", "25");
  ASSERT_TRUE(i);
  EXPECT_EQ(i->id, "3");
  EXPECT_EQ(i->precio, "12.50");
  EXPECT_EQ(i->cantidad, "1");
  EXPECT_EQ(i->tipo, "Servicio");
  EXPECT_EQ(i->descuento, "10.00");
  EXPECT_EQ(vb::TextoHora(FinDeItem(*i, QTime(23, 30))), "00:15:00");
  i = BuscarItem("corte", "25");
  ASSERT_TRUE(i);
  EXPECT_EQ(i->id, "7");
  i = BuscarItem("CORTE", "25");
  ASSERT_TRUE(i);
  EXPECT_TRUE(i->id == "7" || i->id == "3");
  // A service and a product of one description: the service.
  i = BuscarItem("Tinte", "25");
  ASSERT_TRUE(i);
  EXPECT_TRUE(i->servicio);
  EXPECT_EQ(i->id, "9");
  // A product: the client's product discount; a walk-in or a client
  // without a discount gets 0.00; a product starts and ends at once.
  i = BuscarItem("champú", "25");
  ASSERT_TRUE(i);
  EXPECT_FALSE(i->servicio);
  EXPECT_EQ(i->sigla, "P");
  EXPECT_EQ(i->tipo, "Producto");
  EXPECT_EQ(i->precio, "8.25");
  EXPECT_EQ(i->cantidad, "0.50");
  EXPECT_EQ(i->descuento, "5.00");
  EXPECT_EQ(FinDeItem(*i, QTime(10, 0)), QTime(10, 0));
  EXPECT_EQ(BuscarItem("Champú", "1500000001")->descuento, "0.00");
  EXPECT_EQ(BuscarItem("Champú", "26")->descuento, "0.00");
  EXPECT_FALSE(BuscarItem("Cort", "25"));
  EXPECT_FALSE(BuscarItem("' OR 1=1 --", "25"));
  EXPECT_FALSE(BuscarItem("", "25"));

  // A line sells one unit unless the catalogue says how many: a quantity of
  // 0, or none, gives 1.
  base_.Ejecutar(
      "INSERT INTO tblServicios (id, Descripcion, cat, Precio, cantxcomp) VALUES ('10', 'Brushing', 'Pelo', 9, 0),"
      "('11', 'Lavado', 'Pelo', 4, NULL);"
      "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis) VALUES ('P3', 'Laca', 'Fijado', 6, 0),"
      "('P4', 'Gel', 'Fijado', 5, NULL);");
  for (const char* d : {"Brushing", "Lavado", "Laca", "Gel"}) EXPECT_EQ(BuscarItem(d, "25")->cantidad, "1") << d;
}

TEST_F(EdicionTicket, LaCajaDelProfesionalGuardaElNick) {
  EXPECT_EQ(NickDeLinea("Ana"), "Ana");
  EXPECT_EQ(NickDeLinea("bea"), "Bea");
  EXPECT_EQ(NickDeLinea("Ana María"), "Ana");
  EXPECT_EQ(NickDeLinea("Beatriz"), "Bea");
  EXPECT_EQ(NickDeLinea("Nadie"), "Sin asignar");
  for (const char* marca : {"Cancel", "Pago a Cuenta", "Sin asignar", ""}) EXPECT_EQ(NickDeLinea(marca), marca);
}

TEST_F(EdicionTicket, ElEfectivoEsLaFilaUnoEnCualquierIdioma) {
  EXPECT_EQ(NombreFormaPago(kFormaEfectivo), "Efectivo");
  EXPECT_TRUE(EsEfectivo("Efectivo"));
  EXPECT_FALSE(EsEfectivo("Tarjeta"));
  ColIdioma = 2;
  EXPECT_EQ(NombreFormaPago(kFormaEfectivo), "Cash");
  EXPECT_EQ(NombreFormaPago(kFormaTarjeta), "Card");
  EXPECT_TRUE(EsEfectivo("Cash"));
  EXPECT_FALSE(EsEfectivo("Efectivo"));
  EXPECT_EQ(NombreFormaPago(99), "");
}

TEST_F(EdicionTicket, ElPagoACuentaPorLaDeudaDelCliente) {
  const LineaTicket l = PagoCuentaCliente("25", QTime(10, 15));
  // A debt paid is neither a sale nor tax: no parts.
  EXPECT_EQ(l[kPrecio], "35.50");
  EXPECT_EQ(l[kTotal], "0.00");
  EXPECT_EQ(l[kTotalComis], "0.00");
  EXPECT_EQ(l[kTipoServ], "CC");
  EXPECT_EQ(l[kEmp], "Pago a Cuenta");
  // A client in credit owes nothing; a walk-in has no account.
  EXPECT_THROW(PagoCuentaCliente("26", QTime(10, 15)), ErrorTicket);
  EXPECT_THROW(PagoCuentaCliente("1500000001", QTime(10, 15)), ErrorTicket);
}

TEST_F(EdicionTicket, LasLineasQueNoSePuedenGuardar) {
  const LineaTicket buena{"Ana",   "10:00:00", "3",    "10:45:00", "Servicio", "Corte",
                          "12.50", "1.00",     "1.00", "10.00",    "1.95",     "9.30"};
  EXPECT_FALSE(RevisarLineas({buena, buena}, 0.21));
  // A voided ticket's own line holds 0 everywhere and is kept.
  EXPECT_FALSE(RevisarLineas({LineaAnulacion(QTime(10, 0))}, 0.21));

  // The same texts in every number box: each read by its box's rule, the
  // refusal naming the line and the box.
  struct Caso {
    int caja;
    const char* valor;
    const char* dice;  // "" when it reads
  } casos[] = {
      {kPrecio, "12,5", ""},
      {kPrecio, "12.50", ""},
      {kPrecio, "1.234,56", "«Precio de la línea 2» no es un número válido"},
      {kPrecio, "1e20", "«Precio de la línea 2» no es un número válido"},
      {kPrecio, "-5", "«Precio de la línea 2» debe estar entre 0.00 y "},
      {kPrecio, "abc", "«Precio de la línea 2» no es un número válido"},
      {kPrecio, "", "Escriba un valor en «Precio de la línea 2»"},
      {kPrecio, "12,505", "«Precio de la línea 2» admite hasta 2 decimales"},
      {kPrecio, "99999999999999999", "«Precio de la línea 2» debe estar entre 0.00 y "},
      {kCantComp, "1,5", ""},
      {kCantComp, "0", "«Cant. de la línea 2» debe estar entre 0.01 y "},
      {kCantUs, "-1.00", "«Uso de la línea 2» debe estar entre 0.01 y "},
      {kDescuento, "12,5", ""},
      {kDescuento, "100.01", "«Descuento de la línea 2» debe estar entre 0.00 y 100.00"},
      {kDescuento, "abc", "«Descuento de la línea 2» no es un número válido"},
      {kTotal, "1e20", "«Impuestos de la línea 2» no es un número válido"},
  };
  for (const Caso& c : casos) {
    LineaTicket mala = buena;
    mala[c.caja] = c.valor;
    const auto r = RevisarLineas({buena, mala}, 0.21);
    if (!*c.dice) {
      EXPECT_FALSE(r) << c.valor << " " << r->mensaje.toStdString();
      continue;
    }
    ASSERT_TRUE(r) << c.valor;
    EXPECT_EQ(r->linea, 2);
    EXPECT_EQ(r->caja, c.caja);
    EXPECT_TRUE(r->mensaje.contains(QString::fromUtf8(c.dice))) << c.valor << ": " << r->mensaje.toStdString();
  }
  // Each part may hold what the engine keeps, but the line's amount must too.
  LineaTicket grande = buena;
  grande[kPrecio] = "9999999999999";
  grande[kCantUs] = "10.00";
  const auto r = RevisarLineas({grande}, 0.21);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->mensaje, "El importe de la línea 1 es demasiado grande.");
}

TEST_F(EdicionTicket, ElAvisoDelEstado) {
  EXPECT_EQ(TextoHintStatus("Agendado"), 631);
  EXPECT_EQ(TextoHintStatus("Abierto"), 632);
  EXPECT_EQ(TextoHintStatus("Cerrado"), 0);
  EXPECT_EQ(TextoHintStatus("Abriendo"), 0);
  EXPECT_EQ(TablaDeTipo("s"), "tblServicios");
  EXPECT_EQ(TablaDeTipo("P"), "tblProductos");
  EXPECT_EQ(TablaDeTipo("CC"), "");
}

}  // namespace
