#include "platform/bd.h"

#include "platform/errores.h"
#include "platform/vb.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <unordered_map>

namespace bd {

// ---------------------------------------------------------------- values

Valor::Valor(const QDate& d) {
  if (d.isValid()) {
    tipo_ = Tipo::Texto;
    texto_ = d.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
  }
}

Valor::Valor(const QTime& t) {
  if (t.isValid()) {
    tipo_ = Tipo::Texto;
    texto_ = vb::TextoHora(t).toStdString();
  }
}

double Valor::Num() const {
  switch (tipo_) {
    case Tipo::Entero: return static_cast<double>(entero_);
    case Tipo::Real: return real_;
    case Tipo::Texto: return vb::Val(QString::fromUtf8(texto_.data(), static_cast<qsizetype>(texto_.size())));
    default: return 0;
  }
}

int64_t Valor::Entero() const {
  switch (tipo_) {
    case Tipo::Entero: return entero_;
    case Tipo::Real: return static_cast<int64_t>(std::nearbyint(real_));  // half to even
    case Tipo::Texto: return static_cast<int64_t>(std::nearbyint(Num()));
    default: return 0;
  }
}

std::string Valor::Utf8() const {
  switch (tipo_) {
    case Tipo::Entero: return std::to_string(entero_);
    case Tipo::Real: return vb::CStr(real_).toStdString();
    case Tipo::Texto: return texto_;
    default: return {};
  }
}

QString Valor::Texto() const {
  if (tipo_ == Tipo::Texto) return QString::fromUtf8(texto_.data(), static_cast<qsizetype>(texto_.size()));
  return QString::fromStdString(Utf8());
}

namespace {
// Reads n digits at p; -1 when one is not a digit.
int Digitos(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}
}  // namespace

// Dates and times are read by hand: they are read for every row of the
// longer lists, and a format parser costs more than the query.
static QDate FechaIso(const char* p, size_t n) {
  if (n < 10 || p[4] != '-' || p[7] != '-') return {};
  const int a = Digitos(p, 4), m = Digitos(p + 5, 2), d = Digitos(p + 8, 2);
  if (a < 0 || m < 0 || d < 0) return {};
  return QDate(a, m, d);
}

QDate Valor::Fecha() const {
  if (tipo_ != Tipo::Texto) return {};
  return FechaIso(texto_.data(), texto_.size());
}

QTime Valor::Hora() const {
  if (tipo_ != Tipo::Texto) return {};
  return vb::LeerHora(QByteArrayView(texto_.data(), static_cast<qsizetype>(texto_.size())));
}

bool Valor::operator==(const Valor& o) const {
  if (EsNulo() || o.EsNulo()) return EsNulo() && o.EsNulo();
  if (EsNumero() && o.EsNumero()) return Num() == o.Num();
  if (tipo_ == Tipo::Texto && o.tipo_ == Tipo::Texto) return IgualTexto(Texto(), o.Texto());
  return Utf8() == o.Utf8();
}

// ---------------------------------------------------------------- text order

namespace {

bool EsAscii(const char* s, int n) {
  for (int i = 0; i < n; ++i)
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  return true;
}

inline unsigned char Minus(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

int CompararAscii(const char* a, int na, const char* b, int nb) {
  const int n = std::min(na, nb);
  for (int i = 0; i < n; ++i) {
    const unsigned char x = Minus(a[i]), y = Minus(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return na == nb ? 0 : (na < nb ? -1 : 1);
}

// Primary key of a letter for ordering: case folded, accents off, but ñ kept
// as its own letter between n and o, as Spanish sorts it.
void ClavePrimaria(const QString& s, QString* out) {
  out->clear();
  out->reserve(s.size() + 2);
  for (QChar c : s) {
    const QChar f = c.toCaseFolded();
    if (f == QChar(0x00F1)) {  // ñ
      out->append(QChar('n'));
      out->append(QChar(0xFFFF));
      continue;
    }
    if (f.decompositionTag() == QChar::Canonical) {
      const QString d = f.decomposition();
      out->append(d.isEmpty() ? f : d.at(0).toCaseFolded());
    } else {
      out->append(f);
    }
  }
}

}  // namespace

int CompararTexto(const QString& a, const QString& b) {
  const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
  if (fa == fb) return 0;
  QString pa, pb;
  ClavePrimaria(a, &pa);
  ClavePrimaria(b, &pb);
  const int c = pa.compare(pb);
  if (c != 0) return c < 0 ? -1 : 1;
  return fa < fb ? -1 : 1;
}

bool IgualTexto(const QString& a, const QString& b) { return a.toCaseFolded() == b.toCaseFolded(); }

static int Colacion(void*, int na, const void* a, int nb, const void* b) {
  const char* ca = static_cast<const char*>(a);
  const char* cb = static_cast<const char*>(b);
  if (EsAscii(ca, na) && EsAscii(cb, nb)) return CompararAscii(ca, na, cb, nb);
  return CompararTexto(QString::fromUtf8(ca, na), QString::fromUtf8(cb, nb));
}

// LIKE with "%" and "_", an optional escape character, letters compared
// case-insensitively (accented ones and ñ too).

// The text as case-folded code points, one per character, into `out`.
static void Plegar(const unsigned char* s, int n, std::u32string& out) {
  out.clear();
  if (!s) return;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n;) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(Minus(c));
      ++i;
      continue;
    }
    // UTF-8 as the engine stores it; a broken sequence counts as one
    // replacement character, as a decoder shows it.
    int largo = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    char32_t u = largo == 4 ? c & 0x07 : largo == 3 ? c & 0x0F : c & 0x1F;
    bool bien = largo > 1 && i + largo <= n;
    for (int k = 1; bien && k < largo; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) bien = false;
      u = (u << 6) | (s[i + k] & 0x3F);
    }
    if (!bien) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(QChar::toCaseFolded(u));
    i += largo;
  }
}

