// The appointment book's tables as the engine sees them: the agenda frame and
// the values derived from it, the states of an appointment, the feed flag that
// every writer clears, and the text forms dates and times take on screen.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <stdexcept>
#include <utility>

#include "appointments/globales.h"
#include "platform/bd.h"
#include "platform/reloj.h"
#include "platform/vb.h"

namespace FuncTurnera {

// States of an appointment (tblTurnos.lugar).
enum Lugar : int {
  kReservado = 1,  // booked on the grid
  kPapelera = 2,   // in the grid's bin list (posY is a list position)
  kGuardado = 3,   // parked in the saved list (posY is a list position)
  kAusente = 4,    // cancelled or no-show: drawn, but takes no time
  kConTicket = 5,  // a ticket was made from it; 5 to 9 count as booked
};

// Whether an appointment in this state takes its employee's time. Every reader
// that asks "is this slot taken?" or "is this appointment still on?" uses this
// rule and the SQL condition below, so the pickers, the free-slot search and
// the feed never disagree.
constexpr bool LugarOcupa(int lugar) { return lugar == kReservado || lugar > kAusente; }
inline constexpr const char* kSqlLugarOcupa = "(lugar = 1 OR lugar > 4)";

// Reads the agenda frame (the first row of tblFHt) into Intervalo,
// PosYInicial and PosYFinal. False, with the values unchanged, when there is
// no row or a time does not read as one. The start-up calls it before any
// window of the appointment book opens.
bool CargarAgenda();
// Whether the agenda frame is loaded: its last slot is set.
bool AgendaCargada();
// Loads the agenda frame unless it is loaded. The engines that need its
// bounds call it before they answer, so a question asked before the start-up
// loaded it (or after a reset) never gets an answer from an empty frame.
// Throws ErrorAgenda when tblFHt holds no usable frame.
void AsegurarAgenda();
class ErrorAgenda : public std::runtime_error {
 public:
  explicit ErrorAgenda(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// Times of the agenda's first and last slot.
QTime HoraInicialAgenda();
QTime HoraFinalAgenda();

// One appointment row.
struct Turno {
  qint64 id = 0;
  QString posX;  // employee nick
  int posY = 0;  // start slot, or list position in the bin / saved list
  qint64 idservicio = 0;
  int ocup = 0;          // length in slots
  qint64 idcliente = 0;  // a client id, a walk-in number (core/sinficha.h) or 0
  QString nombre, apellido, tel;
  QString color = QStringLiteral("-2147483633");  // the system's button face
  QDate fecha;
  int lugar = kReservado;
  int cambio = 1;
};

// Writes a new appointment row with all thirteen columns; the feed is then
// out of date.
void InsertarTurno(const Turno& t);
// The number for a new appointment: one more than the highest, 1001 for an
// empty book.
qint64 NuevoNroTurno();

// Texts the front desk reads: the short date "dd/mm/yyyy", the time of day
// "HH:mm:ss", and both joined by a blank (platform/vb.h).
using vb::TextoFecha;
using vb::TextoFechaHora;
QString TextoHora(const QTime& t);
// The same appended to a list being joined, from a stored date
// ("YYYY-MM-DD"; any other text as it is) and from a slot, straight from the
// stored bytes: the feed writes thousands of them per refresh.
void AgregarFecha(QString& destino, QByteArrayView fechaGuardada);
void AgregarHoraSlot(QString& destino, int slot);

// The clock of the appointment book, the program's (platform/reloj.h). Tests
// fix "now" with FijarReloj; an empty function brings back the system clock.
using reloj::Ahora;
inline void FijarReloj(std::function<QDateTime()> r) { reloj::Fijar(std::move(r)); }

}  // namespace FuncTurnera
