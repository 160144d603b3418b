// The grid's day on the screen: the day's bands and cards put on the sheet,
// the side lists and the wait bar of the grid window.
#pragma once

#include <QDate>

#include "appointments/functablaturnos.h"

namespace FuncTablaTurnos {

// Draws a day: its blocks, then its working hours (each only when its flag
// asks for it), shows the wait bar unless it shows already, and, unless a
// card is being dragged, shows the "now" line on today only and puts the
// day's cards on the sheet in place of the previous ones. A day that cannot
// be read is written to the error log and leaves the sheet without what
// could not be read: the load itself never fails.
void CargarTurnosDia(const QDate& dia);
// Puts one more card (and its shadow) on the sheet.
void CrearTarjeta(const Tarjeta& t);
// Renumbers and fills both side lists of the grid window with their counters
// and show-all labels (nothing when the window is not loaded).
void CargarListasLaterales();
// -1 shows the grid's wait bar (TablaLista 0), any other value hides it
// (TablaLista 1).
void MostrarAguarde(int modo);

}  // namespace FuncTablaTurnos
