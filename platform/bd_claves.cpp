// The text order of the UNOCASE collation, and the keys of texts that an
// index can seek: the order as a byte string the engine compares with memcmp,
// the case-folded text that LIKE compares, the form the desk's typed searches
// compare (accents off, ñ kept) and the digits of a phone.
//
// The order and the searches' form fold a text the same way (its letters
// case-folded, then composed, then without accents): what the indexes of a
// file hold was folded so when it was written, so any change of the folding
// raises kVersionPlegado (platform/bd.h) and db/60_zzz_plegado.sql with it.
//
// The same file is built into the program and into the engine's loadable
// extension (bd_extension.cpp), so a file checked or edited with the stock
// sqlite3 shell orders and keys its texts exactly as the program does.
#ifdef TREMALO_EXTENSION_SQLITE
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

#include <QString>
#include <algorithm>
#include <array>

#include "platform/bd.h"

namespace bd {

namespace {

constexpr QChar kEnie(0x00F1);  // ñ

// A case-folded UTF-16 unit without its accent: the letter it is made from
// (á, ü, à, â as a, u, a, a); ñ is a letter of its own and stays.
QChar SinAcento(QChar f) {
  if (f == kEnie || f.decompositionTag() != QChar::Canonical) return f;
  const QString d = f.decomposition();
  return d.isEmpty() ? f : d.at(0).toCaseFolded();
}

// SinAcento of the folded character, worked out once for the Latin letters
// (every name and description the desk types) and looked up: the searches
// fold every row they read.
constexpr char16_t kLatinas = 0x250;
QChar Letra(QChar c) {
  static const std::array<char16_t, kLatinas> tabla = [] {
    std::array<char16_t, kLatinas> t{};
    for (char16_t u = 0; u < kLatinas; ++u) t[u] = SinAcento(QChar(u).toCaseFolded()).unicode();
    return t;
  }();
  return c.unicode() < kLatinas ? QChar(tabla[c.unicode()]) : SinAcento(c.toCaseFolded());
}

// A letter may be stored as its base letter and a combining mark after it
// (as some keyboards and imported lists leave it): such a text is composed
// before it is folded, so that "Marti" + U+0301 + "nez" folds as "Martínez"
// and "N" + U+0303 as "Ñ", not as "N". Only a text that holds a character
// from U+0300 on can change when composed (Componible, platform/bd.h): a
// text of none, as the Latin names are, is taken as it is, letter by letter.
//
// A case-folded text, composed where it may need it. Folded first, so that
// texts equal but for their case (the collation's equality) are composed to
// the same letters; a character beyond the first plane folds as a pair.
QString Compuesto(const QString& plegado) {
  return Componible(plegado) ? plegado.normalized(QString::NormalizationForm_C) : plegado;
}

// The order key of one UTF-16 unit: case folded, accents off, ñ kept as its
// own letter after n (as the collation orders it).
void Primaria(QChar c, QString* out) {
  const QChar f = Letra(c);
  if (f == kEnie) {
    out->append(QChar('n'));
    out->append(QChar(0xFFFF));
  } else {
    out->append(f);
  }
}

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

// The primary key of a case-folded text for ordering: composed, accents off,
// but ñ kept as its own letter between n and o, as Spanish sorts it.
void ClavePrimaria(const QString& plegado, QString* out) {
  out->clear();
  out->reserve(plegado.size() + 2);
  for (QChar c : Compuesto(plegado)) Primaria(c, out);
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

QByteArray BuscableUtf8(const QString& s) { return Buscable(s).toUtf8(); }

// buscable(x): a plain ASCII text, as most are, is folded byte by byte.
void FuncionBuscable(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int n = sqlite3_value_bytes(argv[0]);
  if (!EsAscii(t, n)) return FuncionDeClave<BuscableUtf8>(ctx, argc, argv);
  char* r = static_cast<char*>(sqlite3_malloc(n > 0 ? n : 1));
  if (!r) return sqlite3_result_error_nomem(ctx);
  for (int i = 0; i < n; ++i) r[i] = char(Minus(static_cast<unsigned char>(t[i])));
  sqlite3_result_blob(ctx, r, n, sqlite3_free);
}

// cifras(x): the digits, read from the bytes (no other character of UTF-8
// has a byte among them).
void FuncionCifras(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int n = sqlite3_value_bytes(argv[0]);
  char* r = static_cast<char*>(sqlite3_malloc(n > 0 ? n : 1));
  if (!r) return sqlite3_result_error_nomem(ctx);
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (t[i] >= '0' && t[i] <= '9') r[k++] = t[i];
  sqlite3_result_blob(ctx, r, k, sqlite3_free);
}

// componible(x): 1 when the stored text (or blob) holds a character the
// folding composes (Componible), read from its bytes; 0 otherwise and for a
// number or NULL. What the start asks of every text an index of the folding
// holds before it rebuilds that index (bd_actualizar.cpp).
void FuncionComponible(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int tipo = sqlite3_value_type(argv[0]);
  if (tipo != SQLITE_TEXT && tipo != SQLITE_BLOB) return sqlite3_result_int(ctx, 0);
  const void* b =
      tipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(argv[0])) : sqlite3_value_blob(argv[0]);
  const int n = sqlite3_value_bytes(argv[0]);
  sqlite3_result_int(ctx, b && Componible(QByteArrayView(static_cast<const char*>(b), n)) ? 1 : 0);
}

}  // namespace

bool Componible(QStringView s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return Componible(c); });
}

