// tremalo_bench_ventanas: the windows' steps (start-up, login, the tick,
// shutdown, the ticket window, the pickers, the client list, the working
// hours) on the database of a busy salon (TREMALO_BENCH_DB, by default the
// ten-year build/bench10.mdb). Goal: each step within twice its bare query
// ("ratio") and under 16 ms; every window open and painted under 50 ms, a
// whole booking under 200 ms; the start-up to the login panel under half a
// second, the login with 50 employees under 300 ms, the shutdown under 2 s at
// ten years and 4 s at thirty.
#include <QApplication>

#include "bench/comun.h"
#include "programa/componer.h"

int main(int argc, char** argv) {
  // The windows are drawn off screen unless a platform is named.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The program's wiring, as the program puts it together.
  programa::Componer();
  return benchdb::Correr(argc, argv);
}
