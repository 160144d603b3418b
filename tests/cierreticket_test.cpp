// Saving, closing and charging a ticket: the cash rows and balances of each
// way of paying, the stock and the client's spend, the checks made before
// anything is written, the close as one transaction (a failure or a kill at
// any write leaves everything as before), loading a stored ticket and the
// ticket line made from an appointment.
#include "sales/cierreticket.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "appointments/noshows.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "tests/support/basedatos.h"

namespace {

using namespace FuncTicket;

QStringList Filas(const QString& sql) { return FilasDe(sql); }
QString Uno(const QString& sql) {
  const QStringList r = Filas(sql);
  return r.isEmpty() ? QString() : r.front();
}

// Everything a close may touch, as text.
QStringList Todo() {
  QStringList r;
  for (const char* t : {"tblFact", "tblCaja", "tblClientes", "tblProductos", "tblTurnos"})
    r << Filas(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
  return r;
}

LineaTicket Servicio(const QString& desc, const QString& precio) {
  LineaTicket l{"Sofi", "10:00:00", "7", "10:30:00", "Servicio", desc, precio, "1.00", "1.00", "0.00"};
  CalcularLinea(l, 0.21);
  return l;
}
LineaTicket Producto(const QString& id, const QString& precio, const QString& cant) {
  LineaTicket l{"Sofi", "10:00:00", id, "10:00:00", "Producto", "Champú", precio, cant, "1.00", "0.00"};
  CalcularLinea(l, 0.21);
  return l;
}
LineaTicket Cuenta(const QString& deuda) { return LineaPagoCuenta(-vb::Val(deuda), QTime(10, 0)); }

class CierreTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    base_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance, gastototS, gastototP, logvisitas) VALUES "
        "('42', 'Ana', 'Pérez', '555', -30, 0, 0, 'antes' || char(13) || char(10)),"
        "('43', 'Eva', 'Gil', '556', 0, NULL, 5, NULL);"
        "INSERT INTO tblProductos (id, Descripcion, Preciovta, cantactual) VALUES ('900', 'Champú', 10, 20),"
        "('901', 'Crema', 5, NULL);");
  }
  static TicketPantalla Ticket(qint64 cliente, std::vector<LineaTicket> lineas, const QString& importe1,
                               const QString& tipo1 = kEfectivo) {
    TicketPantalla t;
    t.cabecera.fecha = QDate(2024, 3, 8);
    t.cabecera.clienteId = cliente;
    t.cabecera.nombCli = "Ana";
    t.cabecera.apeCli = "Pérez";
    t.cabecera.horaAp = "09:45:00";
    t.cabecera.duracServ = "00:00:00";
    t.cabecera.fPago = tipo1;
    t.cabecera.status = kCerrado;
    t.lineas = std::move(lineas);
    t.pagos.tipo1 = tipo1;
    t.pagos.importe1 = importe1;
    t.resp = "3";
    return t;
  }
  static QStringList Caja() { return Filas("SELECT Tipo, importe, fpago, detalle FROM tblCaja ORDER BY MovNro"); }
  static QString Saldo(const QString& id) { return Uno("SELECT Balance FROM tblClientes WHERE id = '" + id + "'"); }

  BaseDatosPrueba base_;
};

