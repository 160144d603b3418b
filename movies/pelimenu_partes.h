// The parts of the main-menu movie (movies/pelimenu.h), shared by its files:
// what every part draws with. Only the movie's own files include it.
#pragma once

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "movies/menupiezas.h"
#include "platform/listas.h"
#include "platform/vb.h"

namespace menu {

// Lists of the program's texts are split where their separator is not
// escaped, so a name holding "::" stays one item.
inline QStringList Partir(const QString& s, const QString& sep, bool quitarEscapes = true) {
  return listas::Partir(s, sep, quitarEscapes);
}
inline QString En(const QStringList& l, qsizetype i) { return i < l.size() ? l.at(i) : QString(); }

inline QPainterPath Redondeado(const QRectF& r, double radio) {
  QPainterPath c;
  c.addRoundedRect(r, radio, radio);
  return c;
}

// A panel of the main screen: dark, rounded, a hairline border, its title and
// a count in an orange badge.
inline void PintarPanel(QPainter& p, const QRect& r, double s, const QString& titulo,
                        const QString& cuenta = QString()) {
  const QPainterPath forma = Redondeado(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), Px(10, s));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0x1a, 0x1a, 0x1f));
  g.setColorAt(1, QColor(0x11, 0x11, 0x14));
  p.fillPath(forma, g);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color::kBorde, 1));
  p.drawPath(forma);
  if (titulo.isEmpty()) return;
  const QFont f = Fuente(14 * s, true);
  p.setFont(f);
  p.setPen(color::kTexto);
  const QRectF t(r.left() + Px(14, s), r.top() + Px(8, s), r.width() - Px(28, s), Px(22, s));
  p.drawText(t, Qt::AlignLeft | Qt::AlignVCenter, titulo);
  if (cuenta.isEmpty()) return;
  const double ancho = QFontMetricsF(f).horizontalAdvance(titulo);
  const QFont fc = Fuente(12 * s, true);
  const double w = std::max<double>(Px(24, s), QFontMetricsF(fc).horizontalAdvance(cuenta) + Px(14, s));
  const QRectF b(t.left() + ancho + Px(8, s), t.center().y() - Px(10, s), w, Px(20, s));
  p.setPen(Qt::NoPen);
  p.setBrush(color::kAcento);
  p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
  p.setFont(fc);
  p.setPen(Qt::black);
  p.drawText(b, Qt::AlignCenter, cuenta);
}

inline QString Elidir(const QString& t, const QFont& f, double ancho) {
  return QFontMetricsF(f).elidedText(t, Qt::ElideRight, ancho);
}

// An amount the board was given ("150.5") as the front desk reads it.
inline QString Importe(const QString& precio) { return vb::Format(vb::Val(precio), QStringLiteral("#,##0.00")); }

// A check mark in a box.
inline void PintarHecho(QPainter& p, const QRectF& c, const QColor& col) {
  QPainterPath v;
  v.moveTo(c.left() + c.width() * 0.18, c.top() + c.height() * 0.55);
  v.lineTo(c.left() + c.width() * 0.42, c.top() + c.height() * 0.78);
  v.lineTo(c.left() + c.width() * 0.85, c.top() + c.height() * 0.25);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(col, std::max(1.5, c.width() * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(v);
}

}  // namespace menu

using menu::BotonMenu;
using menu::Elidir;
using menu::En;
using menu::Fuente;
using menu::Importe;
using menu::Partir;
using menu::PintarHecho;
using menu::PintarPanel;
using menu::Px;
using menu::Redondeado;
namespace color = menu::color;

namespace peli {
// The menu's icons, entry by entry (0 clients ... 12 exit).
inline constexpr int kEntradas = 13;
}  // namespace peli
