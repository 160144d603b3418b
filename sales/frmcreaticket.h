// The ticket-opening window: where the front desk starts a new ticket. It
// settles who the client is (a registered client found by the number in the
// id box, picked in the client list or handed back by the client record; a
// client registered on the spot from name, surname and phone; or a walk-in,
// who gets a walk-in number when no client fills the id box), takes the
// wardrobe number, and opens the ticket window on an empty ticket. Nothing is
// stored here but a newly registered client and the opening's log line.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "core/botonera.h"
#include "core/clienteentregado.h"
#include "platform/forma.h"
#include "sales/creaticket.h"

class frmCreaTicket : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCrear[] = "0";
    static constexpr char kRegistrar[] = "1";
    // The client list.
    static constexpr char kBuscar[] = "2";
    static constexpr char kCancelar[] = "3";
    static constexpr char kAceptar[] = "4";
    // The small button: the card reader.
    static constexpr char kLector[] = "C0";
  };

  frmCreaTicket();
  void Cargar() override;

  // Text1: 0 client id, 1 first name, 2 surname, 3 phone, 4 wardrobe.
  // Text2: the client's balance, alerts and comments lines (hidden), carried
  // to the ticket window's info bar.
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLineEdit>& Text2 = Controles<QLineEdit>(QStringLiteral("Text2"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  QLabel* Image1 = nullptr;  // the client's photo; its "Tag" is the path shown
  QFrame* Shape1 = nullptr;

  // The main menu's new-ticket entry: empty boxes, the default photo, accept
  // off until a client is chosen.
  static void Abrir();

  // The toolbar: "0" create (a walk-in's empty first name gets its text),
  // "1" register the client and create, "2" the client list, "3" cancel,
  // "C0" the bar-code capture of a client card; anything else creates.
  void Responder(const QString& comando);
  Botonera::Diseno Diseno() const;
  // The id box's lookup of a registered client (runs on every change).
  void BuscarId();

  // ---- named places
  // The ticket window opening on the new ticket; until it is installed the
  // desk is told the function is not available and nothing is lost.
  static std::function<void(const FuncTicket::TicketNuevo&)>& AbrirTicket();
  // The bar-code capture in client mode (F2 and the small button); without
  // it the button is not drawn and F2 does nothing.
  static std::function<void()>& AbrirLector();
  // The client list (another subsystem's window), searching with the name,
  // surname and phone boxes given; its accept writes the chosen client into
  // the four boxes. Without it the list button does nothing.
  static std::function<void(QLineEdit* id, QLineEdit* nombre, QLineEdit* apellido, QLineEdit* telefono)>&
  AbrirListaClientes();
  // Called as the window loads: the record form and the client list hand
  // their client back (RecibirCliente, ListaCompleta) only to a window so
  // tied. Left empty, nothing is handed back.
  static std::function<void(frmCreaTicket& ventana)>& AlCargar();

  // A client handed back (the record form, the client list, a client card
  // read): its boxes, photo and info lines.
  void RecibirCliente(const ClienteEntregado& c);
  // The client list accepted with all four boxes filled: only the cancel and
  // accept buttons are left.
  void ListaCompleta();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* k) override;
  void changeEvent(QEvent* e) override;

 private:
  void Crear(bool nombreOcasional);
  void Registrar();
  void ListaClientes();
  void Entregado(const QString& id, const QString& nombre, const QString& apellido, const QString& tel);
  void CajaCambio(int i);
  // An empty id box gets the next walk-in number.
  void DarNumeroSinFicha();

  // The box a message sent the desk back to: the message disables the window,
  // which takes the focus from it, and it gets it back once the window is
  // enabled again.
  QPointer<QLineEdit> cajaPendiente_;
};
