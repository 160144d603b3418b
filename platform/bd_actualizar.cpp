// How a file made by an earlier version takes the schema additions of later
// versions of db/ when it is opened.
#include <sqlite3.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "platform/bd.h"

namespace bd {

namespace conexion {

namespace {

struct Actualizacion {
  const char* archivo;
  const char* sql;
};
// The files of db/ whose statements a file made earlier takes when it is
// opened (each statement may run on a file that has it already).
const Actualizacion kActualizaciones[] = {
#include "bd_actualizaciones.inc"
};

// The names of what a script makes.
QStringList Objetos(const QString& sql) {
  static const QRegularExpression re(
      QStringLiteral("CREATE\\s+(?:UNIQUE\\s+)?(?:INDEX|TABLE|TRIGGER|VIEW)\\s+IF\\s+NOT\\s+EXISTS\\s+(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList r;
  for (auto it = re.globalMatch(sql); it.hasNext();) r << it.next().captured(1);
  return r;
}

// The names of what a script takes away: what an older version made and this
// one replaces.
QStringList Quitados(const QString& sql) {
  static const QRegularExpression re(QStringLiteral("DROP\\s+(?:INDEX|TABLE|TRIGGER|VIEW)\\s+IF\\s+EXISTS\\s+(\\w+)"),
                                     QRegularExpression::CaseInsensitiveOption);
  QStringList r;
  for (auto it = re.globalMatch(sql); it.hasNext();) r << it.next().captured(1);
  return r;
}

bool Existe(sqlite3* db, const QString& nombre) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", -1, &st, nullptr) !=
      SQLITE_OK)
    return false;
  const QByteArray n = nombre.toUtf8();
  sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
  const bool hay = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_finalize(st);
  return hay;
}

// A file runs while an object it makes is missing, and again whenever one it
// takes away is there: an older copy of the program that opens the file puts
// its own objects back (its triggers beside this version's would count every
// movement twice), and every start takes them away once more.
bool Pendiente(sqlite3* db, const Actualizacion& a) {
  const QString sql = QString::fromUtf8(a.sql);
  const QStringList hechos = Objetos(sql);
  const QStringList quitados = Quitados(sql);
  return !std::all_of(hechos.begin(), hechos.end(), [&](const QString& o) { return Existe(db, o); }) ||
         std::any_of(quitados.begin(), quitados.end(), [&](const QString& o) { return Existe(db, o); });
}

}  // namespace

QStringList Pendientes(sqlite3* db) {
  QStringList r;
  for (const Actualizacion& a : kActualizaciones)
    if (Pendiente(db, a)) r << QString::fromUtf8(a.archivo);
  return r;
}

std::optional<FalloActualizacion> Actualizar(sqlite3* db) {
  for (const Actualizacion& a : kActualizaciones) {
    if (!Pendiente(db, a)) continue;
    // All of a file or none of it; the keys of every row are computed once
    // here, in one transaction.
    char* error = nullptr;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &error) == SQLITE_OK &&
        sqlite3_exec(db, a.sql, nullptr, nullptr, &error) == SQLITE_OK &&
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, &error) == SQLITE_OK)
      continue;
    FalloActualizacion f{QString::fromUtf8(a.archivo), sqlite3_extended_errcode(db),
                         QString::fromUtf8(error ? error : "?")};
    sqlite3_free(error);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return f;
  }
  return std::nullopt;
}

}  // namespace conexion

}  // namespace bd
