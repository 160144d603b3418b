// The appointment book moving with the clock: the sweep that turns
// appointments still booked five minutes after their start into no-shows, and
// the list of upcoming appointments the main screen shows. What the main
// screen is told is on the screen side (noshows_pantalla.h).
#pragma once

#include <QString>
#include <QStringList>

namespace FuncTurnera {

// Every booked appointment whose start plus five minutes lies before now
// becomes a no-show, and its line goes in front of the client's no-show
// history (a walk-in without a record touches no client). The tick's batch is
// written in one transaction: all of it or none. Gives how many it changed;
// with nothing to change it runs one query that finds no row and writes
// nothing. With a limit it turns at most that many, the earliest first, and
// leaves the rest to the next call: a long absence (a weekend, a database
// brought from elsewhere) is swept a batch at a time, each batch its own
// transaction, so that no single call holds the screen.
int MarcarNoShows(int maximo = 0);

// The appointments still to come, in date and start order, as the main
// screen lists them: one value per appointment in each column. A filter keeps
// those whose employee nick contains it, taken literally.
struct ListaTurnos {
  qsizetype cantidad = 0;
  QStringList ids, nombres, fechas, horas, servicios, empleados;
};
ListaTurnos LeerListaTurnos(const QString& filtro);

// A number that grows whenever the appointments may have changed: a write of
// this program to tblTurnos, by whichever module, seen as it is made; a commit
// of another copy of the program on the same file; the connection opened
// again. The feed and the grid's day compare it with the number they were
// made at, so no writer has to tell them.
quint64 VersionTurnos();

}  // namespace FuncTurnera
