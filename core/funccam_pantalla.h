// The web camera: a still photo for a record (the record form's photo
// button), for a ticket's before and after pictures (frmAntesDespues) and for
// an attendance mark (the attendance clock). The caller sets TipoReg, RutaFoto
// and ImgFoto and starts the camera; a frame is grabbed every 100 ms (the main
// window's TimerCam) and shown as a preview, in the message catalogue's
// picture (frame 6, "take the photo?") or, for attendance ("Pres"), in the
// picture the attendance clock names. Frame 6's first answer keeps the frame
// on screen as the photo (GuardarFoto); any other answer,
// keyboard and help icons included, puts the camera away. A camera that is
// missing or fails shows frame 20 and is closed.
//
// Frames come from a frame source (platform/camara.h): the machine's camera,
// or a drawn pattern. Nothing passes through the system clipboard.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "platform/camara.h"

class QLabel;
class QTimer;

namespace FuncCam {

// The frame source of the next start; an empty one brings back the program's
// own (the camera, or the pattern when TREMALO_CAMARA is "patron").
void FijarFuente(plataforma::FabricaCuadros fabrica);

// The places of the windows that take photos, each filled by its window as
// it starts the camera. The attendance clock's: the picture that shows the
// preview in mode "Pres", and what an accepted photo records (the day's mark
// with the photo's path). The record form's: the id of the record whose
// photo is taken, as its box shows it.
struct Enlaces {
  std::function<QLabel*()> imagenPres;
  std::function<void(const QString& ruta)> registrarPresente;
  std::function<QString()> idRegistro;
};
Enlaces& Enlace();

// Starts the camera for TipoReg: "Pres" through IniciarCamPres, any other
// mode through IniciarCamMsg; then the frame timer at 100 ms. False when
// there is no camera to open: frame 20 is already on show then.
bool EncenderCam();
// Opens the frame source with the attendance clock's picture, respectively
// the message catalogue's, as the preview.
void IniciarCamPres();
void IniciarCamMsg();
// One tick of the frame timer: the newest frame into the preview. Nothing
// when the camera is off.
void RefrescarCam();
// Grabs the newest frame. False when there is none yet (the camera is still
// starting) or the camera failed (frame 20 shown, the camera closed).
bool CapturarCuadro(QImage* cuadro);
// Frame 6's first answer: the camera closed and its timer stopped, the frame
// on screen written as a JPEG at CarpetaApp & RutaFoto, and the path recorded
// for TipoReg (a record's Foto, the attendance mark through the attendance
// clock; the before-and-after photos record nothing here). A step that fails
// is written to the error log and the next one runs; the path is recorded
// even when no frame was grabbed.
void GuardarFoto();
// Puts the camera away and stops the frame timer.
void CerrarCam();

bool Encendida();
// The frame the preview shows, the one an accepted photo keeps; empty when
// none was grabbed since the start.
QImage UltimoCuadro();
void OlvidarCuadro();
// The id of the record whose photo is taken, as its box shows it (record
// modes "c", "p", "s", "e"), through the record form's place; empty when the
// record form is not loaded or filled no place.
QString IdRegistro();

// The frame timer: the main window's TimerCam when the main window is
// loaded, otherwise one of the module's own.
QTimer& Temporizador();

// The answers to frame 6: accept keeps the photo, anything else cancels.
// EncenderCam installs them itself.
void RegistrarRespuestas();

// Back to the starting state (tests): camera off, the program's own source,
// no places filled.
void Reiniciar();

}  // namespace FuncCam
