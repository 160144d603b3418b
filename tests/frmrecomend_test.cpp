// The recommendations screen: its panel and its one button, which closes it
// whatever it sends and leaves the main screen's search box in view.
#include "records/frmrecomend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/frmprincipal.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/pelibotontexto.h"
#include "movies/pelirecomend.h"
#include "platform/pantalla.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

TEST(Recomendaciones, SuBotonLaCierraYDejaLaBusquedaALaVista) {
  LimpiarVentanas();
  BaseDatosPrueba base;
  PantallaDePrueba();
  FuncSql::CargarIdioma();
  frmPrincipal& p = plataforma::Ventana<frmPrincipal>();
  PilaVentanas::MostrarForm(p);
  frmRecomend& r = plataforma::Ventana<frmRecomend>();
  PilaVentanas::MostrarForm(r);
  // Whole on the screen, centred across it, and above the band kept for the
  // keyboard.
  const QRect pantalla = plataforma::Pantalla::Instancia().rect();
  EXPECT_TRUE(pantalla.contains(r.geometry()));
  EXPECT_LE(std::abs(r.geometry().left() - (pantalla.width() - 1 - r.geometry().right())), 1);
  EXPECT_LE(r.Top() + r.Height(), 768 * 15 - 3300);
  // The advice fills the panel and the button sits below it, clear of the
  // cards, with its caption.
  EXPECT_TRUE(r.ShockwaveFlash1->isVisible());
  EXPECT_TRUE(r.rect().contains(r.ShockwaveFlash1->geometry().intersected(r.rect())));
  EXPECT_GE(r.ShockwaveFlash1->height(), r.height() * 3 / 4);
  EXPECT_EQ(r.ShockwaveFlash3->Titulo(), "Cerrar");
  EXPECT_GE(PeliRecomend::Consejos().size(), 5);
  EXPECT_TRUE(r.rect().contains(r.ShockwaveFlash3->geometry()));
  EXPECT_GE(r.ShockwaveFlash3->geometry().top(), r.ShockwaveFlash1->geometry().bottom());
  GuardarCaptura(&r, "recomendaciones");
  EXPECT_FALSE(p.Text1->isVisible());
  r.ShockwaveFlash3->Enviar("cualquiera", "");
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &p);
  EXPECT_TRUE(p.Text1->isVisible());
  LimpiarVentanas();
}

}  // namespace
