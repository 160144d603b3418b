// What the cash window lists and writes: the income and expense details of
// today with their manual lines, the payment methods by their row, and
// today's product sales for the lookup grid. The window holds the lines as
// texts; these routines read and write the table.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "sales/globales.h"

namespace FuncCaja {

// The two details of the cash window.
enum class Detalle { Ingresos = 0, Egresos = 1 };
// The types a detail lists: "I" and "CC" for income, "E" for expenses.
QStringList TiposDetalle(Detalle d);

// A line of a detail as its boxes show it: the number of the movement it
// shows ("" for a line added on screen and not saved yet), its description,
// amount ("###0.00") and payment method.
struct LineaCaja {
  QString movNro;
  QString detalle, importe, fpago;
};
// A line as a save takes it: the amount read from its box, in cents.
struct LineaGuardar {
  qint64 movNro = 0;  // 0 for a line added on screen
  QString detalle;
  qint64 centavos = 0;
  QString fpago;
};
// The boxes of a line, in the order a save checks them.
enum CajaLinea { kDescripcion = 0, kImporte = 1, kFormaPago = 2 };

// Today's movements of the detail, in number order. The expense detail leaves
// out the remainders put on an account: no money went out with them.
std::vector<LineaCaja> LeerDetalle(Detalle d, const QDate& hoy);

// Why a save wrote nothing: the line (from 1) and its box; an empty box, or
// an amount the program cannot keep.
struct RechazoDetalle {
  int linea = 0;  // 0: nothing refused
  int caja = -1;
  bool importeInvalido = false;
};
struct DetalleGuardado {
  RechazoDetalle rechazo;
  std::vector<qint64> nros;  // the movement number of each line, in order
  bool Guardado() const { return rechazo.linea == 0; }
};
// Saves the lines of a detail, all or none, in one transaction. Each line is
// what its movement number says: a line with a number rewrites that
// movement's description, amount and method, and takes resp as its user only
// when one of them changed (its day and type stay, whatever day it is now); a
// line without one is inserted dated hoy, type "I" for income and "E" for
// expenses, with the next number and resp. Every line is checked first: an
// empty description or method, or an amount below 0 or past what is kept to
// the cent, stops the save with nothing written. A number that names no
// movement is an ErrorCaja, nothing written.
DetalleGuardado GuardarDetalle(Detalle d, const std::vector<LineaGuardar>& lineas, const QString& resp,
                               const QDate& hoy);

// Payment methods by their row of tblFPagos, whatever the language: the name
// the active language gives it, and every name any language gives it (a
// movement keeps the name of the language it was written in). Cash is the
// row 1 and card the row 2 the program ships with.
inline constexpr int kFormaEfectivo = 1;
inline constexpr int kFormaTarjeta = 2;
QString NombreFormaPago(int id);
QStringList NombresFormaPago(int id);

// Today's product sales (lines of type product, and the service lines whose
// description begins with "Caut"), with the header and widths of the lookup
// grid: date, first name, surname, type, description, net amount ("Precio")
// and employee ("Vendedor"). The types are compared by the name the active
// language gives them, as ticket lines store them.
ventas::ListadoGrilla VentasProductosDia(const QDate& hoy);

}  // namespace FuncCaja
