// The grid layout as values: columns, rows, lines and hour labels in twips
// from the employees and the agenda frame, and the employees' grid positions.
#include "appointments/armargrilla.h"

#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using FuncTurnera::AgendaGrilla;
using FuncTurnera::EmpleadoGrilla;
using FuncTurnera::GeometriaGrilla;
using FuncTurnera::MarcoGrilla;

MarcoGrilla Pantalla(int anchoPx, int altoPx) {
  MarcoGrilla m;
  m.anchoPantalla = anchoPx * 15.0;
  m.altoPantalla = altoPx * 15.0;
  return m;
}

std::vector<EmpleadoGrilla> Empleados(int n) {
  std::vector<EmpleadoGrilla> r;
  for (int i = 0; i < n; ++i)
    r.push_back({QString::number(i + 1), QStringLiteral("n%1").arg(i), QStringLiteral("Nombre %1").arg(i)});
  return r;
}

AgendaGrilla Agenda(int intervalo, QTime ini, QTime fin) { return {intervalo, ini, fin, fin.toString("HH:mm:ss")}; }

TEST(ArmarGrilla, TresEmpleadosDanSeisColumnasQueSeEnsanchanSiSobraLugar) {
  const AgendaGrilla a = Agenda(15, QTime(9, 0), QTime(20, 0));
  // At 1024 x 768 six columns of 1500 do not fit between the sheet's left
  // edge and the right-hand panel (8775 twips): the sheet scrolls.
  GeometriaGrilla g = FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(3), 1500, a, "---");
  EXPECT_EQ(g.columnas, 6);
  EXPECT_EQ(g.anchoCol, 1500);
  EXPECT_EQ(g.anchoHoja, 9000);
  ASSERT_EQ(g.columnasHoja.size(), 6u);
  EXPECT_EQ(g.columnasHoja[2].titulo, "n2");  // the nick: first names repeat
  for (int c = 3; c < 6; ++c) {
    EXPECT_EQ(g.columnasHoja[c].titulo, "---");
    EXPECT_EQ(g.columnasHoja[c].left, 1500.0 * c);
  }
  EXPECT_EQ(g.separadores.size(), 6u);
  EXPECT_EQ(int(g.lineas.size()), g.lineasFila + 6);
  // At 1920 x 1080 they are widened to share the space, and the new width
  // goes back to the caller: 22215 / 6 = 3702.5, to the even 3702.
  g = FuncTurnera::Disponer(Pantalla(1920, 1080), Empleados(3), 1500, a, "---");
  EXPECT_EQ(g.anchoHoja, 28800 - 3915 - 2670);
  EXPECT_EQ(g.anchoCol, 3702);
  EXPECT_EQ(g.columnasHoja[5].left, 5 * 3702.0);
  EXPECT_EQ(g.izquierdaPanel, 28800 - 3915);
}

TEST(ArmarGrilla, DoceEmpleadosQueNoCabenDejanLaHojaMasAnchaQueLaVentana) {
  const GeometriaGrilla g =
      FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(12), 1500, Agenda(15, QTime(9, 0), QTime(20, 0)), "---");
  EXPECT_EQ(g.columnas, 12);
  EXPECT_EQ(g.anchoCol, 1500);
  EXPECT_EQ(g.anchoHoja, 18000);
}

TEST(ArmarGrilla, DeNueveAVeinteConFilasDeQuinceMinutos) {
  const GeometriaGrilla g =
      FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(3), 1500, Agenda(15, QTime(9, 0), QTime(20, 0)), "---");
  EXPECT_EQ(g.posYFinal - g.posYInicial + 1, 133);
  EXPECT_EQ(g.altoHoja, 19950);
  EXPECT_EQ(g.altoIntervalo, 445);
  ASSERT_EQ(g.horas.size(), 45u);
  EXPECT_EQ(g.horas.front().texto, "09:00");
  EXPECT_EQ(g.horas[1].texto, "09:15");
  EXPECT_EQ(g.horas[1].top, 445);
  EXPECT_EQ(g.horas.back().texto, "20:00");
  EXPECT_EQ(g.lineasFila, 135);
  EXPECT_EQ(g.primerCol, 136);
  EXPECT_EQ(g.lineasHoras.size(), 45u);
  // Row line m lies where slot PosYInicial + m begins: 148.33 twips a slot.
  for (int m : {1, 2, 3, 4, 100}) EXPECT_NEAR(g.lineas[m - 1].y1, m * 445.0 / 3, 1e-6) << m;
  EXPECT_EQ(g.lineas[0].color, FuncTurnera::kColorLineaCinco);
  EXPECT_EQ(g.lineas[2].color, FuncTurnera::kColorLineaFuerte);  // the row's last line
  EXPECT_EQ(g.lineas[0].x2, g.anchoHoja);
}

