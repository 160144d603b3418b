#include "core/globales_pantalla.h"

#include "platform/forma.h"

void ReiniciarGlobalesPantalla() {
  PilaForms.clear();
  CtrlFoco.clear();
  CtrlDestino.clear();
  FormPendiente.clear();
  PeliMenu.clear();
  ColeccionEdicion.clear();
  NoDescargar = 1;
}
