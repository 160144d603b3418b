/*
 * Implements the main-menu pieces: scale and font helpers, round photos, the icon painter,
 * BotonMenu's painting and AreaDeslizable's scrolling. Round photos are kept in a static hash
 * keyed by path and diameter. BotonMenu paints its glow (not for tabs), a gradient body chosen by
 * style, a highlight line, an optional icon, the caption and then a white overlay while Luz() is
 * visible. AreaDeslizable keeps desplazamiento_ within 0..DesplazamientoMaximo(), moves the
 * painter before calling PintarContenido, and turns a press released without an 8-pixel move into
 * Tocado at content coordinates.
 */
#include "movies/menupiezas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "movies/efectos.h"
#include "platform/pantalla.h"

namespace menu {

double Escala(const QSize& t) { return plataforma::EscalaDe(t); }

QFont Fuente(double pixeles, bool negrita) {
  QFont f(QApplication::font().family());
  // Uses the application font's family; the pixel size is rounded and never below 6.
  f.setPixelSize(std::max(6, qRound(pixeles)));
  f.setBold(negrita);
  return f;
}

bool EsSinFoto(const QString& ruta) {
  // For "C:/x/NoPic.jpg" (14 characters) mid(5, 5) is "NoPic"; only the length of the four
  // characters after it is checked, not what they are.
  return ruta.size() >= 9 && ruta.mid(ruta.size() - 9, 5) == QLatin1String("NoPic");
}

void PintarSilueta(QPainter& p, const QRectF& c) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath circulo;
  circulo.addEllipse(c);
  p.setClipPath(circulo);
  QLinearGradient g(c.topLeft(), c.bottomLeft());
  g.setColorAt(0, QColor(0x4a, 0x4a, 0x52));
  g.setColorAt(1, QColor(0x2a, 0x2a, 0x30));
  p.fillPath(circulo, g);
  const double d = c.width();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xb8, 0xb8, 0xc0));
  // The head sits 38% down with radii of 19% and 21% of the width; the shoulders' ellipse starts
  // at 64% and runs past the bottom, where the circular clip cuts it.
  p.drawEllipse(QPointF(c.center().x(), c.top() + d * 0.38), d * 0.19, d * 0.21);
  QPainterPath hombros;
  hombros.addEllipse(QRectF(c.center().x() - d * 0.36, c.top() + d * 0.64, d * 0.72, d * 0.62));
  p.drawPath(hombros);
  p.restore();
}