TEST(ArmarGrilla, DeNueveYMediaAVeinteConFilasDeUnaHora) {
  const GeometriaGrilla g =
      FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(3), 1500, Agenda(60, QTime(9, 30), QTime(20, 0)), "---");
  EXPECT_EQ(g.posYFinal - g.posYInicial + 1, 127);
  ASSERT_EQ(g.horas.size(), 12u);
  EXPECT_EQ(g.horas.front().texto, "09:30");
  EXPECT_EQ(g.horas.back().texto, "20:30");        // the last row lies past the closing time
  EXPECT_NEAR(g.lineas[0].y1, 1795.0 / 12, 1e-6);  // 149.58 twips a slot
}

TEST(ArmarGrilla, AltoDeFilaSegunElIntervalo) {
  const std::pair<int, double> casos[] = {{15, 445}, {30, 895}, {45, 1345}, {60, 1795}};
  for (auto [intervalo, alto] : casos) {
    const GeometriaGrilla g = FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(1), 1500,
                                                    Agenda(intervalo, QTime(8, 0), QTime(21, 0)), "---");
    EXPECT_EQ(g.altoIntervalo, alto) << intervalo;
  }
}

TEST(ArmarGrilla, SinAgendaLegibleNoHayFilasNiColumnas) {
  const GeometriaGrilla g = FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(2), 1500, std::nullopt, "---", "x");
  EXPECT_TRUE(g.error);
  EXPECT_TRUE(g.horas.empty());
  EXPECT_TRUE(g.columnasHoja.empty());
  EXPECT_EQ(g.columnas, 6);
}

// The part of the sheet shown: to the right-hand panel and down to the
// bottom strip, which a taller screen keeps at its bottom edge.
TEST(ArmarGrilla, LaParteVisibleDeLaHoja) {
  const AgendaGrilla a = Agenda(15, QTime(9, 0), QTime(20, 0));
  GeometriaGrilla g = FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(3), 1500, a, "---");
  EXPECT_EQ(g.anchoVista, 15360 - 3915 - 2670);
  EXPECT_EQ(g.arribaInferior, 11010);
  EXPECT_EQ(g.altoVista, 11010 - 15 - 1995);
  g = FuncTurnera::Disponer(Pantalla(1920, 1080), Empleados(3), 1500, a, "---");
  EXPECT_EQ(g.arribaInferior, 16200 - 510);
  EXPECT_EQ(g.altoVista, 16200 - 510 - 15 - 1995);
  // A screen without employees still places its panels.
  g = FuncTurnera::Disponer(Pantalla(1024, 768), {}, 1500, a, "---");
  EXPECT_TRUE(g.sinEmpleados);
  EXPECT_EQ(g.anchoVista, 8775);
}

TEST(ArmarGrilla, MaximosDeLasBarras) {
  // Six columns of 1500 on 8775 twips shown: (9000 - 8790) / 2 = 105; the
  // sheet from 09:00 to 20:00 (19950 high) on 9000 shown: 5467.5, to the even
  // 5468. The far edge then lies 15 twips inside what is shown.
  const GeometriaGrilla g =
      FuncTurnera::Disponer(Pantalla(1024, 768), Empleados(3), 1500, Agenda(15, QTime(9, 0), QTime(20, 0)), "---");
  EXPECT_EQ(g.maxScrollH, 105);
  EXPECT_EQ(g.maxScrollV, 5468);
  // A sheet that fits: the maximum is the minimum, never below it.
  EXPECT_EQ(FuncTurnera::MaximoScroll(5000, 8775), FuncTurnera::kScrollMinimo);
  EXPECT_EQ(FuncTurnera::MaximoScroll(8790, 8775), 1);
  const GeometriaGrilla ancha =
      FuncTurnera::Disponer(Pantalla(1920, 1080), Empleados(3), 1500, Agenda(15, QTime(9, 0), QTime(10, 0)), "---");
  EXPECT_EQ(ancha.maxScrollH, 1);
  EXPECT_EQ(ancha.maxScrollV, 1);
}

TEST(ArmarGrilla, PasosDelPad) {
  // Sheet 9000 wide, 8775 shown: the pad stops at (9000 - 8790) / 2 = 105.
  EXPECT_EQ(FuncTurnera::PasoPad(0, 1, 9000, 8775), 100);
  EXPECT_EQ(FuncTurnera::PasoPad(100, 1, 9000, 8775), 105);  // at the right end it stays there
  EXPECT_EQ(FuncTurnera::PasoPad(105, 1, 9000, 8775), 105);
  EXPECT_EQ(FuncTurnera::PasoPad(105, -1, 9000, 8775), 5);
  EXPECT_EQ(FuncTurnera::PasoPad(5, -1, 9000, 8775), 1);  // at 1 it stays at 1
  EXPECT_EQ(FuncTurnera::PasoPad(1, -1, 9000, 8775), 1);
  EXPECT_EQ(FuncTurnera::PasoPad(40, 0, 9000, 8775), 40);
  // A sheet that fits: always 1.
  EXPECT_EQ(FuncTurnera::PasoPad(0, 1, 5000, 8775), 1);
}

TEST(ArmarGrilla, LaLineaDeAhora) {
  Intervalo = 15;
  AltoIntervalo = 300;
  PosYInicial = 96;  // 08:00
  EXPECT_EQ(FuncTurnera::TopLineaAhora(QTime(9, 30)), 1585);
  Intervalo = 0;
  EXPECT_ANY_THROW(FuncTurnera::TopLineaAhora(QTime(9, 30)));
}

