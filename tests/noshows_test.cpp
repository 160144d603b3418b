// The sweep that turns overdue bookings into no-shows, and the list of
// upcoming appointments the main screen shows.
#include "appointments/noshows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>

#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "core/funcsql.h"
#include "core/sinficha.h"
#include "platform/bd.h"
#include "platform/listas.h"
#include "tests/support/basedatos.h"

namespace {

using FuncTurnera::Turno;

const QDate kHoy(2024, 3, 5);

class Ausentes : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, noshows) VALUES ('7', 'Eva', NULL), "
        "('8', 'Flor', 'vieja' || char(13, 10)), ('1000000001', 'Gus', NULL)");
    db_.Ejecutar("INSERT INTO tblServicios (id, Descripcion) VALUES ('3', 'Corte'), ('4', 'Color')");
    FuncTurnera::FijarReloj([this] { return ahora_; });
  }
  void TearDown() override { FuncTurnera::FijarReloj({}); }

  void Reservar(qint64 id, QDate fecha, QTime hora, qint64 cliente = 7, int lugar = FuncTurnera::kReservado,
                const QString& nick = "ana", const QString& nombre = "Eva", qint64 servicio = 3) {
    Turno t;
    t.id = id;
    t.fecha = fecha;
    t.posY = hora.hour() * 12 + hora.minute() / 5;
    t.ocup = 6;
    t.idcliente = cliente;
    t.lugar = lugar;
    t.posX = nick;
    t.nombre = nombre;
    t.idservicio = servicio;
    FuncTurnera::InsertarTurno(t);
  }

  int Lugar(qint64 id) {
    FuncSql::AbrirBD(b_);
    return static_cast<int>(b_.Escalar("SELECT lugar FROM tblTurnos WHERE id = ?", {id}).Entero());
  }
  bd::Valor NoShows(const QString& cliente) {
    FuncSql::AbrirBD(b_);
    return b_.Escalar("SELECT noshows FROM tblClientes WHERE id = ?", {cliente});
  }
  BaseDatosPrueba db_;
  bd::Bd b_{"prueba"};
  QDateTime ahora_{kHoy, QTime(12, 0)};
};

TEST_F(Ausentes, UnaReservaQuedaAusenteSoloPasadosCincoMinutosEnteros) {
  Reservar(1001, kHoy, QTime(10, 0));
  struct Paso {
    QTime ahora;
    int lugar;
  } pasos[] = {{QTime(10, 4, 59), 1}, {QTime(10, 5, 0), 1}, {QTime(10, 5, 0, 999), 1}, {QTime(10, 5, 1), 4}};
  for (const Paso& p : pasos) {
    ahora_ = QDateTime(kHoy, p.ahora);
    FuncTurnera::MarcarNoShows();
    EXPECT_EQ(Lugar(1001), p.lugar) << p.ahora.toString("HH:mm:ss.zzz").toStdString();
  }
}

TEST_F(Ausentes, LosCincoMinutosSiguenCorriendoPasadaLaMedianoche) {
  // The last slot of a day (23:55) is due only once the next day has begun.
  const QDate ayer = kHoy.addDays(-1);
  struct Caso {
    QDate fecha;
    QTime hora;
    QTime ahora;  // on kHoy
    int lugar;
  } casos[] = {
      {ayer, QTime(23, 55), QTime(0, 0, 0), 1}, {ayer, QTime(23, 55), QTime(0, 0, 1), 4},
      {ayer, QTime(23, 50), QTime(0, 0, 0), 4}, {kHoy, QTime(0, 0), QTime(0, 4, 59), 1},
      {kHoy, QTime(0, 0), QTime(0, 5, 0), 1},   {kHoy, QTime(0, 0), QTime(0, 5, 1), 4},
  };
  qint64 id = 1001;
  for (const Caso& c : casos) {
    Reservar(id, c.fecha, c.hora);
    ahora_ = QDateTime(kHoy, c.ahora);
    FuncTurnera::MarcarNoShows();
    EXPECT_EQ(Lugar(id), c.lugar) << c.fecha.toString(Qt::ISODate).toStdString() << " "
                                  << c.hora.toString().toStdString() << " at " << c.ahora.toString().toStdString();
    db_.Ejecutar("DELETE FROM tblTurnos");
    ++id;
  }
}

