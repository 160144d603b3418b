// The ticket store: every sales ticket is a set of rows of tblFact, one per
// line, sharing a ticket number and repeating the ticket's header. Here live
// the line arithmetic with its tax split, the two special lines, the status
// names, the numbering of tickets and walk-in clients, and the reading and
// writing of a ticket's rows.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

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

// First walk-in client number: ids above 30000 are clients without a record.
constexpr qint64 kPrimerClienteSinFicha = 30001;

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
  QString horaAp, duracServ;  // "HH:MM:SS"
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

// A payment into the client's account for the client's whole debt: its price
// and tax boxes hold the debt, its net part is 0.00.
LineaTicket LineaPagoCuenta(double deuda, const QTime& hora);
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
// One more than the largest walk-in client number, 30001 when there is none.
qint64 NuevoClienteSinFicha();

// ---- reading and writing

// All lines of a ticket in item order; no lines when it does not exist.
Ticket LeerTicket(qint64 idTReal);
// Number of lines stored for a ticket.
int LineasGuardadas(qint64 idTReal);

// What a write did, or why it wrote nothing.
struct ResultadoEscritura {
  enum class Estado { Escrito, SinLineas, CajaVacia };
  Estado estado = Estado::Escrito;
  qint64 idTReal = 0;     // the number the ticket is stored under
  int guardadasAntes = 0;  // lines stored before the write: those above were new
  int lineaVacia = 0;      // CajaVacia: the first stored line with an empty box (from 1)
  int cajaVacia = -1;      // and that box
  bool Escrito() const { return estado == Estado::Escrito; }
};
// Writes the ticket's lines as items 1..n, in one transaction: lines already
// stored are rewritten (on a close, cerrar true, they are marked done), new
// ones inserted not done, and stored items above n deleted. A ticket without
// lines, or a stored line with an empty box, writes nothing: the result says
// which. A ticket never stored goes with header number 0: it is numbered (one
// more than the largest) inside the transaction that writes it, so two copies
// of the program saving at once never share a number; the result gives it.
ResultadoEscritura EscribirTicket(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas,
                                  bool cerrar);

}  // namespace FuncTicket
