#include "appointments/bandas_pantalla.h"

#include "appointments/bandas.h"
#include "appointments/globales.h"
#include "appointments/hojagrilla.h"
#include "platform/errores.h"

namespace FuncTurnera {

namespace {

// The bands of the day, or none when they cannot be read (a fatal failure,
// the database gone, still ends the program at its boundary).
template <class F>
std::vector<Banda> Leer(const char* donde, F&& f) {
  try {
    return f();
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError(donde, e.what());
    return {};
  }
}

}  // namespace

void DibujarHorarios(const QDate& dia) {
  if (FrancosDibujados == 1) return;
  FrancosDibujados = 1;
  HojaGrilla& h = Hoja();
  h.PonerHorarios(Leer("FuncTurnera::DibujarHorarios", [&] { return BandasHorarios(h.Geometria(), dia); }));
}

void DibujarBloqueos(const QDate& dia) {
  if (BloqueosDibujados == 1) return;
  BloqueosDibujados = 1;
  HojaGrilla& h = Hoja();
  h.PonerBloqueos(Leer("FuncTurnera::DibujarBloqueos", [&] { return BandasBloqueos(h.Geometria(), dia); }));
}

}  // namespace FuncTurnera
