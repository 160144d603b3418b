// The invoicing listing's engine: the tickets of a period, one row per
// ticket with its amount (the sum of its lines' tax and net parts) and the
// period's sub-total, tax and total; the lines of one ticket; and the
// correction of the discounts typed over those lines.
//
// A payment into a client's account (the line of type "CC") settles an
// earlier debt: it is neither a sale nor tax, so it counts in no amount of
// the listing, and a ticket that holds nothing else is not listed.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/bd.h"
#include "platform/tecleo.h"

namespace Facturacion {

// The listing's handle on the ticket store.
inline bd::Bd BdLiquidacion("BdLiquidacion");

// A ticket of the period as the list shows it.
struct FilaTicket {
  QString nro;      // IdTReal
  QString fecha;    // "dd/mm/yyyy"
  QString cliente;  // name, a blank, surname
  QString importe;  // the ticket's amount, money with two decimals ("1250.50")
  QString status;   // the status name of the active language
};

struct Periodo {
  int lineas = 0;  // lines found in the period
  std::vector<FilaTicket> tickets;
  // The sum of the tickets' amounts, and its tax and sub-total: the sums of
  // the lines' own stored tax and net parts, so the listing says to the cent
  // what the tickets say (each line's split is rounded on its own, and a
  // split of the period's total would not add up to them). The two add up
  // to the total exactly.
  qint64 totalCentavos = 0, impuestoCentavos = 0, subtotalCentavos = 0;
};

// The tickets whose date lies from `desde` to `hasta`, both included, of
// every status, ordered by date, status and ticket number. `alAvanzar`,
// when given, is called after each line read with the count done and the
// count of lines.
Periodo CargarFacturacion(const QDate& desde, const QDate& hasta,
                          const std::function<void(int hechas, int total)>& alAvanzar = {});

// A line of a ticket as the detail grid shows it; `item` says which stored
// line it is.
struct LineaTicket {
  int item = 0;
  QString emp, tipo, descrip;
  QString cantidad;   // a count: "1", "1.50"
  QString descuento;  // a percent with two decimals, "0.00", as its editor writes it
  QString importe;    // Total + TotalComis, money with two decimals
  QString duracion, fpago;
  bool pagoCuenta = false;  // a payment into the client's account: no sale
};
std::vector<LineaTicket> CargarDetalleTicket(qint64 nro);

// A discount typed over a line: a percentage from 0 to 100 as the desk
// types numbers (Tecleo; a blank text is none, 0).
class ErrorDescuento : public std::runtime_error {
 public:
  ErrorDescuento(int item, const QString& texto)
      : std::runtime_error(("descuento no válido en el ítem " + QString::number(item) + ": " + texto).toStdString()),
        item(item) {}
  int item;
};
struct Descuento {
  int item = 0;
  QString texto;
};
// Writes each discount into Descuento of its own line of the ticket, all in
// one transaction, after checking them all: one that is not a percent
// throws ErrorDescuento and nothing is written. Amounts stay as stored.
// Returns the lines written.
int GuardarDescuentos(qint64 nro, const std::vector<Descuento>& descuentos);

// The line type of a payment into a client's account, which no listing of
// sales or commissions counts.
QString TipoPagoCuenta();

// The rule of a typed discount.
Tecleo::Regla ReglaDescuento();

// Cents as the listing shows money: "###0.00".
QString Dinero(qint64 centavos);

}  // namespace Facturacion
