// tremalo_bench: the program's engines on the database of a busy salon (a
// copy of TREMALO_BENCH_DB, by default the ten-year build/bench10.mdb, made
// once at the start; bench1 and bench30 hold one and thirty years). Goal: each one within twice its bare
// query ("ratio") and under 16 ms; the password check of the login under
// 300 ms. The windows' steps are in tremalo_bench_ventanas.
#include <QCoreApplication>

#include "bench/comun.h"
#include "platform/monticulo.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The heap as the program sets it at its start (on a screen of 1024 x 768,
  // sixteen screens' pictures): the engines run there with their freed
  // memory kept, not given back to the system after every step.
  plataforma::RetenerMemoriaLiberada(16LL * 1024 * 768 * 4);
  return benchdb::Correr(argc, argv);
}
