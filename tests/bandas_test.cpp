// The bands of a day on the grid's sheet: what is not worked (a split day's
// break too) and the blocked periods, placed in twips, cut to the agenda or
// left out when there is nothing to draw.
#include "appointments/bandas.h"

#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "tests/support/agenda_prueba.h"

namespace {

using FuncTurnera::Banda;
using FuncTurnera::GeometriaGrilla;
using FuncTurnera::Rectangulo;
using FuncTurnera::TipoBanda;
using FuncTurnera::TramoSlots;
using Horarios::Tramo;

int S(int h, int m = 0) { return h * 12 + m / 5; }
QTime T(int h, int m = 0) { return QTime(h, m); }

// The sheet of the fixture at 1024 x 768: columns of 1500 twips, 148.33
// twips a slot from 09:00 to 20:00 (nslots 133, sheet 19950 high).
GeometriaGrilla Hoja() {
  FuncTurnera::MarcoGrilla m;
  m.anchoPantalla = 1024 * 15.0;
  m.altoPantalla = 768 * 15.0;
  return FuncTurnera::CalcularGrilla(m, 1500);
}

TEST(SinTrabajo, LoQueNoSeTrabajaDentroDeLaAgenda) {
  const int ini = S(9), fin = S(20) + 1;
  struct Caso {
    const char* nombre;
    std::vector<Tramo> tramos;
    std::vector<TramoSlots> esperado;
  };
  const Caso casos[] = {
      {"sin tramos", {}, {{ini, fin}}},
      {"un tramo", {{T(10), T(18)}}, {{ini, S(10)}, {S(18), fin}}},
      {"día partido", {{T(10), T(12)}, {T(14), T(18)}}, {{ini, S(10)}, {S(12), S(14)}, {S(18), fin}}},
      {"desde la apertura", {{T(9), T(18)}}, {{S(18), fin}}},
      {"empieza antes de la agenda", {{T(8), T(12)}}, {{S(12), fin}}},
      {"termina después de la agenda", {{T(15), T(22)}}, {{ini, S(15)}}},
      {"toda la agenda y más", {{T(7), T(23)}}, {}},
      {"fuera de la agenda", {{T(6), T(8)}}, {{ini, fin}}},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncTurnera::SinTrabajo(c.tramos, ini, fin), c.esperado) << c.nombre;
}

class BandasBase : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    agendaprueba::Cargar(base_);
    g_ = Hoja();
    ASSERT_TRUE(g_.Completa());
  }
  static const Banda* De(const std::vector<Banda>& v, int columna, TipoBanda tipo) {
    for (const Banda& b : v)
      if (b.columna == columna && b.tipo == tipo) return &b;
    return nullptr;
  }
  BaseDatosPrueba base_;
  GeometriaGrilla g_;
};

TEST_F(BandasBase, HorariosDeUnDiaDeUnaFilaDeUnDiaPartidoYDeUnDiaLibre) {
  const std::vector<Banda> b = FuncTurnera::BandasHorarios(g_, agendaprueba::kDia);
  ASSERT_EQ(b.size(), 6u);
  // Ana works 10:00 to 18:00: before the window from the top, after it to the
  // sheet's bottom edge (19950; from its top 16030 the layout's height of
  // 19570 reached past that edge, which cut it at the same place).
  const Banda* antes = De(b, 0, TipoBanda::Antes);
  ASSERT_TRUE(antes);
  EXPECT_EQ(antes->rect, (Rectangulo{15, 10, 1495, 1770}));
  const Banda* despues = De(b, 0, TipoBanda::Despues);
  ASSERT_TRUE(despues);
  EXPECT_NEAR(despues->rect.top, 16030, 1e-6);
  EXPECT_EQ(despues->rect.Abajo(), 19950);
  // Bea's split day shades its break as well, 12:00 to 14:00.
  const Banda* pausa = De(b, 1, TipoBanda::Pausa);
  ASSERT_TRUE(pausa);
  EXPECT_NEAR(pausa->rect.top, 5350, 1e-6);
  EXPECT_NEAR(pausa->rect.Abajo(), 8900, 1e-6);
  EXPECT_EQ(pausa->rect.left, 1515);
  EXPECT_TRUE(De(b, 1, TipoBanda::Antes));
  EXPECT_TRUE(De(b, 1, TipoBanda::Despues));
  // Caro has no row: the whole column, from 10 twips down.
  const Banda* libre = De(b, 2, TipoBanda::Libre);
  ASSERT_TRUE(libre);
  EXPECT_EQ(libre->rect.top, 10);
  EXPECT_EQ(libre->rect.Abajo(), 19950);
  EXPECT_EQ(libre->idEmp, "3");
  EXPECT_TRUE(libre->EsHorario());
}

