// What every benchmark of the salon's database shares: the database opened
// as the program opens it, and the bare query that returns the same rows,
// run with the raw SQLite interface on the same file with the same engine
// settings, to set each time against ("ratio": our time over the bare
// query's). A read is measured twice: repeated on warm pages, and first after
// the file is opened (nothing of it in the connection's page cache or
// statement cache; the system's file cache is not emptied). The file itself
// is never opened: every benchmark measures a copy made once, and writes
// a further copy of that.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bd.h"

namespace benchdb {

// The file the benchmarks stand for: TREMALO_BENCH_DB, or
// build/bench10.mdb. Nothing opens it, not even to read: opening it as the
// program does would write into it (the write-ahead log's mark in its
// header, rows of its own a login's weekly check logs a minute later).
QString ArchivoMedido();

// Path of the database the benchmarks open: the working copy of
// ArchivoMedido(), or, while a Copia is open, that copy. The working copy is
// made at the first call, once for the run: data.mdb in a temporary folder
// beside the file (or in the system's temporary folder when that one cannot
// be written), which is set up as the program's start sets up its data
// folder (CarpetaDatos, its Errores.log), and removed when the run ends or is
// interrupted. Empty when the file cannot be copied.
QString RutaBd();
// Opens it as the program's connection (once); false when it is missing.
bool AbrirBd(benchmark::State& state);

// Runs the benchmarks the command line names (Google Benchmark's options) and
// closes the database; gives the program's exit code.
int Correr(int argc, char** argv);

// The database open, the appointment book's clock at the generated "now" and
// its agenda laid out; false (the benchmark skipped) when it has none.
bool AbrirAgenda(benchmark::State& state);

// The pickers' item files written to a folder of their own, not beside the
// program.
void CarpetaDeItems();

// A raw connection opened as the program opens its own: the same checks,
// journal, sync, page cache and memory map, with the program's text
// collation and (unless told otherwise, to set our matcher against the
// engine's own) its LIKE registered. The caller closes it.
sqlite3* AbrirCruda(const QString& ruta, bool likeDelPrograma = true);

// The raw connection the bare queries run on (the copy's while a Copia is
// open), with the program's text collation and LIKE registered.
sqlite3* Cruda();

// A prepared statement on a second, raw connection to the same file, with the
// program's text collation and LIKE registered.
class ConsultaCruda {
 public:
  ConsultaCruda(const char* sql, std::vector<bd::Valor> params);
  // The same on a connection of the caller's (one without the program's LIKE,
  // to set our matcher against the engine's own).
  ConsultaCruda(sqlite3* db, const char* sql, std::vector<bd::Valor> params);
  ~ConsultaCruda();
  ConsultaCruda(const ConsultaCruda&) = delete;
  ConsultaCruda& operator=(const ConsultaCruda&) = delete;
  // Runs it once, reading every column of every row; returns the row count.
  int Ejecutar();
  // The same with other values.
  int Ejecutar(const std::vector<bd::Valor>& params);

 private:
  sqlite3_stmt* st_ = nullptr;
  std::vector<bd::Valor> params_;
};

// Times `nuestra` and the bare queries in turn, round after round, each run
// once untimed before (both warm from the first timed round), and sets
// the counters "bare_us" (the bare queries of one call) and "ratio". The
// benchmark's time is ours alone: set by hand (manual time), and the bare
// queries run with its timer paused where it is not.
void Medir(benchmark::State& state, const std::function<void()>& nuestra, std::vector<ConsultaCruda*> crudas);

class Copia;

// A bare query: its text and values.
struct Consulta {
  std::string sql;
  std::vector<bd::Valor> params;
};

// A step the desk waits on, and the bare queries doing the same work.
struct Paso {
  std::function<void()> nuestra;
  std::vector<Consulta> crudas;
  // The bare queries use the engine's own LIKE.
  bool likeDelMotor = false;
  // Counters to set after the rounds (how many rows, ...).
  std::function<void(benchmark::State&)> contar;
  // A copy that stands for the database while the step is measured, for a
  // step whose rows are written first (the database itself is not written).
  std::shared_ptr<Copia> copia;
};

// Registers a read as two benchmarks: `nombre`, repeated on warm pages, and
// `nombre` followed by "PrimeraVez", first after the file is opened: before
// each round the program's connection is closed and opened again, and the bare
// queries are prepared and run on a raw connection opened just before (the
// opening is not timed). `armar` readies what the step needs and gives it; it
// calls SkipWithError and gives false when it cannot.
using Armar = std::function<bool(benchmark::State&, Paso&)>;
void RegistrarLectura(const std::string& nombre, Armar armar, benchmark::TimeUnit unidad = benchmark::kMicrosecond);

// The seconds since a moment.
using Reloj = std::chrono::steady_clock;
inline double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

// Copies a folder with what it holds (the program's pictures, ...).
void CopiarCarpeta(const QString& desde, const QString& hacia);

// A ticket of ten service lines of client 1 ("Diez Líneas", 25.00 each at
// 10 % off, taxed at `tasa`), written through the ticket store as the
// window's save would, open or closed on `fecha`: the salon's tickets hold up
// to six. Its number, 0 when it was not written.
qint64 EscribirTicketDeDiezLineas(bool cerrado, const QDate& fecha, double tasa);

// Copies the database file whole (the program's connection closed and every
// page written into the file first); false when it cannot.
bool CopiarBd(const QString& destino);

// A copy of the database in a folder of its own, for the benchmarks that
// write; removed with the object. Once open it stands for the database: the
// program's connection, RutaBd() and the bare queries' connections are the
// copy's until it goes.
class Copia {
 public:
  Copia();
  ~Copia();
  Copia(const Copia&) = delete;
  Copia& operator=(const Copia&) = delete;
  bool Abrir(benchmark::State& state);
  QString Ruta() const { return ruta_; }

 private:
  QString carpeta_, ruta_;
};

// The middle value (the mean of the middle two); 0 when there is none.
double Mediana(std::vector<double> v);

// Sets bare_us and ratio from the totals of the timed rounds.
void Contadores(benchmark::State& state, double nuestra, double cruda, int64_t vueltas);

// The rounds of a benchmark timed by hand, ours and the bare work's in turn.
// Such benchmarks run few rounds (a first read after opening, a write made
// durable), where one stall of a shared machine would weigh on a mean: the
// counters are medians ("ours_us", "bare_us", and "ratio" their quotient);
// the benchmark's own time, with manual time, stays the mean of ours.
class Rondas {
 public:
  explicit Rondas(benchmark::State& state) : state_(state) {}
  template <typename F>
  void Nuestra(F&& f) {
    const auto t = Reloj::now();
    f();
    const double s = Segundos(t);
    state_.SetIterationTime(s);
    nuestra_.push_back(s);
  }
  template <typename F>
  void Cruda(F&& f) {
    const auto t = Reloj::now();
    f();
    cruda_.push_back(Segundos(t));
  }
  void Contar();

 private:
  benchmark::State& state_;
  std::vector<double> nuestra_, cruda_;
};

}  // namespace benchdb
