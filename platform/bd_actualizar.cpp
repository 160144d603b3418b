// How a file made by an earlier version takes the schema additions of later
// versions of db/ when it is opened.
#include <sqlite3.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/bd.h"
#include "platform/errores.h"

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

// An object of the schema: its kind ("index", "table", "trigger", "view") and
// its name.
struct Objeto {
  QString tipo, nombre;
};

// The objects a script makes, or (`quita`) those it takes away: what an older
// version made and this one replaces.
std::vector<Objeto> Objetos(const QString& sql, bool quita) {
  static const QRegularExpression hace(
      QStringLiteral("CREATE\\s+(?:UNIQUE\\s+)?(INDEX|TABLE|TRIGGER|VIEW)\\s+IF\\s+NOT\\s+EXISTS\\s+(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression deshace(
      QStringLiteral("DROP\\s+(INDEX|TABLE|TRIGGER|VIEW)\\s+IF\\s+EXISTS\\s+(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  std::vector<Objeto> r;
  for (auto it = (quita ? deshace : hace).globalMatch(sql); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    r.push_back({m.captured(1).toLower(), m.captured(2)});
  }
  return r;
}

// Whether the schema holds the object, of its kind: a name taken by another
// kind of object (a table where an index belongs) does not make the index.
bool Existe(sqlite3* db, const Objeto& o) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE", -1, &st,
                         nullptr) != SQLITE_OK)
    return false;
  const QByteArray t = o.tipo.toUtf8(), n = o.nombre.toUtf8();
  sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
  const bool hay = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_finalize(st);
  return hay;
}

// What each file of db/ makes and takes away, read from its text once.
struct Marcas {
  std::vector<Objeto> hechos, quitados;
};
const std::vector<Marcas>& MarcasDeArchivos() {
  static const std::vector<Marcas> marcas = [] {
    std::vector<Marcas> r;
    for (const Actualizacion& a : kActualizaciones) {
      const QString sql = QString::fromUtf8(a.sql);
      r.push_back({Objetos(sql, false), Objetos(sql, true)});
    }
    return r;
  }();
  return marcas;
}

// A file runs while an object it makes is missing, and again whenever one it
// takes away is there: an older copy of the program that opens the file puts
// its own objects back (its triggers beside this version's would count every
// movement twice), and every start takes them away once more.
bool Pendiente(sqlite3* db, size_t archivo) {
  const Marcas& m = MarcasDeArchivos()[archivo];
  return !std::all_of(m.hechos.begin(), m.hechos.end(), [&](const Objeto& o) { return Existe(db, o); }) ||
         std::any_of(m.quitados.begin(), m.quitados.end(), [&](const Objeto& o) { return Existe(db, o); });
}

}  // namespace

QStringList Pendientes(sqlite3* db) {
  QStringList r;
  for (size_t i = 0; i < std::size(kActualizaciones); ++i)
    if (Pendiente(db, i)) r << QString::fromUtf8(kActualizaciones[i].archivo);
  return r;
}

std::optional<FalloActualizacion> Actualizar(sqlite3* db) {
  for (size_t i = 0; i < std::size(kActualizaciones); ++i) {
    const Actualizacion& a = kActualizaciones[i];
    if (!Pendiente(db, i)) continue;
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

void ClaveDesfasada(const char* indice) {
  static std::set<std::string> dichas;
  if (!dichas.insert(indice).second) return;
  plataforma::RegistrarError(
      "bd", QStringLiteral("la clave %1 guarda textos plegados de otro modo (escritos por una copia anterior del "
                           "programa): se rehace al volver a abrir el programa")
                .arg(QLatin1String(indice))
                .toUtf8()
                .constData());
  if (sqlite3* db = Crudo()) {
    const QByteArray sql = "DROP VIEW IF EXISTS vPlegado" + QByteArray::number(kVersionPlegado);
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  }
}

}  // namespace conexion

}  // namespace bd
