// Keys of texts that an index can seek: the order of the UNOCASE collation and
// the case-folded text that LIKE compares, as byte strings the engine
// compares with memcmp; and the schema additions that a file made by an
// earlier version takes when it is opened.
#include <sqlite3.h>

#include <QRegularExpression>
#include <QStringList>

#include "platform/bd.h"
#include "platform/errores.h"

namespace bd {

namespace {

// The order key of one UTF-16 unit: case folded, accents off, ñ kept as its
// own letter after n (as the collation orders it).
void Primaria(QChar c, QString* out) {
  const QChar f = c.toCaseFolded();
  if (f == QChar(0x00F1)) {  // ñ
    out->append(QChar('n'));
    out->append(QChar(0xFFFF));
  } else if (f.decompositionTag() == QChar::Canonical) {
    const QString d = f.decomposition();
    out->append(d.isEmpty() ? f : d.at(0).toCaseFolded());
  } else {
    out->append(f);
  }
}

void AgregarUtf16(const QString& s, QByteArray* out) {
  for (QChar c : s) {
    out->append(char(c.unicode() >> 8));
    out->append(char(c.unicode() & 0xFF));
  }
}

// An SQL function of one text giving its key as bytes (NULL for NULL).
template <QByteArray (*Clave)(const QString&)>
void FuncionDeClave(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const QByteArray k = Clave(QString::fromUtf8(t, sqlite3_value_bytes(argv[0])));
  sqlite3_result_blob(ctx, k.constData(), int(k.size()), SQLITE_TRANSIENT);
}

}  // namespace

QByteArray ClaveOrden(const QString& s) {
  QString primaria;
  primaria.reserve(s.size() + 2);
  for (QChar c : s) Primaria(c, &primaria);
  QByteArray k;
  k.reserve(2 * (primaria.size() + s.size() + 1));
  AgregarUtf16(primaria, &k);
  k.append('\0');
  k.append('\0');
  AgregarUtf16(s.toCaseFolded(), &k);
  return k;
}

QByteArray ClaveOrdenPrefijo(const QString& prefijo) {
  QString primaria;
  for (QChar c : prefijo.toCaseFolded()) Primaria(c, &primaria);
  QByteArray k;
  AgregarUtf16(primaria, &k);
  return k;
}

QByteArray Plegado(const QString& s) { return s.toCaseFolded().toUtf8(); }

QByteArray Sucesor(QByteArray p) {
  while (!p.isEmpty()) {
    const auto b = static_cast<unsigned char>(p.back());
    if (b < 0xFF) {
      p.back() = char(b + 1);
      return p;
    }
    p.chop(1);
  }
  return p;
}

namespace conexion {

void RegistrarClaves(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  sqlite3_create_function(db, "clave_unocase", 1, flags, nullptr, &FuncionDeClave<ClaveOrden>, nullptr, nullptr);
  sqlite3_create_function(db, "plegado", 1, flags, nullptr, &FuncionDeClave<Plegado>, nullptr, nullptr);
}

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

}  // namespace

bool Actualizar(sqlite3* db) {
  bool bien = true;
  for (const Actualizacion& a : kActualizaciones) {
    const QString sql = QString::fromUtf8(a.sql);
    const QStringList objetos = Objetos(sql);
    if (std::all_of(objetos.begin(), objetos.end(), [&](const QString& o) { return Existe(db, o); })) continue;
    // All of a file or none of it; the keys of every row are computed once
    // here, in one transaction.
    char* error = nullptr;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &error) == SQLITE_OK &&
        sqlite3_exec(db, a.sql, nullptr, nullptr, &error) == SQLITE_OK &&
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, &error) == SQLITE_OK)
      continue;
    plataforma::RegistrarError("ActualizarBD",
                               QStringLiteral("%1: %2").arg(QString::fromUtf8(a.archivo),
                                                            QString::fromUtf8(error ? error : "?"))
                                   .toUtf8()
                                   .constData());
    sqlite3_free(error);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    bien = false;
  }
  return bien;
}

}  // namespace conexion

}  // namespace bd
