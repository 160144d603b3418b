// What every benchmark of the ten-year database shares: the database opened
// as the program opens it, and the bare query that returns the same rows,
// run with the raw SQLite interface on the same file, to set each time
// against ("ratio": our time over the bare query's).
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

#include "platform/bd.h"

namespace benchdb {

// Path of the database: TREMALO_BENCH_DB, or build/bench10.mdb.
QString RutaBd();
// Opens it as the program's connection (once); false when it is missing.
bool AbrirBd(benchmark::State& state);

// A prepared statement on a second, raw connection to the same file, with the
// program's text collation and LIKE registered.
class ConsultaCruda {
 public:
  ConsultaCruda(const char* sql, std::vector<bd::Valor> params);
  // The same on a connection of the caller's (one without the program's LIKE,
  // to set our matcher against the engine's own).
  ConsultaCruda(sqlite3* db, const char* sql, std::vector<bd::Valor> params);
  ~ConsultaCruda();
  // Runs it once, reading every column of every row; returns the row count.
  int Ejecutar();

 private:
  sqlite3_stmt* st_ = nullptr;
  std::vector<bd::Valor> params_;
};

// Runs the timed loop of `nuestra`, then times the bare queries as many times
// and sets the counters "bare_us" (the bare queries of one call) and "ratio".
void Medir(benchmark::State& state, const std::function<void()>& nuestra, std::vector<ConsultaCruda*> crudas);

}  // namespace benchdb
