#include "records/busqueda.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

#include "core/funcsql.h"

namespace busqueda {

namespace {

bool EsAscii(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// What was typed, as the search compares it: the names as typed (folded
// below), the phone by its digits alone.
struct Prefijos {
  QString nombre, apellido, telefono;
};
Prefijos Limpios(const QString& nombre, const QString& apellido, const QString& telefono) {
  Prefijos p{nombre, apellido, telefono};
  for (QString* t : {&p.nombre, &p.apellido, &p.telefono}) FuncSql::QuitarApostrofoTexto(*t);
  p.telefono = bd::Cifras(p.telefono);
  return p;
}

// Whether a name begins with a prefix as the desk's searches compare them:
// letters without case or accents, ñ a letter of its own (bd::Buscable).
bool Empieza(const QString& texto, const QString& prefijoPlegado) {
  return bd::Buscable(texto).startsWith(prefijoPlegado);
}
// The same on the stored bytes, read character by character as far as the
// prefix goes: most rows of a walk are turned away, and none needs a text
// made for it. A character the folding composes (from U+0300 on: a
// combining mark may make a letter with the one before it, "N" + U+0303 is
// ñ, not n), met in the prefix's length or right after a letter read there,
// or bytes that are no UTF-8, send the row to the text's own reading, which
// composes them.
bool Empieza(QByteArrayView utf8, const QString& prefijo) {
  const qsizetype n = utf8.size();
  const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(utf8[k]); };
  const auto sigue = [&](qsizetype k) { return k < n && (byte(k) & 0xC0) == 0x80; };
  const auto marca = [&](qsizetype k) { return k < n && bd::InicioDeMarca(byte(k)); };
  const auto porTexto = [&] { return Empieza(QString::fromUtf8(utf8), prefijo); };
  qsizetype i = 0;
  for (const QChar p : prefijo) {
    if (i >= n) return false;
    const unsigned char b = byte(i);
    char16_t c;
    if (b < 0x80) {
      c = (b >= 'A' && b <= 'Z') ? char16_t(b - 'A' + 'a') : char16_t(b);
      i += 1;
    } else if (b >= 0xC2 && !bd::InicioDeMarca(b) && sigue(i + 1)) {
      c = bd::LetraBuscable(QChar(char16_t(((b & 0x1F) << 6) | (byte(i + 1) & 0x3F)))).unicode();
      i += 2;
    } else {
      return porTexto();
    }
    if (c != p.unicode()) return marca(i) && porTexto();
  }
  return !marca(i) || porTexto();
}
// Whether the digits of a stored phone begin with the typed ones.
bool EmpiezanCifras(QByteArrayView utf8, const QByteArray& cifras) {
  qsizetype j = 0;
  for (qsizetype i = 0; i < utf8.size() && j < cifras.size(); ++i) {
    const char b = utf8[i];
    if (b < '0' || b > '9') continue;
    if (b != cifras[j]) return false;
    ++j;
  }
  return j == cifras.size();
}

// The statements a search ran, when the benchmark asks for them.
std::vector<Consulta>* gRegistro = nullptr;

// Runs a statement that ends in "LIMIT ?" with `limite` as its last value,
// row by row while `f` answers true; gives how many rows were read. The
// statement is recorded with the rows it really read as its limit.
int Leer(const QString& sql, bd::Params params, int limite, const std::function<bool(const bd::Fila&)>& f) {
  params.push_back(limite);
  int leidas = 0;
  BdBusqueda.RecorrerMientras(sql, params, [&](const bd::Fila& fila) {
    ++leidas;
    return f(fila);
  });
  if (gRegistro) {
    params.back() = leidas;
    gRegistro->push_back({sql, std::move(params)});
  }
  return leidas;
}

bd::Valor Blob(const QByteArray& b) { return bd::Valor(b.toStdString()); }
const QString kBlob = QStringLiteral("CAST(? AS BLOB)");
const QString kClave = QStringLiteral("clave_unocase(Nombre)");

QByteArray BuscableUtf8(const QString& t) { return bd::Buscable(t).toUtf8(); }
QByteArray CifrasLatin1(const QString& t) { return t.toLatin1(); }  // digits already

// The clients in first-name order, all of them or one run of them: those of
// one surname as the desk's search compares it, or of one beginning (three
// digits) of the home phone. Each is an index ordered by the first names' key
// and then by row, so a run is read in the list's order from any place in it.
struct Camino {
  const char* indice;
  const char* grupo;                      // the run's expression, the index's first column (none: every client)
  QByteArray (*clave)(const QString& t);  // the typed text as a value of that expression
};
constexpr Camino kPorNombre{"ixClientesOrden", nullptr, nullptr};
constexpr Camino kPorApellido{"ixClientesApellidoBuscable", "buscable(Apellido)", &BuscableUtf8};
constexpr Camino kPorTelefono{"ixClientesTelCifras", "substr(cifras(tel1), 1, 3)", &CifrasLatin1};
// How many digits of a phone a run of kPorTelefono shares.
constexpr int kLargoTelefono = 3;
// More runs than this are not merged: the first names are walked instead.
constexpr int kMaxCorridas = 32;
// A statement's limit where the walk itself stops reading.
constexpr int kSinLimite = 1 << 30;

// A client read, with its place in the list (its key only where runs are
// merged).
struct Leida {
  FilaCliente f;
  QByteArray clave;
  bool operator<(const Leida& o) const { return clave != o.clave ? clave < o.clave : f.fila < o.f.fila; }
};

// What the search keeps of a row: a value in each of the three columns,
// beginning with its prefix.
class Filtro {
 public:
  explicit Filtro(const Prefijos& p)
      : n_(bd::Buscable(p.nombre)), a_(bd::Buscable(p.apellido)), t_(p.telefono.toLatin1()) {}
  enum Resultado { Si, NoPorNombre, No };
  Resultado Probar(const bd::Fila& f, Leida& l) const {
    const QByteArrayView n = f.Utf8(1), a = f.Utf8(2), t = f.Utf8(3);
    if (n.isNull() || !Empieza(n, n_)) return NoPorNombre;
    if (a.isNull() || t.isNull() || !Empieza(a, a_) || !EmpiezanCifras(t, t_)) return No;
    l.f = {f.Texto(0), QString::fromUtf8(n), QString::fromUtf8(a), QString::fromUtf8(t), f.Entero(4)};
    return Si;
  }

