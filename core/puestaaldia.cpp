#include "core/puestaaldia.h"

#include <sqlite3.h>

#include "platform/bd.h"

namespace PuestaAlDia {

namespace {

// The language the texts will be read in: the row of tblLangs marked active,
// the first row when none is (as the texts' load takes it).
bool EnIngles(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT CodLang FROM tblLangs ORDER BY ActiveLang = 1 DESC, rowid LIMIT 1", -1, &st,
                         nullptr) != SQLITE_OK)
    return false;
  bool ingles = false;
  if (sqlite3_step(st) == SQLITE_ROW) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    ingles = t && QString::fromUtf8(t).trimmed().compare(QLatin1String("Eng"), Qt::CaseInsensitive) == 0;
  }
  sqlite3_finalize(st);
  return ingles;
}

}  // namespace

Mirada Mirar(const QString& ruta) {
  Mirada m;
  sqlite3* db = bd::conexion::AbrirPropia(ruta);
  if (!db) return m;
  m.pendientes = bd::conexion::Pendientes(db);
  if (!m.pendientes.isEmpty())
    m.aviso =
        EnIngles(db) ? QStringLiteral("Updating the Database…") : QStringLiteral("Actualizando la Base de Datos…");
  sqlite3_close_v2(db);
  return m;
}

bool Actualizar(const QString& ruta) {
  // A file that cannot be opened is said by the program's open.
  sqlite3* db = bd::conexion::AbrirPropia(ruta);
  if (!db) return false;
  const bool bien = bd::conexion::Actualizar(db);
  sqlite3_close_v2(db);
  return bien;
}

}  // namespace PuestaAlDia
