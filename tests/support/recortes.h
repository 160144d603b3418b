// The texts a window shows cut: every label, check box, option, button, box
// and grid cell on show whose text is wider than the room it has, every grid
// cell whose letters reach above or below its row (an accent over a
// capital), and every wrapped label taller than its box (one in a pane the
// finger scrolls has its own height) or with a word longer than a line. The
// room is what the parents show and what a box, filled control or grid laid
// over it from one side leaves. A text the control shortens with "…" counts
// as fitting, the whole text in its tip (a grid's body cell says so in its
// tip); a grid's headings must fit whole, and a heading row with any heading
// heads every column it shows. Each as "window/control: "text" (needs N px,
// has M)", a cell's letters out of its row as "(goes N px above and M below
// its row of H px)".
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/controles.h"
#include "platform/grilla.h"
#include "platform/recorte.h"

namespace recortes {

inline QString Nombre(const QWidget* w, const QWidget* ventana) {
  QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
    if (!p->objectName().isEmpty()) n = p->objectName() + QChar('/') + n;
  return n;
}

// The part of the control the window shows: its own rectangle cut by every
// parent's up to the window, and by a box, a filled control or a grid laid
// over it or over one of its parents from one side across its whole height,
// in the control's coordinates.
inline QRect Visible(const QWidget* w, const QWidget* ventana) {
  QRect r = w->rect();
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    r &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
    if (p == ventana) break;
  }
  for (const QWidget* a = w; a != ventana; a = a->parentWidget()) {
    const QWidget* p = a->parentWidget();
    if (!p) break;
    const QObjectList& hermanos = p->children();
    for (qsizetype k = hermanos.indexOf(a) + 1; k < hermanos.size(); ++k) {
      const auto* s = qobject_cast<const QWidget*>(hermanos[k]);
      if (!s || s->isWindow() || !s->isVisibleTo(ventana)) continue;
      if (!qobject_cast<const QLineEdit*>(s) && !qobject_cast<const plataforma::Grilla*>(s) && !s->autoFillBackground())
        continue;
      const QRect encima(w->mapFrom(p, s->pos()), s->size());
      if (!encima.intersects(r) || encima.top() > r.top() || encima.bottom() < r.bottom()) continue;
      if (encima.left() <= r.left())
        r.setLeft(encima.right() + 1);
      else if (encima.right() >= r.right())
        r.setRight(encima.left() - 1);
    }
  }
  return r;
}

// Whether a text `ancho` pixels wide shows cut in a control whose room for
// text is `room` pixels (as much margin each side) and whose visible part is
// `vis`: wider than the room, unless the control shortens it to the room, or
// drawn, where its alignment puts it, partly where the control is hidden.
// `tiene`: how much of the room shows.
inline bool Cortado(const QWidget* w, Qt::Alignment a, int room, int ancho, bool acorta, const QRect& vis, int& tiene) {
  const QRect caja((w->width() - room) / 2, 0, room, w->height());
  tiene = caja.intersected(vis).width();
  if (ancho > room && !acorta) return true;
  const int trazo = std::min(ancho, room);
  const int x = (a & Qt::AlignRight)     ? caja.right() + 1 - trazo
                : (a & Qt::AlignHCenter) ? caja.left() + (room - trazo) / 2
                                         : caja.left();
  return x < vis.left() || x + trazo - 1 > vis.right();
}

// A text that would fit its room but lies partly under another control
// says so.
inline QString Falla(const QWidget* w, const QWidget* ventana, const QString& texto, int necesita, int tiene) {
  // In one pass: a text may hold "%2" of its own.
  return QStringLiteral("%1: \"%2\" (necesita %3 px, tiene %4)%5")
      .arg(Nombre(w, ventana), texto, QString::number(necesita), QString::number(tiene),
           necesita <= tiene ? QStringLiteral(" debajo de otro control") : QString());
}

inline int Ancho(const QFont& f, const QString& texto) {
  int m = 0;
  for (const QString& l : texto.split(QChar('\n'))) m = std::max(m, QFontMetrics(f).horizontalAdvance(l));
  return m;
}

