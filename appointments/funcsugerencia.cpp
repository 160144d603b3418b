/*
 * Turns the save's "earlier;later" answer into the chooser's two time texts and hands them to
 * frmSugerencia. For example, "12;" gives an earlier time from slot 12 and no later one.
 */
#include "appointments/funcsugerencia.h"

#include "appointments/frmsugerencia.h"
#include "appointments/turnos.h"
#include "core/franjas.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace FuncSugerencia {

namespace {

QString Parte(const QString& texto) {
  const QString t = texto.trimmed();
  // A blank or non-numeric part gives "", which hides that option.
  if (t.isEmpty() || !vb::IsNumeric(t)) return {};
  return FuncTurnera::TextoHora(Franjas::SlotAHora(static_cast<int>(vb::CLng(vb::Val(t)))));
}

}  // namespace

Opciones LeerSugerencias(const QString& respuesta) {
  const qsizetype p = respuesta.indexOf(QChar(';'));
  if (p < 0) return {};  // "0": nothing collides, nothing to offer
  return {Parte(respuesta.left(p)), Parte(respuesta.mid(p + 1))};
}

void MostrarSugerencias(const QString& respuesta) {
  plataforma::Ventana<frmSugerencia>().Ofrecer(LeerSugerencias(respuesta));
}

}  // namespace FuncSugerencia
