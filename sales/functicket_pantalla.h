// What the main screen shows of the open tickets: the board and the employee
// strip, published to the menu movie.
#pragma once

#include <QString>

namespace FuncTicket {

// Publishes the open tickets (canttkT, canttk, then id, servicios, nombre,
// precios, foto, tckcolor when there is at least one, then "_root.fifu2"),
// then the employee strip unfiltered. A filter keeps the tickets whose
// client's first name or surname contains it.
void ActListaTickets(const QString& filtro);
// Publishes the employee strip (Eids, efoto, Ecanservs, "_root.fifu12"); with
// no employee to show nothing is sent and the strip keeps what it shows.
void ActListaEmp(const QString& filtro);
// Run by the main window's tick after the no-show sweep; there is nothing for
// the tickets to do every second.
void ProcVacio();

}  // namespace FuncTicket
