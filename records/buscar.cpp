#include "records/buscar.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include "core/funcsql.h"
#include "core/funcsql_edicion.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "records/busqueda.h"
#include "records/llamadas.h"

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
  const QString tipo =
      FuncSql::BdGrales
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
  // Looked up in the schema the engine keeps in memory: no statement on
  // every search for a copy that is there once at most.
  const bool hay = sqlite3_table_column_metadata(bd::conexion::Crudo(), "main", kTablaIndice, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr) == SQLITE_OK;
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
  const bd::Valor libre =
      FuncSql::BdGrales.Escalar(QStringLiteral("SELECT Libre FROM ") + criterios + QStringLiteral(" WHERE ") +
                                    ColumnaIdioma(criterios) + QStringLiteral(" = ? ORDER BY Nro LIMIT 1"),
                                {etiqueta});
  if (libre.EsNulo()) return QString();
  const QString columna = libre.Texto();
  return bd::ExisteColumna(Maestra(maestra), columna) ? columna : QString();
}

namespace {

// The hits of the last search: the rows' numbers, in order.
std::vector<qint64> gHallados;

// hallado_busqueda(rowid): whether the row is a hit of the last search.
void FuncionHallado(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_int(ctx, std::binary_search(gHallados.begin(), gHallados.end(), sqlite3_value_int64(argv[0])));
}

// The function is the connection's: registered once on each connection the
// search runs on.
void RegistrarHallado() {
  sqlite3* db = bd::conexion::Crudo();
  sqlite3_stmt* st = nullptr;
  const bool hay = sqlite3_prepare_v2(db, "SELECT hallado_busqueda(0)", -1, &st, nullptr) == SQLITE_OK;
  sqlite3_finalize(st);
  if (!hay) sqlite3_create_function(db, "hallado_busqueda", 1, SQLITE_UTF8, nullptr, &FuncionHallado, nullptr, nullptr);
}

// The master table seen through the hits, with its own columns, types and
// text order; the record form walks it by id on the table's key. Many hits
// are told by hallado_busqueda(rowid), so the walk by id finds the next one
// a few rows on; a few are named by their row numbers, so the engine reads
// them alone instead of walking the ids until it meets one. Made again only
// when it changes: a change of the schema makes the statements that read it
// be prepared again.
void Mostrar(const QString& maestra) {
  QString donde = QStringLiteral("hallado_busqueda(rowid)");
  if (gHallados.size() <= size_t(kHalladosPorNumero)) {
    QStringList filas;
    for (qint64 f : gHallados) filas << QString::number(f);
    donde = QStringLiteral("rowid IN (") + filas.join(QChar(',')) + QChar(')');
  }
  const QString vista = QStringLiteral("CREATE VIEW ") + QLatin1String(kTablaIndice) +
                        QStringLiteral(" AS SELECT * FROM main.") + maestra + QStringLiteral(" WHERE ") + donde;
  const bd::Valor antes = FuncSql::BdEdicion.Escalar(
      QStringLiteral("SELECT sql FROM sqlite_temp_master WHERE name = ?"), {QString::fromLatin1(kTablaIndice)});
  if (antes.EsNulo() || antes.Texto() != vista) {
    if (!antes.EsNulo()) FuncSql::BdEdicion.Execute(QStringLiteral("DROP VIEW temp.") + QLatin1String(kTablaIndice));
    FuncSql::BdEdicion.Execute(QStringLiteral("CREATE TEMP") + vista.mid(6));
  }
}

}  // namespace

qint64 Buscar(const QString& maestra, const QString& etiqueta, const QString& clave) {
  const QString m = Maestra(maestra);
  const QString columna = CampoDeCriterio(maestra, etiqueta);
  bd::Uso u(FuncSql::BdEdicion);
  QuitarCopiaAntigua();
  RegistrarHallado();
  gHallados.clear();
  // The hits are kept in memory, as the rows' numbers: nothing is written,
  // and a search takes the time of reading them from the column's index,
  // whatever their rows hold.
  if (m.isEmpty()) {
    FuncSql::BdEdicion.Execute(QStringLiteral("DROP VIEW IF EXISTS temp.") + QLatin1String(kTablaIndice));
    return 0;
  }
  // Nothing to search: no hits, so that nothing earlier is shown.
  if (columna.isEmpty()) {
    Mostrar(m);
    return 0;
  }
  const QString col = bd::NombreColumna(m, columna);
  const QString leer = QStringLiteral("SELECT rowid FROM main.") + m + QStringLiteral(" WHERE ");
  const auto anotar = [](const bd::Fila& f) { gHallados.push_back(f.Entero(0)); };
  // A text column is walked on its index (when it has one) from the key on,
  // in the database's text order, and the index alone gives the rows'
  // numbers; a number column is compared in its text form, row by row. The
  // key is compared as the desk types it, without accents (bd::Buscable):
  // the text order sets accents aside before it looks at them, so the texts
  // that begin with the key but for its accents are one range of it, from
  // the key without accents on.
  // A phone is compared by its digits, as the desk types it on the digits
  // pad: "5352472" finds "535-2472" and "(535) 247 2" alike. Where the table
  // keeps the endings of its phones' digits, the rows whose phones hold the
  // digits somewhere are one range of that key, and only they are read.
  const QString cifras = FuncSql::EsTelefono(columna) ? bd::Cifras(clave) : QString();
  const char* finales = FuncSql::Maestra(m) ? FuncSql::Maestra(m)->cifrasTelefonos : nullptr;
  const QString empieza = QStringLiteral("instr(cifras(") + col + QStringLiteral("), ?1) = 1");
  if (!cifras.isEmpty() && finales) {
    FuncSql::BdEdicion.Recorrer(
        leer + QStringLiteral("rowid IN (") + llamadas::SqlFilasConCifras(finales) + QStringLiteral(") AND ") + empieza,
        {cifras, llamadas::Tope(cifras)}, anotar);
  } else if (!cifras.isEmpty()) {
    FuncSql::BdEdicion.Recorrer(leer + empieza, {cifras}, anotar);
  } else if (!clave.isEmpty() && EsTexto(m, columna)) {
    const QString b = bd::Buscable(clave);
    FuncSql::BdEdicion.Recorrer(leer + col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" < ? AND buscable(") +
                                    col + QStringLiteral(") LIKE ? ESCAPE '\\'"),
                                {b, busqueda::Tope(b), bd::EscaparLike(b) + QStringLiteral("%")}, anotar);
  } else {
    FuncSql::BdEdicion.Recorrer(leer + QStringLiteral("CAST(") + col + QStringLiteral(" AS TEXT) LIKE ? ESCAPE '\\'"),
                                {bd::EscaparLike(clave) + QStringLiteral("%")}, anotar);
  }
  std::sort(gHallados.begin(), gHallados.end());
  Mostrar(m);
  return qint64(gHallados.size());
}

}  // namespace BusquedaAvanzada