namespace {

// A pattern read once per statement: each element is a letter to match, one
// character ("_") or any text ("%"); escaped characters are letters.
struct Patron {
  enum Tipo : unsigned char { Letra, Uno, Todo };
  std::u32string letras;
  std::vector<Tipo> tipos;
  char32_t esc = 0xFFFFFFFF;
};

void LeerPatron(const std::u32string& p, char32_t esc, Patron* r) {
  r->esc = esc;
  r->letras.clear();
  r->tipos.clear();
  for (size_t i = 0; i < p.size(); ++i) {
    const char32_t c = p[i];
    if (c == esc && i + 1 < p.size()) {
      r->letras.push_back(p[++i]);
      r->tipos.push_back(Patron::Letra);
    } else if (c == U'%') {
      if (!r->tipos.empty() && r->tipos.back() == Patron::Todo) continue;
      r->letras.push_back(0);
      r->tipos.push_back(Patron::Todo);
    } else {
      r->letras.push_back(c);
      r->tipos.push_back(c == U'_' ? Patron::Uno : Patron::Letra);
    }
  }
}

// Walks text and pattern once, going back only to just after the last "%"
// met: what lies before it can never need another split. At most text length
// times pattern length steps, whatever the number of "%".
// `letra(i)` gives the text's i-th character, folded.
template <typename Letra>
bool Coincide(const Patron& p, size_t n, Letra letra) {
  const size_t m = p.tipos.size();
  size_t i = 0, j = 0;
  size_t todo = m, desde = 0;  // the last "%" met, and where its text began
  while (i < n) {
    if (j < m && p.tipos[j] == Patron::Todo) {
      todo = j++;
      desde = i;
    } else if (j < m && (p.tipos[j] == Patron::Uno || p.letras[j] == letra(i))) {
      ++i;
      ++j;
    } else if (todo < m) {
      j = todo + 1;
      i = ++desde;
    } else {
      return false;
    }
  }
  while (j < m && p.tipos[j] == Patron::Todo) ++j;
  return j == m;
}

// The patterns read last on this thread, by their text: a search runs one or
// two patterns over every row, and the next search often the same again.
class PatronesRecientes {
 public:
  const Patron& Leer(const unsigned char* s, int n, char32_t esc) {
    const auto* c = reinterpret_cast<const char*>(s);
    for (Entrada& e : entradas_)
      if (e.usada && e.esc == esc && e.texto.size() == static_cast<size_t>(n) &&
          (n == 0 || std::memcmp(e.texto.data(), c, static_cast<size_t>(n)) == 0))
        return e.patron;
    Entrada& e = entradas_[siguiente_];
    siguiente_ = (siguiente_ + 1) % entradas_.size();
    e.usada = true;
    e.esc = esc;
    e.texto.assign(c ? c : "", static_cast<size_t>(n));
    Plegar(s, n, plegado_);
    LeerPatron(plegado_, esc, &e.patron);
    return e.patron;
  }

