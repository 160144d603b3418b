// The windows' half of the appointment book's shared state: the places its
// windows keep for tests and for the program (the grid's block editor, the
// booking wizard's grid). ReiniciarGlobalesTurnosPantalla puts them back (the
// window tests' main calls it between tests, after ReiniciarGlobalesTurnos);
// the data half is appointments/globales.h.
#pragma once

#include "appointments/globales.h"

// The grid's places back to the block editor, the booking wizard's grid
// back to the program's own.
void ReiniciarGlobalesTurnosPantalla();
