// Cash movements and the figures of the day. The register is never opened or
// closed: every movement of money is one row of tblCaja dated with the day
// the money changed hands, and the day's state is worked out again from
// today's rows and the cash the drawer started the day with whenever it is
// asked for. Figures are whole cents.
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
inline const QString CajaIngreso = QStringLiteral("I");  // manual income
inline const QString CajaEgreso = QStringLiteral("E");   // expense, change handed back, remainder on account
inline const QString CajaVenta = QStringLiteral("F");    // one payment of a ticket
inline const QString CajaCtaCte = QStringLiteral("CC");  // payment into a client's account
inline const QString CajaAjuste = QStringLiteral("A");   // correction of the initial balance
bool TipoValido(const QString& tipo);

// The method text of the remainder of a ticket put on the client's account,
// as the ticket close writes it.
inline const QString kFormaACuenta = QStringLiteral("A Cuenta");

struct MovCaja {
  qint64 movNro = 0;  // given by the table when the row is written
  QString detalle;
  qint64 centavos = 0;  // the amount, in cents all the way to the statement
  QDate fecha;
  QString tipo;
  QString fpago;
  QString resp;
};

// Writes one movement and returns its number: one more than the largest in
// the table (1 for the first), taken in the same transaction as the insert.
// An unknown type or a missing date is refused with ErrorCaja, an amount past
// what the program keeps to the cent (Tecleo::kMayorCentavos either way) with
// vb::ErrorImporte.
qint64 RegistrarMov(const MovCaja& mov);
// Several movements as one operation: all are written or none; numbered in
// order.
std::vector<qint64> RegistrarMovs(const std::vector<MovCaja>& movs);
// The correction of the initial balance: one "A" movement dated the day
// before hoy for the difference, in cents, between the balance typed and the
// one shown, so that the cash the drawer starts today with becomes the
// balance typed. The same balance again writes a movement of 0. Gives its
// number.
qint64 AjustarSaldoInicial(qint64 centavosNuevos, qint64 centavosMostrados, const QString& resp, const QDate& hoy);
inline const QString kDetalleAjuste = QStringLiteral("AjusteQZCD");

// The remainder of a ticket put on the client's account: booked by the close
// as an expense ("E", method "A Cuenta", detail "T-" and the ticket number)
// though no money left the drawer; the money that came in is booked by the
// ticket's payments. The day's figures and the count leave it out.
bool EsRestoACuenta(const QString& tipo, const QString& fpago, const QString& detalle);

// What the cash window may change of a movement it lists; its day, number and
// type stay. The row is written, and takes resp as the user who last changed
// it, only when its detail, amount (to the cent) or method differ from what
// it holds, or it counts in another group than that method says (written, it
// counts by the method); gives whether it was written. ErrorCaja when no
// movement has that number, vb::ErrorImporte for an amount past what is kept
// to the cent.
bool ActualizarMov(qint64 movNro, const QString& detalle, qint64 centavos, const QString& fpago, const QString& resp);
// A day's movements of the given types (all types when none), in number order.
std::vector<MovCaja> MovimientosDia(const QDate& dia, const QStringList& tipos = {});

// The cash in the drawer when day hoy starts: what the last earlier day with
// movements ended with, which is every earlier day's cash put in less the
// cash taken out, in cents. A movement counts in the cash as the count of its
// day counted it (CalcArqueo): "F", "CC" and "I" add, "E" subtracts; a
// correction of the initial balance ("A") adds whatever its method. Card and
// every other method start each day at nothing: that money is never in the
// drawer. Read from one row a day, kept by the writes of the table themselves
// (db/60_caja_dias.sql).
qint64 EfectivoInicial(const QDate& hoy);

// The state of a day, the money that changed hands: income ("F", "CC" and "I"
// of the day), expenses ("E" of the day), initial balance (the cash the
// drawer starts the day with, EfectivoInicial) and balance, each movement to
// the cent the count takes it at. A remainder put on an account
// (EsRestoACuenta) is neither.
struct EstadoCaja {
  qint64 ingresos = 0;
  qint64 egresos = 0;
  qint64 saldoInicial = 0;
  qint64 saldo = 0;
};
EstadoCaja CalcEstadoCaja(const QDate& hoy);

// Totals of the amounts of the detail lines on screen (lines 1 to n), in
// cents as the window read them from its boxes.
struct TotalesDetalle {
  qint64 ingresos = 0;
  qint64 egresos = 0;
};
TotalesDetalle SumarTotalesDetalle(const std::vector<qint64>& ingresos, const std::vector<qint64>& egresos);

}  // namespace FuncCaja
