// The password checks on the salon's database, through the program's own
// paths, with a text that matches no one (the longest case):
// - the login with 50 employees, as the desk waits for it: the rows read, the
//   hashes worked on the thread pool and the answer back on the screen's
//   thread (goal: under 300 ms on a loaded machine, under 16 ms of the
//   screen's thread); and the same check all on the caller's thread;
// - one keystroke in the supervisor-code dialog (goal: under 16 ms).
#include <QCoreApplication>

#include "bench/comun.h"
#include "core/idioma.h"
#include "bench/gen/parametros.h"
#include "core/clave.h"
#include "core/globales.h"
#include "core/sesion.h"
#include "core/sesion_pantalla.h"
#include "core/supervisor.h"

namespace {

constexpr int kEmpleadosIngreso = 50;

// A copy of the salon's database with 50 employees: the generated ones and
// more like them, each password stored as the program stores it.
bool ConCincuentaEmpleados(benchmark::State& state, benchdb::Copia& copia) {
  if (!copia.Abrir(state)) return false;
  bd::Bd b("BdBenchClave");
  bd::Uso u(b);
  bd::Transaccion t;
  const int hay = int(b.Escalar(QStringLiteral("SELECT COUNT(*) FROM tblEmpleados")).Entero());
  for (int i = hay + 1; i <= kEmpleadosIngreso; ++i)
    b.Execute(QStringLiteral("INSERT INTO tblEmpleados (id, Nombre, Apellido, nick, nivelacceso, pass, Foto) "
                             "VALUES (?, ?, 'Bench', ?, 0, ?, 'NoPic.jpg')"),
              {QString::number(i), QStringLiteral("Empleado %1").arg(i), QStringLiteral("e%1").arg(i),
               Clave::Hash(benchdb::ClaveEmpleado(i))});
  t.Confirmar();
  if (b.Escalar(QStringLiteral("SELECT COUNT(*) FROM tblEmpleados")).Entero() < kEmpleadosIngreso) {
    state.SkipWithError("no hay 50 empleados");
    return false;
  }
  FuncSql::CargarIdioma();
  FuncSql::CargarConfigInicial();
  return true;
}

// What the desk waits for after Enter: the answer handed back to the
// screen's thread. "pantalla_ms" is the part spent on the screen's thread
// (reading the rows and starting the check).
void BM_IngresoCon50Empleados(benchmark::State& state) {
  benchdb::Copia copia;
  if (!ConCincuentaEmpleados(state, copia)) return;
  double pantalla = 0;
  for (auto _ : state) {
    const auto t = benchdb::Reloj::now();
    FuncSql::IniciarSesion(QStringLiteral("otra clave"));
    pantalla += benchdb::Segundos(t);
    while (FuncSql::ComprobandoSesion()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  state.counters["pantalla_ms"] = pantalla * 1000 / double(state.iterations());
  if (SesionIniciada != 0) state.SkipWithError("una clave que no es de nadie entró");
}
BENCHMARK(BM_IngresoCon50Empleados)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same check on the caller's thread: rows, hashes and answer.
void BM_ComprobarSesion50Empleados(benchmark::State& state) {
  benchdb::Copia copia;
  if (!ConCincuentaEmpleados(state, copia)) return;
  for (auto _ : state) {
    const FuncSql::ResultadoSesion r = FuncSql::ComprobarSesion(QStringLiteral("otra clave"));
    if (r.aceptada) state.SkipWithError("una clave que no es de nadie entró");
  }
}
BENCHMARK(BM_ComprobarSesion50Empleados)->Unit(benchmark::kMillisecond)->UseRealTime();

// One keystroke in the supervisor-code dialog on the salon's database: the
// rows read and the administrator's password and the hashes of the
// employees who could grant checked against a text that matches none.
void BM_CodigoSupervisorPorTecla(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  ClaveAdmin = Clave::HashAdministrador(QStringLiteral("administrador"));
  NivelUsuario = 0;
  for (auto _ : state) {
    const supervisor::DatosCodigo d = supervisor::LeerDatosCodigo();
    benchmark::DoNotOptimize(supervisor::ComprobarCodigo(QStringLiteral("otra clave"), 2, d));
  }
  ClaveAdmin.clear();
}
BENCHMARK(BM_CodigoSupervisorPorTecla)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
