#include "core/avisotecleo_pantalla.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include "core/avisotecleo.h"
#include "core/frmmsgbox.h"

namespace AvisoTecleo {

namespace {

// The message disables the window under it, which takes the focus away from
// the box; the box gets it back when its window is enabled again.
class DevolverFoco : public QObject {
 public:
  explicit DevolverFoco(QWidget* caja) : QObject(caja->window()), caja_(caja) {
    caja->window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::EnabledChange && static_cast<QWidget*>(o)->isEnabled()) {
      if (caja_) caja_->setFocus(Qt::OtherFocusReason);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> caja_;
};

}  // namespace

void Avisar(const Tecleo::Leido& leido, const Tecleo::Regla& regla, const QString& campo, QWidget* caja,
            const QString& quien) {
  if (caja) {
    caja->setFocus(Qt::OtherFocusReason);
    new DevolverFoco(caja);
  }
  frmMsgBox::MostrarConDetalle(
      {kFrameValorNoValido, QStringLiteral("MsgValorNoValido"), 2850, QStringLiteral("%1"), frmMsgBox::Botones::Uno},
      Texto(leido, regla, campo), quien);
}

std::optional<qint64> LeerCaja(QLineEdit* caja, const Tecleo::Regla& regla, const QString& campo,
                               const QString& quien) {
  const Tecleo::Leido l = Tecleo::Leer(caja ? caja->text() : QString(), regla);
  if (l) return l.valor;
  Avisar(l, regla, campo, caja, quien);
  return std::nullopt;
}

}  // namespace AvisoTecleo
