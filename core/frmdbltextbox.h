// The two-value dialog of the label sheet: a code and a name written into
// one cell of the sheet. Accepting hands them to the sheet, which registers
// what it does with them; Cancelar cancels, Aceptar (or Enter in either box)
// accepts.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>

#include "core/botonera.h"
#include "platform/forma.h"

class frmDblTextBox : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCancelar[] = "0";
    static constexpr char kAceptar[] = "1";
  };

  frmDblTextBox();
  void Cargar() override;

  // The sheet's cell to write, set by the sheet before it opens the dialog.
  int Indice = 0;

  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  static void RegistrarAceptar(std::function<void(int indice, const QString& codigo, const QString& nombre)> f);
  static void OlvidarRegistros();

  void Responder(const QString& comando);

 private:
  Botonera::Diseno Diseno() const;
};
