/*
 * Keeps two parallel vectors, marcos_ with each frame's name and rectangle and dibujos_ with its
 * halo picture and origin, which must stay aligned index for index. Agregar parses the text, drops
 * any earlier frame of that name, builds the halo once and appends to both. Quitar erases from
 * both at the same index. Pintar walks them in order, so later frames cover earlier ones.
 */
#include "movies/marcosventanas.h"

#include <QPainterPath>
#include <QStringList>

#include "movies/efectos.h"
#include "platform/vb.h"

namespace peli {

namespace {

constexpr double kMargen = MarcosVentanas::kMargen;
constexpr double kRadio = 30.0;
constexpr int kDesenfoque = MarcosVentanas::kDesenfoque;
constexpr double kFuerza = 2.0;

QPainterPath Forma(const QRectF& r) {
  QPainterPath c;
  c.addRoundedRect(r, kRadio, kRadio);
  return c;
}

}  // namespace

bool MarcosVentanas::Agregar(const QString& nuevaw) {
  const QStringList f = nuevaw.split(QLatin1Char(','));
  if (f.size() < 5) return false;
  const double h = vb::Val(f.at(0));
  const double w = vb::Val(f.at(1));
  const double dx = vb::Val(f.at(2));
  const double dy = vb::Val(f.at(3));
  // Fields from the fifth on are joined back, so a name that holds commas survives whole.
  const QString nombre = f.mid(4).join(QLatin1Char(','));
  Quitar(nombre);
  // For "100,200,10,20,w" (h=100, w=200): the rect is (-5, 5, 230, 130).
  const QRectF rect(dx - kMargen, dy - kMargen, w + 2 * kMargen, h + 2 * kMargen);
  Dibujo d;
  d.halo = ResplandorRectangulo(rect, kRadio, Qt::white, kDesenfoque, kFuerza, &d.origen);
  marcos_.push_back({nombre, rect});
  dibujos_.push_back(std::move(d));
  return true;
}

void MarcosVentanas::Quitar(const QString& nombre) {
  for (size_t i = 0; i < marcos_.size();) {
    if (marcos_[i].nombre == nombre) {
      marcos_.erase(marcos_.begin() + qsizetype(i));
      dibujos_.erase(dibujos_.begin() + qsizetype(i));
    } else {
      ++i;
    }
  }
}

QRectF MarcosVentanas::Area(const Marco& m) const {
  // The halo's blur of 10 doubled plus 4 gives 24 pixels on each side of the frame's rectangle.
  const double borde = 2.0 * kDesenfoque + 4;
  return m.rect.adjusted(-borde, -borde, borde, borde);
}

void MarcosVentanas::Pintar(QPainter& p) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (size_t i = 0; i < marcos_.size(); ++i) {
    p.drawImage(dibujos_[i].origen, dibujos_[i].halo);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::black);
    p.drawPath(Forma(marcos_[i].rect));
  }
  p.restore();
}

}  // namespace peli
