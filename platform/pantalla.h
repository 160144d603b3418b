// The screen: one full-screen top-level window on which every form of the
// program is a child widget, placed at its position in twips divided by 15.
// Forms are stacked on it by the window stack; the overlay floats above them.
//
// The windows were designed for a 1024 x 768 screen. On a larger one the whole
// program is drawn larger by one factor (see EscalaDe): the pixels of the code
// are then the design's pixels, and the screen's device pixels are that many
// times more. Positions, sizes, letters, the movies' painting and where a touch
// lands all follow from the one factor, so a form fills the same share of any
// screen; a screen of another shape keeps the design's height and has the
// windows centred across its width.
#pragma once

#include <QImage>
#include <QWidget>

namespace plataforma {

// How much larger than the 1024 x 768 design a screen of that size draws
// everything: the smaller of its width / 1024 and height / 768, never below 1.
double EscalaDe(const QSize& pixeles);

// Run by main before the application object exists: asks the display for the
// size of its main screen and has the program drawn at EscalaDe of it. A scale
// the user set himself (QT_SCALE_FACTOR) is kept as it is.
void PrepararEscala(int& argc, char** argv);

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

  // Size used for the layout of every window, in pixels and in twips: the
  // design's pixels (the screen's device pixels divided by Escala).
  QSize Tamano() const;
  // Device pixels of the screen per pixel of the design (1 at 1024 x 768).
  double Escala() const;
  double AnchoTwips() const;
  double AltoTwips() const;

  // A picture of everything shown on the screen now.
  QImage Captura();

 private:
  Pantalla();
  QSize fijado_;
};

}  // namespace plataforma