 private:
  struct Entrada {
    bool usada = false;
    char32_t esc = 0;
    std::string texto;
    Patron patron;
  };
  std::array<Entrada, 4> entradas_;
  size_t siguiente_ = 0;
  std::u32string plegado_;
};

}  // namespace

static void FuncionLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  thread_local std::u32string txt;
  thread_local PatronesRecientes patrones;
  char32_t esc = 0xFFFFFFFF;
  if (argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
    Plegar(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]), txt);
    if (txt.size() != 1) {
      sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
      return;
    }
    esc = txt[0];
  }
  const unsigned char* p = sqlite3_value_text(argv[0]);
  const Patron& patron = patrones.Leer(p, sqlite3_value_bytes(argv[0]), esc);
  const unsigned char* t = sqlite3_value_text(argv[1]);
  const int n = sqlite3_value_bytes(argv[1]);
  // Most texts are plain ASCII: their letters are folded as they are read,
  // without a copy.
  if (EsAscii(reinterpret_cast<const char*>(t), n)) {
    sqlite3_result_int(ctx, Coincide(patron, static_cast<size_t>(n), [t](size_t i) -> char32_t { return Minus(t[i]); }));
    return;
  }
  Plegar(t, n, txt);
  sqlite3_result_int(ctx, Coincide(patron, txt.size(), [](size_t i) { return txt[i]; }));
}

QString PatronLike(const QString& jet) {
  QString r;
  r.reserve(jet.size() + 4);
  for (QChar c : jet) {
    if (c == '*') r += '%';
    else if (c == '?') r += '_';
    else if (c == '%' || c == '_' || c == '\\') { r += '\\'; r += c; }
    else r += c;
  }
  return r;
}

QString EscaparLike(const QString& literal) {
  QString r;
  r.reserve(literal.size() + 4);
  for (QChar c : literal) {
    if (c == '%' || c == '_' || c == '\\') r += '\\';
    r += c;
  }
  return r;
}

// ---------------------------------------------------------------- connection

namespace {

struct Preparada {
  QString sql;
  sqlite3_stmt* st = nullptr;
  // Column descriptions, built once per statement and shared by its
  // recordsets; built again when the engine had to prepare it anew.
  std::shared_ptr<std::vector<Columna>> cols;
  int vecesPreparada = 0;
  bool enUso = false;  // a statement of the program is running on it
};

struct Estado {
  sqlite3* db = nullptr;
  struct HashTexto {
    size_t operator()(const QString& s) const { return qHash(s); }
  };
  // The prepared statements, the most recently used first, found by the SQL
  // text as the program writes it (no conversion of a text already seen).
  // Past kSentenciasGuardadas the least recently used one not running is
  // finished.
  std::list<Preparada> usadas;
  std::unordered_map<QString, std::list<Preparada>::iterator, HashTexto> cache;
  std::vector<Bd*> handles;
  int savepoints = 0;
  QString archivo;

  void Recortar() {
    auto it = usadas.end();
    while (cache.size() > static_cast<size_t>(conexion::kSentenciasGuardadas) && it != usadas.begin()) {
      --it;
      if (it->enUso) continue;
      sqlite3_finalize(it->st);
      cache.erase(it->sql);
      it = usadas.erase(it);
    }
  }
};

Estado& E() {
  static Estado e;
  return e;
}

// Only semicolons, spaces and comments may follow the one statement of a
// text: anything else would be a second statement the engine never runs.
bool SoloRelleno(const char* p) {
  while (*p) {
    if (*p == ';' || std::isspace(static_cast<unsigned char>(*p))) {
      ++p;
    } else if (p[0] == '-' && p[1] == '-') {
      while (*p && *p != '\n') ++p;
    } else if (p[0] == '/' && p[1] == '*') {
      const char* fin = std::strstr(p + 2, "*/");
      if (!fin) return true;  // a comment left open runs to the end
      p = fin + 2;
    } else {
      return false;
    }
  }
  return true;
}

[[noreturn]] void Fallar(const std::string& que, const QString& sql, int codigo = SQLITE_ERROR) {
  throw ErrorBD(que + " [" + sql.toStdString() + "]", AvisoDeCodigo(codigo));
}

}  // namespace

