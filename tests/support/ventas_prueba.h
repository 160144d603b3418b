// Sales as a copy of the program makes them, for the tests of two copies on
// one data.mdb.
#pragma once

#include <QString>

// n times, a few milliseconds apart: a new ticket of three lines (client "<label> <i>", lines
// "<label> <i> <k>") saved and closed, and its payment booked as one "F" cash
// movement whose detail is "<label> <i>".
void VentasDePrueba(const QString& etiqueta, int n);
