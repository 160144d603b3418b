// The ticket store: every sales ticket is a set of rows of tblFact, one per
// line, sharing a ticket number and repeating the ticket's header. Here live
// the line arithmetic with its tax split, the two special lines, the status
// names, the numbering of tickets and walk-in clients, and the reading and
// writing of a ticket's rows.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/sinficha.h"
#include "platform/bd.h"
#include "platform/tecleo.h"

namespace FuncTicket {

// The family's database variable.
inline bd::Bd BdTicket("BdTicket");

// A status code or name that tblStatus does not hold, or a ticket that cannot
// be written as asked. The message is meant for the front desk.
class ErrorTicket : public std::runtime_error {
 public:
  explicit ErrorTicket(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// Ticket status codes. 5 (made from an appointment) counts as open wherever
// open tickets are looked for.
constexpr int kAbierto = 1;
constexpr int kCerrado = 2;
constexpr int kAnulado = 3;
constexpr int kAgendado = 5;
inline bool EsAbierto(int status) { return status == kAbierto || status == kAgendado; }

// The first walk-in number the ticket numbering gives (core/sinficha.h holds
// the ranges). Ticket numbers (IdTReal) are a count of their own, from 1.
inline constexpr qint64 kPrimerClienteSinFicha = sinficha::kPrimeroTickets;

// The twelve boxes of a ticket line, in the order of the first twelve
// columns of tblFact, as the ticket window holds them (texts).
enum Caja {
  kEmp,
  kSTime,
  kIdServ,
  kFTime,
  kTipoServ,
  kDescrip,
  kPrecio,
  kCantComp,
  kCantUs,
  kDescuento,
  kTotal,
  kTotalComis,
  kCajasLinea
};
using LineaTicket = std::array<QString, kCajasLinea>;
// The two quantity boxes (bought, used): shown as counts ("1", "2.50"), not
// as amounts.
inline bool EsCajaCantidad(int k) { return k == kCantComp || k == kCantUs; }

// What every row of a ticket repeats.
struct CabeceraTicket {
  qint64 idTReal = 0;
  int status = kAbierto;
  QDate fecha;  // the day the ticket was opened
  qint64 clienteId = 0;
  QString nombCli, apeCli, telCli, guardarropa;
  QString fotoAnt, fotoDes;  // "" is stored as the no-photo picture
  QString horaAp;            // time of day; stored "HH:mm:ss" (vb::TextoHora)
  QString duracServ;         // a length of any size, "H:mm:ss" with hours past 24 (TextoDuracion)
  QString fPago;
};

// A stored ticket: its header (from the first line) and its lines in item
// order, with each line's done flag.
struct Ticket {
  CabeceraTicket cabecera;
  std::vector<LineaTicket> lineas;
  std::vector<int> realizado;
  bool Existe() const { return !lineas.empty(); }
};

// ---- line arithmetic

// The two parts of a line amount, in cents. Prices include tax: the tax part
// is amount x rate / (1 + rate) (Impuesto::Partir), the net part the rest, so
// the two always add up to the amount the line shows.
struct PartesLinea {
  qint64 importe = 0;
  qint64 impuesto = 0;  // tblFact.Total
  qint64 neto = 0;      // tblFact.TotalComis
};
// amount = (price - price * discount / 100) * quantity used; tasa is the tax
// rate as a fraction (0.21 for 21 %).
PartesLinea CalcularLinea(double precio, double descuento, double cantUsada, double tasa);

// The numbers of a line as the desk meant them, read once from its boxes:
// times of day, the price and the two parts in cents, the quantities in
// hundredths, the discount in hundredths of a percent. The engines work on
// these and never read the boxes' text again.
struct ValoresLinea {
  QTime inicio, fin;
  qint64 precio = 0;
  qint64 cantComp = 0;
  qint64 cantUs = 0;
  qint64 descuento = 0;
  qint64 impuesto = 0;
  qint64 neto = 0;
};
// The rule each number box of a line is read by (the price, quantities and
// discount as the desk types them; the two parts as amounts).
Tecleo::Regla ReglaCaja(int caja, bool lineaAnulada = false);
// A line's boxes read by their rules; on a refusal, the first box that does
// not read and why (caja -1 when every box read).
struct LecturaLinea {
  ValoresLinea valores;
  int caja = -1;
  Tecleo::Leido leido;
  bool Leida() const { return caja < 0; }
};
LecturaLinea LeerLinea(const LineaTicket& linea);
// The line amount of read values, exact in cents (rounded half away from
// zero); the parts split from it. Throws vb::ErrorImporte past the range.
PartesLinea CalcularLinea(const ValoresLinea& v, double tasa);
// The same from the line's boxes: price, discount and quantity used read by
// their rules (a box that does not read gives an amount of 0); writes the
// tax and net boxes as money text and returns the parts.
PartesLinea CalcularLinea(LineaTicket& linea, double tasa);
// What the line charges: its two parts; for an account payment, its price
// (it carries no parts: a debt paid is neither a sale nor tax).
bool EsPagoCuenta(const LineaTicket& linea);
qint64 ImporteCobrado(const LineaTicket& linea, const ValoresLinea& v);

// ---- lengths of time

// The ticket keeps its service time as a length of any size, "HH:mm:ss" with
// the hours as many as it takes ("00:40:00", "26:05:00", "13052:05:36"), as
// TextoDuracion (sales/espera.h) writes it.
// Seconds of a length written so, of any number of hours; nothing for a text
// that is no length. A time of day stored by older copies ("00:40:00") reads
// as the same length.
std::optional<qint64> LeerDuracion(QStringView texto);

// ---- special lines

// A payment into the client's account for the client's whole debt, from the
// client's balance as stored (below 0 the client owes): its price holds the
// debt as a positive amount, its two parts 0.00 (no sale, no tax). A balance of
// 0 or above is no debt: ErrorTicket, and no line.
LineaTicket LineaPagoCuenta(double saldo, const QTime& hora);
// The one line of a ticket voided while it had none.
LineaTicket LineaAnulacion(const QTime& hora);
inline const QString kTipoPagoCuenta = QStringLiteral("CC");
inline const QString kTipoAnulacion = QStringLiteral("Cancel");
inline const QString kTipoTurno = QStringLiteral("T");
// 1 when the line's employee box holds the "unassigned" text, else 0.
int ColorLinea(const LineaTicket& linea);

// ---- status names

// The status name in the active language. Throws ErrorTicket for a code
// tblStatus does not hold.
QString NombreStatus(int codigo);
// The code of a status name of the active language. Throws ErrorTicket for a
// name tblStatus does not hold.
int NroStatus(const QString& nombre);

// ---- numbering

// One more than the largest ticket number, 1 for an empty store. What a window
// shows before the first save: the number itself is taken when the ticket is
// written (EscribirTicket).
qint64 NuevoNroTicket();
// One more than the largest walk-in number of the tickets, the first one
// (1,500,000,001) when there is none. Client ids and the appointment book's
// walk-in numbers stored in tickets are below the range and never count.
qint64 NuevoClienteSinFicha();

// ---- reading and writing

// All lines of a ticket in item order; no lines when it does not exist.
// Money boxes read as "###0.00", quantities as counts ("1", "2.50"), times as
// "HH:mm:ss".
Ticket LeerTicket(qint64 idTReal);
// Number of lines stored for a ticket.
int LineasGuardadas(qint64 idTReal);

// What a write did, or why it wrote nothing.
struct ResultadoEscritura {
  enum class Estado { Escrito, SinLineas, CajaVacia, CajaInvalida };
  Estado estado = Estado::Escrito;
  qint64 idTReal = 0;      // the number the ticket is stored under
  int guardadasAntes = 0;  // lines stored before the write: those above were new
  int linea = 0;           // CajaVacia, CajaInvalida: the line (from 1)
  int caja = -1;           // and its box
  QString valor;           // CajaInvalida: what the box holds
  Tecleo::Leido leido;     // CajaInvalida of a number box: why it did not read
  bool Escrito() const { return estado == Estado::Escrito; }
  // CajaInvalida: what the front desk is told ("" otherwise).
  QString Mensaje() const;
};
// The name of a line's box as the desk's messages give it: "Precio de la
// línea 3".
QString NombreCajaLinea(int linea, int caja);
// Writes the ticket's lines as items 1..n, in one transaction: lines already
// stored are rewritten (on a close, cerrar true, they are marked done), new
// ones inserted not done, and stored items above n deleted. Each box is
// stored as its column keeps it: the two times in the one stored form, the
// price, quantities, discount and the two parts as numbers, the rest as text.
// Nothing is written, and the result says why, for a ticket without lines, a
// stored line with an empty box (CajaVacia), or a line whose time or number
// box does not read by its rule (CajaInvalida: "1.234,56", "abc", a quantity
// of 0). The header's opening time must read as a time and its service time
// as a length (ErrorTicket), also before anything is written. A ticket never
// stored goes with header number 0: it is numbered (one more than the
// largest) inside the transaction that writes it, so two copies of the
// program saving at once never share a number; the result gives it.
ResultadoEscritura EscribirTicket(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas, bool cerrar);
// The same with the lines' numbers already read, one per line (LeerLinea).
ResultadoEscritura EscribirTicket(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas,
                                  const std::vector<ValoresLinea>& valores, bool cerrar);

}  // namespace FuncTicket
