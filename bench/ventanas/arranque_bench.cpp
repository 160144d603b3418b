// The start-up as the desk waits for it: from opening the data file to the
// login panel drawn on the screen (the texts, the main window and its menu
// movie, the start-up sequence with its preloads, the master counts and the
// grid layout, the open-ticket board; goal: under half a second); the
// start-up sequence's reads alone, first after opening the file and
// repeated, beside the bare queries it needs; the appointment feed shown on
// the main screen; and one idle second of the tick.
#include <QCoreApplication>
#include <QLineEdit>

#include "appointments/globales.h"
#include "appointments/noshows_pantalla.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/frmprincipal.h"
#include "core/funclang.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/pelimenu.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "sales/functicket_pantalla.h"

namespace {

using benchdb::ConsultaCruda;
using benchdb::Paso;

// The main window loaded on a 1024 x 768 screen, its movie's "Valor" already
// handled once (so that the timed runs do not meet it).
bool Preparar(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return false;
  FuncTurnera::FijarReloj([] { return benchdb::Ahora(); });
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  if (!plataforma::EstaCargada<frmPrincipal>()) {
    FuncSql::CargarIdioma();
    plataforma::Ventana<frmPrincipal>();
    QCoreApplication::processEvents();
  }
  return true;
}

// Tells when a widget was drawn.
class Pintado : public QObject {
 public:
  bool pintado = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) pintado = true;
    return false;
  }
};

// Every window unloaded and the data file closed, as before a start.
void Descargar() {
  PilaForms.clear();
  for (plataforma::Forma* f : plataforma::Cargadas()) delete f;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  PeliMenu = nullptr;
  bd::CerrarTodas();
}

