// The pieces the main-menu movie is drawn with: its colours, the photos in a
// circle (or the silhouette of a person without one), the icons of the menu
// entries, a touch button in the style of the toolbars, and an area of
// painted content that a finger drags (or the wheel turns) when it holds more
// than fits.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "movies/botones.h"

namespace menu {

// Colours of the main screen.
namespace color {
inline const QColor kFondoArriba(0x16, 0x16, 0x1a);
inline const QColor kFondoAbajo(0x07, 0x07, 0x09);
inline const QColor kPanel(0x14, 0x14, 0x18);
inline const QColor kBorde(255, 255, 255, 22);
inline const QColor kTexto(0xf2, 0xf2, 0xf2);
inline const QColor kTextoSuave(0x9a, 0x9a, 0xa3);
inline const QColor kAcento(0xff, 0x80, 0x00);  // the system's orange, &H80FF
inline const QColor kHecho(0x5c, 0xc4, 0x4c);
inline const QColor kSinAsignar(0xe5, 0x48, 0x3a);
}  // namespace color

// How much bigger than at 1024 x 768 the screen is (never smaller than 1).
double Escala(const QSize& tamano);
// A length of the 1024 x 768 design at that scale, in whole pixels.
inline int Px(double disenio, double escala) { return qRound(disenio * escala); }

// A font of the program at a pixel size.
QFont Fuente(double pixeles, bool negrita = false);

// A photo path the movie was given stands for "no photo" when it ends in
// "NoPic.jpg" (the five characters from the ninth-last on are "NoPic").
bool EsSinFoto(const QString& ruta);
// The picture at that native path cut to a circle of that diameter, or the
// silhouette when it is "no photo" or cannot be read. Pictures are kept
// once made.
QPixmap FotoRedonda(const QString& rutaNativa, int diametro);
// The grey silhouette of a person filling the square.
void PintarSilueta(class QPainter& p, const QRectF& caja);

// The icon of menu entry n (0 clients ... 12 exit) inside the box.
void PintarIcono(QPainter& p, int entrada, const QRectF& caja, const QColor& color);

// A button to be pressed with a finger: the toolbars' dark rounded body and
// white highlight, a caption and, optionally, one of the menu icons.
class BotonMenu : public peli::Boton {
  Q_OBJECT
 public:
  enum class Estilo { Normal, Acento, Salida, Tecla, Pestana };
  BotonMenu(QWidget* padre, const QString& texto, Estilo estilo = Estilo::Normal, int icono = -1);
  // Places the body (the glow lies around it).
  void Colocar(const QRect& cuerpo);
  QString Texto() const { return texto_; }
  void FijarTexto(const QString& texto);
  void FijarLetra(double pixeles) {
    letra_ = pixeles;
    update();
  }
  // A tab shows whether it is the chosen one.
  void FijarElegido(bool e) {
    elegido_ = e;
    update();
  }
  bool Elegido() const { return elegido_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  QImage HacerResplandor() const override;

 private:
  QString texto_;
  Estilo estilo_;
  int icono_;
  double letra_ = 14;
  bool elegido_ = false;
};

// Painted content that scrolls along one direction: a finger or the mouse
// drags it, the wheel turns it, a thin bar shows where it stands; a press
// that does not move is a touch on the content.
class AreaDeslizable : public QWidget {
  Q_OBJECT
 public:
  explicit AreaDeslizable(QWidget* padre, Qt::Orientation orientacion = Qt::Vertical);
  int Desplazamiento() const { return desplazamiento_; }
  void FijarDesplazamiento(int d);
  int DesplazamientoMaximo() const;
  // Call when the content changed: keeps the position inside it and redraws.
  void ContenidoCambiado();

 protected:
  // Length of the whole content along the direction, in pixels.
  virtual int LargoContenido() const = 0;
  // Paints the content; the painter is already moved by the scroll position
  // and `visible` is the part on screen, in content coordinates.
  virtual void PintarContenido(QPainter& p, const QRect& visible) = 0;
  // A touch at that point of the content.
  virtual void Tocado(const QPoint&) {}
  // Drawn when there is nothing to show.
  QString textoVacio_;

  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  int Vista() const;
  Qt::Orientation orientacion_;
  int desplazamiento_ = 0;
  bool apretado_ = false;
  bool arrastrando_ = false;
  QPoint inicio_;
  int desplazamientoInicial_ = 0;
};

}  // namespace menu
