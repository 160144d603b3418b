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

// The index a search reads: the first names' walked in their order, or the
// short range of a surname's or a phone's beginning, read whole and ordered
// here.
struct Camino {
  const char* indice;
  const char* columna;  // the column the index holds
};
constexpr Camino kPorNombre{"ixClientesNombre", "Nombre"};
constexpr Camino kPorApellido{"ixClientesApellido", "Apellido"};
constexpr Camino kPorTelefono{"ixClientesTel1", "tel1"};

// A beginning of a surname or phone shared by at most this many clients is
// read whole when the hits are too scattered among the first names for a
// walk to find a page of them soon.
constexpr int kPocos = 3000;
// How many rows of the first names a walk reads, per row of the page, before
// it looks for such a short range.
constexpr int kFilasPorHallado = 5;

// How many clients have a value of the camino's column in the range of the
// prefix, counted on its index alone up to kPocos + 1.
int EnRango(const Camino& camino, const QString& prefijo) {
  return int(BdBusqueda
                 .Escalar(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM tblClientes INDEXED BY %1 WHERE %2 >= ? "
                                         "AND %2 < ? LIMIT %3)")
                              .arg(QString::fromLatin1(camino.indice), QString::fromLatin1(camino.columna))
                              .arg(kPocos + 1),
                          {prefijo, Tope(prefijo)})
                 .Entero());
}

// The shortest range of the typed surname and phone, when one is short.
const Camino* RangoCorto(const Prefijos& p) {
  const Camino* c = nullptr;
  int menor = kPocos + 1;
  const std::pair<const Camino*, const QString*> tecleados[] = {{&kPorApellido, &p.apellido},
                                                                {&kPorTelefono, &p.telefono}};
  for (const auto& [camino, texto] : tecleados) {
    if (texto->isEmpty()) continue;
    const int n = EnRango(*camino, *texto);
    if (n < menor) {
      menor = n;
      c = camino;
    }
  }
  return c;
}

// The search's text and values on a path. The engine itself keeps only the
// clients with a value beginning with the prefix (LIKE) in the index's
// column, where it costs no read of the row, and with conLike in every
// column; otherwise the caller does, on every row the engine reads.
// ordenada: after the mark and ordered by first name in SQL; limite: at
// most that many rows (0: all).
Consulta Armar(const Prefijos& p, const Camino& camino, bool conLike, bool ordenada, const Marca* despues,
               int limite) {
  Consulta c;
  QStringList condiciones;
  const std::pair<const char*, const QString*> prefijos[] = {
      {"Nombre", &p.nombre}, {"Apellido", &p.apellido}, {"tel1", &p.telefono}};
  for (const auto& [columna, texto] : prefijos) {
    if (!conLike && qstrcmp(columna, camino.columna) != 0) continue;
    const QString col = QString::fromLatin1(columna);
    if (texto->isEmpty()) {
      condiciones << col + QStringLiteral(" IS NOT NULL");
      continue;
    }
    // The range lets the engine walk the column's index from the prefix on.
    condiciones << col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" < ? AND ") + col +
                       QStringLiteral(" LIKE ? ESCAPE '\\'");
    c.params.push_back(*texto);
    c.params.push_back(Tope(*texto));
    c.params.push_back(bd::EscaparLike(*texto) + QChar('%'));
  }
  if (ordenada && despues) {
    condiciones << QStringLiteral("(Nombre, rowid) > (?, ?)");
    c.params.push_back(despues->nombre);
    c.params.push_back(despues->fila);
  }
  c.sql = QStringLiteral("SELECT id, Nombre, Apellido, tel1, rowid FROM tblClientes INDEXED BY %1 WHERE ")
              .arg(QString::fromLatin1(camino.indice)) +
          condiciones.join(QStringLiteral(" AND "));
  if (ordenada) c.sql += QStringLiteral(" ORDER BY Nombre, rowid");
  if (limite > 0) c.sql += QStringLiteral(" LIMIT %1").arg(limite);
  return c;
}

// Whether a text begins with a prefix as LIKE compares them: letters
// without case, accents counting.
QString Plegar(const QString& t) { return EsAscii(t) ? t.toLower() : t.toCaseFolded(); }
struct Prefijo {
  explicit Prefijo(const QString& p) : plegado(Plegar(p)), ascii(EsAscii(plegado)) {
    if (ascii) bytes = plegado.toLatin1();
  }
  QString plegado;
  bool ascii;
  QByteArray bytes;  // the folded prefix, when it is plain ASCII
};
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
// The same on the stored bytes: most rows of a walk are turned away, and a
// plain ASCII prefix needs no text made for them.
bool Empieza(QByteArrayView utf8, const Prefijo& p) {
  if (p.plegado.isEmpty()) return true;
  if (!p.ascii) return Empieza(QString::fromUtf8(utf8), p.plegado);
  const qsizetype n = p.bytes.size();
  if (utf8.size() < n) return false;
  for (qsizetype i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // A character beyond ASCII may still fold to a plain letter.
    if (b >= 0x80) return Empieza(QString::fromUtf8(utf8), p.plegado);
    const char l = (b >= 'A' && b <= 'Z') ? char(b - 'A' + 'a') : char(b);
    if (l != p.bytes[i]) return false;
  }
  return true;
}