// The worked bookings of a close, and the account payments wherever they stand.
TEST_F(CierreTicket, FilasDeCajaYSaldoDeCadaFormaDePago) {
  struct Caso {
    const char* nombre;
    std::vector<LineaTicket> lineas;
    const char *importe1, *tipo1;
    bool mixto;
    const char *importe2, *tipo2;
    QStringList caja;
    const char* saldo;
  };
  std::vector<LineaTicket> quince;
  for (int i = 0; i < 15; ++i) quince.push_back(Servicio("corte", "2.00"));
  quince.push_back(Cuenta("30.00"));
  const Caso casos[] = {
      {"efectivo con vuelto",
       {Servicio("corte", "80.00")},
       "100.00",
       "Efectivo",
       false,
       "",
       "",
       {"F|80|Efectivo|T-1"},
       "-30"},
      // The card is charged what the window shows paid, and the change is
      // cash handed back from the drawer, as with two payments without cash.
      {"tarjeta sola sobre el total",
       {Servicio("corte", "80.00")},
       "100.00",
       "Tarjeta",
       false,
       "",
       "",
       {"E|20|Efectivo|T-1", "F|100|Tarjeta|T-1"},
       "-30"},
      {"tarjeta sola justa",
       {Servicio("corte", "80.00")},
       "80.00",
       "Tarjeta",
       false,
       "",
       "",
       {"F|80|Tarjeta|T-1"},
       "-30"},
      {"dos pagos sin efectivo",
       {Servicio("corte", "80.00")},
       "50.00",
       "Tarjeta",
       true,
       "40.00",
       "Cheque",
       {"E|10|Efectivo|T-1", "F|50|Tarjeta|T-1", "F|40|Cheque|T-1"},
       "-30"},
      {"dos pagos sin efectivo ni vuelto",
       {Servicio("corte", "80.00")},
       "50.00",
       "Tarjeta",
       true,
       "30.00",
       "Cheque",
       {"E|0|Efectivo|T-1", "F|50|Tarjeta|T-1", "F|30|Cheque|T-1"},
       "-30"},
      {"el vuelto sale del efectivo",
       {Servicio("corte", "80.00")},
       "40.00",
       "Tarjeta",
       true,
       "50.00",
       "Efectivo",
       {"F|40|Tarjeta|T-1", "F|40|Efectivo|T-1"},
       "-30"},
      {"pago de deuda",
       {Servicio("corte", "80.00"), Cuenta("30.00")},
       "110.00",
       "Efectivo",
       false,
       "",
       "",
       {"CC|30|Efectivo|(42) Ana Pérez", "F|80|Efectivo|T-1"},
       "0"},
      {"dos pagos de deuda",
       {Cuenta("10.00"), Servicio("corte", "80.00"), Cuenta("20.00")},
       "110.00",
       "Efectivo",
       false,
       "",
       "",
       {"CC|10|Efectivo|(42) Ana Pérez", "CC|20|Efectivo|(42) Ana Pérez", "F|80|Efectivo|T-1"},
       "0"},
      {"pago de deuda en la línea 16",
       quince,
       "60.00",
       "Efectivo",
       false,
       "",
       "",
       {"CC|30|Efectivo|(42) Ana Pérez", "F|30|Efectivo|T-1"},
       "0"},
      // The debt comes off the first payment and carries its method.
      {"deuda mayor que el primer pago",
       {Servicio("corte", "80.00"), Cuenta("30.00")},
       "20.00",
       "Tarjeta",
       true,
       "90.00",
       "Efectivo",
       {"CC|30|Tarjeta|(42) Ana Pérez", "F|-10|Tarjeta|T-1", "F|90|Efectivo|T-1"},
       "0"},
      {"deuda pagada con tarjeta y vuelto",
       {Servicio("corte", "80.00"), Cuenta("30.00")},
       "120.00",
       "Tarjeta",
       false,
       "",
       "",
       {"CC|30|Tarjeta|(42) Ana Pérez", "E|10|Efectivo|T-1", "F|90|Tarjeta|T-1"},
       "0"},
  };
  for (const Caso& c : casos) {
    base_.Ejecutar("DELETE FROM tblCaja; DELETE FROM tblFact; UPDATE tblClientes SET Balance = -30 WHERE id = '42'");
    TicketPantalla t = Ticket(42, c.lineas, c.importe1, c.tipo1);
    t.pagos.mixto = c.mixto;
    t.pagos.importe2 = c.importe2;
    t.pagos.tipo2 = c.tipo2;
    const ResultadoGuardado r = GuardarTicket(t, Accion::Cerrar);
    ASSERT_EQ(int(r.estado), int(ResultadoGuardado::Estado::Hecho)) << c.nombre;
    EXPECT_EQ(Caja(), c.caja) << c.nombre;
    EXPECT_EQ(Saldo("42"), c.saldo) << c.nombre;
    EXPECT_EQ(Uno("SELECT COUNT(*), MIN(status), MAX(status) FROM tblFact"),
              QStringLiteral("%1|2|2").arg(c.lineas.size()))
        << c.nombre;
  }
}

