// The recommendations screen: advice for the front desk, shown once after the
// first login of a run and closed with its one button, which leaves the main
// screen's search box in view.
#pragma once

#include "platform/forma.h"

class PeliRecomend;
class PeliBotonTexto;

class frmRecomend : public plataforma::Forma {
  Q_OBJECT
 public:
  frmRecomend();
  void Cargar() override;

  PeliRecomend* ShockwaveFlash1 = nullptr;    // the recommendations panel
  PeliBotonTexto* ShockwaveFlash3 = nullptr;  // the close button
};
