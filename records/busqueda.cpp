#include "records/busqueda.h"

#include <algorithm>

#include "core/funcsql.h"

namespace busqueda {

namespace {

// Past every text that begins with a prefix, in the text order of the
// database (the last character there is).
const QChar kTope(0xFFFF);

bool EsAscii(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The first text after every text that begins with the prefix. For a prefix
// of plain letters and digits it is the prefix with its last character one
// higher ("mar" gives "mas"), which the database compares the quick way
// with the many names that are plain letters too.
QString Tope(const QString& p) {
  const QString l = p.toLower();
  if (EsAscii(l) && l.back().unicode() < 0x7E) {
    QString t = l;
    t.back() = QChar(t.back().unicode() + 1);
    return t;
  }
  return p + kTope;
}

// The order of the database's text collation, as a key computed once per
// text: the letters without case and accents (ñ after n), then, after a
// character below every other, the letters without case. Sorting by it
// gives the order of ORDER BY on the column (bd::CompararTexto), without
// comparing through the collation.
QString Clave(const QString& s) {
  if (EsAscii(s)) {
    const QString l = s.toLower();
    return l + QChar(0) + l;
  }
  QString k;
  k.reserve(2 * s.size() + 3);
  for (QChar c : s) {
    const QChar f = c.toCaseFolded();
    if (f == QChar(0x00F1)) {  // ñ
      k += QChar('n');
      k += QChar(0xFFFF);
    } else if (f.decompositionTag() == QChar::Canonical) {
      const QString d = f.decomposition();
      k += d.isEmpty() ? f : d.at(0).toCaseFolded();
    } else {
      k += f;
    }
  }
  return k + QChar(0) + s.toCaseFolded();
}

struct Prefijos {
  QString nombre, apellido, telefono;
};
Prefijos Limpios(const QString& nombre, const QString& apellido, const QString& telefono) {
  Prefijos p{nombre, apellido, telefono};
  for (QString* t : {&p.nombre, &p.apellido, &p.telefono}) FuncSql::QuitarApostrofoTexto(*t);
  return p;
}

// The search's text and values. ordenada: ordered by first name in SQL;
// conLike: the engine itself keeps only the texts that begin with each
// prefix (LIKE), otherwise the caller does (the range alone also takes
// the same letters with other accents).
Consulta Armar(const Prefijos& p, bool ordenada, bool conLike) {
  Consulta c;
  QStringList condiciones;
  const std::pair<const char*, const QString*> prefijos[] = {
      {"Nombre", &p.nombre}, {"Apellido", &p.apellido}, {"tel1", &p.telefono}};
  for (const auto& [columna, texto] : prefijos) {
    const QString col = QString::fromLatin1(columna);
    if (texto->isEmpty()) {
      condiciones << col + QStringLiteral(" IS NOT NULL");
      continue;
    }
    // The range lets the engine walk the column's index from the prefix on.
    condiciones << col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" < ?");
    c.params.push_back(*texto);
    c.params.push_back(Tope(*texto));
    if (conLike) {
      condiciones.back() += QStringLiteral(" AND ") + col + QStringLiteral(" LIKE ? ESCAPE '\\'");
      c.params.push_back(bd::EscaparLike(*texto) + QChar('%'));
    }
  }
  c.sql = QStringLiteral("SELECT id, Nombre, Apellido, tel1 FROM tblClientes WHERE ") +
          condiciones.join(QStringLiteral(" AND "));
  if (ordenada) c.sql += QStringLiteral(" ORDER BY Nombre");
  return c;
}

// Whether a text begins with a prefix as LIKE compares them: letters
// without case, accents counting. The prefix comes folded already.
QString Plegar(const QString& t) { return EsAscii(t) ? t.toLower() : t.toCaseFolded(); }
bool Empieza(const QString& texto, const QString& prefijoPlegado) {
  const qsizetype n = prefijoPlegado.size();
  if (n == 0) return true;
  if (texto.size() < n) return false;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = texto.at(i);
    // Letter by letter, but a text with characters beyond the first plane
    // is folded whole, as LIKE does.
    if (c.isSurrogate()) return Plegar(texto).startsWith(prefijoPlegado);
    if (c.toCaseFolded() != prefijoPlegado.at(i)) return false;
  }
  return true;
}

// Ordered in SQL when the engine walks the first names' index anyway (a
// first name typed, or nothing typed); otherwise the hits of the surname's
// or the phone's index are ordered here, once per text instead of once per
// comparison.
bool OrdenEnSql(const Prefijos& p) {
  return !p.nombre.isEmpty() || (p.apellido.isEmpty() && p.telefono.isEmpty());
}

}  // namespace

Consulta ConsultaClientes(const QString& nombre, const QString& apellido, const QString& telefono) {
  return Armar(Limpios(nombre, apellido, telefono), true, true);
}

std::vector<FilaCliente> Clientes(const QString& nombre, const QString& apellido, const QString& telefono) {
  const Prefijos p = Limpios(nombre, apellido, telefono);
  const bool enSql = OrdenEnSql(p);
  const Consulta c = Armar(p, enSql, false);
  const QString pn = Plegar(p.nombre), pa = Plegar(p.apellido), pt = Plegar(p.telefono);
  std::vector<FilaCliente> r;
  r.reserve(1024);
  bd::Uso u(BdBusqueda);
  BdBusqueda.Recorrer(c.sql, c.params, [&](const bd::Fila& f) {
    FilaCliente fila{f.Texto(0), f.Texto(1), f.Texto(2), f.Texto(3)};
    if (Empieza(fila.nombre, pn) && Empieza(fila.apellido, pa) && Empieza(fila.telefono, pt))
      r.push_back(std::move(fila));
  });
  if (enSql) return r;
  std::vector<std::pair<QString, size_t>> claves;
  claves.reserve(r.size());
  for (size_t i = 0; i < r.size(); ++i) claves.emplace_back(Clave(r[i].nombre), i);
  // Stable: clients of the same first name stay in the order they came.
  std::stable_sort(claves.begin(), claves.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<FilaCliente> ordenadas;
  ordenadas.reserve(r.size());
  for (const auto& k : claves) ordenadas.push_back(std::move(r[k.second]));
  return ordenadas;
}

}  // namespace busqueda