// A ticket opened on an earlier day and charged today: the money is today's,
// so its cash rows are dated the day of the close, while its lines keep the
// day it was opened (the day of the service). Its visit lines go among the
// client's visits of that day, below the newer ones.
TEST_F(CierreTicket, ElDineroEsDelDiaEnQueSeCobra) {
  base_.Ejecutar(
      "UPDATE tblClientes SET logvisitas = '10/03/2024 - (7) tinte (Sofi) $ 40.00' || char(13) || char(10) || "
      "'09/03/2024 - (6) corte (Sofi) $ 15.00' || char(13) || char(10) || 'nota' || char(13) || char(10) || "
      "'05/03/2024 - (5) corte (Sofi) $ 15.00' || char(13) || char(10) WHERE id = '42'");
  TicketPantalla t = Ticket(42, {Servicio("corte", "80.00"), Cuenta("30.00")}, "110.00");
  const QDate cobro(2024, 3, 11);
  const ResultadoGuardado r = GuardarTicket(t, Accion::Cerrar, QTime(18, 5), cobro);
  ASSERT_TRUE(r.Hecho());
  EXPECT_EQ(Filas("SELECT Tipo, fecha FROM tblCaja ORDER BY MovNro"), (QStringList{"CC|2024-03-11", "F|2024-03-11"}));
  for (const FuncCaja::MovCaja& m : r.movimientos) EXPECT_EQ(m.fecha, cobro);
  EXPECT_EQ(Uno("SELECT DISTINCT fecha FROM tblFact"), "2024-03-08");
  EXPECT_EQ(Uno("SELECT logvisitas FROM tblClientes WHERE id = '42'"),
            "10/03/2024 - (7) tinte (Sofi) $ 40.00\r\n09/03/2024 - (6) corte (Sofi) $ 15.00\r\nnota\r\n"
            "08/03/2024 - (1) corte (Sofi) $ 80.00\r\n05/03/2024 - (5) corte (Sofi) $ 15.00\r\n");

  // Older than every visit: at the end. Of the newest day or later: on top.
  base_.Ejecutar("UPDATE tblClientes SET logvisitas = '09/03/2024 - (6) corte (Sofi) $ 15.00' WHERE id = '42'");
  t.cabecera.fecha = QDate(2024, 3, 1);
  ASSERT_TRUE(GuardarTicket(t, Accion::Cerrar, QTime(18, 5), cobro).Hecho());
  t.cabecera.fecha = QDate(2024, 3, 9);
  ASSERT_TRUE(GuardarTicket(t, Accion::Cerrar, QTime(18, 6), cobro).Hecho());
  EXPECT_EQ(Uno("SELECT logvisitas FROM tblClientes WHERE id = '42'"),
            "09/03/2024 - (3) corte (Sofi) $ 80.00\r\n09/03/2024 - (6) corte (Sofi) $ 15.00\r\n"
            "01/03/2024 - (2) corte (Sofi) $ 80.00\r\n");
}

// A client at -30 pays 50 of a ticket of 110 that holds a payment of the 30
// owed: the question comes first and writes nothing; the remainder put on the
// account books the debt payment too, and the client ends owing 60.
TEST_F(CierreTicket, RestoACuentaPreguntaAntesYTerminaEnMenosSesenta) {
  const TicketPantalla t = Ticket(42, {Servicio("corte", "80.00"), Cuenta("30.00")}, "50.00");
  const QStringList antes = Todo();
  const ResultadoGuardado falta = GuardarTicket(t, Accion::Cerrar);
  EXPECT_EQ(int(falta.estado), int(ResultadoGuardado::Estado::FaltaPagar));
  EXPECT_EQ(falta.totales.adeudado, 6000);
  EXPECT_EQ(Todo(), antes);

  const ResultadoGuardado r = GuardarTicket(t, Accion::CerrarConResto);
  ASSERT_TRUE(r.Hecho());
  EXPECT_EQ(Caja(), (QStringList{"CC|30|Efectivo|(42) Ana Pérez", "F|20|Efectivo|T-1", "E|60|A Cuenta|T-1"}));
  EXPECT_EQ(Saldo("42"), "-60");
  EXPECT_EQ(r.cambioSaldo, -3000);
  EXPECT_EQ(Uno("SELECT DISTINCT status FROM tblFact"), "2");
}

// The remainder of a walk-in, or of an id no client has, cannot go on an
// account: frame 11, and nothing is written.
TEST_F(CierreTicket, RestoDeClienteSinFichaNoEscribeNada) {
  for (qint64 cliente : {qint64(1500000001), qint64(77)}) {
    const QStringList antes = Todo();
    const ResultadoGuardado r =
        GuardarTicket(Ticket(cliente, {Producto("900", "10.00", "1.00")}, "4.00"), Accion::CerrarConResto);
    EXPECT_EQ(int(r.estado), int(ResultadoGuardado::Estado::ClienteNoRegistrado)) << cliente;
    EXPECT_EQ(Todo(), antes) << cliente;
  }
}

