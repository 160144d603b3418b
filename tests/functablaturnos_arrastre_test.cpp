// The grid's pointer arithmetic: the cell under a point, the selection
// frame, where a dropped card lands, the border areas that scroll a drag,
// the selection kept in view, a stretched card's length and the column order
// written by a dragged header.
#include "appointments/functablaturnos_arrastre.h"

#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "tests/support/agenda_prueba.h"

namespace {

using FuncTablaTurnos::Paso;
using FuncTablaTurnos::Zona;
using FuncTurnera::GeometriaGrilla;
using FuncTurnera::Rectangulo;

// The sheet of the fixture at 1024 x 768: columns of 1500 twips, 148.33
// twips a slot from 09:00 (slot 108) to 20:00 (slot 240).
GeometriaGrilla Hoja() {
  FuncTurnera::MarcoGrilla m;
  m.anchoPantalla = 1024 * 15.0;
  m.altoPantalla = 768 * 15.0;
  return FuncTurnera::CalcularGrilla(m, 1500);
}

qint64 Valor(const QString& sql, const bd::Params& p = {}) {
  bd::Bd b("prueba");
  bd::Uso u(b);
  return b.Escalar(sql, p).Entero();
}

class Arrastre : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    agendaprueba::Cargar(base_);
    g_ = Hoja();
    s_ = g_.AltoSlot();
  }
  BaseDatosPrueba base_;
  GeometriaGrilla g_;
  double s_ = 0;
};

TEST_F(Arrastre, LaCeldaBajoUnPunto) {
  ASSERT_EQ(g_.anchoCol, 1500);
  ASSERT_NEAR(s_, 445.0 / 3, 1e-9);
  struct Caso {
    double x, y, columna, fila;
  };
  // The whole part, except within 0.005 of the next whole number.
  const Caso casos[] = {
      {0, 0, 0, 0},          {4490, 0, 2, 0},          {4495, 0, 3, 0}, {1492, 0, 0, 0},
      {1493, 0, 1, 0},       {0, 5 * 445.0 / 3, 0, 5}, {0, 741, 0, 5},  {0, 740, 0, 4},
      {8999, 19949, 6, 134}, {-1000, -300, -1, -2},
  };
  for (const Caso& c : casos) {
    const FuncTablaTurnos::CeldaHoja r = FuncTablaTurnos::CeldaEn(g_, c.x, c.y);
    EXPECT_EQ(r.columna, c.columna) << c.x << "," << c.y;
    EXPECT_EQ(r.fila, c.fila) << c.x << "," << c.y;
  }
  // The frame over a cell; the tip and header only for a cell of the sheet.
  EXPECT_EQ(FuncTablaTurnos::MarcoCelda(g_, 2, 12), (Rectangulo{3010, 1790, 1515, 150}));
  EXPECT_TRUE(FuncTablaTurnos::CeldaConEncabezado(g_, 5, 0));
  EXPECT_FALSE(FuncTablaTurnos::CeldaConEncabezado(g_, 6, 0));
  EXPECT_FALSE(FuncTablaTurnos::CeldaConEncabezado(g_, 0, -1));
  // Columns 3 to 5 fill the sheet: no employee.
  EXPECT_EQ(FuncTablaTurnos::EmpleadoDeColumna(g_, 2), "3");
  EXPECT_EQ(FuncTablaTurnos::EmpleadoDeColumna(g_, 3), "");
  EXPECT_EQ(FuncTablaTurnos::EmpleadoDeColumna(g_, -1), "");
}

