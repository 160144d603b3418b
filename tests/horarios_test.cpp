// Working hours: how a day's ranges are stored, and that every stored form of
// a day reads back as the ranges it describes.
#include "appointments/horarios.h"

#include <gtest/gtest.h>

#include "appointments/turnos.h"
#include "core/funcsql.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using Horarios::Tramo;
using Tramos = std::vector<Tramo>;

QTime H(const char* t) { return QTime::fromString(t, "HH:mm"); }
Tramo T(const char* a, const char* b) { return {H(a), H(b)}; }

std::string Texto(const Tramos& ts) {
  std::string r;
  for (const Tramo& t : ts)
    r += (r.empty() ? "" : ", ") + t.desde.toString("HH:mm").toStdString() + "-" +
         t.hasta.toString("HH:mm").toStdString();
  return r;
}

class HorariosGuardados : public ::testing::Test {
 protected:
  void SetUp() override {
    // Agenda from 09:00 to 20:00.
    PosYInicial = 108;
    PosYFinal = 240;
  }
  BaseDatosPrueba db_;
};

TEST_F(HorariosGuardados, LosTramosSeGuardanComoUnaFranjaOComoSusHuecos) {
  struct Caso {
    Tramos rangos;
    Tramos filas;   // rows stored
    Tramos leidos;  // ranges read back
  } casos[] = {
      {{T("10:00", "14:00")}, {T("10:00", "14:00")}, {T("10:00", "14:00")}},
      {{T("09:30", "13:00"), T("15:00", "19:00")},
       {T("09:00", "09:30"), T("13:00", "15:00"), T("19:00", "20:00")},
       {T("09:30", "13:00"), T("15:00", "19:00")}},
      {{T("09:00", "11:00"), T("12:00", "14:00"), T("16:00", "18:00")},
       {T("09:00", "09:00"), T("11:00", "12:00"), T("14:00", "16:00"), T("18:00", "20:00")},
       {T("09:00", "11:00"), T("12:00", "14:00"), T("16:00", "18:00")}},
      // Out of order, overlapping and touching ranges are joined first.
      {{T("15:00", "19:00"), T("10:00", "12:00"), T("11:00", "13:00"), T("19:00", "20:00")},
       {T("09:00", "10:00"), T("13:00", "15:00"), T("20:00", "20:00")},
       {T("10:00", "13:00"), T("15:00", "20:00")}},
      // Ranges outside the agenda widen the outer gaps.
      {{T("08:00", "10:00"), T("12:00", "21:00")},
       {T("08:00", "08:00"), T("10:00", "12:00"), T("21:00", "21:00")},
       {T("08:00", "10:00"), T("12:00", "21:00")}},
      // Empty and reversed ranges are dropped.
      {{T("12:00", "12:00"), T("14:00", "13:00"), T("10:00", "11:00")}, {T("10:00", "11:00")}, {T("10:00", "11:00")}},
      {{}, {}, {}},
  };
  const QDate dia(2024, 3, 5);
  for (const Caso& c : casos) {
    const std::string nombre = Texto(c.rangos);
    EXPECT_EQ(Texto(Horarios::Codificar(c.rangos)), Texto(c.filas)) << nombre;
    Horarios::GuardarDia("1", dia, c.rangos);
    EXPECT_EQ(Texto(Horarios::VentanaDelDia("1", dia)), Texto(c.leidos)) << nombre;
  }
}

TEST_F(HorariosGuardados, GuardarUnDiaLoReemplazaYNoTocaOtrosDiasNiEmpleados) {
  const QDate lunes(2024, 3, 4), martes(2024, 3, 5);
  Horarios::GuardarDia("1", lunes, {T("10:00", "12:00"), T("14:00", "18:00")});
  Horarios::GuardarDia("1", martes, {T("09:00", "13:00")});
  Horarios::GuardarDia("2", lunes, {T("11:00", "19:00")});
  Horarios::GuardarDia("1", lunes, {T("10:00", "16:00")});

  bd::Bd b("prueba");
  FuncSql::AbrirBD(b);
  EXPECT_EQ(b.Escalar("SELECT COUNT(*) FROM tblFrancos WHERE ProfID = '1' AND Dia = '2024-03-04'").Entero(), 1);
  EXPECT_EQ(Texto(Horarios::VentanaDelDia("1", lunes)), "10:00-16:00");
  EXPECT_EQ(Texto(Horarios::VentanaDelDia("1", martes)), "09:00-13:00");
  EXPECT_EQ(Texto(Horarios::VentanaDelDia("2", lunes)), "11:00-19:00");

  // No range: the employee does not work that day.
  Horarios::GuardarDia("1", lunes, {});
  EXPECT_EQ(b.Escalar("SELECT COUNT(*) FROM tblFrancos WHERE ProfID = '1' AND Dia = '2024-03-04'").Entero(), 0);
  EXPECT_TRUE(Horarios::VentanaDelDia("1", lunes).empty());
}

TEST_F(HorariosGuardados, UnDiaGuardadoSeLeeIgualDigaLoQueDigaLuegoLaAgenda) {
  const QDate dia(2024, 3, 5);
  Horarios::GuardarDia("1", dia, {T("09:30", "13:00"), T("15:00", "19:00")});
  PosYInicial = 96;  // 08:00
  PosYFinal = 264;   // 22:00
  EXPECT_EQ(Texto(Horarios::VentanaDelDia("1", dia)), "09:30-13:00, 15:00-19:00");
}

TEST_F(HorariosGuardados, LasFilasEscritasAManoSeLeenComoElDiaQueDescriben) {
  struct Caso {
    const char* filas;  // VALUES of (Horadesde, Horahasta)
    const char* leido;
  } casos[] = {
      {"('10:00:00', '14:00:00')", "10:00-14:00"},
      {"('10:00', '14:00')", "10:00-14:00"},
      // The same window saved twice is still one window.
      {"('10:00:00', '14:00:00'), ('10:00:00', '14:00:00')", "10:00-14:00"},
      // Gaps in any row order.
      {"('19:00:00', '20:00:00'), ('09:00:00', '09:30:00'), ('13:00:00', '15:00:00')", "09:30-13:00, 15:00-19:00"},
      // A window of no length, and a row that holds no time.
      {"('10:00:00', '10:00:00')", ""},
      {"('', '')", ""},
      {"('', ''), ('10:00:00', '14:00:00')", "10:00-14:00"},
  };
  const QDate dia(2024, 3, 5);
  for (const Caso& c : casos) {
    db_.Ejecutar("DELETE FROM tblFrancos");
    db_.Ejecutar(QString("INSERT INTO tblFrancos (Horadesde, Horahasta) VALUES ") + c.filas);
    db_.Ejecutar("UPDATE tblFrancos SET Dia = '2024-03-05', ProfID = '1'");
    EXPECT_EQ(Texto(Horarios::VentanaDelDia("1", dia)), c.leido) << c.filas;
  }
}

}  // namespace
