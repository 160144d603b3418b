#include "platform/pantalla.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "platform/controles.h"
#include "platform/vb.h"

namespace plataforma {

double EscalaDe(const QSize& t) {
  if (t.width() <= 0 || t.height() <= 0) return 1.0;
  return std::max(1.0, std::min(t.width() / 1024.0, t.height() / 768.0));
}

void PrepararEscala(int& argc, char** argv) {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
  double escala = 1.0;
  {
    // A short-lived connection to the display only to learn its size: the
    // factor must be known before the program's own application object is
    // made, as every window's device pixels follow from it.
    QGuiApplication sonda(argc, argv);
    if (QScreen* s = QGuiApplication::primaryScreen()) escala = EscalaDe(s->geometry().size());
  }
  if (escala > 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(escala, 'g', 10));
}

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

double Pantalla::Escala() const {
  const QScreen* s = screen();
  return s ? s->devicePixelRatio() : 1.0;
}

double Pantalla::AnchoTwips() const { return vb::PixelesATwips(Tamano().width()); }
double Pantalla::AltoTwips() const { return vb::PixelesATwips(Tamano().height()); }

QImage Pantalla::Captura() { return grab().toImage(); }

}  // namespace plataforma
