// Cash movements and the figures of the day. The register is never opened or
// closed: every movement of money is one row of tblCaja dated with its day,
// and the day's state is worked out again from today's and yesterday's rows
// whenever it is asked for. Figures are whole cents.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

#include "platform/bd.h"

namespace FuncCaja {

// The family's database variable (the cash window and the initial-balance
// adjustment use it too).
inline bd::Bd BdCaja("BdCaja");

// A movement the table cannot take as given.
class ErrorCaja : public std::runtime_error {
 public:
  explicit ErrorCaja(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// Movement types.
inline const QString CajaIngreso = QStringLiteral("I");   // manual income
inline const QString CajaEgreso = QStringLiteral("E");    // expense, change handed back, remainder on account
inline const QString CajaVenta = QStringLiteral("F");     // one payment of a ticket
inline const QString CajaCtaCte = QStringLiteral("CC");   // payment into a client's account
inline const QString CajaAjuste = QStringLiteral("A");    // correction of the initial balance
bool TipoValido(const QString& tipo);

struct MovCaja {
  qint64 movNro = 0;  // given by the table when the row is written
  QString detalle;
  double importe = 0;  // stored rounded to the cent
  QDate fecha;
  QString tipo;
  QString fpago;
  QString resp;
};

// Writes one movement and returns its number: one more than the largest in
// the table (1 for the first), taken in the same transaction as the insert.
// An unknown type or a missing date is refused with ErrorCaja, an amount past
// what the program keeps to the cent with vb::ErrorImporte.
qint64 RegistrarMov(const MovCaja& mov);
// Several movements as one operation: all are written or none; numbered in
// order.
std::vector<qint64> RegistrarMovs(const std::vector<MovCaja>& movs);
// The correction of the initial balance: one "A" movement dated the day
// before hoy for the difference, in cents, between the balance typed and the
// one shown, so that yesterday's net, which the register takes as today's
// initial balance, becomes the balance typed. The same balance again writes
// a movement of 0. Gives its number.
qint64 AjustarSaldoInicial(qint64 centavosNuevos, qint64 centavosMostrados, const QString& resp,
                           const QDate& hoy = QDate::currentDate());
inline const QString kDetalleAjuste = QStringLiteral("AjusteQZCD");

// What the cash window may change of a movement it lists; its day, number and
// type stay. ErrorCaja when no movement has that number.
void ActualizarMov(qint64 movNro, const QString& detalle, double importe, const QString& fpago,
                   const QString& resp);
// A day's movements of the given types (all types when none), in number order.
std::vector<MovCaja> MovimientosDia(const QDate& dia, const QStringList& tipos = {});

// The state of a day: income ("F", "CC" and "I" of the day), expenses ("E" of
// the day), initial balance (the previous calendar day alone, "E" subtracting
// and every other type adding) and balance.
struct EstadoCaja {
  qint64 ingresos = 0;
  qint64 egresos = 0;
  qint64 saldoInicial = 0;
  qint64 saldo = 0;
};
EstadoCaja CalcEstadoCaja(const QDate& hoy = QDate::currentDate());

// Totals of the amount boxes of the detail lines on screen (lines 1 to n);
// an empty box or text that is not a number adds 0.
struct TotalesDetalle {
  qint64 ingresos = 0;
  qint64 egresos = 0;
};
TotalesDetalle SumarTotalesDetalle(const QStringList& importesIngresos, const QStringList& importesEgresos);

}  // namespace FuncCaja
