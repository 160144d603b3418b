/*
 * Implements picture boxes, control arrays and the form base. Arrays keep a QPointer per index in
 * an ordered map, so a control destroyed elsewhere reads as absent while its key stays; every
 * query skips such null entries. Forms keep their geometry in twips and convert it to pixels on
 * each change; Descargar takes a form out of the window registry and defers its deletion.
 */
#include "platform/forma.h"

#include <QApplication>
#include <QPainter>

#include "platform/controles.h"
#include "platform/pantalla.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace plataforma {

void CuadroImagen::paintEvent(QPaintEvent* e) {
  const QPixmap foto = pixmap();
  if (foto.isNull()) {
    QLabel::paintEvent(e);
    return;
  }
  QPixmap dibujo = foto;
  // A form's frozen picture is a capture of the screen in its device pixels
  // (read back from a file that keeps no scale): it covers the screen at the
  // scale it was taken in, not that many times larger.
  const auto* forma = qobject_cast<const Forma*>(parentWidget());
  // Only a Forma's own picFondo with a ratio of 1.0 is rescaled: on a screen at 2.0, a capture
  // 2000 pixels wide then covers 1000 logical pixels instead of 2000.
  if (forma && forma->picFondo == this && foto.devicePixelRatio() == 1.0)
    dibujo.setDevicePixelRatio(devicePixelRatioF());
  // Drawing the pixmap directly, not through QLabel's painting, keeps it from being greyed while
  // the widget is disabled.
  QPainter p(this);
  if (autoFillBackground()) p.fillRect(rect(), palette().color(QPalette::Window));
  p.drawPixmap(contentsRect().topLeft(), dibujo);
}

QString FuentePrograma() { return QApplication::font().family(); }

bool ArregloBase::Existe(int i) const {
  auto it = elementos_.find(i);
  return it != elementos_.end() && !it->second.isNull();
}

QWidget* ArregloBase::Elemento(int i) const {
  auto it = elementos_.find(i);
  // A missing index and an index whose control was destroyed both throw.
  if (it == elementos_.end() || it->second.isNull())
    throw std::out_of_range("no existe el elemento " + std::to_string(i) + " de " + nombre_.toStdString());
  return it->second.data();
}

int ArregloBase::UBound() const {
  // Walks down from the highest key to the first live control: with entries 0, 3 and 7 and control
  // 7 destroyed, the answer is 3.
  for (auto it = elementos_.rbegin(); it != elementos_.rend(); ++it)
    if (!it->second.isNull()) return it->first;
  return -1;
}

int ArregloBase::LBound() const {
  for (const auto& [i, w] : elementos_)
    if (!w.isNull()) return i;
  return 0;
}

// Counts only live controls, so gaps make it smaller than UBound − LBound + 1.
int ArregloBase::Cantidad() const { return static_cast<int>(Indices().size()); }

int ArregloBase::IndiceDe(const QObject* w, int hasta) const {
  if (!w) return -1;
  // Negative indexes and those at or above `hasta` are never matched.
  for (const auto& [i, c] : elementos_)
    if (i >= 0 && i < hasta && c.data() == w) return i;
  return -1;
}

std::vector<int> ArregloBase::Indices() const {
  std::vector<int> r;
  for (const auto& [i, w] : elementos_)
    if (!w.isNull()) r.push_back(i);
  return r;
}

// Poner replaces an entry without destroying its old control, and Sacar only drops the entry;
// Arreglo::Quitar is the one that deletes.
void ArregloBase::Poner(int i, QWidget* w) { elementos_[i] = w; }
void ArregloBase::Sacar(int i) { elementos_.erase(i); }

Forma::Forma(const QString& nombre, QWidget* padre) : QWidget(padre ? padre : &Pantalla::Instancia()), nombre_(nombre) {
  setObjectName(nombre);
  // Hidden at once, so a form shows only when something shows it.
  hide();
}

// A form destroyed without Descargar also leaves the registry here.
Forma::~Forma() { ventanas::Olvidar(this); }

void Forma::AplicarGeometria() {
  // Each setter reapplies all four values; keeping the twips exact stops rounding from building up
  // over repeated moves.
  setGeometry(vb::TwipsAPixeles(left_), vb::TwipsAPixeles(top_), vb::TwipsAPixeles(width_), vb::TwipsAPixeles(height_));
}

void Forma::SetLeft(double v) {
  left_ = v;
  AplicarGeometria();
}
void Forma::SetTop(double v) {
  top_ = v;
  AplicarGeometria();
}
void Forma::SetWidth(double v) {
  width_ = v;
  AplicarGeometria();
}
void Forma::SetHeight(double v) {
  height_ = v;
  AplicarGeometria();
}
void Forma::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  AplicarGeometria();
}

bool Forma::Enabled() const { return !testAttribute(Qt::WA_Disabled); }
void Forma::SetEnabled(bool e) { setEnabled(e); }

void Forma::Colocar(QWidget* c, double left, double top, double width, double height) {
  if (!c) return;
  c->setGeometry(vb::TwipsAPixeles(left), vb::TwipsAPixeles(top), vb::TwipsAPixeles(width), vb::TwipsAPixeles(height));
}

QLabel* Forma::CrearTitulo(const QString& texto, double puntos) {
  lblTitulo = new QLabel(texto, this);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
  Negrita(lblTitulo, puntos);
  return lblTitulo;
}

ArregloBase* Forma::BuscarArreglo(const QString& nombre) const {
  auto it = arreglos_.find(nombre);
  return it == arreglos_.end() ? nullptr : it->second.get();
}

void Forma::Descargar() {
  // Such a form keeps its registry entry and AlDescargar does not run.
  if (permanece_ && NoDescargar == 1) {
    hide();
    return;
  }
  // The form's own unload work runs while it is still registered, before Olvidar removes it.
  AlDescargar();
  ventanas::Olvidar(this);
  hide();
  // The caller may be one of this form's own handlers: destroy it once
  // control is back in the event loop.
  deleteLater();
}

}  // namespace plataforma
