// The grid window's day sheet, drawn from the layout: the hour column with
// its labels and hour lines (Frame2), the column headers with their
// separators (Frame4) and the sheet with its 5-minute and column lines
// (Frame1), each at its place in the window's design. The grid window hosts
// it; until the window exists it is loaded hidden on the screen.
#pragma once

#include <QWidget>

#include "appointments/armargrilla.h"

class HojaGrilla : public QWidget {
  Q_OBJECT
 public:
  explicit HojaGrilla(QWidget* padre = nullptr);

  // The three parts, placed in the window's design (twips / 15): Frame4 at
  // (2670, 1440), Frame2 at (1860, 1995), Frame1 at (2670, 1995).
  QWidget* Frame1 = nullptr;
  QWidget* Frame2 = nullptr;
  QWidget* Frame4 = nullptr;

  // Draws the sheet of a layout; a layout without rows or columns leaves
  // those parts empty.
  void Aplicar(const FuncTurnera::GeometriaGrilla& g);
  const FuncTurnera::GeometriaGrilla& Geometria() const { return g_; }

 private:
  FuncTurnera::GeometriaGrilla g_;
};

namespace FuncTurnera {
// The one sheet of the program, made hidden on first use.
HojaGrilla& Hoja();
}  // namespace FuncTurnera
