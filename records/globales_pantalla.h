// The windows' half of the records' reset: what the records' windows keep
// between tests goes back with ReiniciarGlobalesRegistrosPantalla (the window
// tests' main calls it between tests). The data half is records/globales.h;
// the picture of the photo being taken is the camera's, ImgFoto in
// core/globales_pantalla.h.
#pragma once

#include "records/globales.h"

// Puts the stock window's beep back to the machine's.
void ReiniciarGlobalesRegistrosPantalla();
