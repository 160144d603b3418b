// The arithmetic and the lookups behind the ticket window, without widgets:
// what a line's boxes become when one of them changes, what an item typed
// or picked by its description fills in, the cash block (sub-total, tax,
// total, amount paid, change or amount owed), the status hint, the elapsed
// service time, the payment methods by their row, and the check of a
// ticket's lines before a save. Amounts are summed and compared in whole
// cents (vb::Centavos).
#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

#include "sales/functicket.h"

namespace FuncTicket {

// ---- one line

// The line rule over the boxes as typed: price, discount and quantity used
// each read by its rule ("12,5" and "12.5" alike); when one of them does not
// read (empty, "1.2.", letters, a discount above 100) the amount is 0. An
// amount past what the program keeps to the cent gives 0 too, with fuera
// set: the save refuses it (RevisarLineas). An account payment has no parts.
struct ReglaAplicada {
  QString impuesto;  // tax part, "###0.00"
  QString neto;      // net part, "###0.00"
  bool fuera = false;
};
ReglaAplicada ReglaLinea(const QString& precio, const QString& descuento, const QString& cantUsada, double tasa);

// What a box shows once the focus leaves it: a time box its time in the one
// written form (a text that reads as no time stays as it is); a money box
// the number it reads as, to the cent ("12,5" shows 12.50); a quantity box
// its count as every quantity is shown (vb::TextoCantidad: "2", "1.50"); a
// text that reads as no number ("1.2.3", "abc", "1e20") stays as typed, for
// the save to name.
QString TextoAlSalir(int columna, const QString& texto);

// An item of the catalogue found by the description typed or picked in a
// line: the boxes the lookup writes, as texts.
struct ItemTicket {
  bool servicio = false;
  QString id;
  QString sigla;      // "S" or "P"
  QString tipo;       // the line type's name in the active language
  QString cantidad;   // quantity bought, a count: the service's cantxcomp, the product's dosis; 1 when 0 or none
  QString precio;     // unit price
  QString descuento;  // the client's discount on services or on products, "0.00" without a client row
  QTime duracion;     // a service's length (00:00:00 for a product)
};
// A service whose description is the text (the one written in the same
// letter case first, then any other case), else such a product; nothing when
// neither exists. A service and a product of the same description: the
// service.
std::optional<ItemTicket> BuscarItem(const QString& descripcion, const QString& idCliente);
// The end time of a line that starts at `inicio`: the service's length
// later (across midnight it wraps), or the start itself for a product.
QTime FinDeItem(const ItemTicket& item, const QTime& inicio);

// The table of the items of a line type's code: "tblServicios" for "S",
// "tblProductos" for "P", "" for any other.
QString TablaDeTipo(const QString& sigla);

// What a line's professional box keeps: the employee's nick, also when the
// text is the employee's nick in another letter case or the employee's first
// name; the markers of the special lines ("Cancel", the account payment's
// and the unassigned texts) as they are; any other text the unassigned text
// (language text 604), since the queue, the board and the commissions match
// lines by nick.
QString NickDeLinea(const QString& texto);

// ---- the cash block

// Sub-total (net parts), tax (tax parts) and total of the lines, in cents. A
// line whose tax box is empty adds nothing (a line not priced yet); a part
// that does not read counts as 0. An account payment adds its price to the
// total only: a debt paid is neither a sale nor tax.
struct Totales {
  qint64 neto = 0;
  qint64 impuesto = 0;
  qint64 cuenta = 0;
  qint64 total = 0;
};
Totales SumarTotales(const std::vector<LineaTicket>& lineas);

// The amount paid: payment 1, plus payment 2 only while the mixed payment is
// ticked (the charge books payment 2 only then). An empty amount, or one that
// does not read as an amount, pays 0.
qint64 ImportePagado(const QString& importe1, const QString& importe2, bool mixto);

// Change to hand back (the paid amount covers the total) or amount owed,
// always as a positive amount.
struct Saldo {
  bool vuelto = true;
  qint64 importe = 0;
  int Texto() const { return vuelto ? 630 : 277; }  // the caption's language text
};
Saldo VueltoODeuda(qint64 total, qint64 pagado);

// ---- header

// The hint under the header for a status name of the active language: 631
// for a ticket made from an appointment, 632 for an open one, 0 for any other
// (the hint stays as it was).
int TextoHintStatus(const QString& nombreStatus);

// The time since the ticket was opened, a length (TextoDuracion): from its
// date and opening time (hours go past 24 for a ticket opened on an earlier
// day, as the ticket stores it); without a
// valid date, from the opening time today. Never below 00:00:00; "" when
// the opening time reads as no time.
QString TiempoTranscurrido(const QDate& fecha, const QString& horaAp, const QDateTime& ahora);

// ---- payment methods

// Cash is the payment method of row 1 of tblFPagos, whatever the language
// calls it; the card the method of row 2.
inline constexpr int kFormaEfectivo = 1;
inline constexpr int kFormaTarjeta = 2;
// The name of a method in the active language; "" when there is no such row.
QString NombreFormaPago(int id);
// The row of a method's name in the active language; 0 when none has it.
int IdFormaPago(const QString& nombre);
inline bool EsEfectivo(const QString& nombre) { return IdFormaPago(nombre) == kFormaEfectivo; }

// ---- before a save

// The first box of the lines that does not read by its rule (LeerLinea: a
// time, a price, a quantity above 0 but on a voided ticket's own line, a
// discount of 0 to 100, the parts), or a line amount past the exact range.
// Nothing when the lines can be saved.
struct RechazoLinea {
  int linea = 0;    // from 1
  int caja = 0;     // column
  QString mensaje;  // names the box: "«Precio de la línea 3» ..."
  Tecleo::Leido leido;
  Tecleo::Regla regla;
};
std::optional<RechazoLinea> RevisarLineas(const std::vector<LineaTicket>& lineas, double tasa);

// The account payment line for the client's whole debt (its price and its
// tax column hold the debt, its net column 0.00), started and ended at `hora`. A client without a
// record, or who owes nothing, gives ErrorTicket with the message for the
// desk, and no line.
LineaTicket PagoCuentaCliente(const QString& idCliente, const QTime& hora);

}  // namespace FuncTicket
