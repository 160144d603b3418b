// Sales as the program makes them: for the tests of two copies on one
// data.mdb, and the tickets the cash tests close.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "sales/cierreticket.h"

// n times, a few milliseconds apart: a new ticket of three lines (client "<label> <i>", lines
// "<label> <i> <k>") saved, then closed with one cash payment of 30.00, as the
// ticket window's close does (the payment's "F" movement is "T-<ticket>").
// `antesDeGuardar`, when given, is called with i just before ticket i is
// first saved: where two copies meet, so that they save at the same moment.
void VentasDePrueba(const QString& etiqueta, int n, const std::function<void(int)>& antesDeGuardar = {});
// Closes every open ticket of the database, in number order, each paid in
// cash by exactly its total, as the ticket window's close does. Gives how many.
int CerrarTicketsAbiertos();

// A walk-in's ticket ("Paula") of one service line, a "corte" by Sofi at
// `precio`, opened on `fecha` at 09:45 and handed to the close as the ticket
// window hands it: closed, paid `pagado` in cash, by user 3. A test changes
// what its case needs before it closes it.
FuncTicket::TicketPantalla TicketDeUnCorte(const QDate& fecha, const QString& precio, const QString& pagado);
