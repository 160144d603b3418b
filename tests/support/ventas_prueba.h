// Sales as a copy of the program makes them, for the tests of two copies on
// one data.mdb.
#pragma once

#include <QString>

// n times, a few milliseconds apart: a new ticket of three lines (client "<label> <i>", lines
// "<label> <i> <k>") saved, then closed with one cash payment of 30.00, as the
// ticket window's close does (the payment's "F" movement is "T-<ticket>").
void VentasDePrueba(const QString& etiqueta, int n);
// Closes every open ticket of the database, in number order, each paid in
// cash by exactly its total, as the ticket window's close does. Gives how many.
int CerrarTicketsAbiertos();
