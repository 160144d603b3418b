#include "core/impuesto.h"

#include <gtest/gtest.h>

namespace {

TEST(Impuesto, LaParteDelImpuestoEstaDentroDelPrecio) {
  struct Caso {
    qint64 centavos;
    double tasa;
    qint64 impuesto;
  };
  const Caso casos[] = {
      {1250, 0.21, 217},    // 12.50 at 21 %: 2.17 of tax, 10.33 net
      {2000, 0.21, 347},    // 20.00: 3.47
      {121, 0.21, 21},      // 1.21 is 1.00 net
      {1, 0.21, 0},         // a cent carries no tax it could show
      {-1250, 0.21, -217},  // a refund splits as its sale did
      {1000, 1.0, 500},     // 100 %: half of it
      {1050, 0.105, 100},   // 10.5 %
      {999, 0.0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.centavos);
    const Impuesto::Partes p = Impuesto::Partir(c.centavos, c.tasa);
    EXPECT_EQ(p.impuesto, c.impuesto);
    EXPECT_EQ(p.impuesto + p.neto, c.centavos);
  }
}

}  // namespace
