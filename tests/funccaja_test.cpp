// Cash movements and the figures of the day: movement numbers, what counts as
// income, expense and initial balance, exact sums in cents, and the totals of
// the detail lines on screen.
#include "sales/funccaja.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "sales/cierreticket.h"
#include "sales/dinero.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventas_prueba.h"

namespace {

using FuncCaja::MovCaja;

const QDate kHoy(2024, 5, 14);
const QDate kAyer = kHoy.addDays(-1);

// The amount as a caller worked it out, taken to the cent by the caller: the
// module takes cents only.
MovCaja Mov(const QString& tipo, double importe, const QDate& fecha = kHoy, const QString& fpago = "Efectivo") {
  MovCaja m;
  m.detalle = "T-1";
  m.centavos = vb::Centavos(importe);
  m.fecha = fecha;
  m.tipo = tipo;
  m.fpago = fpago;
  m.resp = "3";
  return m;
}
// The remainder of ticket T-1 put on the client's account, as the close books it.
MovCaja ACuenta(double importe, const QDate& fecha = kHoy) {
  MovCaja m = Mov("E", importe, fecha);
  m.fpago = "A Cuenta";
  return m;
}

class CajaMovimientos : public ::testing::Test {
 protected:
  QStringList Numeros() {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset("SELECT MovNro, Tipo FROM tblCaja ORDER BY MovNro");
    QStringList r;
    for (int f = 0; f < rs.RecordCount(); ++f) r << rs.ValorEn(f, 0).Texto() + rs.ValorEn(f, 1).Texto();
    return r;
  }
  BaseDatosPrueba base_;
};

TEST(CajaDia, LasCifrasDelDia) {
  struct Caso {
    const char* que;
    std::vector<MovCaja> movs;
    const char *ingresos, *egresos, *saldoInicial, *saldo;
  } casos[] = {
      {"sin movimientos", {}, "0.00", "0.00", "0.00", "0.00"},
      {"nada hoy: el saldo es el inicial", {Mov("F", 100, kAyer)}, "0.00", "0.00", "100.00", "100.00"},
      // The drawer keeps what the last day with movements left in it: a
      // Monday starts with Saturday's cash.
      {"nada ayer: el efectivo del último día con movimientos",
       {Mov("F", 100, kHoy.addDays(-2)), Mov("I", 7, kHoy.addDays(-30))},
       "0.00",
       "0.00",
       "107.00",
       "107.00"},
      // Card and other methods are never in the drawer: each day starts
      // without them.
      {"ayer tarjeta y otros: el día empieza solo con el efectivo",
       {Mov("F", 100, kAyer), Mov("F", 40, kAyer, "Tarjeta"), Mov("I", 9, kAyer, "Cheque"),
        Mov("E", 5, kAyer, "Tarjeta"), Mov("F", 3, kHoy.addDays(-3), "Cash")},
       "0.00",
       "0.00",
       "103.00",
       "103.00"},
      {"ayer venta, gasto y ajuste",
       {Mov("F", 100, kAyer), Mov("E", 30, kAyer), Mov("A", -20, kAyer)},
       "0.00",
       "0.00",
       "50.00",
       "50.00"},
      {"hoy cada tipo",
       {Mov("F", 50), Mov("CC", 20), Mov("I", 5), Mov("E", 12.5), Mov("I", 10, kAyer)},
       "75.00",
       "12.50",
       "10.00",
       "72.50"},
      {"un ajuste de hoy cuenta solo mañana", {Mov("A", 40), Mov("F", 3)}, "3.00", "0.00", "0.00", "3.00"},
      {"saldo negativo", {Mov("E", 12.5)}, "0.00", "12.50", "0.00", "-12.50"},
      {"un resto a cuenta no es dinero que sale",
       {Mov("F", 20), ACuenta(15), Mov("F", 10, kAyer), ACuenta(60, kAyer)},
       "20.00",
       "0.00",
       "10.00",
       "30.00"},
      {"los días siguientes no cuentan; los anteriores quedan en el cajón",
       {Mov("F", 8), Mov("F", 99, kHoy.addDays(1)), Mov("E", 99, kHoy.addYears(-1))},
       "8.00",
       "0.00",
       "-99.00",
       "-91.00"},
  };
  for (const Caso& c : casos) {
    BaseDatosPrueba base;
    if (!c.movs.empty()) FuncCaja::RegistrarMovs(c.movs);
    const FuncCaja::EstadoCaja e = FuncCaja::CalcEstadoCaja(kHoy);
    EXPECT_EQ(Dinero::Texto(e.ingresos), c.ingresos) << c.que;
    EXPECT_EQ(Dinero::Texto(e.egresos), c.egresos) << c.que;
    EXPECT_EQ(Dinero::Texto(e.saldoInicial), c.saldoInicial) << c.que;
    EXPECT_EQ(Dinero::Texto(e.saldo), c.saldo) << c.que;
  }
}

// Opened yesterday, charged today: the money is today's. Yesterday's figures
// stay what they were when the day ended.
TEST_F(CajaMovimientos, UnTicketDeUnDiaAnteriorCuentaElDiaQueSeCobra) {
  FuncSql::CargarIdioma();
  FuncCaja::RegistrarMovs({Mov("F", 50, kAyer)});
  const FuncCaja::EstadoCaja ayer = FuncCaja::CalcEstadoCaja(kAyer);
  const FuncTicket::TicketPantalla t = TicketDeUnCorte(kAyer, "80.00", "90.00");
  ASSERT_TRUE(FuncTicket::GuardarTicket(t, FuncTicket::Accion::Cerrar, QTime(10, 5), kHoy).Hecho());
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy).ingresos, 8000);
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy).saldoInicial, 5000);
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy).saldo, 13000);
  const FuncCaja::EstadoCaja ayerDespues = FuncCaja::CalcEstadoCaja(kAyer);
  EXPECT_EQ(ayerDespues.ingresos, ayer.ingresos);
  EXPECT_EQ(ayerDespues.saldo, ayer.saldo);
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy.addDays(1)).saldoInicial, 13000);
}

