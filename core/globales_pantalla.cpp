#include "core/globales_pantalla.h"

void ReiniciarGlobalesPantalla() {
  PilaForms.clear();
  CtrlFoco.clear();
  CtrlDestino.clear();
  FormPendiente.clear();
  PeliMenu.clear();
  ColeccionEdicion.clear();
}
