#include "movies/efectos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace peli {

namespace {

// One box pass along rows (horizontal) or columns, over the four premultiplied
// channels at once.
void PasadaCaja(QImage& img, int radio, bool horizontal) {
  const int w = img.width();
  const int h = img.height();
  const int largo = horizontal ? w : h;
  const int lineas = horizontal ? h : w;
  const int ventana = 2 * radio + 1;
  std::vector<quint32> copia(static_cast<size_t>(largo));
  for (int l = 0; l < lineas; ++l) {
    auto pix = [&](int i) -> quint32& {
      return horizontal ? reinterpret_cast<quint32*>(img.scanLine(l))[i]
                        : reinterpret_cast<quint32*>(img.scanLine(i))[l];
    };
    for (int i = 0; i < largo; ++i) copia[size_t(i)] = pix(i);
    int suma[4] = {0, 0, 0, 0};
    auto sumar = [&](int i, int signo) {
      if (i < 0 || i >= largo) return;
      const quint32 v = copia[size_t(i)];
      for (int c = 0; c < 4; ++c) suma[c] += signo * int((v >> (8 * c)) & 0xFF);
    };
    for (int i = -radio; i <= radio; ++i) sumar(i, 1);
    for (int i = 0; i < largo; ++i) {
      quint32 v = 0;
      for (int c = 0; c < 4; ++c) v |= quint32(std::clamp(suma[c] / ventana, 0, 255)) << (8 * c);
      pix(i) = v;
      sumar(i - radio, -1);
      sumar(i + radio + 1, 1);
    }
  }
}

}  // namespace

void Desenfocar(QImage& imagen, int radio) {
  if (radio <= 0 || imagen.isNull()) return;
  if (imagen.format() != QImage::Format_ARGB32_Premultiplied)
    imagen = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int r = std::max(1, radio / 2);
  for (int k = 0; k < 3; ++k) {
    PasadaCaja(imagen, r, true);
    PasadaCaja(imagen, r, false);
  }
}

QImage Resplandor(const QPainterPath& forma, const QColor& color, int radio, double fuerza, QPointF* origen) {
  const QRectF caja = forma.boundingRect().adjusted(-2 * radio - 2, -2 * radio - 2, 2 * radio + 2, 2 * radio + 2);
  const QRect entera = caja.toAlignedRect();
  QImage img(entera.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-entera.topLeft());
    p.setPen(QPen(color, 2));
    p.setBrush(color);
    p.drawPath(forma);
  }
  Desenfocar(img, radio);
  if (fuerza != 1.0) {
    // Strength scales the opacity of every pixel, keeping the colour.
    for (int y = 0; y < img.height(); ++y) {
      auto* fila = reinterpret_cast<quint32*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        const quint32 v = fila[x];
        const int a = int(v >> 24);
        if (a == 0) continue;
        const int na = std::min(255, int(std::lround(a * fuerza)));
        const double k = double(na) / a;
        auto canal = [&](int s) { return quint32(std::min(na, int(std::lround(((v >> s) & 0xFF) * k)))) << s; };
        fila[x] = (quint32(na) << 24) | canal(16) | canal(8) | canal(0);
      }
    }
  }
  if (origen) *origen = entera.topLeft();
  return img;
}

void PintarResplandor(QPainter& p, const QPainterPath& forma, const QColor& color, int radio, double fuerza) {
  QPointF origen;
  const QImage img = Resplandor(forma, color, radio, fuerza, &origen);
  p.drawImage(origen, img);
}

}  // namespace peli
