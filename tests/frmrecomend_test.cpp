// The recommendations screen: its panel and its one button, which closes it
// whatever it sends and leaves the main screen's search box in view.
#include <gtest/gtest.h>

#include "core/frmprincipal.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/pelibotontexto.h"
#include "movies/pelirecomend.h"
#include "platform/ventanas.h"
#include "records/frmrecomend.h"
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
  FuncGrales::MostrarForm(p);
  frmRecomend& r = plataforma::Ventana<frmRecomend>();
  FuncGrales::MostrarForm(r);
  EXPECT_EQ(r.Caption(), "42");
  EXPECT_EQ(r.Width(), 11025);
  EXPECT_EQ(r.Height(), 7530);
  // Centred, and above the band kept for the keyboard.
  EXPECT_LE(r.Top() + r.Height(), 768 * 15 - 3300);
  EXPECT_EQ(r.ShockwaveFlash3->Titulo(), "Cerrar");
  EXPECT_GE(PeliRecomend::Consejos().size(), 5);
  EXPECT_TRUE(r.rect().contains(r.ShockwaveFlash3->geometry()));
  GuardarCaptura(&r, "recomendaciones");
  EXPECT_FALSE(p.Text1->isVisible());
  r.ShockwaveFlash3->Enviar("cualquiera", "");
  EXPECT_EQ(FuncGrales::VentanaActiva(), &p);
  EXPECT_TRUE(p.Text1->isVisible());
  LimpiarVentanas();
}

}  // namespace
