#include "records/frmrecomend.h"

#include "core/frmprincipal.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "movies/pelibotontexto.h"
#include "movies/pelirecomend.h"
#include "platform/controles.h"
#include "platform/ventanas.h"

frmRecomend::frmRecomend() : Forma(QStringLiteral("frmRecomend")) {
  SetCaption(QStringLiteral("42"));
  plataforma::FondoNegro(this);
}

void frmRecomend::Cargar() {
  Move(0, 0, 11025, 7530);
  ShockwaveFlash1 = new PeliRecomend(this);
  ShockwaveFlash1->setObjectName(QStringLiteral("ShockwaveFlash1"));
  Colocar(ShockwaveFlash1, -150, 0, 11160, 6510);
  ShockwaveFlash3 = new PeliBotonTexto(this);
  ShockwaveFlash3->setObjectName(QStringLiteral("ShockwaveFlash3"));
  // The button's body lands on its place in the design (9180, 6630, 1290 x
  // 705 twips); the movie keeps its own 100 x 60 stage around it.
  const QRect lugar(612, 442, 86, 47);
  ShockwaveFlash3->move(lugar.center() - QPoint(50, 30));
  modInterface::AplicarInterfaz(*this, nullptr);
  ShockwaveFlash3->SetVariable(QStringLiteral("_root.combo.tbo.text"), Idioma.value(75));
  // Any press closes the screen and leaves the search box in view.
  connect(ShockwaveFlash3, &plataforma::Pelicula::FSCommand, this, [this](const QString&, const QString&) {
    PilaVentanas::CerrarForm(*this);
    if (plataforma::EstaCargada<frmPrincipal>()) plataforma::Ventana<frmPrincipal>().MostrarBusqueda();
  });
}