// Prepares (once, then from the cache), binds and steps one statement.
class Sentencia {
 public:
  Sentencia(const QString& sql, const Params& p) : sql_(sql) {
    Estado& e = E();
    if (!e.db) throw ErrorBD("La base de datos no está abierta");
    auto it = e.cache.find(sql);
    if (it != e.cache.end() && !it->second->enUso) {
      if (it->second != e.usadas.begin()) e.usadas.splice(e.usadas.begin(), e.usadas, it->second);
      prep_ = &*it->second;
      st_ = prep_->st;
    } else {
      const std::string texto = sql.toStdString();
      const char* resto = nullptr;
      if (sqlite3_prepare_v3(e.db, texto.c_str(), static_cast<int>(texto.size()), SQLITE_PREPARE_PERSISTENT, &st_,
                             &resto) != SQLITE_OK)
        Fallar(sqlite3_errmsg(e.db), sql, sqlite3_extended_errcode(e.db));
      if (!st_) Fallar("sentencia vacía", sql);
      if (resto && !SoloRelleno(resto)) {
        sqlite3_finalize(st_);
        Fallar("hay texto después de la primera sentencia", sql);
      }
      if (it == e.cache.end()) {
        e.usadas.push_front(Preparada{sql, st_, nullptr, 0, false});
        e.cache.emplace(sql, e.usadas.begin());
        prep_ = &e.usadas.front();
      } else {
        // The same statement is being walked further up: this one is ours alone.
        propia_ = std::make_unique<Preparada>(Preparada{sql, st_, nullptr, 0, false});
        prep_ = propia_.get();
      }
    }
    prep_->enUso = true;
    e.Recortar();
    if (sqlite3_bind_parameter_count(st_) != static_cast<int>(p.size())) {
      Soltar();
      Fallar("número de parámetros distinto del de la sentencia", sql);
    }
    for (size_t i = 0; i < p.size(); ++i) {
      const Valor& v = p[i];
      const int n = static_cast<int>(i) + 1;
      switch (v.tipo_) {
        case Valor::Tipo::Nulo: sqlite3_bind_null(st_, n); break;
        case Valor::Tipo::Entero: sqlite3_bind_int64(st_, n, v.entero_); break;
        case Valor::Tipo::Real: sqlite3_bind_double(st_, n, v.real_); break;
        case Valor::Tipo::Texto:
          sqlite3_bind_text(st_, n, v.texto_.data(), static_cast<int>(v.texto_.size()), SQLITE_TRANSIENT);
          break;
      }
    }
  }
  ~Sentencia() { Soltar(); }

  // Walks the rows one by one, reading them straight from the engine.
  void Recorrer(const std::function<bool(const Fila&)>& f) {
    const Fila fila(st_);
    while (Paso())
      if (!f(fila)) return;
  }

  bool Paso() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string m = sqlite3_errmsg(E().db);
    const int codigo = sqlite3_extended_errcode(E().db);
    sqlite3_reset(st_);
    Fallar(m, sql_, codigo);
  }

  Recordset Leer() {
    Recordset rs;
    // The first step comes before the columns are described: a statement the
    // engine prepares anew after a schema change (a scratch table made again)
    // only then shows its new columns.
    bool fila = Paso();
    const int n = sqlite3_column_count(st_);
    const int veces = sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!prep_->cols || prep_->vecesPreparada != veces || static_cast<int>(prep_->cols->size()) != n) {
      auto cols = std::make_shared<std::vector<Columna>>(n);
      for (int i = 0; i < n; ++i) {
        Columna& c = (*cols)[i];
        c.nombre = QString::fromUtf8(sqlite3_column_name(st_, i));
        const char* d = sqlite3_column_decltype(st_, i);
        c.decl = d ? d : "";
        std::string up = c.decl;
        for (char& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        c.esLong = up.find("INT") != std::string::npos;
      }
      prep_->cols = std::move(cols);
      prep_->vecesPreparada = veces;
    }
    rs.cols_ = prep_->cols;
    if (fila) rs.datos_.reserve(static_cast<size_t>(n) * 8);
    for (; fila; fila = Paso()) {
      for (int i = 0; i < n; ++i) {
        Valor& v = rs.datos_.emplace_back();
        switch (sqlite3_column_type(st_, i)) {
          case SQLITE_INTEGER: v.tipo_ = Valor::Tipo::Entero; v.entero_ = sqlite3_column_int64(st_, i); break;
          case SQLITE_FLOAT: v.tipo_ = Valor::Tipo::Real; v.real_ = sqlite3_column_double(st_, i); break;
          case SQLITE_NULL: break;
          default: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
            v.tipo_ = Valor::Tipo::Texto;
            v.texto_.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st_, i)));
          }
        }
      }
      ++rs.filas_;
    }
    rs.pos_ = rs.filas_ ? 0 : -1;
    return rs;
  }

 private:
  // Leaves the statement ready for its next use (or finishes one of our own).
  void Soltar() {
    if (!prep_) return;
    if (propia_) {
      sqlite3_finalize(st_);
      propia_.reset();
    } else {
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
      prep_->enUso = false;
    }
    prep_ = nullptr;
  }

  QString sql_;
  sqlite3_stmt* st_ = nullptr;
  Preparada* prep_ = nullptr;
  std::unique_ptr<Preparada> propia_;
};

