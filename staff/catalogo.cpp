#include "staff/catalogo.h"

#include <algorithm>

#include "platform/vb.h"

namespace Catalogo {

namespace {

// A listing's fields in grid order, their headers and its sort fields by
// clicked column. Only names from these lists reach the SQL text.
struct Columnas {
  const char* campos[kColumnas];  // "" for a column left empty
  int encabezados[kColumnas];
  const char* orden[kColumnas];
};

const Columnas kProductos = {{"id", "Descripcion", "cat", "Preciovta", "cantactual", "comisvend", "stockmin"},
                             {29, 375, 49, 388, 376, 390, 383},
                             {"id", "Descripcion", "cat", "Preciovta", "cantactual", "comisvend", "stockmin"}};
const Columnas kServicios = {{"id", "Descripcion", "cat", "Precio", "Duracion", "comisserv", ""},
                             {29, 375, 49, 388, 289, 373, 0},
                             {"id", "Descripcion", "cat", "Precio", "Duracion", "comisserv", "Descripcion"}};
const Columnas kVentas = {{"fecha", "IdTReal", "NombCli", "ApeCli", "CantComp", "Precio", "Emp"},
                          {247, 637, 302, 638, 578, 388, 230},
                          {"fecha", "IdTReal", "NombCli", "ApeCli", "CantComp", "Precio", "Emp"}};
const Columnas kStockBajo = {{"id", "Descripcion", "cat", "proveed", "cantactual", "comisvend", "stockmin"},
                             {29, 375, 49, 368, 376, 390, 383},
                             {"id", "Descripcion", "cat", "proveed", "cantactual", "comisvend", "stockmin"}};

std::vector<int> Encabezados(const Columnas& c) { return {std::begin(c.encabezados), std::end(c.encabezados)}; }

QString Orden(const Columnas& c, int columna) {
  return QString::fromLatin1(c.orden[columna >= 0 && columna < kColumnas ? columna : 0]);
}

QString Lista(const Columnas& c) {
  QStringList l;
  for (const char* campo : c.campos) l << (*campo ? QString::fromLatin1(campo) : QStringLiteral("NULL"));
  return l.join(QStringLiteral(", "));
}

// The rows as the grid shows them: each value as text, a date as the short
// date; a field without a value empty.
Listado Leer(const Columnas& c, const QString& sql, const bd::Params& p) {
  Listado l{Encabezados(c), {}};
  bd::Uso uso(BdBusqueda);
  BdBusqueda.Recorrer(sql, p, [&](const bd::Fila& f) {
    QStringList fila;
    for (int i = 0; i < kColumnas; ++i) {
      if (QLatin1StringView(c.campos[i]) == QLatin1StringView("fecha")) {
        const QDate d = f.Fecha(i);
        fila << (d.isValid() ? vb::TextoFecha(d) : f.Texto(i));
      } else if (f.EsNumero(i)) {
        fila << vb::CStr(f.Num(i));
      } else {
        fila << f.Texto(i);
      }
    }
    l.filas.push_back(fila);
  });
  return l;
}

QString Contiene(const QString& texto) { return QChar('%') + bd::EscaparLike(texto) + QChar('%'); }

// A key as a value: its bytes, made a blob by the statement (CAST(? AS BLOB)).
bd::Valor ValorClave(const QByteArray& k) { return bd::Valor(k.toStdString()); }

// The index that keeps a description's lines in a column's order (beside it
// the ticket descending and the line ascending), or none.
const char* IndiceDeVentas(int columna) {
  if (columna <= 0 || columna >= kColumnas) return "ixFactDescripClave";  // the date
  if (QLatin1StringView(kVentas.orden[columna]) == QLatin1StringView("Precio")) return "ixFactDescripPrecio";
  return nullptr;
}

// A value as the database orders a column without a collation: no value
// first, then numbers, then texts by their bytes.
struct ValorDeOrden {
  int clase = 0;
  double numero = 0;
  QByteArray texto;
};

ValorDeOrden LeerValorDeOrden(const bd::Fila& f, int i) {
  if (f.EsNulo(i)) return {};
  if (f.EsNumero(i)) return {1, f.Num(i), {}};
  return {2, 0, f.Utf8(i).toByteArray()};
}

int Comparar(const ValorDeOrden& a, const ValorDeOrden& b) {
  if (a.clase != b.clase) return a.clase < b.clase ? -1 : 1;
  if (a.clase == 1) return a.numero < b.numero ? -1 : a.numero > b.numero ? 1 : 0;
  return a.texto < b.texto ? -1 : a.texto > b.texto ? 1 : 0;
}

}  // namespace

std::vector<int> EncabezadosCatalogo(const QString& tipo) {
  if (tipo == QStringLiteral("P")) return Encabezados(kProductos);
  if (tipo == QStringLiteral("S")) return Encabezados(kServicios);
  return {};
}
std::vector<int> EncabezadosVentas() { return Encabezados(kVentas); }
std::vector<int> EncabezadosStockBajo() { return Encabezados(kStockBajo); }

Listado BuscarCatalogo(const QString& texto, const QString& tipo, int columna) {
  const Columnas* c = tipo == QStringLiteral("P") ? &kProductos : tipo == QStringLiteral("S") ? &kServicios : nullptr;
  if (!c) return {};
  const QString tabla = c == &kProductos ? QStringLiteral("tblProductos") : QStringLiteral("tblServicios");
  return Leer(
      *c,
      QStringLiteral("SELECT %1 FROM %2 WHERE buscable(Descripcion) LIKE ? ESCAPE '\\' OR id LIKE ? ESCAPE '\\' "
                     "ORDER BY %3 ASC, id ASC")
          .arg(Lista(*c), tabla, Orden(*c, columna)),
      {bd::ContieneBuscable(texto), Contiene(texto)});
}

Listado BuscarVentas(const QString& texto, int columna, int desde, int cuantas) {
  Listado l{Encabezados(kVentas), {}};
  if (texto.isEmpty() || cuantas <= 0) return l;
  desde = std::max(desde, 0);
  bd::Uso uso(BdBusqueda);
  // The distinct descriptions, in the index's order: from each, the next is
  // the first one past its key. Texts the database holds equal (letters in
  // any case) have one key, match or not alike, and their lines are read
  // together below.
  const bd::Valor patron = bd::ContieneBuscable(texto);
  QStringList descripciones;
  QByteArray anterior;
  for (;;) {
    const bd::Recordset rs = BdBusqueda.OpenRecordset(
        QStringLiteral(
            "SELECT Descrip, buscable(Descrip) LIKE ?2 ESCAPE '\\' FROM tblFact INDEXED BY ixFactDescripClave "
            "WHERE clave_unocase(Descrip) > CAST(?1 AS BLOB) ORDER BY clave_unocase(Descrip) LIMIT 1"),
        {ValorClave(anterior), patron});
    if (rs.Vacio()) break;
    // The next description's key is past the last one's; a key in the index
    // that is not (written by a copy that folds another way) would bring the
    // same description back without end.
    const QByteArray clave = bd::ClaveOrden(rs[0].Texto());
    if (!anterior.isEmpty() && clave <= anterior) {
      bd::conexion::ClaveDesfasada("ixFactDescripClave");
      break;
    }
    anterior = clave;
    if (rs[1].Entero() == 1) descripciones << rs[0].Texto();
  }
  // An empty description contains no text.
  if (descripciones.isEmpty()) return l;

  const QString campos = Lista(kVentas);
  const char* indice = IndiceDeVentas(columna);
  // Sorted by a column no index keeps in order: every line of those
  // descriptions, sorted; only the page is kept.
  if (!indice) {
    QString en;
    bd::Params p;
    for (const QString& d : descripciones) {
      en += en.isEmpty() ? QStringLiteral("CAST(? AS BLOB)") : QStringLiteral(", CAST(? AS BLOB)");
      p.push_back(ValorClave(bd::ClaveOrden(d)));
    }
    p.push_back(cuantas + 1);
    p.push_back(desde);
    l = Leer(kVentas,
             QStringLiteral("SELECT %1 FROM tblFact INDEXED BY ixFactDescripClave WHERE clave_unocase(Descrip) IN (%2) "
                            "ORDER BY %3 DESC, IdTReal DESC, Item ASC LIMIT ? OFFSET ?")
                 .arg(campos, en, Orden(kVentas, columna)),
             p);
    l.hayMas = int(l.filas.size()) > cuantas;
    if (l.hayMas) l.filas.pop_back();
    return l;
  }

  // By a column an index keeps in order for each description (the date,
  // newest first, or the price, highest first): the first desde + cuantas + 1
  // lines of each description in the index's order, as their keys, merged;
  // then the page's lines read by their ticket and item.
  struct Clave {
    ValorDeOrden valor;
    qint64 ticket = 0, item = 0;
  };
  const auto antes = [](const Clave& a, const Clave& b) {
    // The column descending, then the ticket descending, then the line
    // ascending.
    if (const int c = Comparar(a.valor, b.valor); c != 0) return c > 0;
    if (a.ticket != b.ticket) return a.ticket > b.ticket;
    return a.item < b.item;
  };
  const int hasta = desde + cuantas + 1;
  const QString columnaOrden = Orden(kVentas, columna);
  const QString sqlClaves = QStringLiteral(
                                "SELECT %1, IdTReal, Item FROM tblFact INDEXED BY %2 "
                                "WHERE clave_unocase(Descrip) = CAST(? AS BLOB) "
                                "ORDER BY %1 DESC, IdTReal DESC, Item ASC LIMIT ?")
                                .arg(columnaOrden, QString::fromLatin1(indice));
  std::vector<Clave> claves;
  for (const QString& d : descripciones)
    BdBusqueda.Recorrer(sqlClaves, {ValorClave(bd::ClaveOrden(d)), hasta}, [&](const bd::Fila& f) {
      claves.push_back({LeerValorDeOrden(f, 0), f.Entero(1), f.Entero(2)});
    });
  std::sort(claves.begin(), claves.end(), antes);
  l.hayMas = int(claves.size()) > desde + cuantas;
  const QString sql = QStringLiteral("SELECT %1 FROM tblFact WHERE IdTReal = ? AND Item = ?").arg(campos);
  for (int i = desde; i < desde + cuantas && i < int(claves.size()); ++i) {
    const Listado una = Leer(kVentas, sql, {claves[size_t(i)].ticket, claves[size_t(i)].item});
    l.filas.insert(l.filas.end(), una.filas.begin(), una.filas.end());
  }
  return l;
}

Listado ListarStockBajo(int columna) {
  return Leer(kStockBajo,
              QStringLiteral("SELECT %1 FROM tblProductos WHERE cantactual < stockmin ORDER BY %2 ASC, id ASC")
                  .arg(Lista(kStockBajo), Orden(kStockBajo, columna)),
              {});
}

}  // namespace Catalogo