// Whether a label is read whole by scrolling it: the content of a pane whose
// bar shows and reaches its foot, and that the finger drags.
inline bool EnPanel(const QLabel* l) {
  const QWidget* vista = l->parentWidget();
  const auto* panel = vista ? qobject_cast<const QScrollArea*>(vista->parentWidget()) : nullptr;
  if (!panel || panel->widget() != l || !panel->verticalScrollBar()->isVisible()) return false;
  return QScroller::grabbedGesture(const_cast<QWidget*>(vista)) != Qt::GestureType(0) &&
         panel->verticalScrollBar()->maximum() >= l->height() - vista->height();
}

inline void Etiqueta(const QLabel* l, const QWidget* ventana, const QStringList& enteros, QStringList& r) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return;
  const QRect vis = Visible(l, ventana);
  if (l->wordWrap()) {
    // A word longer than a line runs past the label's edge.
    const int ancho = plataforma::LineaMasAncha(l), room = plataforma::AnchoParaTexto(l);
    if (ancho > room) r << Falla(l, ventana, l->text(), ancho, room);
    const int alto = l->heightForWidth(l->width());
    const int tiene = EnPanel(l) ? l->height() : std::min(l->height(), vis.height());
    if (alto > tiene + 1) r << Falla(l, ventana, l->text(), alto, tiene);
    return;
  }
  if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) return;
  const int ancho = Ancho(l->font(), l->text());
  const bool acorta = plataforma::Recorta(l) && !enteros.contains(l->text());
  int tiene = 0;
  if (Cortado(l, l->alignment(), plataforma::AnchoParaTexto(l), ancho, acorta, vis, tiene))
    r << Falla(l, ventana, l->text(), ancho, tiene);
}

inline void Boton(const QAbstractButton* b, const QWidget* ventana, QStringList& r) {
  if (b->text().isEmpty()) return;
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  int room = b->width();
  if (qobject_cast<const QCheckBox*>(b))
    room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b).width();
  else if (qobject_cast<const QRadioButton*>(b))
    room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b).width();
  else if (qobject_cast<const QPushButton*>(b))
    room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
  room = std::min(room, Visible(b, ventana).width() - (b->width() - room));
  QString t = b->text();
  t.remove(QChar('&'));
  const int ancho = Ancho(b->font(), t);
  if (ancho > room) r << Falla(b, ventana, t, ancho, room);
}

inline void Caja(const QLineEdit* t, const QWidget* ventana, const QStringList& enteros, QStringList& r) {
  if (t->text().isEmpty() || t->echoMode() != QLineEdit::Normal || t->hasFocus()) return;
  const int ancho = Ancho(t->font(), t->text());
  const bool acorta = plataforma::Recorta(t) && !enteros.contains(t->text());
  int tiene = 0;
  if (Cortado(t, t->alignment(), plataforma::AnchoParaTexto(t), ancho, acorta, Visible(t, ventana), tiene))
    r << Falla(t, ventana, t->text(), ancho, tiene);
}

