/*
 * Clears the grid window's links, the booking wizard's grid opener and the remembered feed.
 */
#include "appointments/globales_pantalla.h"

#include "appointments/noshows_pantalla.h"
#include "appointments/tfrmtablaturnos.h"
#include "appointments/tfrmtomaturnos.h"

void ReiniciarGlobalesTurnosPantalla() {
  TfrmTablaTurnos::FijarEnlaces({});
  TfrmTomaTurnos::FijarAbrirGrilla(nullptr);
  FuncTurnera::OlvidarFeed();
}
