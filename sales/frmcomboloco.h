// The quick line picker: fills in the line the ticket window has just added.
// The user finds the service or product by typing part of its description or
// id into the item box, and the employee by typing part of the nick or id into
// the employee box; the grid shows what matches after every keystroke (items
// with price and length or stock, employees with their waiting work and the
// time they will be free), and a click on a row copies its description or
// nick into the box. Accept writes the item's description and the employee's
// nick (the unassigned text when no employee matches) into the new line, and
// the ticket window completes it; an item that exists nowhere gets frame 39
// and the picker stays. Cancel has the ticket window remove the line.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "core/botonera.h"
#include "platform/forma.h"
#include "platform/grilla.h"
#include "sales/comboloco.h"

class frmComboLoco : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kCancelar[] = "1";
  };

  frmComboLoco();
  void Cargar() override;

  // Text1(0) the item box, Text1(1) the employee box; Label1(1) and (0) their
  // captions.
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QFrame>& Line1 = Controles<QFrame>(QStringLiteral("Line1"));
  plataforma::Grilla* MSFlexGrid1 = nullptr;

  // 0 no list, 1 items, 2 employees.
  int ModoLista = 0;
  // 1 while a click on the grid writes a box (no search follows).
  int CopiandoFila = 0;

  // The ticket window's add-line command opens it.
  static void Abrir();

  // The search of a box: "1" items, "2" employees. A search that finds
  // nothing leaves the rows as they were.
  void BuscarItems(const QString& texto, const QString& modo);
  void ClicFila();
  // The toolbar: "0" accept, "1" cancel.
  void Responder(const QString& comando);
  Botonera::Diseno Diseno() const;

 private:
  void Aceptar();
  void Cancelar();
};
