// The cash count's arithmetic: the counter's total, its small buttons, the
// difference and its verdict, and what each group of methods should hold by
// today's movements, all in whole cents.
#include "sales/funccaja_arqueo.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/idioma.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "sales/cierreticket.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"
#include "sales/funccaja_detalle.h"
#include "tests/support/basedatos.h"

namespace {

const QDate kHoy(2024, 5, 14);

TEST(Contador, ElTotalDeLasDenominaciones) {
  using P = FuncCaja::Piezas;
  const qint64 maximo = FuncCaja::kMaxPiezas;
  struct Caso {
    P piezas;
    const char* total;
  } casos[] = {
      {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, "1000.15"},
      {{}, "0.00"},
      {{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "88.90"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0}, "1.75"},
      {{maximo, maximo, maximo, maximo, maximo, maximo, maximo, maximo, maximo, maximo, maximo, maximo}, "68889311.10"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Dinero::Texto(FuncCaja::TotalContador(c.piezas)), c.total) << c.total;
}

TEST(Contador, LosBotonesChicos) {
  struct Caso {
    qint64 caja;
    bool sumar;
    qint64 queda;
  } casos[] = {{0, false, 0}, {0, true, 1}, {3, false, 2}, {FuncCaja::kMaxPiezas, true, FuncCaja::kMaxPiezas}};
  for (const Caso& c : casos) EXPECT_EQ(FuncCaja::PasoContador(c.caja, c.sumar), c.queda) << c.caja << c.sumar;
}

// Pieces are whole numbers of a sane size: a slip of the finger is refused,
// never counted as some other amount.
TEST(Contador, LasPiezasSonEnteras) {
  const std::pair<const char*, qint64> leidas[] = {{"12", 12}, {"", 0}, {" 7 ", 7}, {"99999", 99999}};
  for (const auto& [texto, n] : leidas) {
    const Tecleo::Leido l = Tecleo::Leer(QString(texto), FuncCaja::ReglaPiezas());
    EXPECT_TRUE(l) << texto;
    EXPECT_EQ(l.valor, n) << texto;
  }
  for (const char* texto : {"0.6", "12,5", "-5", "abc", "1e20", "100000", "123456789012345678901"})
    EXPECT_FALSE(Tecleo::Leer(QString(texto), FuncCaja::ReglaPiezas())) << texto;
}

TEST(Contador, ElDescuadre) {
  struct Caso {
    qint64 contado, saldo;
    const char* diferencia;
    const char* veredicto;
    const char* mostrado;  // beside the verdict, which says over or short
  } casos[] = {{0, 0, "0.00", "Caja Exacta", "0.00"},
               {0, 7250, "-72.50", "Faltan -->", "72.50"},
               {0, -1250, "12.50", "Sobran -->", "12.50"},
               {0, 12515, "-125.15", "Faltan -->", "125.15"},
               {123456789, 123456789, "0.00", "Caja Exacta", "0.00"},
               // Less than the smallest piece (0.05) is as exact as a count
               // of pieces gets; the difference still shows its cents.
               {10001, 10000, "0.01", "Caja Exacta", "0.01"},
               {9999, 10000, "-0.01", "Caja Exacta", "0.01"},
               {10004, 10000, "0.04", "Caja Exacta", "0.04"},
               {9996, 10000, "-0.04", "Caja Exacta", "0.04"},
               {10005, 10000, "0.05", "Sobran -->", "0.05"},
               {9995, 10000, "-0.05", "Faltan -->", "0.05"}};
  for (const Caso& c : casos) {
    const FuncCaja::Descuadre d = FuncCaja::CalcDescuadre(c.contado, c.saldo);
    EXPECT_EQ(Dinero::Texto(d.centavos), c.diferencia);
    EXPECT_EQ(d.Texto(), c.veredicto) << c.diferencia;
    EXPECT_EQ(d.Importe(), c.mostrado) << c.diferencia;
  }
  // Three groups, each counted to the nearest piece, may be more than a piece
  // off together: still exact, as their ticks say.
  const FuncCaja::Descuadre tres = FuncCaja::CalcDescuadre({39235, 19800, 720}, {39233, 19798, 724});
  EXPECT_EQ(Dinero::Texto(tres.centavos), "0.00");
  EXPECT_EQ(tres.Texto(), "Caja Exacta");
  const FuncCaja::Descuadre mas = FuncCaja::CalcDescuadre({39237, 19802, 720}, {39234, 19799, 722});
  EXPECT_EQ(Dinero::Texto(mas.centavos), "0.04");
  EXPECT_EQ(mas.Texto(), "Caja Exacta");
  const FuncCaja::Descuadre lejos = FuncCaja::CalcDescuadre({39237, 19802, 724}, {39234, 19799, 721});
  EXPECT_EQ(Dinero::Texto(lejos.centavos), "0.09");
  EXPECT_EQ(lejos.Texto(), "Caja Exacta");
  const FuncCaja::Descuadre mal = FuncCaja::CalcDescuadre({39240, 19800, 720}, {39234, 19800, 720});
  EXPECT_EQ(mal.Texto(), "Sobran -->");
}

class Arqueo : public ::testing::Test {
 protected:
  void SetUp() override {
    CodLangActivo = "Esp";
    FuncSql::CargarIdioma();
  }
  void Mov(const QString& tipo, double importe, const QString& fpago, const QDate& fecha = kHoy,
           const QString& detalle = "x") {
    FuncCaja::RegistrarMov({0, detalle, vb::Centavos(importe), fecha, tipo, fpago, "1"});
  }
  BaseDatosPrueba base_;
};

TEST_F(Arqueo, LoQueCadaGrupoDebeTener) {
  EXPECT_EQ(FuncCaja::CalcArqueo(kHoy), (std::array<qint64, 3>{0, 0, 0}));
  EXPECT_EQ(FuncCaja::CheqArqueo({0, 0, 0}, kHoy), (std::array<bool, 3>{true, true, true}));

  Mov("F", 120, "Efectivo");
  Mov("E", 20, "Efectivo");
  Mov("CC", 30, "Efectivo");   // a debt paid in cash is in the drawer
  Mov("A", 15, "AjusteQZCD");  // tomorrow's initial balance
  Mov("F", 40, "Tarjeta");
  Mov("I", 5.5, "Cash");  // booked while the program spoke English
  Mov("F", 9, "card");
  Mov("F", 60, "Cheque");
  Mov("E", 25, "A Cuenta", kHoy, "T-3");  // a remainder on an account: no money
  Mov("E", 4, "Cheque", kHoy, "T-3");
  Mov("I", 1, "");
  Mov("F", 999, "Efectivo", kHoy.addDays(-1));  // the initial balance, in the drawer
  EXPECT_EQ(FuncCaja::CalcArqueo(kHoy), (std::array<qint64, 3>{113450, 4900, 5700}));
  EXPECT_EQ(FuncCaja::CheqArqueo({113450, 4800, 5700}, kHoy), (std::array<bool, 3>{true, false, true}));
  // A group less than a piece off matches; a piece off does not.
  EXPECT_EQ(FuncCaja::CheqArqueo({113454, 4896, 5705}, kHoy), (std::array<bool, 3>{true, true, false}));
  const FuncCaja::EstadoCaja e = FuncCaja::CalcEstadoCaja(kHoy);
  EXPECT_EQ(e.saldo, 113450 + 4900 + 5700);
}

// A day at the desk, every row written as the program writes it (the ticket
// close, the expense detail), tickets opened on earlier days charged today
// among them: the day's Saldo and what each group should hold are the money
// that changed hands that day, to the cent, with the cash the drawer kept
// from yesterday; counting that, each group to the nearest piece, is an exact
// till with three ticks.
TEST_F(Arqueo, UnDiaCuadraConElDineroQueCambioDeManos) {
  using namespace FuncTicket;
  const QDate kAyer = kHoy.addDays(-1);
  base_.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, Balance, gastototS, gastototP) VALUES "
      "('42', 'Ana', 'Pérez', 0, 0, 0)");
  auto deber = [&](const char* saldo) { base_.Ejecutar(QString("UPDATE tblClientes SET Balance = %1").arg(saldo)); };
  auto servicio = [](const char* precio) {
    LineaTicket l{"Sofi", "10:00:00", "7", "10:30:00", "Servicio", "corte", precio, "1.00", "1.00", "0.00"};
    CalcularLinea(l, 0.21);
    return l;
  };
  // Each ticket, the day it was opened and the day it was charged, and the
  // money it moved: cash, card, other methods, in cents.
  struct Venta {
    const char* que;
    QDate dia, cobro;
    const char* deuda;  // the client's debt paid on the ticket, "" for none
    const char* precio;
    const char *tipo1, *importe1, *tipo2, *importe2;
    bool resto;
    qint64 efectivo, tarjeta, otros;
  } ventas[] = {
      {"ayer, en efectivo", kAyer, kAyer, "", "100.00", "Efectivo", "100.00", "", "", false, 10000, 0, 0},
      {"ayer, resto a cuenta", kAyer, kAyer, "", "70.00", "Efectivo", "10.00", "", "", true, 1000, 0, 0},
      {"ayer, con tarjeta", kAyer, kAyer, "", "60.00", "Tarjeta", "60.00", "", "", false, 0, 6000, 0},
      {"efectivo con vuelto", kHoy, kHoy, "", "40.00", "Efectivo", "50.00", "", "", false, 4000, 0, 0},
      {"tarjeta", kHoy, kHoy, "", "25.00", "Tarjeta", "25.00", "", "", false, 0, 2500, 0},
      {"tarjeta con vuelto", kHoy, kHoy, "", "32.50", "Tarjeta", "50.00", "", "", false, -1750, 5000, 0},
      {"mixto, vuelto del efectivo", kHoy, kHoy, "", "80.00", "Tarjeta", "50.00", "Efectivo", "40.00", false, 3000,
       5000, 0},
      {"mixto sin efectivo, vuelto", kHoy, kHoy, "", "30.00", "Tarjeta", "20.00", "Cheque", "15.00", false, -500, 2000,
       1500},
      {"resto a cuenta", kHoy, kHoy, "", "35.00", "Efectivo", "20.00", "", "", true, 2000, 0, 0},
      {"deuda pagada en efectivo", kHoy, kHoy, "-30", "80.00", "Efectivo", "110.00", "", "", false, 11000, 0, 0},
      {"deuda, primer pago con tarjeta", kHoy, kHoy, "-30", "80.00", "Tarjeta", "20.00", "Efectivo", "90.00", false,
       9000, 2000, 0},
      {"abierto anteayer, cobrado hoy en efectivo", kHoy.addDays(-2), kHoy, "", "45.00", "Efectivo", "45.00", "", "",
       false, 4500, 0, 0},
      {"abierto ayer, cobrado hoy con tarjeta", kAyer, kHoy, "", "33.00", "Tarjeta", "33.00", "", "", false, 0, 3300,
       0},
      {"centavos que no son piezas", kHoy, kHoy, "", "12.33", "Efectivo", "12.33", "", "", false, 1233, 0, 0},
      {"transferencia con centavos", kHoy, kHoy, "", "7.21", "Transferencia", "7.21", "", "", false, 0, 0, 721},
  };
  qint64 esperado[3] = {0, 0, 0};
  for (const Venta& v : ventas) {
    TicketPantalla t;
    t.cabecera.fecha = v.dia;
    t.cabecera.clienteId = 42;
    t.cabecera.nombCli = "Ana";
    t.cabecera.horaAp = "09:45:00";
    t.cabecera.duracServ = "00:00:00";
    t.cabecera.fPago = v.tipo1;
    t.cabecera.status = kCerrado;
    t.lineas = {servicio(v.precio)};
    if (*v.deuda) {
      deber(v.deuda);
      t.lineas.push_back(LineaPagoCuenta(vb::Val(v.deuda), QTime(10, 0)));
    }
    t.pagos = {v.tipo1, v.importe1, *v.tipo2 != 0, v.tipo2, v.importe2};
    t.resp = "3";
    ASSERT_TRUE(GuardarTicket(t, v.resto ? Accion::CerrarConResto : Accion::Cerrar, QTime(18, 0), v.cobro).Hecho())
        << v.que;
    if (v.cobro == kHoy) {
      esperado[0] += v.efectivo;
      esperado[1] += v.tarjeta;
      esperado[2] += v.otros;
    } else {
      esperado[0] += v.efectivo;  // yesterday's cash stays in the drawer; its card is no cash
    }
  }
  // Yesterday's expense, and today's: paid from the drawer.
  ASSERT_TRUE(
      FuncCaja::GuardarDetalle(FuncCaja::Detalle::Egresos, {{0, "Luz", 3000, "Efectivo"}}, "3", kAyer).Guardado());
  ASSERT_TRUE(
      FuncCaja::GuardarDetalle(FuncCaja::Detalle::Egresos, {{0, "Café", 1250, "Efectivo"}}, "3", kHoy).Guardado());
  esperado[0] -= 3000 + 1250;

