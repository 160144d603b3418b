// The working-hours editor on the ten-year database: opening it for an
// employee with ten years of working days (the date list's first page, the
// latest day's ranges), also as the first read after the file was opened and
// as the window fills its lists; and the
// save of a year of weekly dates with two ranges, each date's hours replaced,
// in one transaction made durable.
#include <sqlite3.h>

#include "appointments/frmhoraremp.h"
#include "appointments/horarios.h"
#include "appointments/horarios_editor.h"
#include "appointments/recurrencia.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/pantalla.h"
#include "platform/ventanas.h"

namespace {

using benchdb::ConsultaCruda;
using benchdb::Paso;

const char* kSqlDias = "SELECT DISTINCT Dia FROM tblFrancos WHERE ProfID = ? ORDER BY Dia LIMIT ?";
const char* kSqlUltimo = "SELECT DISTINCT Dia FROM tblFrancos WHERE ProfID = ? ORDER BY Dia DESC LIMIT 1";
const char* kSqlDia = "SELECT Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? AND Dia = ?";

// The employee with the most stored working days, and the latest of them.
struct Empleado {
  QString id;
  QDate ultimo;
};
Empleado ElDeMasDias() {
  bd::Bd b("bench");
  bd::Uso uso(b);
  const bd::Recordset rs =
      b.OpenRecordset("SELECT ProfID, MAX(Dia) FROM tblFrancos GROUP BY ProfID ORDER BY COUNT(*) DESC LIMIT 1");
  if (rs.Vacio()) return {};
  return {rs.ValorEn(0, 0).Texto(), rs.ValorEn(0, 1).Fecha()};
}

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_AbrirHorariosEmpleado", [](benchmark::State& state, Paso& p) {
    if (!FuncTurnera::CargarAgenda()) {
      state.SkipWithError("la base de datos no tiene agenda");
      return false;
    }
    const Empleado e = ElDeMasDias();
    if (e.id.isEmpty()) {
      state.SkipWithError("nadie tiene horarios");
      return false;
    }
    p.nuestra = [id = e.id] { benchmark::DoNotOptimize(Horarios::AbrirEmpleado(id, Horarios::kPaginaDias)); };
    p.crudas = {{kSqlDias, {e.id, Horarios::kPaginaDias + 1}}, {kSqlUltimo, {e.id}}, {kSqlDia, {e.id, e.ultimo}}};
    p.contar = [id = e.id](benchmark::State& s) {
      s.counters["dias"] = double(Horarios::AbrirEmpleado(id, Horarios::kPaginaDias).listas.fechas.size());
    };
    return true;
  });
  return true;
}();

// The same as the window lists it: the three lists filled (emptied again
// between rounds, untimed).
void BM_ListarHorariosEmpleado(benchmark::State& state) {
  if (!benchdb::AbrirBd(state) || !FuncTurnera::CargarAgenda()) return;
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  plataforma::Pantalla::Instancia().Asegurar();
  FuncSql::CargarIdioma();
  const Empleado e = ElDeMasDias();
  if (e.id.isEmpty()) {
    state.SkipWithError("nadie tiene horarios");
    return;
  }
  frmHorarEmp& w = plataforma::Ventana<frmHorarEmp>();
  ConsultaCruda dias(kSqlDias, {e.id, Horarios::kPaginaDias + 1});
  ConsultaCruda ultimo(kSqlUltimo, {e.id});
  ConsultaCruda dia(kSqlDia, {e.id, e.ultimo});
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    w.VaciarListas();
    rondas.Nuestra([&] { w.CargarHorarEmp(e.id); });
    rondas.Cruda([&] {
      dias.Ejecutar();
      ultimo.Ejecutar();
      dia.Ejecutar();
    });
  }
  rondas.Contar();
  state.counters["dias"] = w.List1->count();
  w.Descargar();
}
BENCHMARK(BM_ListarHorariosEmpleado)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

// A year of Mondays from today, worked 09:30 to 13:00 and 15:00 to 19:00,
// saved over what those days held. Set against the same statements on a raw
// connection: in one immediate transaction, for each date the delete and the
// three gap rows. Both write the same rows each round, on a copy of the file.
void BM_GuardarUnAnoDeHorarios(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state) || !FuncTurnera::CargarAgenda()) return;
  const Empleado e = ElDeMasDias();
  if (e.id.isEmpty()) {
    state.SkipWithError("nadie tiene horarios");
    return;
  }
  Horarios::Listas listas{{}, {"09:30:00", "15:00:00"}, {"13:00:00", "19:00:00"}};
  std::vector<QDate> dias;
  for (QDate d = benchdb::kHoy.addDays(8 - benchdb::kHoy.dayOfWeek()); dias.size() < 52; d = d.addDays(7)) {
    dias.push_back(d);
    listas.fechas << Recurrencia::TextoFechaLista(d);
  }
  const std::vector<Horarios::Tramo> filas =
      Horarios::Codificar({{QTime(9, 30), QTime(13, 0)}, {QTime(15, 0), QTime(19, 0)}});

  sqlite3* db = benchdb::AbrirCruda(copia.Ruta());
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);  // as the program writes
  ConsultaCruda borrar(db, "DELETE FROM tblFrancos WHERE ProfID = ? AND Dia = ?", {});
  ConsultaCruda insertar(db, "INSERT INTO tblFrancos (Dia, Horadesde, Horahasta, ProfID) VALUES (?,?,?,?)", {});
  auto cruda = [&] {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const QDate& d : dias) {
      borrar.Ejecutar({e.id, d});
      for (const Horarios::Tramo& f : filas) insertar.Ejecutar({d, f.desde, f.hasta, e.id});
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  };

  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    rondas.Nuestra([&] {
      if (Horarios::GuardarListas(e.id, listas).Rechazado()) throw std::runtime_error("guardado rechazado");
    });
    rondas.Cruda(cruda);
  }
  sqlite3_close(db);
  rondas.Contar();
  state.counters["dias"] = double(dias.size());
}
BENCHMARK(BM_GuardarUnAnoDeHorarios)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
