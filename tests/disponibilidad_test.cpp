// The booking checks: a free column and the nearest free spans around a
// collision, working hours and blocked periods, and the whole-part helper.
#include "appointments/disponibilidad.h"

#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/turnos.h"
#include "tests/support/basedatos.h"

namespace {

using FuncTurnera::Turno;

const QDate kDia(2024, 3, 5);

class Hueco : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana', 'ana'), ('2', 'Bea', 'bea'), "
        "('3', 'Cris', 'cris'), ('4', 'Dani', 'dani')");
    // A short agenda keeps the slots readable: 100 (08:20) to 120 (10:00).
    PosYInicial = 100;
    PosYFinal = 120;
    // Early on the day: no start of the agenda is past.
    FuncTurnera::FijarReloj([] { return QDateTime(kDia, QTime(7, 0)); });
  }
  void TearDown() override { FuncTurnera::FijarReloj({}); }

  void Reservar(qint64 id, const QString& nick, int posY, int ocup, int lugar = FuncTurnera::kReservado,
                QDate fecha = kDia) {
    Turno t;
    t.id = id;
    t.posX = nick;
    t.posY = posY;
    t.ocup = ocup;
    t.fecha = fecha;
    t.lugar = lugar;
    FuncTurnera::InsertarTurno(t);
  }

  BaseDatosPrueba db_;
};

TEST_F(Hueco, TramoLibreOLosTramosLibresMasCercanosAlrededorDelChoque) {
  // ana: 104-106 and 110-111.
  Reservar(1001, "ana", 104, 3);
  Reservar(1002, "ana", 110, 2);
  // bea: 100-102 at the opening, and 106 to the closing slot.
  Reservar(1003, "bea", 100, 3);
  Reservar(1004, "bea", 106, 15);
  // cris: only states that take no time, a ticket-made one at 110-111, and a
  // row past the agenda's end.
  Reservar(1005, "cris", 105, 3, FuncTurnera::kPapelera);
  Reservar(1006, "cris", 105, 3, FuncTurnera::kGuardado);
  Reservar(1007, "cris", 105, 3, FuncTurnera::kAusente);
  Reservar(1008, "cris", 110, 2, FuncTurnera::kConTicket);
  Reservar(1009, "cris", 121, 1);
  // dani: 110-118.
  Reservar(1010, "dani", 110, 9);
  // ana on another day.
  Reservar(1011, "ana", 100, 20, FuncTurnera::kReservado, kDia.addDays(1));

  struct Caso {
    const char* nick;
    double inicio;
    int largo;
    const char* esperado;
  } casos[] = {
      {"nadie", 104, 3, "0"},       // no appointment of that employee
      {"ana", 107, 3, "0"},         // ends in the slot before the next, starts after the previous
      {"ana", 105, 2, "102;107"},   // earlier span ends below the collision, later starts after it
      {"ANA", 105, 2, "102;107"},   // nicks match whatever their letter case
      {"ana", 104, 0, "0"},         // no length, nothing to collide
      {"bea", 101, 2, ";103"},      // collision at the opening: nothing earlier
      {"bea", 104, 3, "103;"},      // nothing later before the closing slot
      {"bea", 103, 4, ";"},         // neither
      {"cris", 104, 3, "0"},        // bin, saved list and cancelled rows never block
      {"cris", 109, 2, "108;112"},  // states above 4 take time
      {"cris", 119, 4, "0"},        // slots past the closing slot are not looked at
      {"dani", 112, 2, "108;119"},  // a later span may end on the closing slot
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncTurnera::BuscarHueco(c.nick, kDia, c.inicio, c.largo).toStdString(), c.esperado)
        << c.nick << " " << c.inicio << "+" << c.largo;
}

TEST_F(Hueco, UnTurnoQueSeMueveNoChocaConsigoMismo) {
  Reservar(1001, "ana", 104, 3);
  EXPECT_EQ(FuncTurnera::BuscarHueco("ana", kDia, 105, 3).toStdString(), "101;107");
  EXPECT_EQ(FuncTurnera::BuscarHueco("ana", kDia, 105, 3, 1001).toStdString(), "0");
}

