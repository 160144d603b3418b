// The appointment feed of the main-menu movie.
#pragma once

#include "movies/pelimenu.h"
#include "movies/pelimenu_partes.h"

namespace menu {

// ---------------------------------------------------------------- the feed

class AreaTurnos : public AreaDeslizable {
 public:
  // Sets the text the base area shows when there is nothing to list.
  explicit AreaTurnos(peli::PeliMenu* peli) : AreaDeslizable(peli), peli_(peli) {
    textoVacio_ = QStringLiteral("No hay turnos próximos");
  }
  double s() const { return peli_->Escala(); }
  // Every row has the same height, 62 scaled by the movie's scale, so row i starts at i * Alto().
  int Alto() const { return Px(62, s()); }
  int Cuantos() const { return static_cast<int>(peli_->tIds_.size()); }
  // Gives the row's place on screen, its content top less the scroll offset, or an empty QRect
  // when the id is not listed. With Alto() 62 and offset 30, row 2 has top 2 * 62 - 30 = 94.
  QRect RectTurno(const QString& id) const {
    const int i = static_cast<int>(peli_->tIds_.indexOf(id));
    if (i < 0) return {};
    return QRect(0, i * Alto() - Desplazamiento(), width(), Alto());
  }

 protected:
  int LargoContenido() const override { return Cuantos() * Alto(); }
  void PintarContenido(QPainter& p, const QRect& visible) override {
    const double e = s();
    // Paints only the rows that touch the visible rectangle: with Alto() 62, top 100 and bottom
    // 300, rows 1 to 4, capped at the last row. With no rows hasta is -1 and the loop does not
    // run.
    const int desde = std::max(0, visible.top() / Alto());
    const int hasta = std::min(Cuantos() - 1, visible.bottom() / Alto());
    const QDate hoy = QDate::currentDate();
    const QFont fHora = Fuente(18 * e, true), fDia = Fuente(11.5 * e), fNom = Fuente(14 * e, true),
                fSer = Fuente(12 * e);
    for (int i = desde; i <= hasta; ++i) {
      const QRect r(0, i * Alto(), width(), Alto());
      // Odd rows get a faint band that stops short of the right edge.
      if (i % 2 == 1) p.fillRect(QRectF(r).adjusted(0, 1, -Px(6, e), -1), QColor(255, 255, 255, 7));
      // The time keeps only its first five characters, so "09:30:00" shows as "09:30".
      const QString hora = En(peli_->tHoras_, i).left(5);
      // A date that is not dd/MM/yyyy is shown as received, and being invalid it never matches
      // today or tomorrow.
      const QDate fecha = QDate::fromString(En(peli_->tFechas_, i), QStringLiteral("dd/MM/yyyy"));
      QString dia = fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM")) : En(peli_->tFechas_, i);
      if (fecha == hoy) dia = QStringLiteral("Hoy");
      if (fecha == hoy.addDays(1)) dia = QStringLiteral("Mañana");
      const double izq = Px(8, e), col = Px(70, e);
      p.setFont(fHora);
      p.setPen(color::kAcento);
      p.drawText(QRectF(izq, r.top() + Px(8, e), col, Px(24, e)), Qt::AlignLeft | Qt::AlignVCenter, hora);
      p.setFont(fDia);
      p.setPen(color::kTextoSuave);
      p.drawText(QRectF(izq, r.top() + Px(33, e), col, Px(18, e)), Qt::AlignLeft | Qt::AlignVCenter, dia);
      const double x = izq + col, w = r.width() - x - Px(10, e);
      p.setFont(fNom);
      p.setPen(color::kTexto);
      p.drawText(QRectF(x, r.top() + Px(8, e), w, Px(22, e)), Qt::AlignLeft | Qt::AlignVCenter,
                 Elidir(En(peli_->tNombres_, i), fNom, w));
      p.setFont(fSer);
      const QString emp = En(peli_->tEmpleados_, i);
      // The employee column takes its text width plus padding, but at most 45% of the text column;
      // the service gets what is left less a gap.
      const double anchoEmp = std::min(w * 0.45, QFontMetricsF(fSer).horizontalAdvance(emp) + Px(4, e));
      p.setPen(color::kTextoSuave);
      p.drawText(QRectF(x, r.top() + Px(32, e), w - anchoEmp - Px(6, e), Px(20, e)), Qt::AlignLeft | Qt::AlignVCenter,
                 Elidir(En(peli_->tServicios_, i), fSer, w - anchoEmp - Px(6, e)));
      p.setPen(QColor(0xff, 0xb0, 0x60));
      p.drawText(QRectF(x + w - anchoEmp, r.top() + Px(32, e), anchoEmp, Px(20, e)), Qt::AlignRight | Qt::AlignVCenter,
                 Elidir(emp, fSer, anchoEmp));
      p.setPen(QPen(QColor(255, 255, 255, 16), 1));
      p.drawLine(QPointF(izq, r.bottom() + 0.5), QPointF(r.width() - Px(10, e), r.bottom() + 0.5));
    }
  }
  void Tocado(const QPoint& q) override {
    // Sends "A" and the id of the touched row; a touch past the last row sends nothing.
    const int i = q.y() / Alto();
    if (i >= 0 && i < Cuantos()) peli_->Enviar(QStringLiteral("A") + peli_->tIds_.at(i));
  }

 private:
  peli::PeliMenu* peli_;
};

}  // namespace menu
