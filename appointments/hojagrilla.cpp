/*
 * HojaGrilla is the grid's sheet widget. It holds the geometry, the working-hours and block bands,
 * the cards with their hidden flags, the selection frame, the ghost, the now line, the hour tip,
 * the highlighted header and the drop markers, all in twips. Three ParteHoja children paint from
 * those fields: the sheet (Frame1 in Vista1), the hours column (Frame2 in Vista2) and the header
 * (Frame4 in Vista4). Each setter changes a field and invalidates only the touched area through
 * Repintar or update, and each paint routine draws only what meets the dirty area, converting
 * twips with P and RP. Painting and the public caption queries share the same layout routines, so
 * they agree. FuncTurnera::Hoja makes one hidden sheet on the program's screen.
 */
#include "appointments/hojagrilla.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "platform/forma.h"
#include "platform/pantalla.h"
#include "platform/vb.h"

using FuncTurnera::Banda;
using FuncTurnera::Rectangulo;

namespace {

// Plain division, so pixel positions keep their fractions until Qt rounds them.
double P(double twips) { return twips / vb::kTwipsPorPixel; }
QRectF RP(const Rectangulo& r) { return QRectF(P(r.left), P(r.top), P(r.width), P(r.height)); }
// A stored colour goes through ColorReal before it becomes a QColor.
QColor Color(quint32 vbColor) { return vb::ColorVB(FuncTablaTurnos::ColorReal(vbColor)); }

// The selection frame's orange, the time tip's and the selected header's
// light green.
const QColor kNaranja(0xFF, 0x80, 0x00);
constexpr quint32 kColorResaltado = 0x80FF80;
// The column-drop markers' blue.
const QColor kAzul(0x00, 0x00, 0xFF);
// The smallest type a caption shrinks to, in pixels.
constexpr int kPixelesMinimos = 8;

// Uses the program's font when it has a family, otherwise the widget's. The size is set in pixels.
QFont Fuente(const QWidget* w, int pixeles, bool negrita) {
  QFont f(plataforma::FuentePrograma());
  if (f.family().isEmpty()) f = w->font();
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

// True unless the segment's bounding box lies wholly outside the area plus a 1-pixel margin. For
// example, a horizontal line at y 50 against an area whose top is 52 is skipped, since 50 < 51.
bool Corta(const QRectF& zona, double x1, double y1, double x2, double y2) {
  return !(std::max(x1, x2) < zona.left() - 1 || std::min(x1, x2) > zona.right() + 1 ||
           std::max(y1, y2) < zona.top() - 1 || std::min(y1, y2) > zona.bottom() + 1);
}

void Lineas(QPainter& p, const QRectF& zona, const std::vector<FuncTurnera::LineaHoja>& lineas) {
  for (const FuncTurnera::LineaHoja& l : lineas) {
    const double x1 = P(l.x1), y1 = P(l.y1), x2 = P(l.x2), y2 = P(l.y2);
    if (!Corta(zona, x1, y1, x2, y2)) continue;
    p.setPen(QPen(vb::ColorVB(l.color), 1));
    // The half-pixel shift puts a 1-pixel pen on pixel centres, so lines stay one pixel wide.
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
  }
}

}  // namespace

// One part of the sheet, painted from the values its sheet holds; only what
// lies in the area to paint is drawn.
class ParteHoja : public QWidget {
 public:
  enum Tipo { Hoja, Horas, Encabezado };
  ParteHoja(HojaGrilla* hoja, QWidget* padre, Tipo tipo) : QWidget(padre), hoja_(hoja), tipo_(tipo) {
    // Every paint routine fills its area first (white or black), so Qt need not clear it
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const QRectF zona = e->rect();
    switch (tipo_) {
      case Hoja:
        PintarHoja(p, zona);
        break;
      case Horas:
        PintarHoras(p, zona);
        break;
      case Encabezado:
        PintarEncabezado(p, zona);
        break;
    }
  }

