#include "movies/efectos.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace peli {

namespace {

// What a box pass writes for a sum of `ventana` values: their mean, rounded
// down, looked up instead of divided.
std::vector<quint8> Medias(int ventana) {
  std::vector<quint8> t(size_t(255 * ventana + 1));
  for (size_t s = 0; s < t.size(); ++s) t[s] = quint8(int(s) / ventana);
  return t;
}

// One box pass along the rows: each pixel becomes the mean of the 2r + 1
// pixels around it in its row (transparent beyond the edges), over the four
// premultiplied channels at once.
void PasadaFilas(QImage& img, int radio, const std::vector<quint8>& media) {
  const int w = img.width();
  const int h = img.height();
  std::vector<quint8> copia(size_t(w) * 4);
  for (int y = 0; y < h; ++y) {
    quint8* fila = img.scanLine(y);
    std::memcpy(copia.data(), fila, copia.size());
    int suma[4] = {0, 0, 0, 0};
    for (int i = 0; i <= std::min(radio, w - 1); ++i)
      for (int c = 0; c < 4; ++c) suma[c] += copia[size_t(i) * 4 + c];
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < 4; ++c) fila[x * 4 + c] = media[size_t(suma[c])];
      if (x - radio >= 0)
        for (int c = 0; c < 4; ++c) suma[c] -= copia[size_t(x - radio) * 4 + c];
      if (x + radio + 1 < w)
        for (int c = 0; c < 4; ++c) suma[c] += copia[size_t(x + radio + 1) * 4 + c];
    }
  }
}

// The same along the columns, walking the picture row by row with a running
// sum per column, so memory is read in order.
void PasadaColumnas(QImage& img, int radio, const std::vector<quint8>& media) {
  const int w = img.width();
  const int h = img.height();
  const size_t ancho = size_t(w) * 4;
  const QImage copia = img.copy();
  std::vector<int> suma(ancho, 0);
  const auto sumar = [&](int y, int signo) {
    const quint8* fila = copia.constScanLine(y);
    for (size_t i = 0; i < ancho; ++i) suma[i] += signo * fila[i];
  };
  for (int y = 0; y <= std::min(radio, h - 1); ++y) sumar(y, 1);
  for (int y = 0; y < h; ++y) {
    quint8* fila = img.scanLine(y);
    for (size_t i = 0; i < ancho; ++i) fila[i] = media[size_t(suma[i])];
    if (y - radio >= 0) sumar(y - radio, -1);
    if (y + radio + 1 < h) sumar(y + radio + 1, 1);
  }
}

// Strength scales the opacity of every pixel, keeping the colour.
void Reforzar(QImage& img, double fuerza) {
  int alfa[256];
  for (int a = 0; a < 256; ++a) alfa[a] = std::min(255, int(std::lround(a * fuerza)));
  for (int y = 0; y < img.height(); ++y) {
    auto* fila = reinterpret_cast<quint32*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const quint32 v = fila[x];
      const int a = int(v >> 24);
      if (a == 0) continue;
      const int na = alfa[a];
      // Each channel times na / a, rounded, never above the new opacity.
      auto canal = [&](int s) {
        const int c = int((v >> s) & 0xFF);
        return quint32(std::min(na, (2 * c * na + a) / (2 * a))) << s;
      };
      fila[x] = (quint32(na) << 24) | canal(16) | canal(8) | canal(0);
    }
  }
}

QImage HacerResplandor(const QPainterPath& forma, const QColor& color, int radio, double fuerza, QPointF* origen) {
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
  if (fuerza != 1.0) Reforzar(img, fuerza);
  *origen = entera.topLeft();
  return img;
}

