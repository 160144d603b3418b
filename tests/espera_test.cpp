// An employee's queue as values: the open lines of the nick in ticket and line
// order, each line's length, the running total of what is not done, and the
// done mark of one line.
#include "sales/espera.h"

#include <gtest/gtest.h>

#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using FuncTicket::LineaEspera;

class Espera : public ::testing::Test {
 protected:
  // One line: ticket, item, status, employee, description, start, end, done.
  void Linea(int ticket, int item, int status, const QString& emp, const QString& desc, const QString& inicio,
             const QString& fin, const QString& realizado = "0") {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblFact (IdTReal, Item, status, Emp, Descrip, STime, FTime, Realizado, "
                                  "NombCli, ApeCli) VALUES (%1, %2, %3, '%4', '%5', %6, %7, %8, 'Eva', 'Paz')")
                       .arg(ticket)
                       .arg(item)
                       .arg(status)
                       .arg(emp, desc, inicio, fin, realizado));
  }
  static int Realizado(int ticket, int item) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return int(b.Escalar("SELECT COALESCE(Realizado, 0) FROM tblFact WHERE IdTReal = ? AND Item = ?", {ticket, item})
                   .Entero());
  }
  BaseDatosPrueba base_;
};

TEST(EsperaTextos, DuracionesYTotalesComoHoras) {
  const struct {
    const char *inicio, *fin;
    qint64 segundos;
  } casos[] = {
      {"10:00:00", "10:45:00", 2700},
      {"09:30:00", "09:30:00", 0},
      {"23:30:00", "00:15:00", 2700},  // past midnight
      {"", "10:00:00", 0},             // no start: no length
      {"10:00:00", "abc", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncTicket::DuracionLinea(c.inicio, c.fin), c.segundos) << c.inicio << c.fin;
  EXPECT_EQ(FuncTicket::TextoDuracion(0), "00:00:00");
  EXPECT_EQ(FuncTicket::TextoDuracion(3 * 3600 + 5 * 60 + 9), "03:05:09");
  EXPECT_EQ(FuncTicket::TextoDuracion(26 * 3600), "26:00:00");
}

TEST_F(Espera, LineasAbiertasDelNickConSuDuracionYElAcumuladoDeLoPendiente) {
  Linea(12, 2, 1, "ana", "Color", "'11:00:00'", "'12:30:00'");
  Linea(12, 1, 1, "ana", "Corte", "'10:00:00'", "'10:45:00'", "1");  // done: shown, not counted
  Linea(9, 1, 5, "ANA", "Peinado", "'09:00:00'", "'09:30:00'");      // from an appointment; nick in any case
  Linea(10, 1, 2, "ana", "Cerrado", "'09:00:00'", "'10:00:00'");     // closed
  Linea(11, 1, 3, "ana", "Anulado", "'09:00:00'", "'10:00:00'");     // voided
  Linea(13, 1, 1, "bea", "Otra", "'09:00:00'", "'10:00:00'");
  Linea(14, 1, 1, "ana", "Sin horas", "NULL", "NULL", "NULL");
  const std::vector<LineaEspera> q = FuncTicket::LeerEspera("ana");
  ASSERT_EQ(q.size(), 4u);
  const struct {
    qint64 ticket;
    int item;
    const char* desc;
    bool realizado;
    qint64 segundos, acumulado;
  } esperado[] = {
      {9, 1, "Peinado", false, 1800, 1800},
      {12, 1, "Corte", true, 2700, 1800},
      {12, 2, "Color", false, 5400, 7200},
      {14, 1, "Sin horas", false, 0, 7200},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(q[i].idTReal, esperado[i].ticket) << i;
    EXPECT_EQ(q[i].item, esperado[i].item) << i;
    EXPECT_EQ(q[i].descripcion, esperado[i].desc) << i;
    EXPECT_EQ(q[i].realizado, esperado[i].realizado) << i;
    EXPECT_EQ(q[i].segundos, esperado[i].segundos) << i;
    EXPECT_EQ(q[i].acumulado, esperado[i].acumulado) << i;
  }
  EXPECT_EQ(q[0].cliente, "Paz, Eva");
  EXPECT_TRUE(FuncTicket::LeerEspera("nadie").empty());
  // The nick is a value: quotes and wildcards find nobody.
  EXPECT_TRUE(FuncTicket::LeerEspera("' OR '1'='1").empty());
  EXPECT_TRUE(FuncTicket::LeerEspera("%").empty());
}

TEST_F(Espera, UnOcasionalSeMuestraPorSuNombreSinComa) {
  base_.Ejecutar(
      "INSERT INTO tblFact (IdTReal, Item, status, Emp, Descrip, STime, FTime, NombCli, ApeCli) VALUES "
      "(20, 1, 1, 'ana', 'Corte', '10:00:00', '10:30:00', 'Ocasional', ''),"
      "(21, 1, 1, 'ana', 'Corte', '10:00:00', '10:30:00', 'Eva', 'Paz')");
  const std::vector<LineaEspera> q = FuncTicket::LeerEspera("ana");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].cliente, "Ocasional");
  EXPECT_EQ(q[1].cliente, "Paz, Eva");
}

TEST_F(Espera, MarcarCambiaSoloLaLineaDeEseTicketEItem) {
  // The same service twice on one ticket, once for another employee, and the
  // same description on another ticket.
  Linea(5, 1, 1, "ana", "Corte", "'10:00:00'", "'10:30:00'");
  Linea(5, 2, 1, "ana", "Corte", "'10:30:00'", "'11:00:00'");
  Linea(5, 3, 1, "bea", "Corte", "'10:00:00'", "'10:30:00'");
  Linea(6, 1, 1, "ana", "Corte", "'11:00:00'", "'11:30:00'");
  Linea(7, 1, 2, "ana", "Corte", "'11:00:00'", "'11:30:00'", "1");  // closed: never changes again
  EXPECT_TRUE(FuncTicket::MarcarRealizado(5, 2, true));
  EXPECT_EQ(Realizado(5, 1), 0);
  EXPECT_EQ(Realizado(5, 2), 1);
  EXPECT_EQ(Realizado(5, 3), 0);
  EXPECT_EQ(Realizado(6, 1), 0);
  const std::vector<LineaEspera> q = FuncTicket::LeerEspera("ana");
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[2].acumulado, 3600);
  // Not done again: its length counts again from its row on.
  EXPECT_TRUE(FuncTicket::MarcarRealizado(5, 2, false));
  EXPECT_EQ(Realizado(5, 2), 0);
  EXPECT_EQ(FuncTicket::LeerEspera("ana")[2].acumulado, 5400);
  EXPECT_FALSE(FuncTicket::MarcarRealizado(7, 1, false));
  EXPECT_EQ(Realizado(7, 1), 1);
}

}  // namespace
