// The working-hours and block bands put on the grid's sheet for a day. Each
// painter draws once and then does nothing until its flag (FrancosDibujados,
// BloqueosDibujados) is cleared: by a new layout, a change of day, the
// working-hours commands or the block editor. A failure to read the day is
// written to the error log and leaves the sheet without those bands: the day
// load goes on.
#pragma once

#include <QDate>

namespace FuncTurnera {

void DibujarHorarios(const QDate& dia);
void DibujarBloqueos(const QDate& dia);

}  // namespace FuncTurnera
