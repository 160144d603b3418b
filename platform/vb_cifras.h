// Money and counts as the front desk reads them wherever they are shown (a
// box, a label, a grid cell, a log line, the info bar): one form for the
// whole program, so an amount never shows as "6.5" in one window and "6.50"
// in the next, and a count never looks like money.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vb {

// An amount: "###0.00", at least one integer digit, two decimals, "." as
// the point, "-" in front of a debt, never "-0.00" ("89.50", "-19.50",
// "0.00"). Exact: whole cents in, their digits out.
QString TextoCentavos(qint64 centavos);
// The same of an amount kept as a number (a stored money column), to the
// cent as Centavos rounds it; a value past kMayorImporte, or one that is not
// a number, is written by Format.
QString TextoImporte(double importe);
// A count (stock, a quantity, pieces): a whole number as it is ("5", never
// "5.00"); a fraction with its two decimals ("1.50").
QString TextoCantidad(double cantidad);

}  // namespace vb
