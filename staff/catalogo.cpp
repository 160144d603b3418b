#include "staff/catalogo.h"

#include "appointments/turnos.h"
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
        fila << (d.isValid() ? FuncTurnera::TextoFecha(d) : f.Texto(i));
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

}  // namespace

std::vector<int> EncabezadosCatalogo(const QString& tipo) {
  if (tipo == QStringLiteral("P")) return Encabezados(kProductos);
  if (tipo == QStringLiteral("S")) return Encabezados(kServicios);
  return {};
}
std::vector<int> EncabezadosVentas() { return Encabezados(kVentas); }
std::vector<int> EncabezadosStockBajo() { return Encabezados(kStockBajo); }

Listado BuscarCatalogo(const QString& texto, const QString& tipo, int columna) {
  const Columnas* c = tipo == QStringLiteral("P")   ? &kProductos
                      : tipo == QStringLiteral("S") ? &kServicios
                                                    : nullptr;
  if (!c) return {};
  const QString tabla = c == &kProductos ? QStringLiteral("tblProductos") : QStringLiteral("tblServicios");
  const QString patron = Contiene(texto);
  return Leer(*c,
              QStringLiteral("SELECT %1 FROM %2 WHERE Descripcion LIKE ? ESCAPE '\\' OR id LIKE ? ESCAPE '\\' "
                             "ORDER BY %3 ASC, id ASC")
                  .arg(Lista(*c), tabla, Orden(*c, columna)),
              {patron, patron});
}

Listado BuscarVentas(const QString& texto, int columna) {
  if (texto.isEmpty()) return {Encabezados(kVentas), {}};
  return Leer(kVentas,
              QStringLiteral("SELECT %1 FROM tblFact WHERE Descrip LIKE ? ESCAPE '\\' "
                             "ORDER BY %2 DESC, IdTReal DESC, Item ASC")
                  .arg(Lista(kVentas), Orden(kVentas, columna)),
              {Contiene(texto)});
}

Listado ListarStockBajo(int columna) {
  return Leer(kStockBajo,
              QStringLiteral("SELECT %1 FROM tblProductos WHERE cantactual < stockmin ORDER BY %2 ASC, id ASC")
                  .arg(Lista(kStockBajo), Orden(kStockBajo, columna)),
              {});
}

}  // namespace Catalogo
