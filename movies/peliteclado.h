// The on-screen keyboard (650 x 220). A letter pad, or a number pad (with its
// own Back Space) after the red switch key is pressed; every key reacts to the press, sends its command
// ("a".."z", "ñ", "0".."9", "punto", "sp", "bs", "en", "sh") and glows red for
// a moment. The switch key only swaps the pads and sends nothing.
//
// What the keyboard shows is set by the overlay that holds it, with
// SetVariable: "mayus" "1" or "0", the caps lock the overlay keeps (the Shift
// key lit and the letters drawn in capitals while it is on, in small letters
// while it is off: each key shows what it types); "numeros" "1" or "0", the
// pad to show (the one that suits the box being typed into).
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "platform/pelicula.h"

class PeliTeclado : public plataforma::Pelicula {
  Q_OBJECT
 public:
  enum class Clase { Letra, Especial, Cambio };
  struct Tecla {
    QString comando;  // what it sends; "" for the switch key
    QString rotulo;   // what it shows
    QRectF rect;      // in the movie's coordinates
    Clase clase;
  };

  explicit PeliTeclado(QWidget* padre = nullptr);

  void SetVariable(const QString& nombre, const QString& valor) override;

  bool NumerosVisibles() const { return numeros_; }
  // The caps lock as the Shift key shows it.
  bool Mayusculas() const { return mayus_; }
  // The keys shown now, switch key included.
  std::vector<Tecla> TeclasVisibles() const;
  // True while the key (by its command, "" for the switch) still glows.
  bool Brilla(const QString& comando) const;
  // The clock the glows are timed by, in milliseconds from any start: a test
  // sets its own to look at a glow as long as it likes and then end it, on a
  // machine of any speed. Empty: the keyboard's own.
  void FijarReloj(std::function<qint64()> ms) { relojPrueba_ = std::move(ms); }

  static constexpr int kGlowMs = 300;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void PintarTecla(class QPainter& p, const Tecla& t) const;
  qint64 Ahora() const { return relojPrueba_ ? relojPrueba_() : reloj_.elapsed(); }
  bool numeros_ = false;
  bool mayus_ = false;
  QElapsedTimer reloj_;
  std::function<qint64()> relojPrueba_;
  QHash<QString, qint64> brillaHasta_;
};
