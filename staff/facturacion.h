// The invoicing listing's engine: the tickets of a period, one row per
// ticket with its amount (the sum of its lines' tax and net parts) and the
// period's sub-total, tax and total; the lines of one ticket; and the
// correction of the discounts typed over those lines.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/bd.h"

namespace Facturacion {

// The listing's handle on the ticket store.
inline bd::Bd BdLiquidacion("BdLiquidacion");

// A ticket of the period as the list shows it.
struct FilaTicket {
  QString nro;      // IdTReal
  QString fecha;    // "dd/mm/yyyy"
  QString cliente;  // name, a blank, surname
  QString importe;  // the ticket's amount as a plain number ("1250.5")
  QString status;   // the status name of the active language
};

struct Periodo {
  int lineas = 0;  // lines found in the period
  std::vector<FilaTicket> tickets;
  // S, the sum of the tickets' amounts, and its split by the tax rate: the
  // tax is S x rate to the cent, the sub-total what is left, so the two add
  // up to S exactly.
  qint64 totalCentavos = 0, impuestoCentavos = 0, subtotalCentavos = 0;
};

// The tickets whose date lies from `desde` to `hasta`, both included, of
// every status, ordered by date, status and ticket number. `alAvanzar`,
// when given, is called after each line read with the count done and the
// count of lines.
Periodo CargarFacturacion(const QDate& desde, const QDate& hasta, double tasaImpuesto,
                          const std::function<void(int hechas, int total)>& alAvanzar = {});

// A line of a ticket as the detail grid shows it; `item` says which stored
// line it is.
struct LineaTicket {
  int item = 0;
  QString emp, tipo, descrip, cantidad, descuento;
  QString importe;  // Total + TotalComis, as a plain number
  QString duracion, fpago;
};
std::vector<LineaTicket> CargarDetalleTicket(qint64 nro);

// A discount typed over a line: a number from 0 to 100 (a blank text is
// none, 0).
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

}  // namespace Facturacion