TEST_F(CajaMovimientos, LosNumerosDeMovimientoSiguenAlMayor) {
  EXPECT_EQ(FuncCaja::RegistrarMov(Mov("I", 1)), 1);
  EXPECT_EQ(FuncCaja::RegistrarMovs({Mov("F", 1), Mov("E", 1), Mov("CC", 1)}), (std::vector<qint64>{2, 3, 4}));
  base_.Ejecutar("INSERT INTO tblCaja (MovNro, Tipo, fecha, importe) VALUES ('40000', 'I', '2020-01-01', '5')");
  EXPECT_EQ(FuncCaja::RegistrarMov(Mov("A", 1)), 40001);  // past 16 bits

  // A batch with a bad movement writes none and takes no number.
  for (const MovCaja& malo : {Mov("X", 1), Mov("F", 1, QDate())})
    EXPECT_THROW(FuncCaja::RegistrarMovs({Mov("F", 1), malo}), FuncCaja::ErrorCaja);
  EXPECT_EQ(Numeros(), (QStringList{"1I", "2F", "3E", "4CC", "40000I", "40001A"}));
  EXPECT_EQ(FuncCaja::RegistrarMov(Mov("F", 1)), 40002);
}

TEST_F(CajaMovimientos, LasSumasSonExactasAlCentavo) {
  // A thousand payments of 0.10, whose binary sum falls short of 100.00
  // (99.9999999999986); amounts that a binary sum carries off the cent, and
  // an adjustment worked out in single precision.
  std::vector<MovCaja> movs(1000, Mov("I", 0.10));
  FuncCaja::RegistrarMovs(movs);
  FuncCaja::RegistrarMovs({Mov("E", 0.29, kAyer), Mov("E", 0.29, kAyer), Mov("E", 0.29, kAyer),
                           Mov("A", double(float(-20.01f)), kAyer), Mov("F", 2.675, kAyer)});
  const FuncCaja::EstadoCaja e = FuncCaja::CalcEstadoCaja(kHoy);
  EXPECT_EQ(e.ingresos, 10000);
  EXPECT_EQ(Dinero::Texto(e.ingresos), "100.00");
  EXPECT_EQ(e.saldoInicial, -87 - 2001 + 268);
  EXPECT_EQ(e.saldo, 10000 - 87 - 2001 + 268);
}

