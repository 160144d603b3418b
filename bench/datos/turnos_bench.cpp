// The appointment book's engines on a full day: the free-slot search, one
// idle tick of the no-show sweep, the list of upcoming appointments the main
// screen shows, and the morning's first tick, which makes every booking of
// the night a no-show in one transaction.
#include <QDate>
#include <cstdio>
#include <map>

#include "appointments/disponibilidad.h"
#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/sinficha.h"

namespace {

using benchdb::Consulta;
using benchdb::ConsultaCruda;
using benchdb::Paso;

bool Preparar(benchmark::State& state) { return benchdb::AbrirAgenda(state); }

QString NickLleno() {
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT nick FROM tblEmpleados WHERE id = ?", {QString::number(benchdb::kEmpleadoLleno)}).Texto();
}

// The first slot of today that is not yet due at the benchmark's now.
int PrimerVigente(const QTime& hora) { return (hora.hour() * 3600 + hora.minute() * 60 - 300 + 299) / 300; }

const char* kSqlVencidos =
    "SELECT id, fecha, posY, idcliente FROM tblTurnos WHERE lugar = 1 AND (fecha, posY) < (?, ?) "
    "ORDER BY fecha, posY, id";

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_BuscarHueco", [](benchmark::State& state, Paso& p) {
    if (!Preparar(state)) return false;
    const QString nick = NickLleno();
    const int inicio = 150;  // 12:30, in the middle of a day booked from opening to closing
    p.nuestra = [nick, inicio] { benchmark::DoNotOptimize(FuncTurnera::BuscarHueco(nick, benchdb::kHoy, inicio, 6)); };
    p.crudas = {
        {"SELECT posY, ocup FROM tblTurnos WHERE fecha = ? AND posX = ? AND (lugar = 1 OR lugar > 4) "
         "AND id <> ? ORDER BY posY",
         {benchdb::kHoy, nick, 0}}};
    return true;
  });

  // One tick of the sweep with nothing overdue.
  benchdb::RegistrarLectura("BM_MarcarNoShowsSinCambios", [](benchmark::State& state, Paso& p) {
    if (!Preparar(state)) return false;
    ListaTurnosAlDia = 1;
    p.nuestra = [] { FuncTurnera::MarcarNoShows(); };
    p.crudas = {{kSqlVencidos, {benchdb::kHoy, PrimerVigente(benchdb::kHoraAhora)}}};
    p.contar = [](benchmark::State& s) {
      if (ListaTurnosAlDia != 1) s.SkipWithError("el barrido encontró turnos vencidos");
    };
    return true;
  });

  benchdb::RegistrarLectura("BM_LeerListaTurnos", [](benchmark::State& state, Paso& p) {
    if (!Preparar(state)) return false;
    p.nuestra = [] { benchmark::DoNotOptimize(FuncTurnera::LeerListaTurnos(QString())); };
    p.crudas = {
        {"SELECT id, nombre, fecha, posY, idservicio, posX FROM tblTurnos WHERE (lugar = 1 OR lugar > 4) "
         "ORDER BY +fecha, posY, id",
         {}}};
    p.contar = [](benchmark::State& s) {
      s.counters["turnos"] = double(FuncTurnera::LeerListaTurnos(QString()).cantidad);
    };
    return true;
  });
  return true;
}();

