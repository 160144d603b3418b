// tremalo-gendb <out.mdb> [shipped data.mdb]: writes the database of a busy
// salon over ten years, from a copy of the shipped database, for the
// benchmarks. The same seed always gives the same file.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <cstdio>

#include "bench/gen/gendb.h"
#include "bench/gen/parametros.h"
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
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "uso: tremalo-gendb <salida.mdb> [data.mdb de origen]\n");
    return 2;
  }
  const QString salida = QString::fromLocal8Bit(argv[1]);
  const QString origen = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TREMALO_SHIPPED_DB);
  QFile::remove(salida);
  QFile::remove(salida + QStringLiteral("-wal"));
  QFile::remove(salida + QStringLiteral("-shm"));
  if (!QFile::copy(origen, salida)) {
    std::fprintf(stderr, "no se puede copiar %s en %s\n", qPrintable(origen), qPrintable(salida));
    return 1;
  }
  QFile::setPermissions(salida, QFile::ReadOwner | QFile::WriteOwner);

  QElapsedTimer reloj;
  reloj.start();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "no se puede abrir %s\n", argv[1]);
    return 1;
  }
  bd::conexion::RegistrarFunciones(db);
  try {
    // A file made from scratch: nothing to protect until it is complete.
    gendb::Ejecutar(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-200000;");
    gendb::Ejecutar(db, "BEGIN");
    gendb::Azar azar(bench10::kSemilla);
    const gendb::Maestros m = gendb::GenerarMaestros(db, azar);
    gendb::GenerarAgenda(db, azar, m);
    gendb::GenerarVentas(db, azar, m);
    gendb::Ejecutar(db, "COMMIT");
    gendb::Ejecutar(db, "PRAGMA journal_mode=DELETE;");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    sqlite3_close_v2(db);
    QFile::remove(salida);
    return 1;
  }
  sqlite3_close_v2(db);
  std::printf("%s escrito en %.1f s\n", argv[1], double(reloj.elapsed()) / 1000.0);
  return 0;
}
