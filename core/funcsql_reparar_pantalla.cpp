#include "core/funcsql_reparar_pantalla.h"

#include <exception>

#include "core/frmaguarde.h"
#include "core/frmmsgbox.h"
#include "core/funcsql_reparar.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/ventanas.h"

namespace FuncSql {

namespace {

void MostrarFallo(const QString& motivo) {
  frmMsgBox::MostrarConDetalle(
      {kFrameReparacionFallida, QStringLiteral("MsgReparacionFallida"), 2700,
       QStringLiteral("No se pudieron reparar los datos: %1 No se cambió nada."), frmMsgBox::Botones::Uno},
      motivo);
}

}  // namespace

// The desk pressed the button and waited: it is told the repair ended well
// and what it changed.
void MostrarReparacionHecha(const ResultadoReparacion& r) {
  const QString detalle =
      TextoIdioma(2921,
                  "Turnos sin ficha renumerados: %1. Clientes creados desde tickets: %2. Tickets renumerados: %3. "
                  "Registros sin nombre borrados: %4.")
          .arg(r.turnosRenumerados)
          .arg(r.clientesCreados)
          .arg(r.ticketsRenumerados)
          .arg(r.registrosBorrados);
  frmMsgBox::DisenoFrame hecha(kFrameReparacionHecha, QStringLiteral("MsgReparacionHecha"), 2920,
                               QStringLiteral("Los datos se repararon correctamente. %1"), frmMsgBox::Botones::Uno);
  frmMsgBox::MostrarConDetalle(hecha.Exito(), detalle);
}

bool RepararDatos() {
  frmAguarde& a = plataforma::Ventana<frmAguarde>();
  a.IniciarFase(0);
  PilaVentanas::MostrarForm(a);
  plataforma::EjecutarEventosPendientes();
  // The bar is drawn step by step, but no other event runs while the
  // transaction is open: the one-second tick would write inside it.
  ProgresoReparacion progreso;
  progreso.fase = [&a](int pasos) {
    a.IniciarFase(pasos);
    a.repaint();
  };
  // Drawn only when the bar grows by a pixel: a salon's years of tickets are
  // many more rows than the bar has pixels.
  progreso.paso = [&a] {
    const int antes = a.Picture2->width();
    AvanceAguarde = AvanceAguarde + PasoAguarde;
    a.SetAnchoBarra(AvanceAguarde);
    if (a.Picture2->width() != antes) a.Picture2->repaint();
  };
  QString motivo;
  ResultadoReparacion hecho;
  try {
    hecho = Reparar(progreso);
  } catch (const std::exception& e) {
    motivo = QString::fromUtf8(e.what());
    plataforma::RegistrarError("FuncSql::RepararDatos", e.what());
  }
  // The progress window goes before any message.
  PilaVentanas::CerrarForm(a);
  if (motivo.isNull()) {
    MostrarReparacionHecha(hecho);
    return true;
  }
  MostrarFallo(motivo);
  return false;
}

}  // namespace FuncSql
