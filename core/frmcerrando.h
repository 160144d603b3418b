// The closing window and the shutdown it owns. CerrarAP starts every orderly
// end of the program: it removes the working files, writes the log line,
// closes every database handle and makes the database's checked backup
// (compacting it when that gains something);
// TerminarDeCerrar then shows the closing screen, moves the data folder when
// the settings asked for it, stops the program's clock and unloads every
// window while the orange bar grows, and ends the process.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/forma.h"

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
  // Finishes the shutdown; ends the process.
  [[noreturn]] void TerminarDeCerrar();

  // The working files removed from the program folder, in this order.
  static const QStringList& ArchivosDeTrabajo();

  // What the main window gives the shutdown: putting the program's
  // formatting back, and stopping its one-second clock.
  static void FijarRestaurarLocale(std::function<void()> restaurar);
  static void FijarDetenerReloj(std::function<void()> detener);

 private:
  double anchoBarra_ = 15;
};
