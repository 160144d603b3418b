// An employee's queue: every line of an open ticket (status 1 or 5) whose
// employee is the nick, in ticket and line order, with the time each line
// takes and the running total of the work still to do, and the done mark of
// one line. Times of work are counted in seconds and written "HH:mm:ss", the
// hours going on past 24 rather than turning into a day.
#pragma once

#include <QString>
#include <vector>

namespace FuncTicket {

struct LineaEspera {
  qint64 idTReal = 0;
  int item = 0;
  QString cliente;  // surname, ", ", first name
  QString descripcion;
  bool realizado = false;
  qint64 segundos = 0;   // end minus start; 0 when either is missing
  qint64 acumulado = 0;  // the not-done lines of this row and every row above
};

// The queue of one employee; no lines when there is nothing open for them.
std::vector<LineaEspera> LeerEspera(const QString& nick);

// The seconds from a line's start to its end, both stored times of day; an
// end before the start runs past midnight; a time that does not read gives 0.
qint64 DuracionLinea(const QString& inicio, const QString& fin);
// Seconds as "HH:mm:ss"; 26 hours read "26:00:00".
QString TextoDuracion(qint64 segundos);

// Marks one line (its ticket and item) done or not done, if its ticket is
// still open; gives whether a line changed.
bool MarcarRealizado(qint64 idTReal, int item, bool realizado);

}  // namespace FuncTicket