TEST_F(Ausentes, SoloSeTomanLasReservasVencidas) {
  struct Caso {
    qint64 id;
    QDate fecha;
    QTime hora;
    int lugar;
    int esperado;
  } casos[] = {
      {1001, kHoy.addDays(-1), QTime(18, 0), 1, 4},  // an earlier day the program was not running
      {1002, kHoy.addDays(1), QTime(0, 0), 1, 1},    // a later day, whatever its time
      {1003, kHoy, QTime(9, 0), 2, 2},               // in the bin
      {1004, kHoy, QTime(9, 0), 3, 3},               // in the saved list
      {1005, kHoy, QTime(9, 0), 5, 5},               // a ticket was made
      {1006, kHoy, QTime(11, 50), 1, 4},             // 10 minutes ago
      {1007, kHoy, QTime(11, 55), 1, 1},             // exactly 5 minutes ago
      {1008, kHoy, QTime(13, 0), 1, 1},              // later today
  };
  for (const Caso& c : casos) Reservar(c.id, c.fecha, c.hora, 7, c.lugar);
  FuncTurnera::MarcarNoShows();
  for (const Caso& c : casos) EXPECT_EQ(Lugar(c.id), c.esperado) << c.id;
}

TEST_F(Ausentes, LasLineasDeAusenciaVanAlPrincipioDelHistorialDelCliente) {
  Reservar(1001, kHoy, QTime(9, 0), 7);
  Reservar(1002, kHoy, QTime(9, 30), 7);
  Reservar(1003, kHoy, QTime(10, 0), 8);
  Reservar(1004, kHoy, QTime(10, 30), sinficha::kPrimeroTurnos);  // a walk-in without a record
  Reservar(1005, kHoy, QTime(11, 0), 0);                          // no client at all
  FuncTurnera::MarcarNoShows();

  EXPECT_EQ(NoShows("7").Texto(), "(1002) 05/03/2024 09:30:00\r\n(1001) 05/03/2024 09:00:00\r\n");
  EXPECT_EQ(NoShows("8").Texto(), "(1003) 05/03/2024 10:00:00\r\nvieja\r\n");
  // A client row that carries the walk-in's number (typed in by hand) is not
  // touched.
  EXPECT_TRUE(NoShows("1000000001").EsNulo());
  for (qint64 id = 1001; id <= 1005; ++id) EXPECT_EQ(Lugar(id), 4) << id;
}

// The feed lists what is still to come: the booked appointments, and from
// today on those of a coloured state; not one made into a ticket (its client
// came), in the bin, the saved list or cancelled.
TEST_F(Ausentes, ElFeedListaLoQueFaltaPorFechaYHoraDeInicio) {
  const QDate manana = kHoy.addDays(1), pasado = kHoy.addDays(2);
  Reservar(1001, manana, QTime(10, 0), 7, 1, "ana", "Eva", 3);
  Reservar(1002, manana, QTime(9, 30), 8, 1, "bea", "Flor", 4);
  Reservar(1003, pasado, QTime(9, 0), 7, 6, "ana", "Gus", 3);
  Reservar(1004, manana, QTime(11, 0), 7, 2, "ana", "Bin", 3);
  Reservar(1005, manana, QTime(12, 0), 7, 4, "ana", "Anulado", 3);
  Reservar(1006, pasado, QTime(10, 0), 7, 1, "cris", "Hugo", 99);  // a service that is gone
  Reservar(1007, kHoy.addDays(-3), QTime(10, 0), 7, 6, "ana", "Ayer", 3);
  Reservar(1008, kHoy, QTime(13, 0), 7, 5, "ana", "Ticket", 3);  // made into a ticket (and paid)
  Reservar(1009, manana, QTime(8, 0), 7, 5, "ana", "TicketAntes", 3);
  Reservar(1010, kHoy, QTime(8, 0), 7, 3, "ana", "Guardado", 3);

  const FuncTurnera::ListaTurnos l = FuncTurnera::LeerListaTurnos(QString());
  EXPECT_EQ(l.cantidad, 4);
  EXPECT_EQ(l.ids, (QStringList{"1002", "1001", "1003", "1006"}));
  EXPECT_EQ(l.nombres, (QStringList{"Flor", "Eva", "Gus", "Hugo"}));
  EXPECT_EQ(l.fechas, (QStringList{"06/03/2024", "06/03/2024", "07/03/2024", "07/03/2024"}));
  EXPECT_EQ(l.horas, (QStringList{"09:30:00", "10:00:00", "09:00:00", "10:00:00"}));
  EXPECT_EQ(l.servicios, (QStringList{"Color", "Corte", "Corte", ""}));
  EXPECT_EQ(l.empleados, (QStringList{"bea", "ana", "ana", "cris"}));
  EXPECT_EQ(FuncTurnera::LeerListaTurnos("n").ids, (QStringList{"1001", "1003"}));

  // A no-show leaves the feed, and the feed sees the change.
  const quint64 version = FuncTurnera::VersionTurnos();
  ahora_ = QDateTime(manana, QTime(9, 35, 1));
  EXPECT_EQ(FuncTurnera::MarcarNoShows(), 1);
  EXPECT_NE(FuncTurnera::VersionTurnos(), version);
  EXPECT_EQ(FuncTurnera::LeerListaTurnos(QString()).ids, (QStringList{"1001", "1003", "1006"}));
}

