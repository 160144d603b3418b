// The grid's pointer work as values: which cell of the sheet a point is,
// where the selection frame and a dragged card's ghost go, where a dropped
// card lands, which border areas scroll the sheet while something is
// dragged, how long a stretched card is and where a dragged column header
// goes; and the two writes the pointer makes at once, a stretched card's
// length (within what the booking rule takes) and the new order of the
// columns. The pointer itself (press, hold,
// move, release) is the grid window's (tfrmtablaturnos_puntero.h).
//
// Points are in twips of the sheet, from its top-left corner.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "appointments/armargrilla.h"
#include "appointments/bandas.h"
#include "appointments/turnos.h"

namespace FuncTablaTurnos {

using FuncTurnera::GeometriaGrilla;
using FuncTurnera::Rectangulo;

// How long a card is held before it is picked up; the strip above a card's
// bottom edge where the pointer stretches it instead.
inline constexpr int kMsSostener = 500;
inline constexpr double kBordeEstirar = 50;

// ---------------------------------------------------------------- cells

// The cell under a point: column FuncTurnera::ExtraerHora(x / column width)
// and row ExtraerHora(y / slot height), counted from PosYInicial. The whole
// part, except within 0.005 below the next whole number: with columns of
// 1500, x 4490 is column 2 and x 4495 column 3. A sheet without rows gives
// row 0.
struct CeldaHoja {
  double columna = 0;
  double fila = 0;
};
CeldaHoja CeldaEn(const GeometriaGrilla& g, double x, double y);

// Where the selection frame goes over a cell: 10 twips inside the cell's
// corner, the column width + 15 wide, 150 high.
Rectangulo MarcoCelda(const GeometriaGrilla& g, double columna, double fila);
// Whether a cell has a header and a time to show: row and column not
// negative, a column of the sheet (the filler columns count).
bool CeldaConEncabezado(const GeometriaGrilla& g, double columna, double fila);

// The employee of a column (its id); "" for a column without one (those
// that fill the sheet up to six) or outside the sheet.
QString EmpleadoDeColumna(const GeometriaGrilla& g, double columna);

// The band on top at a point (the last one drawn), -1 for none.
int BandaEn(const std::vector<FuncTurnera::Banda>& bandas, double x, double y);

// Whether a point of a card (y from the card's top) lies in the strip that
// stretches it: less than 50 twips above its bottom edge.
bool EnZonaEstirar(const Rectangulo& tarjeta, double y);

// ---------------------------------------------------------------- moving a card

// The ghost of a dragged object of that size with the pointer at (x, y) and
// the object held at (agarreX, agarreY): where the object's top-left corner
// would go.
Rectangulo LugarFantasma(double ancho, double alto, double x, double y, double agarreX, double agarreY);

// A drop on the sheet at (x, y), the ghost's top-left corner: the column and
// the absolute slot. valida false (the move is cancelled) when the slot is
// before PosYInicial or at the agenda's last slot or later. The column is
// not checked: a column without an employee opens the card without one.
struct Caida {
  bool valida = false;
  double columna = 0;
  double fila = 0;  // an absolute slot
};
Caida CaidaEn(const GeometriaGrilla& g, double x, double y);

// The areas of the grid window a drag passes over. The border areas scroll
// the sheet toward them; the other black panels stop the count.
enum class Zona {
  Hoja,            // the sheet, its bands and cards
  Horas,           // the hour column (Frame2): left
  Encabezado,      // the header band (Frame4): up
  BarraSuperior,   // Frame3(2), the bar along the top of the sheet: up
  BandaInferior,   // Frame3(4), the bottom band: down
  PanelDerecho,    // Frame3(5), the right-hand panel: right
  BarraIzquierda,  // Frame3(6), the bar along the left of the sheet: left
  OtroPanel,       // Frame3(0), (1), (3)
  Otra,            // any other control
};
struct Paso {
  int dx = 0, dy = 0;
  bool operator==(const Paso&) const = default;
};
// The step a border area makes (in pad units); none for an area that is not
// a border area. The other panels give a step of (0, 0).
std::optional<Paso> PasoDeZona(Zona z);
// One drag-over report on an area: over a border area the count goes up and
// every second report gives the area's step (the count back to 0); over
// another panel the count goes back to 0. True when a step is to be made.
bool InformeArrastre(int& contador, Zona z, Paso& paso);

// The steps that keep the selection frame in view while the left button is
// held on the sheet, in this order: right when its right edge is right of
// the part shown, left when its left edge is left of it, down when its bottom
// is below it, up when its top is above it.
std::vector<Paso> PasosSeguirSeleccion(const Rectangulo& marco, const Rectangulo& visible);

// ---------------------------------------------------------------- stretching

// A card's height while its bottom edge is dragged to y (from the card's
// top): y, once it is at least one slot (s, the slot height, less 1);
// smaller values keep the height it has.
double AltoEstirado(double alto, double y, double s);
// The length in slots of a card stretched to that height: the height over
// the slot height, rounded to the nearest whole number (2.5 gives 2).
int LargoEstirado(double alto, double s);
// How long the appointment's card may be stretched, in slots: as far as the
// one rule of a free start takes it from its start (the next appointment of
// its column, the closing slot, the employee's working hours, a block; a
// start already past does not count), and never less than its stored length
// (it may always be shortened). 0 when the appointment is not on the grid.
int LargoMaximoEstirado(qint64 id);
// Writes a stretched length, in one transaction with the limit read again
// inside it: cut to LargoMaximoEstirado, at least one slot, and marked
// changed (cambio 2) as a save of the card does. guardado false, nothing
// written, when the length is the stored one or the appointment is gone. The
// row as written comes back for the web mirror; the feed is then out of date.
struct Estirado {
  bool guardado = false;
  FuncTurnera::Turno turno;
};
Estirado GuardarLargo(qint64 id, int ocup);

// ---------------------------------------------------------------- column order

// The column whose header is at x, -1 for none.
int ColumnaEn(const GeometriaGrilla& g, double x);
// The header before which a dragged column goes with the pointer at x: the
// nearest line between two headers; -1 when that is not before a header of
// the sheet (left of the first, after the last): the move is abandoned.
int ColumnaDestino(const GeometriaGrilla& g, double x);
// Where the drop markers go for a target: 30 twips right of its line.
double XMarcador(const GeometriaGrilla& g, int destino);

// The employee of column src moved before column dst: the columns between
// shift by one toward src and the employee takes dst (moving left) or dst - 1
// (moving right). Both writes in one transaction, the moved employee found
// by its id; nothing is written when dst is src or the id is empty.
void MoverColumna(const QString& idEmp, int src, int dst);

}  // namespace FuncTablaTurnos
