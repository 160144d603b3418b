/*
 * Shows refusals of typed values in message frame 113 and brings the focus back to the box.
 * Mostrar focuses the box and selects its text before the message opens. VolverALaCajaAlResponder
 * registers a callback for both answers of the frame that focuses the box again. LeerCaja shows
 * the refusal only when the rule rejects the text, and the variants ending in YVolver register the
 * refocus after showing the message.
 */
#include "core/avisotecleo_pantalla.h"

#include <QLineEdit>
#include <QPointer>

#include "core/avisotecleo.h"
#include "core/frmmsgbox.h"

namespace AvisoTecleo {

void VolverALaCajaAlResponder(QWidget* caja, const QString& quien) {
  // Both answers are registered, so the focus comes back whichever button closes the message.
  for (frmMsgBox::Respuesta r : {frmMsgBox::Respuesta::Aceptar, frmMsgBox::Respuesta::Otra})
    frmMsgBox::Registrar(kFrameValorNoValido, r,
                         {{},
                          [c = QPointer<QWidget>(caja)] {
                            if (c) c->setFocus(Qt::OtherFocusReason);
                          }},
                         quien);
}

namespace {

void Mostrar(const QString& texto, QWidget* caja, const QString& quien) {
  if (caja) caja->setFocus(Qt::OtherFocusReason);
  // The refused value is selected whole before the message covers its box,
  // so it comes back that way and what the desk types next replaces it.
  if (auto* linea = qobject_cast<QLineEdit*>(caja)) linea->selectAll();
  frmMsgBox::MostrarConDetalle(
      {kFrameValorNoValido, QStringLiteral("MsgValorNoValido"), 2850, QStringLiteral("%1"), frmMsgBox::Botones::Uno},
      texto, quien);
}

}  // namespace

void Avisar(const Tecleo::Leido& leido, const Tecleo::Regla& regla, const QString& campo, QWidget* caja,
            const QString& quien) {
  Mostrar(Texto(leido, regla, campo), caja, quien);
}

void RechazarYVolver(QWidget* caja, const QString& texto, const QString& quien) {
  Mostrar(texto, caja, quien);
  VolverALaCajaAlResponder(caja, quien);
}

std::optional<qint64> LeerCaja(QLineEdit* caja, const Tecleo::Regla& regla, const QString& campo,
                               const QString& quien) {
  // A null box is read as empty text.
  const Tecleo::Leido l = Tecleo::Leer(caja ? caja->text() : QString(), regla);
  if (l) return l.valor;
  Avisar(l, regla, campo, caja, quien);
  return std::nullopt;
}

std::optional<qint64> LeerCajaYVolver(QLineEdit* caja, const Tecleo::Regla& regla, const QString& campo,
                                      const QString& quien) {
  const std::optional<qint64> v = LeerCaja(caja, regla, campo, quien);
  // Registered only on a refusal, so an accepted value leaves no pending callback on the frame.
  if (!v) VolverALaCajaAlResponder(caja, quien);
  return v;
}

QString NombreDeRotulo(const QString& rotulo) {
  QString n = rotulo.trimmed();
  while (n.endsWith(QChar(':'))) n.chop(1);
  return n.trimmed();
}

}  // namespace AvisoTecleo
