#include "platform/controles.h"

#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include "platform/vb.h"

namespace plataforma {

namespace {
void Pintar(QWidget* w, QPalette::ColorRole rol, const QColor& c) {
  QPalette p = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(g, rol, c);
  w->setPalette(p);
}
}  // namespace

void PintarFondo(QWidget* w, std::uint32_t bgr) { Pintar(w, QPalette::Base, vb::ColorVB(bgr)); }
void PintarLetraCaja(QWidget* w, const QColor& c) { Pintar(w, QPalette::Text, c); }
void PintarLetra(QWidget* w, const QColor& c) { Pintar(w, QPalette::WindowText, c); }

void FondoNegro(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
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

}  // namespace plataforma
