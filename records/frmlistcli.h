// The client list: the picker with which the booking wizard, the appointment
// card and the ticket-opening window choose a registered client. The opener
// names four of its boxes as targets (ctrlId, ctrlNom, ctrlApe, ctrlTel);
// the list searches the clients by the beginning of their first name,
// surname and home phone at every keystroke, shows them in a grid, and on
// accept writes the chosen client's id, first name, surname and phone into
// the targets. It never writes to the database.
//
// How an opener uses it: set the four targets, then either open the list
// (PilaVentanas::MostrarForm) and write its own texts into Text1(1) to Text1(3),
// each write searching, or call Busqueda with them and open the list with
// its boxes empty.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "core/botonera.h"
#include "platform/forma.h"
#include "platform/grilla.h"
#include "records/busqueda.h"

class frmListCli : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kCancelar[] = "1";
  };

  frmListCli();
  void Cargar() override;

  // The opener's boxes that receive the chosen client (a text box, a
  // multi-line box or a label; a box whose window was unloaded is not written).
  QPointer<QWidget> ctrlId, ctrlNom, ctrlApe, ctrlTel;

  // Fills the grid with the clients whose first name, surname and home
  // phone begin with the three texts, by first name. A search that finds
  // nobody leaves the grid as it was. The grid holds the first page of
  // them; scrolling near its end adds the next (MasClientes).
  void Busqueda(const QString& nombre, const QString& apellido, const QString& telefono);
  // The next page of the last search at the end of the grid; false when
  // the grid holds them all already.
  bool MasClientes();

  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QFrame>& Line1 = Controles<QFrame>(QStringLiteral("Line1"));
  plataforma::Grilla* MSFlexGrid1 = nullptr;

  // 1 only while a clicked row is copied into the boxes (no search then).
  int CopiandoFila = 0;

  // The toolbar: "0" accepts, anything else closes.
  void Responder(const QString& comando);
  // A row of the grid clicked: its client into the boxes, accept shown.
  void ClicFila();

 private:
  Botonera::Diseno Diseno() const;
  // Writes the rows from grid row `desde` on, growing the grid to hold them.
  void Poner(const busqueda::Pagina& p, int desde);

  // The search the grid shows, and where its last page ended.
  QString buscado_[3];
  busqueda::Marca marca_;
  bool hayMas_ = false;
  bool poniendo_ = false;

  void AlCambiar(int i);
};
