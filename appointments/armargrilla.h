// The layout of the appointment grid's day sheet, as values: where the grid
// window's fixed panels go on the screen, how wide the columns are, the rows
// of the agenda with their hour labels, the 5-minute lines and the employee
// columns, all in twips. The engine reads the employees and the agenda frame
// and renumbers the employees' grid positions; the sheet is drawn from the
// result on the screen side (armargrilla_pantalla.h).
#pragma once

#include <QString>
#include <QTime>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace FuncTurnera {

// The grid window's design around the sheet, in twips.
struct MarcoGrilla {
  double anchoPantalla = 15360;     // screen width
  double altoPantalla = 11520;      // screen height
  double anchoPanelDerecho = 3915;  // Frame3(5): calendar and scroll pad, at the right edge
  double izquierdaHoja = 2670;      // Frame1, Frame4 and the sheet's left border Frame5(4)
  double izquierdaBordes = 1860;    // Frame5(10): where the border strips start
  double anchoHoras = 720;          // Frame2: the hour column
  double altoEncabezado = 480;      // Frame4: the column headers
  double arribaInferior = 11010;    // Frame3(4): the bottom strip with the wait bar
  double altoInferior = 510;        // its height at the design's 768 pixels: a taller
                                    // screen keeps it at the bottom and shows more rows
  double arribaEncabezado = 1440;   // Frame4: the column headers
  double arribaHoja = 1995;         // Frame1 and Frame2, unscrolled
};

// The scroll bars of the sheet (17 pixels across: the vertical one along the
// right-hand panel's left edge, the horizontal one along the bottom strip's
// top), and their range: from 1, one unit moving the sheet 2 twips.
inline constexpr double kGrosorBarra = 255;
inline constexpr int kScrollMinimo = 1;
inline constexpr double kTwipsPorUnidadScroll = 2;

// Line colours, &H00BBGGRR&: the 5-minute lines light grey; the last line of
// a row, the hour lines, the column lines and the header separators dark teal.
inline constexpr quint32 kColorLineaCinco = 0xC0C0C0;
inline constexpr quint32 kColorLineaFuerte = 0x404000;

// A column width the grid accepts (the grid's zoom commands stay inside it).
inline constexpr int kAnchoColMinimo = 300;
inline constexpr int kAnchoColMaximo = 6000;
int LimitarAnchoCol(int ancho);

struct LineaHoja {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  quint32 color = kColorLineaFuerte;
};
struct EtiquetaHora {
  double top = 0;
  QString texto;  // "hh:mm"
};
struct ColumnaHoja {
  double left = 0;
  double ancho = 0;
  QString titulo;  // the employee's nick, or language text 0 for a filler column
  QString nick;    // empty for a filler column
  QString idEmp;
};

// An employee with a column, in column order.
struct EmpleadoGrilla {
  QString id, nick, nombre;
};

// The agenda frame (tblFHt).
struct AgendaGrilla {
  int intervalo = 15;  // minutes per grid row
  QTime inicial, final;
  QString finalTexto;  // the closing time as stored, compared with the hour labels
};