// Whoever writes the appointments, the feed sees it without being told: any
// module of this program (here a bare statement on the program's own
// connection) and another copy of the program on the same file. Writes to
// other tables, and reads, are no change.
TEST_F(Ausentes, LaVersionDeLosTurnosVeATodoElQueEscribe) {
  Reservar(1001, kHoy.addDays(1), QTime(10, 0));
  quint64 v = FuncTurnera::VersionTurnos();
  EXPECT_EQ(FuncTurnera::VersionTurnos(), v);
  FuncTurnera::LeerListaTurnos(QString());
  db_.Ejecutar("UPDATE tblClientes SET noshows = 'x' WHERE id = '7'");
  EXPECT_EQ(FuncTurnera::VersionTurnos(), v);

  db_.Ejecutar("UPDATE tblTurnos SET posY = posY + 1 WHERE id = 1001");
  EXPECT_NE(FuncTurnera::VersionTurnos(), v);
  v = FuncTurnera::VersionTurnos();

  sqlite3* otra = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db_.RutaBd().toUtf8().constData(), &otra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  bd::conexion::RegistrarFunciones(otra);
  ASSERT_EQ(sqlite3_exec(otra, "DELETE FROM tblTurnos WHERE id = 1001", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(otra);
  EXPECT_NE(FuncTurnera::VersionTurnos(), v);
  EXPECT_TRUE(FuncTurnera::LeerListaTurnos(QString()).ids.isEmpty());
}

int ContarConfirmaciones(void* ctx) {
  ++*static_cast<int*>(ctx);
  return 0;
}

TEST_F(Ausentes, UnaTandaEsUnaSolaConfirmacionYUnFalloNoDejaNada) {
  for (int i = 0; i < 6; ++i) Reservar(1001 + i, kHoy, QTime(9, 5 * i), i % 2 ? 7 : 8);
  FuncSql::AbrirBD(b_);
  int confirmaciones = 0;
  sqlite3_commit_hook(bd::conexion::Crudo(), &ContarConfirmaciones, &confirmaciones);

  // A row that cannot be written half way through the morning's batch: the
  // whole batch stays as it was, history lines included.
  db_.Ejecutar(
      "CREATE TRIGGER falla BEFORE UPDATE OF lugar ON tblTurnos WHEN OLD.id = 1004 "
      "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  confirmaciones = 0;
  EXPECT_ANY_THROW(FuncTurnera::MarcarNoShows());
  for (qint64 id = 1001; id <= 1006; ++id) EXPECT_EQ(Lugar(id), 1) << id;
  EXPECT_TRUE(NoShows("7").EsNulo());
  EXPECT_EQ(NoShows("8").Texto(), "vieja\r\n");
  EXPECT_EQ(confirmaciones, 0);

  db_.Ejecutar("DROP TRIGGER falla");
  confirmaciones = 0;
  EXPECT_EQ(FuncTurnera::MarcarNoShows(), 6);
  EXPECT_EQ(confirmaciones, 1);
  sqlite3_commit_hook(bd::conexion::Crudo(), nullptr, nullptr);
}

// Another copy of the program sweeping the same file: it marks the overdue
// bookings between this copy's idle look and its batch.
struct OtraCopia {
  sqlite3* otra = nullptr;
  bool hecho = false;
};
int AlTerminarLectura(unsigned, void* ctx, void*, void*) {
  auto* o = static_cast<OtraCopia*>(ctx);
  if (o->hecho) return 0;
  o->hecho = true;
  sqlite3_exec(o->otra,
               "BEGIN IMMEDIATE; UPDATE tblClientes SET noshows = '(1001) otra copia' || char(13, 10) "
               "WHERE id = '7'; UPDATE tblTurnos SET lugar = 4 WHERE id = 1001; COMMIT;",
               nullptr, nullptr, nullptr);
  return 0;
}

TEST_F(Ausentes, DosBarridosALaVezEscribenCadaLineaUnaVez) {
  Reservar(1001, kHoy, QTime(9, 0), 7);
  FuncSql::AbrirBD(b_);
  OtraCopia o;
  ASSERT_EQ(sqlite3_open_v2(db_.RutaBd().toUtf8().constData(), &o.otra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  bd::conexion::RegistrarFunciones(o.otra);
  sqlite3_busy_timeout(o.otra, 2000);
  sqlite3_trace_v2(bd::conexion::Crudo(), SQLITE_TRACE_PROFILE, &AlTerminarLectura, &o);
  FuncTurnera::MarcarNoShows();
  sqlite3_trace_v2(bd::conexion::Crudo(), 0, nullptr, nullptr);
  sqlite3_close(o.otra);

  ASSERT_TRUE(o.hecho);
  EXPECT_EQ(Lugar(1001), 4);
  EXPECT_EQ(NoShows("7").Texto(), "(1001) otra copia\r\n");
}

TEST_F(Ausentes, UnNombreConSeparadorQuedaEnSuFila) {
  db_.Ejecutar("INSERT INTO tblServicios (id, Descripcion) VALUES ('5', 'Brushing::largo')");
  Reservar(1001, kHoy.addDays(1), QTime(11, 0), 7, 1, "ana", "Ana::B", 5);
  Reservar(1002, kHoy.addDays(1), QTime(12, 0), 8, 1, "bea", "Berta", 3);
  const FuncTurnera::ListaTurnos l = FuncTurnera::LeerListaTurnos(QString());
  EXPECT_EQ(l.nombres, (QStringList{"Ana::B", "Berta"}));
  EXPECT_EQ(l.servicios, (QStringList{"Brushing::largo", "Corte"}));
  EXPECT_EQ(l.horas, (QStringList{"11:00:00", "12:00:00"}));
}

TEST_F(Ausentes, ElFiltroBuscaLosNicksAlPieDeLaLetra) {
  const char* nicks[] = {"50%off", "a_b", "o'neil", "axb", "ana"};
  qint64 id = 1001;
  int minuto = 0;
  for (const char* n : nicks) Reservar(id++, kHoy.addDays(1), QTime(10, minuto += 5), 7, 1, n);

  struct Caso {
    QString filtro;
    QString empleados;  // empty: nothing matches
  } casos[] = {
      {"%", "50%off"}, {"_", "a_b"}, {"'", "o'neil"}, {"A", "a_b::axb::ana"}, {"*", ""},
  };
  for (const Caso& c : casos) {
    const FuncTurnera::ListaTurnos l = FuncTurnera::LeerListaTurnos(c.filtro);
    EXPECT_EQ(l.empleados.join("::"), c.empleados) << c.filtro.toStdString();
    EXPECT_EQ(l.cantidad, c.empleados.isEmpty() ? 0 : c.empleados.count("::") + 1) << c.filtro.toStdString();
  }
}

// What one idle tick costs the database: statements run, rows stepped over in
// full scans, sorts, virtual-machine steps, and rows changed.
struct Coste {
  int sentencias = 0, barridos = 0, ordenes = 0, pasos = 0;
};

int AlPerfilar(unsigned, void* ctx, void* p, void*) {
  auto* c = static_cast<Coste*>(ctx);
  auto* st = static_cast<sqlite3_stmt*>(p);
  ++c->sentencias;
  c->barridos += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
  c->ordenes += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_SORT, 1);
  c->pasos += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
  return 0;
}

TEST_F(Ausentes, UnTicSinTrabajoBuscaUnRangoVacioDelIndiceYNoEscribeNada) {
  auto medir = [&] {
    // A fresh connection, so the counters start from the tick itself.
    EXPECT_TRUE(bd::conexion::Abrir(db_.RutaBd()));
    Coste c;
    sqlite3_trace_v2(bd::conexion::Crudo(), SQLITE_TRACE_PROFILE, &AlPerfilar, &c);
    const int cambios = sqlite3_total_changes(bd::conexion::Crudo());
    FuncTurnera::MarcarNoShows();
    EXPECT_EQ(sqlite3_total_changes(bd::conexion::Crudo()), cambios);
    sqlite3_trace_v2(bd::conexion::Crudo(), 0, nullptr, nullptr);
    return c;
  };
  auto llenar = [&](qint64 desde, int cuantos) {
    FuncSql::AbrirBD(b_);
    bd::Transaccion t;
    for (int i = 0; i < cuantos; ++i) {
      const qint64 id = desde + i;
      // Past no-shows, bookings later today and on later days.
      Reservar(id,
               kHoy.addDays(i % 3 == 0   ? -1 - i % 50
                            : i % 3 == 1 ? 0
                                         : 1 + i % 50),
               QTime(12, 30 + i % 6 * 5), 7, i % 3 == 0 ? 4 : 1);
    }
    t.Confirmar();
  };

  llenar(1001, 60);
  FuncTurnera::MarcarNoShows();
  const Coste pocos = medir();
  llenar(5001, 3000);
  ListaTurnosAlDia = 1;
  const Coste muchos = medir();

  EXPECT_EQ(pocos.sentencias, 1);
  EXPECT_EQ(pocos.barridos, 0);
  EXPECT_EQ(pocos.ordenes, 0);
  EXPECT_EQ(muchos.sentencias, 1);
  EXPECT_EQ(muchos.barridos, 0);
  EXPECT_EQ(muchos.ordenes, 0);
  // The work does not grow with the appointments waiting to start.
  EXPECT_EQ(muchos.pasos, pocos.pasos);
}

}  // namespace
