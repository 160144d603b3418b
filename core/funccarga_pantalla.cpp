#include "core/funccarga_pantalla.h"

#include "appointments/armargrilla_pantalla.h"
#include "appointments/globales.h"
#include "core/funccarga.h"

namespace FuncCarga {

void ContarMaestros() {
  ContarYGuardarMaestros();
  GrillaSinEmpleados = 0;
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
}

}  // namespace FuncCarga
