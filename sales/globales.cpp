#include "sales/globales.h"

namespace ventas {

QDate HoyCaja() { return Hoy ? Hoy() : QDate::currentDate(); }

}  // namespace ventas

void ReiniciarGlobalesVentas() {
  ventas::Hoy = nullptr;
  ventas::MostrarConsulta = nullptr;
}
