// The appointment card's data: what its twelve boxes hold when it opens (a
// new appointment at a cell of the grid, a stored one, a stored one moved to
// another cell, the booking wizard's choice), the lookups that complete what
// is picked, and the save: its checks in their order, each refusal given back
// as the message to show, and the row written in one transaction. The card
// window and the messages are on the screen side (tfrmfichaturno.h,
// functablaturnos_ficha_pantalla.h).
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>
#include <stdexcept>

#include "appointments/turnos.h"

namespace FuncTablaTurnos {

// The card's boxes (Text1(0) to Text1(11)).
enum Caja : int {
  kIdCliente = 0,
  kNumero = 1,
  kNombre = 2,
  kApellido = 3,
  kTelefono = 4,
  kEmpleado = 5,  // the employee's nick
  kServicio = 6,  // the service's description
  kDuracion = 7,  // the length as a time, "00:45:00"
  kFecha = 8,     // "dd/mm/yyyy"
  kHora = 9,      // the start, "HH:mm:ss"
  kIdEmpleado = 10,
  kIdServicio = 11,
};
inline constexpr int kCajas = 12;
using Cajas = std::array<QString, kCajas>;

// ---------------------------------------------------------------- lookups

// What the card completes from a picked or stored text. A name lookup takes
// the row whose name is the text (letter case aside) before any row whose
// name only starts with it, so "Ana" never becomes "Anabel" while there is an
// "Ana"; among those that start with it, the first in name order.
struct Empleado {
  QString id, nick;
};
std::optional<Empleado> EmpleadoPorNick(const QString& texto);
// Only the employee whose nick is the text.
std::optional<Empleado> EmpleadoPorNickExacto(const QString& texto);
// The employee whose id is the text as stored ("007"), else the one whose id
// is the number the text starts with written plainly ("7.0" finds "7").
std::optional<Empleado> EmpleadoPorId(const QString& texto);

struct Servicio {
  QString id, descripcion, duracion;  // duracion as stored, "00:45:00"
};
std::optional<Servicio> ServicioPorDescripcion(const QString& texto);
// A service id box: the id as stored, else the number of the text whose
// first character is read as its digit and a letter as 0, so a scanned code
// "S12" finds service 12.
std::optional<Servicio> ServicioPorId(const QString& texto);

// Whether a client record has that id.
bool ClienteRegistrado(const QString& id);

// The walk-in number (core/sinficha.h) a new walk-in client would get now:
// the highest one of the appointment book plus 1. The card shows it; the save
// takes the number again inside its transaction, so two cards saved at once
// never share one. Numbers already given are never changed.
qint64 ProximoSinFicha();

// ---------------------------------------------------------------- opening

// A card that cannot be filled (its appointment is gone); the message is for
// the error log.
class ErrorFicha : public std::runtime_error {
 public:
  explicit ErrorFicha(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// A cell of the day grid: the day, an absolute slot and the column (an
// employee's grid position).
struct Celda {
  QDate dia;
  int slot = 0;
  double columna = 0;
};

// A new appointment at the cell: the next number (the save takes the number
// again), date, start, the column's employee (nick and id, "0" when the
// column has none), the client a new card starts with (NombreCliTurno,
// ApellidoCliTurno, TelCliTurno) and the client id given, if any.
Cajas FichaNueva(const Celda& celda, const QString& idCliente);

// A stored appointment as it is, or moved to the cell given (its date, start
// and column's employee instead of the row's). The service's description and
// length come from the service; the length box then shows the stored length
// when it differs (also when the service is gone). A stored employee is taken
// only by its exact nick: an appointment is never given to another employee
// whose nick merely starts with it. Throws ErrorFicha when no appointment has
// that number.
Cajas FichaExistente(qint64 numero, const std::optional<Celda>& movida);

// The booking wizard's choice, always a new appointment: date, start, the
// employee and the service by id (completed as the card completes them), the
// client.
struct DatosAsistente {
  QDate fecha;
  QTime hora;
  QString idEmpleado;
  QString idServicio;
  QString idCliente;  // "" for a client without a record
  QString nombre, apellido, telefono;
};
Cajas FichaAsistente(const DatosAsistente& d);

// ---------------------------------------------------------------- saving

// The first box the save refuses, -1 when none: in box order, leaving out the
// client id, surname and phone, a box that is empty; a date or time box that
// does not read as one; a length under one slot (a zero-length appointment
// has no place on the grid).
int CajaInvalida(const Cajas& c);

// What a save did, or which message stops it.
struct Guardado {
  enum Mensaje : int {
    kNinguno = 0,
    kPosicionOcupada = 3,  // the column is taken: sugerencias holds the chooser's starts
    kHoraPasada = 4,
    kProfNoDisponible = 18,
    kDuracionCorregida = 33,
    kFueraHorario = 34,
  };
  bool guardado = false;
  int cajaInvalida = -1;     // a box refused (CajaInvalida): nothing checked, nothing written
  int mensaje = kNinguno;    // the question or notice that stops the save
  QString sugerencias;       // frame 3: FuncTurnera::HorariosSugeridos
  bool acortado = false;     // saved with its length cut at the closing slot (frame 33 follows)
  FuncTurnera::Turno turno;  // the row as written (number and walk-in number as taken)
  int accion = 0;            // for the web mirror: 0 insert, 1 update
  QString log;               // the event log's line
};

// Checks and saves the card's boxes (modo 0 a new row, 1 the stored row of
// the card's number; forzar 1 skips the overlap, past-time and availability
// questions). In order: the boxes; the start before the closing slot (34);
// the length cut to end by it; unless forced, the column free of the
// employee's other appointments (3, never its own stored row), the start not
// past (4), the span in the working hours and outside the blocks (18). Then,
// in one immediate transaction: a new appointment takes its number (the
// highest + 1, 1001 for an empty book) and, when nuevoSinFicha, a walk-in
// number (the highest + 1) and is inserted booked (lugar 1, cambio 1); a
// stored one has every column rewritten, lugar 1 and cambio 2. The feed is
// then out of date (ListaTurnosAlDia 0). A database error, or a stored
// appointment that is gone, throws with nothing written.
Guardado GuardarTurno(const Cajas& c, int modo, int forzar, bool nuevoSinFicha = false);

// The log line of a save: language text 294, the first name, the date and
// the start ("Turno Ana, 05/03/2024, 10:30:00").
QString LineaLog(const QString& nombre, const QDate& fecha, int inicio);

}  // namespace FuncTablaTurnos
