/*
 * Shared plumbing for the database benchmarks. The measured file is copied once into a temporary
 * folder, and RutaBd resolves to that working copy unless a Copia has diverted it to its own file.
 * Raw sqlite connections are cached per path and LIKE kind, and ConsultaCruda runs prepared
 * statements on them as the bare baseline for the program's bd layer. Medir and Rondas time both
 * sides in turn, and RegistrarLectura registers a warm benchmark plus a cold "PrimeraVez" one for
 * each read. A Copia must be opened with Abrir before its benchmark writes, and it restores the
 * working copy when destroyed.
 */
#include "bench/comun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "appointments/turnos.h"
#include "bench/gen/parametros.h"
#include "core/globales.h"
#include "platform/errores.h"
#include "platform/rutas.h"
#include "sales/functicket.h"

namespace benchdb {

namespace {

// The copy that stands for the database while a Copia is open.
QString& Desvio() {
  // Empty while no Copia is diverting the path.
  static QString r;
  return r;
}

// The raw connections of the bare queries, one of each kind per file.
std::map<std::pair<QString, bool>, sqlite3*>& Crudas() {
  // Keyed by (path, likeDelPrograma); each connection stays open until CerrarCrudas closes that
  // path's entries.
  static std::map<std::pair<QString, bool>, sqlite3*> m;
  return m;
}

sqlite3* CrudaDe(bool likeDelPrograma) {
  // operator[] inserts a null entry on the first lookup, which is then opened and reused on later
  // calls.
  sqlite3*& db = Crudas()[{RutaBd(), likeDelPrograma}];
  if (!db) db = AbrirCruda(RutaBd(), likeDelPrograma);
  return db;
}

sqlite3* CrudaConLikeDelMotor() { return CrudaDe(false); }

void CerrarCrudas(const QString& ruta) {
  // erase hands back the next iterator, so both kinds of connection for the path are closed in one
  // pass.
  for (auto it = Crudas().begin(); it != Crudas().end();) {
    if (it->first.first == ruta) {
      sqlite3_close(it->second);
      it = Crudas().erase(it);
    } else {
      ++it;
    }
  }
}

// The working copy's folder, for a run interrupted by a signal: the
// handler removes it with rm, as a handler may (fork and exec), and ends the
// program as the signal would have.
char gCarpetaDeTrabajo[4096];

// With no folder recorded, removal is skipped. The child exits with 127 if exec fails, and the
// parent waits for it. Restoring SIG_DFL and raising again ends the program with the signal's own
// status.
void BorrarAlInterrumpir(int senal) {
  if (gCarpetaDeTrabajo[0] != 0) {
    const pid_t pid = fork();
    if (pid == 0) {
      execlp("rm", "rm", "-rf", "--", gCarpetaDeTrabajo, static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  std::signal(senal, SIG_DFL);
  std::raise(senal);
}

// The working copy (see RutaBd), made at the first call.
const QString& CopiaDeTrabajo() {
  // The folder's owner is static so the copy lives until exit. The path is computed once, and an
  // empty result is cached too, so later calls do not retry.
  static std::unique_ptr<QTemporaryDir> carpeta;
  static const QString ruta = []() -> QString {
    const QFileInfo medido(ArchivoMedido());
    // No measured file gives an empty path, which AbrirBd then reports.
    if (!medido.isFile()) return {};
    const auto inicio = Reloj::now();
    // Beside the file, on the disk it was put on, when that folder takes it.
    auto dir = std::make_unique<QTemporaryDir>(medido.absolutePath() + QStringLiteral("/tremalo-bench-XXXXXX"));
    // Falls back to the system temporary folder when the file's own folder refuses one.
    if (!dir->isValid()) dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return {};
    const QString copia = dir->filePath(QStringLiteral("data.mdb"));
    // What a write-ahead log left beside it belongs to the file.
    for (const QString& sufijo : {QString(), QStringLiteral("-wal")}) {
      const QString desde = medido.absoluteFilePath() + sufijo;
      if (!sufijo.isEmpty() && !QFile::exists(desde)) continue;
      if (!QFile::copy(desde, copia + sufijo)) return {};
      // Owner read/write, so the copy is writable even when the source is read-only.
      QFile::setPermissions(copia + sufijo, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QByteArray nativa = QFile::encodeName(dir->path());
    // Recorded only if the path fits with its terminator; otherwise no handlers are installed and
    // an interrupted run leaves the folder behind.
    if (size_t(nativa.size()) < sizeof gCarpetaDeTrabajo) {
      std::memcpy(gCarpetaDeTrabajo, nativa.constData(), size_t(nativa.size()) + 1);
      for (const int senal : {SIGINT, SIGTERM, SIGHUP}) std::signal(senal, BorrarAlInterrumpir);
    }
    // The data folder, as the program's start sets it: what runs on its own
    // (the weekly check a login schedules) works on the copy there.
    CarpetaDatos = rutas::DePrograma(dir->path());
    plataforma::FijarArchivoErrores(dir->filePath(QStringLiteral("Errores.log")));
    std::fprintf(stderr, "%s copiado a %s (%.1f s)\n", qPrintable(medido.absoluteFilePath()), qPrintable(copia),
                 Segundos(inicio));
    // Handing the folder to the static keeps QTemporaryDir from removing it when this lambda
    // returns.
    carpeta = std::move(dir);
    return copia;
  }();
  return ruta;
}

}  // namespace

// The raw connection with the program's own functions registered.
sqlite3* Cruda() { return CrudaDe(true); }

QString ArchivoMedido() {
  // The environment variable overrides the path built in at compile time.
  const QByteArray env = qgetenv("TREMALO_BENCH_DB");
  return env.isEmpty() ? QStringLiteral(TREMALO_BENCH_DB) : QString::fromLocal8Bit(env);
}

QString RutaBd() {
  // A Copia's diverted file takes precedence over the working copy.
  if (!Desvio().isEmpty()) return Desvio();
  return CopiaDeTrabajo();
}

int Correr(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Closes the program's connections once every benchmark has run.
  bd::CerrarTodas();
  return 0;
}

bool AbrirAgenda(benchmark::State& state) {
  if (!AbrirBd(state)) return false;
  FuncTurnera::FijarReloj([] { return Ahora(); });
  // Without a usable agenda frame the benchmark is skipped with an error.
  if (FuncTurnera::CargarAgenda()) return true;
  state.SkipWithError("la base de datos no tiene agenda");
  return false;
}

void CarpetaDeItems() {
  // A static folder for the whole process; CarpetaApp points into it.
  static QTemporaryDir d;
  CarpetaApp = rutas::DePrograma(d.path());
}

bool AbrirBd(benchmark::State& state) {
  // An already-open connection is reused without checking which file it is on.
  if (bd::conexion::Abierta()) return true;
  QString error;
  if (!QFileInfo(RutaBd()).isFile() || !bd::conexion::Abrir(RutaBd(), &error)) {
    // Static, so the text that the c_str() pointer refers to outlives this call.
    static std::string mensaje;
    mensaje = ("no se puede abrir " + (RutaBd().isEmpty() ? ArchivoMedido() : RutaBd()) + " " + error +
               " (genérela con: cmake --build build --target bench10)")
                  .toStdString();
    state.SkipWithError(mensaje.c_str());
    return false;
  }
  return true;
}

sqlite3* AbrirCruda(const QString& ruta, bool likeDelPrograma) {
  sqlite3* d = nullptr;
  const QByteArray r = QFile::encodeName(ruta);
  // Opened as the program opens its own: no mutex, one thread, the schema
  // read once, write-ahead log with full sync, the write lock taken once.
  if (sqlite3_open_v2(r.constData(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    throw std::runtime_error("no se puede abrir la base de datos de prueba");
  // Extended result codes report errors in full detail.
  sqlite3_extended_result_codes(d, 1);
  sqlite3_exec(d, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  sqlite3_exec(d, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;", nullptr, nullptr,
               nullptr);
  sqlite3_exec(d, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(d, bd::conexion::kEsperaMs);
  sqlite3_exec(d, bd::conexion::kAjustesLectura, nullptr, nullptr, nullptr);
  // The program's LIKE and functions, or only the UNOCASE collation over bd::CompararTexto,
  // leaving LIKE to the engine.
  if (likeDelPrograma) {
    bd::conexion::RegistrarFunciones(d);
  } else {
    sqlite3_create_collation_v2(
        d, "UNOCASE", SQLITE_UTF8, nullptr,
        [](void*, int na, const void* a, int nb, const void* b) {
          return bd::CompararTexto(QString::fromUtf8(static_cast<const char*>(a), na),
                                   QString::fromUtf8(static_cast<const char*>(b), nb));
        },
        nullptr);
  }
  return d;
}

ConsultaCruda::ConsultaCruda(const char* sql, std::vector<bd::Valor> params)
    : ConsultaCruda(Cruda(), sql, std::move(params)) {}

// A prepare failure throws with sqlite's message and the SQL text.
ConsultaCruda::ConsultaCruda(sqlite3* db, const char* sql, std::vector<bd::Valor> params) : params_(std::move(params)) {
  if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " [" + sql + "]");
}

ConsultaCruda::~ConsultaCruda() { sqlite3_finalize(st_); }

// Runs with the parameters given at construction.
int ConsultaCruda::Ejecutar() { return Ejecutar(params_); }

int ConsultaCruda::Ejecutar(const std::vector<bd::Valor>& params) {
  // Parameters bind from 1. Text is bound SQLITE_TRANSIENT because the local string dies at the
  // break.
  for (size_t i = 0; i < params.size(); ++i) {
    const bd::Valor& v = params[i];
    const int n = int(i) + 1;
    switch (v.tipo()) {
      case bd::Valor::Tipo::Nulo:
        sqlite3_bind_null(st_, n);
        break;
      case bd::Valor::Tipo::Entero:
        sqlite3_bind_int64(st_, n, v.Entero());
        break;
      case bd::Valor::Tipo::Real:
        sqlite3_bind_double(st_, n, v.Num());
        break;
      case bd::Valor::Tipo::Texto: {
        const std::string t = v.Utf8();
        sqlite3_bind_text(st_, n, t.data(), int(t.size()), SQLITE_TRANSIENT);
        break;
      }
    }
  }
  int filas = 0;
  const int cols = sqlite3_column_count(st_);
  int rc;
  // Each column is read by its type so the bare side does the same fetch work as ours; the result
  // is the row count.
  while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
    ++filas;
    for (int c = 0; c < cols; ++c) {
      switch (sqlite3_column_type(st_, c)) {
        case SQLITE_INTEGER:
          benchmark::DoNotOptimize(sqlite3_column_int64(st_, c));
          break;
        case SQLITE_FLOAT:
          benchmark::DoNotOptimize(sqlite3_column_double(st_, c));
          break;
        case SQLITE_NULL:
          break;
        default:
          benchmark::DoNotOptimize(sqlite3_column_text(st_, c));
      }
    }
  }
  // The statement is reset before throwing so it can still be run again.
  if (rc != SQLITE_DONE) {
    const std::string m = sqlite3_errmsg(sqlite3_db_handle(st_));
    sqlite3_reset(st_);
    throw std::runtime_error("consulta cruda: " + m);
  }
  sqlite3_reset(st_);
  return filas;
}

// Sorts a copy; for {3,1,4,2}, m = 2 and the result is (2+3)/2 = 2.5. An empty list gives 0.
double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Medians are reported in microseconds, and the ratio only when the bare median is above 0.
void Rondas::Contar() {
  if (nuestra_.empty()) return;
  const double n = Mediana(nuestra_);
  state_.counters["ours_us"] = n * 1e6;
  if (cruda_.empty()) return;
  const double c = Mediana(cruda_);
  state_.counters["bare_us"] = c * 1e6;
  if (c > 0) state_.counters["ratio"] = n / c;
}

// bare_us is the bare mean per round, and the ratio compares the two totals.
void Contadores(benchmark::State& state, double nuestra, double cruda, int64_t vueltas) {
  if (vueltas <= 0) return;
  state.counters["bare_us"] = cruda / double(vueltas) * 1e6;
  if (cruda > 0) state.counters["ratio"] = nuestra / cruda;
}

void Medir(benchmark::State& state, const std::function<void()>& nuestra, std::vector<ConsultaCruda*> crudas) {
  // Ours and the bare queries take turns, so that both meet the same load on
  // a machine shared with other work; only ours is the benchmark's time.
  // Both warm before the first timed round: a cold first round of one side
  // (its pages read, its statements prepared) would weigh on its mean alone,
  // all the more when the rounds are few. The cold first read is measured
  // apart, for both alike (RegistrarLectura's "PrimeraVez").
  nuestra();
  // One untimed warm-up run of each side.
  for (ConsultaCruda* c : crudas) c->Ejecutar();
  double s1 = 0, s2 = 0;
  int64_t vueltas = 0;
  for (auto _ : state) {
    const auto t0 = Reloj::now();
    nuestra();
    const double s = Segundos(t0);
    // The manual time is ours alone.
    state.SetIterationTime(s);
    s1 += s;
    // Out of the benchmark's own time also where it is not manual.
    state.PauseTiming();
    const auto t1 = Reloj::now();
    for (ConsultaCruda* c : crudas) c->Ejecutar();
    s2 += Segundos(t1);
    ++vueltas;
    state.ResumeTiming();
  }
  // Counters are written only when there are bare queries to compare with.
  if (!crudas.empty()) Contadores(state, s1, s2, vueltas);
}

namespace {

// Each round closes every program connection and reopens, then times ours. It next opens a fresh
// raw connection, times the bare statements and closes it, so both sides read cold.
void MedirPrimeraVez(benchmark::State& state, const Paso& paso) {
  Rondas rondas(state);
  const QString ruta = RutaBd();
  for (auto _ : state) {
    bd::CerrarTodas();
    if (!AbrirBd(state)) return;
    rondas.Nuestra(paso.nuestra);
    // likeDelMotor is inverted to match AbrirCruda's likeDelPrograma.
    sqlite3* db = AbrirCruda(ruta, !paso.likeDelMotor);
    rondas.Cruda([&] {
      // Preparing each statement falls inside the bare side's timed part on every round.
      for (const Consulta& c : paso.crudas) ConsultaCruda(db, c.sql.c_str(), c.params).Ejecutar();
    });
    sqlite3_close(db);
  }
  rondas.Contar();
  if (paso.contar) paso.contar(state);
}

}  // namespace

// Registers two benchmarks that share armar, which fills the Paso; a false return from armar ends
// the benchmark.
void RegistrarLectura(const std::string& nombre, Armar armar, benchmark::TimeUnit unidad) {
  benchmark::RegisterBenchmark(nombre.c_str(),
                               [armar](benchmark::State& state) {
                                 if (!AbrirBd(state)) return;
                                 Paso paso;
                                 if (!armar(state, paso)) return;
                                 std::vector<std::unique_ptr<ConsultaCruda>> crudas;
                                 std::vector<ConsultaCruda*> punteros;
                                 for (const Consulta& c : paso.crudas) {
                                   crudas.push_back(std::make_unique<ConsultaCruda>(
                                       paso.likeDelMotor ? CrudaConLikeDelMotor() : Cruda(), c.sql.c_str(), c.params));
                                   punteros.push_back(crudas.back().get());
                                 }
                                 Medir(state, paso.nuestra, punteros);
                                 if (paso.contar) paso.contar(state);
                               })
      ->Unit(unidad)
      ->UseManualTime();
  // The cold variant runs a fixed 40 iterations.
  benchmark::RegisterBenchmark((nombre + "PrimeraVez").c_str(),
                               [armar](benchmark::State& state) {
                                 if (!AbrirBd(state)) return;
                                 Paso paso;
                                 if (!armar(state, paso)) return;
                                 MedirPrimeraVez(state, paso);
                               })
      ->Unit(unidad)
      ->UseManualTime()
      ->Iterations(40);
}

void CopiarCarpeta(const QString& desde, const QString& hacia) {
  QDir().mkpath(hacia);
  // Recurses into subfolders. Copy failures are ignored, and QFile::copy leaves an existing target
  // untouched.
  for (const QFileInfo& f : QDir(desde).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (f.isDir())
      CopiarCarpeta(f.filePath(), hacia + "/" + f.fileName());
    else
      QFile::copy(f.filePath(), hacia + "/" + f.fileName());
  }
}

Copia::Copia() {
  // Created beside the current database with auto-removal off, so it survives this local object;
  // the destructor removes it. data.mdb itself appears only in Abrir.
  QTemporaryDir dir(QFileInfo(RutaBd()).absolutePath() + QStringLiteral("/escritura-XXXXXX"));
  dir.setAutoRemove(false);
  carpeta_ = dir.path();
  ruta_ = carpeta_ + QStringLiteral("/data.mdb");
}

Copia::~Copia() {
  bd::CerrarTodas();  // the other benchmarks open the database itself again
  // Closes the raw connections to the copy, and drops the diversion only if it still points here.
  CerrarCrudas(ruta_);
  if (Desvio() == ruta_) Desvio().clear();
  QDir(carpeta_).removeRecursively();
}

qint64 EscribirTicketDeDiezLineas(bool cerrado, const QDate& fecha, double tasa) {
  // An open or closed ticket with ten lines that differ only in their number, each priced by
  // CalcularLinea at the given rate; returns idTReal.
  FuncTicket::CabeceraTicket c;
  c.status = cerrado ? FuncTicket::kCerrado : FuncTicket::kAbierto;
  c.fecha = fecha;
  c.clienteId = 1;
  c.nombCli = QStringLiteral("Diez");
  c.apeCli = QStringLiteral("Líneas");
  c.horaAp = QStringLiteral("10:00:00");
  c.duracServ = QStringLiteral("01:30:00");
  c.fPago = QStringLiteral("Efectivo");
  std::vector<FuncTicket::LineaTicket> lineas;
  for (int i = 1; i <= 10; ++i) {
    FuncTicket::LineaTicket l{QStringLiteral("Sofi"),     QStringLiteral("10:00:00"),
                              QString::number(i),         QStringLiteral("10:30:00"),
                              QStringLiteral("Servicio"), QStringLiteral("Servicio %1").arg(i),
                              QStringLiteral("25.00"),    QStringLiteral("1.00"),
                              QStringLiteral("1.00"),     QStringLiteral("10.00")};
    FuncTicket::CalcularLinea(l, tasa);
    lineas.push_back(l);
  }
  return FuncTicket::EscribirTicket(c, lineas, cerrado).idTReal;
}

bool CopiarBd(const QString& destino) {
  // Everything written so far into the file itself, so that the copy holds it.
  bd::CerrarTodas();
  sqlite3_wal_checkpoint_v2(Cruda(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // Removed first because QFile::copy does not overwrite.
  QFile::remove(destino);
  if (!QFile::copy(RutaBd(), destino)) return false;
  QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
  return true;
}

bool Copia::Abrir(benchmark::State& state) {
  if (!CopiarBd(ruta_)) {
    state.SkipWithError("no se puede copiar la base de datos (cmake --build build --target bench10)");
    return false;
  }
  // Diverted before opening so RutaBd and every later connection resolve to the copy; the
  // diversion stays even if opening fails.
  Desvio() = ruta_;
  QString error;
  if (!bd::conexion::Abrir(ruta_, &error)) {
    static std::string m;
    m = ("no se puede abrir la copia: " + error).toStdString();
    state.SkipWithError(m.c_str());
    return false;
  }
  return true;
}

}  // namespace benchdb
