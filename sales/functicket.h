// The ticket store: every sales ticket is a set of rows of tblFact, one per
// line, sharing a ticket number and repeating the ticket's header. Here live
// the line arithmetic with its tax split, the two special lines, the status
// names, the numbering of tickets and walk-in clients, and the reading and
// writing of a ticket's rows.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include "core/sinficha.h"
#include "platform/bd.h"

#include <array>
#include <stdexcept>
#include <vector>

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
  kEmp, kSTime, kIdServ, kFTime, kTipoServ, kDescrip,
  kPrecio, kCantComp, kCantUs, kDescuento, kTotal, kTotalComis,
  kCajasLinea
};
using LineaTicket = std::array<QString, kCajasLinea>;

// What every row of a ticket repeats.
struct CabeceraTicket {
  qint64 idTReal = 0;
  int status = kAbierto;
  QDate fecha;             // the day the ticket was opened
  qint64 clienteId = 0;
  QString nombCli, apeCli, telCli, guardarropa;
  QString fotoAnt, fotoDes;  // "" is stored as the no-photo picture
  QString horaAp, duracServ;  // times of day; stored "HH:mm:ss" (vb::TextoHora)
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

// The two parts of a line amount, in cents. The net part is the rounded
// amount minus the rounded tax part, so the two always add up to the amount
// the line shows.
struct PartesLinea {
  qint64 importe = 0;
  qint64 impuesto = 0;  // tblFact.Total
  qint64 neto = 0;      // tblFact.TotalComis
};
// amount = (price - price * discount / 100) * quantity used; tasa is the tax
// rate as a fraction (0.21 for 21 %).
PartesLinea CalcularLinea(double precio, double descuento, double cantUsada, double tasa);
// The same from the line's boxes (price, discount and quantity used read as
// numbers, text that is not a number as 0); writes the tax and net boxes as
// money text and returns the parts.
PartesLinea CalcularLinea(LineaTicket& linea, double tasa);

// ---- special lines

// A payment into the client's account for the client's whole debt, from the
// client's balance as stored (below 0 the client owes): its price and tax
// boxes hold the debt as a positive amount, its net part is 0.00. A balance of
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
// Money boxes read as "###0.00", times as "HH:mm:ss".
Ticket LeerTicket(qint64 idTReal);
// Number of lines stored for a ticket.
int LineasGuardadas(qint64 idTReal);

// What a write did, or why it wrote nothing.
struct ResultadoEscritura {
  enum class Estado { Escrito, SinLineas, CajaVacia, CajaInvalida };
  Estado estado = Estado::Escrito;
  qint64 idTReal = 0;     // the number the ticket is stored under
  int guardadasAntes = 0;  // lines stored before the write: those above were new
  int linea = 0;           // CajaVacia, CajaInvalida: the line (from 1)
  int caja = -1;           // and its box
  QString valor;           // CajaInvalida: what the box holds
  bool Escrito() const { return estado == Estado::Escrito; }
  // CajaInvalida: what the front desk is told ("" otherwise).
  QString Mensaje() const;
};
// Writes the ticket's lines as items 1..n, in one transaction: lines already
// stored are rewritten (on a close, cerrar true, they are marked done), new
// ones inserted not done, and stored items above n deleted. Each box is
// stored as its column keeps it: the two times in the one stored form, the
// price, quantities, discount and the two parts as numbers rounded to the
// cent, the rest as text. Nothing is written, and the result says why, for a
// ticket without lines, a stored line with an empty box (CajaVacia), or a line
// whose time or number box does not read as one (CajaInvalida: "12,50", "" or
// "abc" in a number box). The header's times must read as times and every
// amount must fit (ErrorTicket, vb::ErrorImporte), also before anything is
// written. A ticket never stored goes with header number 0: it is numbered
// (one more than the largest) inside the transaction that writes it, so two
// copies of the program saving at once never share a number; the result gives
// it.
ResultadoEscritura EscribirTicket(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas,
                                  bool cerrar);

}  // namespace FuncTicket