  const std::array<qint64, 3> grupos = FuncCaja::CalcArqueo(kHoy);
  EXPECT_EQ(grupos, (std::array<qint64, 3>{esperado[0], esperado[1], esperado[2]}));
  const FuncCaja::EstadoCaja e = FuncCaja::CalcEstadoCaja(kHoy);
  EXPECT_EQ(Dinero::Texto(e.saldoInicial), "80.00");
  EXPECT_EQ(Dinero::Texto(e.ingresos), "567.54");
  EXPECT_EQ(Dinero::Texto(e.egresos), "35.00");
  EXPECT_EQ(e.saldo, esperado[0] + esperado[1] + esperado[2]);
  EXPECT_EQ(Dinero::Texto(e.saldo), "612.54");
  EXPECT_EQ(FuncCaja::CheqArqueo(grupos, kHoy), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(FuncCaja::CalcDescuadre(grupos[0] + grupos[1] + grupos[2], e.saldo).Texto(), "Caja Exacta");
  // Counted in whole pieces, each group to the nearest one.
  std::array<qint64, 3> contados{};
  for (size_t i = 0; i < 3; ++i) contados[i] = (grupos[i] + 2) / 5 * 5;
  EXPECT_NE(contados, grupos);
  EXPECT_EQ(FuncCaja::CheqArqueo(contados, kHoy), (std::array<bool, 3>{true, true, true}));
  const FuncCaja::Descuadre d = FuncCaja::CalcDescuadre(contados, grupos);
  EXPECT_EQ(d.Texto(), "Caja Exacta");
  EXPECT_EQ(d.centavos, contados[0] + contados[1] + contados[2] - e.saldo);

  // Yesterday ended with what it had: the tickets charged today are not in it.
  const FuncCaja::EstadoCaja ayer = FuncCaja::CalcEstadoCaja(kAyer);
  EXPECT_EQ(Dinero::Texto(ayer.ingresos), "170.00");
  EXPECT_EQ(Dinero::Texto(ayer.egresos), "30.00");
  // Tomorrow starts with today's cash, and only it.
  EXPECT_EQ(FuncCaja::CalcEstadoCaja(kHoy.addDays(1)).saldoInicial, grupos[0]);
  EXPECT_EQ(FuncCaja::CalcArqueo(kHoy.addDays(1)), (std::array<qint64, 3>{grupos[0], 0, 0}));

  // The income detail shows each debt paid under the method it is counted in.
  QStringList deudas;
  for (const FuncCaja::LineaCaja& l : FuncCaja::LeerDetalle(FuncCaja::Detalle::Ingresos, kHoy)) deudas << l.fpago;
  EXPECT_EQ(deudas, (QStringList{"Efectivo", "Tarjeta"}));
}

}  // namespace
