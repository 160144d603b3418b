// The grid's day on the screen: the day's bands and cards put on the sheet,
// the side lists and the wait bar of the grid window.
#pragma once

#include <QDate>
#include <QLabel>
#include <QPointer>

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

// ---------------------------------------------------------------- dragging

// The object being dragged: a card of the sheet (its index) or an item of a
// side list, with its appointment's number. It is hidden while it is
// dragged; the grid window's pointer moves its ghost and drops it.
struct Arrastre {
  bool activo = false;
  int tarjeta = 0;        // the card's index on the sheet; 0 for a side-list item
  QPointer<QLabel> item;  // the side-list item (Label10 or Label11)
  qint64 id = 0;
};
const Arrastre& ArrastreActual();

// Starts dragging a card (its index) or a side-list item, held at (x, y)
// inside it (twips), for the left button (1) only: the grab point goes to
// ArrastreX and ArrastreY, the ghost takes the object's size and caption
// (hidden until the pointer moves it), and the object is hidden.
void IniciarArrastre(int tarjeta, int boton, double x, double y);
void IniciarArrastre(QLabel* item, int boton, double x, double y);
// The release of a side-list item's press (left button only): the item is
// shown again and its drag ends; nothing else.
void FinArrastreLista(QLabel* item, int boton, double x, double y);
// The dragged object shown again, the ghost hidden and the drag ended (a
// drop that opens the appointment card does this first).
void TerminarArrastre();
// A move dropped where it cannot go: the object back in its place, the
// ghost hidden, the drag ended, Moviendo 0, the grid's day drawn again, and
// message frame 5 ("Esta intentando mover un turno fuera de la
// planilla..."), whose answer only closes it.
void CancelarMovimiento();

}  // namespace FuncTablaTurnos