TEST_F(CajaMovimientos, CadaImporteSeGuardaAlCentavoYLoQueNoCabeSeRechaza) {
  // An adjustment worked out in single precision, half cents and a binary
  // sum: each stored as the cent the day's figures count.
  FuncCaja::RegistrarMovs({Mov("A", double(float(-20.01f))), Mov("F", 2.675), Mov("E", 0.1 + 0.2), Mov("I", 1234.565)});
  FuncCaja::ActualizarMov(3, "Luz", vb::Centavos(double(float(45.07f))), "Efectivo", "3");
  bd::Bd b("prueba");
  bd::Uso uso(b);
  const double guardados[] = {-20.01, 2.68, 45.07, 1234.57};
  for (int nro = 1; nro <= 4; ++nro)
    EXPECT_EQ(b.Escalar("SELECT importe FROM tblCaja WHERE MovNro = ?", {nro}).Num(), guardados[nro - 1]) << nro;

  // An amount past what is kept to the cent is never written as another one.
  MovCaja grande = Mov("F", 5);
  grande.centavos = Tecleo::kMayorCentavos + 1;
  EXPECT_THROW(FuncCaja::RegistrarMovs({Mov("F", 5), grande}), vb::ErrorImporte);
  grande.centavos = -Tecleo::kMayorCentavos - 1;
  EXPECT_THROW(FuncCaja::RegistrarMovs({grande}), vb::ErrorImporte);
  EXPECT_THROW(FuncCaja::ActualizarMov(2, "T-1", Tecleo::kMayorCentavos + 1, "Efectivo", "3"), vb::ErrorImporte);
  EXPECT_EQ(Numeros(), (QStringList{"1A", "2F", "3E", "4I"}));
  EXPECT_EQ(b.Escalar("SELECT importe FROM tblCaja WHERE MovNro = 2").Num(), 2.68);
}

TEST_F(CajaMovimientos, ListadoDelDetalleYCorreccion) {
  FuncCaja::RegistrarMovs({Mov("E", 4), Mov("I", 3), Mov("CC", 2), Mov("I", 9, kAyer), Mov("F", 1)});
  const std::vector<MovCaja> ingresos = FuncCaja::MovimientosDia(kHoy, {"I", "CC"});
  ASSERT_EQ(ingresos.size(), 2u);
  EXPECT_EQ(ingresos[0].movNro, 2);
  EXPECT_EQ(ingresos[1].movNro, 3);
  EXPECT_EQ(FuncCaja::MovimientosDia(kHoy).size(), 4u);

  FuncCaja::ActualizarMov(3, "Pago de Ana", 250, "Tarjeta", "7");
  const MovCaja m = FuncCaja::MovimientosDia(kHoy, {"CC"}).at(0);
  EXPECT_EQ(m.detalle, "Pago de Ana");
  EXPECT_EQ(m.centavos, 250);
  EXPECT_EQ(m.fpago, "Tarjeta");
  EXPECT_EQ(m.resp, "7");
  EXPECT_EQ(m.tipo, "CC");
  EXPECT_EQ(m.fecha, kHoy);
  EXPECT_THROW(FuncCaja::ActualizarMov(99, "x", 100, "Efectivo", "7"), FuncCaja::ErrorCaja);
}

