#include "records/globales_pantalla.h"

void ReiniciarGlobalesRegistrosPantalla() { ImgFoto.clear(); }
