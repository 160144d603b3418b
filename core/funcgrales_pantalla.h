// The widget half of the shared routines: a record's photo in a picture box
// and the key filter of the numeric boxes.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

namespace FuncGrales {

// Loads CarpetaApp & ruta into the picture; an empty path or a missing file
// loads the default picture, and the caller's path becomes its path. The path
// shown is kept in the control's "Tag" property.
void CargarFoto(QLabel* control, QString& ruta);

// Writes an event to the log and shows it on top of the main screen's log
// panel; the empty text empties the panel and writes nothing. The first 18
// calls of a run add their line to what the panel shows; later ones show the
// 18 newest rows of the log, which may be of earlier runs.
void AgregarLog(const QString& texto);
inline constexpr int kLineasPanelLog = 18;

// Key filter of the numeric boxes: Enter moves to the next control and is
// dropped; digits, "." and backspace pass; anything else beeps and is dropped.
int FiltrarNumerico(int tecla);
// Hooks for the two things the filter makes happen outside itself; an empty
// function brings back the system's beep, respectively a Tab to the box that
// has the focus.
void FijarPitido(std::function<void()> pitido);
void FijarEnviarTab(std::function<void()> enviarTab);

// Gives a search box the boxes' focus colours and makes it the on-screen
// keyboard's target when it loses the focus; its text is left as it is.
void ColoresDeFoco(QLineEdit* caja);

}  // namespace FuncGrales
