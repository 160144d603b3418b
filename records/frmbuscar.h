// The advanced search: the desk picks a criterion of the kind the record
// form shows (by its label in the active language), types the beginning of
// the value and searches; the counter runs down from the table's records to
// the hits, which are copied into tblIndex. Accept makes the record form
// browse the hits (frame 21 when there are none); back makes it browse the
// whole table again.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "core/botonera.h"
#include "platform/forma.h"

class frmBuscar : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kBuscar[] = "0";
    static constexpr char kSalir[] = "2";
    static constexpr char kVer[] = "3";
    // The small button: the picker of the field to search in.
    static constexpr char kCriterio[] = "C0";
  };

  // The count-down shows at most this many steps, however large the table.
  static constexpr int kPasosCuenta = 40;

  frmBuscar();
  void Cargar() override;

  // The record form's search button: empty boxes, the counter at "0".
  static void Abrir();

  // Text1(0) the criterion (only the picker fills it), Text1(1) the key;
  // Label1(3) the counter.
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Comando(const QString& comando);
  void Buscar();
};
