// The grid window's scroll pad: a small touch area that reports the
// direction in which a finger (or the mouse, button held) moves over it, as
// two whole numbers dx and dy, -1, 0 or +1 each: one report for every few
// pixels of movement. The grid turns the reports into scroll steps; the pad
// keeps no position of its own.
#pragma once

#include <QPoint>
#include <QWidget>

class MousePad : public QWidget {
  Q_OBJECT
 public:
  explicit MousePad(QWidget* padre = nullptr);

  // Pixels of movement per report along each axis.
  static constexpr int kSensibilidad = 6;

 signals:
  void Movimiento(int dx, int dy);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool apretado_ = false;
  QPoint ultimo_;
  int restoX_ = 0, restoY_ = 0;
};
