// The appointment book moving with the clock: the sweep that turns
// appointments still booked five minutes after their start into no-shows, and
// the list of upcoming appointments the main screen shows. What the main
// screen is told is on the screen side (noshows_pantalla.h).
#pragma once

#include <QString>

namespace FuncTurnera {

// Every booked appointment whose start plus five minutes lies before now
// becomes a no-show, and its line goes in front of the client's no-show
// history (a walk-in without a record touches no client). The tick's batch is
// written in one transaction: all of it or none. When it changed something,
// the feed is out of date (ListaTurnosAlDia 0). Gives how many it changed;
// with nothing to change it runs one query that finds no row and writes
// nothing. With a limit it turns at most that many, the earliest first, and
// leaves the rest to the next call: a long absence (a weekend, a database
// brought from elsewhere) is swept a batch at a time, each batch its own
// transaction, so that no single call holds the screen.
int MarcarNoShows(int maximo = 0);

// The booked appointments in date and start order, as the main screen's
// lists: each list joined by "::". A filter keeps those whose employee nick
// contains it, taken literally.
struct ListaTurnos {
  qsizetype cantidad = 0;
  QString ids, nombres, fechas, horas, servicios, empleados;
};
ListaTurnos LeerListaTurnos(const QString& filtro);

}  // namespace FuncTurnera
