// The windows' half of the program-wide state: the window stack, the text box
// the keyboard types into, the control a picker or the value dialog writes
// into, the window a supervisor code opens, the main window's menu movie,
// the record editor's boxes and the picture of the photo being taken. These
// name widgets, so they live in the screen library; the data half is
// core/globales.h. Everything here goes back to its starting value with
// ReiniciarGlobalesPantalla (the window tests' main calls it between tests,
// after ReiniciarGlobales).
#pragma once

#include <QList>
#include <QPointer>
#include <vector>

#include "core/globales.h"

class QLabel;
class QWidget;
namespace plataforma {
class Forma;
class Pelicula;
}  // namespace plataforma

// The window stack: the open windows from the bottom (the main window) to the
// one on top. Entries of windows that went away are dropped when next used.
inline std::vector<QPointer<plataforma::Forma>> PilaForms;

// The text box the user last left, where the on-screen keyboard types.
inline QPointer<QWidget> CtrlFoco;

// The control that receives a text chosen in a picker or typed in the value
// dialog (a weak reference: a control that went away is never written); the
// text it showed before is TextoAnterior.
inline QPointer<QWidget> CtrlDestino;

// The window the supervisor-code dialog opens once a code is granted; it keeps
// the last window asked for.
inline QPointer<plataforma::Forma> FormPendiente;

// The main window's menu movie, where the appointment feed, the ticket board
// and the event log are published; null until the main window has loaded and
// again once it is gone.
inline QPointer<plataforma::Pelicula> PeliMenu;

// The record editor's boxes of the kind in column order (box i is column i of
// TablaReg).
inline QList<QPointer<QWidget>> ColeccionEdicion;

// The picture that shows the photo being taken for RutaFoto once the camera's
// frame is accepted.
inline QPointer<QLabel> ImgFoto;

// Puts every value above back to its starting value, NoDescargar
// (platform/forma.h, which the forms read) back to 1, the tests' beep and Tab
// back to the real ones, the toolkit's texts back to the application
// object's language, and empties what the program puts together
// (programa::Componer fills it again).
void ReiniciarGlobalesPantalla();
