// tremalo_bench: the program's engines on the database of a busy salon
// (TREMALO_BENCH_DB, by default the ten-year build/bench10.mdb; bench1 and
// bench30 hold one and thirty years). Goal: each one within twice its bare
// query ("ratio") and under 16 ms; the password check of the login under
// 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/bd.h"
#include "programa/componer.h"

int main(int argc, char** argv) {
  // The steps of start-up and shutdown drive windows: no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The program's wiring, as the program puts it together.
  programa::Componer();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bd::CerrarTodas();
  return 0;
}
