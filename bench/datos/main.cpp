// tremalo_bench: the program's engines on the database of a busy salon
// (TREMALO_BENCH_DB, by default the ten-year build/bench10.mdb; bench1 and
// bench30 hold one and thirty years). Goal: each one within twice its bare
// query ("ratio") and under 16 ms; the password check of the login under
// 300 ms. The windows' steps are in tremalo_bench_ventanas.
#include <QCoreApplication>

#include "bench/comun.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return benchdb::Correr(argc, argv);
}