 private:
  QString n_, a_;  // the typed names, folded
  QByteArray t_;   // the typed digits
};

// A place in first-name order: after the row `fila` of the first name's key
// (igual), or after every row of that key. The key is computed when a
// statement needs it, not for every row read.
struct Lugar {
  QString nombre;
  qint64 fila = 0;
  bool igual = false;
  QByteArray Clave() const { return bd::ClaveOrden(nombre); }
};

// One run read in order from a place on, within the first names' range
// [desde, hasta) of the typed first name (hasta empty: no end).
class Corrida {
 public:
  Corrida(const Camino& c, QByteArray grupo, const QByteArray& desde, const QByteArray& hasta, const Filtro& filtro,
          const Lugar* despues, bool conClave)
      : camino_(c), grupo_(std::move(grupo)), desde_(desde), hasta_(hasta), filtro_(filtro), conClave_(conClave) {
    if (despues) lugar_ = *despues;
    empezada_ = despues != nullptr;
  }

  // Reads until `quiero` more hits are kept or the run ends. A row whose
  // first name is not the typed one leaves out every row of that first name
  // (the walk goes on past its key).
  void Leer(int quiero) {
    while (quiero > 0 && !agotada_) {
      bd::Params v;
      QString cond;
      if (camino_.grupo) {
        cond = QString::fromLatin1(camino_.grupo) + QStringLiteral(" = ") + kBlob + QStringLiteral(" AND ");
        v.push_back(Blob(grupo_));
      }
      const bool igual = empezada_ && lugar_.igual;
      if (igual) {
        cond += kClave + QStringLiteral(" = ") + kBlob + QStringLiteral(" AND rowid > ?");
        v.push_back(Blob(lugar_.Clave()));
        v.push_back(lugar_.fila);
      } else {
        cond += kClave + (empezada_ ? QStringLiteral(" > ") : QStringLiteral(" >= ")) + kBlob;
        v.push_back(Blob(empezada_ ? lugar_.Clave() : desde_));
        if (!hasta_.isEmpty()) {
          cond += QStringLiteral(" AND ") + kClave + QStringLiteral(" < ") + kBlob;
          v.push_back(Blob(hasta_));
        }
      }
      // Within one key the rows are in row order (the engine would sort
      // them if told the key too).
      const QString sql = QStringLiteral(
                              "SELECT id, Nombre, Apellido, tel1, rowid FROM tblClientes INDEXED BY %1 "
                              "WHERE %2 ORDER BY %3rowid LIMIT ?")
                              .arg(QString::fromLatin1(camino_.indice), cond, igual ? QString() : kClave + ", ");
      bool saltar = false;
      // The limit only bounds the statement: the walk stops itself.
      busqueda::Leer(sql, std::move(v), kSinLimite, [&](const bd::Fila& f) {
        Leida l;
        const Filtro::Resultado r = filtro_.Probar(f, l);
        empezada_ = true;
        if (r == Filtro::NoPorNombre) {
          // Every row of this first name fails alike: go on after its key.
          lugar_ = {f.Texto(1), 0, false};
          saltar = true;
          return false;
        }
        if (r == Filtro::Si) {
          lugar_ = {l.f.nombre, l.f.fila, true};
          if (conClave_) l.clave = bd::ClaveOrden(l.f.nombre);
          hallados.push_back(std::move(l));
          --quiero;
        } else {
          lugar_ = {f.Texto(1), f.Entero(4), true};
        }
        return quiero > 0;
      });
      if (saltar || quiero == 0) continue;
      // The statement ended: the rows of the key end here, then the run's.
      if (igual)
        lugar_.igual = false;
      else
        agotada_ = true;
    }
  }
  bool Agotada() const { return agotada_; }

  std::deque<Leida> hallados;

