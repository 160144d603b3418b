// tremalo_bench_ventanas: the windows of the program on the database of a busy
// salon (TREMALO_BENCH_DB, by default the ten-year build/bench10.mdb; bench1
// and bench30 hold one and thirty years), each timed from the command that
// opens it until it is painted, the first time after start and again. Goal:
// every window under 50 ms; a booking through the wizard, its pickers, the
// card's save and the grid under 200 ms in all.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/bd.h"

int main(int argc, char** argv) {
  // The windows are drawn offscreen unless a platform is named.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bd::CerrarTodas();
  return 0;
}
