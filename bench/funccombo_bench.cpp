// The pickers a front desk waits on, on the ten-year database: the free start
// times of an employee's day (the list alone, and written as the wheel's item
// file), the employees free at a time, and the wheel opening on the last time
// of the day (every step reads its item file again).
#include <sqlite3.h>

#include <QTemporaryDir>

#include <chrono>

#include "appointments/funccombo_turnos.h"
#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/frmcombo.h"
#include "core/funccombo_pantalla.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"

namespace {

using benchdb::ConsultaCruda;

const char* kSqlDia =
    "SELECT posY, ocup FROM tblTurnos WHERE posX = ? AND fecha = ? AND (lugar = 1 OR lugar > 4) ORDER BY posY ASC";
const char* kSqlFecha =
    "SELECT posX, posY, ocup FROM tblTurnos WHERE fecha = ? AND (lugar = 1 OR lugar > 4) ORDER BY posY ASC";
const char* kSqlNicks = "SELECT nick FROM tblEmpleados ORDER BY nick ASC";

// The item files go to a folder of their own.
QTemporaryDir& Carpeta() {
  static QTemporaryDir d;
  return d;
}

bool Preparar(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return false;
  CarpetaApp = rutas::DePrograma(Carpeta().path());
  if (!FuncTurnera::CargarAgenda()) {
    state.SkipWithError("la base de datos no tiene agenda");
    return false;
  }
  return true;
}

QString Nick(int id) {
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT nick FROM tblEmpleados WHERE id = ?", {QString::number(id)}).Texto();
}

QString Hoy() { return FuncTurnera::TextoFecha(benchdb::kHoy); }

// The list of free starts of a day booked from opening to closing, and of a
// day with some bookings.
void BM_HorasLibres(benchmark::State& state) {
  if (!Preparar(state)) return;
  const QString nick = Nick(static_cast<int>(state.range(0)));
  ConsultaCruda cruda(kSqlDia, {nick, benchdb::kHoy});
  benchdb::Medir(state, [&] { benchmark::DoNotOptimize(FuncCombo::HorasLibres(nick, Hoy(), 6)); }, {&cruda});
  state.counters["turnos"] = double(cruda.Ejecutar());
  state.counters["horas"] = double(FuncCombo::HorasLibres(nick, Hoy(), 6).size());
}
BENCHMARK(BM_HorasLibres)->Arg(benchdb::kEmpleadoLleno)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same list written as the wheel's item file, as the picker opens it.
void BM_LlenarHorasLibres(benchmark::State& state) {
  if (!Preparar(state)) return;
  const QString nick = Nick(2);
  ConsultaCruda cruda(kSqlDia, {nick, benchdb::kHoy});
  benchdb::Medir(state, [&] { FuncCombo::LlenarHorasLibres(nick, Hoy(), 6); }, {&cruda});
}
BENCHMARK(BM_LlenarHorasLibres)->Unit(benchmark::kMicrosecond);

// The first list after the database was opened: the connection is closed and
// opened again before each round (not timed), so nothing of the file is in
// the engine's cache. The bare query does the same on a connection of its own.
void BM_HorasLibresPrimeraLectura(benchmark::State& state) {
  if (!Preparar(state)) return;
  const QString nick = Nick(2);
  const QByteArray ruta = benchdb::RutaBd().toUtf8();
  const std::string n = nick.toStdString();
  const std::string f = benchdb::kHoy.toString(Qt::ISODate).toStdString();
  double nuestra = 0, cruda = 0;
  int64_t vueltas = 0;
  using Reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    state.PauseTiming();
    bd::CerrarTodas();
    bd::conexion::Cerrar();
    bd::conexion::Abrir(benchdb::RutaBd());
    state.ResumeTiming();
    const auto t0 = Reloj::now();
    benchmark::DoNotOptimize(FuncCombo::HorasLibres(nick, Hoy(), 6));
    nuestra += std::chrono::duration<double>(Reloj::now() - t0).count();

    state.PauseTiming();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    bd::conexion::RegistrarFunciones(db);
    sqlite3_exec(db, bd::conexion::kAjustesLectura, nullptr, nullptr, nullptr);
    const auto t1 = Reloj::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kSqlDia, -1, &st, nullptr);
    sqlite3_bind_text(st, 1, n.data(), int(n.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, f.data(), int(f.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
      benchmark::DoNotOptimize(sqlite3_column_int64(st, 1));
    }
    sqlite3_finalize(st);
    cruda += std::chrono::duration<double>(Reloj::now() - t1).count();
    sqlite3_close(db);
    ++vueltas;
    state.ResumeTiming();
  }
  if (vueltas > 0) {
    state.counters["ours_us"] = nuestra / double(vueltas) * 1e6;
    state.counters["bare_us"] = cruda / double(vueltas) * 1e6;
    if (cruda > 0) state.counters["ratio"] = nuestra / cruda;
  }
}
BENCHMARK(BM_HorasLibresPrimeraLectura)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The employees free at 15:00 for half an hour on the busiest day.
void BM_ProfLibres(benchmark::State& state) {
  if (!Preparar(state)) return;
  ConsultaCruda turnos(kSqlFecha, {benchdb::kHoy});
  ConsultaCruda nicks(kSqlNicks, {});
  benchdb::Medir(
      state,
      [&] { benchmark::DoNotOptimize(FuncCombo::ProfLibres(Hoy(), "15:00:00", "00:30:00", QString())); },
      {&turnos, &nicks});
  state.counters["libres"] = double(FuncCombo::ProfLibres(Hoy(), "15:00:00", "00:30:00", QString()).size());
}
BENCHMARK(BM_ProfLibres)->Unit(benchmark::kMicrosecond);

// The all-day time picker opened for a box that held its last time: the list
// written, the wheel shown and turned 282 steps, each reading the item file.
void BM_AbrirHorasEnLaUltima(benchmark::State& state) {
  if (!Preparar(state)) return;
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  plataforma::Pantalla::Instancia().Asegurar();
  FuncSql::CargarIdioma();
  for (auto _ : state) {
    TextoAnterior = QStringLiteral("23:30:00");
    FuncCombo::ElegirHoraDia();
    state.PauseTiming();
    if (PosCombo != 282) state.SkipWithError("la rueda no llegó a las 23:30");
    plataforma::Ventana<frmCombo>().SFBotonera->Enviar(QStringLiteral("1"));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AbrirHorasEnLaUltima)->Unit(benchmark::kMillisecond);

}  // namespace
