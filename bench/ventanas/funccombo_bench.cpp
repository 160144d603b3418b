// The wheel opening on the last time of the day, as a front desk meets it:
// the list written, the wheel shown and turned to the box's time (every step
// reads its item file again).
#include <QTemporaryDir>

#include "appointments/turnos.h"
#include "bench/comun.h"
#include "core/frmcombo.h"
#include "core/funccombo_pantalla.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"

namespace {

// The item files go to a folder of their own.
QTemporaryDir& Carpeta() {
  static QTemporaryDir d;
  return d;
}

bool Preparar(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return false;
  CarpetaApp = rutas::DePrograma(Carpeta().path());
  if (!FuncTurnera::CargarAgenda()) {
    state.SkipWithError("la base de datos no tiene agenda");
    return false;
  }
  return true;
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
    plataforma::Ventana<frmCombo>().SFBotonera->Enviar(QStringLiteral("1"));
  }
  rondas.Contar();
}
BENCHMARK(BM_AbrirHorasEnLaUltima)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
