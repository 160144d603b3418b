// The texts a window shows cut: every label, check box, option, button, box
// and grid cell on show whose text is wider than the room it has (a text the
// control shortens with "…" counts as fitting, a grid's headings must fit
// whole), and every wrapped label taller than its box. Each as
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
// parent's up to the window, in the control's coordinates.
inline QRect Visible(const QWidget* w, const QWidget* ventana) {
  QRect r = w->rect();
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    r &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
    if (p == ventana) break;
  }
  return r;
}

inline QString Falla(const QWidget* w, const QWidget* ventana, const QString& texto, int necesita, int tiene) {
  return QStringLiteral("%1: \"%2\" (necesita %3 px, tiene %4)")
      .arg(Nombre(w, ventana), texto)
      .arg(necesita)
      .arg(tiene);
}

inline int Ancho(const QFont& f, const QString& texto) {
  int m = 0;
  for (const QString& l : texto.split(QChar('\n'))) m = std::max(m, QFontMetrics(f).horizontalAdvance(l));
  return m;
}

inline void Etiqueta(const QLabel* l, const QWidget* ventana, QStringList& r) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return;
  const QRect vis = Visible(l, ventana);
  if (l->wordWrap()) {
    const int alto = l->heightForWidth(l->width());
    const int tiene = std::min(l->height(), vis.height());
    if (alto > tiene + 1) r << Falla(l, ventana, l->text(), alto, tiene);
    return;
  }
  if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) return;
  const int room = plataforma::AnchoParaTexto(l);
  const int ancho = Ancho(l->font(), l->text());
  // Centred or right-aligned text overflows on both sides: the room is the
  // label's, cut by what its parents show.
  const int visible = std::min(room, vis.width() - (l->width() - room));
  if (ancho <= visible) return;
  if (plataforma::Recorta(l) && room <= visible) return;
  r << Falla(l, ventana, l->text(), ancho, visible);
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

inline void Caja(const QLineEdit* t, const QWidget* ventana, QStringList& r) {
  if (t->text().isEmpty() || t->echoMode() != QLineEdit::Normal || t->hasFocus()) return;
  const int room = plataforma::AnchoParaTexto(t);
  const int visible = std::min(room, Visible(t, ventana).width() - (t->width() - room));
  const int ancho = Ancho(t->font(), t->text());
  if (ancho <= visible) return;
  if (plataforma::Recorta(t) && room <= visible) return;
  r << Falla(t, ventana, t->text(), ancho, visible);
}

inline void Celdas(const QAbstractItemView* v, const QWidget* ventana, QStringList& r) {
  const QAbstractItemModel* m = v->model();
  if (!m) return;
  const auto* grilla = qobject_cast<const plataforma::Grilla*>(v->parentWidget());
  const QRect vista = v->viewport()->rect();
  const int margen = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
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
      // The body's cells are shortened with "…"; a heading is read whole.
      const bool cabecera = grilla && f < grilla->FixedRows();
      if (!cabecera && v->textElideMode() != Qt::ElideNone) continue;
      r << Falla(v, ventana, texto, ancho, room) + QStringLiteral(" [%1,%2]").arg(f).arg(c);
    }
}

// What the window shows cut, each a line.
inline QStringList Recortados(const QWidget* ventana) {
  QStringList r;
  for (const QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(ventana) || Visible(w, ventana).isEmpty()) continue;
    if (auto* l = qobject_cast<const QLabel*>(w))
      Etiqueta(l, ventana, r);
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
      Boton(b, ventana, r);
    else if (auto* t = qobject_cast<const QLineEdit*>(w))
      Caja(t, ventana, r);
    else if (auto* v = qobject_cast<const QAbstractItemView*>(w))
      Celdas(v, ventana, r);
  }
  return r;
}

}  // namespace recortes
