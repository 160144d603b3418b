// tremalo-gendb <out.mdb> [shipped data.mdb] [--anos N]: writes the database
// of a busy salon over N years (10 unless told), from a copy of the shipped
// database, for the benchmarks. The same seed always gives the same file.
//
// It holds only what the program itself writes: the file is opened as the
// program opens it, the language texts are loaded first, and the rows go
// through the program's own writers (appointments, the no-show sweep, working
// hours, tickets, cash movements, the master counts) or, where the program's
// writer is not built or bulk speed needs it (the master records, blocks, log
// rows and the clients' histories), raw inserts of exactly what those writers
// write.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "appointments/turnos.h"
#include "bench/gen/gendb.h"
#include "bench/gen/parametros.h"
#include "core/funccarga.h"
#include "core/idioma.h"
#include "core/sesion.h"
#include "platform/bd.h"

namespace gendb {

Insercion::Insercion(sqlite3* db, const char* sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " [" + sql + "]");
}

Insercion::~Insercion() { sqlite3_finalize(st_); }

Insercion& Insercion::operator<<(const QString& t) {
  const QByteArray u = t.toUtf8();
  sqlite3_bind_text(st_, ++n_, u.constData(), int(u.size()), SQLITE_TRANSIENT);
  return *this;
}

Insercion& Insercion::operator<<(const char* t) {
  sqlite3_bind_text(st_, ++n_, t, -1, SQLITE_TRANSIENT);
  return *this;
}

Insercion& Insercion::operator<<(int64_t v) {
  sqlite3_bind_int64(st_, ++n_, v);
  return *this;
}

Insercion& Insercion::operator<<(double v) {
  sqlite3_bind_double(st_, ++n_, v);
  return *this;
}

Insercion& Insercion::operator<<(std::nullptr_t) {
  sqlite3_bind_null(st_, ++n_);
  return *this;
}

Insercion& Insercion::operator<<(const QDate& d) { return *this << d.toString(QStringLiteral("yyyy-MM-dd")); }

void Insercion::Fila() {
  if (n_ != sqlite3_bind_parameter_count(st_)) throw std::runtime_error("faltan valores en una inserción");
  if (sqlite3_step(st_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  sqlite3_reset(st_);
  n_ = 0;
}

void Ejecutar(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string m = err ? err : "error";
    sqlite3_free(err);
    throw std::runtime_error(m + " [" + sql + "]");
  }
}

std::vector<int> Repartir(int64_t total, const std::vector<double>& pesos) {
  double suma = 0;
  for (double p : pesos) suma += p;
  std::vector<int> r(pesos.size());
  double acumulado = 0;
  int64_t dado = 0;
  for (size_t i = 0; i < pesos.size(); ++i) {
    acumulado += pesos[i];
    const int64_t hasta = i + 1 == pesos.size() ? total : int64_t(std::llround(double(total) * acumulado / suma));
    r[i] = int(hasta - dado);
    dado = hasta;
  }
  return r;
}

}  // namespace gendb

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args;
  int anos = benchdb::kAnosPorDefecto;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--anos") == 0 && i + 1 < argc) {
      bool ok = false;
      anos = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
      if (!ok || anos < 1 || anos > benchdb::kAnosMaximo) {
        std::fprintf(stderr, "--anos: un número de años entre 1 y %d\n", benchdb::kAnosMaximo);
        return 2;
      }
    } else {
      args << QString::fromLocal8Bit(argv[i]);
    }
  }
  if (args.isEmpty() || args.size() > 2) {
    std::fprintf(stderr, "uso: tremalo-gendb <salida.mdb> [data.mdb de origen] [--anos N]\n");
    return 2;
  }
  const QString salida = args[0];
  const QString origen = args.size() == 2 ? args[1] : QStringLiteral(TREMALO_SHIPPED_DB);
  for (const char* lado : {"", "-wal", "-shm", "-journal"}) QFile::remove(salida + QLatin1StringView(lado));
  if (!QFile::copy(origen, salida)) {
    std::fprintf(stderr, "no se puede copiar %s en %s\n", qPrintable(origen), qPrintable(salida));
    return 1;
  }
  QFile::setPermissions(salida, QFile::ReadOwner | QFile::WriteOwner);

  QElapsedTimer reloj;
  reloj.start();
  const benchdb::Medidas medidas = benchdb::MedidasDe(anos);
  QString error;
  if (!bd::conexion::Abrir(salida, &error)) {
    std::fprintf(stderr, "no se puede abrir %s: %s\n", qPrintable(salida), qPrintable(error));
    return 1;
  }
  sqlite3* db = bd::conexion::Crudo();
  try {
    // A file made from scratch: nothing to protect until it is complete.
    gendb::Ejecutar(db, "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF; PRAGMA cache_size=-400000;");
    // The texts of the active language and the empty text, as the start-up
    // loads them, before anything that writes them.
    FuncSql::CargarIdioma();
    FuncSql::CargarConfigInicial();
    if (!FuncTurnera::CargarAgenda()) throw std::runtime_error("la base de origen no tiene agenda");
    {
      bd::Transaccion t;
      gendb::Azar azar(benchdb::kSemilla);
      gendb::Historia historia;
      QElapsedTimer parte;
      parte.start();
      auto paso = [&](const char* que) {
        std::printf("  %-10s %6.1f s\n", que, double(parte.restart()) / 1000.0);
        std::fflush(stdout);
      };
      const gendb::Maestros m = gendb::GenerarMaestros(db, azar, medidas);
      paso("maestros");
      gendb::GenerarAgenda(db, azar, m);
      paso("agenda");
      gendb::GenerarVentas(azar, m, historia);
      gendb::BarrerNoShows();
      paso("ventas");
      gendb::GenerarRegistro(db, azar, m, historia);
      FuncCarga::ContarYGuardarMaestros();
      paso("registro");
      gendb::GenerarPersonal(azar, m);
      paso("personal");
      t.Confirmar();
    }
    gendb::Ejecutar(db, "PRAGMA journal_mode=DELETE;");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    bd::CerrarTodas();
    QFile::remove(salida);
    return 1;
  }
  bd::CerrarTodas();
  std::printf("%s (%d años) escrito en %.1f s\n", qPrintable(salida), anos, double(reloj.elapsed()) / 1000.0);
  return 0;
}
