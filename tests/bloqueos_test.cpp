// The block editor's writes: a new block's number, what a block stores, the
// refusals that write nothing, an edit that changes only its times and
// reason, and a delete of that block alone.
#include "appointments/bloqueos.h"

#include <gtest/gtest.h>

#include "platform/bd.h"
#include "tests/support/agenda_prueba.h"

namespace {

using FuncTurnera::RechazoBloqueo;

const QDate kDia = agendaprueba::kDia;

class Bloqueos : public ::testing::Test {
 protected:
  void SetUp() override { agendaprueba::Cargar(base_); }

  static QString Fila(qint64 id) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT Dia || '|' || Horadesde || '|' || Horahasta || '|' || ProfID || '|' || Motivo FROM tblBloqueos "
        "WHERE ID = ?",
        {id});
    return rs.Vacio() ? QString() : rs.ValorEn(0, 0).Texto();
  }
  static qint64 Cuantos() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar("SELECT COUNT(*) FROM tblBloqueos").Entero();
  }

  BaseDatosPrueba base_;
};

TEST_F(Bloqueos, UnBloqueoNuevoTomaElNumeroSiguiente) {
  // Block 1 is the fixture's: the next is 2, its times in the stored form,
  // the reason as typed (an apostrophe is a value like any other).
  FuncTurnera::BloqueoGuardado r = FuncTurnera::GuardarBloqueo(0, "2", kDia, "9:30", "10:45:00", "Curso d'O");
  EXPECT_TRUE(r.guardado);
  EXPECT_EQ(r.id, 2);
  EXPECT_EQ(Fila(2), "2025-06-17|09:30:00|10:45:00|2|Curso d'O");
  // After 1, 2 and 7, the next is 8.
  base_.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) "
      "VALUES ('2025-06-18', '09:00:00', '10:00:00', '1', 'x', 7)");
  r = FuncTurnera::GuardarBloqueo(0, "007", kDia.addDays(2), "12:00:00", "13:00:00", "Médico");
  EXPECT_EQ(r.id, 8);
  EXPECT_EQ(Fila(8), "2025-06-19|12:00:00|13:00:00|007|Médico");
  // An empty table starts at 1.
  base_.Ejecutar("DELETE FROM tblBloqueos");
  EXPECT_EQ(FuncTurnera::GuardarBloqueo(0, "1", kDia, "12:00", "13:00", "x").id, 1);
}

TEST_F(Bloqueos, LoQueSeRechazaNoEscribeNada) {
  struct Caso {
    const char* desde;
    const char* hasta;
    const char* motivo;
    const char* empleado;
    RechazoBloqueo rechazo;
  };
  const Caso casos[] = {
      {"", "13:00:00", "Almuerzo", "1", RechazoBloqueo::Incompleto},
      {"12:00:00", "", "Almuerzo", "1", RechazoBloqueo::Incompleto},
      {"12:00:00", "13:00:00", "", "1", RechazoBloqueo::Incompleto},
      {"12:00:00", "13:00:00", "   ", "1", RechazoBloqueo::Incompleto},
      {"mediodía", "13:00:00", "Almuerzo", "1", RechazoBloqueo::Incompleto},
      {"12:00:00", "12:00:00", "Almuerzo", "1", RechazoBloqueo::FinNoPosterior},
      {"13:00:00", "12:00:00", "Almuerzo", "1", RechazoBloqueo::FinNoPosterior},
      // A column that fills the sheet has no employee.
      {"12:00:00", "13:00:00", "Almuerzo", "", RechazoBloqueo::SinEmpleado},
  };
  for (const Caso& c : casos) {
    const FuncTurnera::BloqueoGuardado r = FuncTurnera::GuardarBloqueo(0, c.empleado, kDia, c.desde, c.hasta, c.motivo);
    EXPECT_EQ(r.rechazo, c.rechazo) << c.desde << " " << c.hasta << " " << c.motivo;
    EXPECT_FALSE(r.guardado);
  }
  EXPECT_EQ(Cuantos(), 1);
  // An edit refused leaves the block as it was.
  EXPECT_EQ(FuncTurnera::GuardarBloqueo(1, "", kDia, "14:00:00", "13:30:00", "Otro").rechazo,
            RechazoBloqueo::FinNoPosterior);
  EXPECT_EQ(Fila(1), "2025-06-17|12:00:00|13:00:00|1|Almuerzo");
}

TEST_F(Bloqueos, EditarCambiaSoloHorasYMotivo) {
  const auto b = FuncTurnera::LeerBloqueo(1);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->idEmp, "1");
  EXPECT_EQ(b->dia, kDia);
  EXPECT_EQ(b->desdeTexto, "12:00:00");
  EXPECT_EQ(b->motivo, "Almuerzo");
  EXPECT_FALSE(FuncTurnera::LeerBloqueo(99));
  // The employee and day given are not the block's: they do not change.
  const FuncTurnera::BloqueoGuardado r =
      FuncTurnera::GuardarBloqueo(1, "3", kDia.addDays(5), "12:30", "14:00", "Reunión");
  EXPECT_TRUE(r.guardado);
  EXPECT_EQ(r.id, 1);
  EXPECT_EQ(Fila(1), "2025-06-17|12:30:00|14:00:00|1|Reunión");
  EXPECT_EQ(Cuantos(), 1);
  // A block another copy deleted meanwhile is not written again.
  base_.Ejecutar("DELETE FROM tblBloqueos");
  EXPECT_FALSE(FuncTurnera::GuardarBloqueo(1, "1", kDia, "12:30", "14:00", "Reunión").guardado);
  EXPECT_EQ(Cuantos(), 0);
}

TEST_F(Bloqueos, BorrarQuitaSoloEseBloqueo) {
  FuncTurnera::GuardarBloqueo(0, "2", kDia, "15:00", "16:00", "Curso");
  EXPECT_TRUE(FuncTurnera::BorrarBloqueo(1));
  EXPECT_EQ(Fila(1), "");
  EXPECT_EQ(Fila(2), "2025-06-17|15:00:00|16:00:00|2|Curso");
  EXPECT_FALSE(FuncTurnera::BorrarBloqueo(1));
  EXPECT_EQ(Cuantos(), 1);
}

}  // namespace
