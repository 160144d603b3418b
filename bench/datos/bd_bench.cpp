// The database layer's own work: the program's LIKE (case-insensitive with
// accents and ñ, "%" and "_") at its worst, set against the engine's own LIKE
// on the same rows, and a new master id.
#include "bench/comun.h"
#include "core/funcsql.h"

namespace {

using benchdb::ConsultaCruda;
using benchdb::Paso;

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
  sqlite3* motor = benchdb::AbrirCruda(benchdb::RutaBd(), false);
  {
    ConsultaCruda cruda(motor, sql, {valor, patron});
    bd::Bd b("bench");
    bd::Uso uso(b);
    benchdb::Medir(state, [&] { benchmark::DoNotOptimize(b.Escalar(sql, {valor, patron})); }, {&cruda});
  }
  sqlite3_close(motor);
}
BENCHMARK(BM_LikePeorCasoUnValor)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The matcher over every client's name and surname, with a usual pattern
// that may match anywhere and with the worst one.
benchdb::Armar LikeClientes(const QString& patron) {
  return [patron](benchmark::State&, Paso& p) {
    const char* sql = "SELECT id, Nombre, Apellido FROM tblClientes WHERE Nombre LIKE ? OR Apellido LIKE ?";
    p.nuestra = [sql, patron] {
      bd::Bd b("bench");
      bd::Uso uso(b);
      benchmark::DoNotOptimize(b.OpenRecordset(sql, {patron, patron}).RecordCount());
    };
    p.crudas = {{sql, {patron, patron}}};
    p.likeDelMotor = true;
    p.contar = [sql, patron](benchmark::State& s) {
      bd::Bd b("bench");
      bd::Uso uso(b);
      s.counters["filas"] = b.OpenRecordset(sql, {patron, patron}).RecordCount();
    };
    return true;
  };
}

const char* kSqlNuevoId = "SELECT MAX(CAST(id AS INTEGER) COLLATE BINARY) FROM \"tblClientes\"";

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_LikeBuscarClientes", LikeClientes("%ar%"));
  benchdb::RegistrarLectura("BM_LikePeorCasoClientes", LikeClientes(PatronPeor()));
  benchdb::RegistrarLectura("BM_NuevoId", [](benchmark::State&, Paso& p) {
    p.nuestra = [] { benchmark::DoNotOptimize(FuncSql::NuevoId("tblClientes")); };
    p.crudas = {{kSqlNuevoId, {}}};
    return true;
  });
  return true;
}();

}  // namespace
