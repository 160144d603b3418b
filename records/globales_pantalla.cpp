#include "records/globales_pantalla.h"

#include "records/frmstock.h"

void ReiniciarGlobalesRegistrosPantalla() {
  // The stock window's beep of a test gives way to the machine's.
  frmStock::FijarPitido(nullptr);
}
