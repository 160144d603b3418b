// How a file made by an earlier version takes the schema additions of later
// versions of db/: at the start, before the program uses the file
// (PuestaAlDia), never on the program's own open.
#include <sqlite3.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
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
// The files of db/ whose statements a file made earlier takes at the start
// (each statement may run on a file that has it already).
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

// The keys of the folding. When it changes (kVersionPlegado), the indexes
// that hold a key of it are those on a column of the UNOCASE order (the
// autoindexes of primary keys and unique columns too) and those on a call of
// one of its functions, with the partial ones whose condition may compare
// such texts. A file made before keeps what they hold but for the texts the
// versions fold otherwise: only an index that holds one is rebuilt, found
// from the schema, so an index added later is rebuilt by the same rule.

// The texts an earlier version of the folding keyed otherwise than this one
// (an SQL condition on one column, %1): those the folding composes
// (Componible), version 2 being the only change of it yet. The next change
// adds its own texts here and keeps these: a file may come from any version
// before.
const char* const kDeOtroPlegado = "componible(%1)";

// The rows of a statement of the schema's pragmas, each as its columns'
// texts; false (the engine's message left on the connection) when it failed.
bool Filas(sqlite3* db, const char* sql, const QString& valor, std::vector<QStringList>* filas) {
  filas->clear();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
  const QByteArray v = valor.toUtf8();
  if (!valor.isNull()) sqlite3_bind_text(st, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    QStringList f;
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      f << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    filas->push_back(f);
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

QString Identificador(const QString& nombre) {
  return QLatin1Char('"') + QString(nombre).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The words of an index's statement: names (their quotes taken off),
// brackets and the other signs one by one, strings and comments left out.
struct Palabra {
  QString texto;
  bool nombre = false;
};
std::vector<Palabra> Palabras(const QString& sql) {
  std::vector<Palabra> r;
  const qsizetype n = sql.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = sql.at(i);
    if (c.isSpace()) {
      ++i;
    } else if (sql.mid(i, 2) == QLatin1String("--")) {
      while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
    } else if (sql.mid(i, 2) == QLatin1String("/*")) {
      const qsizetype f = sql.indexOf(QLatin1String("*/"), i + 2);
      i = f < 0 ? n : f + 2;
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      // A string, or a quoted name; a doubled quote stands for itself.
      const QChar cierre = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      QString t;
      for (++i; i < n; ++i) {
        if (sql.at(i) != cierre) {
          t += sql.at(i);
        } else if (cierre != QLatin1Char(']') && i + 1 < n && sql.at(i + 1) == cierre) {
          t += sql.at(++i);
        } else {
          ++i;
          break;
        }
      }
      if (c != QLatin1Char('\'')) r.push_back({t, true});
    } else if (c.isLetter() || c == QLatin1Char('_')) {
      const qsizetype d = i;
      while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == QLatin1Char('_') || sql.at(i) == QLatin1Char('$')))
        ++i;
      r.push_back({sql.mid(d, i - d), true});
    } else {
      r.push_back({QString(c), false});
      ++i;
    }
  }
  return r;
}

// An index that may hold keys of the folding, and the columns whose texts
// they are made from (`todas`: which ones could not be told, rebuilt
// whatever they hold).
struct IndiceDelPlegado {
  QString nombre, tabla;
  std::set<QString> columnas;
  bool todas = false;
};

// The columns an index's statement makes its keys of by the folding: named
// in a call of one of its functions, anywhere in a partial index's
// condition, or anywhere in it when it orders an expression in the UNOCASE
// order. `columnas`: the table's, folded (names are not told apart by case).
void ColumnasDeLaSentencia(const QString& sql, const std::map<QString, QString>& columnas, bool expresionUnocase,
                           IndiceDelPlegado* ix) {
  const std::vector<Palabra> p = Palabras(sql);
  size_t i = 0;
  while (i < p.size() && !(!p[i].nombre && p[i].texto == QLatin1String("("))) ++i;
  int nivel = 0;
  std::vector<int> llamadas;  // the levels of the folding's calls the word is in
  bool condicion = false;
  for (; i < p.size(); ++i) {
    const Palabra& w = p[i];
    if (!w.nombre) {
      if (w.texto == QLatin1String("(")) ++nivel;
      if (w.texto == QLatin1String(")")) {
        while (!llamadas.empty() && llamadas.back() >= nivel) llamadas.pop_back();
        --nivel;
      }
      continue;
    }
    const bool llama = i + 1 < p.size() && !p[i + 1].nombre && p[i + 1].texto == QLatin1String("(");
    if (llama) {
      if (std::any_of(std::begin(kFuncionesDelPlegado), std::end(kFuncionesDelPlegado),
                      [&](const char* f) { return w.texto.compare(QLatin1String(f), Qt::CaseInsensitive) == 0; })) {
        llamadas.push_back(nivel + 1);
        // A call that names no column gives every row the same key.
        size_t j = i + 2;
        bool nombra = false;
        for (int k = 1; j < p.size() && k > 0; ++j) {
          if (!p[j].nombre)
            k += p[j].texto == QLatin1String("(") ? 1 : (p[j].texto == QLatin1String(")") ? -1 : 0);
          else if (columnas.count(p[j].texto.toCaseFolded()))
            nombra = true;
        }
        if (!nombra) ix->todas = true;
      }
      continue;
    }
    if (nivel == 0 && w.texto.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0) condicion = true;
    const auto c = columnas.find(w.texto.toCaseFolded());
    if (c != columnas.end() && (!llamadas.empty() || condicion || expresionUnocase)) ix->columnas.insert(c->second);
  }
}

