// What the main screen's open-ticket board and employee strip show, read
// from the ticket store: one element per open ticket (status 1 or 5) and one
// per employee, as the lists the menu movie splits at "::". Publishing them
// is the screen half (functicket_pantalla.h).
#pragma once

#include <QString>

namespace FuncTicket {

// The board: every open ticket, in ticket order; with a filter only those
// whose client's first name or surname contains it (taken literally, letter
// case aside).
struct Tablero {
  int cantidad = 0;   // distinct open tickets listed
  QString ids;        // ticket numbers
  QString servicios;  // per ticket its lines joined by ";;": description, done flag, unassigned flag
  QString nombres;    // first name, blank, surname of the ticket's first line
  QString precios;    // tax part plus net part of every line, plain decimal text ("150.5")
  QString fotos;      // program folder + the first line's before photo, "/" separators
  QString colores;    // "1" when a line of the ticket has no employee, else "0"
};
Tablero LeerTablero(const QString& filtro);

// The strip: every employee in nick order (with a filter, the nicks holding
// it), the stored photo path, and the lines of open tickets still to do.
struct TiraEmpleados {
  int cantidad = 0;
  QString nicks, fotos, pendientes;
};
TiraEmpleados LeerTiraEmpleados(const QString& filtro);

}  // namespace FuncTicket