// How far a cell's text, drawn as the view draws it, reaches out of its
// cell above (`arriba`) and below (`abajo`), in pixels: the view stops it
// at the cell's edges, so what reaches out is not seen (a capital's accent
// over a short row). The text is drawn by the view's style in a cell taller
// by its own height on the sides its alignment leaves free, where it lands
// on the same place and nothing stops it, and its ink is looked for outside
// the real cell's rows. A quarter of a pixel's ink or more counts.
inline void Sobresale(const QAbstractItemView* v, const QModelIndex& i, const QRect& celda, const QFont& fuente,
                      int& arriba, int& abajo) {
  arriba = abajo = 0;
  QStyleOptionViewItem o;
  o.initFrom(v);
  o.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
  o.features = QStyleOptionViewItem::HasDisplay;
  if (const auto* t = qobject_cast<const QTableView*>(v); t && t->wordWrap())
    o.features |= QStyleOptionViewItem::WrapText;
  o.text = i.data(Qt::DisplayRole).toString();
  o.font = fuente;
  o.fontMetrics = QFontMetrics(fuente);
  const QVariant a = i.data(Qt::TextAlignmentRole);
  o.displayAlignment = a.isValid() ? Qt::Alignment(a.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
  o.textElideMode = v->textElideMode();
  o.widget = v;
  for (QPalette::ColorRole rol : {QPalette::Text, QPalette::HighlightedText, QPalette::WindowText})
    o.palette.setColor(rol, Qt::black);
  const int h = celda.height();
  const Qt::Alignment vertical = o.displayAlignment & Qt::AlignVertical_Mask;
  const int sobre = vertical == Qt::AlignTop ? 0 : h;
  const int bajo = vertical == Qt::AlignBottom ? 0 : h;
  o.rect = QRect(0, 0, celda.width(), sobre + h + bajo);
  // Drawn on the same fraction of a device pixel as on the screen: on a
  // scaled screen a letter is drawn a little differently on each.
  const qreal dpr = v->devicePixelRatioF();
  const qreal y = v->viewport()->mapTo(v->window(), celda.topLeft()).y() - sobre;
  const qreal d = std::floor(y * dpr);
  QImage img(int(std::ceil(o.rect.width() * dpr)), int(std::ceil(o.rect.height() * dpr)) + 2,
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.translate(0, y - d / dpr);
    v->style()->drawControl(QStyle::CE_ItemViewItem, &o, &p, v);
  }
  // The real cell's rows on the picture, as the view's clip rounds them.
  const int desde = qRound((y + sobre) * dpr) - int(d), hasta = desde + qRound(h * dpr);
  int primera = -1, ultima = -1;
  for (int fy = 0; fy < img.height(); ++fy) {
    const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(fy));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(fila[x]) >= 64) {
        if (primera < 0) primera = fy;
        ultima = fy;
        break;
      }
  }
  if (primera < 0) return;
  if (primera < desde) arriba = int(std::ceil((desde - primera) / dpr));
  if (ultima >= hasta) abajo = int(std::ceil((ultima + 1 - hasta) / dpr));
}

inline void Celdas(const QAbstractItemView* v, const QWidget* ventana, const QStringList& enteros, QStringList& r) {
  const QAbstractItemModel* m = v->model();
  if (!m) return;
  const auto* grilla = qobject_cast<const plataforma::Grilla*>(v->parentWidget());
  const QRect vista = v->viewport()->rect();
  const int margen = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
  const int cabeceras = grilla ? std::min(grilla->FixedRows(), m->rowCount()) : 0;
  for (int f = 0; f < cabeceras; ++f) {
    bool alguna = false;
    for (int c = 0; c < m->columnCount(); ++c) alguna = alguna || !m->index(f, c).data().toString().isEmpty();
    for (int c = 0; alguna && c < m->columnCount(); ++c) {
      const QRect celda = v->visualRect(m->index(f, c));
      if (celda.isEmpty() || !vista.intersects(celda) || !m->index(f, c).data().toString().isEmpty()) continue;
      r << QStringLiteral("%1: encabezado vacío [%2,%3]").arg(Nombre(v, ventana)).arg(f).arg(c);
    }
  }
  for (int f = 0; f < m->rowCount(); ++f)
    for (int c = 0; c < m->columnCount(); ++c) {
      const QModelIndex i = m->index(f, c);
      const QRect celda = v->visualRect(i);
      if (celda.isEmpty() || !vista.intersects(celda)) continue;
      const QString texto = i.data(Qt::DisplayRole).toString();
      if (texto.isEmpty()) continue;
      const QVariant fv = i.data(Qt::FontRole);
      const QFont fuente = fv.isValid() ? fv.value<QFont>() : v->font();
      // Up and down the text is never shortened: a row too low for it cuts it.
      int arriba = 0, abajo = 0;
      Sobresale(v, i, celda, fuente, arriba, abajo);
      if (arriba > 0 || abajo > 0)
        r << QStringLiteral("%1: \"%2\" (sale %3 px por arriba y %4 por abajo de su fila de %5 px) [%6,%7]")
                 .arg(Nombre(v, ventana), texto)
                 .arg(arriba)
                 .arg(abajo)
                 .arg(celda.height())
                 .arg(f)
                 .arg(c);
      const int ancho = Ancho(fuente, texto);
      const int room = std::min(celda.width(), vista.right() + 1 - celda.left()) - margen;
      if (ancho <= room) continue;
      // The body's cells are shortened with "…", the whole text in the
      // cell's tip; a heading is read whole.
      const bool cabecera = f < cabeceras;
      if (!cabecera && v->textElideMode() != Qt::ElideNone && i.data(Qt::ToolTipRole).toString() == texto &&
          !enteros.contains(texto))
        continue;
      r << Falla(v, ventana, texto, ancho, room) + QStringLiteral(" [%1,%2]").arg(f).arg(c);
    }
}