// One page of the search, and the index that answered it.
Pagina Buscar(const Prefijos& p, const Marca* despues, int cuantas, const Camino*& camino) {
  const Prefijo pn(p.nombre), pa(p.apellido), pt(p.telefono);
  // What the engine left to check: a value in each of the three columns,
  // beginning with its prefix. The hit is written into `h`.
  auto hallar = [&](const bd::Fila& f, FilaCliente& h) {
    const QByteArrayView n = f.Utf8(1), a = f.Utf8(2), t = f.Utf8(3);
    if (n.isNull() || a.isNull() || t.isNull() || !Empieza(n, pn) || !Empieza(a, pa) || !Empieza(t, pt))
      return false;
    h = {f.Texto(0), QString::fromUtf8(n), QString::fromUtf8(a), QString::fromUtf8(t), f.Entero(4)};
    return true;
  };
  Pagina r;
  r.filas.reserve(size_t(cuantas));
  bd::Uso u(BdBusqueda);

  // The first names in order, from the mark on, until the page is full and
  // one more hit shows there are more, or until `presupuesto` rows were read
  // (then `ultima` is the last of them).
  Marca ultima;
  auto caminar = [&](const Marca* desde, int presupuesto) {
    const Consulta c = Armar(p, kPorNombre, false, true, desde, 0);
    int leidas = 0;
    bool cortada = false;
    BdBusqueda.RecorrerMientras(c.sql, c.params, [&](const bd::Fila& f) {
      FilaCliente h;
      if (hallar(f, h)) {
        if (int(r.filas.size()) == cuantas) {
          r.hayMas = true;
          return false;
        }
        r.filas.push_back(std::move(h));
      }
      if (presupuesto > 0 && ++leidas == presupuesto) {
        ultima = {f.Texto(1), f.Entero(4)};
        cortada = true;
        return false;
      }
      return true;
    });
    return cortada;
  };
  camino = &kPorNombre;
  if (!caminar(despues, kFilasPorHallado * cuantas)) return r;
  // Half a page found already: as many rows again finish it.
  const Marca desde = ultima;
  if (2 * int(r.filas.size()) >= cuantas) {
    caminar(&desde, 0);
    return r;
  }

  // The hits are scattered: a short range of the surname or phone holds
  // them all, read whole; otherwise the walk goes on where it stopped.
  const Camino* corto = RangoCorto(p);
  if (!corto) {
    caminar(&desde, 0);
    return r;
  }
  camino = corto;
  r = {};
  const Consulta c = Armar(p, *corto, false, false, nullptr, 0);
  std::vector<FilaCliente> hallados;
  BdBusqueda.Recorrer(c.sql, c.params, [&](const bd::Fila& f) {
    FilaCliente h;
    if (hallar(f, h)) hallados.push_back(std::move(h));
  });
  // In the database's order of first names and then of rows, the key of
  // each text computed once instead of once per comparison.
  using Orden = std::pair<QString, qint64>;
  std::vector<std::pair<Orden, size_t>> claves;
  claves.reserve(hallados.size());
  for (size_t i = 0; i < hallados.size(); ++i) claves.push_back({{Clave(hallados[i].nombre), hallados[i].fila}, i});
  std::sort(claves.begin(), claves.end());
  auto k = claves.begin();
  if (despues) {
    const Orden marca{Clave(despues->nombre), despues->fila};
    k = std::upper_bound(claves.begin(), claves.end(), marca,
                         [](const Orden& m, const auto& c) { return m < c.first; });
  }
  for (; k != claves.end(); ++k) {
    if (int(r.filas.size()) == cuantas) {
      r.hayMas = true;
      break;
    }
    r.filas.push_back(std::move(hallados[k->second]));
  }
  return r;
}

}  // namespace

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


Consulta ConsultaClientes(const QString& nombre, const QString& apellido, const QString& telefono,
                          const Marca* despues, int cuantas) {
  const Prefijos p = Limpios(nombre, apellido, telefono);
  const Camino* camino = nullptr;
  Buscar(p, despues, cuantas, camino);
  return Armar(p, *camino, true, true, despues, cuantas + 1);
}

Pagina Clientes(const QString& nombre, const QString& apellido, const QString& telefono, const Marca* despues,
                int cuantas) {
  const Camino* camino = nullptr;
  return Buscar(Limpios(nombre, apellido, telefono), despues, cuantas, camino);
}

}  // namespace busqueda
