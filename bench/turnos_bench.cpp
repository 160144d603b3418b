// The appointment book's engines on a full day of the ten-year database: the
// free-slot search, one idle tick of the no-show sweep and the list of upcoming
// appointments the main screen shows.
#include "appointments/disponibilidad.h"
#include "appointments/noshows.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "appointments/globales.h"

namespace {

using benchdb::ConsultaCruda;

// The database open, the agenda laid out and the clock at the benchmark's now.
bool Preparar(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return false;
  FuncTurnera::FijarReloj([] { return benchdb::Ahora(); });
  if (!FuncTurnera::CargarAgenda()) {
    state.SkipWithError("la base de datos no tiene agenda");
    return false;
  }
  return true;
}

QString NickLleno() {
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT nick FROM tblEmpleados WHERE id = ?", {QString::number(benchdb::kEmpleadoLleno)}).Texto();
}

void BM_BuscarHueco(benchmark::State& state) {
  if (!Preparar(state)) return;
  const QString nick = NickLleno();
  const int inicio = 150;  // 12:30, in the middle of a day booked from opening to closing
  ConsultaCruda cruda(
      "SELECT posY, ocup FROM tblTurnos WHERE fecha = ? AND posX = ? AND (lugar = 1 OR lugar > 4) AND id <> ? "
      "ORDER BY posY",
      {benchdb::kHoy, nick, 0});
  benchdb::Medir(
      state, [&] { benchmark::DoNotOptimize(FuncTurnera::BuscarHueco(nick, benchdb::kHoy, inicio, 6)); }, {&cruda});
}
BENCHMARK(BM_BuscarHueco)->Unit(benchmark::kMicrosecond);

void BM_MarcarNoShowsSinCambios(benchmark::State& state) {
  if (!Preparar(state)) return;
  ListaTurnosAlDia = 1;
  const QTime hora = benchdb::kHoraAhora;
  const int primerVigente = (hora.hour() * 3600 + hora.minute() * 60 - 300 + 299) / 300;
  ConsultaCruda cruda(
      "SELECT id, fecha, posY, idcliente FROM tblTurnos WHERE lugar = 1 AND (fecha, posY) < (?, ?) "
      "ORDER BY fecha, posY, id",
      {benchdb::kHoy, primerVigente});
  benchdb::Medir(state, [] { FuncTurnera::MarcarNoShows(); }, {&cruda});
  if (ListaTurnosAlDia != 1) state.SkipWithError("el barrido encontró turnos vencidos");
}
BENCHMARK(BM_MarcarNoShowsSinCambios)->Unit(benchmark::kMicrosecond);

void BM_LeerListaTurnos(benchmark::State& state) {
  if (!Preparar(state)) return;
  ConsultaCruda cruda(
      "SELECT id, nombre, fecha, posY, idservicio, posX FROM tblTurnos WHERE (lugar = 1 OR lugar > 4) "
      "ORDER BY +fecha, posY, id",
      {});
  benchdb::Medir(
      state,
      [&] { benchmark::DoNotOptimize(FuncTurnera::LeerListaTurnos(QString())); }, {&cruda});
  state.counters["turnos"] = double(cruda.Ejecutar());
}
BENCHMARK(BM_LeerListaTurnos)->Unit(benchmark::kMicrosecond);

}  // namespace