// What the window shows cut, each a line. A text of `enteros` is cut when it
// is shown shortened, tip or not.
inline QStringList Recortados(const QWidget* ventana, const QStringList& enteros = {}) {
  QStringList r;
  for (const QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(ventana) || Visible(w, ventana).isEmpty()) continue;
    if (auto* l = qobject_cast<const QLabel*>(w))
      Etiqueta(l, ventana, enteros, r);
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
      Boton(b, ventana, r);
    else if (auto* t = qobject_cast<const QLineEdit*>(w))
      Caja(t, ventana, enteros, r);
    else if (auto* v = qobject_cast<const QAbstractItemView*>(w))
      Celdas(v, ventana, enteros, r);
  }
  return r;
}

// How well a text colour reads on another, by the contrast ratio of their
// luminances (1 for the same colour, 21 for black on white).
inline double Contraste(const QColor& texto, const QColor& fondo) {
  const auto luz = [](const QColor& c) {
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
  };
  const double a = luz(texto), b = luz(fondo);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The pixels of the window as drawn that a control's visible part covers.
inline QRect ZonaDibujada(const QWidget* w, const QWidget* ventana, const QImage& dibujo) {
  const QRect vis = Visible(w, ventana);
  if (vis.isEmpty()) return {};
  const double escala = dibujo.devicePixelRatio();
  return QRectF(QPointF(w->mapTo(ventana, vis.topLeft())) * escala, QSizeF(vis.size()) * escala).toAlignedRect() &
         dibujo.rect();
}

// The colour most of a control's visible part shows in the window as drawn.
inline QColor ColorDebajo(const QWidget* w, const QWidget* ventana, const QImage& dibujo) {
  const QRect zona = ZonaDibujada(w, ventana, dibujo);
  if (zona.isEmpty()) return {};
  std::map<QRgb, int> cuenta;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x) ++cuenta[dibujo.pixel(x, y)];
  if (cuenta.empty()) return {};
  return QColor(std::max_element(cuenta.begin(), cuenta.end(), [](const auto& x, const auto& y) {
                  return x.second < y.second;
                })->first);
}

// The palette group a control is drawn with now, as the style takes it.
inline QPalette::ColorGroup GrupoDe(const QWidget* w) {
  if (!w->isEnabled()) return QPalette::Disabled;
  return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

// What a box shows as its text and the colour it draws it in: the typed text
// (a password's dots), or, while the box is empty, the hint it shows instead
// (the dots that say an employee's password is set); "" for none.
inline QString TextoDeCaja(const QWidget* w, QColor& color) {
  const QPalette::ColorGroup g = GrupoDe(w);
  QString texto, hint;
  if (auto* t = qobject_cast<const QLineEdit*>(w)) {
    texto = t->displayText();
    hint = t->placeholderText();
  } else if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
    texto = m->toPlainText();
    hint = m->placeholderText();
  } else if (auto* e = qobject_cast<const QTextEdit*>(w)) {
    texto = e->toPlainText();
    hint = e->placeholderText();
  }
  if (texto.trimmed().isEmpty() && !hint.trimmed().isEmpty()) {
    color = w->palette().color(g, QPalette::PlaceholderText);
    return hint;
  }
  color = w->palette().color(g, QPalette::Text);
  return texto.trimmed();
}