QPixmap FotoRedonda(const QString& ruta, int diametro) {
  // Grows to 401 entries, then is emptied whole before the next insert.
  static QHash<QString, QPixmap> hechas;
  const QString clave = ruta + QChar('|') + QString::number(diametro);
  auto it = hechas.find(clave);
  if (it != hechas.end()) return *it;
  // The pixmap is made in device pixels: diameter 40 at ratio 2 gives 80 x 80, drawn as 40 logical
  // pixels. Without an application the ratio is 1.
  const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap px(QSize(diametro, diametro) * dpr);
  px.setDevicePixelRatio(dpr);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF caja(0, 0, diametro, diametro);
  QImage foto;
  // An empty path or a "no photo" path is not loaded; a failed load also leaves the image null, so
  // both get the silhouette.
  if (!EsSinFoto(ruta) && !ruta.isEmpty()) foto.load(ruta);
  if (foto.isNull()) {
    PintarSilueta(p, caja);
  } else {
    QPainterPath circulo;
    circulo.addEllipse(caja);
    p.setClipPath(circulo);
    // Expanding keeps the aspect ratio and fills the square, overflowing along one axis.
    const QImage cuadrada =
        foto.scaled(QSize(diametro, diametro) * dpr, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Horizontal overflow is cut evenly; vertical overflow keeps a quarter above and three
    // quarters below. A portrait scaled to 80 x 120 is read from y = 10.
    const QRect origen((cuadrada.width() - diametro * dpr) / 2, (cuadrada.height() - diametro * dpr) / 4,
                       diametro * dpr, diametro * dpr);
    p.drawImage(caja, cuadrada, origen);
  }
  p.end();
  if (hechas.size() > 400) hechas.clear();
  hechas.insert(clave, px);
  return px;
}

// ---------------------------------------------------------------- icons

void PintarIcono(QPainter& p, int n, const QRectF& c, const QColor& col) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Icons are designed on a 24-unit grid scaled to the box's width (the height plays no part); a
  // 48-pixel box gives u = 2, so the 1.8 pen becomes 3.6 pixels.
  const double u = c.width() / 24.0;
  p.translate(c.topLeft());
  p.scale(u, u);
  QPen pen(col, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // A head circle of radius 3.6k centred 4k above cy, and a shoulder arc from cy+8k bowing up to
  // cy+1k, 14k wide.
  auto persona = [&](double cx, double cy, double k) {
    p.drawEllipse(QPointF(cx, cy - 4 * k), 3.6 * k, 3.6 * k);
    QPainterPath h;
    h.moveTo(cx - 7 * k, cy + 8 * k);
    h.cubicTo(cx - 7 * k, cy + 1 * k, cx + 7 * k, cy + 1 * k, cx + 7 * k, cy + 8 * k);
    p.drawPath(h);
  };
  // Entries outside 0..12 draw nothing.
  switch (n) {
    case 0:  // clients
      persona(12, 11, 1.15);
      break;
    case 1: {  // products: a bottle
      QPainterPath b;
      b.moveTo(9.5, 3);
      b.lineTo(14.5, 3);
      b.moveTo(10.5, 3);
      b.lineTo(10.5, 7);
      b.cubicTo(6.5, 8.5, 6.5, 10, 6.5, 12);
      b.lineTo(6.5, 20);
      b.quadTo(6.5, 21.5, 8, 21.5);
      b.lineTo(16, 21.5);
      b.quadTo(17.5, 21.5, 17.5, 20);
      b.lineTo(17.5, 12);
      b.cubicTo(17.5, 10, 17.5, 8.5, 13.5, 7);
      b.lineTo(13.5, 3);
      p.drawPath(b);
      p.drawLine(QPointF(6.5, 14), QPointF(17.5, 14));
      break;
    }
    case 2:  // services: scissors
      p.drawEllipse(QPointF(6.5, 17.5), 3, 3);
      p.drawEllipse(QPointF(17.5, 17.5), 3, 3);
      p.drawLine(QPointF(8.7, 15.3), QPointF(18, 3));
      p.drawLine(QPointF(15.3, 15.3), QPointF(6, 3));
      break;
    case 3:  // employees
      persona(9, 11, 0.9);
      persona(16.5, 12.5, 0.8);
      break;
    case 4:  // cash: a note with a coin
      p.drawRoundedRect(QRectF(2.5, 6.5, 19, 11), 2, 2);
      p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
      // Zero-length lines with the round cap draw two dots on the note.
      p.drawLine(QPointF(5, 9), QPointF(5, 9));
      p.drawLine(QPointF(19, 15), QPointF(19, 15));
      break;
    case 5:  // invoicing: a document
      p.drawRoundedRect(QRectF(5, 2.5, 14, 19), 1.8, 1.8);
      for (double y : {7.5, 11.0, 14.5}) p.drawLine(QPointF(8, y), QPointF(16, y));
      p.drawLine(QPointF(8, 18), QPointF(12.5, 18));
      break;
    case 6:  // pay: coins
      for (double y : {17.5, 13.5, 9.5}) p.drawEllipse(QRectF(5, y - 2.5, 14, 5));
      p.drawLine(QPointF(5, 9.5), QPointF(5, 17.5));
      p.drawLine(QPointF(19, 9.5), QPointF(19, 17.5));
      break;
    case 7: {  // bookings: a calendar
      p.drawRoundedRect(QRectF(3, 5, 18, 16), 2, 2);
      p.drawLine(QPointF(3, 9.5), QPointF(21, 9.5));
      p.drawLine(QPointF(8, 3), QPointF(8, 6.5));
      p.drawLine(QPointF(16, 3), QPointF(16, 6.5));
      p.setBrush(col);
      p.setPen(Qt::NoPen);
      // Two rows of three filled dots at x 7.5, 12 and 16.5, y 13.5 and 17.5.
      for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(7.5 + k * 4.5, 13.5 + f * 4), 1.1, 1.1);
      break;
    }
    case 8: {  // sales: a ticket with a torn edge
      QPainterPath t;
      t.moveTo(5, 2.5);
      t.lineTo(19, 2.5);
      t.lineTo(19, 21.5);
      // Four teeth 3.5 units wide from x 19 to 5, each dipping to 19.5 halfway: k=0 gives (17.25,
      // 19.5) then (15.5, 21.5); closeSubpath returns to (5, 2.5).
      for (int k = 0; k < 4; ++k) {
        t.lineTo(19 - 1.75 - 3.5 * k, 19.5);
        t.lineTo(19 - 3.5 * (k + 1), 21.5);
      }
      t.closeSubpath();
      p.drawPath(t);
      for (double y : {7.0, 10.5, 14.0}) p.drawLine(QPointF(8, y), QPointF(16, y));
      break;
    }
    case 9:  // attendance: a clock
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(12, 12), QPointF(12, 6.5));
      p.drawLine(QPointF(12, 12), QPointF(16, 14));
      break;
    case 10: {  // settings: a gear
      QPainterPath g;
      const int dientes = 8;
      // Sixteen points 22.5 degrees apart alternate between radius 9.5 and 7.2, giving eight
      // teeth.
      for (int k = 0; k < dientes * 2; ++k) {
        const double a = k * M_PI / dientes;
        const double r = (k % 2 == 0) ? 9.5 : 7.2;
        const QPointF q(12 + r * std::cos(a), 12 + r * std::sin(a));
        if (k == 0)
          g.moveTo(q);
        else
          g.lineTo(q);
      }
      g.closeSubpath();
      p.drawPath(g);
      p.drawEllipse(QPointF(12, 12), 3, 3);
      break;
    }
    case 11: {  // extras: a star
      QPainterPath s;
      for (int k = 0; k < 10; ++k) {
        // Starts straight up, ten points 36 degrees apart alternating radius 9.5 and 4.2; centring
        // at y 12.8 lowers the star slightly.
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = (k % 2 == 0) ? 9.5 : 4.2;
        const QPointF q(12 + r * std::cos(a), 12.8 + r * std::sin(a));
        if (k == 0)
          s.moveTo(q);
        else
          s.lineTo(q);
      }
      s.closeSubpath();
      p.drawPath(s);
      break;
    }
    case 12: {  // exit: the power sign
      QPainterPath a;
      // The arc starts at 55 degrees and spans 250, leaving a 110-degree opening.
      a.arcMoveTo(QRectF(4, 4.5, 16, 16), 55);
      a.arcTo(QRectF(4, 4.5, 16, 16), 55, 250);
      p.drawPath(a);
      p.drawLine(QPointF(12, 2.5), QPointF(12, 11));
      break;
    }
    default:
      break;
  }
  p.restore();
}

