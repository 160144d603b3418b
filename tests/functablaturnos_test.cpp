// The grid's day as values: the cards of the day (which appointments get
// one, where, in which colours) and the side lists renumbered as they are
// read.
#include "appointments/functablaturnos.h"

#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "tests/support/agenda_prueba.h"

namespace {

using FuncTablaTurnos::Tarjeta;
using FuncTurnera::Rectangulo;

FuncTurnera::GeometriaGrilla Hoja() {
  FuncTurnera::MarcoGrilla m;
  m.anchoPantalla = 1024 * 15.0;
  m.altoPantalla = 768 * 15.0;
  return FuncTurnera::CalcularGrilla(m, 1500);
}

TEST(Tarjeta, LaTarjetaYSuSombraEnLaHoja) {
  BaseDatosPrueba base;
  agendaprueba::Cargar(base);
  const FuncTurnera::GeometriaGrilla g = Hoja();
  // 10:00 on an agenda from 09:00 in rows of 15 minutes, second column, nine
  // slots.
  Rectangulo t, s;
  FuncTablaTurnos::ColocarTarjeta(g, 12, 1, 9, t, s);
  EXPECT_NEAR(t.top, 1780, 1e-6);
  EXPECT_EQ(t.left, 1510);
  EXPECT_EQ(t.width, 1450);
  EXPECT_EQ(t.height, 1275);
  EXPECT_NEAR(s.top, 1830, 1e-6);
  EXPECT_EQ(s.left, 1560);
  EXPECT_EQ(s.width, 1450);
  EXPECT_EQ(s.height, 1275);
  // A length of 0 (or less) is drawn one slot high instead of a card of no
  // height (148.33 - 10, to 138, less 50).
  for (int largo : {0, -3, 1}) {
    FuncTablaTurnos::ColocarTarjeta(g, 0, 0, largo, t, s);
    EXPECT_EQ(t.height, 88) << largo;
  }
}

TEST(Tarjeta, LasTarjetasDelDia) {
  BaseDatosPrueba base;
  FuncSql::CargarIdioma();
  agendaprueba::Cargar(base);
  const std::vector<Tarjeta> t = FuncTablaTurnos::TarjetasDelDia(Hoja(), agendaprueba::kDia);
  // The bin, an employee without a column, a start before the agenda and
  // another day get none.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].id, 1001);
  EXPECT_EQ(t[0].columna, 1);
  EXPECT_EQ(t[0].Caption(), "Laura Pérez\r\nCorte");
  EXPECT_EQ(t[0].Tag(), "1001");
  EXPECT_NEAR(t[0].rect.top, 1780, 1e-6);
  EXPECT_EQ(t[0].colores.fondo, FuncTablaTurnos::kColorCaraBoton);
  // A cancelled one: button text on red, in highlight text, one slot high.
  EXPECT_EQ(t[1].id, 1002);
  EXPECT_EQ(t[1].columna, 0);
  EXPECT_EQ(t[1].colores.fondo, FuncTablaTurnos::kColorTextoBoton);
  EXPECT_EQ(t[1].colores.texto, FuncTablaTurnos::kColorTextoResaltado);
  EXPECT_EQ(t[1].colores.sombra, FuncTablaTurnos::kColorRojo);
  EXPECT_EQ(t[1].rect.height, 88);
  // The employee is matched by nick whatever its letter case; the service by
  // the text of its number ("7" is not the service "007").
  EXPECT_EQ(t[2].id, 1003);
  EXPECT_EQ(t[2].columna, 2);
  EXPECT_EQ(t[2].idEmp, "3");
  EXPECT_EQ(t[2].colores.fondo, 0x80FF80u);
  EXPECT_EQ(t[2].servicio, "");
}

TEST(Tarjeta, ColoresPorEstado) {
  const std::pair<int, quint32> dibujados[] = {
      {5, 0x80FF80}, {6, 0x80C0FF}, {7, 0x0080FF}, {8, 0x8080FF}, {9, 0x0000FF}};
  for (auto [lugar, color] : dibujados) {
    EXPECT_TRUE(FuncTablaTurnos::ColoresDe(lugar).dibuja) << lugar;
    EXPECT_EQ(FuncTablaTurnos::ColoresDe(lugar).fondo, color) << lugar;
    EXPECT_EQ(FuncTablaTurnos::ColoresDe(lugar).sombra, FuncTablaTurnos::kColorSombra) << lugar;
  }
  for (int lugar : {0, 2, 3, 10, -1}) EXPECT_FALSE(FuncTablaTurnos::ColoresDe(lugar).dibuja) << lugar;
  EXPECT_EQ(FuncTablaTurnos::ColorReal(FuncTablaTurnos::kColorTextoBoton), 0u);
  EXPECT_EQ(FuncTablaTurnos::ColorReal(0x80FF80), 0x80FF80u);
  EXPECT_EQ(FuncTablaTurnos::ColorDeTexto("-2147483633"), FuncTablaTurnos::kColorCaraBoton);
  EXPECT_EQ(FuncTablaTurnos::ColorDeTexto("65280"), 0xFF00u);
  EXPECT_EQ(FuncTablaTurnos::ColorDeTexto("verde"), FuncTablaTurnos::kColorCaraBoton);
}

TEST(Tarjeta, SumarIntervalo) {
  const struct {
    int intervalo;
    const char* hora;
    const char* esperado;
  } casos[] = {{30, "09:00", "09:30"}, {30, "23:45", "00:15"}, {15, "10:15", "10:30"}, {60, "09:30:00", "10:30"}};
  for (const auto& c : casos) {
    Intervalo = c.intervalo;
    EXPECT_EQ(FuncTablaTurnos::SumarIntervalo(c.hora), c.esperado) << c.hora;
  }
}

class ListasLaterales : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every write of a position is counted.
    base_.Ejecutar("CREATE TABLE escrituras (id INTEGER)");
    base_.Ejecutar(
        "CREATE TRIGGER cuenta AFTER UPDATE OF posY ON tblTurnos BEGIN INSERT INTO escrituras VALUES (NEW.id); END");
  }
  void Turno(int id, int lugar, const char* posY, const char* nombre) {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (id, fecha, posX, posY, lugar, nombre, color) VALUES "
                                  "(%1, '2025-06-17', 'ana', %2, %3, '%4', '65280')")
                       .arg(id)
                       .arg(posY)
                       .arg(lugar)
                       .arg(nombre));
  }
  int Escrituras() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return int(b.Escalar("SELECT COUNT(*) FROM escrituras").Entero());
  }
  int PosY(int id) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return int(b.Escalar("SELECT posY FROM tblTurnos WHERE id = ?", {id}).Entero());
  }
  BaseDatosPrueba base_;
};

