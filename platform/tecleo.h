// What the front desk types into a box, read once into a typed value.
//
// The desk types Spanish numbers: "12,5" and "12.5" are both twelve and a
// half. One rule serves every amount, quantity, percentage and count:
//   - blanks around the text are ignored;
//   - a comma or a point is the decimal mark, and there is at most one of them;
//     a text with two marks ("1.234,56", "1,234.5") or blanks inside
//     ("1 234") is refused, never read as some other number;
//   - a field takes at most its own number of decimals ("12,505" is no amount);
//   - no exponent, no letters, no "&H": only digits, the mark and a leading "-"
//     where the field takes negatives;
//   - the value must lie in the field's range.
// The value comes back scaled to whole units of the field's last decimal
// (cents for money, hundredths for quantities and percentages), so the engines
// add and compare exact numbers and never read the text again.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Tecleo {

// Why a text was refused.
enum class Falla {
  Ninguna,
  Vacio,         // nothing typed where the field needs a value
  NoEsNumero,    // letters, two decimal marks, a thousands separator
  Decimales,     // more decimals than the field keeps
  NoEntero,      // a decimal mark in a field of whole numbers
  FueraDeRango,  // a number outside the field's range
};

// A field's rule: how many decimals it keeps and the smallest and largest
// value, both in units of its last decimal (minimo 1 with 2 decimals is 0.01).
struct Regla {
  int decimales = 2;
  qint64 minimo = 0;
  qint64 maximo = 0;
  // What an empty box means; without it, an empty box is refused (Falla::Vacio).
  bool vacioEsCero = false;
};

struct Leido {
  qint64 valor = 0;  // in units of the rule's last decimal
  Falla falla = Falla::Ninguna;
  explicit operator bool() const { return falla == Falla::Ninguna; }
};

Leido Leer(QStringView texto, const Regla& regla);

// The largest amount the program keeps to the cent, in cents.
inline constexpr qint64 kMayorCentavos = 999999999999999;  // 9,999,999,999,999.99

// The fields the desk types, each with its range.
// Money: cents, two decimals, 0 up to the exact range (negatives where asked).
inline Regla ReglaImporte(bool negativos = false) {
  return {2, negativos ? -kMayorCentavos : 0, kMayorCentavos, false};
}
// Percentages (discounts, commissions, tax): hundredths, 0 to 100.
inline Regla ReglaPorcentaje() { return {2, 0, 10000, false}; }
// Quantities of a line or of stock: hundredths, above 0, up to a million.
inline Regla ReglaCantidad() { return {2, 1, 100000000, false}; }
// Whole counts (coins and notes in the drawer, labels on a sheet...).
inline Regla ReglaEntero(qint64 minimo, qint64 maximo) { return {0, minimo, maximo, false}; }

// A value scaled by a rule as text with the rule's decimals and "." as the
// mark, as the program writes numbers ("12.50", "7"): for the range in a
// message, and for the boxes that show what was read.
QString Texto(qint64 valor, int decimales);

}  // namespace Tecleo
