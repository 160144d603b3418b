// The windows' half of the records' shared state: the picture that shows the
// photo being taken (for the camera). It names a widget, so it lives in the
// screen library; the data half is records/globales.h. It goes back to its
// starting value with ReiniciarGlobalesRegistrosPantalla (the window tests'
// main calls it between tests).
#pragma once

#include <QPointer>

#include "records/globales.h"

class QLabel;

// The picture that shows the photo being taken for RutaFoto.
inline QPointer<QLabel> ImgFoto;

// Puts every value above back to its starting value, and the stock window's
// beep back to the machine's.
void ReiniciarGlobalesRegistrosPantalla();
