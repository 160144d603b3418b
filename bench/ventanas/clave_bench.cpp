// The password checks on the salon's database, through the program's own
// paths, with a text that matches no one (the longest case):
// - the login with 50 employees, as the desk waits for it: the rows read, the
//   hashes worked on the thread pool and the answer back on the screen's
//   thread (goal: under 300 ms on a loaded machine, under 16 ms of the
//   screen's thread); and the same check all on the caller's thread;
// - the first login of a run as the screen lives it: its longest stop (goal:
//   under a frame, 16 ms);
// - one keystroke in the supervisor-code dialog (goal: under 16 ms).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <ctime>

#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/clave.h"
#include "core/comprobacion_pantalla.h"
#include "core/frmprincipal.h"
#include "core/funcserver.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "core/sesion.h"
#include "core/sesion_pantalla.h"
#include "core/supervisor.h"
#include "movies/pelimenu.h"
#include "platform/memoria.h"
#include "platform/pantalla.h"
#include "platform/ventanas.h"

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

// The processor time of the calling thread, in seconds.
double CpuDelHilo() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Every window unloaded and nobody logged in, as before a start: the
// listener and the weekly check the login started (due a minute later, when
// it would run beside the benchmarks that follow) stopped.
void DescargarTodo() {
  PilaForms.clear();
  for (plataforma::Forma* f : plataforma::Cargadas()) delete f;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  PeliMenu = nullptr;
  FuncServer::DetenerEscucha();
  Comprobacion::DetenerComprobacionDeFondo();
  SesionIniciada = 0;
  Iniciado = 0;
  NivelUsuario = 0;
}

// The first login of a run as the screen lives it, from Enter on the login
// panel to the recommendations drawn, and a quarter of a second after: the
// answer handed back, the menu shown, the first tick and the recommendations.
// The time is the screen's longest stop: the longest the event loop did not
// come back to a timer of one millisecond (goal: under a frame, 16 ms). The
// counters: the first round's (the run's first login: fonts, pictures and
// the network met for the first time), the medians of the rounds (each
// after every window was unloaded), the longest stop in the screen thread's
// own processor time, the whole road, and the stops over a frame in all
// rounds.
void BM_IngresoParadaMasLarga(benchmark::State& state) {
  benchdb::Copia copia;
  if (!ConCincuentaEmpleados(state, copia)) return;
  FuncTurnera::FijarReloj([] { return benchdb::Ahora(); });
  plataforma::Pantalla& pantalla = plataforma::Pantalla::Instancia();
  pantalla.FijarTamano(1024, 768);
  // As the program prepares it at its start, touched while the login
  // panel waits for the password.
  plataforma::PrepararMemoriaDeImagenes(pantalla.size(), plataforma::kPantallasDeImagenes);
  while (!plataforma::MemoriaDeImagenesLista()) QThread::msleep(5);
  pantalla.Asegurar();
  std::vector<double> paradas, paradasCpu, totales;
  int64_t largas = 0;
  for (auto _ : state) {
    DescargarTodo();
    FuncSql::CargarIdioma();
    frmPrincipal& f = plataforma::Ventana<frmPrincipal>();
    PilaVentanas::MostrarForm(f);
    auto hasta = [](auto&& listo, int ms) {
      const auto limite = benchdb::Reloj::now() + std::chrono::milliseconds(ms);
      while (!listo() && benchdb::Reloj::now() < limite)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      return listo();
    };
    if (!hasta([&] { return f.Peli()->EscenaActual() == peli::PeliMenu::Escena::Ingreso; }, 10000)) {
      state.SkipWithError("el panel de ingreso no se mostró");
      break;
    }
    hasta([] { return false; }, 100);  // the panel settled
    QLineEdit* clave = f.Peli()->CampoClave();
    clave->setFocus();
    clave->setText(benchdb::ClaveEmpleado(1));
    // Each stop in wall time and in the screen thread's own processor time
    // (what a shared machine's other work does not inflate).
    double mayor = 0, mayorCpu = 0;
    auto ultimo = benchdb::Reloj::now();
    double ultimoCpu = CpuDelHilo();
    QTimer latido;
    latido.setTimerType(Qt::PreciseTimer);
    latido.setInterval(1);
    QObject::connect(&latido, &QTimer::timeout, [&] {
      const auto ahora = benchdb::Reloj::now();
      const double cpu = CpuDelHilo();
      const double s = std::chrono::duration<double>(ahora - ultimo).count();
      mayor = std::max(mayor, s);
      mayorCpu = std::max(mayorCpu, cpu - ultimoCpu);
      if (s > 0.016) ++largas;
      ultimo = ahora;
      ultimoCpu = cpu;
    });
    const auto t = benchdb::Reloj::now();
    latido.start();
    ultimo = benchdb::Reloj::now();
    ultimoCpu = CpuDelHilo();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(clave, &enter);
    const bool llego = hasta(
        [] {
          return PilaVentanas::VentanaActiva() &&
                 PilaVentanas::VentanaActiva()->Name() == QStringLiteral("frmRecomend");
        },
        10000);
    totales.push_back(benchdb::Segundos(t));
    hasta([] { return false; }, 250);
    latido.stop();
    state.SetIterationTime(mayor);
    if (paradas.empty()) {
      state.counters["first_longest_ms"] = mayor * 1e3;
      state.counters["first_longest_cpu_ms"] = mayorCpu * 1e3;
    }
    paradas.push_back(mayor);
    paradasCpu.push_back(mayorCpu);
    if (!llego || SesionIniciada != 1) {
      state.SkipWithError("la contraseña no llevó a las recomendaciones");
      break;
    }
  }
  DescargarTodo();
  pantalla.hide();
  state.counters["longest_ms_median"] = benchdb::Mediana(paradas) * 1e3;
  state.counters["longest_cpu_ms_median"] = benchdb::Mediana(paradasCpu) * 1e3;
  state.counters["to_recommendations_ms_median"] = benchdb::Mediana(totales) * 1e3;
  state.counters["over_16ms"] = double(largas);
}
BENCHMARK(BM_IngresoParadaMasLarga)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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
