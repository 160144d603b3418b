#include "platform/pantalla.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include "platform/controles.h"
#include "platform/vb.h"

namespace plataforma {

Pantalla::Pantalla() : QWidget(nullptr, Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Pantalla"));
  setWindowTitle(QStringLiteral("Tremalo"));
  // Black between and behind the forms, as the desktop never shows.
  plataforma::FondoNegro(this);
}

Pantalla& Pantalla::Instancia() {
  // Never destroyed: it must not outlive the application object at exit.
  static Pantalla* p = new Pantalla();
  return *p;
}

void Pantalla::FijarTamano(int ancho, int alto) {
  fijado_ = QSize(ancho, alto);
  setFixedSize(fijado_);
}

void Pantalla::Asegurar() {
  if (isVisible()) return;
  if (fijado_.isValid()) {
    move(0, 0);
    show();
  } else {
    showFullScreen();
  }
  activateWindow();
}

QSize Pantalla::Tamano() const {
  if (fijado_.isValid()) return fijado_;
  if (isVisible()) return size();
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return QSize(1024, 768);
}

double Pantalla::AnchoTwips() const { return vb::PixelesATwips(Tamano().width()); }
double Pantalla::AltoTwips() const { return vb::PixelesATwips(Tamano().height()); }

QImage Pantalla::Captura() { return grab().toImage(); }

}  // namespace plataforma
