// The whole shutdown: working files, log line, compaction into a checked
// copy with its backup and every window unloaded (goal: under 5 s), beside
// the bare engine doing the same file work (the copy and its integrity check
// on a raw connection).
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

#include "bench/comun.h"
#include "core/frmcerrando.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/fin.h"
#include "platform/pantalla.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

// A program folder holding a copy of the database.
bool Preparar(QTemporaryDir& dir, benchmark::State& state) {
  if (!benchdb::CopiarBd(dir.path() + "/data.mdb")) {
    state.SkipWithError("no se puede copiar la base de datos (cmake --build build --target bench10)");
    return false;
  }
  return true;
}

// The same file work on a raw connection: the copy and its whole check.
double Cruda(const QString& ruta) {
  const Reloj::time_point t = Reloj::now();
  sqlite3* db = nullptr;
  sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  bd::conexion::RegistrarFunciones(db);
  const QString copia = QFileInfo(ruta).absolutePath() + "/copia.mdb";
  sqlite3_exec(db, ("VACUUM INTO '" + copia + "'").toUtf8().constData(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  sqlite3_open_v2(copia.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  bd::conexion::RegistrarFunciones(db);
  sqlite3_exec(db, "PRAGMA integrity_check", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return Segundos(t);
}

void BM_CierreCompleto(benchmark::State& state) {
  plataforma::InstalarModoPrueba();  // the end of the program comes back here
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  plataforma::Pantalla::Instancia().Asegurar();
  double nuestro = 0, crudo = 0;
  int vueltas = 0;
  for (auto _ : state) {
    QTemporaryDir dir;
    if (!Preparar(dir, state)) return;
    CarpetaApp = rutas::DePrograma(dir.path());
    CarpetaDatos = CarpetaApp;
    NoDescargar = 1;
    CierreEnCurso = 0;
    bd::conexion::FijarArchivo(dir.path() + "/data.mdb");
    bd::conexion::Abrir(dir.path() + "/data.mdb");  // as the program opens it: write-ahead log
    FuncSql::CargarIdioma();
    plataforma::Ventana<frmMsgBox>();
    plataforma::Ventana<frmTextBox>();
    plataforma::Ventana<frmCodSuperv>();
    frmCerrando& c = plataforma::Ventana<frmCerrando>();

    const Reloj::time_point t = Reloj::now();
    try {
      c.CerrarAP();
    } catch (const plataforma::FinDelPrograma&) {
    }
    const double s = Segundos(t);
    state.SetIterationTime(s);
    nuestro += s;
    if (!QFile::exists(dir.path() + "/Backup.dat")) {
      state.SkipWithError("la compactación no se hizo");
      return;
    }

    for (plataforma::Forma* f : plataforma::Cargadas()) delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchdb::CopiarBd(dir.path() + "/data.mdb");
    crudo += Cruda(dir.path() + "/data.mdb");
    ++vueltas;
  }
  state.counters["bare_s"] = crudo / vueltas;
  state.counters["ratio"] = nuestro / crudo;
  // The other benchmarks read the database itself.
  bd::CerrarTodas();
  CarpetaApp.clear();
  CarpetaDatos.clear();
  NoDescargar = 1;
  CierreEnCurso = 0;
}
BENCHMARK(BM_CierreCompleto)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
