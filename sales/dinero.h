// Money as the front desk handles it: amounts travel as "###0.00" text and
// are added up in whole cents, so a day's figures are exact however many
// rows they come from. The cents of an amount are vb::Centavos.
#pragma once

#include <QString>
#include <QtGlobal>

namespace Dinero {

// Cents of a money text; text that is not a number is 0 cents. A number past
// what the program keeps to the cent throws vb::ErrorImporte.
qint64 CentavosTexto(const QString& texto);
// "###0.00": at least one integer digit, two decimals, "." as the point,
// "-" in front of a negative amount (never "-0.00").
QString Texto(qint64 centavos);
// The amount of a number of cents.
double Importe(qint64 centavos);

}  // namespace Dinero