TEST(Dinero, LosCentavosSonLosDelImporteEscrito) {
  // The quick way must agree with rounding the decimal text, half cents and
  // binary near-misses included: the cents are the digits of the amount
  // written to two decimals, half a cent away from zero.
  struct Medio {
    double v;
    qint64 c;
  } medios[] = {{2.675, 268},
                {1.005, 101},
                {0.125, 13},
                {-0.125, -13},
                {0.285, 29},
                {1.115, 112},
                {-2.675, -268},
                {9999999.995, 1000000000},
                {1e9 + 0.005, 100000000001},
                {0.0049999, 0},
                {0.005, 1},
                {-0.005, -1},
                {1234.565, 123457}};
  for (const Medio& m : medios) EXPECT_EQ(vb::Centavos(m.v), m.c) << m.v;
  // Cents as read from the decimal text of the amount, without the program's
  // own rounding: 15 significant digits, then half away from zero at the cent.
  auto centavosDelTexto = [](double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QString t = QString::fromLatin1(buf);
    const bool negativo = t.startsWith('-');
    if (negativo) t.remove(0, 1);
    if (!t.contains('.')) t += '.';
    const qsizetype punto = t.indexOf('.');
    const QString decimales = (t.mid(punto + 1) + "000").left(3);
    qint64 c = t.left(punto).toLongLong() * 100 + decimales.left(2).toLongLong();
    if (decimales[2] >= '5') ++c;
    return negativo ? -c : c;
  };
  for (int k = -200000; k <= 200000; k += 7) {
    const double v = k / 1000.0;
    ASSERT_EQ(vb::Centavos(v), centavosDelTexto(v)) << v;
    ASSERT_EQ(vb::Centavos(v * 37.77), centavosDelTexto(v * 37.77)) << v * 37.77;
  }
  struct Caso {
    qint64 c;
    const char* texto;
  } casos[] = {{0, "0.00"},         {5, "0.05"},       {-5, "-0.05"},
               {123456, "1234.56"}, {-1250, "-12.50"}, {100000000000, "1000000000.00"}};
  for (const Caso& c : casos) EXPECT_EQ(Dinero::Texto(c.c), c.texto) << c.c;
}

}  // namespace

namespace {

// The correction of the initial balance: one "A" row dated yesterday, exact
// to the cent, after which the register shows the balance typed.
TEST_F(CajaMovimientos, ElAjusteDelSaldoInicialDejaElSaldoEscritoAlCentavo) {
  // The first movement of an empty table is number 1.
  EXPECT_EQ(FuncCaja::AjustarSaldoInicial(15000, 10000, "7", kHoy), 1);
  bd::Bd b("prueba");
  {
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset("SELECT detalle, importe, fecha, MovNro, Tipo, fpago, resp FROM tblCaja");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].Texto(), "AjusteQZCD");
    EXPECT_EQ(rs[1].Num(), 50.0);
    EXPECT_EQ(rs[2].Fecha(), kAyer);
    EXPECT_EQ(rs[4].Texto(), "A");
    EXPECT_EQ(rs[5].Texto(), "AjusteQZCD");
    EXPECT_EQ(rs[6].Texto(), "7");
  }
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy).saldoInicial, 5000);

  // Amounts that single precision cannot hold stay exact: yesterday's net
  // becomes exactly the amount typed.
  FuncCaja::RegistrarMov(Mov("F", 1234567.89, kAyer));
  const qint64 mostrados = FuncCaja::CalcEstadoCaja(kHoy).saldoInicial;  // 1234617.89
  FuncCaja::AjustarSaldoInicial(765432101, mostrados, "7", kHoy);
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy).saldoInicial, 765432101);
  {
    bd::Uso uso(b);
    EXPECT_EQ(b.Escalar("SELECT importe FROM tblCaja WHERE MovNro = 3").Num(), 6419703.12);
  }

  // The same balance again still writes a movement, of 0.
  EXPECT_EQ(FuncCaja::AjustarSaldoInicial(765432101, 765432101, "7", kHoy), 4);
  EXPECT_EQ(Numeros(), (QStringList{"1A", "2F", "3A", "4A"}));
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy).saldoInicial, 765432101);
  EXPECT_THROW(FuncCaja::AjustarSaldoInicial(INT64_MIN, 1, "7", kHoy), FuncCaja::ErrorCaja);
}

}  // namespace
