// The pointer on the appointment grid: everything the finger or the mouse
// does on the sheet, its cards and bands, the column headers and the items
// of the side lists. One controller inside the window, fed by the mouse
// events of those parts (a finger's touches arrive as mouse events):
//
// - a press on the sheet or a band selects the cell under it (the time tip
//   beside it, its header light green); a press on a card selects the card
//   and arms the 500 ms hold; a double click opens a new appointment card
//   there, the card pressed, or the block editor of a block band;
// - a card still held with the left button after 500 ms is picked up: it
//   hides, its ghost follows the pointer, and the release decides by what
//   lies under the pointer: on the sheet the ghost's top-left corner is the
//   new place and the appointment card opens there (nothing is written until
//   it is saved); anywhere else, or outside the agenda's rows, message frame
//   5 and the card goes back. A side-list item is dragged at once, the same
//   way. While the pointer rests on a border area the sheet scrolls toward
//   it; while the left button is held on the sheet the selection follows the
//   pointer and the sheet scrolls to keep it in view;
// - a press on a card's bottom edge stretches it, no further than the
//   booking rule takes (the next appointment, the closing time, the working
//   hours, a block): the release writes its new length in whole slots and
//   mirrors it as a saved appointment;
// - a header dragged along the header band moves its employee's column
//   before the header under the blue marker.
//
// A drag holds the pointer (a grab on the sheet), so the release always
// comes back here whatever lies under it. The arithmetic is the engine's
// (functablaturnos_arrastre.h).
#pragma once

#include <QCursor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include "appointments/functablaturnos.h"
#include "appointments/functablaturnos_arrastre.h"

class QMouseEvent;
class QWidget;
class TfrmTablaTurnos;

class PunteroGrilla : public QObject {
  Q_OBJECT

 public:
  explicit PunteroGrilla(TfrmTablaTurnos& ventana);
  ~PunteroGrilla() override;

  // A mouse event of the sheet (Frame1), the header band (Frame4) or a
  // side-list item; true when it was taken here.
  bool Atender(QObject* o, QEvent* e);

  // The hold (Timer1): armed for 500 ms by a press on a card, off otherwise.
  QTimer Timer1;
  // The window's own state of the pointer: a card's bottom edge being
  // dragged, the last press or move point inside the pressed card (twips),
  // a header being dragged and the header before which it would go, and the
  // count of drag-over reports on the border areas.
  int EstirandoTarjeta = 0;
  double PulsacionX = 0, PulsacionY = 0;
  int ArrastrandoColumna = 0;
  int ColumnaDestino = 0;
  int ContadorArrastre = 0;

  // The area of the window a widget belongs to while something is dragged.
  FuncTablaTurnos::Zona ZonaDe(const QWidget* w) const;

  // The hand pointer over the cards: the icon PathCursorMano names (the
  // program folder's "\fotos\Sistema\Hand.ico"), or the system's pointing
  // hand when it cannot be read.
  static QCursor CursorMano();

 private:
  void PresionHoja(QMouseEvent* e);
  void MovimientoHoja(QMouseEvent* e);
  void SoltarHoja(QMouseEvent* e);
  void DobleClicHoja(QMouseEvent* e);
  void PresionTarjeta(int indice, Qt::MouseButton boton, double x, double y);
  void FinSostener();
  void TerminarEstirado(int indice, const FuncTablaTurnos::Tarjeta& t);
  void SeleccionarEn(double x, double y);
  void SeguirPuntero(double x, double y);
  void PonerCursor(double x, double y);

  void EmpezarArrastre();
  void MoverArrastre(const QPointF& global);
  void InformeBorde();
  void Soltar(const QPointF& global);
  void SoltarEnHoja(double x, double y);
  QWidget* BajoPuntero(const QPointF& global) const;
  void SoltarAgarre();

  void PresionEncabezado(QMouseEvent* e);
  void MovimientoEncabezado(QMouseEvent* e);
  void SoltarEncabezado();

  bool PresionItem(QObject* o, QMouseEvent* e);
  bool IzquierdoAbajo() const;

  TfrmTablaTurnos& v_;
  // The press being followed: on the empty sheet (its release clears the
  // selection's Tag), on a card (its appointment), the stretched card.
  bool presionHoja_ = false;
  bool presionTarjeta_ = false;
  qint64 idPresionado_ = 0;
  int tarjetaEstirada_ = 0;
  // The stretched card's height as pressed, and the longest it may be.
  double altoOriginal_ = 0, altoMaximo_ = 0;
  int largoMaximo_ = 1;
  int columnaOrigen_ = -1;
  // The left button as the events left it, and whether the press came from
  // a finger (the toolkit then has no mouse button of its own to ask).
  bool izquierdo_ = false;
  bool tactil_ = false;
  // While something is dragged: the pointer's last place, and the repeat of
  // the drag-over report while it rests on a border area.
  QPointF ultimoGlobal_;
  QTimer relojBorde_;
  QPointer<QWidget> agarre_;
};