bool Componible(QByteArrayView utf8) {
  return std::any_of(utf8.begin(), utf8.end(), [](char b) { return InicioDeMarca(static_cast<unsigned char>(b)); });
}

int CompararTexto(const QString& a, const QString& b) {
  const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
  if (fa == fb) return 0;
  QString pa, pb;
  ClavePrimaria(fa, &pa);
  ClavePrimaria(fb, &pb);
  const int c = pa.compare(pb);
  if (c != 0) return c < 0 ? -1 : 1;
  return fa < fb ? -1 : 1;
}

bool IgualTexto(const QString& a, const QString& b) { return a.toCaseFolded() == b.toCaseFolded(); }

int Colacion(void*, int na, const void* a, int nb, const void* b) {
  const char* ca = static_cast<const char*>(a);
  const char* cb = static_cast<const char*>(b);
  if (EsAscii(ca, na) && EsAscii(cb, nb)) return CompararAscii(ca, na, cb, nb);
  return CompararTexto(QString::fromUtf8(ca, na), QString::fromUtf8(cb, nb));
}

QByteArray ClaveOrden(const QString& s) {
  const QString plegado = s.toCaseFolded();
  QString primaria;
  ClavePrimaria(plegado, &primaria);
  QByteArray k;
  k.reserve(2 * (primaria.size() + plegado.size() + 1));
  AgregarUtf16(primaria, &k);
  k.append('\0');
  k.append('\0');
  AgregarUtf16(plegado, &k);
  return k;
}

QByteArray ClaveOrdenPrefijo(const QString& prefijo) {
  QString primaria;
  ClavePrimaria(prefijo.toCaseFolded(), &primaria);
  QByteArray k;
  AgregarUtf16(primaria, &k);
  return k;
}

QByteArray Plegado(const QString& s) { return s.toCaseFolded().toUtf8(); }

QChar LetraBuscable(QChar c) { return Letra(c); }

QString Buscable(const QString& s) {
  // A text that may need composing is folded whole and composed first (Letra
  // folds the rest letter by letter, as folding the whole would).
  QString r = Componible(s) ? Compuesto(s.toCaseFolded()) : s;
  for (QChar& c : r) c = Letra(c);
  return r;
}

QString Cifras(const QString& s) {
  QString r;
  for (QChar c : s)
    if (c >= QChar('0') && c <= QChar('9')) r += c;
  return r;
}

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
  sqlite3_create_function(db, "buscable", 1, flags, nullptr, &FuncionBuscable, nullptr, nullptr);
  sqlite3_create_function(db, "cifras", 1, flags, nullptr, &FuncionCifras, nullptr, nullptr);
  sqlite3_create_function(db, "componible", 1, flags, nullptr, &FuncionComponible, nullptr, nullptr);
}

}  // namespace conexion

}  // namespace bd