 private:
  static QColor ColorBanda(const Banda& b) {
    return vb::ColorVB(b.EsHorario() ? FuncTurnera::kColorHorario : FuncTurnera::kColorBloqueo);
  }

  void PintarBanda(QPainter& p, const QRectF& zona, const Banda& b) {
    const QRectF r = RP(b.rect);
    if (r.intersects(zona)) p.fillRect(r, ColorBanda(b));
  }

  // A block's reason, over the slot lines: the lines stop around its letters
  // so it reads as one caption.
  void PintarMotivo(QPainter& p, const QRectF& zona, const Banda& b) {
    if (b.tipo != FuncTurnera::TipoBanda::Bloqueo || b.motivo.isEmpty()) return;
    const QRectF r = RP(b.rect);
    if (!r.intersects(zona)) return;
    // The reason starts at 16 pixels bold, and DisponerMotivo picks the size that fits.
    const HojaGrilla::LeyendaDibujada l = HojaGrilla::MotivoEn(r, Fuente(this, 16, true), b.motivo);
    QFont f = l.fuente;
    f.setPixelSize(l.leyenda.pixeles);
    const QFontMetricsF fm(f);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(f);
    // First pass: band colour behind each line's letters, 2 pixels wider on each side and clipped
    // to the band. This blanks the slot lines under the text before the second pass writes it.
    for (int i = 0; i < l.leyenda.lineas.size(); ++i) {
      const QRectF linea(l.caja.left(), l.caja.top() + i * fm.height(), l.caja.width(), fm.height());
      const double ancho = fm.horizontalAdvance(l.leyenda.lineas.at(i));
      const QRectF letras(linea.center().x() - ancho / 2, linea.top(), ancho, linea.height());
      p.fillRect(letras.adjusted(-2, 0, 2, 1).intersected(r), ColorBanda(b));
    }
    p.setPen(Qt::black);
    for (int i = 0; i < l.leyenda.lineas.size(); ++i)
      p.drawText(QRectF(l.caja.left(), l.caja.top() + i * fm.height(), l.caja.width(), fm.height()),
                 Qt::AlignHCenter | Qt::AlignTop, l.leyenda.lineas.at(i));
    p.restore();
  }

