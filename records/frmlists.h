// The category list editor: one of the three category lists as plain lines.
// The settings panel opens it on a kind (Abrir); the user adds lines through
// the value dialog, removes the selected one, clears them all, and saves
// (the table replaced in one transaction, the panel marked changed) or
// closes without saving. Every close empties the list, so the next opening
// shows only what the table holds.
#pragma once

#include <QLabel>
#include <QListWidget>

#include "core/botonera.h"
#include "platform/forma.h"
#include "records/categorias.h"

class frmLists : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAgregar[] = "0";
    static constexpr char kVaciar[] = "1";
    static constexpr char kAceptar[] = "2";
    static constexpr char kCancelar[] = "3";
    // Takes the selected line out.
    static constexpr char kEliminar[] = "4";
  };

  frmLists();
  void Cargar() override;

  // Fills the list from the kind's table, sets the two labels, hides the
  // remove button and shows the editor above the panel.
  static void Abrir(Categorias::Clase clase);

  // The kind being edited: the panel says it, the labels only show it.
  Categorias::Clase Clase() const { return clase_; }

  QListWidget* List1 = nullptr;
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;

  // The value dialog's accept (mode 2): the text as the last line.
  static void RegistrarEntrada();

 private:
  void MostrarQuitar();
  void Guardar();
  void Cerrar();

  Categorias::Clase clase_ = Categorias::Clase::Servicios;
  bool conQuitar_ = false;  // the remove button shows
};