// Stock drops by the quantity bought (halves to the even number), the spend
// grows by the unit price with a visit line; the account payment and the void
// line sell nothing; what cannot be applied is passed over with a log line.
TEST_F(CierreTicket, StockGastoYVisitas) {
  TicketPantalla t = Ticket(
      42,
      {Producto("900", "10.00", "2.50"), Producto("900", "10.00", "3.50"), Servicio("corte", "15.00"), Cuenta("30.00"),
       LineaAnulacion(QTime(10, 0)), Producto("999", "1.00", "1.00"), Producto("901", "5.00", "1.00")},
      "200.00");
  const ResultadoGuardado r = GuardarTicket(t, Accion::Cerrar, QTime(18, 5));
  ASSERT_TRUE(r.Hecho());
  EXPECT_EQ(Uno("SELECT cantactual FROM tblProductos WHERE id = '900'"), "14");
  EXPECT_EQ(Uno("SELECT cantactual FROM tblProductos WHERE id = '901'"), "");
  EXPECT_EQ(Uno("SELECT gastototP, gastototS FROM tblClientes WHERE id = '42'"), "26|15");
  // Newest first: each line goes in front of the log.
  EXPECT_EQ(Uno("SELECT logvisitas FROM tblClientes WHERE id = '42'"),
            "08/03/2024 - (1) Champú (Sofi) $ 5.00\r\n08/03/2024 - (1) Champú (Sofi) $ 1.00\r\n"
            "08/03/2024 - (1) corte (Sofi) $ 15.00\r\n08/03/2024 - (1) Champú (Sofi) $ 10.00\r\n"
            "08/03/2024 - (1) Champú (Sofi) $ 10.00\r\nantes\r\n");
  ASSERT_EQ(r.avisos.size(), 3);
  EXPECT_TRUE(r.avisos[0].contains("999")) << r.avisos[0].toStdString();
  EXPECT_TRUE(r.avisos[1].contains("901")) << r.avisos[1].toStdString();
  EXPECT_EQ(r.avisos[2], "Ticket: 1 cerrado - 18:05:00");

  // A client whose spend total was never written: passed over, with its line.
  base_.Ejecutar("DELETE FROM tblFact");
  const ResultadoGuardado s = GuardarTicket(Ticket(43, {Servicio("corte", "15.00")}, "15.00"), Accion::Cerrar);
  ASSERT_TRUE(s.Hecho());
  EXPECT_EQ(Uno("SELECT IFNULL(gastototS, 'nulo'), gastototP FROM tblClientes WHERE id = '43'"), "nulo|5");
  EXPECT_TRUE(s.avisos.front().contains("gastototS")) << s.avisos.front().toStdString();

  // A walk-in: the stock drops, no client changes.
  base_.Ejecutar("DELETE FROM tblFact");
  const QStringList clientes = Filas("SELECT * FROM tblClientes ORDER BY id");
  ASSERT_TRUE(GuardarTicket(Ticket(1500000001, {Producto("900", "10.00", "1.00")}, "10.00"), Accion::Cerrar).Hecho());
  EXPECT_EQ(Uno("SELECT cantactual FROM tblProductos WHERE id = '900'"), "13");
  EXPECT_EQ(Filas("SELECT * FROM tblClientes ORDER BY id"), clientes);
}

// The client's spend grows by what each line charged (quantity and discount
// applied); a debt paid is neither a sale nor tax; a void sells nothing.
TEST_F(CierreTicket, LoCobradoLaDeudaPagadaYLaAnulacion) {
  LineaTicket tres{"Sofi", "10:00:00", "7", "10:30:00", "Servicio", "mechas", "10.00", "3.00", "3.00", "50.00"};
  CalcularLinea(tres, 0.21);
  TicketPantalla t = Ticket(42, {tres, Cuenta("30.00")}, "45.00");
  ASSERT_TRUE(GuardarTicket(t, Accion::Cerrar).Hecho());
  EXPECT_EQ(Uno("SELECT gastototS FROM tblClientes WHERE id = '42'"), "15");
  EXPECT_TRUE(Uno("SELECT logvisitas FROM tblClientes WHERE id = '42'")
                  .startsWith("08/03/2024 - (1) mechas (Sofi) $ 15.00\r\n"));
  // 15.00 with its tax inside; the debt paid with no parts at all.
  EXPECT_EQ(Filas("SELECT TipoServ, Precio, Total, TotalComis FROM tblFact ORDER BY Item"),
            (QStringList{"Servicio|10|2.6|12.4", "CC|30|0|0"}));
  EXPECT_EQ(Caja(), (QStringList{"CC|30|Efectivo|(42) Ana Pérez", "F|15|Efectivo|T-1"}));

  // Voided, as the void asks or as a close of a voided ticket: stored at
  // price 0 without parts, and no stock, spend, visit, cash row or balance.
  base_.Ejecutar("DELETE FROM tblFact; DELETE FROM tblCaja");
  const QStringList antes = Filas("SELECT * FROM tblClientes ORDER BY id") + Filas("SELECT * FROM tblProductos");
  for (const Accion accion : {Accion::Anular, Accion::Cerrar}) {
    TicketPantalla v = Ticket(42, {Producto("900", "10.00", "2.00"), tres, Cuenta("30.00")}, "25.00");
    v.cabecera.status = kAnulado;
    const ResultadoGuardado r = GuardarTicket(v, accion, QTime(18, 5));
    ASSERT_TRUE(r.Hecho()) << int(r.estado);
    EXPECT_EQ(Filas(QStringLiteral("SELECT status, Precio, Total, TotalComis, CantComp FROM tblFact WHERE IdTReal = "
                                   "%1 ORDER BY Item")
                        .arg(r.idTReal)),
              (QStringList{"3|0|0|0|2", "3|0|0|0|3", "3|0|0|0|1"}));
    EXPECT_EQ(r.avisos.back(), QStringLiteral("Ticket: %1 anulado - 18:05:00").arg(r.idTReal));
  }
  EXPECT_EQ(Filas("SELECT * FROM tblClientes ORDER BY id") + Filas("SELECT * FROM tblProductos"), antes);
  EXPECT_TRUE(Caja().isEmpty());
  // A ticket voided without lines: its one "Cancel" line.
  TicketPantalla vacio = Ticket(42, {}, "");
  const ResultadoGuardado r = GuardarTicket(vacio, Accion::Anular);
  ASSERT_TRUE(r.Hecho());
  EXPECT_EQ(
      Filas(QStringLiteral("SELECT Emp, TipoServ, Precio, status FROM tblFact WHERE IdTReal = %1").arg(r.idTReal)),
      QStringList{"Cancel|Cancel|0|3"});
  EXPECT_TRUE(Caja().isEmpty());
}