TEST_F(BandasBase, UnBloqueoConSuMotivoYSuNumero) {
  const std::vector<Banda> b = FuncTurnera::BandasBloqueos(g_, agendaprueba::kDia);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NEAR(b[0].rect.top, 5350, 1e-6);
  EXPECT_NEAR(b[0].rect.height, 1770, 1e-6);
  EXPECT_EQ(b[0].rect.left, 15);
  EXPECT_EQ(b[0].rect.width, 1495);
  EXPECT_EQ(b[0].motivo, "Almuerzo");
  EXPECT_EQ(b[0].id, 1);
  EXPECT_FALSE(b[0].EsHorario());
}

// A band whose end is not after its start, or that lies outside the agenda,
// used to stop the day's load with an error (an index of a line that does
// not exist, a height below zero): it is cut to the agenda or left out, and
// the day loads.
TEST_F(BandasBase, LoQueNoCabeEnLaAgendaSeCortaOSeDeja) {
  base_.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) VALUES "
      "('2025-06-17', '19:30:00', '21:30:00', '2', 'tarde', 2), ('2025-06-17', '07:00:00', '08:00:00', '2', "
      "'temprano', 3), ('2025-06-17', '15:00:00', '14:00:00', '2', 'al revés', 4), ('2025-06-17', '08:00:00', "
      "'09:30:00', '3', 'antes', 5), ('2025-06-17', '11:00:00', '11:00:00', '3', 'nada', 6), "
      "('2025-06-17', 'mañana', '11:00:00', '3', 'ilegible', 7)");
  base_.Ejecutar("INSERT INTO tblFrancos (Dia, Horadesde, Horahasta, ProfID) VALUES ('2025-06-17', 'x', 'y', '3')");
  std::vector<Banda> b;
  ASSERT_NO_THROW(b = FuncTurnera::BandasBloqueos(g_, agendaprueba::kDia));
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].motivo, "tarde");
  EXPECT_EQ(b[1].rect.Abajo(), 19950);  // to the sheet's bottom edge
  EXPECT_EQ(b[2].motivo, "antes");
  EXPECT_EQ(b[2].rect.top, 10);  // from the agenda's start
  EXPECT_NEAR(b[2].rect.Abajo(), 890, 1e-6);
  // The unreadable working-hours row is passed over: caro still does not work.
  std::vector<Banda> h;
  ASSERT_NO_THROW(h = FuncTurnera::BandasHorarios(g_, agendaprueba::kDia));
  EXPECT_TRUE(De(h, 2, TipoBanda::Libre));
}

TEST_F(BandasBase, VariosBloqueosEnOrdenDeColumnaYDeFila) {
  base_.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) VALUES "
      "('2025-06-17', '16:00:00', '17:00:00', '1', 'b', 9), ('2025-06-17', '10:00:00', '11:00:00', '2', 'c', 3), "
      "('2025-06-17', '15:00:00', '16:00:00', '2', 'd', 4), ('2025-06-18', '10:00:00', '11:00:00', '2', 'otro día', "
      "5)");
  const std::vector<Banda> b = FuncTurnera::BandasBloqueos(g_, agendaprueba::kDia);
  ASSERT_EQ(b.size(), 4u);
  const char* motivos[] = {"Almuerzo", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b[size_t(i)].motivo, motivos[i]);
  EXPECT_EQ(b[2].columna, 1);
}

TEST(BandasSinHoja, UnaHojaSinFilasNoTieneBandas) {
  GeometriaGrilla g;
  g.error = true;
  Rectangulo r;
  EXPECT_FALSE(FuncTurnera::RectBanda(g, 0, S(9), S(10), r));
  EXPECT_TRUE(FuncTurnera::BandasHorarios(g, agendaprueba::kDia).empty());
}

}  // namespace
