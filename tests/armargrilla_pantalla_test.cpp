// The grid layout on the screen: the values the appointment book reads, the
// sheet drawn from the layout, and the day loaded after a complete layout.
#include "appointments/armargrilla_pantalla.h"

#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "appointments/hojagrilla.h"
#include "core/idioma.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/ventana_demo.h"

namespace {

class GrillaEnPantalla : public ::testing::Test {
 protected:
  void SetUp() override {
    PantallaDePrueba(1920, 1080);
    FuncSql::CargarIdioma();
    FuncTurnera::FijarCargarDiaGrilla([this] { ++dias_; });
  }
  void TearDown() override {
    FuncTurnera::FijarCargarDiaGrilla({});
    PantallaDePrueba();
  }
  BaseDatosPrueba base_;
  int dias_ = 0;
};

TEST_F(GrillaEnPantalla, UnaGrillaCompletaDejaSusValoresYCargaElDia) {
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, nick, Nombre, ShowTurn, posLT) VALUES "
      "('1', 'ana', 'Begoña', 1, 0), ('2', 'bea', 'Begoña', 1, 1), ('3', 'caro', 'Begoña', 1, 2)");
  base_.Ejecutar("UPDATE tblFHt SET intervalo = 30, HInicial = '08:00:00', Hfinal = '20:00:00'");
  FrancosDibujados = BloqueosDibujados = 1;
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
  EXPECT_EQ(ancho, 3702);  // widened to fill 1920 pixels
  EXPECT_EQ(Intervalo, 30);
  EXPECT_EQ(PosYInicial, 96);
  EXPECT_EQ(PosYFinal, 240);
  EXPECT_EQ(AltoIntervalo, 895);
  EXPECT_EQ(FrancosDibujados, 0);
  EXPECT_EQ(BloqueosDibujados, 0);
  EXPECT_EQ(dias_, 1);
  EXPECT_EQ(GrillaSinEmpleados, 0);
  EXPECT_EQ(ErrorGrilla, 0);
  const HojaGrilla& h = FuncTurnera::Hoja();
  // Three of one first name are told apart by their nicks.
  EXPECT_EQ(h.Geometria().columnasHoja[0].titulo, "ana");
  EXPECT_EQ(h.Geometria().columnasHoja[2].titulo, "caro");
  EXPECT_EQ(h.Frame1->height(), 145 * 10);  // 150 twips a slot
  GuardarCaptura(const_cast<HojaGrilla*>(&h), "hoja_grilla_1920");
}

TEST_F(GrillaEnPantalla, SinEmpleadosOSinAgendaNoSeCargaElDia) {
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
  EXPECT_EQ(GrillaSinEmpleados, 1);
  EXPECT_EQ(ErrorGrilla, 0);
  base_.Ejecutar("INSERT INTO tblEmpleados (id, nick, ShowTurn) VALUES ('1', 'ana', 1)");
  base_.Ejecutar("UPDATE tblFHt SET Hfinal = 'tarde'");
  FuncTurnera::ArmarGrilla(ancho);
  EXPECT_EQ(ErrorGrilla, 1);
  EXPECT_FALSE(FuncTurnera::MotivoErrorGrilla().isEmpty());
  EXPECT_EQ(dias_, 0);
  EXPECT_EQ(Intervalo, 0);
}

}  // namespace