// ---------------------------------------------------------------- BotonMenu

namespace {
// The widget reaches 5 pixels beyond the button's body on each side to hold its glow.
constexpr int kMargen = 5;

QPainterPath Redondeado(const QRectF& r, double radio) {
  QPainterPath c;
  c.addRoundedRect(r, radio, radio);
  return c;
}
}  // namespace

BotonMenu::BotonMenu(QWidget* padre, const QString& texto, Estilo estilo, int icono)
    : peli::Boton(padre, QRect(0, 0, 10, 10), kMargen), texto_(texto), estilo_(estilo), icono_(icono) {
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("boton_") + texto);
}

// Body (100, 100, 120, 40) gives the widget (95, 95, 130, 50).
void BotonMenu::Colocar(const QRect& cuerpo) { setGeometry(cuerpo.adjusted(-kMargen, -kMargen, kMargen, kMargen)); }

void BotonMenu::FijarTexto(const QString& texto) {
  texto_ = texto;
  update();
}

QImage BotonMenu::HacerResplandor() const {
  QImage img(size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  const QRectF c = CuerpoLocal();
  // Uses the same corner radius as paintEvent, and a blur of 4 that fits inside the 5-pixel
  // margin.
  peli::PintarResplandor(p, Redondeado(c, std::min(c.height(), c.width()) * 0.14), QColor(150, 150, 150, 170), 4, 1.2);
  return img;
}

void BotonMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Tabs get no glow.
  if (estilo_ != Estilo::Pestana) PintarResplandorCacheado(p);
  const QRectF c = CuerpoLocal();
  // Corners are 14% of the shorter side: 5.6 for a 120 x 40 body.
  const double radio = std::min(c.height(), c.width()) * 0.14;
  const QPainterPath cuerpo = Redondeado(c, radio);
  QLinearGradient g(c.topLeft(), c.bottomLeft());
  QColor textoColor = color::kTexto;
  QColor iconoColor = color::kAcento;
  switch (estilo_) {
    case Estilo::Acento:
      g.setColorAt(0, QColor(0xff, 0x9c, 0x33));
      g.setColorAt(1, QColor(0xd9, 0x62, 0x00));
      iconoColor = Qt::white;
      break;
    case Estilo::Salida:
      g.setColorAt(0, QColor(0x36, 0x2a, 0x2a));
      g.setColorAt(1, QColor(0x14, 0x0d, 0x0d));
      iconoColor = QColor(0xf0, 0x5a, 0x48);
      break;
    case Estilo::Tecla:
      g.setColorAt(0, QColor(0x3c, 0x3c, 0x42));
      g.setColorAt(1, QColor(0x1c, 0x1c, 0x21));
      break;
    case Estilo::Pestana:
      if (elegido_) {
        g.setColorAt(0, QColor(0xff, 0x8c, 0x1a));
        g.setColorAt(1, QColor(0xe0, 0x6c, 0x00));
      } else {
        g.setColorAt(0, QColor(0x26, 0x26, 0x2b));
        g.setColorAt(1, QColor(0x1a, 0x1a, 0x1f));
        textoColor = color::kTextoSuave;
      }
      break;
    case Estilo::Normal:
      g.setColorAt(0, QColor(0x33, 0x33, 0x33));
      g.setColorAt(1, QColor(0x0d, 0x0d, 0x0d));
      break;
  }
  p.fillPath(cuerpo, g);
  p.setBrush(Qt::NoBrush);
  // A half-pixel inset puts the 1-pixel line on pixel centres; it is brighter (alpha 90) on the
  // accent style than elsewhere (45).
  p.setPen(QPen(QColor(255, 255, 255, estilo_ == Estilo::Acento ? 90 : 45), 1));
  p.drawPath(Redondeado(c.adjusted(0.5, 0.5, -0.5, -0.5), radio - 0.5));

  // Without an icon, the caption is centred and wrapped 6 pixels inside the body.
  QRectF zonaTexto = c.adjusted(6, 0, -6, 0);
  int alineado = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
  // 120 x 40 counts as wide (120 ≥ 104): the icon is 18.4 square starting 10.4 from the left, and
  // the text starts 8 beyond it.
  if (icono_ >= 0 && c.width() >= c.height() * 2.6) {
    // A wide button: the icon on the left of its caption.
    const double lado = c.height() * 0.46;
    const QRectF caja(c.left() + c.height() * 0.26, c.center().y() - lado / 2, lado, lado);
    PintarIcono(p, icono_, caja, iconoColor);
    zonaTexto.setLeft(caja.right() + c.height() * 0.2);
    alineado = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  } else if (icono_ >= 0) {
    // A tile: the icon above its caption.
    const double lado = c.height() * 0.4;
    // The icon is 40% of the height, 13% from the top; the caption fills from 4% below it to 4%
    // above the bottom, centred without wrapping.
    const QRectF caja(c.center().x() - lado / 2, c.top() + c.height() * 0.13, lado, lado);
    PintarIcono(p, icono_, caja, iconoColor);
    zonaTexto = QRectF(c.left() + 4, caja.bottom() + c.height() * 0.04, c.width() - 8,
                       c.bottom() - caja.bottom() - c.height() * 0.08);
    alineado = Qt::AlignHCenter | Qt::AlignVCenter;
  }
  QFont f = Fuente(letra_, true);
  // A caption wider than its button takes a smaller type rather than losing letters.
  while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(texto_) > zonaTexto.width() &&
         !texto_.contains(QChar(' ')))
    f.setPixelSize(f.pixelSize() - 1);
  // Shrinking stops at 8 pixels and skips captions that contain a space.
  p.setFont(f);
  p.setPen(textoColor);
  p.drawText(zonaTexto, alineado, texto_);

  // Drawn last at 85% of Luz().Opacidad(), clipped to the body so the icon and caption are covered
  // too.
  if (Luz().Visible()) {
    p.setOpacity(Luz().Opacidad() * 0.85);
    p.fillPath(cuerpo, Qt::white);
  }
}

