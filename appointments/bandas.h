// The bands drawn over the grid's employee columns for one day, as values:
// the time outside each employee's working hours (shaded) and the blocked
// periods (labelled with their reason). They are read through the working-
// hours decoder and the blocks table and placed on the layout's sheet, in
// twips; the grid draws them behind the cards (bandas_pantalla.h).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "appointments/armargrilla.h"
#include "appointments/horarios.h"

namespace FuncTurnera {

// A rectangle on the sheet, twips from its top-left corner.
struct Rectangulo {
  double left = 0, top = 0, width = 0, height = 0;
  double Derecha() const { return left + width; }
  double Abajo() const { return top + height; }
  bool Contiene(double x, double y) const { return x >= left && x <= Derecha() && y >= top && y <= Abajo(); }
  bool operator==(const Rectangulo& o) const = default;
};

enum class TipoBanda {
  Antes,    // before the day's first working range
  Pausa,    // a break between two ranges of a split day
  Despues,  // after the last range, to the sheet's bottom
  Libre,    // the whole column: the employee does not work that day
  Bloqueo,  // a blocked period
};

struct Banda {
  TipoBanda tipo = TipoBanda::Libre;
  int columna = 0;
  QString idEmp;
  Rectangulo rect;
  QString motivo;  // blocks: the reason, shown on the band
  qint64 id = 0;   // blocks: tblBloqueos.ID
  // Working-hours bands (a double-click there is a new appointment) or a
  // block (a double-click edits it).
  bool EsHorario() const { return tipo != TipoBanda::Bloqueo; }
};

// Colours &H00BBGGRR&: working-hours shading yellow, blocks light red.
inline constexpr quint32 kColorHorario = 0x00FFFF;
inline constexpr quint32 kColorBloqueo = 0xC0C0FF;

// A span of slots, from desde up to hasta (not included).
struct TramoSlots {
  int desde = 0, hasta = 0;
  bool operator==(const TramoSlots& o) const = default;
};

// What is not worked inside the agenda [inicio, fin) for the ranges of a day
// (in order, apart, as the decoder gives them): before the first, between
// two, after the last; the whole agenda with no range. Ranges reaching
// outside the agenda are cut to it; nothing empty is given.
std::vector<TramoSlots> SinTrabajo(const std::vector<Horarios::Tramo>& tramos, int inicio, int fin);

// Where a band of column c from slot desde to slot hasta goes on the sheet
// (slots absolute): 15 twips right of the column's line and 5 narrower than
// the column, from 10 twips below the line of its start to the line of its
// end, or to the sheet's bottom edge when it runs to the agenda's end. A span
// cut to the agenda first; false when nothing of it is left to draw.
bool RectBanda(const GeometriaGrilla& g, int columna, int desde, int hasta, Rectangulo& r);

// The day's bands of every employee with a column of the layout, in column
// order; empty when the layout has no rows. A row that cannot be read
// (a time that is not one) is passed over.
std::vector<Banda> BandasHorarios(const GeometriaGrilla& g, const QDate& dia);
std::vector<Banda> BandasBloqueos(const GeometriaGrilla& g, const QDate& dia);

}  // namespace FuncTurnera