// Glows already made, by their shape (moved to the whole pixel at its top
// left, so the same shape elsewhere finds it), colour, radius and strength.
// Windows, buttons and tiles of the same size share one; the least recently
// used go first past a bound.
class CacheResplandores {
 public:
  QImage Tomar(const QPainterPath& forma, const QColor& color, int radio, double fuerza, QPointF* origen) {
    const QRectF br = forma.boundingRect();
    const QPointF base(std::floor(br.x()), std::floor(br.y()));
    const QPainterPath local = forma.translated(-base);
    return Tomar(Clave(local, color, radio, fuerza), base, origen,
                 [&](QPointF* o) { return HacerResplandor(local, color, radio, fuerza, o); });
  }
  // The picture kept under `clave`, made by `hacer` (which gives it and its
  // origin, relative to `base`) when there is none.
  template <class Hacer>
  QImage Tomar(const QByteArray& clave, const QPointF& base, QPointF* origen, Hacer&& hacer) {
    auto it = entradas_.find(clave);
    if (it == entradas_.end()) {
      Entrada e;
      e.imagen = hacer(&e.origen);
      bytes_ += e.imagen.sizeInBytes();
      it = entradas_.insert(clave, e);
      Recortar(clave);
    }
    it->uso = ++reloj_;
    *origen = it->origen + base;
    return it->imagen;
  }
  // The key of a rectangle's glow: its size and the fractions of a pixel of
  // its corner, to a 1/256 of a pixel.
  static QByteArray ClaveRectangulo(const QRectF& r, double esquina, const QColor& color, int radio, double fuerza) {
    QByteArray k("r", 1);
    const auto poner = [&k](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    for (double v : {r.x() - std::floor(r.x()), r.y() - std::floor(r.y()), r.width(), r.height(), esquina})
      poner(qint64(std::llround(v * 256)));
    poner(color.rgba64());
    poner(radio);
    poner(fuerza);
    return k;
  }
  void Vaciar() {
    entradas_.clear();
    bytes_ = 0;
  }

 private:
  struct Entrada {
    QImage imagen;
    QPointF origen;
    quint64 uso = 0;
  };
  static constexpr qsizetype kLimite = 64 * 1024 * 1024;

  static QByteArray Clave(const QPainterPath& forma, const QColor& color, int radio, double fuerza) {
    QByteArray k("c", 1);
    const auto poner = [&k](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    poner(color.rgba64());
    poner(radio);
    poner(fuerza);
    poner(int(forma.fillRule()));
    for (int i = 0; i < forma.elementCount(); ++i) {
      const QPainterPath::Element e = forma.elementAt(i);
      // To a 1/256 of a pixel: the same shape moved carries the rounding
      // noise of the move.
      poner(int(e.type));
      poner(qint64(std::llround(e.x * 256)));
      poner(qint64(std::llround(e.y * 256)));
    }
    return k;
  }
  void Recortar(const QByteArray& nueva) {
    while (bytes_ > kLimite && entradas_.size() > 1) {
      auto viejo = entradas_.end();
      for (auto it = entradas_.begin(); it != entradas_.end(); ++it)
        if (it.key() != nueva && (viejo == entradas_.end() || it->uso < viejo->uso)) viejo = it;
      if (viejo == entradas_.end()) return;
      bytes_ -= viejo->imagen.sizeInBytes();
      entradas_.erase(viejo);
    }
  }

  QHash<QByteArray, Entrada> entradas_;
  qsizetype bytes_ = 0;
  quint64 reloj_ = 0;
};

CacheResplandores& Cache() {
  static CacheResplandores c;
  return c;
}

// The glow of a rounded rectangle put together from the glow of the smallest
// one that holds every distinct row and column (see ResplandorRectangulo).
QImage ArmarRectangulo(const QRectF& rect, double esquina, const QColor& color, int radio, double fuerza,
                       QPointF* origen) {
  // Far from the corners, every row (column) of the glow of a straight edge
  // is the same: the blur reaches 3 passes of half the radius, the outline's
  // pen and its smoothing one pixel more each. The glow of a rectangle as
  // small as its corners allow, in the same place and with the same fractions
  // of a pixel, holds every distinct row and column; the middle one repeats.
  const int alcance = 3 * std::max(1, radio / 2) + 4;
  const double minimo = 2 * esquina + 2 * alcance + 4;
  const int kx = std::max(0, int(std::floor(rect.width() - minimo)));
  const int ky = std::max(0, int(std::floor(rect.height() - minimo)));
  const QRectF chico(rect.x(), rect.y(), rect.width() - kx, rect.height() - ky);
  QPainterPath forma;
  forma.addRoundedRect(chico, esquina, esquina);
  QPointF o;
  const QImage base = Cache().Tomar(forma, color, radio, fuerza, &o);
  if (origen) *origen = o;
  if (kx == 0 && ky == 0) return base;
  const int cx = int(std::floor(chico.center().x() - o.x()));
  const int cy = int(std::floor(chico.center().y() - o.y()));
  QImage img(base.width() + kx, base.height() + ky, base.format());
  const size_t px = sizeof(quint32);
  for (int y = 0; y < img.height(); ++y) {
    const int ys = y < cy ? y : (y >= cy + ky ? y - ky : cy);
    const auto* fuente = reinterpret_cast<const quint32*>(base.constScanLine(ys));
    auto* fila = reinterpret_cast<quint32*>(img.scanLine(y));
    std::memcpy(fila, fuente, size_t(cx) * px);
    std::fill(fila + cx, fila + cx + kx, fuente[cx]);
    std::memcpy(fila + cx + kx, fuente + cx, size_t(base.width() - cx) * px);
  }
  return img;
}

}  // namespace

void Desenfocar(QImage& imagen, int radio) {
  if (radio <= 0 || imagen.isNull()) return;
  if (imagen.format() != QImage::Format_ARGB32_Premultiplied)
    imagen = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int r = std::max(1, radio / 2);
  const std::vector<quint8> media = Medias(2 * r + 1);
  for (int k = 0; k < 3; ++k) {
    PasadaFilas(imagen, r, media);
    PasadaColumnas(imagen, r, media);
  }
}

QImage Resplandor(const QPainterPath& forma, const QColor& color, int radio, double fuerza, QPointF* origen) {
  QPointF o;
  const QImage img = Cache().Tomar(forma, color, radio, fuerza, &o);
  if (origen) *origen = o;
  return img;
}

QImage ResplandorSinCache(const QPainterPath& forma, const QColor& color, int radio, double fuerza, QPointF* origen) {
  QPointF o;
  const QImage img = HacerResplandor(forma, color, radio, fuerza, &o);
  if (origen) *origen = o;
  return img;
}

void OlvidarResplandores() { Cache().Vaciar(); }

QImage ResplandorRectangulo(const QRectF& rect, double esquina, const QColor& color, int radio, double fuerza,
                            QPointF* origen) {
  const QPointF base(std::floor(rect.x()), std::floor(rect.y()));
  const QRectF local = rect.translated(-base);
  QPointF o;
  const QImage img =
      Cache().Tomar(CacheResplandores::ClaveRectangulo(local, esquina, color, radio, fuerza), base, &o,
                    [&](QPointF* oLocal) { return ArmarRectangulo(local, esquina, color, radio, fuerza, oLocal); });
  if (origen) *origen = o;
  return img;
}

void PintarResplandor(QPainter& p, const QPainterPath& forma, const QColor& color, int radio, double fuerza) {
  QPointF origen;
  const QImage img = Resplandor(forma, color, radio, fuerza, &origen);
  p.drawImage(origen, img);
}

}  // namespace peli