// A colour drawn at part strength (a box's hint) as the mix it makes with
// what is under it.
inline QColor Mezcla(const QColor& color, const QColor& bajo) {
  if (color.alpha() == 255) return color;
  const double a = color.alphaF();
  return QColor::fromRgbF(float(color.redF() * a + bajo.redF() * (1 - a)),
                          float(color.greenF() * a + bajo.greenF() * (1 - a)),
                          float(color.blueF() * a + bajo.blueF() * (1 - a)));
}

// The colour a text's letters read in as drawn in `zona` of `dibujo`, set
// in `letra` on `bajo`. Letters are drawn smoothed: a stroke's edges are
// blended with what is under it, and a stroke a pixel wide or less, or one
// lying across two pixels, may nowhere reach the colour it was set in, so a
// set colour that reads says too little of small, thin letters. The
// letters' pixels are those that differ from `bajo`; each holds ink as far
// as it goes from `bajo` towards `letra`, on the channel where the two
// differ most (1 a pixel the stroke covers whole, 0.5 one it half covers).
// The eye reads the strokes' core: the pixels taken from the most
// contrasting down until they hold half the letters' ink, and the colour
// read is that of the last one taken, the weakest of the core. Letters
// whose strokes are drawn whole read in their own colour; a few pixels that
// happen to reach it among half-covered strokes hold too little ink to be
// the core, and such letters read in the colour of those strokes. Invalid
// when no pixel differs from `bajo` or `letra` is `bajo` itself.
inline QColor LetraDibujada(const QImage& dibujo, const QRect& zona, const QColor& letra, const QColor& bajo) {
  const int bc[3] = {bajo.red(), bajo.green(), bajo.blue()};
  const int lc[3] = {letra.red(), letra.green(), letra.blue()};
  int canal = 0;
  for (int k = 1; k < 3; ++k)
    if (std::abs(lc[k] - bc[k]) > std::abs(lc[canal] - bc[canal])) canal = k;
  const double recorrido = lc[canal] - bc[canal];
  if (recorrido == 0) return {};
  struct Pixel {
    double contraste, tinta;
    QRgb color;
  };
  std::vector<Pixel> letras;
  double total = 0;
  const QRect r = zona & dibujo.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb c = dibujo.pixel(x, y);
      if (qRgb(qRed(c), qGreen(c), qBlue(c)) == qRgb(bc[0], bc[1], bc[2])) continue;
      const int cc[3] = {qRed(c), qGreen(c), qBlue(c)};
      const double tinta = std::clamp((cc[canal] - bc[canal]) / recorrido, 0.0, 1.0);
      letras.push_back({Contraste(QColor(c), bajo), tinta, c});
      total += tinta;
    }
  if (letras.empty() || total == 0) return {};
  std::sort(letras.begin(), letras.end(), [](const Pixel& a, const Pixel& b) { return a.contraste > b.contraste; });
  double llevada = 0;
  for (const Pixel& p : letras) {
    llevada += p.tinta;
    if (llevada >= total / 2) return QColor(p.color);
  }
  return QColor(letras.back().color);
}

// The contrast a value in a box (its text, not a hint) reads at once the box
// is left: the desk reads it there, a picked value as much as a typed one.
// While the box has the focus its letters are the focus colours' own (white
// on orange is 3.9:1), and a selected text is drawn in the selection colours
// of the box's palette, not its letters. An amount a label shows is read as
// a value is, and so is a value the box cannot read (plataforma::NoLee) in
// every state, focused and selected too: its marking is what the desk reads.
inline constexpr double kPisoValor = 4.5;

// Whether a text is an amount as the program writes money: "###0.00", maybe
// negative.
inline bool EsImporte(const QString& texto) {
  const QString t = texto.trimmed();
  const qsizetype punto = t.size() - 3;
  if (punto < 1 || t[punto] != QChar('.')) return false;
  const qsizetype desde = t.startsWith(QChar('-')) ? 1 : 0;
  if (punto == desde) return false;
  for (qsizetype i = desde; i < t.size(); ++i)
    if (i != punto && !t[i].isDigit()) return false;
  return true;
}

