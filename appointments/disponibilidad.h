// The booking checks of the appointment book: is the employee's column free
// for a span (and if not, the nearest free spans before and after), and does
// the span lie inside the employee's working hours and outside the blocks.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace FuncTurnera {

// "0" when the employee's column is free from the start slot for the length
// in slots on that date; otherwise the nearest earlier start, ";" and the
// nearest later start at which the whole length fits inside the agenda (each a
// slot in decimal, or empty when there is none), so ";" when neither exists.
// Only appointments whose state takes time count. The appointment being moved
// (idExcluido; 0 for a new one) never collides with itself. The agenda frame
// is loaded first when it is not (AsegurarAgenda: ErrorAgenda when it cannot
// be).
QString BuscarHueco(const QString& nick, const QDate& fecha, double inicio, int largo, qint64 idExcluido = 0);

// The starts the alternative-time chooser offers for a span that collides, in
// BuscarHueco's form ("0" when the span is free; else the earlier start, ";",
// the later start, each empty when there is none). They are BuscarHueco's
// nearest free spans of the whole length, but only those the card's save
// accepts for that employee now (DiaReserva): starting before the closing
// slot and not past and, with the length as the save shortens it at the
// closing slot, inside the working hours and outside the blocks. On a split
// day or beside a block the nearest free span of the column may be no start
// at all; then the next one is offered.
QString HorariosSugeridos(const QString& nick, const QDate& fecha, double inicio, int largo, qint64 idExcluido = 0);

// What the card's save says to a start, in the order it asks: nothing (it
// saves), the start at or after the closing slot, the column taken, the
// start already past, the employee not working then or blocked.
enum class Rechazo { Ninguno, FueraDeAgenda, Ocupado, Pasado, NoDisponible };

// An employee's day as a booking sees it, read once: the appointments that
// take time (the one being moved, idExcluido, left out), the working ranges
// and the blocks. It is the one rule of a free start: the card's save asks
// it, and the booking wizard's wheels offer only what it takes. The agenda
// frame is loaded first when it is not (AsegurarAgenda).
class DiaReserva {
 public:
  DiaReserva(const QString& nick, const QDate& fecha, qint64 idExcluido = 0);
  // The day of each of `nicks`, in their order, as one DiaReserva each gives
  // it: the day's appointments of all read at once.
  static std::vector<DiaReserva> DelDia(const QStringList& nicks, const QDate& fecha);
  // The length the save stores at a start: what would run past the closing
  // slot ends at it.
  static int LargoGuardado(int inicio, int largo);
  // What the save, not forced, says to an appointment of `largo` slots at
  // `inicio` at the moment `ahora`.
  Rechazo Rechazar(int inicio, int largo, const QDateTime& ahora) const;
  // Every start from the agenda's first slot to the one before the closing
  // slot that the save takes.
  std::vector<int> Inicios(int largo, const QDateTime& ahora) const;
  // The longest length in slots an appointment at `inicio` may take by the
  // same rule, the past left aside: it ends by the closing slot, its column
  // is free, one working range holds it and no block meets it. 0 when not
  // even one slot does.
  int LargoMaximo(int inicio) const;

 private:
  DiaReserva(const QString& nick, const QDate& fecha, std::vector<char> ocupado);
  QString nick_;
  QDate fecha_;
  std::vector<char> ocupado_;
  // The working ranges and blocks, read when a start first gets that far:
  // an employee whose column is taken costs one query.
  mutable bool leido_ = false;
  mutable std::vector<std::pair<int, int>> tramos_, bloqueos_;
};

// "0" available; "1" the employee does not work that date or the span does not
// lie inside one of the day's ranges; "2" the span meets a blocked period.
// A span that only touches a range's end or a block's edge is inside the range
// and outside the block.
QString CheqDisponibilidad(const QString& nick, const QDate& fecha, double inicio, int largo);

// The whole part of a value rounded to hundredths: 9.3 gives 9, 2.994 gives 2,
// 2.996 gives 3. Used to turn a position or a day of the month into an index.
qint64 ExtraerHora(double v);

}  // namespace FuncTurnera
