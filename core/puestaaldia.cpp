#include "core/puestaaldia.h"

#include <sqlite3.h>

#include <exception>
#include <new>

#include "core/idioma.h"
#include "platform/bd.h"

namespace PuestaAlDia {

namespace {

// The toolkit's language of the texts to come: that of the row of tblLangs
// marked active, the first row when none is (as the texts' load takes it).
QLocale::Language Lengua(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT CodLang FROM tblLangs ORDER BY ActiveLang = 1 DESC, rowid LIMIT 1", -1, &st,
                         nullptr) != SQLITE_OK)
    return QLocale::Spanish;
  QLocale::Language l = QLocale::Spanish;
  if (sqlite3_step(st) == SQLITE_ROW) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    l = FuncSql::LenguaDeIdioma(QString::fromUtf8(t ? t : ""));
  }
  sqlite3_finalize(st);
  return l;
}

}  // namespace

Mirada Mirar(const QString& ruta) {
  Mirada m;
  sqlite3* db = bd::conexion::AbrirPropia(ruta, &m.motivo, &m.tropiezo);
  if (!db) return m;
  m.abierta = true;
  m.pendientes = bd::conexion::Pendientes(db);
  if (!m.pendientes.isEmpty())
    m.aviso = Lengua(db) == QLocale::Spanish ? QStringLiteral("Actualizando la Base de Datos…")
                                             : QStringLiteral("Updating the Database…");
  sqlite3_close_v2(db);
  return m;
}

Resultado Actualizar(const QString& ruta) {
  Resultado r;
  sqlite3* db = bd::conexion::AbrirPropia(ruta, &r.motivo, &r.tropiezo);
  if (!db) return r;
  r.abierta = true;
  // What the work threw is no fault of the file: a lack of memory is said as
  // the engine's own, anything else as a fault the next start may not meet.
  try {
    r.fallo = bd::conexion::Actualizar(db);
  } catch (const std::bad_alloc& e) {
    r.fallo = bd::conexion::FalloActualizacion{QString(), SQLITE_NOMEM, QString::fromUtf8(e.what())};
  } catch (const std::exception& e) {
    r.fallo = bd::conexion::FalloActualizacion{QString(), SQLITE_INTERNAL, QString::fromUtf8(e.what())};
  }
  sqlite3_close_v2(db);
  return r;
}

}  // namespace PuestaAlDia
