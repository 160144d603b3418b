// A client as the record form, the client list or the card reader hands it
// to the window that asked for one. Those windows live in different
// subsystems, so the value they pass lives here.
#pragma once

#include <QString>

struct ClienteEntregado {
  QString id, nombre, apellido, telefono;  // boxes 0, 1, 2 and 5 (home phone)
  QString foto;                            // its photo's path, relative to the program folder
  QString saldo;                           // the balance box
  bool debe = false;                       // the balance is below 0
  // The ticket-opening window's info lines: the balance line (only when the
  // client owes), the alert note and the comments, each after its label.
  QString lineaSaldo, lineaAlerta, lineaComentarios;
};