int64_t Fila::Entero(int i) const { return sqlite3_column_int64(static_cast<sqlite3_stmt*>(st_), i); }
double Fila::Num(int i) const { return sqlite3_column_double(static_cast<sqlite3_stmt*>(st_), i); }
bool Fila::EsNulo(int i) const { return sqlite3_column_type(static_cast<sqlite3_stmt*>(st_), i) == SQLITE_NULL; }
QByteArrayView Fila::Utf8(int i) const {
  auto* st = static_cast<sqlite3_stmt*>(st_);
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  return t ? QByteArrayView(t, sqlite3_column_bytes(st, i)) : QByteArrayView();
}

bool Fila::EsNumero(int i) const {
  const int t = sqlite3_column_type(static_cast<sqlite3_stmt*>(st_), i);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}
QDate Fila::Fecha(int i) const {
  auto* st = static_cast<sqlite3_stmt*>(st_);
  if (sqlite3_column_type(st, i) != SQLITE_TEXT) return {};
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  return FechaIso(t, static_cast<size_t>(sqlite3_column_bytes(st, i)));
}
QString Fila::Texto(int i) const {
  auto* st = static_cast<sqlite3_stmt*>(st_);
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  if (!t) return {};
  return QString::fromUtf8(t, sqlite3_column_bytes(st, i));
}

void Bd::Recorrer(const QString& sql, const Params& p, const std::function<void(const Fila&)>& f) const {
  RecorrerMientras(sql, p, [&f](const Fila& fila) {
    f(fila);
    return true;
  });
}

void Bd::RecorrerMientras(const QString& sql, const Params& p, const std::function<bool(const Fila&)>& f) const {
  Comprobar();
  Sentencia s(sql, p);
  s.Recorrer(f);
}

