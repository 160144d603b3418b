// The login's password check: one typed password against the stored hashes
// of 50 employees, none of which it matches (the longest case). Goal: under
// 300 ms.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "core/clave.h"

namespace {

void BM_ClaveContra50Empleados(benchmark::State& state) {
  static const QStringList hashes = [] {
    QStringList h;
    for (int i = 1; i <= 50; ++i) h << Clave::Hash(QStringLiteral("clave%1").arg(i));
    return h;
  }();
  for (auto _ : state) benchmark::DoNotOptimize(Clave::PrimeraQueCoincide(QStringLiteral("otra clave"), hashes));
}
BENCHMARK(BM_ClaveContra50Empleados)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// One keystroke in the supervisor-code dialog on the salon's database: the
// administrator's password and every employee's hash checked against a text
// that matches none (the longest case).
#include "bench/comun.h"
#include "core/globales.h"
#include "core/supervisor.h"

namespace {

void BM_CodigoSupervisorPorTecla(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  ClaveAdmin = Clave::HashAdministrador(QStringLiteral("administrador"));
  NivelUsuario = 0;
  for (auto _ : state) benchmark::DoNotOptimize(supervisor::ComprobarCodigo(QStringLiteral("otra clave"), 2));
  ClaveAdmin.clear();
}
BENCHMARK(BM_CodigoSupervisorPorTecla)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
