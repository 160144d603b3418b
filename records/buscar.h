// The advanced search's data: the criteria of a master table (a label per
// language and the column it searches), and a search that keeps the numbers
// of the rows whose column begins with the key in memory and shows them as
// tblIndex, a view of the program's connection alone (its temporary schema)
// with the master table's columns, types and text order, for the record form
// to browse: a search writes nothing, and its time does not grow with what
// the hits' rows hold (a few hits are named by their row numbers in the view
// itself, so the record form reads them alone). The table comes only from
// the four master tables and the column only from the criteria's own list;
// the key is a bound value, a beginning whose wildcard characters are taken
// literally.
#pragma once

#include <QString>

namespace BusquedaAvanzada {

inline constexpr const char* kTablaIndice = "tblIndex";
// Up to this many hits tblIndex names them by their row numbers (read alone,
// then put in id order); more are walked in id order and told by the row
// numbers kept in memory.
inline constexpr int kHalladosPorNumero = 1000;

// The criteria table of a master table ("tblClientes" gives
// "tblCamposClientes"); "" for any other table.
QString TablaCriterios(const QString& maestra);

// The rows of the master table (0 for another table).
qint64 Contar(const QString& maestra);

// The column a criterion label of the active language searches; "" for an
// empty label, a label that is no criterion, or a column the master table
// does not have.
QString CampoDeCriterio(const QString& maestra, const QString& etiqueta);

// Makes tblIndex anew: the rows of the master table whose criterion column,
// in its text form, begins with the key (letters in any case; in a text
// column without accents, typed either way, ñ a letter of its own:
// bd::Buscable; in a phone, its digits alone begin with the key's digits,
// "5352472" finding "535-2472"); an empty key takes every row whose column
// holds a value.
// Returns the hits. tblIndex reads the master table itself, ordered by id as
// the table is: a hit edited or deleted meanwhile shows as it is now. A
// search that cannot run (no criterion) leaves tblIndex empty and counts as
// no hits; for another table there is no tblIndex.
qint64 Buscar(const QString& maestra, const QString& etiqueta, const QString& clave);

}  // namespace BusquedaAvanzada
