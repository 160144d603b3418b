// The tax inside a price. Prices include tax, so the tax part of an amount is
// amount × rate / (1 + rate) and the net part what is left; every place that
// splits an amount (a ticket line, the invoicing listing, the commission
// base, the settlement) splits it here, so they all agree to the cent.
#pragma once

#include <QtGlobal>

namespace Impuesto {

struct Partes {
  qint64 impuesto = 0;  // cents
  qint64 neto = 0;      // cents; impuesto + neto is the amount
};

// `tasa` as the program keeps it (0.21 for 21 %), read to a hundredth of a
// percent. The tax part is rounded half away from zero; the net part takes
// the rest, so the two always add up to the amount.
Partes Partir(qint64 centavos, double tasa);

}  // namespace Impuesto
