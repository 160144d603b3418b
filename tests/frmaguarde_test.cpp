// The progress window: its place and text, and a bar that fills its track
// exactly after the steps of each phase.
#include "core/frmaguarde.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/idioma.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/ventana_demo.h"

namespace {

class Aguarde : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
  }
  void TearDown() override { LimpiarVentanas(); }
  BaseDatosPrueba base_;
};

TEST_F(Aguarde, SeCentraYMuestraElTextoDelIdioma) {
  frmAguarde& a = plataforma::Ventana<frmAguarde>();
  EXPECT_DOUBLE_EQ(a.Left(), (15360 - 4590) / 2.0);
  EXPECT_DOUBLE_EQ(a.Top(), (11520 - 1215) / 2.0);
  EXPECT_EQ(a.Label1(0)->text(), "Por favor, aguarde");
  EXPECT_EQ(a.Caption(), "0");
  EXPECT_DOUBLE_EQ(a.AnchoPista(), 3465);
  EXPECT_EQ(a.Picture1->width(), 231);
}

TEST_F(Aguarde, LaBarraLlenaLaPistaAlCaboDeCadaFase) {
  frmAguarde& a = plataforma::Ventana<frmAguarde>();
  a.IniciarFase(4);
  PilaVentanas::MostrarForm(a);
  EXPECT_DOUBLE_EQ(PasoAguarde, 866.25);
  for (int i = 1; i <= 4; ++i) {
    a.Avanzar();
    EXPECT_DOUBLE_EQ(a.AnchoBarra(), 866.25 * i);
    if (i == 2) GuardarCaptura(&plataforma::Pantalla::Instancia(), "aguarde_mitad");
  }
  EXPECT_DOUBLE_EQ(a.AnchoBarra(), a.AnchoPista());
  EXPECT_EQ(a.Picture2->width(), a.Picture1->width());

  // A second phase starts the bar again; one of no steps leaves it at 0.
  a.IniciarFase(3);
  EXPECT_DOUBLE_EQ(a.AnchoBarra(), 0);
  for (int i = 0; i < 3; ++i) a.Avanzar();
  EXPECT_DOUBLE_EQ(a.AnchoBarra(), 3465);
  a.IniciarFase(0);
  a.Avanzar();
  EXPECT_DOUBLE_EQ(a.AnchoBarra(), 0);

  PilaVentanas::CerrarForm(a);
  EXPECT_FALSE(plataforma::EstaCargada<frmAguarde>());
}

}  // namespace