// Everything is checked before anything is written: a stored line with an
// empty box, a box that holds no number, a payment that is no amount; and a
// ticket stored closed is never closed again (its stock and cash stay once).
TEST_F(CierreTicket, NadaSeEscribeSiAlgoNoSePuede) {
  TicketPantalla t = Ticket(42, {Producto("900", "10.00", "1.00"), Servicio("corte", "5.00")}, "15.00");
  t.cabecera.status = kAbierto;
  const ResultadoGuardado g = GuardarTicket(t, Accion::Guardar);
  ASSERT_TRUE(g.Hecho());
  EXPECT_EQ(Uno("SELECT DISTINCT status FROM tblFact"), "1");
  EXPECT_TRUE(Caja().isEmpty());
  t.cabecera.idTReal = g.idTReal;
  t.cabecera.status = kCerrado;

  const QStringList antes = Todo();
  TicketPantalla vacia = t;
  vacia.lineas[1][kDescrip].clear();
  const ResultadoGuardado r1 = GuardarTicket(vacia, Accion::Cerrar);
  EXPECT_EQ(int(r1.estado), int(ResultadoGuardado::Estado::CajaVacia));
  EXPECT_EQ(r1.escritura.linea, 2);
  EXPECT_EQ(r1.escritura.caja, int(kDescrip));
  TicketPantalla letras = t;
  letras.lineas[0][kCantComp] = "dos";
  EXPECT_EQ(int(GuardarTicket(letras, Accion::Cerrar).estado), int(ResultadoGuardado::Estado::CajaInvalida));
  TicketPantalla pago = t;
  pago.pagos.importe1 = "1.234,56";
  EXPECT_EQ(int(GuardarTicket(pago, Accion::Cerrar).estado), int(ResultadoGuardado::Estado::PagoInvalido));
  EXPECT_EQ(int(GuardarTicket({}, Accion::Cerrar).estado), int(ResultadoGuardado::Estado::SinLineas));
  EXPECT_EQ(Todo(), antes);

  ASSERT_TRUE(GuardarTicket(t, Accion::Cerrar).Hecho());
  const QStringList cerrado = Todo();
  EXPECT_EQ(int(GuardarTicket(t, Accion::Cerrar).estado), int(ResultadoGuardado::Estado::YaCerrado));
  EXPECT_EQ(int(GuardarTicket(t, Accion::Guardar).estado), int(ResultadoGuardado::Estado::YaCerrado));
  EXPECT_EQ(Todo(), cerrado);
  EXPECT_EQ(Uno("SELECT cantactual FROM tblProductos WHERE id = '900'"), "19");
}

