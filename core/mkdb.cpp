// Builds the shipped database: a new SQLite file made from the SQL files of a
// folder, applied in name order, each in one transaction. Values written as
// '@HASH:text' in a password column are stored as the hash of the text.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "core/clave.h"
#include "platform/bd.h"

namespace {

// Runs one or more statements. On failure it prints where they came from and SQLite's message,
// then frees the message.
bool Ejecutar(sqlite3* db, const QByteArray& sql, const QString& origen) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(origen), err ? err : "error");
    sqlite3_free(err);
    return false;
  }
  return true;
}

// The administrator's password (in tblConfig) matches exactly as typed; the
// employees' in any letter case.
bool HashearClaves(sqlite3* db, const char* tabla, const char* col, QString (*hashear)(const QString&)) {
  // SQLite's LIKE ignores ASCII case, so "@hash:" also matches. mid(6) drops the six-character
  // prefix.
  const QByteArray sel = QByteArray("SELECT rowid, ") + col + " FROM " + tabla + " WHERE " + col + " LIKE '@HASH:%'";
  const QByteArray upd = QByteArray("UPDATE ") + tabla + " SET " + col + " = ? WHERE rowid = ?";
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sel.constData(), -1, &s, nullptr) != SQLITE_OK) return true;  // table absent
  // Rows are gathered and the SELECT is finalized before any UPDATE runs, so no row is rewritten
  // while the select is still stepping.
  std::vector<std::pair<sqlite3_int64, QString>> filas;
  while (sqlite3_step(s) == SQLITE_ROW)
    filas.emplace_back(sqlite3_column_int64(s, 0),
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))).mid(6));
  sqlite3_finalize(s);
  for (const auto& [rowid, texto] : filas) {
    sqlite3_stmt* u = nullptr;
    sqlite3_prepare_v2(db, upd.constData(), -1, &u, nullptr);
    const QByteArray h = hashear(texto).toUtf8();
    sqlite3_bind_text(u, 1, h.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(u, 2, rowid);
    const int rc = sqlite3_step(u);
    sqlite3_finalize(u);
    // The first failed update stops the run. The caller then deletes the output.
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "uso: tremalo-mkdb <data.mdb nuevo> <carpeta con los .sql>\n");
    return 2;
  }
  const QString salida = QString::fromLocal8Bit(argv[1]);
  // Starts from an empty file, so the scripts never apply on top of earlier tables.
  QFile::remove(salida);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "no se puede crear %s\n", argv[1]);
    return 1;
  }
  bd::conexion::RegistrarFunciones(db);
  // DELETE journaling leaves the shipped file with no -wal companion. Foreign keys are off, so a
  // file may fill a table before the one it refers to.
  bool ok = Ejecutar(db, "PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=OFF;", "pragma");
  QDir dir(QString::fromLocal8Bit(argv[2]));
  // Name order, e.g. "01_tablas.sql" runs before "02_datos.sql".
  const QStringList archivos = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString& nombre : archivos) {
    if (!ok) break;
    QFile f(dir.filePath(nombre));
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "no se puede leer %s\n", qPrintable(nombre));
      ok = false;
      break;
    }
    // Each file gets its own transaction. A failure in BEGIN, the script or COMMIT ends the loop
    // at the check at its top.
    ok = Ejecutar(db, "BEGIN;", nombre) && Ejecutar(db, f.readAll(), nombre) && Ejecutar(db, "COMMIT;", nombre);
  }
  // Runs after every script, so '@HASH:' values from any file are hashed, with both tables in one
  // transaction.
  ok = ok && Ejecutar(db, "BEGIN;", "claves") && HashearClaves(db, "tblConfig", "valorT", Clave::HashAdministrador) &&
       HashearClaves(db, "tblEmpleados", "pass", Clave::Hash) && Ejecutar(db, "COMMIT;", "claves");
  // VACUUM cannot run inside a transaction, so it comes after the COMMIT and compacts the file.
  ok = ok && Ejecutar(db, "VACUUM;", "vacuum");
  sqlite3_close_v2(db);
  // A failure leaves no partial database behind. It returns 1, while a wrong argument count
  // returns 2.
  if (!ok) {
    QFile::remove(salida);
    return 1;
  }
  return 0;
}
