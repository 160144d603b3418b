// The whole shutdown's work (CerrarAP, in the benchmark's own process, up to
// where the program ends): working files, the log line, the database's
// backup made, forced to the disk and checked, then put in place of the
// Backup.dat of the close before
// (the compaction only when it gains something: the benchmark databases
// have no free pages) and every window unloaded. Goal: under 2 s at 10
// years, under 4 s at 30. The rounds are closes in a row of one data folder,
// each replacing the backup the one before made (one close, untimed, makes
// the first); /1 is the first close of a day, its files' pages no longer in
// the system's memory (data.mdb and the earlier backup read from the disk).
// Between two closes the start frees the backup the close before replaced
// (untimed), as each morning's start does while the desk works.
// Three days: the usual one and the weekly one (the quick check of what is
// copied: the weekly whole check ran during the day, in the background), and
// the shutdown after two weeks in which the day's check never passed (the
// whole check of what is copied, at "Salir"). Beside it, the bare engine doing the same
// file work on a raw connection, in the same folder: the log line written
// with the program's journal and sync, the file's pages and last whole check
// read, the copy under a read lock with the quick (or whole) check of the
// file's bytes beside it, the copy read back against the file while it is
// forced to the disk, the earlier backup kept by a second name, the rename
// over it and the folder's sync. What differs: the program's whole check runs one table per thread on
// up to six threads, the bare "PRAGMA integrity_check" on one.
//
// And the weekly whole check itself as the day runs it (ComprobarDeFondo, two
// threads, beside the desk's work) against the bare "PRAGMA integrity_check"
// on one connection of the same file (one thread).
//
// And "Salir" as the desk waits for it, timed from outside on the program
// itself: from the touch on the login panel's "Salir" to the program's end
// (BM_SalirDesdeElIngreso).
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "bench/comun.h"
#include "bench/ventanas/programa_aparte.h"
#include "core/compactacion.h"
#include "core/comprobacion.h"
#include "core/frmcerrando.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/bd_respaldo.h"
#include "platform/fin.h"
#include "platform/pantalla.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"

namespace {

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

sqlite3* Abrir(const QString& ruta) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  bd::conexion::RegistrarFunciones(db);
  return db;
}

// The days since the last whole check, kept in the copy: 0 (the usual
// shutdown), 7 (the weekly one: due for the day's check) or 20 (the day's
// check never passed in two weeks: the shutdown runs it).
void FijarUltimaComprobacion(const QString& ruta, int dias) {
  sqlite3* db = Abrir(ruta);
  const QByteArray sql = QStringLiteral(
                             "INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacion', 0, '%1') "
                             "ON CONFLICT (Ref) DO UPDATE SET valorT = excluded.valorT")
                             .arg(QDate::currentDate().addDays(-dias).toString(Qt::ISODate))
                             .toUtf8();
  Exec(db, sql.constData());
  sqlite3_close(db);
}

QString Texto(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  QString r;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      r += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return r;
}

