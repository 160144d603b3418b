#include "platform/recorte.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace plataforma {

namespace {

const char* const kRecorta = "recorta";

// The line edit's panel as it draws it itself.
QStyleOptionFrame Panel(const QLineEdit* t) {
  QStyleOptionFrame o;
  o.initFrom(t);
  o.rect = t->rect();
  o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  if (t->isReadOnly()) o.state |= QStyle::State_ReadOnly;
  o.features = QStyleOptionFrame::None;
  return o;
}

// A line edit keeps this much room at each side of its text.
constexpr int kMargenCaja = 2;

QRect RectTextoCaja(const QLineEdit* t) {
  const QStyleOptionFrame o = Panel(t);
  QRect r = t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t).marginsRemoved(t->textMargins());
  return r.adjusted(kMargenCaja, 0, -kMargenCaja, 0);
}

QRect RectTextoEtiqueta(const QLabel* l) {
  QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  if (l->indent() > 0) {
    if (l->alignment() & Qt::AlignLeft) r.setLeft(r.left() + l->indent());
    if (l->alignment() & Qt::AlignRight) r.setRight(r.right() - l->indent());
  }
  return r;
}

bool TextoPlano(const QLabel* l) {
  if (l->wordWrap() || l->text().isEmpty()) return false;
  if (l->textFormat() == Qt::RichText) return false;
  return l->textFormat() == Qt::PlainText || !Qt::mightBeRichText(l->text());
}

// The whole text of a label or unfocused box that draws it shortened, ""
// for one that draws it whole.
QString TextoAcortado(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (TextoPlano(l) && QFontMetrics(l->font()).horizontalAdvance(l->text()) > RectTextoEtiqueta(l).width())
      return l->text();
  } else if (auto* t = qobject_cast<const QLineEdit*>(w)) {
    if (!t->hasFocus() && t->echoMode() == QLineEdit::Normal &&
        QFontMetrics(t->font()).horizontalAdvance(t->text()) > RectTextoCaja(t).width())
      return t->text();
  }
  return {};
}

// Draws a label's or an unfocused box's text shortened when it is longer
// than its room; lets the control draw itself otherwise.
class Recortador : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ToolTip) return Tip(qobject_cast<QWidget*>(o), static_cast<QHelpEvent*>(e));
    if (e->type() != QEvent::Paint) return false;
    if (auto* l = qobject_cast<QLabel*>(o)) return PintarEtiqueta(l);
    if (auto* t = qobject_cast<QLineEdit*>(o)) return PintarCaja(t);
    return false;
  }

 private:
  // A text drawn shortened shows whole in the control's tip; one drawn whole
  // keeps whatever tip the control has of its own.
  static bool Tip(QWidget* w, const QHelpEvent* e) {
    const QString texto = TextoAcortado(w);
    if (texto.isEmpty()) return false;
    QToolTip::showText(e->globalPos(), texto, w);
    return true;
  }

  static bool PintarEtiqueta(QLabel* l) {
    if (TextoAcortado(l).isEmpty()) return false;
    const QRect r = RectTextoEtiqueta(l);
    const QFontMetrics fm(l->font());
    QPainter p(l);
    p.setFont(l->font());
    if (l->frameShape() != QFrame::NoFrame) {
      QStyleOptionFrame o;
      o.initFrom(l);
      o.rect = l->frameRect();
      o.lineWidth = l->lineWidth();
      o.midLineWidth = l->midLineWidth();
      o.frameShape = l->frameShape();
      l->style()->drawControl(QStyle::CE_ShapedFrame, &o, &p, l);
    }
    // Shortened, it fills the room: it starts where the room starts.
    const Qt::Alignment a = (l->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    l->style()->drawItemText(&p, r, int(a), l->palette(), l->isEnabled(),
                             fm.elidedText(l->text(), Qt::ElideRight, r.width()), l->foregroundRole());
    return true;
  }

  static bool PintarCaja(QLineEdit* t) {
    if (TextoAcortado(t).isEmpty()) return false;
    const QRect r = RectTextoCaja(t);
    const QFontMetrics fm(t->font());
    QPainter p(t);
    const QStyleOptionFrame o = Panel(t);
    t->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p, t);
    p.setFont(t->font());
    p.setPen(t->palette().color(t->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(
        r,
        int((t->alignment() & Qt::AlignVertical_Mask ? t->alignment() & Qt::AlignVertical_Mask : Qt::AlignVCenter) |
            Qt::AlignLeft),
        fm.elidedText(t->text(), Qt::ElideRight, r.width()));
    return true;
  }
};

Recortador* ElRecortador() {
  static Recortador* r = new Recortador();
  return r;
}

void Instalar(QWidget* w) {
  if (!w || w->property(kRecorta).toBool()) return;
  w->setProperty(kRecorta, true);
  w->installEventFilter(ElRecortador());
  w->update();
}

}  // namespace

void RecortarAlFinal(QLabel* l) { Instalar(l); }
void RecortarAlFinal(QLineEdit* t) { Instalar(t); }
bool Recorta(const QWidget* w) { return w && w->property(kRecorta).toBool(); }

int AnchoParaTexto(const QLabel* l) { return RectTextoEtiqueta(l).width(); }
int AnchoParaTexto(const QLineEdit* t) { return RectTextoCaja(t).width(); }

int LineaMasAncha(const QLabel* l) {
  // Laid out as the label draws a wrapped text: a line break is a line
  // separator, and a word wider than the line stays whole on its own line.
  QString texto = l->text();
  texto.replace(QChar('\n'), QChar::LineSeparator);
  QTextLayout capa(texto, l->font(), const_cast<QLabel*>(l));
  QTextOption o;
  o.setWrapMode(QTextOption::WordWrap);
  capa.setTextOption(o);
  const int ancho = AnchoParaTexto(l);
  qreal mas = 0;
  capa.beginLayout();
  for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine()) {
    linea.setLineWidth(ancho);
    mas = std::max(mas, linea.naturalTextWidth());
  }
  capa.endLayout();
  return int(std::ceil(mas));
}

QString PartirLargas(const QString& texto, const QFont& letra, int ancho) {
  const QFontMetrics fm(letra);
  QTextBoundaryFinder cortes(QTextBoundaryFinder::Line, texto);
  QString r;
  r.reserve(texto.size());
  qsizetype desde = 0;
  for (qsizetype hasta = cortes.toNextBoundary(); hasta != -1; hasta = cortes.toNextBoundary()) {
    const QString pieza = texto.mid(desde, hasta - desde);
    desde = hasta;
    if (fm.horizontalAdvance(pieza.trimmed()) <= ancho) {
      r += pieza;
      continue;
    }
    // A break of no width after each letter (a surrogate pair kept whole).
    for (qsizetype i = 0; i < pieza.size(); ++i) {
      r += pieza[i];
      if (i + 1 < pieza.size() && !pieza[i].isHighSurrogate() && !pieza[i + 1].isSpace() &&
          pieza[i + 1] != QChar(0x200B))
        r += QChar(0x200B);
    }
  }
  return r;
}

}  // namespace plataforma