// The labels and boxes whose text hardly shows on what is drawn under it: the
// text colour (a label's; a box's text, password dots or hint, in the colours
// of its state) against the colour most of its visible part shows in the
// window as drawn, by their contrast ratio, under 1.5 (a text that all but
// vanishes), and under kPisoValor an amount a label shows, a box's
// value without the focus, and a value a box cannot read. An amount a label
// shows is measured in the colour its letters read in as drawn
// (LetraDibujada), not the colour they are set in. A box's selected
// text is looked at in the selection's colours: a box without the focus
// showing a selection is a value read there, in those colours. The dots that
// say a password is kept (a password box's hint) are held to its letters' own
// contrast: they are what the box holds, not a hint that may be softer.
inline QStringList SinContraste(QWidget* ventana) {
  const QImage dibujo = ventana->grab().toImage();
  QStringList r;
  // `puesto`: the colour the letters were set in, when `color` is what they
  // read in as drawn.
  const auto medir = [&](const QWidget* w, const QString& texto, const QColor& color, const QColor& bajo, double piso,
                         const QColor& puesto = {}) {
    const double contraste = Contraste(color, bajo);
    if (contraste < piso)
      r << QStringLiteral("%1: \"%2\" %3 sobre %4 (%5, necesita %6)")
               .arg(Nombre(w, ventana), texto,
                    puesto.isValid() ? QStringLiteral("se ve en %1 (su color es %2)").arg(color.name(), puesto.name())
                                     : QStringLiteral("en %1").arg(color.name()),
                    bajo.name())
               // Rounded down: a figure short of the floor never shows as it.
               .arg(std::floor(contraste * 100) / 100, 0, 'f', 2)
               .arg(piso, 0, 'f', 2);
  };
  for (const QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(ventana)) continue;
    QString texto;
    QColor color;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
      if (!l->pixmap().isNull()) continue;
      texto = l->text();
      color = l->palette().color(QPalette::WindowText);
    } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
               qobject_cast<const QTextEdit*>(w)) {
      texto = TextoDeCaja(w, color);
    } else {
      continue;
    }
    if (texto.isEmpty()) continue;
    const QColor bajo = ColorDebajo(w, ventana, dibujo);
    if (!bajo.isValid()) continue;
    color = Mezcla(color, bajo);
    const bool importe = qobject_cast<const QLabel*>(w) && EsImporte(texto);
    if (importe) {
      const QColor dibujada = LetraDibujada(dibujo, ZonaDibujada(w, ventana, dibujo), color, bajo);
      if (dibujada.isValid()) {
        medir(w, texto, dibujada, bajo, kPisoValor, color);
        continue;
      }
    }
    double piso = importe ? kPisoValor : 1.5;
    const auto* caja = qobject_cast<const QLineEdit*>(w);
    const bool valor = caja && !caja->displayText().trimmed().isEmpty();
    const bool noLee = valor && plataforma::NoLee(caja);
    if (valor && (!caja->hasFocus() || noLee)) piso = kPisoValor;
    if (caja && caja->echoMode() != QLineEdit::Normal && caja->displayText().isEmpty())
      piso = std::max(piso, Contraste(Mezcla(w->palette().color(GrupoDe(w), QPalette::Text), bajo), bajo));
    if (valor && caja->hasSelectedText()) {
      const QPalette::ColorGroup g = GrupoDe(caja);
      // As shown: a password's dots, never what they stand for.
      const QString elegido = caja->displayText().mid(caja->selectionStart(), caja->selectionLength());
      medir(w, elegido, caja->palette().color(g, QPalette::HighlightedText),
            caja->palette().color(g, QPalette::Highlight), piso);
      // Only the letters left out of the selection are drawn in the box's.
      if (elegido.size() == caja->displayText().size()) continue;
    }
    medir(w, texto, color, bajo, piso);
  }
  return r;
}

}  // namespace recortes
