// The screen half of saving, closing and charging: what the desk is told
// (frames 8, 9, 10 and 11, a box that cannot be kept), the remainder charged
// when frame 10 is accepted, the ticket window closed, the log lines and the
// board sent again; and the question of a ticket for an arriving client's
// appointment (frame 30).
#pragma once

#include <QString>

#include <functional>

#include "sales/cierreticket.h"

namespace FuncTicket {

// What the save and close need of the ticket window, filled where the
// window joins the program: the ticket on screen (number 0 while it was never
// stored), the focus on a line's box, closing the window.
struct VentanaTicket {
  std::function<TicketPantalla()> leer;
  std::function<void(int linea, int caja)> enfocar;
  std::function<void()> cerrar;
};
void FijarVentanaTicket(VentanaTicket v);
const VentanaTicket& Ventana();

// The ticket window's save (1) and close (2, or a void when its status says
// so): the engine's checks and writes, then the window closed, the log lines
// written and the board sent again; a refusal is shown and the window stays.
void GuardarTicket(int modo);
// Frame 10 accepted: the close again, with the remainder on the account.
void CobrarResto();

// The notice frame of the tickets: a box or a payment that cannot be kept, a
// ticket that can no longer change.
inline constexpr int kFrameAvisoCierre = 80;
void RegistrarMensajesCierre();

// The appointment whose arriving client frame 30 asks about.
inline qint64 IdTurnoTicket = 0;
// Frame 30 for a booked appointment of today: "0" makes its ticket line (and
// refreshes the board), "1" does `siNo` (the desk goes on as it would have).
// Gives false, asking nothing, for any other appointment.
bool PreguntarTicketDeTurno(qint64 idTurno, std::function<void()> siNo);
inline constexpr int kFrameTicketDeTurno = 30;

}  // namespace FuncTicket
