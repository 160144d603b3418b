// The shared state of sales and cash: the day the cash register counts as
// today, and the places where the windows of other subsystems plug into the
// cash register (they fill them when they join the program; until then the
// register does without them and does not draw their buttons). Everything
// here goes back to its starting value with ReiniciarGlobalesVentas (the test
// fixtures call it between tests).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ventas {

// The system date as the cash register reads it, each time it works out the
// day (tests put their own clock here).
inline std::function<QDate()> Hoy;
QDate HoyCaja();

// A listing for the lookup grid: the header texts and widths (twips) of its
// columns and its rows, each a row of texts in the order of the header.
struct ListadoGrilla {
  QStringList titulos;
  std::vector<int> anchos;
  std::vector<QStringList> filas;
};
// Shows the lookup grid window over the caller and writes the header and the
// widths into its grid, then the rows; a listing without rows leaves the rows
// the grid had. The lookup grid fills it when it joins the program; while it
// is empty the cash register has no sales button.
inline std::function<void(const ListadoGrilla&)> MostrarConsulta;

}  // namespace ventas

// Puts every value above back to its starting value.
void ReiniciarGlobalesVentas();
