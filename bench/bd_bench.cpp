// The database layer's own work: the program's LIKE (case-insensitive with
// accents and ñ, "%" and "_") at its worst, set against the engine's own LIKE
// on the same rows, and a new master id, first after opening and repeated.
#include "bench/comun.h"
#include "core/funcsql.h"

#include <QFile>

namespace {

using benchdb::ConsultaCruda;

// A raw connection to the same file with the engine's own LIKE: only the
// text collation of the columns is registered.
sqlite3* ConLikeDelMotor() {
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    const QByteArray ruta = QFile::encodeName(benchdb::RutaBd());
    if (sqlite3_open_v2(ruta.constData(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      throw std::runtime_error("no se puede abrir la base de datos de prueba");
    sqlite3_create_collation_v2(
        d, "UNOCASE", SQLITE_UTF8, nullptr,
        [](void*, int na, const void* a, int nb, const void* b) {
          return bd::CompararTexto(QString::fromUtf8(static_cast<const char*>(a), na),
                                   QString::fromUtf8(static_cast<const char*>(b), nb));
        },
        nullptr);
    sqlite3_exec(d, bd::conexion::kAjustesLectura, nullptr, nullptr, nullptr);
    return d;
  }();
  return db;
}

// Fifteen wildcards that almost match a 40-character value: a matcher that
// tries every way to split the text takes hundreds of milliseconds on it.
QString PatronPeor() {
  QString p;
  for (int i = 0; i < 14; ++i) p += "%a";
  return p + "%b";
}

void BM_LikePeorCasoUnValor(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  const QString valor(40, 'a');
  const QString patron = PatronPeor();
  const char* sql = "SELECT ? LIKE ?";
  ConsultaCruda cruda(ConLikeDelMotor(), sql, {valor, patron});
  bd::Bd b("bench");
  bd::Uso uso(b);
  benchdb::Medir(state, [&] { benchmark::DoNotOptimize(b.Escalar(sql, {valor, patron})); }, {&cruda});
}
BENCHMARK(BM_LikePeorCasoUnValor)->Unit(benchmark::kMicrosecond);

// The client list's search by name over every client, with a usual pattern
// and with the worst one.
void LikeClientes(benchmark::State& state, const QString& patron) {
  if (!benchdb::AbrirBd(state)) return;
  const char* sql = "SELECT id, Nombre, Apellido FROM tblClientes WHERE Nombre LIKE ? OR Apellido LIKE ?";
  ConsultaCruda cruda(ConLikeDelMotor(), sql, {patron, patron});
  bd::Bd b("bench");
  bd::Uso uso(b);
  int filas = 0;
  benchdb::Medir(state, [&] { filas = b.OpenRecordset(sql, {patron, patron}).RecordCount(); }, {&cruda});
  state.counters["filas"] = filas;
}

void BM_LikeBuscarClientes(benchmark::State& state) { LikeClientes(state, "%ar%"); }
BENCHMARK(BM_LikeBuscarClientes)->Unit(benchmark::kMicrosecond);

void BM_LikePeorCasoClientes(benchmark::State& state) { LikeClientes(state, PatronPeor()); }
BENCHMARK(BM_LikePeorCasoClientes)->Unit(benchmark::kMicrosecond);

const char* kSqlNuevoId = "SELECT MAX(CAST(id AS INTEGER) COLLATE BINARY) FROM \"tblClientes\"";

void BM_NuevoId(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  ConsultaCruda cruda(kSqlNuevoId, {});
  benchdb::Medir(state, [] { benchmark::DoNotOptimize(FuncSql::NuevoId("tblClientes")); }, {&cruda});
}
BENCHMARK(BM_NuevoId)->Unit(benchmark::kMicrosecond);

// The first new id after the file is opened: nothing of it in the page cache
// yet. Set against the bare query on a connection opened as fresh.
void BM_NuevoIdPrimeraVez(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  using Reloj = std::chrono::steady_clock;
  double nuestra = 0, cruda = 0;
  int64_t vueltas = 0;
  const QByteArray ruta = QFile::encodeName(benchdb::RutaBd());
  for (auto _ : state) {
    state.PauseTiming();
    bd::CerrarTodas();
    if (!benchdb::AbrirBd(state)) return;
    state.ResumeTiming();
    const auto t0 = Reloj::now();
    benchmark::DoNotOptimize(FuncSql::NuevoId("tblClientes"));
    nuestra += std::chrono::duration<double>(Reloj::now() - t0).count();

    state.PauseTiming();
    sqlite3* d = nullptr;
    sqlite3_open_v2(ruta.constData(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(d, bd::conexion::kAjustesLectura, nullptr, nullptr, nullptr);
    const auto t1 = Reloj::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d, kSqlNuevoId, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    cruda += std::chrono::duration<double>(Reloj::now() - t1).count();
    sqlite3_close(d);
    ++vueltas;
    state.ResumeTiming();
  }
  if (vueltas > 0 && cruda > 0) {
    state.counters["bare_us"] = cruda / double(vueltas) * 1e6;
    state.counters["ratio"] = nuestra / cruda;
  }
}
BENCHMARK(BM_NuevoIdPrimeraVez)->Unit(benchmark::kMicrosecond);

}  // namespace
