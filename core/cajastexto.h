// The boxes' keys and focus: the key filter of the numeric boxes, and the
// focus colours of a search box.
#pragma once

#include <functional>

class QLineEdit;

namespace CajasTexto {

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

}  // namespace CajasTexto
