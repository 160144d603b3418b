// The grid layout as the screen sees it: the layout worked out from the
// employees and the agenda frame, its values put where the appointment book
// reads them, and the day sheet drawn from it.
#pragma once

#include <QString>
#include <functional>

namespace FuncTurnera {

// Lays the grid's sheet out. anchoCol is the column width asked for; the
// layout may widen it and writes the width it used back. Sets
// GrillaSinEmpleados when no employee has a column, and ErrorGrilla when the
// agenda frame cannot be read (the sheet then stays without rows); otherwise
// Intervalo, PosYInicial, PosYFinal, AltoIntervalo and PrimerCol, and it
// clears the overlay flags and loads the day shown. Errors before the agenda
// frame is read go back to the caller.
void ArmarGrilla(int& anchoCol);
// Why the last layout that set ErrorGrilla failed, for the log.
QString MotivoErrorGrilla();

// What the grid window does after a complete layout: load the calendar's
// day onto the new sheet. Set by the grid window while it exists.
void FijarCargarDiaGrilla(std::function<void()> cargarDia);

}  // namespace FuncTurnera
