// The block editor: one blocked period of one employee on the day the grid
// shows, from a start time to an end time with a reason. The grid opens it
// for a new block in the selected free cell's column, starting at its time
// (its toolbar's Bloquear), or for a stored block (a double click on its band). The
// times come from the agenda's time picker (a key typed in a time box opens
// it); the reason is typed. Save, close and delete close it and draw the
// grid's block bands again.
//
// A save is refused, with the editor left open and nothing written, when a
// box is empty (frame 8), when the end is not after the start, and for a new
// block in a column that has no employee (the opener says so at once). Delete
// removes the block being edited and only it: a new block has nothing to
// delete.
#pragma once

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

#include "core/botonera.h"
#include "platform/forma.h"

class frmBlock : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kCancelar[] = "1";
    static constexpr char kBorrar[] = "2";
    static constexpr char kHoraDesde[] = "C0";
    static constexpr char kHoraHasta[] = "C1";
  };

  frmBlock();
  void Cargar() override;

  // Text1(0) the reason, Text1(1) the start, Text1(2) the end; Label1(i) the
  // caption of box i.
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  // The openers. A new block of the grid's selected column on the day shown,
  // from `desde` (BloqueoEdicion 0, no delete button); a column without an
  // employee shows why no block can go there and opens nothing. A stored
  // block (BloqueoEdicion 1, BloqueoID its id); nothing when it is gone.
  static void AbrirNuevo(const QTime& desde);
  static void AbrirExistente(qint64 id);

  // The employee and day of the block being edited.
  const QString& Empleado() const { return idEmp_; }
  const QDate& Dia() const { return dia_; }

  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;

  // The messages of its refusals (frames 66 and 67), registered on load.
  static void RegistrarMensajes();
  static constexpr int kFrameFinNoPosterior = 66;
  static constexpr int kFrameSinEmpleado = 67;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Guardar();
  void Terminar();
  void Comando(const QString& comando);

  QString idEmp_;
  QDate dia_;
};
