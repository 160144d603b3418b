// The wheel opening on the last time of the day, as a front desk meets it:
// the list written, the wheel shown and turned to the box's time (every step
// reads its item file again).

#include "appointments/funccombo_turnos_pantalla.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "core/frmcombo.h"
#include "core/funccombo_pantalla.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"

namespace {

bool Preparar(benchmark::State& state) {
  benchdb::CarpetaDeItems();
  return benchdb::AbrirAgenda(state);
}

// The all-day time picker opened for a box that held its last time: the list
// written, the wheel shown and turned 282 steps, each reading the item file.
void BM_AbrirHorasEnLaUltima(benchmark::State& state) {
  if (!Preparar(state)) return;
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  plataforma::Pantalla::Instancia().Asegurar();
  FuncSql::CargarIdioma();
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    TextoAnterior = QStringLiteral("23:30:00");
    rondas.Nuestra([] { FuncCombo::ElegirHoraDia(); });
    if (PosCombo != 282) state.SkipWithError("la rueda no llegó a las 23:30");
    plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
  }
  rondas.Contar();
}
BENCHMARK(BM_AbrirHorasEnLaUltima)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
