// What the main screen shows of the appointment book's clock: the one-second
// sweep and the feed of upcoming appointments published to the menu movie.
#pragma once

#include <QString>
#include <functional>

namespace FuncTurnera {

// The no-show sweep, then, when the appointments changed since the feed was
// made (FuncTurnera::VersionTurnos: any writer, another copy) or a rebuild
// was asked for (ListaTurnosAlDia 0), the feed rebuilt and published. A turn of it never holds the
// screen for more than a frame: a sweep of many bookings goes a batch a turn
// and a long feed is shown on the turn after it was read, each taken up again
// on the next turn of the event loop.
void CheqNoShows();
// True while the sweep or the feed waits for its next turn.
bool BarridoPendiente();

// Publishes the appointments still to come, in date and start order, to the
// main menu movie (as values to the program's own movie; to another one as
// canttur, Tid, Tnombre, Tfecha, Thora, Trest, Trecurso, then "_root.fifu3"),
// then lets the grid redraw its day if the appointments changed since it
// last did. A filter keeps those whose employee nick contains it, taken
// literally; a filtered feed counts as current.
void ActListaTurnos(const QString& filtro);

// Forgets what the feed and the grid were made at (the resets between tests).
void OlvidarFeed();

// What the appointment grid does around the feed, set by the grid window
// while it exists; each is called only when set.
struct GanchosGrilla {
  std::function<void()> redibujarDia;  // after a feed that saw a change: redraw the day the grid shows
  std::function<void()> feedRehecho;   // after the sweep rebuilt the feed: forget the pressed card
  std::function<void()> feedAlDia;     // the sweep found the feed current: hide the wait bar if shown
};
void FijarGanchosGrilla(GanchosGrilla ganchos);

}  // namespace FuncTurnera
