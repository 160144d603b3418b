// The windows' half of the sales' shared state: the ticket window's places.
// ReiniciarGlobalesVentasPantalla puts them back (the window tests' main
// calls it between tests, after ReiniciarGlobalesVentas; programa::Componer
// then fills the photo place again); the data half is sales/globales.h.
#pragma once

#include "sales/globales.h"

// The ticket window's places back to its own (the photo place empty).
void ReiniciarGlobalesVentasPantalla();