// The client id is stored as a number, whatever the first save held.
TEST_F(CierreTicket, ElClienteSeGuardaComoNumero) {
  TicketPantalla t = Ticket(42, {Servicio("corte", "5.00")}, "5.00");
  t.cabecera.status = kAbierto;
  const ResultadoGuardado g = GuardarTicket(t, Accion::Guardar);
  base_.Ejecutar("UPDATE tblFact SET ClienteID = '0042'");
  t.cabecera.idTReal = g.idTReal;
  ASSERT_TRUE(GuardarTicket(t, Accion::Cerrar).Hecho());
  EXPECT_EQ(Uno("SELECT typeof(ClienteID), ClienteID FROM tblFact"), "integer|42");
}

// A failure at any write of a close (the disk full, the program stopped)
// leaves everything exactly as before the close.
TEST_F(CierreTicket, UnaFallaEnCualquierEscrituraDejaTodoComoEstaba) {
  TicketPantalla t =
      Ticket(42, {Producto("900", "10.00", "1.00"), Servicio("corte", "80.00"), Cuenta("30.00")}, "100.00", "Tarjeta");
  t.pagos.mixto = true;
  t.pagos.tipo2 = "Cheque";
  t.pagos.importe2 = "30.00";
  t.cabecera.status = kAbierto;
  t.cabecera.idTReal = GuardarTicket(t, Accion::Guardar).idTReal;
  t.lineas.push_back(Servicio("peinado", "10.00"));  // a line not stored yet
  t.pagos.importe2 = "40.00";
  t.cabecera.status = kCerrado;
  const char* fallas[] = {
      "BEFORE UPDATE ON tblFact",
      "BEFORE INSERT ON tblFact",
      "BEFORE DELETE ON tblFact",
      "BEFORE UPDATE ON tblProductos",
      "BEFORE UPDATE OF gastototS ON tblClientes",
      "BEFORE UPDATE OF logvisitas ON tblClientes",
      "BEFORE INSERT ON tblCaja WHEN NEW.Tipo = 'CC'",
      "BEFORE INSERT ON tblCaja WHEN NEW.Tipo = 'E'",
      "BEFORE INSERT ON tblCaja WHEN NEW.fpago = 'Cheque'",
      "BEFORE UPDATE OF Balance ON tblClientes",
  };
  for (const char* f : fallas) {
    const QStringList antes = Todo();
    base_.Ejecutar(
        QStringLiteral("CREATE TRIGGER falla %1 BEGIN SELECT RAISE(ABORT, 'disco lleno'); END").arg(QLatin1String(f)));
    TicketPantalla u = t;
    // Fewer lines than stored: the stored ones above go.
    if (QByteArray(f).contains("DELETE")) u.lineas = {t.lineas[0], t.lineas[2]};
    EXPECT_ANY_THROW(GuardarTicket(u, Accion::Cerrar)) << f;
    base_.Ejecutar("DROP TRIGGER falla");
    EXPECT_EQ(Todo(), antes) << f;
  }
  ASSERT_TRUE(GuardarTicket(t, Accion::Cerrar).Hecho());
  EXPECT_EQ(Caja().size(), 4);
}

// A stored ticket opens with its lines in item order; a closed or voided one
// only to be looked at; the account payment only for a client who owes.
TEST_F(CierreTicket, CargarUnTicketGuardado) {
  EXPECT_FALSE(CargarTicket(7).Existe());
  TicketPantalla t = Ticket(42, {Servicio("uno", "1.00"), Servicio("dos", "2.00"), Servicio("tres", "3.00")}, "");
  t.cabecera.status = kAbierto;
  const qint64 id = GuardarTicket(t, Accion::Guardar).idTReal;
  // Rows written out of item order still come back in it.
  base_.Ejecutar(
      "CREATE TABLE x AS SELECT * FROM tblFact; DELETE FROM tblFact;"
      "INSERT INTO tblFact SELECT * FROM x ORDER BY Item DESC; DROP TABLE x");
  TicketCargado c = CargarTicket(id);
  ASSERT_TRUE(c.Existe());
  ASSERT_EQ(c.ticket.lineas.size(), 3u);
  EXPECT_EQ(c.ticket.lineas[0][kDescrip], "uno");
  EXPECT_EQ(c.ticket.lineas[2][kDescrip], "tres");
  EXPECT_FALSE(c.soloLectura);
  EXPECT_EQ(c.botones, "1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(c.lineaSaldo, "Balance General: -30.00");
  EXPECT_EQ(c.lineaAlerta, "Alertas: ");

  base_.Ejecutar("UPDATE tblClientes SET Balance = 0 WHERE id = '42'");
  c = CargarTicket(id);
  EXPECT_EQ(c.botones, "1,1,1,1,1,1,1,1,1,0");
  EXPECT_EQ(c.lineaSaldo, "");
  for (int status : {kCerrado, kAnulado}) {
    base_.Ejecutar(QStringLiteral("UPDATE tblFact SET status = %1").arg(status));
    c = CargarTicket(id);
    EXPECT_TRUE(c.soloLectura) << status;
    EXPECT_EQ(c.botones, "0,0,0,0,0,0,0,0,0,0") << status;
  }
}

class DeTurno : public CierreTicket {
 protected:
  void SetUp() override {
    CierreTicket::SetUp();
    TasaImpuesto = 0.21;
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion, Precio, Duracion) VALUES ('5', 'Color', 100, '00:30:00');"
        "INSERT INTO tblTurnos (posX, posY, idservicio, ocup, idcliente, nombre, apellido, tel, id, fecha, lugar) "
        "VALUES ('Sofi', 226, 5, 6, 42, 'Ana', 'Pérez', '555', 1, '2024-03-08', 1),"
        "       ('Sofi', 230, 5, 6, 43, 'Eva' || char(10) || 'Gil', '', '556', 2, '2024-03-08', 1),"
        "       ('Sofi', 230, 8, 6, 43, 'Eva', 'Gil', '556', 3, '2024-03-08', 1)");
  }
};

