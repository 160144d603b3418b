#include "core/impuesto.h"

#include <cmath>

namespace Impuesto {

Partes Partir(qint64 centavos, double tasa) {
  // The rate in hundredths of a percent, so the division is exact in integers.
  const qint64 base = std::llround(tasa * 10000.0);
  Partes p;
  if (base <= 0) {
    p.neto = centavos;
    return p;
  }
  const __int128 num = static_cast<__int128>(centavos < 0 ? -centavos : centavos) * base;
  const __int128 den = 10000 + base;
  qint64 imp = static_cast<qint64>((num * 2 + den) / (den * 2));
  if (centavos < 0) imp = -imp;
  p.impuesto = imp;
  p.neto = centavos - imp;
  return p;
}

}  // namespace Impuesto
