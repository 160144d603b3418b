// The start-up as the desk waits for it: from the program started to the
// login panel drawn on the screen (goal: under half a second); the
// start-up sequence's reads alone, first after opening the file and
// repeated, beside the bare queries it needs; the appointment feed shown on
// the main screen; and one idle second of the tick.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>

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
using benchdb::CopiarCarpeta;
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

// The program's start as the desk waits for it, from the process started to
// its login panel drawn: the program itself (build/app/tremalo) in a program
// folder of its own, the copy of the database beside it, told by the
// environment (TREMALO_AVISAR_INGRESO) to say "ingreso" on its standard output
// once the panel is drawn and end. The clock runs from starting the process
// to that line: loading the program and its libraries, the application
// object, the checks of the system, the texts, the main window with its menu
// movie, the start-up sequence with its preloads, the master counts and the
// grid layout, and the open-ticket board. Off screen, on a screen of 1024 x
// 768, unless QT_QPA_PLATFORM names another platform. The counter
// "mediana_cpu_ms" is the program's own processor time, start to end.
void BM_Arranque(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state)) return;
  bd::CerrarTodas();  // the copy is the started program's alone
  const QString carpeta = QFileInfo(copia.Ruta()).absolutePath();
  const QString programa = carpeta + QStringLiteral("/tremalo");
  // The program's folder is where the program lies: the program linked
  // there (copied when it cannot be), with the system's pictures and help.
  const QByteArray desde = QFile::encodeName(QStringLiteral(TREMALO_PROGRAMA));
  if (::link(desde.constData(), QFile::encodeName(programa).constData()) != 0 &&
      !QFile::copy(QStringLiteral(TREMALO_PROGRAMA), programa)) {
    state.SkipWithError("no se puede poner el programa junto a la copia");
    return;
  }
  const QString enviado = QFileInfo(QStringLiteral(TREMALO_SHIPPED_DB)).absolutePath();
  CopiarCarpeta(enviado + QStringLiteral("/fotos"), carpeta + QStringLiteral("/fotos"));
  QFile::copy(enviado + QStringLiteral("/help.xml"), carpeta + QStringLiteral("/help.xml"));
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("TREMALO_AVISAR_INGRESO"), QStringLiteral("1"));
  if (entorno.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen")) {
    // The smallest screen the program accepts.
    const QString pantalla = carpeta + QStringLiteral("/pantalla.json");
    QFile f(pantalla);
    if (!f.open(QIODevice::WriteOnly)) {
      state.SkipWithError("no se puede escribir la pantalla");
      return;
    }
    f.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1024, "height": 768, )"
            R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + pantalla);
  }
  // The started program's own processor time (what it used of the machine,
  // beside what it waited for), from the children the system reaped.
  const auto cpuHijos = [] {
    rusage r;
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
  };
  std::vector<double> tiempos, cpu;
  for (auto _ : state) {
    const double c = cpuHijos();
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setWorkingDirectory(carpeta);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const auto t = benchdb::Reloj::now();
    p.start(programa, {});
    QByteArray salida;
    while (!salida.contains("ingreso") && p.waitForReadyRead(20000)) salida += p.readAllStandardOutput();
    const double s = benchdb::Segundos(t);
    p.waitForFinished(20000);
    if (!salida.contains("ingreso")) {
      static std::string m;
      m = "el programa no llegó al ingreso: " + p.readAllStandardError().left(300).toStdString();
      state.SkipWithError(m.c_str());
      break;
    }
    state.SetIterationTime(s);
    tiempos.push_back(s);
    cpu.push_back(cpuHijos() - c);
  }
  if (!tiempos.empty()) state.counters["mediana_ms"] = benchdb::Mediana(tiempos) * 1e3;
  // Up to its end, a little past the login panel.
  if (!cpu.empty()) state.counters["mediana_cpu_ms"] = benchdb::Mediana(cpu) * 1e3;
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
  std::vector<benchdb::Consulta> c = {{"SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'", {}},
                                      {"SELECT * FROM tblIdioma WHERE codigo = ?", {71}},
                                      {"SELECT valorT FROM tblConfig WHERE Ref = ?", {"padm"}},
                                      {"SELECT valorN FROM tblConfig WHERE Ref = ?", {"update"}},
                                      {"SELECT intervalo, HInicial, Hfinal FROM tblFHt LIMIT 1", {}}};
  for (const char* t : {"tblServicios", "tblEmpleados", "tblProductos", "tblClientes", "tblCatsEmp"})
    c.push_back({std::string("SELECT COUNT(*) FROM ") + t, {}});
  // The counts stored by the last start: unchanged, nothing is written.
  c.push_back(
      {"SELECT ref, valorN FROM tblConfig WHERE ref IN ('cantserv', 'cantcertif', 'cantemp', 'cantprod', "
       "'cantcli')",
       {}});
  c.push_back({"SELECT id, nick, Nombre, ShowTurn, posLT FROM tblEmpleados ORDER BY posLT ASC, rowid", {}});
  c.push_back({"SELECT intervalo, HInicial, Hfinal FROM tblFHt", {}});
  {
    bd::Bd b("bench");
    bd::Uso u(b);
    const bd::Recordset rs =
        b.OpenRecordset("SELECT id FROM tblEmpleados WHERE ShowTurn <> 0 ORDER BY posLT ASC, rowid");
    for (int i = 0; i < rs.RecordCount(); ++i)
      c.push_back({"SELECT Horadesde, Horahasta, Motivo, ID FROM tblBloqueos WHERE ProfID = ? AND Dia = ? ORDER BY ID",
                   {rs.ValorEn(i, 0), benchdb::kHoy}});
    for (int i = 0; i < rs.RecordCount(); ++i)
      c.push_back({"SELECT Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? AND Dia = ?",
                   {rs.ValorEn(i, 0), benchdb::kHoy}});
  }
  c.push_back(
      {"SELECT t.id, t.posY, t.ocup, t.lugar, t.nombre, t.apellido, s.Descripcion, e.id FROM tblTurnos t "
       "JOIN tblEmpleados e ON e.nick = t.posX LEFT JOIN tblServicios s ON s.id = CAST(t.idservicio AS TEXT) "
       "WHERE t.fecha = ? AND t.posY >= ? AND t.posY <= ? ORDER BY t.id",
       {benchdb::kHoy, PosYInicial, PosYFinal}});
  c.push_back(
      {"SELECT IdTReal, Descrip, Realizado, Color, Total, TotalComis, NombCli, ApeCli, FotoAnt FROM tblFact "
       "WHERE IdTReal IN (SELECT IdTReal FROM tblFact WHERE (status = 1 OR status = 5)) ORDER BY IdTReal, Item",
       {}});
  c.push_back(
      {"SELECT e.nick, e.Foto, (SELECT COUNT(*) FROM tblFact f WHERE f.Emp = e.nick AND (f.status = 1 OR "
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
  // The appointments' change check the tick makes after its sweep.
  ConsultaCruda version("PRAGMA data_version", {});
  ListaTurnosAlDia = 1;
  benchdb::Medir(state, [&] { f.Timer1_Timer(); }, {&cruda, &version});
  if (ListaTurnosAlDia != 1) state.SkipWithError("el tic encontró turnos vencidos");
}
BENCHMARK(BM_TicSinNovedades)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
