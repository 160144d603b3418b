// The start-up as the desk waits for it: from the program started to the
// login panel drawn on the screen (goal: under half a second); the screen's
// longest stop in the 5 s after it (goal: under a frame); the start-up
// sequence's reads alone, first after opening the file and
// repeated, beside the bare queries it needs; the appointment feed shown on
// the main screen; and one idle second of the tick.

#include <QCoreApplication>
#include <QLineEdit>

#include "appointments/globales.h"
#include "appointments/noshows_pantalla.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "bench/ventanas/programa_aparte.h"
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
using benchdb::CpuHijos;
using benchdb::NoLlego;
using benchdb::Paso;
using benchdb::ProgramaAparte;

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
// its login panel drawn (the program ends there): loading the program and its
// libraries, the application object, the checks of the system, the texts, the
// main window with its menu movie, the start-up sequence with its preloads,
// the master counts and the grid layout, and the open-ticket board. The
// counter "mediana_cpu_ms" is the program's own processor time, start to end.
// The starts of the benchmark's rounds, each after `antes` (untimed; false:
// the benchmark stops), timed to the login panel, with their medians.
void Arranques(benchmark::State& state, ProgramaAparte& programa, const std::function<bool()>& antes = {}) {
  std::vector<double> tiempos, cpu;
  for (auto _ : state) {
    if (antes && !antes()) break;
    const double c = CpuHijos();
    QByteArray salida, error;
    const double s = programa.Arrancar("ingreso", &salida, &error);
    if (s < 0) {
      NoLlego(state, error);
      break;
    }
    state.SetIterationTime(s);
    tiempos.push_back(s);
    cpu.push_back(CpuHijos() - c);
  }
  if (!tiempos.empty()) state.counters["mediana_ms"] = benchdb::Mediana(tiempos) * 1e3;
  // Up to its end, a little past the login panel.
  if (!cpu.empty()) state.counters["mediana_cpu_ms"] = benchdb::Mediana(cpu) * 1e3;
}

void BM_Arranque(benchmark::State& state) {
  ProgramaAparte programa;
  if (!programa.Preparar(state)) return;
  Arranques(state, programa);
}
BENCHMARK(BM_Arranque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Runs statements on the copy, on a connection of its own with the
// program's text order and keys, closed after; false when they failed.
bool EnLaCopia(const QString& ruta, const char* sql) {
  sqlite3* db = bd::conexion::AbrirPropia(ruta);
  if (!db) return false;
  const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close_v2(db);
  return ok;
}

// The first start of a file made before the last change of the folding, as
// BM_Arranque times the start of the same file up to date: before each start
// the copy loses the view that marks its keys as this version's
// (vPlegado<version>), as such a file lacks it, and the start takes
// db/60_zzz_plegado.sql under its progress window before the login panel.
// Argument 0: the file as generated, no text of a combining mark in it (as
// in most salons' files), its keys read and none rebuilt. Argument 1: one
// client's first name stored as a letter and a combining mark, so the
// indexes on the clients' first names are rebuilt at each start.
void BM_ArranqueAnteriorAlPlegado(benchmark::State& state) {
  ProgramaAparte programa;
  if (!programa.Preparar(state)) return;
  if (state.range(0) == 1 && !EnLaCopia(programa.Ruta(),
                                        "UPDATE tblClientes SET Nombre = 'Marti' || char(769) || 'nez' "
                                        "WHERE rowid = (SELECT min(rowid) FROM tblClientes)")) {
    state.SkipWithError("no se puede escribir el nombre en la copia");
    return;
  }
  const QByteArray quitar = "DROP VIEW IF EXISTS vPlegado" + QByteArray::number(bd::kVersionPlegado);
  Arranques(state, programa, [&] {
    if (EnLaCopia(programa.Ruta(), quitar.constData())) return true;
    state.SkipWithError("no se puede quitar la marca del plegado de la copia");
    return false;
  });
}
BENCHMARK(BM_ArranqueAnteriorAlPlegado)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The screen after the start: the program started as above watches its own
// event loop for 5 s from the login panel drawn (TREMALO_PARADAS_MS,
// plataforma::VigiaParadas) while whatever the start left for later runs (the
// intro, the tick, the caller-ID window and its search). The time is the
// longest stop of the screen's thread in its own time: the clock less what it
// waited for a processor, so another program's load does not count but the
// disk and the X server do (goal: under a frame, 16 ms). The counters: the
// medians of the longest stop on the clock and on a processor, the longest
// own stop of all starts and when it came (ms after the panel), and the stops
// of a frame or more of own time in all starts.
void BM_ArranqueParadaMasLarga(benchmark::State& state) {
  ProgramaAparte programa;
  if (!programa.Preparar(state)) return;
  programa.Fijar(QStringLiteral("TREMALO_PARADAS_MS"), QStringLiteral("5000"));
  std::vector<double> propias, paredes, procesos;
  double peor = 0, peorDesde = 0;
  int64_t largas = 0;
  for (auto _ : state) {
    QByteArray salida, error;
    if (programa.Arrancar("paradas ", &salida, &error) < 0) {
      NoLlego(state, error);
      break;
    }
    bool leido = false;
    for (const QByteArray& l : salida.split('\n')) {
      const QList<QByteArray> c = l.split(' ');
      if (c.value(0) == "parada" && c.size() == 5 && c[3].toDouble() >= 16) {
        ++largas;
        if (c[3].toDouble() > peor) {
          peor = c[3].toDouble();
          peorDesde = c[1].toDouble();
        }
      }
      if (c.value(0) == "paradas" && c.size() == 4) {
        propias.push_back(c[1].toDouble());
        paredes.push_back(c[2].toDouble());
        procesos.push_back(c[3].toDouble());
        leido = true;
      }
    }
    if (!leido) {
      state.SkipWithError("el programa no dijo sus paradas");
      break;
    }
    state.SetIterationTime(propias.back() * 1e-3);
  }
  if (propias.empty()) return;
  state.counters["mediana_propia_ms"] = benchdb::Mediana(propias);
  state.counters["mediana_reloj_ms"] = benchdb::Mediana(paredes);
  state.counters["mediana_cpu_ms"] = benchdb::Mediana(procesos);
  state.counters["mayor_propia_ms"] = *std::max_element(propias.begin(), propias.end());
  // When the longest stop of a frame or more came (0: none).
  state.counters["mayor_desde_ms"] = peorDesde;
  state.counters["sobre_16ms"] = double(largas);
}
BENCHMARK(BM_ArranqueParadaMasLarga)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
