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
// the stored ones, the grid's employees and agenda, the day's blocks and
// days off of each employee in the grid and the day's appointments it
// shows, the board and the strip. What ours does beyond them is the
// screen's: the progress bar and three passes of the event loop, the grid's
// cards laid out and the board's rows written.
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
  {
    bd::Bd b("bench");
    bd::Uso u(b);
    const bd::Recordset rs = b.OpenRecordset("SELECT id FROM tblEmpleados WHERE ShowTurn <> 0 ORDER BY posLT ASC, rowid");
    for (int i = 0; i < rs.RecordCount(); ++i)
      c.push_back({"SELECT Horadesde, Horahasta, Motivo, ID FROM tblBloqueos WHERE ProfID = ? AND Dia = ? ORDER BY ID",
                   {rs.ValorEn(i, 0), benchdb::kHoy}});
    for (int i = 0; i < rs.RecordCount(); ++i)
      c.push_back({"SELECT Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? AND Dia = ?", {rs.ValorEn(i, 0), benchdb::kHoy}});
  }
  c.push_back({"SELECT t.id, t.posY, t.ocup, t.lugar, t.nombre, t.apellido, s.Descripcion, e.id FROM tblTurnos t "
               "JOIN tblEmpleados e ON e.nick = t.posX LEFT JOIN tblServicios s ON s.id = CAST(t.idservicio AS TEXT) "
               "WHERE t.fecha = ? AND t.posY >= ? AND t.posY <= ? ORDER BY t.id",
               {benchdb::kHoy, PosYInicial, PosYFinal}});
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

  // The appointment feed rebuilt and shown on the main screen, as the tick
  // does after any change of the appointments: every booked appointment of
  // the next four weeks read, published and split by the menu movie.
  benchdb::RegistrarLectura(
      "BM_FeedAlMenu",
      [](benchmark::State& state, Paso& p) {
        if (!Preparar(state)) return false;
        p.nuestra = [] { FuncTurnera::ActListaTurnos(QString()); };
        p.crudas = {{"SELECT id, nombre, fecha, posY, idservicio, posX FROM tblTurnos WHERE (lugar = 1 OR lugar > 4) "
                     "ORDER BY +fecha, posY, id",
                     {}}};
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
