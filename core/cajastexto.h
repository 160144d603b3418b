// The boxes' keys and focus: the key filter of the numeric boxes, what a
// box that takes only a number or only digits is, a box never typed into,
// a box given the focus back as it was, and the focus colours of a search
// box.
#pragma once

#include <QtGlobal>
#include <functional>

class QLineEdit;
class QWidget;

namespace CajasTexto {

// Key filter of the numeric boxes: Enter moves to the next control and is
// dropped; digits, "." and backspace pass; anything else beeps and is dropped.
int FiltrarNumerico(int tecla);
// Hooks for the two things the filter makes happen outside itself; an empty
// function brings back the system's beep, respectively a Tab to the box that
// has the focus.
void FijarPitido(std::function<void()> pitido);
void FijarEnviarTab(std::function<void()> enviarTab);

// A box that takes only a number (an amount, a quantity, a count, a
// percentage). It says so the way a box tells an on-screen keyboard what it
// takes, by its input-method hints, so the keyboard opens on its digits; and
// every tap on it selects its whole number, the first one that gives it the
// focus and any tap after it, so the digits typed next replace the number
// (a count corrected to "0" is "0", never "10"). A box that takes a number
// in one use and words in another (a dialog of several modes) is told each
// time, numerica false for words.
void Numerica(QLineEdit* caja, bool numerica = true);
// A box that takes only digits, kept as the text typed (a phone): every key
// typed into it goes through the numeric boxes' filter without the point
// (digits and backspace pass, Enter moves on, anything else beeps and is
// dropped), and it is Numerica, so the keyboard opens on the digits it
// takes. A text put in by the program (a stored phone with its separators)
// stays as it is. Told twice, it keeps one filter.
void SoloDigitos(QLineEdit* caja);
// A box the program fills and the desk never types into: read-only, so it
// draws no caret, and a tap gives it no focus, so the keyboard's keys stay
// in the box the desk was typing in. Told false, it takes both again.
void SoloLectura(QLineEdit* caja, bool soloLectura = true);
// A date box the desk may type a date into: it says so by its input-method
// hints, so the on-screen keyboard opens on its digits (a date is typed on
// them as eight digits, "01062025").
void Fecha(QLineEdit* caja);
// True for a box typed on the digits: one that takes only a number (made so
// with Numerica, or a spin box, which says the same by itself) or a date
// box (Fecha).
bool SeTecleaEnCifras(const QWidget* caja);

// Selects the box's whole text once the event that gave it the focus is
// done (a touch places its caret first), so what is typed next replaces it;
// only if the box still has the focus then. A box the focus passed through on
// its way to another (a message answered, boxes set one after another) shows
// no selection where nothing is typed: its value reads in its own letters.
// A box given the focus back (DevolverFoco) is left as it was.
void SeleccionarAlEntrar(QLineEdit* caja);

// Where the desk was in a box (a line or a multi-line box) as another window
// took the focus from it: its caret, the other end of its selection (the
// caret itself when nothing is selected), and what it held, by a fingerprint
// only, so no copy of a typed text (a password) is kept. Not a box (a
// button, a window): nothing.
struct Edicion {
  bool caja = false;
  size_t huella = 0;
  qsizetype largo = 0;
  int ancla = 0;
  int caret = 0;
};
Edicion LeerEdicion(const QWidget* control);
// Gives a control the focus back as the window that covered its own closes.
// A box is left as the desk left it, not as a box the desk goes to: nothing
// is selected as it takes the focus (SeleccionarAlEntrar, and any box's own
// selecting on entry, asks FocoDevuelto), and while its text is the one it
// held, its caret and selection are put back (a line box drops its selection
// as the focus leaves it), so the next key goes in where the desk was typing
// and replaces only what the desk had selected. A text the covering window
// changed keeps the caret where that change left it.
void DevolverFoco(QWidget* control, const Edicion& comoEstaba);
// True while DevolverFoco gives this box the focus back: a box that selects
// its text as it takes the focus leaves it as it was then.
bool FocoDevuelto(const QWidget* caja);

// Gives a search box the boxes' focus colours and makes it the on-screen
// keyboard's target when it loses the focus; its text is left as it is.
void ColoresDeFoco(QLineEdit* caja);

}  // namespace CajasTexto
