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
