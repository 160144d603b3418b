// The progress window of long jobs: "Por Favor Aguarde" over a bar that grows
// from left to right as the caller's job advances. The job runs in the
// caller, which moves the bar through PasoAguarde and AvanceAguarde and lets
// window events through after each step.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/globales.h"  // PasoAguarde, AvanceAguarde
#include "platform/forma.h"

class frmAguarde : public plataforma::Forma {
  Q_OBJECT

 public:
  frmAguarde();
  void Cargar() override;

  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  QFrame* Frame1 = nullptr;
  QFrame* Picture1 = nullptr;  // the bar's track
  QFrame* Picture2 = nullptr;  // the bar

  // Width of the bar in twips.
  double AnchoBarra() const { return anchoBarra_; }
  void SetAnchoBarra(double twips);
  double AnchoPista() const;

  // A phase of n steps: the bar back to 0 and the step width set. A phase
  // of no steps leaves the bar at 0 (there is nothing to advance).
  void IniciarFase(int pasos);
  // One step done: the bar grows by PasoAguarde and the window is drawn.
  void Avanzar();

  // A wait of no known length before the language's texts are loaded: the
  // window says `texto` alone, in the look the language's texts take, with
  // no bar.
  void SoloMensaje(const QString& texto);

  // A job the desk may stop: the window shows "Cancelar" under the bar, and
  // pressing it runs `cancelar` (once). An empty function takes the button
  // away.
  void PermitirCancelar(std::function<void()> cancelar);
  QPushButton* BotonCancelar = nullptr;

 private:
  double anchoBarra_ = 0;
  std::function<void()> cancelar_;
};
