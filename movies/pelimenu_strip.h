// The employee strip of the main-menu movie.
#pragma once

#include "movies/pelimenu.h"
#include "movies/pelimenu_partes.h"

namespace menu {

// ---------------------------------------------------------------- the strip

class AreaTira : public AreaDeslizable {
 public:
  explicit AreaTira(peli::PeliMenu* peli) : AreaDeslizable(peli, Qt::Horizontal), peli_(peli) {
    textoVacio_ = QStringLiteral("No hay empleados para mostrar");
  }
  double s() const { return peli_->Escala(); }
  // Each employee takes a tile 88 wide, scaled, so tile i starts at i * Ancho().
  int Ancho() const { return Px(88, s()); }
  int Cuantos() const { return static_cast<int>(peli_->empleados_.size()); }
  // Searches for the first employee with this nick and gives its tile less the scroll offset, or
  // an empty QRect when none matches.
  QRect RectEmpleado(const QString& nick) const {
    for (int i = 0; i < Cuantos(); ++i)
      if (peli_->empleados_[i].nick == nick) return QRect(i * Ancho() - Desplazamiento(), 0, Ancho(), height());
    return {};
  }

 protected:
  int LargoContenido() const override { return Cuantos() * Ancho(); }
  void PintarContenido(QPainter& p, const QRect& visible) override {
    const double e = s();
    // Only the columns that touch the visible rectangle are painted, capped at the last employee.
    // With no employees hasta is -1 and nothing is drawn.
    const int desde = std::max(0, visible.left() / Ancho());
    const int hasta = std::min(Cuantos() - 1, visible.right() / Ancho());
    // The photo is 48 across, scaled, unless the area is too short, in which case it shrinks to
    // the height less 24 to leave room for the nick.
    const int d = std::min(Px(48, e), height() - Px(24, e));
    const QFont fNick = Fuente(12.5 * e, true), fNum = Fuente(11.5 * e, true);
    for (int i = desde; i <= hasta; ++i) {
      const peli::PeliMenu::EmpleadoTira& emp = peli_->empleados_[i];
      const QRect r(i * Ancho(), 0, Ancho(), height());
      const QRectF foto(r.center().x() - d / 2.0, r.top() + Px(2, e), d, d);
      p.drawPixmap(foto.topLeft(), menu::FotoRedonda(peli_->RutaFoto(emp.foto), d));
      // Employees with pending services get an accent ring, the others a faint one.
      p.setPen(QPen(emp.pendientes > 0 ? color::kAcento : QColor(255, 255, 255, 40), Px(2, e)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(foto.adjusted(-1, -1, 1, 1));
      if (emp.pendientes > 0) {
        // The count badge overlaps the photo's top-right corner.
        const QRectF b(foto.right() - Px(14, e), foto.top() - Px(2, e), Px(22, e), Px(22, e));
        p.setPen(QPen(QColor(0x11, 0x11, 0x14), Px(2, e)));
        p.setBrush(color::kAcento);
        p.drawEllipse(b);
        p.setFont(fNum);
        p.setPen(Qt::black);
        p.drawText(b, Qt::AlignCenter, QString::number(emp.pendientes));
      }
      p.setFont(fNick);
      p.setPen(color::kTexto);
      p.drawText(QRectF(r.left() + 2, foto.bottom() + Px(2, e), r.width() - 4, Px(18, e)), Qt::AlignCenter,
                 Elidir(emp.nick, fNick, r.width() - 4));
    }
  }
  void Tocado(const QPoint& q) override {
    // Sends "Esp" and the nick of the touched tile; a touch past the last tile sends nothing.
    const int i = q.x() / Ancho();
    if (i >= 0 && i < Cuantos()) peli_->Enviar(QStringLiteral("Esp") + peli_->empleados_[i].nick);
  }

 private:
  peli::PeliMenu* peli_;
};

}  // namespace menu