TEST_F(DeTurno, TicketNuevoYLineaEnElTicketAbierto) {
  const quint64 version = FuncTurnera::VersionTurnos();
  const ResultadoTurno r = CrearTicketDeTurno(1, QDateTime(QDate(2024, 3, 8), QTime(18, 50)));
  ASSERT_TRUE(r.hecho) << r.motivo.toStdString();
  EXPECT_EQ(r.idTReal, 1);
  EXPECT_EQ(r.item, 1);
  EXPECT_EQ(
      Uno("SELECT Emp, STime, FTime, TipoServ, Descrip, Precio, Total, TotalComis, status, Item, ClienteID, "
          "NombCli, ApeCli, HoraAp, DuracServ, FotoAnt FROM tblFact"),
      "Sofi|18:50:00|19:20:00|T|Color|100|17.36|82.64|5|1|42|Ana|Pérez|18:50:00|00:00:00|\\fotos\\Sistema\\NoPic.jpg");
  EXPECT_EQ(Uno("SELECT lugar FROM tblTurnos WHERE id = 1"), "5");
  EXPECT_NE(FuncTurnera::VersionTurnos(), version);  // the feed sees the change
  EXPECT_EQ(BuscarTicketAbiertoCli(42), 1);
  EXPECT_EQ(BuscarTicketAbiertoCli(43), 0);
  // The same appointment again: its ticket is made already.
  EXPECT_FALSE(CrearTicketDeTurno(1).hecho);

  // The client's open ticket 12 with three lines: the line joins it as item
  // 4, with its header.
  base_.Ejecutar("DELETE FROM tblFact");
  TicketPantalla t = Ticket(42, {Servicio("a", "1.00"), Servicio("b", "1.00"), Servicio("c", "1.00")}, "");
  t.cabecera.idTReal = 12;
  t.cabecera.status = kAbierto;
  t.cabecera.guardarropa = "7";
  ASSERT_TRUE(GuardarTicket(t, Accion::Guardar).Hecho());
  base_.Ejecutar("UPDATE tblTurnos SET lugar = 1 WHERE id = 1");
  const ResultadoTurno s = CrearTicketDeTurno(1, QDateTime(QDate(2024, 3, 9), QTime(11, 0)));
  ASSERT_TRUE(s.hecho);
  EXPECT_EQ(s.idTReal, 12);
  EXPECT_EQ(s.item, 4);
  EXPECT_EQ(Uno("SELECT status, fecha, HoraAp, Guardarropa, Descrip FROM tblFact WHERE Item = 4"),
            "1|2024-03-08|09:45:00|7|Color");
}

TEST_F(DeTurno, SinTurnoOServicioONadaOTodo) {
  EXPECT_FALSE(CrearTicketDeTurno(99).hecho);
  EXPECT_FALSE(CrearTicketDeTurno(3).hecho);  // its service does not exist
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  EXPECT_EQ(Uno("SELECT lugar FROM tblTurnos WHERE id = 3"), "1");
  // The line and the appointment's state are one write.
  base_.Ejecutar("CREATE TRIGGER falla BEFORE UPDATE ON tblTurnos BEGIN SELECT RAISE(ABORT, 'x'); END");
  EXPECT_ANY_THROW(CrearTicketDeTurno(2));
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  base_.Ejecutar("DROP TRIGGER falla");
  // A name carrying the surname after a line break is split.
  ASSERT_TRUE(CrearTicketDeTurno(2).hecho);
  EXPECT_EQ(Uno("SELECT NombCli, ApeCli, status FROM tblFact"), "Eva|Gil|5");
}