TEST_F(Hueco, DisponibleDentroDelHorarioYFueraDeLosBloqueos) {
  const QDate conBloqueo = kDia, sinBloqueo = kDia.addDays(1), partido = kDia.addDays(2);
  // 10:00-18:00 (slots 120-216) with a block 12:00-13:00 (144-156).
  Horarios::GuardarDia("1", conBloqueo, {{QTime(10, 0), QTime(18, 0)}});
  Horarios::GuardarDia("1", sinBloqueo, {{QTime(10, 0), QTime(18, 0)}});
  db_.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) "
      "VALUES ('2024-03-05', '12:00', '13:00:00', '1', 'Curso', 1)");
  // A day of two ranges: 10:00-12:00 and 15:00-18:00.
  Horarios::GuardarDia("1", partido, {{QTime(10, 0), QTime(12, 0)}, {QTime(15, 0), QTime(18, 0)}});

  struct Caso {
    QDate fecha;
    const char* nick;
    double inicio;
    int largo;
    const char* esperado;
  } casos[] = {
      {kDia.addDays(9), "ana", 130, 6, "1"},  // no working hours that date
      {conBloqueo, "nadie", 130, 6, "1"},     // no such employee
      {sinBloqueo, "ana", 120, 96, "0"},      // exactly the window
      {conBloqueo, "ana", 119, 5, "1"},       // starts before the window
      {conBloqueo, "ana", 212, 5, "1"},       // ends after it
      {conBloqueo, "ana", 211, 5, "0"},       // ends at its end
      {conBloqueo, "ana", 132, 12, "0"},      // ends where the block starts
      {conBloqueo, "ana", 156, 6, "0"},       // starts where the block ends
      {conBloqueo, "ana", 144, 3, "2"},       // the block starts with the span
      {conBloqueo, "ana", 146, 2, "2"},       // the span inside the block
      {conBloqueo, "ana", 140, 30, "2"},      // the span covers the block
      {conBloqueo, "ana", 150, 12, "2"},      // overlaps the block's end
      {partido, "ana", 120, 24, "0"},         // the whole first range
      {partido, "ana", 180, 12, "0"},         // inside the second range
      {partido, "ana", 140, 10, "1"},         // runs into the break
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncTurnera::CheqDisponibilidad(c.nick, c.fecha, c.inicio, c.largo).toStdString(), c.esperado)
        << c.fecha.toString(Qt::ISODate).toStdString() << " " << c.nick << " " << c.inicio << "+" << c.largo;
}

TEST_F(Hueco, SinLaAgendaCargadaLaBusquedaLaLeeAntesDeResponder) {
  // Nothing loaded the agenda (09:00 to 21:00, slots 108 to 252): a span that
  // collides is still no free span.
  ReiniciarGlobalesTurnos();
  Reservar(1001, "ana", 110, 6);
  EXPECT_EQ(FuncTurnera::BuscarHueco("ana", kDia, 112, 2).toStdString(), "108;116");
  EXPECT_EQ(PosYInicial, 108);
  EXPECT_EQ(PosYFinal, 252);

  // Without an agenda frame to read, the search refuses to answer.
  ReiniciarGlobalesTurnos();
  db_.Ejecutar("DELETE FROM tblFHt");
  EXPECT_THROW(FuncTurnera::BuscarHueco("ana", kDia, 112, 2), FuncTurnera::ErrorAgenda);
  db_.Ejecutar("INSERT INTO tblFHt (intervalo, HInicial, Hfinal) VALUES (15, '09:00:00', 'nueve')");
  EXPECT_THROW(FuncTurnera::BuscarHueco("ana", kDia, 112, 2), FuncTurnera::ErrorAgenda);
  EXPECT_FALSE(FuncTurnera::AgendaCargada());
}

TEST_F(Hueco, UnEmpleadoConCerosAlFrenteTieneSuHorario) {
  // Ids are text keys: employee "007" is not employee "7".
  db_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('007', 'Jaime', 'jaime'), ('7', 'Siete', 'sie')");
  Horarios::GuardarDia("007", kDia, {{QTime(10, 0), QTime(18, 0)}});
  EXPECT_EQ(FuncTurnera::CheqDisponibilidad("jaime", kDia, 130, 6).toStdString(), "0");
  EXPECT_EQ(FuncTurnera::CheqDisponibilidad("sie", kDia, 130, 6).toStdString(), "1");
}

