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

// A file written by an earlier version keeps its last search as a copy of
// the rows in the file itself: gone at the first search, so no client's
// data lingers there (the hits are now shown through tblIndex of this
// connection).
void QuitarCopiaAntigua() {
  const bool hay = !FuncSql::BdEdicion
                        .Escalar(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ? "
                                                "COLLATE NOCASE"),
                                 {QString::fromLatin1(kTablaIndice)})
                        .EsNulo();
  if (hay) {
    bd::Transaccion t;
    FuncSql::BdEdicion.Execute(QStringLiteral("DROP TABLE main.") + QLatin1String(kTablaIndice));
    t.Confirmar();
  }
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
  QuitarCopiaAntigua();
  // The hits are the rows' numbers in a table of this connection alone:
  // nothing is written to the file, and nothing waits for the disk.
  FuncSql::BdEdicion.Execute(QStringLiteral("DROP VIEW IF EXISTS temp.") + QLatin1String(kTablaIndice));
  FuncSql::BdEdicion.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + QLatin1String(kTablaHallados));
  FuncSql::BdEdicion.Execute(QStringLiteral("CREATE TEMP TABLE ") + QLatin1String(kTablaHallados) +
                             QStringLiteral(" (fila INTEGER PRIMARY KEY)"));
  if (m.isEmpty()) return 0;
  // The master table seen through the hits, with its own columns, types and
  // text order; the record form walks it by id on the table's key ("+" keeps
  // the planner on that key rather than reading every hit to sort them).
  const QString vista = QStringLiteral("CREATE TEMP VIEW ") + QLatin1String(kTablaIndice) +
                        QStringLiteral(" AS SELECT * FROM main.") + m +
                        QStringLiteral(" WHERE +rowid IN (SELECT fila FROM temp.") + QLatin1String(kTablaHallados) +
                        QStringLiteral(")");
  FuncSql::BdEdicion.Execute(vista);
  // Nothing to search: no hits, so that nothing earlier is shown.
  if (columna.isEmpty()) return 0;
  const QString col = bd::NombreColumna(m, columna);
  const bd::Valor patron = bd::EscaparLike(clave) + QStringLiteral("%");
  const QString llenar = QStringLiteral("INSERT INTO temp.") + QLatin1String(kTablaHallados) +
                         QStringLiteral(" (fila) SELECT rowid FROM main.") + m + QStringLiteral(" WHERE ");
  // A text column is walked on its index (when it has one) from the key on,
  // in the database's text order, and the index alone gives the rows'
  // numbers; a number column is compared in its text form, row by row.
  if (!clave.isEmpty() && EsTexto(m, columna))
    return FuncSql::BdEdicion.Execute(llenar + col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" < ? AND ") +
                                          col + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                                      {clave, busqueda::Tope(clave), patron});
  return FuncSql::BdEdicion.Execute(llenar + QStringLiteral("CAST(") + col +
                                        QStringLiteral(" AS TEXT) LIKE ? ESCAPE '\\'"),
                                    {patron});
}

}  // namespace BusquedaAvanzada