// ---------------------------------------------------------------- AreaDeslizable

namespace {
// Pixels a press must move along the scroll direction before it counts as a drag.
constexpr int kUmbralArrastre = 8;
}

AreaDeslizable::AreaDeslizable(QWidget* padre, Qt::Orientation o) : QWidget(padre), orientacion_(o) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int AreaDeslizable::Vista() const { return orientacion_ == Qt::Vertical ? height() : width(); }

// Content 1000 in a 400 view gives 600; content that fits gives 0.
int AreaDeslizable::DesplazamientoMaximo() const { return std::max(0, LargoContenido() - Vista()); }

void AreaDeslizable::FijarDesplazamiento(int d) {
  const int nuevo = std::clamp(d, 0, DesplazamientoMaximo());
  // Clamping first means an offset past either end repaints nothing when it is already there.
  if (nuevo == desplazamiento_) return;
  desplazamiento_ = nuevo;
  update();
}

void AreaDeslizable::ContenidoCambiado() {
  // After the content shrinks or the view grows, an offset of 600 with a new maximum of 300
  // becomes 300.
  desplazamiento_ = std::clamp(desplazamiento_, 0, DesplazamientoMaximo());
  update();
}

void AreaDeslizable::resizeEvent(QResizeEvent*) { ContenidoCambiado(); }

