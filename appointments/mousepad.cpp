/*
 * Draws a rounded dark pad with a fine grid, an orange border and four arrows at its centre, and
 * turns a held drag into unit steps. A press records the point and clears the leftovers. Each move
 * adds its pixel delta to per-axis leftovers and emits Movimiento once for every kSensibilidad
 * pixels used up. A release ends the drag. The pressed flag also lightens the fill, so press and
 * release ask for a repaint.
 */
#include "appointments/mousepad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cstdlib>

MousePad::MousePad(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("MousePad1"));
  setAttribute(Qt::WA_AcceptTouchEvents, false);
  setCursor(Qt::SizeAllCursor);
}

void MousePad::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  QPainterPath borde;
  borde.addRoundedRect(r, 8, 8);
  p.fillPath(borde, apretado_ ? QColor(0x38, 0x38, 0x40) : QColor(0x28, 0x28, 0x2E));
  // A fine grid, so the pad reads as a surface to slide on.
  p.setClipPath(borde);
  p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
  for (int x = 12; x < width(); x += 12) p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height()));
  for (int y = 12; y < height(); y += 12) p.drawLine(QPointF(0, y + 0.5), QPointF(width(), y + 0.5));
  p.setClipping(false);
  p.setPen(QPen(QColor(0xFF, 0x80, 0x00), 1.5));
  p.drawPath(borde);
  // Four arrows at the centre.
  const QPointF c = r.center();
  p.setBrush(QColor(0xFF, 0x80, 0x00, 200));
  p.setPen(Qt::NoPen);
  const double a = 6, d = 16;
  for (int k = 0; k < 4; ++k) {
    QPolygonF f;
    // k picks the arrow: 0 right, 1 left, 2 down, 3 up; one of sx, sy is always 0.
    const double sx = k == 0 ? 1 : (k == 1 ? -1 : 0), sy = k == 2 ? 1 : (k == 3 ? -1 : 0);
    const QPointF punta = c + QPointF(sx * (d + a), sy * (d + a));
    const QPointF base = c + QPointF(sx * d, sy * d);
    // Perpendicular to the arrow's axis, so the base spreads a pixels to each side.
    const QPointF lado(sy * a, sx * a);
    f << punta << base + lado << base - lado;
    p.drawPolygon(f);
  }
}

void MousePad::mousePressEvent(QMouseEvent* e) {
  apretado_ = true;
  ultimo_ = e->position().toPoint();
  // Clearing the leftovers keeps pixels from an earlier drag out of this one.
  restoX_ = restoY_ = 0;
  update();
}

void MousePad::mouseMoveEvent(QMouseEvent* e) {
  if (!apretado_) return;
  const QPoint p = e->position().toPoint();
  restoX_ += p.x() - ultimo_.x();
  restoY_ += p.y() - ultimo_.y();
  ultimo_ = p;
  // One report per kSensibilidad pixels, in the direction moved.
  while (std::abs(restoX_) >= kSensibilidad || std::abs(restoY_) >= kSensibilidad) {
    // With 6 pixels a step, a move of 14 right and 3 down gives (1,0) twice and leaves 2 and 3.
    // Both axes at 6 or more give one diagonal report.
    const int dx = std::abs(restoX_) >= kSensibilidad ? (restoX_ > 0 ? 1 : -1) : 0;
    const int dy = std::abs(restoY_) >= kSensibilidad ? (restoY_ > 0 ? 1 : -1) : 0;
    restoX_ -= dx * kSensibilidad;
    restoY_ -= dy * kSensibilidad;
    emit Movimiento(dx, dy);
  }
}

void MousePad::mouseReleaseEvent(QMouseEvent*) {
  apretado_ = false;
  update();
}