// The first tick of tomorrow morning at 09:10, the program started after the
// night: every booking of this afternoon and this evening, and the first of
// the morning, becomes a no-show with its line in the client's history, in
// one transaction. Set against the same statements on a raw connection in one
// transaction. Between rounds (not timed) the bookings and the histories are
// put back as they were, on a copy of the database.
void BM_NoShowsDeLaManana(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state) || !FuncTurnera::CargarAgenda()) return;
  const QDateTime manana(benchdb::kHoy.addDays(1), QTime(9, 10));
  sqlite3* db = benchdb::AbrirCruda(copia.Ruta());

  // What the rounds change, and how to put it back.
  struct Vencido {
    qint64 id;
    QString fecha;
    int posY;
    qint64 cliente;
  };
  std::vector<Vencido> vencidos;
  std::map<QString, QString> historias;
  {
    bd::Bd b("bench");
    bd::Uso uso(b);
    const bd::Recordset rs =
        b.OpenRecordset(QString::fromUtf8(kSqlVencidos), {manana.date(), PrimerVigente(manana.time())});
    for (int i = 0; i < rs.RecordCount(); ++i) {
      const Vencido v{rs.ValorEn(i, 0).Entero(), rs.ValorEn(i, 1).Texto(), int(rs.ValorEn(i, 2).Entero()),
                      rs.ValorEn(i, 3).Entero()};
      vencidos.push_back(v);
      if (v.cliente > 0 && !sinficha::Es(v.cliente)) {
        const QString id = QString::number(v.cliente);
        historias[id] = b.Escalar("SELECT noshows FROM tblClientes WHERE id = ?", {id}).Texto();
      }
    }
  }
  if (vencidos.empty()) {
    state.SkipWithError("no hay turnos de la noche");
    return;
  }
  ConsultaCruda reservar(db, "UPDATE tblTurnos SET lugar = 1 WHERE id = ?", {});
  ConsultaCruda devolver(db, "UPDATE tblClientes SET noshows = ? WHERE id = ?", {});
  // Each side puts them back on its own connection: a write on the other
  // connection would empty this one's page cache, and only ours would then
  // start from cold pages.
  auto reponer = [&] {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Vencido& v : vencidos) reservar.Ejecutar({v.id});
    for (const auto& [id, texto] : historias) devolver.Ejecutar({texto, id});
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  };
  bd::Bd nuestra("bench");
  auto reponerNuestra = [&] {
    bd::Uso u(nuestra);
    bd::Transaccion t;
    for (const Vencido& v : vencidos) nuestra.Execute("UPDATE tblTurnos SET lugar = 1 WHERE id = ?", {v.id});
    for (const auto& [id, texto] : historias)
      nuestra.Execute("UPDATE tblClientes SET noshows = ? WHERE id = ?", {texto, id});
    t.Confirmar();
  };

  // The bare sweep: the same query, the same two updates per booking and
  // the same history line, in one immediate transaction.
  ConsultaCruda buscar(db, kSqlVencidos, {manana.date(), PrimerVigente(manana.time())});
  ConsultaCruda ausente(db, "UPDATE tblTurnos SET lugar = 4 WHERE id = ? AND lugar = 1", {});
  ConsultaCruda historia(db, "UPDATE tblClientes SET noshows = ? || COALESCE(noshows, '') WHERE id = ?", {});
  const std::string dia = manana.date().toString(Qt::ISODate).toStdString();
  const int slot = PrimerVigente(manana.time());
  auto cruda = [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(db, kSqlVencidos, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    sqlite3_bind_text(st, 1, dia.data(), int(dia.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 2, slot);
    struct Fila {
      sqlite3_int64 id, cliente;
      char linea[64];
    };
    std::vector<Fila> filas;
    while (sqlite3_step(st) == SQLITE_ROW) {
      Fila f{sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 3), {}};
      const char* fecha = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      const int p = sqlite3_column_int(st, 2);
      std::snprintf(f.linea, sizeof f.linea, "(%lld) %.2s/%.2s/%.4s %02d:%02d:00\r\n", static_cast<long long>(f.id),
                    fecha + 8, fecha + 5, fecha, p / 12, (p % 12) * 5);
      filas.push_back(f);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Fila& f : filas) {
      ausente.Ejecutar({static_cast<long long>(f.id)});
      if (f.cliente > 0 && !sinficha::Es(f.cliente)) historia.Ejecutar({f.linea, std::to_string(f.cliente)});
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  };

  FuncTurnera::FijarReloj([manana] { return manana; });
  benchdb::Rondas rondas(state);
  int marcados = 0;
  for (auto _ : state) {
    reponerNuestra();
    rondas.Nuestra([&] { marcados = FuncTurnera::MarcarNoShows(); });
    reponer();
    rondas.Cruda(cruda);
  }
  FuncTurnera::FijarReloj([] { return benchdb::Ahora(); });
  sqlite3_close(db);
  rondas.Contar();
  state.counters["turnos"] = marcados;
  if (marcados != int(vencidos.size())) state.SkipWithError("el barrido no marcó los turnos de la noche");
}
BENCHMARK(BM_NoShowsDeLaManana)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