// A card is dropped where its ghost's top-left corner is; the last slot of
// the agenda and anything above the first row are outside the book.
TEST_F(Arrastre, DondeCaeUnaTarjeta) {
  // Held 30 twips right of and 200 below its corner, let go at (1540, 2000).
  const Rectangulo f = FuncTablaTurnos::LugarFantasma(1450, 1275, 1540, 2000, 30, 200);
  EXPECT_EQ(f, (Rectangulo{1510, 1800, 1450, 1275}));
  FuncTablaTurnos::Caida c = FuncTablaTurnos::CaidaEn(g_, f.left, f.top);
  EXPECT_TRUE(c.valida);
  EXPECT_EQ(c.columna, 1);
  EXPECT_EQ(c.fila, 120);  // 10:00, absolute
  struct Caso {
    double y;
    bool valida;
    double fila;
  };
  const Caso casos[] = {
      {131 * 445.0 / 3 + 10, true, 239},   // the row before the last slot
      {132 * 445.0 / 3 + 10, false, 240},  // the agenda's last slot
      {0, true, 108},
      {-100, false, 107},
  };
  for (const Caso& k : casos) {
    c = FuncTablaTurnos::CaidaEn(g_, 10, k.y);
    EXPECT_EQ(c.valida, k.valida) << k.y;
    EXPECT_EQ(c.fila, k.fila) << k.y;
  }
  // The column is not checked: a filler column is a drop like any other.
  c = FuncTablaTurnos::CaidaEn(g_, 5 * 1500 + 10, 0);
  EXPECT_TRUE(c.valida);
  EXPECT_EQ(c.columna, 5);
  // A sheet without rows takes no drop.
  EXPECT_FALSE(FuncTablaTurnos::CaidaEn(GeometriaGrilla{}, 0, 0).valida);
}

