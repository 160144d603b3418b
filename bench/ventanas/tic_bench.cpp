// The first tick after the login: the no-show sweep and the appointment feed
// rebuilt for the main screen, cut into turns of the event loop. Its time is
// the longest turn, the one the screen waits on (goal: under a frame, 16 ms);
// the counters say how many turns it took and how long all of them.
#include <QCoreApplication>
#include <QFile>

#include "appointments/globales.h"
#include "appointments/noshows_pantalla.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/frmprincipal.h"
#include "core/funclang.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "sales/functicket_pantalla.h"

namespace {

using benchdb::Reloj;
using benchdb::Segundos;

// Arg 0: the first tick of a desk that worked yesterday (nothing overdue, the
// feed of every booked appointment rebuilt), first after the file is opened.
// Arg 1: the first tick after a long absence: two months later, every booking
// of the database is overdue and swept, then the feed (now empty) rebuilt;
// each round on a fresh copy of the file (the copying is not timed).
void BM_PrimerTicTrasIngreso(benchmark::State& state) {
  const bool ausencia = state.range(0) == 1;
  benchdb::Copia copia;
  if (!copia.Abrir(state)) return;
  const QDateTime ahora = ausencia ? benchdb::Ahora().addMonths(2) : benchdb::Ahora();
  FuncTurnera::FijarReloj([ahora] { return ahora; });
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  if (!plataforma::EstaCargada<frmPrincipal>()) {
    FuncSql::CargarIdioma();
    plataforma::Ventana<frmPrincipal>();
    QCoreApplication::processEvents();
  }
  frmPrincipal& f = plataforma::Ventana<frmPrincipal>();
  FuncLang::IniciarSistema();
  FuncTicket::ActListaTickets(QString());
  const QString original = copia.Ruta() + QStringLiteral(".original");
  if (ausencia && !benchdb::CopiarBd(original)) {
    state.SkipWithError("no se puede copiar la base de datos");
    return;
  }
  std::vector<double> turnos, totales;
  int64_t cantidad = 0, largos = 0;
  for (auto _ : state) {
    bd::CerrarTodas();
    if (ausencia && !(QFile::remove(copia.Ruta()) && QFile::copy(original, copia.Ruta()))) {
      state.SkipWithError("no se puede restituir la copia");
      return;
    }
    QString error;
    if (!bd::conexion::Abrir(copia.Ruta(), &error)) {
      state.SkipWithError("no se puede abrir la copia");
      return;
    }
    ListaTurnosAlDia = 0;
    double mayor = 0, total = 0;
    int64_t n = 0;
    const auto turno = [&](auto&& paso) {
      const auto t = Reloj::now();
      paso();
      const double s = Segundos(t);
      mayor = std::max(mayor, s);
      if (s > 0.016) ++largos;
      total += s;
      ++n;
    };
    turno([&] { f.Timer1_Timer(); });
    while (FuncTurnera::BarridoPendiente()) turno([] { QCoreApplication::processEvents(); });
    state.SetIterationTime(mayor);
    turnos.push_back(mayor);
    totales.push_back(total);
    cantidad = n;
  }
  state.counters["turns"] = double(cantidad);
  // Turns over a frame, in all rounds: a disk sync or a checkpoint of the
  // write-ahead log that met the other work of a shared machine.
  state.counters["over_16ms"] = double(largos);
  state.counters["longest_ms_median"] = benchdb::Mediana(turnos) * 1e3;
  state.counters["all_turns_ms_median"] = benchdb::Mediana(totales) * 1e3;
  if (PeliMenu) state.counters["feed"] = PeliMenu->GetVariable(QStringLiteral("canttur")).toDouble();
  QFile::remove(original);
}
BENCHMARK(BM_PrimerTicTrasIngreso)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
