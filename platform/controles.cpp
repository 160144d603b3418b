#include "platform/controles.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/vb.h"

namespace plataforma {

namespace {

constexpr QPalette::ColorGroup kGrupos[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// True when the widget's own palette already sets the role to the colour.
bool YaPintado(const QWidget* w, QPalette::ColorRole rol, const QColor& c) {
  const QPalette& p = w->palette();
  for (QPalette::ColorGroup g : kGrupos)
    if (!p.isBrushSet(g, rol) || p.color(g, rol) != c) return false;
  return true;
}

void Pintar(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colores) {
  // A box painted again in its colour (a reused ticket line, a focus that
  // comes back) is spared the palette's resolution against its parents.
  if (std::all_of(colores.begin(), colores.end(), [w](const auto& c) { return YaPintado(w, c.first, c.second); }))
    return;
  QPalette p = w->palette();
  for (const auto& [rol, c] : colores)
    for (QPalette::ColorGroup g : kGrupos) p.setColor(g, rol, c);
  w->setPalette(p);
}

void Pintar(QWidget* w, QPalette::ColorRole rol, const QColor& c) { Pintar(w, {{rol, c}}); }

// A box's hint, a little softer than its letters. A password box's hint is
// the dots that say a password is kept: softened, they would read worse than
// its letters (white at three quarters is 2.7:1 on the orange of a box with
// the focus, where white letters are 3.9:1), so they take the letters' colour.
QColor ColorDeHint(const QWidget* caja, const QColor& letra) {
  const auto* l = qobject_cast<const QLineEdit*>(caja);
  if (l && l->echoMode() != QLineEdit::Normal) return letra;
  QColor c = letra;
  c.setAlphaF(letra.alphaF() * 3 / 4);
  return c;
}

// Where a box keeps the letters LetraSegunFondo set: background (as the
// program writes it) to letters.
constexpr char kLetraSegunFondo[] = "letraSegunFondo";

QVariant LetraDe(const QWidget* caja, std::uint32_t bgr) {
  return caja->property(kLetraSegunFondo).toMap().value(QString::number(bgr));
}

}  // namespace

void LetraCaja(QPalette& p, QPalette::ColorGroup g, const QColor& c, const QWidget* caja) {
  p.setColor(g, QPalette::Text, c);
  p.setColor(g, QPalette::PlaceholderText, ColorDeHint(caja, c));
}

void PintarFondo(QWidget* w, std::uint32_t bgr) {
  if (const QVariant letra = LetraDe(w, bgr); letra.isValid()) return PintarCaja(w, letra.value<QColor>(), bgr);
  Pintar(w, QPalette::Base, vb::ColorVB(bgr));
}

void LetraSegunFondo(QWidget* caja, std::initializer_list<std::pair<std::uint32_t, QColor>> letras) {
  QVariantMap m;
  for (const auto& [fondo, letra] : letras) m.insert(QString::number(fondo), letra);
  caja->setProperty(kLetraSegunFondo, m);
  PintarFondo(caja, vb::DesdeQColor(caja->palette().color(QPalette::Base)));
}

QColor LetraDelFondo(const QWidget* caja) {
  const QVariant letra = LetraDe(caja, vb::DesdeQColor(caja->palette().color(QPalette::Base)));
  return letra.isValid() ? letra.value<QColor>() : caja->palette().color(QPalette::Text);
}

void PintarLetraCaja(QWidget* w, const QColor& c) {
  Pintar(w, {{QPalette::Text, c}, {QPalette::PlaceholderText, ColorDeHint(w, c)}});
}
void PintarCaja(QWidget* w, const QColor& letra, std::uint32_t fondo) {
  Pintar(w, {{QPalette::Text, letra},
             {QPalette::PlaceholderText, ColorDeHint(w, letra)},
             {QPalette::Base, vb::ColorVB(fondo)}});
}
void PintarLetra(QWidget* w, const QColor& c) { Pintar(w, QPalette::WindowText, c); }

namespace {
constexpr char kNoLee[] = "noLee";
}  // namespace

void MarcarNoLee(QWidget* caja, bool noLee) { caja->setProperty(kNoLee, noLee); }
bool NoLee(const QWidget* caja) { return caja->property(kNoLee).toBool(); }

void FondoNegro(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void Negrita(QWidget* w, double puntos) {
  QFont f = w->font();
  if (puntos > 0) f.setPointSizeF(puntos);
  f.setBold(true);
  w->setFont(f);
}

bool EsTeclaDeCaracter(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    default:
      return !k->text().isEmpty() && k->text().at(0).isPrint();
  }
}

int CodigoTecla(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Escape:
      return 27;
    default:
      return !k->text().isEmpty() && k->text().at(0).isPrint() ? k->text().at(0).unicode() : 0;
  }
}

void AltoParaLaLetra(QWidget* caja) {
  const int alto = caja->fontMetrics().height() + 4;
  if (caja->height() < alto) caja->resize(caja->width(), alto);
}

namespace {
class FiltroColoresFoco : public QObject {
 public:
  FiltroColoresFoco(QWidget* caja, std::function<void(QWidget*)> alSalir)
      : QObject(caja), alSalir_(std::move(alSalir)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* caja = static_cast<QWidget*>(o);
    if (e->type() == QEvent::FocusIn) {
      PintarFondo(caja, kCajaConFoco);
    } else if (e->type() == QEvent::FocusOut) {
      if (alSalir_) alSalir_(caja);
      PintarFondo(caja, kCajaSinFoco);
    }
    return false;
  }

 private:
  std::function<void(QWidget*)> alSalir_;
};
}  // namespace

void ColoresDeFoco(QWidget* caja, std::function<void(QWidget*)> alSalir) {
  caja->installEventFilter(new FiltroColoresFoco(caja, std::move(alSalir)));
}

}  // namespace plataforma