// The same file work on raw connections.
void Cruda(const QString& carpeta, bool completa) {
  const QString ruta = carpeta + "/data.mdb", nuevo = carpeta + "/Backup.dat.nuevo";
  // The log line, as the program's connection writes it, folded back into
  // the file when the connection closes.
  sqlite3* db = Abrir(ruta);
  Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  Exec(db,
       "BEGIN IMMEDIATE; INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES ((SELECT MAX(orden) + 1 FROM "
       "tblLogs), date('now'), time('now'), 'Cierre del sistema'); COMMIT;");
  sqlite3_close(db);
  // The pages and the day of the last whole check.
  db = Abrir(ruta);
  Texto(db, "PRAGMA page_count");
  Texto(db, "PRAGMA freelist_count");
  Texto(db, "SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'");
  // The copy under the engine's read lock, the file's bytes checked meanwhile
  // (read-only, without lock or log), and the copy read back against the
  // file while it is forced to the disk.
  Exec(db, "BEGIN; SELECT count(*) FROM sqlite_master;");
  std::thread comprobar([&] {
    sqlite3* c = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(ruta).toEncoded() + "?immutable=1";
    sqlite3_open_v2(uri.constData(), &c, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bd::conexion::RegistrarFunciones(c);
    Texto(c, completa ? "PRAGMA integrity_check" : "PRAGMA quick_check");
    sqlite3_close(c);
  });
  const int fo = ::open(QFile::encodeName(ruta).constData(), O_RDONLY);
  const int fd = ::open(QFile::encodeName(nuevo).constData(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  struct stat st {};
  ::fstat(fo, &st);
  loff_t de = 0, a = 0;
  while (de<st.st_size&& ::copy_file_range(fo, &de, fd, &a, size_t(st.st_size - de), 0)> 0) {
  }
  std::thread asentar([fd] { ::fsync(fd); });
  std::vector<char> x(1 << 20), y(1 << 20);
  for (off_t desde = 0; desde < st.st_size; desde += off_t(x.size())) {
    const ssize_t n = ::pread(fo, x.data(), x.size(), desde);
    if (n <= 0 || ::pread(fd, y.data(), size_t(n), desde) != n || std::memcmp(x.data(), y.data(), size_t(n)) != 0)
      break;
  }
  asentar.join();
  comprobar.join();
  Exec(db, "COMMIT;");
  sqlite3_close(db);
  ::close(fo);
  ::close(fd);
  if (completa) {
    db = Abrir(ruta);
    Exec(db, "UPDATE tblConfig SET valorT = date('now') WHERE Ref = 'comprobacion'");
    sqlite3_close(db);
  }
  const QByteArray backup = QFile::encodeName(carpeta + "/Backup.dat");
  ::link(backup.constData(), QFile::encodeName(carpeta + "/Backup.dat.anterior").constData());
  ::rename(QFile::encodeName(nuevo).constData(), backup.constData());
  const int dir = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY);
  ::fsync(dir);
  ::close(dir);
}

// A file's pages out of the system's memory, as they are the morning after
// (written to the disk first: only pages the disk holds can be let go).
void Olvidar(const QString& ruta) {
  const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

// The program on the folder's data.mdb as after a login, and its "Salir"
// through the closing window; false when no backup came of it.
bool CerrarPrograma(const QString& carpeta, int dias, benchdb::Rondas* rondas) {
  const QString ruta = carpeta + "/data.mdb";
  FijarUltimaComprobacion(ruta, dias);
  CarpetaApp = rutas::DePrograma(carpeta);
  CarpetaDatos = CarpetaApp;
  NoDescargar = 1;
  CierreEnCurso = 0;
  bd::conexion::FijarArchivo(ruta);
  bd::conexion::Abrir(ruta);  // as the program opens it: write-ahead log
  FuncSql::CargarIdioma();
  plataforma::Ventana<frmMsgBox>();
  plataforma::Ventana<frmTextBox>();
  plataforma::Ventana<frmCodSuperv>();
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  const auto cerrar = [&] {
    try {
      c.CerrarAP();
    } catch (const plataforma::FinDelPrograma&) {
    }
  };
  if (rondas)
    rondas->Nuestra(cerrar);
  else
    cerrar();
  for (plataforma::Forma* f : plataforma::Cargadas()) delete f;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return QFile::exists(carpeta + "/Backup.dat") && !QFile::exists(carpeta + "/Backup.dat.nuevo");
}

void Cierre(benchmark::State& state, int dias) {
  // The run's data folder back afterwards, however it ends.
  struct Carpetas {
    QString app = CarpetaApp, datos = CarpetaDatos;
    ~Carpetas() {
      CarpetaApp = app;
      CarpetaDatos = datos;
    }
  } carpetas;
  const bool completa = dias >= Comprobacion::kDiasComprobacionEnCierre;
  const bool frio = state.range(0) == 1;
  plataforma::InstalarModoPrueba();  // the end of the program comes back here
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  plataforma::Pantalla::Instancia().Asegurar();
  QTemporaryDir dir;
  const QString ruta = dir.path() + "/data.mdb";
  if (!benchdb::CopiarBd(ruta)) {
    state.SkipWithError("no se puede copiar la base de datos (cmake --build build --target bench10)");
    return;
  }
  // The backup of the close before.
  if (!CerrarPrograma(dir.path(), dias, nullptr)) {
    state.SkipWithError("la copia de seguridad no se hizo");
    return;
  }
  benchdb::Rondas rondas(state);
  const auto enfriar = [&] {
    if (!frio) return;
    Olvidar(ruta);
    Olvidar(dir.path() + "/Backup.dat");
  };
  // What the start frees apart, before each close.
  const auto arrancar = [&] { Compactacion::BorrarRespaldoAnterior(dir.path()); };
  for (auto _ : state) {
    arrancar();
    enfriar();
    if (!CerrarPrograma(dir.path(), dias, &rondas)) {
      state.SkipWithError("la copia de seguridad no se hizo");
      break;
    }
    // The same file, as ours left it (its last whole check set back again).
    FijarUltimaComprobacion(ruta, dias);
    arrancar();
    enfriar();
    rondas.Cruda([&] { Cruda(dir.path(), completa); });
  }
  rondas.Contar();
  // The other benchmarks read the database itself.
  bd::CerrarTodas();
  NoDescargar = 1;
  CierreEnCurso = 0;
}

void BM_CierreCompleto(benchmark::State& state) { Cierre(state, 0); }
void BM_CierreSemanal(benchmark::State& state) { Cierre(state, Comprobacion::kDiasComprobacionCompleta); }
void BM_CierreAtrasado(benchmark::State& state) { Cierre(state, 20); }
BENCHMARK(BM_CierreCompleto)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CierreSemanal)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CierreAtrasado)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A process's processor time so far, all its threads (its /proc stat).
double CpuDe(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray linea = f.readAll();
  // The fields after the name in brackets: the 14th and 15th of the line are
  // the user and system time, in ticks.
  const QList<QByteArray> campos = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
  if (campos.size() < 13) return 0;
  return double(campos[11].toLongLong() + campos[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

// The seconds of a plain copy of a file into a new file beside it (in the
// kernel, as the backup's copy is made; not forced to the disk), removed
// after.
double CopiaSimple(const QString& ruta) {
  const QByteArray destino = QFile::encodeName(ruta + QStringLiteral(".simple"));
  const auto t = benchdb::Reloj::now();
  const int fo = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  const int fd = ::open(destino.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  struct stat st {};
  ::fstat(fo, &st);
  loff_t de = 0, a = 0;
  while (de<st.st_size&& ::copy_file_range(fo, &de, fd, &a, size_t(st.st_size - de), 0)> 0) {
  }
  ::close(fo);
  ::close(fd);
  const double s = benchdb::Segundos(t);
  ::unlink(destino.constData());
  return s;
}

// "Salir" touched on the login panel as the desk waits for it, from the touch
// to the program's end: the program itself (build/app/tremalo, drawn on the
// benchmark's X server) in a program folder of its own, on a copy of the
// database whose last whole check is of today (the usual day), with the
// backup of the last "Salir" in place (one "Salir", untimed, makes it), as
// the desk finds them every evening. Each round starts the program, waits for
// its login panel and 3 s more (the start's own work apart done: the backup
// the last "Salir" replaced freed, the caller-ID window's look for its
// modem), touches "Salir" (TREMALO_AVISAR_INGRESO=salir: a press and its
// release on the button, asked on the program's standard input) and takes
// the time to the program's end (the process reaped). Goal: under 4 s at 30
// years. Counters: the median and the longest round; the program's own
// processor time from the touch to its end, median (what it used of the
// machine, beside what it waited for); and a plain copy of the same file
// (copy_file_range into a new file beside it, not forced to the disk),
// median of three, for comparison.
void BM_SalirDesdeElIngreso(benchmark::State& state) {
  benchdb::ProgramaAparte programa;
  if (!programa.Preparar(state)) return;
  programa.Fijar(QStringLiteral("TREMALO_AVISAR_INGRESO"), QStringLiteral("salir"));
  const QString carpeta = programa.Carpeta(), ruta = carpeta + QStringLiteral("/data.mdb");
  FijarUltimaComprobacion(ruta, 0);
  // One "Salir" from the panel: false when the program did not reach it, did
  // not end, or left no backup. `tiempo` and `cpu` from the touch to the end.
  QByteArray error;
  const auto salir = [&](double* tiempo, double* cpu) {
    QProcess p;
    const double antes = benchdb::CpuHijos();
    programa.Lanzar(p);
    QByteArray salida;
    while (!salida.contains("ingreso") && p.waitForReadyRead(20000)) salida += p.readAllStandardOutput();
    if (!salida.contains("ingreso")) {
      p.kill();
      p.waitForFinished();
      error = p.readAllStandardError();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double alTocar = CpuDe(p.processId());
    const auto t = benchdb::Reloj::now();
    p.write("salir\n");
    p.waitForBytesWritten(5000);
    const bool termino = p.waitForFinished(120000);
    *tiempo = benchdb::Segundos(t);
    if (!termino) {
      p.kill();
      p.waitForFinished();
    }
    *cpu = benchdb::CpuHijos() - antes - alTocar;
    error = p.readAllStandardError();
    return termino && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           QFile::exists(carpeta + QStringLiteral("/Backup.dat")) &&
           !QFile::exists(carpeta + QStringLiteral("/Backup.dat.nuevo"));
  };
  const auto fallar = [&] {
    static std::string m;
    m = "\"Salir\" desde el ingreso no terminó con la copia de seguridad hecha: " + error.left(300).toStdString();
    state.SkipWithError(m.c_str());
  };
  double tiempo = 0, cpu = 0;
  if (!salir(&tiempo, &cpu)) return fallar();
  std::vector<double> tiempos, cpus;
  for (auto _ : state) {
    if (!salir(&tiempo, &cpu)) {
      fallar();
      break;
    }
    state.SetIterationTime(tiempo);
    tiempos.push_back(tiempo);
    cpus.push_back(cpu);
  }
  if (tiempos.empty()) return;
  state.counters["mediana_ms"] = benchdb::Mediana(tiempos) * 1e3;
  state.counters["maximo_ms"] = *std::max_element(tiempos.begin(), tiempos.end()) * 1e3;
  state.counters["mediana_cpu_ms"] = benchdb::Mediana(cpus) * 1e3;
  std::vector<double> copias;
  for (int i = 0; i < 3; ++i) copias.push_back(CopiaSimple(ruta));
  state.counters["copia_simple_ms"] = benchdb::Mediana(copias) * 1e3;
}
BENCHMARK(BM_SalirDesdeElIngreso)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The weekly whole check as the day runs it, on the database itself.
void BM_ComprobacionSemanal(benchmark::State& state) {
  benchdb::Rondas rondas(state);
  const QString ruta = benchdb::RutaBd();
  if (!QFile::exists(ruta)) {
    state.SkipWithError("no está la base de datos (cmake --build build --target bench10)");
    return;
  }
  for (auto _ : state) {
    rondas.Nuestra([&] {
      bd::respaldo::Seguimiento s;
      s.hilos = 2;  // as the day runs it
      if (!Comprobacion::ComprobarDeFondo(ruta, &s).isEmpty()) state.SkipWithError("la comprobación encontró algo");
    });
    rondas.Cruda([&] {
      sqlite3* db = Abrir(ruta);
      Texto(db, "PRAGMA integrity_check");
      sqlite3_close(db);
    });
  }
  rondas.Contar();
}
BENCHMARK(BM_ComprobacionSemanal)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
