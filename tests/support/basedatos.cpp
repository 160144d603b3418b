/*
 * Builds a throwaway database for each test in a temporary folder and reads rows back. The fixture
 * copies the shipped file, points the program's folders and connection at the copy, and closes
 * every connection again when it ends. Two readers return rows as "|"-joined texts: one through
 * the program's connection, one on a read-only connection of its own. ComprobacionesVistas hooks
 * each new engine connection so it traces every statement, and records each check it sees under
 * one shared lock.
 */
#include "tests/support/basedatos.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

#include "core/funcsql.h"
#include "core/globales.h"
#include "core/puestaaldia.h"
#include "platform/bd.h"
#include "platform/rutas.h"

BaseDatosPrueba::BaseDatosPrueba(bool copiar) {
  // Connections left by an earlier fixture are closed before this folder takes their place.
  bd::CerrarTodas();
  if (copiar && !QFile::copy(QStringLiteral(TREMALO_SHIPPED_DB), RutaBd()))
    throw std::runtime_error("no se pudo copiar la base de datos de prueba");
  // Owner read and write are set because the copy may carry the source file's permissions.
  QFile::setPermissions(RutaBd(), QFile::ReadOwner | QFile::WriteOwner);
  CarpetaApp = rutas::DePrograma(dir_.path());
  CarpetaDatos = CarpetaApp;
  if (copiar) {
    bd::conexion::FijarArchivo(RutaBd());
    if (!bd::conexion::Abrir(RutaBd())) throw std::runtime_error("no se pudo abrir la base de datos de prueba");
    CodLangActivo = QStringLiteral("Esp");
    ColIdioma = 1;
  }
}

BaseDatosPrueba::~BaseDatosPrueba() { bd::CerrarTodas(); }

QString BaseDatosPrueba::Carpeta() const { return dir_.path(); }
QString BaseDatosPrueba::RutaBd() const { return dir_.path() + QStringLiteral("/data.mdb"); }

bool BaseDatosPrueba::Reabrir() {
  bd::CerrarTodas();
  bd::conexion::Cerrar();
  // As a start does: what the file still needs of db/ first, on a connection
  // of its own, then the program's open.
  const PuestaAlDia::Resultado r = PuestaAlDia::Actualizar(RutaBd());
  // A file the update could not open, or could not finish updating, is not opened by the program
  // either.
  if (!r.abierta || r.fallo) return false;
  return bd::conexion::Abrir(RutaBd());
}

void BaseDatosPrueba::Ejecutar(const QString& sql) {
  char* err = nullptr;
  // Runs on the program's raw connection, so fixtures change what the code under test reads. The
  // engine's message becomes the exception text, or "error" when it gives none.
  if (sqlite3_exec(bd::conexion::Crudo(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string m = err ? err : "error";
    sqlite3_free(err);
    throw std::runtime_error(m);
  }
}

QStringList FilasDe(const QString& sql) {
  bd::Bd b("filas");
  bd::Uso uso(b);
  const bd::Recordset rs = b.OpenRecordset(sql);
  QStringList r;
  for (int f = 0; f < rs.RecordCount(); ++f) {
    QStringList c;
    for (int k = 0; k < rs.FieldCount(); ++k) c << rs.ValorEn(f, k).Texto();
    // A row with 1 and 'Ana' gives "1|Ana".
    r << c.join('|');
  }
  return r;
}

QStringList FilasDelArchivo(const QString& ruta, const QString& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // The handle is closed even on failure, since the engine may return one then.
    sqlite3_close(db);
    return {QStringLiteral("no abre")};
  }
  // The program's own functions are registered, so queries that use them also run here.
  bd::conexion::RegistrarFunciones(db);
  QStringList r;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      QStringList c;
      for (int k = 0; k < sqlite3_column_count(st); ++k)
        c << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)));
      r << c.join('|');
    }
    // A step error is appended after the rows already read.
    if (rc != SQLITE_DONE) r << QString::fromUtf8(sqlite3_errmsg(db));
  } else {
    r << QString::fromUtf8(sqlite3_errmsg(db));
  }
  // Finalizing a statement that never prepared does nothing, so both branches end here.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return r;
}

ComprobacionesVistas::ComprobacionesVistas() {
  {
    std::lock_guard<std::mutex> l(Cerrojo());
    // Records left by an earlier object are dropped, so each object sees only its own checks.
    Vistas().clear();
  }
  // Instalar runs on connections opened from now on, not on ones already open.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Instalar));
}

ComprobacionesVistas::~ComprobacionesVistas() {
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Instalar));
}

QStringList ComprobacionesVistas::Archivos() const {
  std::lock_guard<std::mutex> l(Cerrojo());
  QStringList r;
  for (const Vista& v : Vistas()) r << v.archivo;
  r.removeDuplicates();
  r.sort();
  return r;
}

QStringList ComprobacionesVistas::Tablas(const QString& archivo) const {
  // Only a check of a single named table matches. Doubled quotes in the name are undone, so a
  // captured name with two quotes in a row gets one.
  static const QRegularExpression kTabla(QStringLiteral("^PRAGMA integrity_check\\(\"(.*)\"\\)$"));
  std::lock_guard<std::mutex> l(Cerrojo());
  QStringList r;
  for (const Vista& v : Vistas()) {
    const QRegularExpressionMatch m = kTabla.match(v.sql);
    // Checks on a read-only connection are listed under the file name plus " (solo el archivo)".
    const QString nombre = v.archivo + (v.soloLectura ? QStringLiteral(" (solo el archivo)") : QString());
    if (m.hasMatch() && nombre == archivo) r << m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
  }
  return r;
}

std::mutex& ComprobacionesVistas::Cerrojo() {
  static std::mutex m;
  return m;
}

QList<ComprobacionesVistas::Vista>& ComprobacionesVistas::Vistas() {
  static QList<Vista> v;
  return v;
}

int ComprobacionesVistas::Instalar(sqlite3* db, const char**, const sqlite3_api_routines*) {
  // Each statement's text reaches AlEjecutar before it runs.
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &AlEjecutar, nullptr);
  return SQLITE_OK;
}

int ComprobacionesVistas::AlEjecutar(unsigned, void*, void* p, void*) {
  auto* st = static_cast<sqlite3_stmt*>(p);
  const QString sql = QString::fromUtf8(sqlite3_sql(st));
  if (!sql.startsWith(QStringLiteral("PRAGMA quick_check")) &&
      !sql.startsWith(QStringLiteral("PRAGMA integrity_check")))
    return 0;
  sqlite3* db = sqlite3_db_handle(st);
  // Only the file name is kept, without its folder.
  const QString archivo = QFileInfo(QString::fromUtf8(sqlite3_db_filename(db, "main"))).fileName();
  // The list is shared by connections on any thread.
  std::lock_guard<std::mutex> l(Cerrojo());
  Vistas().append({archivo, sqlite3_db_readonly(db, "main") == 1, sql});
  return 0;
}
