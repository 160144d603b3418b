// The texts a window shows cut: every label, check box, option, button, box
// and grid cell on show whose text is wider than the room it has, and every
// wrapped label taller than its box. The room is what the parents show and
// what a box or filled control laid over it from one side leaves. A text the
// control shortens with "…" counts as fitting, the whole text in its tip (a
// grid's body cell says so in its tip); a grid's headings must fit whole, and
// a heading row with any heading heads every column it shows. Each as
// "window/control: "text" (needs N px, has M)".
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextDocument>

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
// parent's up to the window, and by a box or filled control laid over it
// from one side across its whole height, in the control's coordinates.
inline QRect Visible(const QWidget* w, const QWidget* ventana) {
  QRect r = w->rect();
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    r &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
    if (p == ventana) break;
  }
  const QWidget* p = w->parentWidget();
  if (!p || w == ventana) return r;
  const QObjectList& hermanos = p->children();
  for (qsizetype k = hermanos.indexOf(w) + 1; k < hermanos.size(); ++k) {
    const auto* s = qobject_cast<const QWidget*>(hermanos[k]);
    if (!s || s->isWindow() || !s->isVisibleTo(ventana)) continue;
    if (!qobject_cast<const QLineEdit*>(s) && !s->autoFillBackground()) continue;
    const QRect encima(w->mapFrom(p, s->pos()), s->size());
    if (!encima.intersects(r) || encima.top() > r.top() || encima.bottom() < r.bottom()) continue;
    if (encima.left() <= r.left())
      r.setLeft(encima.right() + 1);
    else if (encima.right() >= r.right())
      r.setRight(encima.left() - 1);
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
  return QStringLiteral("%1: \"%2\" (necesita %3 px, tiene %4)%5")
      .arg(Nombre(w, ventana), texto)
      .arg(necesita)
      .arg(tiene)
      .arg(necesita <= tiene ? QStringLiteral(" debajo de otro control") : QString());
}

inline int Ancho(const QFont& f, const QString& texto) {
  int m = 0;
  for (const QString& l : texto.split(QChar('\n'))) m = std::max(m, QFontMetrics(f).horizontalAdvance(l));
  return m;
}

inline void Etiqueta(const QLabel* l, const QWidget* ventana, const QStringList& enteros, QStringList& r) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return;
  const QRect vis = Visible(l, ventana);
  if (l->wordWrap()) {
    const int alto = l->heightForWidth(l->width());
    const int tiene = std::min(l->height(), vis.height());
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

}  // namespace recortes
