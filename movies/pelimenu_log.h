// The event-log panel of the main-menu movie.
#pragma once

#include "movies/pelimenu.h"
#include "movies/pelimenu_partes.h"

namespace menu {

// ---------------------------------------------------------------- the log

class AreaLog : public AreaDeslizable {
 public:
  explicit AreaLog(peli::PeliMenu* peli) : AreaDeslizable(peli), peli_(peli) {}
  QStringList Lineas() const {
    QStringList l = peli_->vars_.value(QStringLiteral("_root.log.logt.text")).split(QChar('\n'));
    while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }
  int Alto() const { return Px(19, peli_->Escala()); }

 protected:
  int LargoContenido() const override { return static_cast<int>(Lineas().size()) * Alto(); }
  void PintarContenido(QPainter& p, const QRect&) override {
    const double e = peli_->Escala();
    const QFont f = Fuente(12 * e);
    p.setFont(f);
    const QStringList l = Lineas();
    for (int i = 0; i < l.size(); ++i) {
      p.setPen(i == 0 ? color::kTexto : color::kTextoSuave);
      p.drawText(QRectF(Px(2, e), i * Alto(), width() - Px(10, e), Alto()), Qt::AlignLeft | Qt::AlignVCenter,
                 Elidir(l.at(i), f, width() - Px(10, e)));
    }
  }

 private:
  peli::PeliMenu* peli_;
};

}  // namespace menu
