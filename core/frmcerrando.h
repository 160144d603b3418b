// The closing window and the shutdown it owns. CerrarAP starts every orderly
// end of the program: it removes the working files, writes the log line,
// closes every database handle and makes the database's checked backup
// (compacting it when that gains something);
// TerminarDeCerrar then shows the closing screen, moves the data folder when
// the settings asked for it (and says what the move did when it has
// something to say), stops the program's clock and unloads every window while
// the orange bar grows, and ends the process.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/forma.h"

// The frame that says what the data folder's move did when it has something
// to say (refused, failed, or done with the new folder's own files set
// aside): its text is the move's own message.
inline constexpr int kFrameMudanzaDatos = 138;

class frmCerrando : public plataforma::Forma {
  Q_OBJECT

 public:
  frmCerrando();
  void Cargar() override;

  // The data folder chosen in the settings; not empty means: move the
  // database there at shutdown. The settings should check it first with
  // Mudanza::CarpetaDatosValida (mudanza.h).
  QString CambioPathBD;

  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  QFrame* Picture1 = nullptr;                        // the bar's black box
  QFrame* Picture2 = nullptr;                        // the orange bar
  double AnchoBarra() const { return anchoBarra_; }  // twips
  void SetAnchoBarra(double twips);

  // Starts the shutdown. After a successful backup it goes on into
  // TerminarDeCerrar; otherwise it shows the frame that says what happened
  // and what to do (129 no room for it, 130, 110, 111, 112; 43 for anything
  // else) and returns, and the answer finishes the shutdown.
  void CerrarAP();
  // Finishes the shutdown and ends the process. A move of the data folder
  // that has something to say shows frame kFrameMudanzaDatos over the closing
  // screen and returns: the answer finishes the shutdown. Where the message
  // catalogue is held under the closing screen (by the answer to a frame of
  // CerrarAP) the plain message box says it, and the shutdown goes on once it
  // is answered.
  void TerminarDeCerrar();

  // The working files removed from the program folder, in this order.
  static const QStringList& ArchivosDeTrabajo();

  // What the main window gives the shutdown: putting the program's
  // formatting back, and stopping its one-second clock.
  static void FijarRestaurarLocale(std::function<void()> restaurar);
  static void FijarDetenerReloj(std::function<void()> detener);

 private:
  // What the move said, told to the desk: true when its frame is on show and
  // its answer finishes the shutdown.
  bool DecirMudanza(const QString& motivo, bool movida);
  // Stops the clock, unloads every window while the bar grows, and ends.
  [[noreturn]] void DescargarYTerminar();

  double anchoBarra_ = 15;
};
