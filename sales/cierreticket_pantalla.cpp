#include "sales/cierreticket_pantalla.h"

#include "core/frmmsgbox.h"
#include "core/funcgrales_pantalla.h"
#include "core/globales.h"
#include "platform/aplicacion.h"
#include "platform/errores.h"
#include "platform/ventanas.h"
#include "sales/dinero.h"
#include "sales/functicket_pantalla.h"

namespace FuncTicket {

namespace {

using Respuesta = frmMsgBox::Respuesta;
const QString kQuien = QStringLiteral("frmTicket");
const QString kQuienPrincipal = QStringLiteral("frmPrincipal");

VentanaTicket& Ventana_() {
  static VentanaTicket v;
  return v;
}
std::function<void()>& SiNoTurno() {
  static std::function<void()> f;
  return f;
}

void Avisar(const QString& texto) {
  frmMsgBox::MostrarFrame(kFrameAvisoCierre, frmMsgBox::Botones::Uno, kQuien);
  if (QLabel* l = plataforma::Ventana<frmMsgBox>().TextoFrame(kFrameAvisoCierre)) l->setText(texto);
}

void Ejecutar(Accion accion) {
  const VentanaTicket& v = Ventana_();
  if (!v.leer) return;
  const TicketPantalla t = v.leer();
  ResultadoGuardado r;
  try {
    r = GuardarTicket(t, accion);
  } catch (const std::exception& e) {
    // Nothing was kept: the window stays with the ticket as the desk left it.
    plataforma::RegistrarError("FuncTicket::GuardarTicket", e.what());
    frmMsgBox::MostrarFrame(28, frmMsgBox::Botones::Uno, kQuien);
    return;
  }
  using E = ResultadoGuardado::Estado;
  switch (r.estado) {
    case E::Hecho:
      break;
    case E::SinLineas:
      frmMsgBox::MostrarFrame(9, frmMsgBox::Botones::Uno, kQuien);
      return;
    case E::CajaVacia:
      if (v.enfocar) v.enfocar(r.escritura.linea, r.escritura.caja);
      frmMsgBox::MostrarFrame(8, frmMsgBox::Botones::Uno, kQuien);
      return;
    case E::CajaInvalida:
      if (v.enfocar) v.enfocar(r.escritura.linea, r.escritura.caja);
      Avisar(r.Mensaje());
      return;
    case E::PagoInvalido:
    case E::YaCerrado:
      Avisar(r.Mensaje());
      return;
    case E::FaltaPagar:
      frmMsgBox::MostrarSaldoPendiente(Dinero::Texto(r.totales.adeudado), kQuien);
      return;
    case E::ClienteNoRegistrado:
      frmMsgBox::MostrarFrame(11, frmMsgBox::Botones::Dos, kQuien);
      return;
  }
  if (v.cerrar) v.cerrar();
  for (const QString& a : r.avisos) FuncGrales::AgregarLog(a);
  ActListaTickets(QString());
}

}  // namespace

void FijarVentanaTicket(VentanaTicket v) { Ventana_() = std::move(v); }
const VentanaTicket& Ventana() { return Ventana_(); }

void GuardarTicket(int modo) {
  if (modo == 1) Ejecutar(Accion::Guardar);
  if (modo == 2) Ejecutar(Accion::Cerrar);
}

void CobrarResto() { Ejecutar(Accion::CerrarConResto); }

void RegistrarMensajesCierre() {
  frmMsgBox::RegistrarFrame({kFrameAvisoCierre, QStringLiteral("MsgAvisoCierre"), 2200,
                             QStringLiteral("El ticket no se puede guardar."), frmMsgBox::Botones::Uno});
  frmMsgBox::RegistrarFrame({kFrameTicketDeTurno, QStringLiteral("MsgGenerarTicket"), 157,
                             QStringLiteral("Desea generar un Ticket para este cliente agendado?"),
                             frmMsgBox::Botones::Dos});
  // The remainder on the account, once the question is closed.
  frmMsgBox::Registrar(10, Respuesta::Aceptar, {{}, [] { CobrarResto(); }}, kQuien);
  frmMsgBox::Registrar(kFrameTicketDeTurno, Respuesta::Aceptar, {{}, [] {
                                                                   const qint64 id = IdTurnoTicket;
                                                                   IdTurnoTicket = 0;
                                                                   SiNoTurno() = nullptr;
                                                                   if (CrearTicketDeTurno(id).hecho)
                                                                     ActListaTickets(QString());
                                                                 }},
                       kQuienPrincipal);
  frmMsgBox::Registrar(kFrameTicketDeTurno, Respuesta::Rechazar, {{}, [] {
                                                                    IdTurnoTicket = 0;
                                                                    const std::function<void()> f =
                                                                        std::exchange(SiNoTurno(), nullptr);
                                                                    if (f) f();
                                                                  }},
                       kQuienPrincipal);
}

bool PreguntarTicketDeTurno(qint64 idTurno, std::function<void()> siNo) {
  if (!TurnoLlegando(idTurno)) return false;
  RegistrarMensajesCierre();
  IdTurnoTicket = idTurno;
  SiNoTurno() = std::move(siNo);
  frmMsgBox::MostrarFrame(kFrameTicketDeTurno, frmMsgBox::Botones::Dos, kQuienPrincipal);
  return true;
}

}  // namespace FuncTicket
