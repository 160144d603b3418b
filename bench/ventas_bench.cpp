// The ticket store's reads and numbering and the day's cash figures.
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "sales/funccaja.h"
#include "sales/functicket.h"

namespace {

using benchdb::ConsultaCruda;

// A ticket of five lines from the middle of the years.
qint64 TicketDeCincoLineas() {
  // The OFFSET skips half the rows whose Item is 5, ordered by IdTReal, so with 10 such rows it
  // returns the sixth one's ticket.
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT IdTReal FROM tblFact WHERE Item = 5 ORDER BY IdTReal LIMIT 1 "
                   "OFFSET (SELECT COUNT(*) / 2 FROM tblFact WHERE Item = 5)")
      .Entero();
}

void BM_LeerTicket(benchmark::State& state) {
  // When AbrirBd fails the benchmark ends without measuring anything.
  if (!benchdb::AbrirBd(state)) return;
  const qint64 id = TicketDeCincoLineas();
  // A plain SQL read of the same ticket's rows, in line order, handed to Medir beside the call
  // being timed.
  ConsultaCruda cruda(
      "SELECT Emp,STime,IdServ,FTime,TipoServ,Descrip,Precio,CantComp,CantUs,Descuento,Total,TotalComis,IdTReal,"
      "status,fecha,ClienteID,NombCli,ApeCli,TelCli,Guardarropa,FotoAnt,FotoDes,HoraAp,DuracServ,FPago,Realizado "
      "FROM tblFact WHERE IdTReal = ? ORDER BY Item",
      {id});
  // DoNotOptimize keeps the compiler from discarding the unused ticket, so the read is really
  // done.
  benchdb::Medir(state, [&] { benchmark::DoNotOptimize(FuncTicket::LeerTicket(id)); }, {&cruda});
}
BENCHMARK(BM_LeerTicket)->Unit(benchmark::kMicrosecond);

void BM_NuevoNroTicket(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  // Numbering reads the highest IdTReal in tblFact.
  ConsultaCruda cruda("SELECT MAX(IdTReal) FROM tblFact", {});
  benchdb::Medir(state, [] { benchmark::DoNotOptimize(FuncTicket::NuevoNroTicket()); }, {&cruda});
}
BENCHMARK(BM_NuevoNroTicket)->Unit(benchmark::kMicrosecond);

void BM_NuevoClienteSinFicha(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  // The search is bounded below by kPrimerClienteSinFicha, the same constant the function uses.
  ConsultaCruda cruda("SELECT MAX(ClienteID) FROM tblFact WHERE ClienteID >= ?", {FuncTicket::kPrimerClienteSinFicha});
  benchdb::Medir(state, [] { benchmark::DoNotOptimize(FuncTicket::NuevoClienteSinFicha()); }, {&cruda});
}
BENCHMARK(BM_NuevoClienteSinFicha)->Unit(benchmark::kMicrosecond);

void BM_NombreStatus(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  // The raw query binds the status as the text "2", while NombreStatus takes the integer 2.
  ConsultaCruda cruda("SELECT * FROM tblStatus WHERE nro = ? ORDER BY nro ASC", {"2"});
  benchdb::Medir(state, [] { benchmark::DoNotOptimize(FuncTicket::NombreStatus(2)); }, {&cruda});
}
BENCHMARK(BM_NombreStatus)->Unit(benchmark::kMicrosecond);

void BM_CalcEstadoCaja(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  // Two dates are bound: kHoy and the day before it.
  ConsultaCruda cruda("SELECT Tipo, importe FROM tblCaja WHERE fecha IN (?, ?)",
                      {benchdb::kHoy, benchdb::kHoy.addDays(-1)});
  benchdb::Medir(state, [] { benchmark::DoNotOptimize(FuncCaja::CalcEstadoCaja(benchdb::kHoy)); }, {&cruda});
}
BENCHMARK(BM_CalcEstadoCaja)->Unit(benchmark::kMicrosecond);

}  // namespace
