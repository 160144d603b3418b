// The appointment book moving with the clock: the one-second sweep that turns
// appointments still booked five minutes after their start into no-shows, and
// the main screen's feed of upcoming appointments.
#pragma once

#include <QString>

#include <functional>

namespace FuncTurnera {

// Every booked appointment whose start plus five minutes lies before now
// becomes a no-show, and its line goes in front of the client's no-show
// history (a walk-in without a record touches no client). Each no-show is
// written in one transaction. Then the feed is rebuilt when something changed
// the appointments since the last rebuild. With nothing to change it runs one
// query that finds no row and writes nothing.
void CheqNoShows();

// Publishes the booked appointments, in date and start order, to the main
// menu movie (canttur, Tid, Tnombre, Tfecha, Thora, Trest, Trecurso, then
// "_root.fifu3"). A filter keeps those whose employee nick contains it, taken
// literally; a filtered feed counts as current.
void ActListaTurnos(const QString& filtro);

// What the appointment grid does around the feed, set by the grid window
// while it exists; each is called only when set.
struct GanchosGrilla {
  std::function<void()> redibujarDia;    // after every feed: redraw the day the grid shows
  std::function<void()> feedRehecho;     // after the sweep rebuilt the feed: forget the pressed card
  std::function<void()> feedAlDia;       // the sweep found the feed current: hide the wait bar if shown
};
void FijarGanchosGrilla(GanchosGrilla ganchos);

}  // namespace FuncTurnera