class GrillaBase : public ::testing::Test {
 protected:
  void Empleado(const QString& id, const QString& nick, int posLT, const QString& showTurn) {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblEmpleados (id, Nombre, nick, posLT, ShowTurn) VALUES ('%1', '%2', "
                                  "'%2', %3, %4)")
                       .arg(id, nick)
                       .arg(posLT)
                       .arg(showTurn));
  }
  int PosLT(const char* nick) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return static_cast<int>(b.Escalar("SELECT posLT FROM tblEmpleados WHERE nick = ?", {nick}).Entero());
  }
  BaseDatosPrueba base_;
};

// An employee without a column sorting between shown ones used to leave a
// gap: every shown employee after it got its place in the whole list, so
// column c no longer found the employee numbered c.
TEST_F(GrillaBase, LosMostradosSeNumeranSinHuecos) {
  Empleado("1", "ana", 0, "1");
  Empleado("2", "oculta", 1, "0");
  Empleado("3", "bea", 2, "1");
  Empleado("4", "caro", 3, "2");  // any value but 0 has a column
  Empleado("5", "nula", 4, "NULL");
  FuncTurnera::RenumerarPosLT();
  EXPECT_EQ(PosLT("ana"), 0);
  EXPECT_EQ(PosLT("bea"), 1);
  EXPECT_EQ(PosLT("caro"), 2);
  EXPECT_EQ(PosLT("oculta"), 6);
  EXPECT_EQ(PosLT("nula"), 6);
  const auto cols = FuncTurnera::EmpleadosDeLaGrilla();
  ASSERT_EQ(cols.size(), 3u);
  EXPECT_EQ(cols[2].nick, "caro");
}

TEST_F(GrillaBase, LaGrillaCompletaDesdeLaBase) {
  Empleado("1", "ana", 5, "1");
  Empleado("2", "bea", 1, "1");
  const GeometriaGrilla g = FuncTurnera::CalcularGrilla(Pantalla(1024, 768), 1500);
  EXPECT_FALSE(g.error);
  ASSERT_EQ(g.columnasHoja.size(), 6u);
  EXPECT_EQ(g.columnasHoja[0].nick, "bea");
  EXPECT_EQ(g.columnasHoja[1].nick, "ana");
  EXPECT_EQ(PosLT("bea"), 0);
  EXPECT_EQ(PosLT("ana"), 1);
  // The shipped agenda: 09:00 to 21:00 in rows of 15 minutes.
  EXPECT_EQ(g.horas.front().texto, "09:00");
  EXPECT_EQ(g.horas.back().texto, "21:00");
}

TEST_F(GrillaBase, SinEmpleadosConColumnaNoSeArmaNada) {
  Empleado("1", "ana", 0, "0");
  const GeometriaGrilla g = FuncTurnera::CalcularGrilla(Pantalla(1024, 768), 1500);
  EXPECT_TRUE(g.sinEmpleados);
  EXPECT_TRUE(g.columnasHoja.empty());
}

TEST(GrillaAgenda, UnaAgendaIlegibleEsUnError) {
  const char* malas[] = {"DELETE FROM tblFHt", "UPDATE tblFHt SET HInicial = 'nueve'",
                         "UPDATE tblFHt SET intervalo = 0", "UPDATE tblFHt SET HInicial = '22:00:00'"};
  for (const char* sql : malas) {
    BaseDatosPrueba base;
    base.Ejecutar("INSERT INTO tblEmpleados (id, nick, ShowTurn) VALUES ('1', 'ana', 1)");
    base.Ejecutar(sql);
    const GeometriaGrilla g = FuncTurnera::CalcularGrilla(Pantalla(1024, 768), 1500);
    EXPECT_TRUE(g.error) << sql;
    EXPECT_FALSE(g.motivo.isEmpty()) << sql;
  }
}

// The sheet is as wide as its columns, far past 32767 twips, and the column
// width asked for stays inside the grid's limits.
TEST_F(GrillaBase, LaHojaNoDesbordaYElAnchoDeColumnaTieneTope) {
  for (int i = 0; i < 30; ++i) Empleado(QString::number(i + 1), QStringLiteral("e%1").arg(i), i, "1");
  const GeometriaGrilla g = FuncTurnera::CalcularGrilla(Pantalla(1024, 768), 40000);
  EXPECT_EQ(g.anchoCol, FuncTurnera::kAnchoColMaximo);
  EXPECT_EQ(g.anchoHoja, 30.0 * FuncTurnera::kAnchoColMaximo);
  EXPECT_EQ(g.columnasHoja.back().left, 29.0 * FuncTurnera::kAnchoColMaximo);
  EXPECT_EQ(FuncTurnera::LimitarAnchoCol(-100), FuncTurnera::kAnchoColMinimo);
  EXPECT_EQ(FuncTurnera::LimitarAnchoCol(1600), 1600);
}

}  // namespace
