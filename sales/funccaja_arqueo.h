// The cash count: the front desk counts the money in hand by denomination for
// cash, card and every other method, the count is set against the day's
// balance (the difference and its verdict), and each counted value can be
// checked against what today's movements say that group should hold. Nothing
// of it is stored. Every comparison is in whole cents, so a count that
// matches to the cent is a match however many movements make the figure.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace FuncCaja {

// The twelve denominations of the counter, top to bottom, as their labels
// show them.
inline constexpr int kDenominaciones = 12;
inline const std::array<QString, kDenominaciones> kTextosDenominacion = {
    QStringLiteral("500"),  QStringLiteral("100"),  QStringLiteral("50"),   QStringLiteral("20"),
    QStringLiteral("10"),   QStringLiteral("5"),    QStringLiteral("2"),    QStringLiteral("1"),
    QStringLiteral("0.50"), QStringLiteral("0.25"), QStringLiteral("0.10"), QStringLiteral("0.05")};

// The counter's total in cents from the texts of its twelve boxes: each
// denomination times its box read as a number (an empty box or text that is
// not a number counts nothing; "2.5" pieces count as two and a half).
qint64 TotalContador(const QStringList& cajas);
// What a small button writes into a count box: one more ("C0"), or one less
// while the box is above 0 ("C1"), as a plain number (3, 3.5); the same text
// for another step.
QString PasoContador(const QString& caja, bool sumar);

// The difference between the counted total and the day's balance, and its
// verdict: exact, money over ("Sobran -->") or money short ("Faltan -->").
enum class Veredicto { Exacta, Sobran, Faltan };
struct Descuadre {
  qint64 centavos = 0;  // counted - balance
  Veredicto veredicto = Veredicto::Exacta;
  QString Texto() const;  // "Caja Exacta", "Sobran -->", "Faltan -->"
};
Descuadre CalcDescuadre(qint64 contado, qint64 saldo);

// What today's movements say each group should hold: per movement, by its
// method (cash and card by their rows of tblFPagos in any language, every
// other text, "A Cuenta" and "" included, under other methods), "I" and "F"
// add, "E" subtracts, and "CC" and "A" do not count.
enum GrupoArqueo { kEfectivo = 0, kTarjeta = 1, kOtros = 2 };
std::array<qint64, 3> CalcArqueo(const QDate& hoy);
// Which groups the counted values match, cent for cent.
std::array<bool, 3> CheqArqueo(const std::array<qint64, 3>& contados, const QDate& hoy);

}  // namespace FuncCaja
