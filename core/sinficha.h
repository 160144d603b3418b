// Clients without a record (walk-ins). An appointment or a ticket can be made
// for a client who has no row in tblClientes: such a client carries a number
// of its own where a client id would stand (tblTurnos.idcliente,
// tblFact.ClienteID). These numbers lie far above any client id, so that a
// salon never has a client whose id reads as a walk-in's, nor a walk-in
// numbered onto an existing client. Every reader and writer of those columns
// asks here.
#pragma once

#include <QtGlobal>

namespace sinficha {

// Client ids (tblClientes.id read as a number) go from 1 up to this one; a new
// client id past it is refused.
inline constexpr qint64 kMayorIdCliente = 1'000'000'000;

// Walk-ins of the appointment book are numbered above this one...
inline constexpr qint64 kBaseTurnos = kMayorIdCliente;
inline constexpr qint64 kPrimeroTurnos = kBaseTurnos + 1;
// ...and walk-ins of the tickets above this one. The ticket numbering counts
// only these; a ticket made from an appointment keeps the appointment's number.
inline constexpr qint64 kBaseTickets = 1'500'000'000;
inline constexpr qint64 kPrimeroTickets = kBaseTickets + 1;

// A number that belongs to no client record: a walk-in of the appointment book
// or of a ticket.
constexpr bool Es(qint64 idCliente) { return idCliente > kMayorIdCliente; }
// A walk-in number given by the ticket numbering.
constexpr bool EsDeTicket(qint64 idCliente) { return idCliente > kBaseTickets; }

}  // namespace sinficha
