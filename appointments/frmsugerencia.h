// The alternative-time chooser: a small window with the two nearest starts
// at which the appointment of the card fits (earlier and later) as two
// options. Accepting writes the chosen start into the card's start box and
// closes; the user then saves the card again, which checks everything anew.
// "Mantener" closes it leaving the card as it was. A double click on an
// option accepts it.
#pragma once

#include <QLabel>
#include <QRadioButton>

#include "appointments/funcsugerencia.h"
#include "core/botonera.h"
#include "platform/forma.h"

class frmSugerencia : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kMantener[] = "1";
  };

  frmSugerencia();
  void Cargar() override;

  plataforma::Arreglo<QRadioButton>& Option1 = Controles<QRadioButton>(QStringLiteral("Option1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  // Puts the options of an answer (FuncSugerencia::MostrarSugerencias).
  void Ofrecer(const FuncSugerencia::Opciones& o);
  // The start accepting would write: the selected option's, never a hidden
  // one's; "" when no option shows.
  QString Elegida() const;

  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString enables_ = QStringLiteral("1,1");
};
