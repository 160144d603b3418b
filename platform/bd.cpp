#include "platform/bd.h"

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

#include "platform/bd_interno.h"
#include "platform/errores.h"
#include "platform/vb.h"

namespace bd {

// ---------------------------------------------------------------- values

Valor::Valor(const QDate& d) {
  if (!d.isValid()) return;
  tipo_ = Tipo::Texto;
  int a = 0, m = 0, dia = 0;
  d.getDate(&a, &m, &dia);
  if (a < 1 || a > 9999) {
    texto_ = d.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    return;
  }
  // Written by hand, as dates are read (FechaIso): a date is bound in most
  // statements, and the format's parser cost more than a short query.
  char t[10] = {char('0' + a / 1000),
                char('0' + a / 100 % 10),
                char('0' + a / 10 % 10),
                char('0' + a % 10),
                '-',
                char('0' + m / 10),
                char('0' + m % 10),
                '-',
                char('0' + dia / 10),
                char('0' + dia % 10)};
  texto_.assign(t, sizeof t);
}

Valor::Valor(const QTime& t) {
  if (t.isValid()) {
    tipo_ = Tipo::Texto;
    texto_ = vb::TextoHora(t).toStdString();
  }
}

double Valor::Num() const {
  switch (tipo_) {
    case Tipo::Entero:
      return static_cast<double>(entero_);
    case Tipo::Real:
      return real_;
    case Tipo::Texto:
      return vb::Val(QString::fromUtf8(texto_.data(), static_cast<qsizetype>(texto_.size())));
    default:
      return 0;
  }
}

int64_t Valor::Entero() const {
  switch (tipo_) {
    case Tipo::Entero:
      return entero_;
    case Tipo::Real:
      return static_cast<int64_t>(std::nearbyint(real_));  // half to even
    case Tipo::Texto:
      return static_cast<int64_t>(std::nearbyint(Num()));
    default:
      return 0;
  }
}

std::string Valor::Utf8() const {
  switch (tipo_) {
    case Tipo::Entero:
      return std::to_string(entero_);
    case Tipo::Real:
      return vb::CStr(real_).toStdString();
    case Tipo::Texto:
      return texto_;
    default:
      return {};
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
QDate FechaIso(const char* p, size_t n) {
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

// ---------------------------------------------------------------- LIKE

namespace {

bool EsAscii(const char* s, int n) {
  for (int i = 0; i < n; ++i)
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  return true;
}

inline unsigned char Minus(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

}  // namespace

// The text order (CompararTexto, IgualTexto, Colacion) is in bd_claves.cpp,
// which the engine's loadable extension shares.
//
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

void FuncionLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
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
    sqlite3_result_int(ctx,
                       Coincide(patron, static_cast<size_t>(n), [t](size_t i) -> char32_t { return Minus(t[i]); }));
    return;
  }
  Plegar(t, n, txt);
  sqlite3_result_int(ctx, Coincide(patron, txt.size(), [](size_t i) { return txt[i]; }));
}

QString PatronLike(const QString& jet) {
  QString r;
  r.reserve(jet.size() + 4);
  for (QChar c : jet) {
    if (c == '*')
      r += '%';
    else if (c == '?')
      r += '_';
    else if (c == '%' || c == '_' || c == '\\') {
      r += '\\';
      r += c;
    } else
      r += c;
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

}  // namespace bd
