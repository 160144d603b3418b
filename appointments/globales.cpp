#include "appointments/globales.h"

void ReiniciarGlobalesTurnos() {
  Intervalo = 0;
  PosYInicial = 0;
  PosYFinal = 0;
  ListaTurnosAlDia = 0;
}