namespace conexion {

void RegistrarFunciones(sqlite3* db) {
  sqlite3_create_collation_v2(db, "UNOCASE", SQLITE_UTF8, nullptr, &Colacion, nullptr);
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(db, "like", 2, flags, nullptr, &FuncionLike, nullptr, nullptr);
  sqlite3_create_function(db, "like", 3, flags, nullptr, &FuncionLike, nullptr, nullptr);
  RegistrarClaves(db);
}

namespace {
// A database file is at least one page of the smallest size, and begins with
// this text.
constexpr qint64 kMenorBase = 512;
const QByteArray kCabecera("SQLite format 3", 16);
// How long the check waits for another program that holds the file before
// the file counts as locked.
constexpr int kEsperaAlAbrirMs = 2000;

// The file holds the whole business (clients, takings, the staff's codes):
// it and its side files are its owner's alone. The engine makes the side
// files with the file's own permissions, so later ones follow.
void SoloDelDueno(const QString& ruta) {
  for (const char* lado : {"", "-wal", "-shm"}) {
    const QString f = ruta + QLatin1String(lado);
    if (QFileInfo::exists(f)) QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}
}  // namespace

bool Abrir(const QString& ruta, QString* error, bool* recuperable) {
  Cerrar();
  if (recuperable) *recuperable = false;
  // What went wrong, in the desk's words: the missing or damaged file is the
  // recovery's; the others are said as they are.
  auto falla = [&](sqlite3* db, const QString& m, bool paraRecuperar) {
    if (error) *error = m;
    if (recuperable) *recuperable = paraRecuperar;
    if (db) sqlite3_close_v2(db);
    return false;
  };
  auto fallaMotor = [&](sqlite3* db) {
    const int rc = db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
    const QString detalle = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no se puede abrir");
    switch (rc & 0xff) {
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT: return falla(db, QStringLiteral("el archivo está dañado (%1)").arg(detalle), true);
      case SQLITE_READONLY: return falla(db, QStringLiteral("el archivo o su carpeta son de solo lectura"), false);
      case SQLITE_FULL: return falla(db, QStringLiteral("el disco de la carpeta de datos está lleno"), false);
      case SQLITE_BUSY:
      case SQLITE_LOCKED: return falla(db, QStringLiteral("otro programa lo tiene en uso"), false);
      case SQLITE_PERM:
      case SQLITE_AUTH: return falla(db, QStringLiteral("no hay permiso para usarlo"), false);
      default: break;
    }
    if (rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_FSYNC || rc == SQLITE_IOERR_TRUNCATE ||
        rc == SQLITE_IOERR_SHMSIZE) {
      // A write that failed while making the side files: most often no room.
      return falla(db, QStringLiteral("no se pudo escribir junto a él (%1); el disco puede estar lleno").arg(detalle),
                   false);
    }
    return falla(db, detalle, false);
  };
  // Nothing is written, and no file made beside it, until the file has shown
  // it is a database of the program: the one that comes to recovery is the
  // file as it was. Opening never creates the file.
  const QFileInfo info(ruta);
  if (info.isDir()) return falla(nullptr, QStringLiteral("hay una carpeta con ese nombre"), false);
  if (!info.exists()) return falla(nullptr, QStringLiteral("no existe el archivo"), true);
  if (!info.isFile()) return falla(nullptr, QStringLiteral("no es un archivo común"), false);
  {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return falla(nullptr, QStringLiteral("no hay permiso para leerlo"), false);
    if (f.size() < kMenorBase)
      return falla(nullptr, QStringLiteral("el archivo es demasiado corto para ser una base de datos"), true);
    if (f.read(kCabecera.size()) != kCabecera)
      return falla(nullptr, QStringLiteral("el archivo no es una base de datos"), true);
  }
  if (!info.isWritable()) return falla(nullptr, QStringLiteral("el archivo es de solo lectura"), false);
  sqlite3* db = nullptr;
  const std::string r = ruta.toStdString();
  if (sqlite3_open_v2(r.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    return fallaMotor(db);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kEsperaAlAbrirMs);
  // Reading the schema proves it is a readable database not held by another
  // program; the language tables, which the start reads first, that it is
  // the program's.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('tblIdioma', "
                         "'tblLangs') COLLATE NOCASE",
                         -1, &st, nullptr) != SQLITE_OK)
    return fallaMotor(db);
  const int rc = sqlite3_step(st);
  const int tablas = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return fallaMotor(db);
  if (tablas != 2)
    return falla(db, QStringLiteral("es la base de datos de otro programa: no tiene las tablas del idioma"), false);
  SoloDelDueno(ruta);
  // Write-ahead log with full sync: a power cut neither corrupts the file nor
  // loses a committed transaction. Taking the write lock once proves the file
  // is not held by another program.
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;", nullptr,
                   nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fallaMotor(db);
  sqlite3_busy_timeout(db, kEsperaMs);
  sqlite3_exec(db, kAjustesLectura, nullptr, nullptr, nullptr);
  RegistrarFunciones(db);
  Actualizar(db);
  E().db = db;
  return true;
}

bool Abierta() { return E().db != nullptr; }

void FijarArchivo(const QString& ruta) { E().archivo = ruta; }
QString Archivo() { return E().archivo; }

void Asegurar() {
  if (E().db) return;
  if (E().archivo.isEmpty()) throw ErrorSinBase();
  QString motivo;
  bool recuperable = false;
  if (Abrir(E().archivo, &motivo, &recuperable)) return;
  // The reason is kept for the technician whatever the desk is told.
  plataforma::RegistrarError("AbrirBD", QStringLiteral("%1: %2").arg(E().archivo, motivo).toUtf8().constData());
  if (recuperable) throw ErrorSinBase();
  throw ErrorSinBase(
      QStringLiteral("No se puede usar la Base de Datos \"%1\": %2. Avise al servicio técnico.").arg(E().archivo, motivo));
}

sqlite3* Crudo() { return E().db; }

void Cerrar() {
  Estado& e = E();
  for (Preparada& p : e.usadas) sqlite3_finalize(p.st);
  e.cache.clear();
  e.usadas.clear();
  if (e.db) sqlite3_close_v2(e.db);
  e.db = nullptr;
  e.savepoints = 0;
}

}  // namespace conexion

// ---------------------------------------------------------------- recordsets