 private:
  const Camino& camino_;
  QByteArray grupo_, desde_, hasta_;
  const Filtro& filtro_;
  const bool conClave_;
  Lugar lugar_;
  bool empezada_ = false;
  bool agotada_ = false;
};

// The values of a run's expression that begin with `prefijo`, in order; more
// than `maximo` is given as maximo + 1 of them.
std::vector<QByteArray> Grupos(const Camino& c, const QByteArray& prefijo, int maximo) {
  std::vector<QByteArray> r;
  if (prefijo.size() >= kLargoTelefono && &c == &kPorTelefono) {
    r.push_back(prefijo.left(kLargoTelefono));
    return r;
  }
  const QByteArray hasta = bd::Sucesor(prefijo);
  const QString g = QString::fromLatin1(c.grupo);
  QByteArray desde = prefijo;
  bool primero = true;
  while (int(r.size()) <= maximo) {
    bd::Params v{Blob(desde)};
    QString sql = QStringLiteral("SELECT %1 FROM tblClientes INDEXED BY %2 WHERE %1 %3 ")
                      .arg(g, QString::fromLatin1(c.indice), primero ? QStringLiteral(">=") : QStringLiteral(">")) +
                  kBlob;
    if (!hasta.isEmpty()) {
      sql += QStringLiteral(" AND %1 < ").arg(g) + kBlob;
      v.push_back(Blob(hasta));
    }
    sql += QStringLiteral(" ORDER BY 1 LIMIT ?");
    bool hay = false;
    busqueda::Leer(sql, std::move(v), 1, [&](const bd::Fila& f) {
      const QByteArrayView b = f.Utf8(0);
      desde = QByteArray(b.data(), b.size());
      hay = true;
      return true;
    });
    if (!hay) break;
    r.push_back(desde);
    primero = false;
  }
  return r;
}

Pagina Buscar(const Prefijos& p, const Marca* despues, int cuantas) {
  bd::Uso u(BdBusqueda);
  const Filtro filtro(p);
  const QByteArray desde = bd::ClaveOrdenPrefijo(p.nombre);
  const QByteArray hasta = desde.isEmpty() ? QByteArray() : bd::Sucesor(desde);
  Lugar marca;
  if (despues) marca = {despues->nombre, despues->fila, true};

  // The runs to merge: those of the typed surname or phone beginning that
  // has fewer, or the first names' whole.
  const Camino* camino = &kPorNombre;
  std::vector<QByteArray> grupos{QByteArray()};
  const std::pair<const Camino*, const QString*> tecleados[] = {{&kPorApellido, &p.apellido},
                                                                {&kPorTelefono, &p.telefono}};
  for (const auto& [c, texto] : tecleados) {
    if (texto->isEmpty()) continue;
    // Only fewer runs than the surname's would be taken.
    const int maximo = camino == &kPorNombre ? kMaxCorridas : int(grupos.size()) - 1;
    if (maximo < 0) continue;
    std::vector<QByteArray> g = Grupos(*c, c->clave(*texto), maximo);
    if (int(g.size()) > maximo) continue;
    camino = c;
    grupos = std::move(g);
  }
  Pagina r;
  if (grupos.empty()) return r;
  std::vector<std::unique_ptr<Corrida>> corridas;
  for (const QByteArray& g : grupos)
    corridas.push_back(
        std::make_unique<Corrida>(*camino, g, desde, hasta, filtro, despues ? &marca : nullptr, grupos.size() > 1));
  // A page and one more hit in all: one run reads them at once, merged runs
  // a few at a time each.
  const int lote = corridas.size() == 1 ? cuantas + 1 : std::clamp(2 * (cuantas + 1) / int(corridas.size()), 4, 16);
  auto llenar = [&](Corrida& c) {
    if (c.hallados.empty() && !c.Agotada()) c.Leer(std::min(lote, cuantas + 1 - int(r.filas.size())));
  };
  for (auto& c : corridas) llenar(*c);
  r.filas.reserve(size_t(cuantas));
  for (;;) {
    Corrida* menor = nullptr;
    for (auto& c : corridas)
      if (!c->hallados.empty() && (!menor || c->hallados.front() < menor->hallados.front())) menor = c.get();
    if (!menor) break;
    if (int(r.filas.size()) == cuantas) {
      r.hayMas = true;
      break;
    }
    r.filas.push_back(std::move(menor->hallados.front().f));
    menor->hallados.pop_front();
    llenar(*menor);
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
  return p + QChar(0xFFFF);  // past every text there is
}

std::vector<Consulta> ConsultasClientes(const QString& nombre, const QString& apellido, const QString& telefono,
                                        const Marca* despues, int cuantas) {
  std::vector<Consulta> r;
  gRegistro = &r;
  try {
    Buscar(Limpios(nombre, apellido, telefono), despues, cuantas);
  } catch (...) {
    gRegistro = nullptr;
    throw;
  }
  gRegistro = nullptr;
  return r;
}

Pagina Clientes(const QString& nombre, const QString& apellido, const QString& telefono, const Marca* despues,
                int cuantas) {
  return Buscar(Limpios(nombre, apellido, telefono), despues, cuantas);
}

}  // namespace busqueda