// The chooser's starts: BuscarHueco's nearest free spans may fall in a break
// or on a block, which the save then refuses; only starts the save accepts
// are offered.
TEST_F(Hueco, ElElegidorSoloOfreceHorariosQueElGuardadoAcepta) {
  PosYInicial = 108;  // 09:00
  PosYFinal = 252;    // 21:00
  // Ana works 09:00-12:00 and 12:30-21:00, has a block 13:00-13:30 (slots
  // 156-162) and an appointment 12:30-13:00 (150-155).
  Horarios::GuardarDia("1", kDia, {{QTime(9, 0), QTime(12, 0)}, {QTime(12, 30), QTime(21, 0)}});
  db_.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) "
      "VALUES ('2024-03-05', '13:00:00', '13:30:00', '1', 'Curso', 1)");
  Reservar(1001, "ana", 150, 6);

  // 12:10 for half an hour: the column's nearest free spans start in the
  // break (12:00) and on the block (13:00).
  EXPECT_EQ(FuncTurnera::BuscarHueco("ana", kDia, 146, 6).toStdString(), "144;156");
  EXPECT_EQ(FuncTurnera::CheqDisponibilidad("ana", kDia, 144, 6).toStdString(), "1");
  EXPECT_EQ(FuncTurnera::CheqDisponibilidad("ana", kDia, 156, 6).toStdString(), "2");
  // Offered: 11:30, ending where the break begins, and 13:30, where the
  // block ends.
  const QString s = FuncTurnera::HorariosSugeridos("ana", kDia, 146, 6);
  EXPECT_EQ(s.toStdString(), "138;162");
  for (const QString& parte : s.split(';')) {
    EXPECT_EQ(FuncTurnera::BuscarHueco("ana", kDia, parte.toInt(), 6).toStdString(), "0") << parte.toStdString();
    EXPECT_EQ(FuncTurnera::CheqDisponibilidad("ana", kDia, parte.toInt(), 6).toStdString(), "0") << parte.toStdString();
  }

  struct Caso {
    const char* nick;
    double inicio;
    int largo;
    qint64 excluido;
    const char* esperado;
  } casos[] = {
      {"ana", 140, 2, 0, "0"},         // free: nothing to choose
      {"ana", 152, 2, 1001, "0"},      // its own stored place is free for it
      {"ana", 150, 36, 0, "108;162"},  // three hours: before the break, or after the block
      {"ana", 150, 60, 0, ";162"},     // five hours fit only after the block
      {"ana", 150, 100, 0, ";"},       // nowhere in a working range
      {"bea", 150, 6, 0, "0"},         // no appointment of hers
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncTurnera::HorariosSugeridos(c.nick, kDia, c.inicio, c.largo, c.excluido).toStdString(), c.esperado)
        << c.nick << " " << c.inicio << "+" << c.largo;

  // A later span may end on the closing slot: the save cuts it by one slot,
  // and the cut span is what must be accepted.
  Reservar(1002, "ana", 240, 7);  // 20:00-20:35
  EXPECT_EQ(FuncTurnera::HorariosSugeridos("ana", kDia, 242, 6).toStdString(), "234;247");
  Horarios::GuardarDia("1", kDia, {{QTime(9, 0), QTime(20, 55)}});
  EXPECT_EQ(FuncTurnera::HorariosSugeridos("ana", kDia, 242, 6).toStdString(), "234;");
}

TEST(ExtraerHora, ParteEnteraTrasRedondearACentesimos) {
  struct Caso {
    double v;
    qint64 esperado;
  } casos[] = {{9.3, 9}, {2.994, 2}, {2.996, 3}, {0.05, 0}, {12.07, 12}, {0, 0}, {47.5, 47}};
  for (const Caso& c : casos) EXPECT_EQ(FuncTurnera::ExtraerHora(c.v), c.esperado) << c.v;
}

}  // namespace