// From opening the data file to the login panel drawn.
void BM_Arranque(benchmark::State& state) {
  if (!Preparar(state)) return;
  plataforma::Pantalla::Instancia().Asegurar();
  for (auto _ : state) {
    Descargar();
    const auto t = benchdb::Reloj::now();
    if (!benchdb::AbrirBd(state)) return;
    FuncSql::CargarIdioma();
    frmPrincipal& f = plataforma::Ventana<frmPrincipal>();
    FuncGrales::MostrarForm(f);
    Pintado p;
    f.Peli()->CampoClave()->parentWidget()->installEventFilter(&p);
    const auto limite = benchdb::Reloj::now() + std::chrono::seconds(10);
    while (!p.pintado && benchdb::Reloj::now() < limite)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    state.SetIterationTime(benchdb::Segundos(t));
    f.Peli()->CampoClave()->parentWidget()->removeEventFilter(&p);
    if (!p.pintado) state.SkipWithError("el panel de ingreso no se mostró");
  }
  // The other benchmarks find the main window as they load it: hidden, with
  // nothing on the screen to draw while they let events run.
  Descargar();
  plataforma::Pantalla::Instancia().hide();
  benchdb::AbrirBd(state);
}
BENCHMARK(BM_Arranque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void HastaElIngreso() {
  FuncLang::IniciarSistema();
  FuncTicket::ActListaTickets(QString());
}

// The bare statements of one start-up: settings, texts, the counts beside
// the stored ones, the grid's employees and agenda, the board and the strip.
std::vector<benchdb::Consulta> Crudas() {
  std::vector<benchdb::Consulta> c = {
      {"SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'", {}},
      {"SELECT * FROM tblIdioma WHERE codigo = ?", {71}},
      {"SELECT valorT FROM tblConfig WHERE Ref = ?", {"padm"}},
      {"SELECT valorN FROM tblConfig WHERE Ref = ?", {"update"}},
      {"SELECT intervalo, HInicial, Hfinal FROM tblFHt LIMIT 1", {}}};
  for (const char* t : {"tblServicios", "tblEmpleados", "tblProductos", "tblClientes", "tblCatsEmp"})
    c.push_back({std::string("SELECT COUNT(*) FROM ") + t, {}});
  // The counts stored by the last start: unchanged, nothing is written.
  c.push_back({"SELECT ref, valorN FROM tblConfig WHERE ref IN ('cantserv', 'cantcertif', 'cantemp', 'cantprod', "
               "'cantcli')",
               {}});
  c.push_back({"SELECT id, nick, Nombre, ShowTurn, posLT FROM tblEmpleados ORDER BY posLT ASC, rowid", {}});
  c.push_back({"SELECT intervalo, HInicial, Hfinal FROM tblFHt", {}});
  c.push_back({"SELECT IdTReal, Descrip, Realizado, Color, Total, TotalComis, NombCli, ApeCli, FotoAnt FROM tblFact "
               "WHERE IdTReal IN (SELECT IdTReal FROM tblFact WHERE (status = 1 OR status = 5)) ORDER BY IdTReal, Item",
               {}});
  c.push_back({"SELECT e.nick, e.Foto, (SELECT COUNT(*) FROM tblFact f WHERE f.Emp = e.nick AND (f.status = 1 OR "
               "f.status = 5) AND COALESCE(f.Realizado, 0) <> 1) FROM tblEmpleados e ORDER BY e.nick ASC",
               {}});
  return c;
}

const bool registrados = [] {
  // The start-up sequence's reads, repeated and first after the file was
  // opened.
  benchdb::RegistrarLectura(
      "BM_ArranqueLecturas",
      [](benchmark::State& state, Paso& p) {
        if (!Preparar(state)) return false;
        p.nuestra = HastaElIngreso;
        p.crudas = Crudas();
        p.contar = [](benchmark::State& s) {
          if (PeliMenu) s.counters["tickets"] = PeliMenu->GetVariable(QStringLiteral("canttkT")).toDouble();
        };
        return true;
      },
      benchmark::kMillisecond);

  // The appointment feed read and shown on the main screen, as a search of
  // the feed or the tick after a change of the appointments shows it: every
  // appointment still to come of the next four weeks read and handed to the
  // menu movie as values (nothing joined or split), with the look at whether
  // the appointments changed. The rounds change no appointment, so the
  // hidden grid's day, drawn again only after a change, is read on neither
  // side; the bare side runs the same two statements.
  benchdb::RegistrarLectura(
      "BM_FeedAlMenu",
      [](benchmark::State& state, Paso& p) {
        if (!Preparar(state)) return false;
        p.nuestra = [] { FuncTurnera::ActListaTurnos(QString()); };
        p.crudas = {{"PRAGMA data_version", {}},
                    {"SELECT id, nombre, fecha, posY, idservicio, posX FROM tblTurnos WHERE (lugar = 1 OR (lugar > 5 "
                     "AND fecha >= ?)) ORDER BY +fecha, posY, id",
                     {benchdb::kHoy}}};
        p.contar = [](benchmark::State& s) {
          if (PeliMenu) s.counters["turnos"] = PeliMenu->GetVariable(QStringLiteral("canttur")).toDouble();
        };
        return true;
      },
      benchmark::kMillisecond);
  return true;
}();

// One second of the tick with nothing to do: no appointment overdue, the
// feed current, no window on top that shows the time.
void BM_TicSinNovedades(benchmark::State& state) {
  if (!Preparar(state)) return;
  frmPrincipal& f = plataforma::Ventana<frmPrincipal>();
  const QTime hora = benchdb::kHoraAhora;
  const int primerVigente = (hora.hour() * 3600 + hora.minute() * 60 - 300 + 299) / 300;
  ConsultaCruda cruda(
      "SELECT id, fecha, posY, idcliente FROM tblTurnos WHERE lugar = 1 AND (fecha, posY) < (?, ?) "
      "ORDER BY fecha, posY, id",
      {benchdb::kHoy, primerVigente});
  ListaTurnosAlDia = 1;
  benchdb::Medir(state, [&] { f.Timer1_Timer(); }, {&cruda});
  if (ListaTurnosAlDia != 1) state.SkipWithError("el tic encontró turnos vencidos");
}
BENCHMARK(BM_TicSinNovedades)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
