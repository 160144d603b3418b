// The appointment card: one appointment (client, employee, service, length,
// date and start) for entry and correction. What is picked or typed is
// completed from the master tables; a client without a record gets a walk-in
// number; the card saves through FuncTablaTurnos::GuardarTurno. It is filled
// and shown by the openers of functablaturnos_ficha_pantalla.h (the grid, the
// main screen's feed, the booking wizard), and everything the user enters
// goes through pickers, the client list or the keyboard.
//
// Boxes whose value comes from a picker take no typing: a key there opens
// the picker (employee, service, date, start). Delete does nothing in any
// box. A box turns orange-red while it has the focus.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "appointments/functablaturnos_ficha.h"
#include "core/botonera.h"
#include "platform/forma.h"

class TfrmFichaTurno : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kFichaCliente[] = "0";
    static constexpr char kTicket[] = "1";
    static constexpr char kCancelar[] = "2";
    static constexpr char kAceptar[] = "3";
    static constexpr char kElegirProfesional[] = "C0";
    static constexpr char kElegirServicio[] = "C1";
    static constexpr char kElegirFecha[] = "C2";
    static constexpr char kElegirHora[] = "C3";
    static constexpr char kListaClientes[] = "C4";
  };

  TfrmFichaTurno();
  void Cargar() override;

  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QFrame>& Line1 = Controles<QFrame>(QStringLiteral("Line1"));
  QLabel* Image1 = nullptr;  // the client's photo
  QFrame* Shape1 = nullptr;  // its orange frame

  // The boxes as the save reads them.
  FuncTablaTurnos::Cajas LeerCajas() const;
  // Empties every box and shows the default photo.
  void Vaciar();
  // The client's photo (a path in the program's form; empty or missing: the
  // default picture), whole and centred in its square.
  void PonerFoto(const QString& ruta);
  // Fills every box at once, as an opener computed them (the lookups already
  // ran): nothing is looked up again.
  void PonerCajas(const FuncTablaTurnos::Cajas& c);
  // Whether the client id box holds the walk-in number this card gave and
  // has not saved yet: the save then takes the number anew.
  bool SinFichaNuevo() const;
  // The client id box's walk-in number, given when the box is left empty.
  void DarNumeroSinFicha();
  // The save took (or dropped) the card's walk-in number.
  void OlvidarSinFicha() { sinFicha_.clear(); }

  // The toolbar's work for one command (the keys of the picker boxes run
  // the same commands).
  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;

  // The save's refusal of a box: a beep and the focus in it.
  void SenalarCaja(int i);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Cambio(int i);
  bool Tecla(int i, class QKeyEvent* k);
  void Comando(const QString& comando);
  void Guardar();
  void AbrirCliente();
  void ListaClientes();

  int llenando_ = 0;  // > 0 while code fills the boxes: no lookups
  QString sinFicha_;  // the walk-in number the client id box was given
};