struct GeometriaGrilla {
  // The fixed panels fitted to the screen.
  double izquierdaPanel = 0;  // Frame3(5).Left
  double altoPanel = 0;       // Frame3(5).Height
  double anchoFranjas = 0;    // Frame3(1) and Frame3(4) width
  double altoInferior = 0;    // Frame3(4).Height
  double anchoBordes = 0;     // Frame5(0), (1), (10), (11) width
  double arribaInferior = 0;  // Frame3(4).Top
  // The part of the sheet the window shows: from the sheet's unscrolled
  // corner to the right-hand panel and to the line above the bottom strip.
  double anchoVista = 0;
  double altoVista = 0;
  // The sheet.
  bool sinEmpleados = false;  // no employee has a column: nothing below is laid out
  int empleados = 0;          // employees with a column
  int columnas = 0;           // at least 6
  int anchoCol = 0;           // the column width, widened to fill the space
  double anchoHoja = 0;       // Frame1 and Frame4 width
  double altoHoja = 0;        // Frame1 height, 150 twips per slot
  // The agenda (only when it was read).
  bool error = false;  // the agenda frame could not be read: the sheet stays without rows
  QString motivo;      // why, for the log
  int intervalo = 0, posYInicial = 0, posYFinal = 0;
  double altoIntervalo = 0;               // height of one row
  int lineasFila = 0;                     // L: the row lines, Line1(1..L)
  int primerCol = 0;                      // first column element: L + 1
  std::vector<EtiquetaHora> horas;        // Label4(1..)
  std::vector<LineaHoja> lineas;          // Line1(1..): row lines, then one per column
  std::vector<LineaHoja> lineasHoras;     // Line2(1..)
  std::vector<LineaHoja> separadores;     // Line3(PrimerCol..)
  std::vector<ColumnaHoja> columnasHoja;  // Label6(PrimerCol..)
  // The scroll bars' maxima for this sheet (their minimum is kScrollMinimo).
  int maxScrollH = kScrollMinimo;
  int maxScrollV = kScrollMinimo;

  // Height of one slot on the sheet (the distance between two 5-minute
  // lines) and the y of the top of the k-th slot from PosYInicial; 0 without
  // rows.
  double AltoSlot() const { return intervalo > 0 ? altoIntervalo / (intervalo / 5.0) : 0; }
  double YSlot(double k) const { return k * AltoSlot(); }
  // The column width as the sheet's lines have it: the left edge of the
  // second column.
  double AnchoColumna() const { return columnasHoja.size() > 1 ? columnasHoja[1].left : anchoCol; }
  // Whether the sheet has its rows and columns (the agenda frame was read).
  bool Completa() const { return !sinEmpleados && !error && intervalo > 0; }
  // The column of an employee (-1 when the employee has none).
  int ColumnaDe(const QString& idEmp) const;
};

// The largest value of a scroll bar: the one that brings the sheet's far
// edge 15 twips inside the part shown, never below the minimum (a sheet that
// fits has nothing to scroll).
int MaximoScroll(double largoHoja, double largoVista);
// One step of the scroll pad (or of the automatic scrolling while dragging):
// the pad's own position plus paso * 100, kept between 1 and the position
// that brings the far edge 15 twips inside the part shown.
double PasoPad(double posicion, int paso, double largoHoja, double largoVista);

// The layout from its inputs, nothing read or written. agenda empty: the
// agenda frame could not be read (error). textoRelleno heads the columns
// that make up the minimum of six.
GeometriaGrilla Disponer(const MarcoGrilla& marco, const std::vector<EmpleadoGrilla>& mostrados, int anchoCol,
                         const std::optional<AgendaGrilla>& agenda, const QString& textoRelleno,
                         const QString& motivoError = QString());

// The employees with a grid column (ShowTurn not 0), in grid order.
std::vector<EmpleadoGrilla> EmpleadosDeLaGrilla();
// Numbers the grid positions: the employees with a column 0, 1, 2... in
// their present order, the others one past the number of employees; one
// transaction, rows already right are left alone.
void RenumerarPosLT();
// The agenda frame; empty when there is no row or a value is not usable,
// with the reason.
std::optional<AgendaGrilla> LeerAgendaGrilla(QString* motivo);

// The whole layout: employees, renumbering, agenda frame, geometry. The
// column width asked for is kept inside the grid's limits first.
GeometriaGrilla CalcularGrilla(const MarcoGrilla& marco, int anchoCol);

// Where the grid's "now" marker goes for a time of day: its top in twips on
// the sheet (the row-line rule, 215 twips above the line), from Intervalo,
// PosYInicial and AltoIntervalo. Throws when the grid is not laid out.
qint64 TopLineaAhora(const QTime& hora);

}  // namespace FuncTurnera