const Columna& Recordset::Campo(int i) const {
  if (!cols_ || i < 0 || i >= FieldCount()) throw ErrorBD("campo fuera de rango");
  return (*cols_)[i];
}

int Recordset::IndiceDe(const QString& nombre) const {
  if (!cols_) return -1;
  for (int i = 0; i < FieldCount(); ++i)
    if ((*cols_)[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

const Valor& Recordset::ValorEn(int fila, int col) const {
  if (fila < 0 || fila >= filas_) throw ErrorBD("No hay registro actual");
  if (col < 0 || col >= FieldCount()) throw ErrorBD("campo fuera de rango");
  return datos_[static_cast<size_t>(fila) * FieldCount() + col];
}

const Valor& Recordset::operator[](int i) const { return ValorEn(pos_, i); }

const Valor& Recordset::operator()(const QString& nombre) const {
  const int i = IndiceDe(nombre);
  if (i < 0) throw ErrorBD("No se encuentra el campo " + nombre.toStdString());
  return ValorEn(pos_, i);
}

bool Recordset::FindFirst(const QString& columna, const Valor& valor) {
  const int c = IndiceDe(columna);
  if (c < 0) throw ErrorBD("No se encuentra el campo " + columna.toStdString());
  for (int f = 0; f < filas_; ++f) {
    if (ValorEn(f, c) == valor) {
      pos_ = f;
      noMatch_ = false;
      return true;
    }
  }
  noMatch_ = true;
  return false;
}

// ---------------------------------------------------------------- handles

Bd::Bd(const char* nombre) : nombre_(nombre) { E().handles.push_back(this); }

Bd::~Bd() {
  auto& h = E().handles;
  h.erase(std::remove(h.begin(), h.end(), this), h.end());
}

void Bd::Comprobar() const {
  if (!conexion::Abierta()) throw ErrorBD("La base de datos no está abierta");
  if (usos_ <= 0) throw ErrorBD(std::string("La base de datos ") + nombre_ + " no está abierta");
}

void Bd::Abrir() {
  conexion::Asegurar();
  ++usos_;
}

QString AvisoDeCodigo(int codigo) {
  const QString sigue = QStringLiteral(" Lo escrito sigue en pantalla y no se guardó nada de ello.");
  switch (codigo & 0xff) {
    case SQLITE_FULL:
      return QStringLiteral("No se pudieron guardar los datos: el disco de la carpeta de datos está lleno.") + sigue +
             QStringLiteral(" Libere lugar y vuelva a intentarlo.");
    case SQLITE_READONLY:
      return QStringLiteral("No se pudieron guardar los datos: la Base de Datos o su carpeta son de solo lectura.") +
             sigue + QStringLiteral(" Avise al servicio técnico.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QStringLiteral("No se pudieron guardar los datos: otro programa tiene la Base de Datos en uso.") + sigue +
             QStringLiteral(" Vuelva a intentarlo en unos momentos.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return QStringLiteral("La Base de Datos está dañada. Avise al servicio técnico; la última copia de seguridad "
                            "(Backup.dat) se conserva.");
    case SQLITE_IOERR:
      if (codigo == SQLITE_IOERR_READ || codigo == SQLITE_IOERR_SHORT_READ)
        return QStringLiteral("No se pudo leer la Base de Datos del disco. Avise al servicio técnico.");
      return QStringLiteral("No se pudieron guardar los datos: falló la escritura en el disco.") + sigue +
             QStringLiteral(" Avise al servicio técnico.");
    default: return {};
  }
}

ErrorSinBase::ErrorSinBase() : plataforma::ErrorFatal(kMsgSinBase) {}
ErrorSinBase::ErrorSinBase(const QString& mensaje) : plataforma::ErrorFatal(mensaje) {}

Recordset Bd::OpenRecordset(const QString& sql, const Params& p) const {
  Comprobar();
  Sentencia s(sql, p);
  return s.Leer();
}

int Bd::Execute(const QString& sql, const Params& p) const {
  Comprobar();
  Sentencia s(sql, p);
  while (s.Paso()) {
  }
  return sqlite3_changes(E().db);
}

Valor Bd::Escalar(const QString& sql, const Params& p) const {
  Recordset rs = OpenRecordset(sql, p);
  if (rs.Vacio() || rs.FieldCount() == 0) return {};
  return rs[0];
}

void CerrarTodas() {
  for (Bd* b : E().handles) b->Close();
  conexion::Cerrar();
}

std::vector<Bd*> Handles() { return E().handles; }

// ---------------------------------------------------------------- transactions

Transaccion::Transaccion() {
  Estado& e = E();
  if (!e.db) throw ErrorBD("La base de datos no está abierta");
  // The outermost one takes the write lock at once (waiting for another copy
  // of the program that holds it), so what it reads to write (the next
  // number, the lines already stored) stays true until it commits. Inner ones
  // are savepoints inside it.
  externa_ = sqlite3_get_autocommit(e.db) != 0;
  nombre_ = "t" + std::to_string(++e.savepoints);
  const std::string sql = externa_ ? "BEGIN IMMEDIATE" : "SAVEPOINT " + nombre_;
  if (sqlite3_exec(e.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    --e.savepoints;
    throw ErrorBD(sqlite3_errmsg(e.db), AvisoDeCodigo(sqlite3_extended_errcode(e.db)));
  }
}

Transaccion::~Transaccion() {
  if (hecha_) return;
  Estado& e = E();
  if (!e.db) return;
  const std::string sql = externa_ ? "ROLLBACK" : "ROLLBACK TO " + nombre_ + "; RELEASE " + nombre_;
  sqlite3_exec(e.db, sql.c_str(), nullptr, nullptr, nullptr);
  --e.savepoints;
}

void Transaccion::Confirmar() {
  Estado& e = E();
  if (hecha_ || !e.db) return;
  const std::string sql = externa_ ? "COMMIT" : "RELEASE " + nombre_;
  if (sqlite3_exec(e.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw ErrorBD(sqlite3_errmsg(e.db), AvisoDeCodigo(sqlite3_extended_errcode(e.db)));
  hecha_ = true;
  --e.savepoints;
}

// ---------------------------------------------------------------- schema

QStringList Columnas(const QString& tabla) {
  QStringList r;
  if (!E().db) return r;
  Recordset rs = Sentencia(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabla}).Leer();
  for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
  return r;
}

bool ExisteTabla(const QString& tabla) {
  if (!E().db) return false;
  // A table is found in the schema the engine keeps in memory, without a
  // statement (names are checked before most statements that vary); views,
  // and names not found, are looked up in the schema table.
  const std::string t = tabla.toStdString();
  const bool interna = tabla.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
  if (!t.empty() && t.find('\0') == std::string::npos && !interna &&
      sqlite3_table_column_metadata(E().db, nullptr, t.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr) == SQLITE_OK)
    return true;
  Recordset rs = Sentencia(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? "
                                          "COLLATE NOCASE"),
                           {tabla})
                     .Leer();
  return !rs.Vacio();
}

bool ExisteColumna(const QString& tabla, const QString& columna) {
  for (const QString& c : Columnas(tabla))
    if (c.compare(columna, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString NombreTabla(const QString& tabla) {
  if (!ExisteTabla(tabla)) throw ErrorBD("No existe la tabla " + tabla.toStdString());
  return '"' + tabla + '"';
}

QString NombreColumna(const QString& tabla, const QString& columna) {
  if (!ExisteColumna(tabla, columna))
    throw ErrorBD("No existe la columna " + columna.toStdString() + " en " + tabla.toStdString());
  return '"' + columna + '"';
}

int SeleccionarEn(const QString& destino, const QString& origen, const QString& condicion, const Params& p) {
  const QString src = NombreTabla(origen);
  for (QChar c : destino)
    if (!(c.isLetterOrNumber() || c == '_')) throw ErrorBD("nombre de tabla no válido: " + destino.toStdString());
  const Recordset def =
      Sentencia(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                {origen})
          .Leer();
  const QString sql = def.Vacio() ? QString() : def.ValorEn(0, 0).Texto();
  const qsizetype abre = sql.indexOf('(');
  if (abre < 0) throw ErrorBD("no se puede copiar la definición de " + origen.toStdString());
  const QString dst = '"' + destino + '"';
  Transaccion t;
  Bd b("SeleccionarEn");
  Uso u(b);
  b.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + dst);
  b.Execute(QStringLiteral("CREATE TABLE ") + dst + ' ' + sql.mid(abre));
  const QString donde = condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion;
  const int n = b.Execute(QStringLiteral("INSERT INTO ") + dst + QStringLiteral(" SELECT * FROM ") + src + donde, p);
  t.Confirmar();
  return n;
}

}  // namespace bd
