#include "records/buscar.h"

#include "core/funcsql.h"
#include "core/funcsql_edicion.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "records/busqueda.h"

namespace BusquedaAvanzada {

namespace {

constexpr std::pair<const char*, const char*> kCriterios[] = {
    {"tblClientes", "tblCamposClientes"},
    {"tblProductos", "tblCamposProductos"},
    {"tblServicios", "tblCamposServicios"},
    {"tblEmpleados", "tblCamposEmpleados"},
};

// The master table's own name, "" for any other.
QString Maestra(const QString& tabla) {
  const FuncSql::TablaMaestra* m = FuncSql::Maestra(tabla);
  return m ? QLatin1String(m->tabla) : QString();
}

// The active language's column of the criteria tables.
QString ColumnaIdioma(const QString& criterios) {
  const QString cod = CodLangActivo.isEmpty() ? QStringLiteral("Esp") : CodLangActivo;
  return bd::NombreColumna(criterios, cod);
}

// Whether the column is declared as text (kept in the database's text order).
bool EsTexto(const QString& tabla, const QString& columna) {
  bd::Uso u(FuncSql::BdGrales);
  const QString tipo = FuncSql::BdGrales
                           .Escalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                                    {tabla, columna})
                           .Texto();
  return tipo.compare(QStringLiteral("TEXT"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TablaCriterios(const QString& maestra) {
  for (const auto& [m, c] : kCriterios)
    if (maestra.compare(QLatin1String(m), Qt::CaseInsensitive) == 0) return QLatin1String(c);
  return QString();
}

qint64 Contar(const QString& maestra) {
  const QString m = Maestra(maestra);
  if (m.isEmpty()) return 0;
  bd::Uso u(FuncSql::BdEdicion);
  return FuncSql::BdEdicion.Escalar(QStringLiteral("SELECT count(*) FROM ") + m).Entero();
}

QString CampoDeCriterio(const QString& maestra, const QString& etiqueta) {
  const QString criterios = TablaCriterios(maestra);
  if (etiqueta.isEmpty() || criterios.isEmpty()) return QString();
  bd::Uso u(FuncSql::BdGrales);
  const bd::Valor libre = FuncSql::BdGrales.Escalar(QStringLiteral("SELECT Libre FROM ") + criterios +
                                                         QStringLiteral(" WHERE ") + ColumnaIdioma(criterios) +
                                                         QStringLiteral(" = ? ORDER BY Nro LIMIT 1"),
                                                     {etiqueta});
  if (libre.EsNulo()) return QString();
  const QString columna = libre.Texto();
  return bd::ExisteColumna(Maestra(maestra), columna) ? columna : QString();
}

qint64 Buscar(const QString& maestra, const QString& etiqueta, const QString& clave) {
  const QString m = Maestra(maestra);
  const QString columna = CampoDeCriterio(maestra, etiqueta);
  bd::Uso u(FuncSql::BdEdicion);
  if (m.isEmpty() || columna.isEmpty()) {
    // Nothing to search: an empty copy, so that nothing earlier is shown.
    if (!m.isEmpty()) bd::SeleccionarEn(QLatin1String(kTablaIndice), m, QStringLiteral("0"));
    return 0;
  }
  const QString col = bd::NombreColumna(m, columna);
  const bd::Valor patron = bd::EscaparLike(clave) + QStringLiteral("%");
  // A text column is walked on its index (when it has one) from the key on,
  // in the database's text order; a number column is compared in its text
  // form, row by row.
  if (!clave.isEmpty() && EsTexto(m, columna))
    return bd::SeleccionarEn(QLatin1String(kTablaIndice), m,
                             col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" < ? AND ") + col +
                                 QStringLiteral(" LIKE ? ESCAPE '\\'"),
                             {clave, busqueda::Tope(clave), patron});
  return bd::SeleccionarEn(QLatin1String(kTablaIndice), m,
                           QStringLiteral("CAST(") + col + QStringLiteral(" AS TEXT) LIKE ? ESCAPE '\\'"), {patron});
}

}  // namespace BusquedaAvanzada