TEST_F(Arrastre, LasZonasDeLosBordesDesplazanCadaDosInformes) {
  struct Caso {
    Zona zona;
    std::optional<Paso> paso;
  };
  const Caso casos[] = {
      {Zona::Horas, Paso{-1, 0}},        {Zona::Encabezado, Paso{0, -1}},  {Zona::BarraSuperior, Paso{0, -1}},
      {Zona::BandaInferior, Paso{0, 1}}, {Zona::PanelDerecho, Paso{1, 0}}, {Zona::BarraIzquierda, Paso{-1, 0}},
      {Zona::OtroPanel, Paso{0, 0}},     {Zona::Hoja, std::nullopt},       {Zona::Otra, std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncTablaTurnos::PasoDeZona(c.zona), c.paso) << int(c.zona);

  int contador = 0;
  Paso p;
  EXPECT_FALSE(FuncTablaTurnos::InformeArrastre(contador, Zona::BandaInferior, p));
  EXPECT_TRUE(FuncTablaTurnos::InformeArrastre(contador, Zona::BandaInferior, p));
  EXPECT_EQ(p, (Paso{0, 1}));
  EXPECT_EQ(contador, 0);
  // The sheet and other controls leave the count; another panel clears it.
  EXPECT_FALSE(FuncTablaTurnos::InformeArrastre(contador, Zona::Horas, p));
  EXPECT_FALSE(FuncTablaTurnos::InformeArrastre(contador, Zona::Hoja, p));
  EXPECT_EQ(contador, 1);
  EXPECT_FALSE(FuncTablaTurnos::InformeArrastre(contador, Zona::OtroPanel, p));
  EXPECT_EQ(contador, 0);
  EXPECT_FALSE(FuncTablaTurnos::InformeArrastre(contador, Zona::Horas, p));
  EXPECT_TRUE(FuncTablaTurnos::InformeArrastre(contador, Zona::Horas, p));
  EXPECT_EQ(p, (Paso{-1, 0}));
}

TEST_F(Arrastre, LaSeleccionSeMantieneALaVista) {
  const Rectangulo visible{200, 400, 8775, 9000};
  struct Caso {
    Rectangulo marco;
    std::vector<Paso> pasos;
  };
  const Caso casos[] = {
      {{1510, 1790, 1515, 150}, {}},
      {{7510, 1790, 1515, 150}, {{1, 0}}},
      {{10, 1790, 1515, 150}, {{-1, 0}}},
      {{1510, 9300, 1515, 150}, {{0, 1}}},
      {{1510, 300, 1515, 150}, {{0, -1}}},
      // Past two edges at once: right before down, in that order.
      {{7510, 9300, 1515, 150}, {{1, 0}, {0, 1}}},
      // Wider than what is shown: both ways.
      {{100, 1790, 9000, 150}, {{1, 0}, {-1, 0}}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncTablaTurnos::PasosSeguirSeleccion(c.marco, visible), c.pasos) << c.marco.left << "," << c.marco.top;
}

TEST_F(Arrastre, UnaTarjetaEstirada) {
  // The stretch strip: the last 50 twips of the card.
  const Rectangulo t{1510, 1780, 1450, 1275};
  EXPECT_FALSE(FuncTablaTurnos::EnZonaEstirar(t, 1225));
  EXPECT_TRUE(FuncTablaTurnos::EnZonaEstirar(t, 1226));
  // Less than a slot keeps the height it had.
  EXPECT_EQ(FuncTablaTurnos::AltoEstirado(1275, s_ - 1.5, s_), 1275);
  EXPECT_EQ(FuncTablaTurnos::AltoEstirado(1275, s_ - 0.5, s_), s_ - 0.5);
  EXPECT_EQ(FuncTablaTurnos::AltoEstirado(1275, 4000, s_), 4000);
  // To the nearest whole slot, a half to the even one.
  struct Caso {
    double ranuras;
    int largo;
  };
  for (const Caso c : {Caso{2.5, 2}, Caso{3.5, 4}, Caso{2.49, 2}, Caso{2.51, 3}, Caso{0.6, 1}, Caso{9 - 60 / s_, 9}})
    EXPECT_EQ(FuncTablaTurnos::LargoEstirado(c.ranuras * s_, s_), c.largo) << c.ranuras;

  // The length and the change mark of a saved appointment; no other column.
  const quint64 version = FuncTurnera::VersionTurnos();
  const FuncTablaTurnos::Estirado e = FuncTablaTurnos::GuardarLargo(1001, 2);
  EXPECT_TRUE(e.guardado);
  EXPECT_EQ(e.turno.posX, "bea");
  EXPECT_EQ(e.turno.fecha, agendaprueba::kDia);
  EXPECT_EQ(e.turno.posY, 120);
  EXPECT_EQ(Valor("SELECT ocup FROM tblTurnos WHERE id = 1001"), 2);
  EXPECT_EQ(Valor("SELECT cambio FROM tblTurnos WHERE id = 1001"), 2);
  EXPECT_EQ(Valor("SELECT posY FROM tblTurnos WHERE id = 1001"), 120);
  EXPECT_EQ(Valor("SELECT ocup FROM tblTurnos WHERE id = 1003"), 6);
  EXPECT_NE(FuncTurnera::VersionTurnos(), version);  // the feed sees the change
}

// A stretch goes as far as the one rule of a free start takes the length from
// the card's start (the past left aside) and never below the stored length;
// the write cuts what goes further, and writes nothing for the same length.
TEST_F(Arrastre, UnEstiradoSeDetieneDondeLaReglaDeReservaLoRechaza) {
  base_.Ejecutar(
      "INSERT INTO tblTurnos (id, fecha, posX, posY, ocup, lugar, cambio, nombre) VALUES "
      "(1010, '2025-06-17', 'ana', 132, 3, 1, 1, 'Ada'), (1011, '2025-06-17', 'ana', 180, 3, 1, 1, 'Bel'), "
      "(1012, '2025-06-17', 'ana', 190, 3, 1, 1, 'Cris')");
  struct Caso {
    qint64 id;
    int maximo;
    const char* por;
  } casos[] = {
      {1001, 24, "the end of bea's working hours, 12:00"},
      {1010, 12, "ana's block at 12:00"},
      {1011, 10, "the next appointment, at 15:50"},
      {1003, 6, "caro works no hours that day: only shorter"},
      {1005, 0, "in the bin, not on the grid"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncTablaTurnos::LargoMaximoEstirado(c.id), c.maximo) << c.por;
  // Stretched past the next appointment: cut where it starts, and booked.
  EXPECT_EQ(FuncTablaTurnos::GuardarLargo(1011, 40).turno.ocup, 10);
  EXPECT_EQ(Valor("SELECT ocup FROM tblTurnos WHERE id = 1011"), 10);
  EXPECT_FALSE(FuncTablaTurnos::GuardarLargo(1011, 10).guardado);
  EXPECT_EQ(FuncTablaTurnos::GuardarLargo(1011, 0).turno.ocup, 1);
  EXPECT_FALSE(FuncTablaTurnos::GuardarLargo(1005, 5).guardado);
  EXPECT_EQ(Valor("SELECT ocup FROM tblTurnos WHERE id = 1005"), 3);
  // The closing time: the agenda ending at 17:00 stops Cris there.
  base_.Ejecutar("UPDATE tblFHt SET Hfinal = '17:00:00'");
  ASSERT_TRUE(FuncTurnera::CargarAgenda());
  EXPECT_EQ(FuncTablaTurnos::LargoMaximoEstirado(1012), 14);
}

TEST_F(Arrastre, ElDestinoDeUnaColumnaArrastrada) {
  EXPECT_EQ(FuncTablaTurnos::ColumnaEn(g_, 0), 0);
  EXPECT_EQ(FuncTablaTurnos::ColumnaEn(g_, 4499), 2);
  EXPECT_EQ(FuncTablaTurnos::ColumnaEn(g_, 9000), -1);
  // The nearest line between two headers; past the last header's left line
  // (or before the first) the move is abandoned.
  struct Caso {
    double x;
    int destino;
  };
  for (const Caso c : {Caso{0, 0}, Caso{740, 0}, Caso{760, 1}, Caso{4400, 3}, Caso{8200, 5}, Caso{8300, -1},
                       Caso{-700, 0}, Caso{-800, -1}})
    EXPECT_EQ(FuncTablaTurnos::ColumnaDestino(g_, c.x), c.destino) << c.x;
  EXPECT_EQ(FuncTablaTurnos::XMarcador(g_, 1), 1530);
}

// Dragged columns keep their employee's column by the employee's id (text
// keys: "007" is not "7"), the columns between shift by one.
TEST_F(Arrastre, ElOrdenDeLasColumnas) {
  base_.Ejecutar("DELETE FROM tblEmpleados");
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, nick, Nombre, ShowTurn, posLT) VALUES ('1', 'ana', 'Ana', 1, 0), "
      "('7', 'bea', 'Bea', 1, 1), ('3', 'caro', 'Caro', 1, 2), ('007', 'dani', 'Dani', 1, 3), "
      "('9', 'eva', 'Eva', 0, 6)");
  const auto orden = [] {
    bd::Bd b("prueba");
    bd::Uso u(b);
    const bd::Recordset rs = b.OpenRecordset("SELECT id FROM tblEmpleados ORDER BY posLT, id");
    QStringList r;
    for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
    return r.join(',');
  };
  // Position 3 before position 1: it takes 1, 1 and 2 move to 2 and 3.
  FuncTablaTurnos::MoverColumna("007", 3, 1);
  EXPECT_EQ(orden(), "1,007,7,3,9");
  EXPECT_EQ(Valor("SELECT posLT FROM tblEmpleados WHERE id = '7'"), 2);
  // Position 1 before position 3: it takes 2, 2 moves to 1.
  FuncTablaTurnos::MoverColumna("007", 1, 3);
  EXPECT_EQ(orden(), "1,7,007,3,9");
  // Onto itself, or a column without an employee: nothing.
  FuncTablaTurnos::MoverColumna("7", 1, 1);
  FuncTablaTurnos::MoverColumna("", 4, 0);
  EXPECT_EQ(orden(), "1,7,007,3,9");
  EXPECT_EQ(Valor("SELECT posLT FROM tblEmpleados WHERE id = '9'"), 6);

  // Both writes or neither: a second write that fails leaves the first undone.
  base_.Ejecutar(
      "CREATE TRIGGER falla BEFORE UPDATE ON tblEmpleados WHEN NEW.posLT = 0 AND OLD.id = '3' "
      "BEGIN SELECT RAISE(ABORT, 'falla'); END");
  EXPECT_ANY_THROW(FuncTablaTurnos::MoverColumna("3", 3, 0));
  EXPECT_EQ(orden(), "1,7,007,3,9");
  EXPECT_EQ(Valor("SELECT posLT FROM tblEmpleados WHERE id = '1'"), 0);
  EXPECT_EQ(Valor("SELECT posLT FROM tblEmpleados WHERE id = '3'"), 3);
}

}  // namespace
