// The appointment card's openers and its save as the front desk meets them:
// the card filled and shown (a new appointment at the grid's selected cell or
// for a caller, a stored appointment from the grid, the main screen's feed or
// the list window, a card dragged to another cell, the booking wizard's
// choice), and the save's questions and notices shown from the message
// catalogue, whose answers (registered here for the asker "TfrmFichaTurno")
// force the save, open the alternative-time chooser or close the card.
//
// After a save: the change is mirrored to the web server once its
// transaction committed, the event log gets its line, ListaTurnosAlDia is 0
// (the one-second tick rebuilds the feed and redraws the grid's day) and the
// card closes. A database error keeps the card open with frame 28 and the
// error in the error log; nothing is half written.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "appointments/functablaturnos_ficha.h"

class QLineEdit;

namespace FuncTablaTurnos {

// What the card's openers read of the day grid (TfrmTablaTurnos): whether
// the selection mark Shape1 shows, its Tag (the selected card's number, empty
// for a free cell), the calendar's day, the selected column (an employee's
// posLT) and row (counted from PosYInicial after a click, an absolute slot
// after a drop).
struct SeleccionGrilla {
  bool visible = false;
  QString tag;
  QDate dia;
  double colSel = 0;
  double filaSel = 0;
};
// The grid window sets it while it exists. Without it: no selection, today,
// column 0, row 0.
void FijarSeleccionGrilla(std::function<SeleccionGrilla()> leer);
SeleccionGrilla LeerSeleccionGrilla();

// What the card needs of windows of other modules. The program puts its own
// windows there (the record form, the client list); a test may put its own
// in their place, and a place it leaves empty keeps the program's. Without
// them the card's client buttons do nothing.
struct GanchosFicha {
  // The record form (frmCli) on the clients' page showing the client with
  // that id; editar: the client was just registered from the card, the form
  // starts editing it.
  std::function<void(const QString& idCliente, bool editar)> abrirFichaCliente;
  // The client list (frmListCli) searched by first name, surname and phone;
  // its accept writes the chosen client's id, first name, surname and phone
  // into the four boxes given.
  std::function<void(const QString& nombre, const QString& apellido, const QString& telefono, QLineEdit* id,
                     QLineEdit* nom, QLineEdit* ape, QLineEdit* tel)>
      abrirListaClientes;
  // The appointment list window's refill after a save from it
  // (ListaARefrescar: 1 the bin, 2 all appointments).
  std::function<void(int lista)> refrescarLista;
};
void FijarGanchosFicha(GanchosFicha ganchos);
// The program's own places, put as the program starts; the card starts with
// them.
void FijarGanchosDelPrograma(GanchosFicha ganchos);
const GanchosFicha& Ganchos();

// A new appointment at the grid's selected cell (forzar 0: only while a cell
// is selected) or, forced, for a caller (client id, or empty). FichaEdicion 0.
void AbrirFichaNueva(int forzar, const QString& idCliente);
// A stored appointment: numero 0 takes the grid's selected card (written back
// into numero); movido 1 takes date, start and employee from the grid's
// selection (a card dropped on another cell). forzar 0: only while the grid
// has a selection. FichaEdicion 1. An appointment that is gone shows frame 28
// and no card.
void AbrirFichaExistente(int forzar, qint64& numero, int movido);
// The booking wizard's hand-over, with the client's photo: always a new
// appointment (FichaEdicion 0), whatever the card held before.
void AbrirFichaAsistente(const DatosAsistente& datos, const QString& foto);

// Checks and saves the card (modo: FichaEdicion; forzar 1 from the message
// answers). A refusal shows its frame and leaves the card open.
void GuardarTurno(int modo, int forzar);

// The card's answers to frames 3, 4, 11, 18, 33 and 34 (asked by
// "TfrmFichaTurno"). Registered again before each of them is shown.
void RegistrarMensajesFicha();
inline const QString kQuienFicha = QStringLiteral("TfrmFichaTurno");

}  // namespace FuncTablaTurnos
