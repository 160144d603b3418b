// The screen: one full-screen top-level window on which every form of the
// program is a child widget, placed at its position in twips divided by 15.
// Forms are stacked on it by the window stack; the overlay floats above them.
#pragma once

#include <QImage>
#include <QWidget>

namespace plataforma {

class Pantalla : public QWidget {
  Q_OBJECT

 public:
  // The one screen of the program, made on first use.
  static Pantalla& Instancia();

  // Fixes the screen's size in pixels (tests, or a windowed run); without it
  // the screen takes the whole monitor when shown.
  void FijarTamano(int ancho, int alto);
  // Shows the screen when it is not shown yet.
  void Asegurar();

  // Size used for the layout of every window, in pixels and in twips.
  QSize Tamano() const;
  double AnchoTwips() const;
  double AltoTwips() const;

  // A picture of everything shown on the screen now.
  QImage Captura();

 private:
  Pantalla();
  QSize fijado_;
};

}  // namespace plataforma
