// The grid toolbar's working-hours commands: a day starts or ends at a time,
// or is cleared, through the one working-hours decoder and writer, so a day
// of several ranges keeps its form.
#include "appointments/jornada.h"

#include <gtest/gtest.h>

#include "appointments/horarios.h"
#include "appointments/turnos.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using Horarios::Tramo;
using V = std::vector<Tramo>;

QTime T(int h, int m = 0) { return QTime(h, m); }

TEST(Jornada, EmpezarYTerminar) {
  const QTime ap = T(9), ci = T(20);
  const V partido{{T(10), T(12)}, {T(14), T(18)}};
  EXPECT_EQ(FuncTurnera::EmpezarJornada({}, T(11), ci), (V{{T(11), ci}}));
  EXPECT_EQ(FuncTurnera::EmpezarJornada({{T(10), T(18)}}, T(9, 30), ci), (V{{T(9, 30), T(18)}}));
  EXPECT_EQ(FuncTurnera::EmpezarJornada(partido, T(11), ci), (V{{T(11), T(12)}, {T(14), T(18)}}));
  EXPECT_EQ(FuncTurnera::EmpezarJornada(partido, T(13), ci), (V{{T(13), T(18)}}));
  // A start after the day's end still starts the day there, to the agenda's end.
  EXPECT_EQ(FuncTurnera::EmpezarJornada(partido, T(19), ci), (V{{T(19), ci}}));
  EXPECT_EQ(FuncTurnera::TerminarJornada({}, T(15), ap), (V{{ap, T(15)}}));
  EXPECT_EQ(FuncTurnera::TerminarJornada(partido, T(17), ap), (V{{T(10), T(12)}, {T(14), T(17)}}));
  EXPECT_EQ(FuncTurnera::TerminarJornada(partido, T(13), ap), (V{{T(10), T(13)}}));
  EXPECT_EQ(FuncTurnera::TerminarJornada(partido, T(9, 30), ap), (V{{ap, T(9, 30)}}));
}

class JornadaBase : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar("UPDATE tblFHt SET intervalo = 15, HInicial = '09:00:00', Hfinal = '20:00:00'");
  }
  int Filas() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return int(b.Escalar("SELECT COUNT(*) FROM tblFrancos WHERE ProfID = '007' AND Dia = '2025-06-17'").Entero());
  }
  V Dia() { return Horarios::VentanaDelDia("007", dia_); }
  BaseDatosPrueba base_;
  const QDate dia_{2025, 6, 17};
};

TEST_F(JornadaBase, InicioYFinSobreUnDiaSinHorario) {
  FuncTurnera::FijarInicioJornada("007", dia_, T(11));
  EXPECT_EQ(Dia(), (V{{T(11), T(20)}}));
  EXPECT_EQ(Filas(), 1);
  FuncTurnera::FijarFinJornada("007", dia_, T(16));
  EXPECT_EQ(Dia(), (V{{T(11), T(16)}}));
  EXPECT_EQ(Filas(), 1);
  FuncTurnera::BorrarJornada("007", dia_);
  EXPECT_TRUE(Dia().empty());
  EXPECT_EQ(Filas(), 0);
  FuncTurnera::FijarFinJornada("007", dia_, T(13));
  EXPECT_EQ(Dia(), (V{{T(9), T(13)}}));
}

// Setting the start of every row of a split day, as the toolbar used to, made
// the day read back as not working at all; the day is read and written whole.
TEST_F(JornadaBase, UnDiaPartidoSigueSiendoPartido) {
  Horarios::GuardarDia("007", dia_, {{T(10), T(12)}, {T(14), T(18)}});
  ASSERT_EQ(Filas(), 3);
  FuncTurnera::FijarInicioJornada("007", dia_, T(11));
  EXPECT_EQ(Dia(), (V{{T(11), T(12)}, {T(14), T(18)}}));
  EXPECT_EQ(Filas(), 3);
  FuncTurnera::FijarFinJornada("007", dia_, T(17));
  EXPECT_EQ(Dia(), (V{{T(11), T(12)}, {T(14), T(17)}}));
}

}  // namespace
