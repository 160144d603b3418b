// The lookup grid's listings: the catalogue of products or of services whose
// description or id contains a text, the sales of an item (every ticket line
// whose description contains it), and the products below their minimum
// stock; each sorted by one of its columns, the sort field taken from the
// listing's own fixed list. Nothing here writes.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/bd.h"

namespace Catalogo {

// The grid-search handle of the lookup grid.
inline bd::Bd BdBusqueda("BdBusquedaCatalogo");

inline constexpr int kColumnas = 7;

struct Listado {
  std::vector<int> encabezados;  // language texts of the seven headers (0: none)
  std::vector<QStringList> filas;
  bool hayMas = false;  // a paged listing: more rows follow these
};

// How many lines a page of the sales of an item holds: a few screens of the
// grid.
inline constexpr int kPaginaVentas = 100;

// The catalogue: kind "P" products, "S" services (any other kind lists
// nothing and has no headers). The text is searched literally (wildcards
// and apostrophes as they are), letter case aside, and in the descriptions
// accents aside too, as the desk types them (ñ a letter of its own:
// bd::Buscable). An empty text lists the whole catalogue. Sorted ascending by
// the column given (0 to 6; another number sorts by column 0).
Listado BuscarCatalogo(const QString& texto, const QString& tipo, int columna);
// The ticket lines whose description contains the text (letters in any case
// and without accents, wildcards taken literally), of every status and kind,
// sorted descending by the column given (0: newest first), then newest ticket
// first and its lines in order; a page at a time: the `cuantas` lines after
// the first `desde`. An empty text lists nothing.
//
// The lines' distinct descriptions are found first, one seek each on the
// description's index (a few hundred, whatever the years), and only the lines
// of those that contain the text are read: newest first, each description's
// run is read in the index's order and only as far as the page.
Listado BuscarVentas(const QString& texto, int columna, int desde = 0, int cuantas = kPaginaVentas);
// The products whose stock is below their minimum, ascending by the column.
Listado ListarStockBajo(int columna);

// The headers of each listing, whether or not it finds rows.
std::vector<int> EncabezadosCatalogo(const QString& tipo);
std::vector<int> EncabezadosVentas();
std::vector<int> EncabezadosStockBajo();

}  // namespace Catalogo
