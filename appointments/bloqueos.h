// Blocked periods of the appointment book (tblBloqueos) as the block editor
// writes them: one block of one employee on one date, from a start time to
// an end time, with a reason. The checks come first and a refused block
// writes nothing; each write is one transaction, its values bound.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace FuncTurnera {

struct Bloqueo {
  qint64 id = 0;
  QDate dia;
  QTime desde, hasta;
  QString desdeTexto, hastaTexto;  // as stored
  QString idEmp;
  QString motivo;
};
// The block with that id, none when there is no such row.
std::optional<Bloqueo> LeerBloqueo(qint64 id);

// Why the editor's boxes cannot be saved.
enum class RechazoBloqueo {
  Ninguno,
  Incompleto,      // a box empty (start, end or reason), or a time that does not read as one
  FinNoPosterior,  // the end is not after the start
  SinEmpleado,     // a new block with no employee (a column that has none)
};
// The boxes' texts checked in this order: all three filled and both times
// readable ("hh:mm:ss" or "hh:mm"), then the end after the start.
RechazoBloqueo RevisarBloqueo(const QString& desde, const QString& hasta, const QString& motivo);

struct BloqueoGuardado {
  RechazoBloqueo rechazo = RechazoBloqueo::Ninguno;
  bool guardado = false;  // false as well when the edited block no longer exists
  qint64 id = 0;          // the block written (for a new one, the id it got)
};
// A new block (id 0) of the employee on the date, its id the highest + 1 (1
// in an empty table) taken in the statement that writes it; or the stored
// block id, of which only start, end and reason change (its date and employee
// stay). Times are stored "HH:mm:ss", the reason as typed.
BloqueoGuardado GuardarBloqueo(qint64 id, const QString& idEmp, const QDate& dia, const QString& desde,
                               const QString& hasta, const QString& motivo);

// Deletes that block and no other; false when there was none.
bool BorrarBloqueo(qint64 id);

}  // namespace FuncTurnera
