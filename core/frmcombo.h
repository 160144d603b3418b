// The wheel picker: a small window that shows five rows of a list with the
// current choice in the middle row, framed in red, four scroll buttons right
// of the rows and an accept and a cancel button under the logo. Every list
// the user picks from by finger goes through it; the openers of FuncCombo
// (funccombo_pantalla.h) write the list's item file, show the wheel and turn
// it to the value the target box held. Accept writes the middle row into the
// box named in CtrlDestino; cancel puts the box's old text back.
//
// The window is made at the first opening and stays loaded until shutdown;
// closing it only hides it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <functional>

#include "core/botonera.h"
#include "core/funccombo.h"
#include "core/globales_pantalla.h"  // CtrlDestino, TextoAnterior, PosCombo, TopeCombo, TablaComboPend
#include "platform/forma.h"

class frmCombo : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kCancelar[] = "1";
    static constexpr char kFlechaArriba[] = "C0";
    static constexpr char kFlechaAbajo[] = "C1";
    static constexpr char kPasoLargoArriba[] = "C2";
    static constexpr char kPasoLargoAbajo[] = "C3";
  };

  frmCombo();
  void Cargar() override;

  // The five rows, top to bottom; Label1(2) is the middle row, and its "Tag"
  // property holds the key of a keyed line.
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  // Label2(0): the prompt.
  plataforma::Arreglo<QLabel>& Label2 = Controles<QLabel>(QStringLiteral("Label2"));
  QFrame* Shape1 = nullptr;  // the red frame of the middle row
  QLabel* Image1 = nullptr;  // the program's logo

  // The prompt: language text `codigo`. The code also tells the wheel which
  // list it shows, so two prompts that read alike never mix their lists.
  void FijarPrompt(int codigo);
  int Prompt() const { return prompt_; }

  // The wheel as the rows show it, and drawing a turn of it.
  FuncCombo::Rueda LeerRueda() const;
  void MostrarRueda(const FuncCombo::Rueda& r);
  // The middle row's key is forgotten (a new list opens).
  void OlvidarClave();

  // Turns the wheel forward until the middle row shows TextoAnterior (blanks
  // around it ignored, letter case counting), then lets events run; an empty
  // TextoAnterior leaves the first item in the middle, and one not in the
  // list ends on the last item.
  void AcomItem();

  // A command for the toolbar's handler (one of Orden: accept, cancel or
  // scroll), through its frame: events first, a command that arrives while
  // another one is handled is dropped.
  void Comando(const QString& comando);

  Botonera::Diseno Diseno() const;

  // What a cancel does while the ticket window waits on the wheel
  // (ComboDesdeTicket): the ticket drops the line that was added for this
  // choice. The program puts it; left empty, the cancel only puts the box's
  // old text back.
  static void FijarCancelarDesdeTicket(std::function<void()> f);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Accion(const QString& comando);
  void Aceptar();
  void Cancelar();
  void Mover(int paso);

  int prompt_ = 0;
};
