// The keyboard and help overlay: one borderless window at the bottom centre
// of the screen, outside the window stack, holding the on-screen keyboard and
// the help viewer in the same place, one of them shown at a time. A window's
// toolbar icons "teclado" and "ayuda" toggle it; closing any window hides it.
// The keyboard types into the text box that has the focus, or else the one
// the user last left (CtrlFoco), with real key presses, so the box handles
// them as typed keys; its keys never take the focus themselves. It opens on
// the pad that suits that box (the digits for a box that takes only a number
// or a date, CajasTexto::SeTecleaEnCifras; the letters for any other) and
// turns to it again whenever another box takes the focus; the red key still
// swaps them by hand.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/forma.h"

namespace plataforma {
class Pelicula;
}

#include "core/globales_pantalla.h"  // TecladoVisible, AyudaVisible, CtrlFoco

class frmTeclado : public plataforma::Forma {
  Q_OBJECT

 public:
  frmTeclado();
  void Cargar() override;

  plataforma::Pelicula* SFTeclado = nullptr;
  plataforma::Pelicula* SFAyuda = nullptr;

  // Prepares the overlay for the calling window: its help page and a
  // picture of the whole screen behind the overlay, taken without letting
  // events run (the toggles let them run once the overlay shows).
  void Fotear(plataforma::Forma& forma);

  // The toggles run by a window's toolbar for "teclado" and "ayuda".
  static void AlternarTeclado(plataforma::Forma& actual);
  static void AlternarAyuda(plataforma::Forma& actual);

  // One key command of the keyboard movie ("a", "ñ", "7", "punto", "sp",
  // "bs", "en", "sh"), typed into the box with the focus or else CtrlFoco;
  // CtrlFoco is then that box.
  void Teclear(const QString& comando);

  // Caps lock as the keyboard keeps it: "sh" turns it on and off, and it
  // stays so, from box to box, for the rest of the run. The keyboard shows
  // it: the Shift key lit and the letters in capitals while it is on.
  static bool BloqMayus();
  static void FijarBloqMayus(bool activo);

 private:
  // The overlay became the active window: the shown half sets its flag.
  void Activar();
  void MostrarMitad(bool teclado);
  // The box the keys would go to now: the one with the focus, or CtrlFoco.
  static QWidget* CajaDestino();
  // The pad for that box, shown; remembered so that the same box taking
  // the focus back (before each key) keeps the pad the desk chose.
  void ElegirPad(QWidget* caja);
  void MostrarMayusculas();

  QPointer<QWidget> cajaDelPad_;
};

// A window's text box calls this when it loses the focus, so the keyboard
// types into it.
void RecordarFoco(QWidget* caja);
// Makes the box set CtrlFoco by itself whenever it loses the focus.
void SeguirFoco(QWidget* caja);
