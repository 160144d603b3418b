/*
 * Runs the on-screen keyboard: its keys are rebuilt from fixed positions each time they are
 * needed, as the letter pad (labels following the caps lock) or the number pad, with the switch
 * key added to either. Painting and pressing both go through TeclasVisibles, so a key is hit
 * exactly where it is drawn. A press finds the key under the pointer, stores the moment its glow
 * ends in brillaHasta_, and either swaps the pads here or sends the key's command. Whether a key
 * glows is decided against Ahora at paint time, and a single-shot timer repaints once the glow is
 * over.
 */
#include "movies/peliteclado.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "movies/efectos.h"

namespace {

using Tecla = PeliTeclado::Tecla;
using Clase = PeliTeclado::Clase;

// Origin added to every letter-key offset, so the negative offsets below land inside the widget:
// the first key of a row at -315.7 sits at x 14.3.
constexpr QPointF kPadLetras(330, 0);
constexpr QPointF kPadNumeros(110, 2);
constexpr QSizeF kLetra(61, 45);
constexpr QSizeF kAncha(92, 45);
constexpr QSizeF kEspacio(441, 45);

// A row of letter keys, each labelled with the letter it types now.
void Fila(std::vector<Tecla>& v, const QString& letras, const std::vector<double>& xs, double y, bool mayus) {
  for (size_t i = 0; i < xs.size(); ++i) {
    // Letter i of the string goes to offset i, so each row passes as many offsets as letters (10,
    // 10 and 7).
    const QString letra = letras.mid(qsizetype(i), 1);
    // The command stays the small letter whatever the caps lock; only the label changes: with caps
    // on, the q key still sends "q" but shows "Q".
    v.push_back({letra, mayus ? letra.toUpper() : letra, QRectF(kPadLetras + QPointF(xs[i], y), kLetra), Clase::Letra});
  }
}

std::vector<Tecla> PadLetras(bool mayus) {
  std::vector<Tecla> v;
  Fila(v, QStringLiteral("qwertyuiop"), {-315.7, -251.55, -189.2, -125.95, -62.7, 0.55, 63.8, 127.05, 190.3, 253.7}, 0,
       mayus);
  Fila(v, QStringLiteral("asdfghjklñ"), {-315.7, -251.3, -187.2, -123.95, -60.7, 2.55, 65.8, 129.05, 192.3, 255.7},
       51.7, mayus);
  v.push_back({QStringLiteral("sh"), QStringLiteral("Shift"), QRectF(kPadLetras + QPointF(-315.7, 102.55), kAncha),
               Clase::Especial});
  Fila(v, QStringLiteral("zxcvbnm"), {-220.4, -158, -93.9, -30.65, 32.6, 95.85, 160.4}, 102.55, mayus);
  v.push_back({QStringLiteral("bs"), QStringLiteral("Back Space"), QRectF(kPadLetras + QPointF(224.7, 102.55), kAncha),
               Clase::Especial});
  v.push_back({QStringLiteral("sp"), QStringLiteral("SPACE"), QRectF(kPadLetras + QPointF(-220.4, 152.5), kEspacio),
               Clase::Especial});
  v.push_back({QStringLiteral("en"), QStringLiteral("Enter"), QRectF(kPadLetras + QPointF(224.7, 152.5), kAncha),
               Clase::Especial});
  return v;
}

std::vector<Tecla> PadNumeros() {
  // The number pad sends each digit as itself, "punto" for the dot and "en" for Enter, which is
  // drawn as a special key.
  const QString filas[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", ".", "Enter"}};
  const double ys[4] = {0, 50, 100, 149.35};
  std::vector<Tecla> v;
  for (int f = 0; f < 4; ++f) {
    for (int c = 0; c < 3; ++c) {
      const QString& r = filas[f][c];
      QString comando = r;
      Clase clase = Clase::Letra;
      if (r == QLatin1String(".")) comando = QStringLiteral("punto");
      if (r == QLatin1String("Enter")) {
        comando = QStringLiteral("en");
        clase = Clase::Especial;
      }
      // Columns are 65 apart from the pad's origin: "9" (column 2) is at x 240, and Back Space
      // takes column 3 at x 305 on the top row.
      v.push_back({comando, r, QRectF(kPadNumeros + QPointF(c * 65.0, ys[f]), kLetra), clase});
    }
  }
  // A count or an amount typed wrong is mended on this pad too.
  v.push_back({QStringLiteral("bs"), QStringLiteral("Back Space"), QRectF(kPadNumeros + QPointF(3 * 65.0, 0), kAncha),
               Clase::Especial});
  return v;
}

QPainterPath Redondeado(const QRectF& r, double radio) {
  QPainterPath c;
  c.addRoundedRect(r, radio, radio);
  return c;
}

}  // namespace

PeliTeclado::PeliTeclado(QWidget* padre) : Pelicula(padre) {
  // The clock starts with the keyboard, so glow times are milliseconds since construction unless a
  // test clock is set.
  resize(650, 220);
  // The keys must never take the focus from the box being typed into.
  setFocusPolicy(Qt::NoFocus);
  reloj_.start();
}

void PeliTeclado::SetVariable(const QString& nombre, const QString& valor) {
  Pelicula::SetVariable(nombre, valor);
  // Any value other than "1" means off; the keyboard repaints only when the flag actually changes.
  const bool si = valor == QLatin1String("1");
  if (nombre == QLatin1String("mayus") && si != mayus_) {
    mayus_ = si;
    update();
  } else if (nombre == QLatin1String("numeros") && si != numeros_) {
    numeros_ = si;
    // Glows are dropped on a pad change, as "en" and "bs" exist on both pads and a glow started on
    // one would otherwise show on the other.
    brillaHasta_.clear();
    update();
  }
}

std::vector<Tecla> PeliTeclado::TeclasVisibles() const {
  std::vector<Tecla> v = numeros_ ? PadNumeros() : PadLetras(mayus_);
  // The switch key has an empty command, sits at the bottom left of both pads, and is labelled
  // with the pad it leads to.
  v.push_back({QString(), numeros_ ? QStringLiteral("ABC") : QStringLiteral("123"), QRectF(QPointF(15, 152.5), kAncha),
               Clase::Cambio});
  return v;
}

// A key never pressed reads as -1, which lies below any reading of the keyboard's own clock, so it
// does not glow.
bool PeliTeclado::Brilla(const QString& comando) const { return brillaHasta_.value(comando, -1) > Ahora(); }

void PeliTeclado::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPointF pos = e->position();
  // The first key in list order that contains the point is taken; a press between keys does
  // nothing.
  for (const Tecla& t : TeclasVisibles()) {
    if (!t.rect.contains(pos)) continue;
    brillaHasta_[t.comando] = Ahora() + kGlowMs;
    // The repaint comes 10 ms after the glow ends so that Brilla already reads false; without it
    // the key would stay lit until something else repainted.
    QTimer::singleShot(kGlowMs + 10, this, [this] { update(); });
    if (t.clase == Clase::Cambio) {
      numeros_ = !numeros_;
      // The switch key's own glow is set again after the clear, under its empty command, because
      // it sits on both pads.
      brillaHasta_.clear();
      brillaHasta_[QString()] = Ahora() + kGlowMs;
      update();
      return;
    }
    update();
    Enviar(t.comando);  // last: the overlay may do anything from here
    return;
  }
}

