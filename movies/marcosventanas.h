// The dark rounded frames a covered window shows behind each window opened
// above it: one drawing per window name, the newest on top. Kept apart from
// the widget so every movie that answers "nuevaw" / "sacaw" draws them alike.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace peli {

class MarcosVentanas {
 public:
  // How far a frame and its halo reach beyond its window's edges, in pixels.
  static constexpr int kMargen = 15;
  static constexpr int kDesenfoque = 10;
  static constexpr int kAlcance = kMargen + kDesenfoque;

  struct Marco {
    QString nombre;
    QRectF rect;  // the rounded rectangle: the window's area with a 15-pixel margin
  };

  // "h,w,dx,dy,name" (height first, "." decimals): adds the frame of that
  // window above all earlier ones, replacing an earlier frame of the same name.
  // False when the text does not hold five fields.
  bool Agregar(const QString& nuevaw);
  void Quitar(const QString& nombre);
  const std::vector<Marco>& Marcos() const { return marcos_; }

  void Pintar(QPainter& p) const;
  // The area the frames and their halos cover, for repainting.
  QRectF Area(const Marco& m) const;

 private:
  struct Dibujo {
    QImage halo;
    QPointF origen;
  };
  std::vector<Marco> marcos_;
  std::vector<Dibujo> dibujos_;
};

}  // namespace peli