TEST_F(ListasLaterales, DoceEnLaPapeleraSeNumeranYSeMuestranLasDiezUltimas) {
  // Positions with gaps and a tie (two sent while the grid stayed open).
  const char* pos[] = {"3", "7", "7", "9", "12", "15", "20", "21", "30", "31", "40", "NULL"};
  for (int i = 0; i < 12; ++i) Turno(2001 + i, 2, pos[i], QStringLiteral("c%1").arg(i).toUtf8().constData());
  Turno(3001, 3, "1", "guardado");
  const quint64 version1 = FuncTurnera::VersionTurnos();
  const FuncTablaTurnos::ListaLateral l = FuncTablaTurnos::LeerListaLateral(2);
  EXPECT_EQ(l.cantidad, 12);
  ASSERT_EQ(l.elementos.size(), 10u);
  EXPECT_EQ(l.elementos[0].id, 2011);  // 40, the newest
  EXPECT_EQ(l.elementos[0].color, 0xFF00u);
  // No position: the oldest. The tie keeps the order of the numbers.
  EXPECT_EQ(PosY(2012), 1);
  EXPECT_EQ(PosY(2001), 2);
  EXPECT_EQ(PosY(2002), 3);
  EXPECT_EQ(PosY(2003), 4);
  EXPECT_EQ(PosY(2011), 12);
  EXPECT_NE(FuncTurnera::VersionTurnos(), version1);  // the feed sees the change
  EXPECT_EQ(PosY(3001), 1);                           // the saved list is not touched
  // Every row moved here; the next load finds them in place and writes
  // nothing.
  const int primeras = Escrituras();
  EXPECT_EQ(primeras, 12);
  const quint64 version2 = FuncTurnera::VersionTurnos();
  const FuncTablaTurnos::ListaLateral otra = FuncTablaTurnos::LeerListaLateral(2);
  EXPECT_EQ(otra.cantidad, 12);
  EXPECT_EQ(Escrituras(), primeras);
  EXPECT_EQ(FuncTurnera::VersionTurnos(), version2);
}

TEST_F(ListasLaterales, SoloSeEscribeLoQueCambia) {
  Turno(2001, 2, "1", "a");
  Turno(2002, 2, "2", "b");
  Turno(2003, 2, "5", "c");
  FuncTablaTurnos::LeerListaLateral(2);
  EXPECT_EQ(Escrituras(), 1);
  EXPECT_EQ(PosY(2003), 3);
  EXPECT_EQ(FuncTablaTurnos::LeerListaLateral(3).cantidad, 0);
}

// How many each list holds is kept by the writes themselves (the lists are
// not counted when they are read): sending to a list, taking out of it,
// moving between the two and deleting.
TEST_F(ListasLaterales, LaCuentaSigueALasEscrituras) {
  Turno(2001, 2, "1", "a");
  Turno(2002, 2, "2", "b");
  Turno(2003, 3, "1", "c");
  Turno(2004, 1, "100", "d");
  auto cuentas = [] {
    return std::pair{FuncTablaTurnos::LeerListaLateral(2).cantidad, FuncTablaTurnos::LeerListaLateral(3).cantidad};
  };
  EXPECT_EQ(cuentas(), (std::pair{2, 1}));
  base_.Ejecutar("UPDATE tblTurnos SET lugar = 3, posY = 2 WHERE id = 2002");
  EXPECT_EQ(cuentas(), (std::pair{1, 2}));
  base_.Ejecutar("UPDATE tblTurnos SET lugar = 2, posY = 2 WHERE id = 2004");
  base_.Ejecutar("UPDATE tblTurnos SET nombre = 'e' WHERE id = 2004");
  EXPECT_EQ(cuentas(), (std::pair{2, 2}));
  base_.Ejecutar("UPDATE tblTurnos SET lugar = 1 WHERE id = 2003");
  base_.Ejecutar("DELETE FROM tblTurnos WHERE id = 2001");
  const FuncTablaTurnos::ListaLateral papelera = FuncTablaTurnos::LeerListaLateral(2);
  EXPECT_EQ(papelera.cantidad, 1);
  ASSERT_EQ(papelera.elementos.size(), 1u);
  EXPECT_EQ(papelera.elementos[0].nombre, "e");
  EXPECT_EQ(PosY(2004), 1);  // renumbered: the gap left was seen
  const FuncTablaTurnos::ListaLateral guardados = FuncTablaTurnos::LeerListaLateral(3);
  EXPECT_EQ(guardados.cantidad, 1);
  EXPECT_EQ(PosY(2002), 1);
}

}  // namespace
