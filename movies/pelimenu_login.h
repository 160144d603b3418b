// The login panel of the main-menu movie: the masked box, its keypad, Enter
// and the exit.
#pragma once

#include "movies/pelimenu.h"
#include "movies/pelimenu_partes.h"

namespace menu {

// ---------------------------------------------------------------- login panel

class PanelIngreso : public QWidget {
 public:
  explicit PanelIngreso(peli::PeliMenu* peli) : QWidget(peli), peli_(peli) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double e = peli_->Escala();
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath forma = Redondeado(r, Px(16, e));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x22, 0x22, 0x28));
    g.setColorAt(1, QColor(0x14, 0x14, 0x18));
    p.fillPath(forma, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawPath(forma);
    const double pad = Px(26, e);
    p.setFont(Fuente(26 * e, true));
    p.setPen(color::kTexto);
    p.drawText(QRectF(pad, Px(20, e), width() - 2 * pad, Px(36, e)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ingreso"));
    // While the password is being checked the panel says so in the accent
    // colour; the box keeps taking keys.
    const bool comprobando = peli_->Comprobando();
    p.setFont(Fuente(14 * e, comprobando));
    p.setPen(comprobando ? color::kAcento : color::kTextoSuave);
    p.drawText(QRectF(pad, Px(56, e), width() - 2 * pad, Px(22, e)), Qt::AlignLeft | Qt::AlignVCenter,
               comprobando ? QStringLiteral("Comprobando la contraseña...")
                           : QStringLiteral("Escriba su contraseña y toque Entrar"));
    if (!peli_->errorIngreso_.isEmpty()) {
      p.setFont(Fuente(14 * e, true));
      p.setPen(QColor(0xff, 0x6b, 0x5c));
      p.drawText(QRectF(pad, Px(152, e), width() - 2 * pad, Px(24, e)), Qt::AlignCenter, peli_->errorIngreso_);
    }
  }

 private:
  peli::PeliMenu* peli_;
};

}  // namespace menu