  void PintarTarjeta(QPainter& p, const QRectF& zona, const FuncTablaTurnos::Tarjeta& t) {
    const QRectF s = RP(t.sombra), c = RP(t.rect);
    // Skipped when neither the shadow nor the card touches the area.
    if (!s.united(c).intersects(zona)) return;
    // The shadow is painted first, so the card covers it where they overlap.
    if (s.width() > 0 && s.height() > 0) p.fillRect(s, Color(t.colores.sombra));
    // A card with no area shows only its shadow.
    if (c.width() <= 0 || c.height() <= 0) return;
    p.fillRect(c, Color(t.colores.fondo));
    p.setPen(QPen(Qt::black, 1));
    // Inset by half a pixel so the 1-pixel border lies inside the card.
    p.drawRect(c.adjusted(0.5, 0.5, -0.5, -0.5));
    p.save();
    // The clip sits one pixel inside the border, so the caption never writes over it.
    p.setClipRect(c.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    p.setPen(Color(t.colores.texto));
    // The same layout LeyendaDeTarjeta gives, so a measured caption matches the painted one.
    const HojaGrilla::LeyendaDibujada l = hoja_->LeyendaEn(c, Fuente(this, 11, false), t.Caption());
    PintarLineas(p, l);
    p.restore();
  }

  static void PintarLineas(QPainter& p, const HojaGrilla::LeyendaDibujada& l) {
    QFont f = l.fuente;
    f.setPixelSize(l.leyenda.pixeles);
    p.setFont(f);
    // Lines are stacked from the box's top, one font height apart.
    const double alto = QFontMetricsF(f).height();
    for (int i = 0; i < l.leyenda.lineas.size(); ++i)
      p.drawText(QRectF(l.caja.left(), l.caja.top() + i * alto, l.caja.width(), alto), Qt::AlignLeft | Qt::AlignTop,
                 l.leyenda.lineas.at(i));
  }

  void PintarHoja(QPainter& p, const QRectF& zona) {
    const FuncTurnera::GeometriaGrilla& g = hoja_->g_;
    // Paint order sets what covers what: white, working hours, blocks over them, slot lines,
    // selection frame, block reasons, cards, the selected card's frame, the now line, the markers,
    // and the ghost last, on top of all.
    p.fillRect(zona, Qt::white);
    for (const Banda& b : hoja_->horarios_) PintarBanda(p, zona, b);
    for (const Banda& b : hoja_->bloqueos_) PintarBanda(p, zona, b);
    Lineas(p, zona, g.lineas);
    // The selection frame marks a slot under the captions, never across them.
    const HojaGrilla::Marco& m = hoja_->shape1_;
    if (m.visible) {
      p.setPen(QPen(kNaranja, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(RP(m.rect).adjusted(1, 1, -1, -1));
    }
    for (const Banda& b : hoja_->bloqueos_) PintarMotivo(p, zona, b);
    // ocultas_ runs parallel to tarjetas_, one flag per card at the same index.
    for (size_t i = 0; i < hoja_->tarjetas_.size(); ++i)
      if (!hoja_->ocultas_[i]) PintarTarjeta(p, zona, hoja_->tarjetas_[i]);
    // The card the selection names is what the toolbar acts on: its frame is
    // drawn over it, inside its edge.
    if (const FuncTablaTurnos::Tarjeta* t = hoja_->Tarjeta(hoja_->TarjetaSeleccionada())) {
      const QRectF c = RP(t->rect);
      // Cards 4 pixels or less across are too small for the 3-pixel frame and get none.
      if (c.intersects(zona) && c.width() > 4 && c.height() > 4) {
        p.setPen(QPen(kNaranja, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.adjusted(1.5, 1.5, -1.5, -1.5));
      }
    }
    if (hoja_->ahoraVisible_) {
      // A picture 225 twips high ending at the time's line: fading in from
      // above, the line itself red.
      const double arriba = P(hoja_->ahoraTop_), linea = P(hoja_->ahoraTop_ + 215);
      const QRectF r(0, arriba, width(), linea - arriba);
      // Grown by 3 pixels so an area holding only the red line's lower pixel still paints it.
      if (r.adjusted(0, 0, 0, 3).intersects(zona)) {
        QLinearGradient gr(0, arriba, 0, linea);
        gr.setColorAt(0, QColor(255, 0, 0, 0));
        gr.setColorAt(1, QColor(255, 0, 0, 70));
        p.fillRect(r, gr);
        p.fillRect(QRectF(0, linea - 1, width(), 2), QColor(0xE0, 0x10, 0x10));
      }
    }
    if (hoja_->marcadores_) {
      const double x = P(hoja_->xMarcadores_);
      // A 3-pixel bar centred on x, running the sheet's full height. The header draws the same
      // bar.
      p.fillRect(QRectF(x - 1, 0, 3, height()), kAzul);
    }
    const HojaGrilla::Fantasma& f = hoja_->fantasma_;
    if (f.visible) PintarFantasma(p, zona, f);
  }

  // The ghost: the card's box, see-through enough to show the cells it would
  // take, its caption over it and an orange edge.
  void PintarFantasma(QPainter& p, const QRectF& zona, const HojaGrilla::Fantasma& f) {
    const QRectF c = RP(f.rect);
    // The 3-pixel margin lets an area touching only the dashed edge repaint it. A ghost with no
    // area is not drawn.
    if (!c.adjusted(-3, -3, 3, 3).intersects(zona) || c.width() <= 0 || c.height() <= 0) return;
    QColor fondo = Color(FuncTablaTurnos::kColorCaraBoton);
    // An alpha of 190 out of 255 lets the cells under the ghost show through.
    fondo.setAlpha(190);
    p.fillRect(c, fondo);
    p.setPen(QPen(kNaranja, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(c.adjusted(1, 1, -1, -1));
    p.save();
    p.setClipRect(c.adjusted(2, 2, -2, -2), Qt::IntersectClip);
    p.setPen(Qt::black);
    const QFont fuente = Fuente(this, 11, false);
    // The caption is laid out again at each paint, in the box inset 4, 3, 3 and 1 pixels.
    PintarLineas(p, {c.adjusted(4, 3, -3, -1), fuente,
                     HojaGrilla::DisponerLeyenda(fuente, c.adjusted(4, 3, -3, -1), f.caption)});
    p.restore();
  }

  void PintarHoras(QPainter& p, const QRectF& zona) {
    const FuncTurnera::GeometriaGrilla& g = hoja_->g_;
    p.fillRect(zona, Qt::black);
    Lineas(p, zona, g.lineasHoras);
    p.setFont(Fuente(this, 11, true));
    p.setPen(Qt::white);
    for (const FuncTurnera::EtiquetaHora& h : g.horas) {
      // Each label is 210 twips tall, starting one pixel below its row's top.
      const QRectF r(0, P(h.top) + 1, width(), P(210));
      if (r.intersects(zona)) p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, h.texto);
    }
    if (hoja_->tipVisible_) {
      const QRectF r(1, P(hoja_->tipTop_), width() - 2, P(225));
      p.fillRect(r, vb::ColorVB(kColorResaltado));
      p.setPen(Qt::black);
      // The whole time in the column's width.
      QFont f = Fuente(this, 11, true);
      // Tries 11 down to 7 pixels and stops at the first size that fits. When none fits, the loop
      // ends with 7.
      for (int px = 11; px > 6; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(hoja_->tipTexto_) <= r.width() - 2) break;
      }
      p.setFont(f);
      p.drawText(r, Qt::AlignCenter, hoja_->tipTexto_);
    }
  }

  void PintarEncabezado(QPainter& p, const QRectF& zona) {
    const FuncTurnera::GeometriaGrilla& g = hoja_->g_;
    p.fillRect(zona, Qt::black);
    p.setFont(Fuente(this, 16, true));
    for (size_t c = 0; c < g.columnasHoja.size(); ++c) {
      const FuncTurnera::ColumnaHoja& col = g.columnasHoja[c];
      const QRectF r(P(col.left), 0, P(col.ancho), height());
      if (!r.intersects(zona)) continue;
      // resaltada_ is -1 after Aplicar, so no header is highlighted until ResaltarColumna names
      // one.
      p.fillRect(r, static_cast<int>(c) == hoja_->resaltada_ ? vb::ColorVB(kColorResaltado) : QColor(Qt::white));
      p.setPen(Qt::black);
      p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextWordWrap, col.titulo);
    }
    // The separators are drawn after the fills, so the column fills cannot cover them.
    Lineas(p, zona, g.separadores);
    if (hoja_->marcadores_) p.fillRect(QRectF(P(hoja_->xMarcadores_) - 1, 0, 3, height()), kAzul);
  }

  HojaGrilla* hoja_;
  Tipo tipo_;
};

namespace {

// The lines wrapped at their spaces to the width; a word wider than the
// width alone is shortened at its end.
QStringList Envolver(const QFontMetricsF& fm, const QStringList& lineas, double ancho) {
  // Each input line wraps on its own. For example, with room for "Ana Gomez" but not "Ana Gomez
  // 10", it gives "Ana Gomez" and "10".
  QStringList r;
  for (const QString& linea : lineas) {
    QString actual;
    for (QString palabra : linea.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (fm.horizontalAdvance(palabra) > ancho) palabra = fm.elidedText(palabra, Qt::ElideRight, ancho);
      // Built before the check, so the measured width includes the joining space.
      const QString junto = actual + QLatin1Char(' ') + palabra;
      if (actual.isEmpty())
        actual = palabra;
      else if (fm.horizontalAdvance(junto) <= ancho)
        actual = junto;
      else {
        r << actual;
        actual = palabra;
      }
    }
    // A line with no words still adds an empty entry, so blank lines keep their place.
    r << actual;
  }
  return r;
}

}  // namespace

// First tries the text wrapped at the given size. If the wrapped lines do not fit the height (plus
// one pixel), it drops wrapping, keeps the text's own lines and shrinks the size toward
// kPixelesMinimos.
HojaGrilla::Leyenda HojaGrilla::DisponerLeyenda(const QFont& fuente, const QRectF& caja, QString texto) {
  // CRLF becomes LF, so no stray \r stays at a line's end.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Leyenda l;
  l.pixeles = fuente.pixelSize();
  l.lineas = Envolver(QFontMetricsF(fuente), texto.split(QLatin1Char('\n')), caja.width());
  if (l.lineas.size() * QFontMetricsF(fuente).height() <= caja.height() + 1) return l;
  l.envuelta = false;
  l.lineas = texto.split(QLatin1Char('\n'));
  QFont f = fuente;
  for (int px = fuente.pixelSize(); px >= kPixelesMinimos; --px) {
    f.setPixelSize(px);
    l.pixeles = px;
    // If no size fits, the loop ends at 8 pixels.
    if (l.lineas.size() * QFontMetricsF(f).height() <= caja.height() + 1) break;
  }
  const QFontMetricsF fm(f);
  // Only the lines that show whole, and always the first.
  const int caben = std::max(1, static_cast<int>((caja.height() + 1) / fm.height()));
  // For example, a 40-pixel box with a 15-pixel line height gives (40 + 1) / 15 = 2 lines kept.
  if (l.lineas.size() > caben) l.lineas = l.lineas.mid(0, caben);
  // Each kept line is shortened at its end to the width, since these lines are not wrapped.
  for (QString& linea : l.lineas) linea = fm.elidedText(linea, Qt::ElideRight, caja.width());
  return l;
}

HojaGrilla::LeyendaDibujada HojaGrilla::LeyendaEn(const QRectF& tarjeta, const QFont& fuente, const QString& texto) {
  // The caption box sits 3 pixels in from the sides, 2 from the top and 1 from the bottom.
  const QRectF caja = tarjeta.adjusted(3, 2, -3, -1);
  return {caja, fuente, DisponerLeyenda(fuente, caja, texto)};
}

HojaGrilla::LeyendaDibujada HojaGrilla::LeyendaDeTarjeta(int indice) const {
  // Card indexes are 1-based here, and at() throws when the index is outside.
  const FuncTablaTurnos::Tarjeta& t = tarjetas_.at(size_t(indice - 1));
  return LeyendaEn(RP(t.rect), Fuente(Frame1, 11, false), t.Caption());
}

// Tries 16 down to 8 pixels, whatever size the font brings. It takes the first size whose wrap
// keeps every word whole and fits the height.
HojaGrilla::Leyenda HojaGrilla::DisponerMotivo(const QFont& fuente, const QRectF& caja, const QString& motivo) {
  const QStringList palabras = motivo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  Leyenda l;
  QFont f = fuente;
  for (int px = 16; px >= kPixelesMinimos; --px) {
    f.setPixelSize(px);
    const QFontMetricsF fm(f);
    l.pixeles = px;
    l.lineas = Envolver(fm, {motivo}, caja.width());
    // Whole: no word shortened, every line within the height.
    const bool enteras = l.lineas.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts) == palabras;
    if (enteras && l.lineas.size() * fm.height() <= caja.height() + 1) return l;
  }
  const QFontMetricsF fm(f);
  const int caben = std::max(1, static_cast<int>((caja.height() + 1) / fm.height()));
  if (l.lineas.size() > caben) {
    const QString resto = l.lineas.mid(caben - 1).join(QLatin1Char(' '));
    l.lineas = l.lineas.mid(0, caben);
    l.lineas.last() = fm.elidedText(resto + QChar(0x2026), Qt::ElideRight, caja.width());
  }
  return l;
}

HojaGrilla::LeyendaDibujada HojaGrilla::MotivoEn(const QRectF& banda, const QFont& fuente, const QString& motivo) {
  // The reason's box sits 2 pixels in from the sides and 1 from the top and bottom.
  const QRectF caja = banda.adjusted(2, 1, -2, -1);
  return {caja, fuente, DisponerMotivo(fuente, caja, motivo)};
}

HojaGrilla::LeyendaDibujada HojaGrilla::MotivoDeBloqueo(int indice) const {
  // Block indexes are 0-based, unlike card indexes.
  const Banda& b = bloqueos_.at(size_t(indice));
  return MotivoEn(RP(b.rect), Fuente(Frame1, 16, true), b.motivo);
}

HojaGrilla::HojaGrilla(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("HojaGrilla"));
  Vista1 = new QWidget(this);
  Vista2 = new QWidget(this);
  Vista4 = new QWidget(this);
  // Black where a part is smaller than its viewport (a short agenda on a tall
  // screen); opaque, so a scroll moves what is painted.
  for (QWidget* v : {Vista1, Vista2, Vista4}) {
    QPalette p = v->palette();
    p.setColor(QPalette::Window, Qt::black);
    v->setPalette(p);
    v->setAutoFillBackground(true);
  }
  Vista1->setObjectName(QStringLiteral("Vista1"));
  Vista2->setObjectName(QStringLiteral("Vista2"));
  Vista4->setObjectName(QStringLiteral("Vista4"));
  // All three parts paint from this sheet's fields.
  Frame1 = new ParteHoja(this, Vista1, ParteHoja::Hoja);
  Frame2 = new ParteHoja(this, Vista2, ParteHoja::Horas);
  Frame4 = new ParteHoja(this, Vista4, ParteHoja::Encabezado);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame4->setObjectName(QStringLiteral("Frame4"));
}

// A new geometry hides the selection frame, resizes it to the column width plus 15 by 150 twips,
// hides the tip and clears the header highlight. An incomplete geometry also drops the bands and
// cards.
void HojaGrilla::Aplicar(const FuncTurnera::GeometriaGrilla& g) {
  g_ = g;
  shape1_.visible = false;
  shape1_.rect.width = g.anchoCol + 15;
  shape1_.rect.height = 150;
  tipVisible_ = false;
  resaltada_ = -1;
  if (!g.Completa()) {
    horarios_.clear();
    bloqueos_.clear();
    QuitarTarjetas();
  }
  Colocar();
  // A geometry change can move anything, so each part repaints whole.
  for (QWidget* w : {Frame1, Frame2, Frame4}) w->update();
}

void HojaGrilla::FijarEnVentana(bool enVentana) {
  enVentana_ = enVentana;
  Colocar();
}

void HojaGrilla::Colocar() {
  const FuncTurnera::MarcoGrilla m;
  // In the window the viewports take the view's size; otherwise they take the whole sheet's.
  const double visW = enVentana_ ? g_.anchoVista : g_.anchoHoja;
  const double visH = enVentana_ ? g_.altoVista : g_.altoHoja;
  const double ox = m.izquierdaBordes, oy = m.arribaEncabezado;
  const double hx = m.izquierdaHoja - ox, hy = m.arribaHoja - oy;
  const auto px = [](double t) { return vb::TwipsAPixeles(t); };
  setGeometry(px(ox), px(oy), px(hx + visW), px(hy + visH));
  Vista4->setGeometry(px(hx), 0, px(visW), px(m.altoEncabezado));
  Vista2->setGeometry(0, px(hy), px(m.anchoHoras), px(visH));
  Vista1->setGeometry(px(hx), px(hy), px(visW), px(visH));
  // Parts are offset by the scroll position. The hours column follows only dy_ and the header only
  // dx_.
  Frame1->setGeometry(-px(dx_), -px(dy_), px(g_.anchoHoja), px(g_.altoHoja));
  Frame2->setGeometry(0, -px(dy_), px(m.anchoHoras), px(g_.altoHoja));
  Frame4->setGeometry(-px(dx_), 0, px(g_.anchoHoja), px(m.altoEncabezado));
}

void HojaGrilla::Desplazar(double dx, double dy) {
  const auto px = [](double t) { return vb::TwipsAPixeles(t); };
  // Differences are taken between rounded pixel values, so many small scrolls do not drift from
  // the geometry Colocar gives.
  const int mx = px(dx_) - px(dx), my = px(dy_) - px(dy);
  dx_ = dx;
  dy_ = dy;
  // The viewports scroll what they show: only the strip that comes into
  // view is painted.
  if (mx || my) Vista1->scroll(mx, my);
  if (my) Vista2->scroll(0, my);
  if (mx) Vista4->scroll(mx, 0);
}

void HojaGrilla::PonerHorarios(std::vector<Banda> bandas) {
  horarios_ = std::move(bandas);
  Frame1->update();
}

void HojaGrilla::PonerBloqueos(std::vector<Banda> bandas) {
  bloqueos_ = std::move(bandas);
  Frame1->update();
}

void HojaGrilla::QuitarTarjetas() {
  tarjetas_.clear();
  ocultas_.clear();
  Frame1->update();
}

void HojaGrilla::AgregarTarjeta(FuncTablaTurnos::Tarjeta t) {
  // The new card's area is invalidated, and its 1-based index is the count after the push.
  Repintar(t.rect);
  Repintar(t.sombra);
  tarjetas_.push_back(std::move(t));
  ocultas_.push_back(false);
}

FuncTablaTurnos::Tarjeta* HojaGrilla::Tarjeta(int indice) {
  if (indice < 1 || indice > static_cast<int>(tarjetas_.size())) return nullptr;
  return &tarjetas_[static_cast<size_t>(indice - 1)];
}

int HojaGrilla::TarjetaEn(double x, double y) const {
  // Searched from the last card, so the card added later and painted on top wins. Hidden cards are
  // skipped, and 0 means none.
  for (size_t i = tarjetas_.size(); i-- > 0;)
    if (!ocultas_[i] && tarjetas_[i].rect.Contiene(x, y)) return static_cast<int>(i) + 1;
  return 0;
}

int HojaGrilla::IndiceDe(qint64 id) const {
  // Returns the first card with that id, or 0.
  for (size_t i = 0; i < tarjetas_.size(); ++i)
    if (tarjetas_[i].id == id) return static_cast<int>(i) + 1;
  return 0;
}

void HojaGrilla::OcultarTarjeta(int indice, bool oculta) {
  // Out-of-range indexes are ignored.
  if (indice < 1 || indice > static_cast<int>(tarjetas_.size())) return;
  const size_t i = static_cast<size_t>(indice - 1);
  ocultas_[i] = oculta;
  Repintar(tarjetas_[i].rect);
  Repintar(tarjetas_[i].sombra);
}

bool HojaGrilla::TarjetaOculta(int indice) const {
  if (indice < 1 || indice > static_cast<int>(tarjetas_.size())) return false;
  return ocultas_[static_cast<size_t>(indice - 1)];
}

void HojaGrilla::FijarAltoTarjeta(int indice, double alto) {
  FuncTablaTurnos::Tarjeta* t = Tarjeta(indice);
  if (!t || t->rect.height == alto) return;
  // The old area is invalidated before the change and the new one after, so a shorter card clears
  // what it used to cover.
  Repintar(t->rect);
  Repintar(t->sombra);
  // Its shadow, the same size behind it, goes with it.
  t->rect.height = alto;
  t->sombra.height = alto;
  Repintar(t->rect);
  Repintar(t->sombra);
}

void HojaGrilla::FijarFondoTarjeta(int indice, quint32 color) {
  FuncTablaTurnos::Tarjeta* t = Tarjeta(indice);
  if (!t) return;
  t->colores.fondo = color;
  Repintar(t->rect);
}

void HojaGrilla::FijarFantasma(const Fantasma& f) {
  // The old area is repainted before the swap and the new one after. A hidden ghost causes no
  // repaint.
  if (fantasma_.visible) Repintar(fantasma_.rect);
  fantasma_ = f;
  if (fantasma_.visible) Repintar(fantasma_.rect);
}

void HojaGrilla::FijarMarcadores(bool visible, double x) {
  // Unchanged markers cause no repaint. Otherwise 7-pixel strips around the old and the new x
  // cover the 3-pixel bar in the sheet and the header.
  if (visible == marcadores_ && x == xMarcadores_) return;
  const auto franja = [this](double en) {
    const int px = vb::TwipsAPixeles(en);
    Frame1->update(px - 3, 0, 7, Frame1->height());
    Frame4->update(px - 3, 0, 7, Frame4->height());
  };
  if (marcadores_) franja(xMarcadores_);
  marcadores_ = visible;
  xMarcadores_ = x;
  if (marcadores_) franja(xMarcadores_);
}

int HojaGrilla::TarjetaSeleccionada() const {
  // The selection's Tag holds a card id as text. A hidden selection, an empty or non-numeric Tag,
  // an unknown id or a hidden card each give 0.
  if (!shape1_.visible || shape1_.Tag.isEmpty()) return 0;
  bool ok = false;
  const qint64 id = shape1_.Tag.toLongLong(&ok);
  const int i = ok ? IndiceDe(id) : 0;
  return i > 0 && !TarjetaOculta(i) ? i : 0;
}

void HojaGrilla::FijarShape1(const Marco& m) {
  const auto repintar = [this] {
    if (shape1_.visible) Repintar(shape1_.rect);
    if (const FuncTablaTurnos::Tarjeta* t = Tarjeta(TarjetaSeleccionada())) Repintar(t->rect);
  };
  // Run before and after the swap, because the change can move both the frame and the card whose
  // frame is drawn.
  repintar();
  shape1_ = m;
  repintar();
}

void HojaGrilla::FijarTip(bool visible, double top, const QString& texto) {
  tipVisible_ = visible;
  tipTop_ = top;
  tipTexto_ = texto;
  // The whole hours column repaints, since the tip can move anywhere in it.
  Frame2->update();
}

void HojaGrilla::ResaltarColumna(int columna) {
  if (resaltada_ == columna) return;
  resaltada_ = columna;
  Frame4->update();
}

void HojaGrilla::FijarAhora(bool visible, double top) {
  // Unchanged values cause no repaint. Otherwise 260-twip strips starting 15 twips above the old
  // and the new top cover the 215-twip picture and its red line.
  if (visible == ahoraVisible_ && top == ahoraTop_) return;
  const double antes = ahoraTop_;
  ahoraVisible_ = visible;
  ahoraTop_ = top;
  Repintar({0, antes - 15, g_.anchoHoja, 260});
  Repintar({0, top - 15, g_.anchoHoja, 260});
}

// The 3-pixel margin covers pens drawn past the rectangle and the rounding to whole pixels.
void HojaGrilla::Repintar(const Rectangulo& r) { Frame1->update(RP(r).toAlignedRect().adjusted(-3, -3, 3, 3)); }

namespace FuncTurnera {

HojaGrilla& Hoja() {
  // A QPointer, so a sheet deleted with the screen is made again on the next call, hidden until
  // shown.
  static QPointer<HojaGrilla> hoja;
  if (!hoja) {
    hoja = new HojaGrilla(&plataforma::Pantalla::Instancia());
    hoja->hide();
  }
  return *hoja;
}

}  // namespace FuncTurnera