void AreaDeslizable::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  if (LargoContenido() <= 0) {
    if (!textoVacio_.isEmpty()) {
      p.setPen(color::kTextoSuave);
      // 15 design pixels scaled to the parent's size, or to this widget's own when it has no
      // parent.
      p.setFont(Fuente(15 * Escala(parentWidget() ? parentWidget()->size() : size())));
      p.drawText(rect().adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextWordWrap, textoVacio_);
    }
    return;
  }
  p.save();
  p.setClipRect(rect());
  QRect visible = rect();
  if (orientacion_ == Qt::Vertical) {
    // The painter moves back by the offset while `visible` moves forward: at offset 120 and height
    // 400 the visible band is y 120 to 520.
    p.translate(0, -desplazamiento_);
    visible.translate(0, desplazamiento_);
  } else {
    p.translate(-desplazamiento_, 0);
    visible.translate(desplazamiento_, 0);
  }
  PintarContenido(p, visible);
  p.restore();
  // Where the view stands in the content, while there is more than fits.
  const int largo = LargoContenido();
  const int vista = Vista();
  // Content 1000 in a 400 view: the bar is 0.4 × 396 = 158.4 long (never below 18), and at offset
  // 300 it starts 2 + 0.3 × 396 = 120.8. It is drawn after restore, so it does not scroll.
  if (largo > vista && vista > 0) {
    const double fr = double(vista) / largo;
    const double pos = double(desplazamiento_) / largo;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    if (orientacion_ == Qt::Vertical)
      p.drawRoundedRect(QRectF(width() - 5, 2 + pos * (vista - 4), 3, std::max(18.0, fr * (vista - 4))), 1.5, 1.5);
    else
      p.drawRoundedRect(QRectF(2 + pos * (vista - 4), height() - 5, std::max(18.0, fr * (vista - 4)), 3), 1.5, 1.5);
  }
}

void AreaDeslizable::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  apretado_ = true;
  arrastrando_ = false;
  inicio_ = e->position().toPoint();
  // A drag is measured from the press point and from the offset at that moment, not step by step.
  desplazamientoInicial_ = desplazamiento_;
}

void AreaDeslizable::mouseMoveEvent(QMouseEvent* e) {
  if (!apretado_) return;
  const QPoint d = e->position().toPoint() - inicio_;
  const int delta = orientacion_ == Qt::Vertical ? d.y() : d.x();
  // Once past the threshold a press stays a drag until release, even if it comes back closer;
  // dragging up 50 from offset 100 gives 150.
  if (!arrastrando_ && std::abs(delta) < kUmbralArrastre) return;
  arrastrando_ = true;
  FijarDesplazamiento(desplazamientoInicial_ - delta);
}

void AreaDeslizable::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !apretado_) return;
  apretado_ = false;
  // A released drag touches nothing; otherwise the point is shifted into content coordinates.
  if (arrastrando_) return;
  QPoint enContenido = e->position().toPoint();
  if (orientacion_ == Qt::Vertical)
    enContenido.ry() += desplazamiento_;
  else
    enContenido.rx() += desplazamiento_;
  Tocado(enContenido);
}

void AreaDeslizable::wheelEvent(QWheelEvent* e) {
  const QPoint a = e->angleDelta();
  const int giro = a.y() != 0 ? a.y() : a.x();
  // One 120-unit notch moves max(40, view/6): 100 pixels in a 600 view, 40 in a 180 view. The
  // horizontal delta is used only when the vertical one is zero.
  FijarDesplazamiento(desplazamiento_ - giro * std::max(40, Vista() / 6) / 120);
  e->accept();
}

}  // namespace menu
