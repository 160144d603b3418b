/*
 * Runs the start-up master count followed by a fresh grid layout, and saves the accepted webcam
 * photo: the frame is kept, the camera stopped, the JPEG written and the path recorded for the
 * mode. Each photo step is guarded, so one failure does not block the next.
 */
#include "core/funccarga_pantalla.h"

#include <QImage>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "appointments/armargrilla_pantalla.h"
#include "appointments/globales.h"
#include "core/funccarga.h"
#include "core/globales.h"
#include "platform/errores.h"
#include "records/funccam.h"
#include "records/funccam_pantalla.h"
#include "records/globales.h"

namespace FuncCarga {

void ContarMaestros() {
  ContarYGuardarMaestros();
  GrillaSinEmpleados = 0;
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
}

void GuardarFotoCam() {
  // Copied before the camera closes and before OlvidarCuadro below, so the JPEG step still has the
  // frame after both.
  const QImage cuadro = FuncCam::UltimoCuadro();
  FuncCam::CerrarCam();
  FuncCam::Temporizador().stop();
  // Runs one step; any std::exception it throws goes to the error log under donde, so the path is
  // still recorded after a failed write.
  const auto paso = [](const char* donde, const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      plataforma::RegistrarError(donde, e.what());
    }
  };
  paso("FuncCarga::GuardarFotoCam / jpg", [&] {
    if (!cuadro.isNull() && !FuncCam::EscribirFoto(cuadro, RutaFoto))
      plataforma::RegistrarError("FuncCarga::GuardarFotoCam", ("no se pudo escribir " + RutaFoto).toUtf8().constData());
  });
  FuncCam::OlvidarCuadro();
  paso("FuncCarga::GuardarFotoCam / ruta", [&] {
    if (!FuncCam::TablaDeTipo(TipoReg).isEmpty())
      FuncCam::GuardarRutaRegistro(TipoReg, RutaFoto, FuncCam::IdRegistro());
    else if (TipoReg == QLatin1String("Pres") && FuncCam::Enlace().registrarPresente)
      FuncCam::Enlace().registrarPresente(RutaFoto);
  });
}

}  // namespace FuncCarga
