// The date picker: a small window with a calendar through which the user
// picks a date for a box of another window (the booking wizard, the working
// hours, the appointment card, the pay and invoicing periods). It follows the
// picker protocol: the caller names the box in CtrlDestino and shows the
// window; its one button writes the calendar's date into the box as the
// program's short date ("dd/mm/yyyy") and closes it. There is no cancel.
#pragma once

#include <QLabel>

#include "core/botonera.h"
#include "core/globales.h"  // CtrlDestino, TextoAnterior
#include "platform/calendario.h"
#include "platform/forma.h"

class frmCalend : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
  };

  frmCalend();
  void Cargar() override;

  // A calendar as the program shows one (here and beside the appointment
  // grid), with `hoy` marked; named "Calendario1".
  static plataforma::Calendario* NuevoCalendario(QWidget* padre, const QDate& hoy);

  plataforma::Calendario* Calendario1 = nullptr;
  // Label1(0): the design's hidden title text.
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  Botonera::Diseno Diseno() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Accion(const QString& comando);
};
