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
};

// The catalogue: kind "P" products, "S" services (any other kind lists
// nothing and has no headers). The text is searched literally (wildcards
// and apostrophes as they are), letter case aside. An empty text lists the whole catalogue. Sorted ascending by the
// column given (0 to 6; another number sorts by column 0).
Listado BuscarCatalogo(const QString& texto, const QString& tipo, int columna);
// The ticket lines whose description contains the text, of every status and
// kind, sorted descending by the column given (0: newest first). An empty
// text lists nothing.
Listado BuscarVentas(const QString& texto, int columna);
// The products whose stock is below their minimum, ascending by the column.
Listado ListarStockBajo(int columna);

// The headers of each listing, whether or not it finds rows.
std::vector<int> EncabezadosCatalogo(const QString& tipo);
std::vector<int> EncabezadosVentas();
std::vector<int> EncabezadosStockBajo();

}  // namespace Catalogo