void PeliTeclado::PintarTecla(QPainter& p, const Tecla& t) const {
  // The 1-pixel inset leaves a gap between neighbouring keys and keeps the border pen inside the
  // key.
  const QRectF r = t.rect.adjusted(1, 1, -1, -1);
  const QPainterPath cuerpo = Redondeado(r, 7);
  const bool brilla = Brilla(t.comando);
  // Caps lock on: the Shift key is lit, a green glow and a light in its corner.
  const bool encendida = mayus_ && t.comando == QLatin1String("sh");
  // The red glow of a press takes over the green caps-lock glow while both would apply.
  if (brilla) peli::PintarResplandor(p, cuerpo, QColor(255, 40, 20), 8, 2.0);
  if (encendida && !brilla) peli::PintarResplandor(p, cuerpo, QColor(80, 255, 80), 6, 1.6);

  QLinearGradient g(r.topLeft(), r.bottomLeft());
  switch (t.clase) {
    case Clase::Letra:
      g.setColorAt(0, QColor(0x05, 0x05, 0x05));
      g.setColorAt(1, QColor(0x44, 0x44, 0x44));
      break;
    case Clase::Especial:
      if (encendida) {
        g.setColorAt(0, QColor(0xd8, 0xf0, 0x30));
        g.setColorAt(1, QColor(0xb0, 0xd0, 0x00));
      } else {
        g.setColorAt(0, QColor(0xad, 0xad, 0x14));
        g.setColorAt(1, QColor(0x99, 0x99, 0x00));
      }
      break;
    case Clase::Cambio:
      g.setColorAt(0, QColor(0xe0, 0x1b, 0x1b));
      g.setColorAt(1, QColor(0xa0, 0x00, 0x00));
      break;
  }
  p.fillPath(cuerpo, g);
  if (brilla) p.fillPath(cuerpo, QColor(255, 30, 20, 110));
  p.setPen(QPen(Qt::white, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cuerpo);

  QFont f(QApplication::font().family());
  f.setBold(true);
  // One-character labels are drawn at 20 pixels, longer ones such as "Back Space" at 14, so they
  // fit the key.
  f.setPixelSize(t.rotulo.size() == 1 ? 20 : 14);
  p.setFont(f);
  p.setPen(encendida ? QColor(0x10, 0x30, 0x00) : QColor(Qt::white));
  p.drawText(r, Qt::AlignCenter, t.rotulo);
  if (encendida) {
    p.setPen(QPen(QColor(0x10, 0x40, 0x00), 1));
    p.setBrush(QColor(0x30, 0xff, 0x30));
    p.drawEllipse(QPointF(r.left() + 10, r.top() + 10), 4, 4);
  }
}

void PeliTeclado::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  for (const Tecla& t : TeclasVisibles()) PintarTecla(p, t);
}
