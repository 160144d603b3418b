#include "sales/cierreticket_pantalla.h"

#include "core/bitacora_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "core/sesion.h"
#include "platform/bd.h"
#include "platform/bd_asiento.h"
#include "platform/errores.h"
#include "platform/pelicula.h"
#include "platform/reloj.h"
#include "platform/ventanas.h"
#include "sales/dinero.h"
#include "sales/frmticket.h"
#include "sales/functicket_pantalla.h"
#include "sales/vistaticket.h"

namespace FuncTicket {

namespace {

using Respuesta = frmMsgBox::Respuesta;
const QString kQuien = QStringLiteral("frmTicket");
const QString kQuienPrincipal = QStringLiteral("frmPrincipal");
const QString kAbriendo = QStringLiteral("Abriendo");

// The ticket on the window was never stored: its first write numbers it.
bool gNuevo = false;

// Not program state: what frame 30's "no" does while that question is open;
// its answers empty it.
std::function<void()>& SiNoTurno() {
  static std::function<void()> f;
  return f;
}

// What the desk may do on the window: everything on an open ticket, only look
// at a closed or voided one.
void PermitirEdicion(frmTicket& f, bool editable) {
  for (int i : f.Text1.Indices())
    if (i >= 12) f.Text1(i)->setReadOnly(!editable);
  for (QLineEdit* t : {f.Text2(0), f.Text2(1), f.Text3(0), f.Text3(1)}) t->setReadOnly(!editable);
  f.Check1(0)->setEnabled(editable);
}

TicketPantalla Leer(frmTicket& f) {
  VistaTicket v(f);
  TicketPantalla t;
  t.cabecera = v.Cabecera();
  if (gNuevo) t.cabecera.idTReal = 0;
  // The numbers the window read at its edge; without them the engine reads
  // the boxes itself.
  t.leido = f.Leido;
  t.lineas = v.TodasLasLineas();
  t.pagos.tipo1 = v.FormaPago1();
  t.pagos.importe1 = f.Text2(1)->text();
  t.pagos.mixto = v.Mixto();
  t.pagos.tipo2 = v.FormaPago2();
  t.pagos.importe2 = f.Text3(1)->text();
  t.resp = FuncSql::UsuarioResponsable();
  return t;
}

// What the desk is told of a failure nothing on the window caused: the
// program's own notice for the disk, the file or the engine (a full disk, a
// read-only file), never the engine's words.
QString AvisoDeFalla(const std::exception& e) {
  if (const auto* b = dynamic_cast<const bd::ErrorBD*>(&e)) {
    if (!b->Aviso().isEmpty()) return b->Aviso();
    return TextoIdioma(2869,
                       "No se pudo guardar el ticket: la base de datos no lo aceptó. Nada se guardó; "
                       "el ticket sigue en pantalla.");
  }
  return QString::fromUtf8(e.what());
}

void Ejecutar(Accion accion) {
  if (!plataforma::EstaCargada<frmTicket>()) return;
  frmTicket& f = plataforma::Ventana<frmTicket>();
  ResultadoGuardado r;
  try {
    // One reading of the clock: a close at midnight must not take the time of
    // one day and the date of the next.
    const QDateTime ahora = reloj::Ahora();
    r = GuardarTicket(Leer(f), accion, ahora.time(), ahora.date());
  } catch (const std::exception& e) {
    // Nothing was kept: the window stays with the ticket as the desk left it.
    plataforma::RegistrarError("FuncTicket::GuardarTicket", e.what());
    frmTicket::Avisar(frmTicket::kFrameAvisoTicket, AvisoDeFalla(e));
    return;
  }
  using E = ResultadoGuardado::Estado;
  const auto enfocar = [&f](int linea, int caja) {
    if (f.Text1.Existe(frmTicket::Indice(linea, caja)))
      f.Text1(frmTicket::Indice(linea, caja))->setFocus(Qt::OtherFocusReason);
  };
  switch (r.estado) {
    case E::Hecho:
      break;
    case E::SinLineas:
      frmMsgBox::MostrarFrame(kFrameTicketSinItems, frmMsgBox::Botones::Uno, kQuien);
      return;
    case E::CajaVacia:
      enfocar(r.escritura.linea, r.escritura.caja);
      frmMsgBox::MostrarFrame(kFrameCompletarItems, frmMsgBox::Botones::Uno, kQuien);
      return;
    case E::CajaInvalida:
      enfocar(r.escritura.linea, r.escritura.caja);
      frmTicket::Avisar(frmTicket::kFrameLineaInvalida, r.Mensaje());
      return;
    case E::PagoInvalido:
    case E::YaCerrado:
      frmTicket::Avisar(frmTicket::kFrameAvisoTicket, r.Mensaje());
      return;
    case E::FaltaPagar:
      frmMsgBox::MostrarSaldoPendiente(Dinero::Texto(r.totales.adeudado), kQuien);
      return;
    case E::ClienteNoRegistrado:
      frmMsgBox::MostrarFrame(kFrameClienteNoRegistrado, frmMsgBox::Botones::Dos, kQuien);
      return;
  }
  gNuevo = false;
  // Kept: the label shows the status stored, as the window goes.
  const int status = accion == Accion::Guardar ? kAbierto : accion == Accion::Anular ? kAnulado : kCerrado;
  f.PonerEtiqueta(f.Label2(1), NombreStatus(status));
  f.Leido.reset();
  PilaVentanas::CerrarForm(f);
  for (const QString& a : r.avisos) Bitacora::AgregarLog(a);
  ActListaTickets(QString());
}

}  // namespace

void AbrirTicketNuevo(const TicketNuevo& t) {
  frmTicket& f = plataforma::Ventana<frmTicket>();
  VistaTicket v(f);
  f.CargandoTicket[0] = 1;
  v.QuitarLineas();
  f.CargandoTicket[0] = 0;
  v.PonerCabecera(t.cabecera);
  f.PonerEtiqueta(f.Label2(1), kAbriendo);
  v.PonerMixto(false);
  v.PonerPago(1, f.Text2(0)->text(), QStringLiteral("0.00"));
  v.PonerPago(2, f.Text3(0)->text(), QStringLiteral("0.00"));
  v.PonerInfo(t.lineaSaldo, t.lineaAlerta, t.lineaComentarios);
  PermitirEdicion(f, true);
  gNuevo = true;
  f.PonerBotones(t.botones);
  PilaVentanas::MostrarForm(f);
}

void AbrirTicketGuardado(qint64 idTReal) {
  const TicketCargado c = FuncTicket::CargarTicket(idTReal);
  if (!c.Existe()) {
    frmTicket::Avisar(frmTicket::kFrameAvisoTicket, QStringLiteral("No existe el ticket %1.").arg(idTReal));
    return;
  }
  // A closed or voided ticket is only looked at: the window's reading view.
  if (c.soloLectura) {
    gNuevo = false;
    frmTicket::AbrirGuardado(idTReal);
    return;
  }
  // Filled before it is shown: a box shown on a window on the screen asks
  // the display where the pointer is, a round trip for each of a line's
  // dozen boxes.
  frmTicket& f = plataforma::Ventana<frmTicket>();
  VistaTicket v(f);
  f.CargandoTicket[0] = 1;
  v.QuitarLineas();
  v.PonerCabecera(c.ticket.cabecera);
  for (const LineaTicket& l : c.ticket.lineas) v.EscribirLinea(v.NuevaLinea(), l);
  f.CargandoTicket[0] = 0;
  // The payments as the store keeps them: the first one's method, no
  // amounts, no second payment (a save keeps neither).
  v.PonerMixto(false);
  v.PonerPago(1, f.Text2(0)->text(), QStringLiteral("0.00"));
  v.PonerPago(2, f.Text3(0)->text(), QStringLiteral("0.00"));
  v.PonerInfo(c.lineaSaldo, c.lineaAlerta, c.lineaComentarios);
  PermitirEdicion(f, true);
  gNuevo = false;
  // The same buttons a new ticket has, the small ones too, whether the
  // toolbar is laid out before it is shown or after.
  f.PonerBotones(c.botones);
  PilaVentanas::MostrarForm(f);
}

void GuardarTicket(int modo) {
  if (modo == 1) Ejecutar(Accion::Guardar);
  if (modo == 2) Ejecutar(Accion::Cerrar);
  if (modo == kAnulado) Ejecutar(Accion::Anular);
}

void CobrarResto() { Ejecutar(Accion::CerrarConResto); }

void SalirSinGuardar() {
  if (!plataforma::EstaCargada<frmTicket>()) return;
  frmTicket& f = plataforma::Ventana<frmTicket>();
  const bool nuevo = std::exchange(gNuevo, false);
  const qint64 nro = VistaTicket(f).Cabecera().idTReal;
  PilaVentanas::CerrarForm(f);
  if (!nuevo) return;
  // The opening's line named this number, and nothing was stored under it:
  // the log says the ticket came to nothing. A note, like the opening's, that
  // does not stop the screen for a busy disk.
  bd::SinEsperarDisco sinEsperar;
  Bitacora::AgregarLog(LineaLogDescarte(nro, reloj::Ahora().time()));
}

void RegistrarMensajesCierre() {
  frmMsgBox::RegistrarFrame({kFrameTicketDeTurno, QStringLiteral("MsgGenerarTicket"), 157,
                             QStringLiteral("Desea generar un Ticket para este cliente agendado?"),
                             frmMsgBox::Botones::Dos});
  // The remainder on the account, once the question is closed.
  frmMsgBox::Registrar(kFrameSaldoPendiente, Respuesta::Aceptar, {{}, [] { CobrarResto(); }}, kQuien);
  frmMsgBox::Registrar(kFrameTicketDeTurno, Respuesta::Aceptar,
                       {{},
                        [] {
                          const qint64 id = IdTurnoTicket;
                          IdTurnoTicket = 0;
                          SiNoTurno() = nullptr;
                          if (CrearTicketDeTurno(id, reloj::Ahora()).hecho) ActListaTickets(QString());
                        }},
                       kQuienPrincipal);
  frmMsgBox::Registrar(kFrameTicketDeTurno, Respuesta::Rechazar,
                       {{},
                        [] {
                          IdTurnoTicket = 0;
                          const std::function<void()> f = std::exchange(SiNoTurno(), nullptr);
                          if (f) f();
                        }},
                       kQuienPrincipal);
}

bool PreguntarTicketDeTurno(qint64 idTurno, std::function<void()> siNo) {
  if (!TurnoLlegando(idTurno, reloj::Ahora().date())) return false;
  RegistrarMensajesCierre();
  IdTurnoTicket = idTurno;
  SiNoTurno() = std::move(siNo);
  frmMsgBox::MostrarFrame(kFrameTicketDeTurno, frmMsgBox::Botones::Dos, kQuienPrincipal);
  return true;
}

}  // namespace FuncTicket