// The program killed at random points of 200 closes: after each kill the file
// is sound, and every ticket is either wholly closed with its cash rows, its
// stock and its client's spend, or wholly open without any of them.
TEST(CierreMatado, CadaTicketCerradoEnteroOComoAntes) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Balance, gastototS, gastototP) VALUES ('42', 'Ana', 0, 0, 0);"
      "INSERT INTO tblProductos (id, Descripcion, cantactual) VALUES ('900', 'Champú', 100000)");
  constexpr int n = 200;
  for (int i = 1; i <= n; ++i) {
    TicketPantalla t;
    t.cabecera.fecha = QDate(2024, 3, 8);
    t.cabecera.clienteId = 42;
    t.cabecera.horaAp = t.cabecera.duracServ = "00:00:00";
    LineaTicket p{"Sofi", "10:00:00", "900", "10:00:00", "Producto", "Champú", "10.00", "1.00", "1.00", "0.00"};
    LineaTicket s{"Sofi", "10:00:00", "7", "10:30:00", "Servicio", "corte", "20.00", "1.00", "1.00", "0.00"};
    CalcularLinea(p, 0.21);
    CalcularLinea(s, 0.21);
    t.lineas = {p, s};
    ASSERT_TRUE(GuardarTicket(t, Accion::Guardar).Hecho());
  }
  bd::CerrarTodas();
  QRandomGenerator azar(20261213);
  int cerrados = 0, cortados = 0;
  // What a kill must leave: a sound file, and every ticket either closed with
  // its one cash row, its stock and its client's spend, or open without them.
  const auto revisar = [&] {
    EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
    const QStringList malos = Filas(
        "SELECT f.IdTReal, f.s, (SELECT COUNT(*) FROM tblCaja WHERE detalle = 'T-' || f.IdTReal) FROM "
        "(SELECT IdTReal, MIN(status) AS s, MAX(status) AS m FROM tblFact GROUP BY IdTReal) f "
        "WHERE f.s <> f.m OR (f.s = 2) <> ((SELECT COUNT(*) FROM tblCaja WHERE detalle = 'T-' || f.IdTReal) = 1)");
    EXPECT_TRUE(malos.isEmpty()) << malos.join(' ').toStdString();
    cerrados = Uno("SELECT COUNT(DISTINCT IdTReal) FROM tblFact WHERE status = 2").toInt();
    EXPECT_EQ(Uno("SELECT COUNT(*), IFNULL(SUM(importe), 0) FROM tblCaja"),
              QStringLiteral("%1|%2").arg(cerrados).arg(30 * cerrados));
    EXPECT_EQ(Uno("SELECT (SELECT cantactual FROM tblProductos WHERE id = '900'), gastototP, gastototS "
                  "FROM tblClientes WHERE id = '42'"),
              QStringLiteral("%1|%2|%3").arg(100000 - cerrados).arg(10 * cerrados).arg(20 * cerrados));
    bd::CerrarTodas();
  };
  for (int vuelta = 0; vuelta < 60 && cerrados < n && !HasFailure(); ++vuelta) {
    QProcess hijo;
    hijo.start(QStringLiteral(TREMALO_OTRA_COPIA), {base.Carpeta(), "--cerrar"});
    ASSERT_TRUE(hijo.waitForStarted());
    // Killed a few milliseconds after its first close is seen, however long
    // it took to start: the kill falls among its closes.
    QElapsedTimer reloj;
    reloj.start();
    while (hijo.state() == QProcess::Running && reloj.elapsed() < 20000 &&
           Uno("SELECT COUNT(DISTINCT IdTReal) FROM tblFact WHERE status = 2").toInt() == cerrados)
      QThread::usleep(300);
    QThread::usleep(azar.bounded(0, 8000));
    hijo.kill();
    hijo.waitForFinished();
    const int antes = cerrados;
    revisar();
    if (cerrados > antes && cerrados < n) ++cortados;
  }
  // The kills fell in the middle of the closes, not only before or after.
  EXPECT_GE(cortados, 5);
  // What is left closes whole.
  QProcess hijo;
  hijo.start(QStringLiteral(TREMALO_OTRA_COPIA), {base.Carpeta(), "--cerrar"});
  ASSERT_TRUE(hijo.waitForFinished(120000));
  EXPECT_EQ(hijo.exitCode(), 0);
  revisar();
  EXPECT_EQ(cerrados, n);
}

}  // namespace
