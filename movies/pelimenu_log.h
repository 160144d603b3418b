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
  // The rows line i takes: a line longer than the panel is wide goes on
  // below, word by word, rather than being cut.
  int Filas(int i) const {
    const QStringList l = Lineas();
    if (i < 0 || i >= l.size()) return 0;
    const QFont f = Fuente(12 * peli_->Escala());
    const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, Ancho(), 100000), Qt::TextWordWrap, l.at(i));
    return std::max(1, (r.height() + QFontMetrics(f).lineSpacing() - 1) / QFontMetrics(f).lineSpacing());
  }

 protected:
  int LargoContenido() const override {
    int filas = 0;
    for (int i = 0; i < Lineas().size(); ++i) filas += Filas(i);
    return filas * Alto();
  }
  void PintarContenido(QPainter& p, const QRect&) override {
    const QFont f = Fuente(12 * peli_->Escala());
    p.setFont(f);
    const QStringList l = Lineas();
    int y = 0;
    for (int i = 0; i < l.size(); ++i) {
      const int filas = Filas(i);
      p.setPen(i == 0 ? color::kTexto : color::kTextoSuave);
      // One row's height for each of its lines, as a single row stands.
      const int alto = filas * Alto();
      const int sobra = Alto() - QFontMetrics(f).lineSpacing();
      p.drawText(QRect(Px(2, peli_->Escala()), y + sobra / 2, Ancho(), alto - sobra),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, l.at(i));
      y += alto;
    }
  }

 private:
  int Ancho() const { return width() - Px(10, peli_->Escala()); }
  peli::PeliMenu* peli_;
};

}  // namespace menu