// The indexes of the file that may hold keys of the folding; false (the
// engine's message left on the connection) when the schema could not be read.
bool IndicesDelPlegado(sqlite3* db, std::vector<IndiceDelPlegado>* r) {
  std::vector<QStringList> indices, xinfo, tabla;
  if (!Filas(db,
             "SELECT il.name, m.name, COALESCE(s.sql, '') FROM sqlite_master m "
             "JOIN pragma_index_list(m.name) il LEFT JOIN sqlite_master s ON s.type = 'index' AND s.name = il.name "
             "WHERE m.type = 'table' ORDER BY m.name, il.name",
             QString(), &indices))
    return false;
  for (const QStringList& f : indices) {
    IndiceDelPlegado ix{f[0], f[1], {}, false};
    if (!Filas(db, "SELECT name FROM pragma_table_info(?)", ix.tabla, &tabla) ||
        !Filas(db, "SELECT cid, COALESCE(name, ''), coll FROM pragma_index_xinfo(?) WHERE key = 1", ix.nombre, &xinfo))
      return false;
    std::map<QString, QString> columnas;
    for (const QStringList& t : tabla) columnas[t[0].toCaseFolded()] = t[0];
    bool expresionUnocase = false;
    for (const QStringList& x : xinfo) {
      if (x[2].compare(QLatin1String("UNOCASE"), Qt::CaseInsensitive) != 0) continue;
      if (x[0].toInt() >= 0)
        ix.columnas.insert(x[1]);
      else
        expresionUnocase = true;
    }
    if (!f[2].isEmpty()) ColumnasDeLaSentencia(f[2], columnas, expresionUnocase, &ix);
    if (expresionUnocase && ix.columnas.empty()) ix.todas = true;
    if (ix.todas || !ix.columnas.empty()) r->push_back(std::move(ix));
  }
  return true;
}

// A file whose keys a later version of the folding made (its view
// vPlegado<n> there, n above this version's), opened by this older copy:
// what that version folds otherwise is not known here.
bool DeUnPlegadoPosterior(sqlite3* db) {
  std::vector<QStringList> vistas;
  if (!Filas(db, "SELECT substr(name, 9) FROM sqlite_master WHERE type = 'view' AND name GLOB 'vPlegado[0-9]*'",
             QString(), &vistas))
    return true;
  return std::any_of(vistas.begin(), vistas.end(), [](const QStringList& v) { return v[0].toInt() > kVersionPlegado; });
}

// Rebuilds, in the step's transaction, each index of the folding that holds
// a text an earlier folding keyed otherwise (every one of them in a file of a
// later folding); each column is read once, from the smallest index that
// holds it where one does (the engine's choice for a whole scan). Gives the
// engine's code (SQLITE_OK when done).
int RehacerClavesDelPlegado(sqlite3* db) {
  std::vector<IndiceDelPlegado> indices;
  if (!IndicesDelPlegado(db, &indices)) return sqlite3_errcode(db);
  const bool todas = DeUnPlegadoPosterior(db);
  std::map<std::pair<QString, QString>, bool> leidas;
  const auto tieneTextoDeOtroPlegado = [&](const QString& tabla, const QString& columna, int* rc) {
    const auto clave = std::make_pair(tabla, columna);
    if (const auto it = leidas.find(clave); it != leidas.end()) return it->second;
    const QByteArray sql =
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
            .arg(Identificador(tabla), QString::fromLatin1(kDeOtroPlegado).arg(Identificador(columna)))
            .toUtf8();
    sqlite3_stmt* st = nullptr;
    *rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (*rc != SQLITE_OK) return false;
    const int paso = sqlite3_step(st);
    *rc = paso == SQLITE_ROW || paso == SQLITE_DONE ? SQLITE_OK : paso;
    sqlite3_finalize(st);
    return leidas[clave] = paso == SQLITE_ROW;
  };
  for (const IndiceDelPlegado& ix : indices) {
    int rc = SQLITE_OK;
    bool rehacer = todas || ix.todas;
    for (auto c = ix.columnas.begin(); !rehacer && c != ix.columnas.end(); ++c) {
      rehacer = tieneTextoDeOtroPlegado(ix.tabla, *c, &rc);
      if (rc != SQLITE_OK) return rc;
    }
    if (!rehacer) continue;
    // Named with its schema: an unqualified name would be taken for a
    // collation of that name first.
    const QByteArray sql = ("REINDEX main." + Identificador(ix.nombre)).toUtf8();
    if ((rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

std::function<void(const QString&)> gPasoDePrueba;

// What a file of db/ does before its statements, in its transaction, that a
// statement cannot say.
int Antes(sqlite3* db, const char* archivo) {
  if (gPasoDePrueba) gPasoDePrueba(QString::fromUtf8(archivo));
  if (qstrcmp(archivo, "60_zzz_plegado.sql") == 0) return RehacerClavesDelPlegado(db);
  return SQLITE_OK;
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
    // here, in one transaction: a start killed halfway leaves the file as
    // it was, and the next start takes the file again.
    char* error = nullptr;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &error) == SQLITE_OK &&
        Antes(db, a.archivo) == SQLITE_OK && sqlite3_exec(db, a.sql, nullptr, nullptr, &error) == SQLITE_OK &&
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, &error) == SQLITE_OK)
      continue;
    FalloActualizacion f{QString::fromUtf8(a.archivo), sqlite3_extended_errcode(db),
                         QString::fromUtf8(error ? error : sqlite3_errmsg(db))};
    sqlite3_free(error);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return f;
  }
  return std::nullopt;
}

void FijarPasoDePrueba(std::function<void(const QString&)> paso) { gPasoDePrueba = std::move(paso); }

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
