// The soft effects: the blur against a plain reading of its rule, and the
// glows kept for reuse against glows made afresh.
#include "movies/efectos.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {

// Three box passes of half the radius, rows then columns, each pixel the
// rounded-down mean of its window, transparent beyond the edges.
QImage DesenfoqueDeReferencia(QImage img, int radio) {
  const int r = std::max(1, radio / 2);
  const int ventana = 2 * r + 1;
  for (int k = 0; k < 3; ++k) {
    for (bool filas : {true, false}) {
      const QImage fuente = img.copy();
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          int suma[4] = {0, 0, 0, 0};
          for (int d = -r; d <= r; ++d) {
            const int xx = filas ? x + d : x, yy = filas ? y : y + d;
            if (xx < 0 || yy < 0 || xx >= img.width() || yy >= img.height()) continue;
            const quint32 v = reinterpret_cast<const quint32*>(fuente.constScanLine(yy))[xx];
            for (int c = 0; c < 4; ++c) suma[c] += int((v >> (8 * c)) & 0xFF);
          }
          quint32 v = 0;
          for (int c = 0; c < 4; ++c) v |= quint32(suma[c] / ventana) << (8 * c);
          reinterpret_cast<quint32*>(img.scanLine(y))[x] = v;
        }
    }
  }
  return img;
}

TEST(Efectos, ElDesenfoqueSigueSuRegla) {
  // A shape touching the edges, in a picture narrower than the blur in one
  // direction.
  for (const QSize tam : {QSize(40, 30), QSize(5, 23)}) {
    QImage img(tam, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(QColor(200, 40, 10, 180));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRectF(-3, 2, 30, 20));
    }
    for (int radio : {2, 7, 12}) {
      QImage rapida = img;
      peli::Desenfocar(rapida, radio);
      EXPECT_EQ(rapida, DesenfoqueDeReferencia(img, radio)) << tam.width() << " " << radio;
    }
  }
}

TEST(Efectos, UnResplandorGuardadoEsIgualAUnoHechoDeNuevo) {
  peli::OlvidarResplandores();
  QPainterPath forma;
  forma.addRoundedRect(QRectF(10.5, 20, 300, 120), 30, 30);
  struct Caso {
    QColor color;
    int radio;
    double fuerza;
  };
  const Caso casos[] = {{Qt::white, 10, 2.0}, {QColor(150, 150, 150, 200), 4, 1.3}, {QColor(255, 128, 0, 90), 12, 1.0}};
  for (const Caso& c : casos) {
    QPointF oNueva, oGuardada, oMovida;
    const QImage nueva = peli::ResplandorSinCache(forma, c.color, c.radio, c.fuerza, &oNueva);
    peli::Resplandor(forma, c.color, c.radio, c.fuerza, &oGuardada);
    const QImage guardada = peli::Resplandor(forma, c.color, c.radio, c.fuerza, &oGuardada);
    EXPECT_EQ(guardada, nueva);
    EXPECT_EQ(oGuardada, oNueva);
    // The same shape elsewhere takes the same picture, at its own place.
    const QImage movida = peli::Resplandor(forma.translated(-7, 133), c.color, c.radio, c.fuerza, &oMovida);
    EXPECT_EQ(movida.cacheKey(), guardada.cacheKey());
    EXPECT_EQ(oMovida, oNueva + QPointF(-7, 133));
    QPointF oFresca;
    EXPECT_EQ(movida, peli::ResplandorSinCache(forma.translated(-7, 133), c.color, c.radio, c.fuerza, &oFresca));
    EXPECT_EQ(oFresca, oMovida);
  }
  // Another colour or size is another glow.
  QPointF o;
  const QImage blanca = peli::Resplandor(forma, Qt::white, 10, 2.0, &o);
  EXPECT_NE(peli::Resplandor(forma, Qt::red, 10, 2.0, &o).cacheKey(), blanca.cacheKey());
  QPainterPath otra;
  otra.addRoundedRect(QRectF(10.5, 20, 301, 120), 30, 30);
  EXPECT_NE(peli::Resplandor(otra, Qt::white, 10, 2.0, &o).size(), blanca.size());
}

}  // namespace

namespace {

TEST(Efectos, ElResplandorDeUnRectanguloEsElDeSuContorno) {
  // Frames of windows of every size, on whole and half pixels; one smaller
  // than its corners allow to cut.
  const QRectF rects[] = {{-15, -15, 1054, 798}, {224, 278.5, 576, 211}, {0.25, 3.75, 300.5, 90.25}, {5, 5, 40, 30}};
  for (const QRectF& r : rects) {
    QPainterPath forma;
    forma.addRoundedRect(r, 30, 30);
    QPointF oContorno, oRect;
    const QImage contorno = peli::ResplandorSinCache(forma, Qt::white, 10, 2.0, &oContorno);
    const QImage rect = peli::ResplandorRectangulo(r, 30, Qt::white, 10, 2.0, &oRect);
    EXPECT_EQ(oRect, oContorno) << r.width();
    EXPECT_EQ(rect, contorno) << r.width();
    // Kept: the same frame elsewhere takes it at its own place.
    QPointF oMovido;
    const QImage movido = peli::ResplandorRectangulo(r.translated(5, -3), 30, Qt::white, 10, 2.0, &oMovido);
    EXPECT_EQ(movido.cacheKey(), rect.cacheKey()) << r.width();
    EXPECT_EQ(oMovido, oContorno + QPointF(5, -3)) << r.width();
  }
}

}  // namespace
