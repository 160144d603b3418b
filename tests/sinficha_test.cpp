// Walk-in numbers and client ids never meet: a salon with more than 20,000 or
// 30,000 clients keeps its clients' histories, a walk-in ticket never takes a
// client's number, and a new client id never enters the walk-in numbers.
#include "core/sinficha.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "appointments/noshows.h"
#include "appointments/turnos.h"
#include "core/funcsql.h"
#include "platform/bd.h"
#include "sales/functicket.h"
#include "tests/support/basedatos.h"

namespace {

// A fixed day for the clock and the appointments, so the noshows lines carry a known date.
const QDate kHoy(2024, 3, 5);

class ClientesSinFicha : public ::testing::Test {
 protected:
  // An empty function clears the fixed clock, so a test's time does not reach other tests.
  void TearDown() override { FuncTurnera::FijarReloj({}); }

  // Opens b_ through the program's own opening routine before each read, then reads one value.
  bd::Valor Campo(const QString& sql, const bd::Params& p = {}) {
    FuncSql::AbrirBD(b_);
    return b_.Escalar(sql, p);
  }
  BaseDatosPrueba base_;
  // Declared after base_, so b_ is constructed once the test copy exists.
  bd::Bd b_{"prueba"};
};

// Ids up to 1000000000 are clients. Walk-ins from appointments start at 1000000001, and walk-ins
// from tickets start at 1500000001 and run up to 2147483647, the largest 32-bit signed int.
TEST(ClientesSinFichaRangos, LosNumerosSinFichaEstanLejosDeLosClientes) {
  struct Caso {
    qint64 id;
    bool sinFicha, deTicket;
  } casos[] = {
      {0, false, false},         {1, false, false},          {20001, false, false},     {30001, false, false},
      {999999999, false, false}, {1000000000, false, false}, {1000000001, true, false}, {1500000000, true, false},
      {1500000001, true, true},  {2147483647, true, true},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(sinficha::Es(c.id), c.sinFicha) << c.id;
    EXPECT_EQ(sinficha::EsDeTicket(c.id), c.deTicket) << c.id;
  }
  EXPECT_EQ(sinficha::kPrimeroTurnos, 1000000001);
  EXPECT_EQ(sinficha::kPrimeroTickets, 1500000001);
  // The ticket code and the range must agree on where ticket walk-ins start.
  EXPECT_EQ(FuncTicket::kPrimerClienteSinFicha, sinficha::kPrimeroTickets);
}

TEST_F(ClientesSinFicha, UnClienteDeUnSalonGrandeTieneSuHistorialDeAusencias) {
  // Clients beyond 20,000 and 30,000, plus a walk-in appointment.
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('20001', 'Vigésima'), ('30001', 'Trigésima')");
  // The clock reads noon on the same day, after the 10:00 start that the expected lines record.
  FuncTurnera::FijarReloj([] { return QDateTime(kHoy, QTime(12, 0)); });
  struct Caso {
    qint64 id, cliente;
  } casos[] = {{1001, 20001}, {1002, 30001}, {1003, sinficha::kPrimeroTurnos}};
  for (const Caso& c : casos) {
    FuncTurnera::Turno t;
    t.id = c.id;
    t.fecha = kHoy;
    t.posY = 120;
    t.ocup = 3;
    t.idcliente = c.cliente;
    FuncTurnera::InsertarTurno(t);
  }
  // All three appointments are marked, but only the two with a client row get a line.
  EXPECT_EQ(FuncTurnera::MarcarNoShows(), 3);
  EXPECT_EQ(Campo("SELECT noshows FROM tblClientes WHERE id = '20001'").Texto(), "(1001) 05/03/2024 10:00:00\r\n");
  EXPECT_EQ(Campo("SELECT noshows FROM tblClientes WHERE id = '30001'").Texto(), "(1002) 05/03/2024 10:00:00\r\n");
  // Exactly the two real clients have a line; the walk-in added no client row.
  EXPECT_EQ(Campo("SELECT COUNT(*) FROM tblClientes WHERE noshows IS NOT NULL").Entero(), 2);
}

TEST_F(ClientesSinFicha, UnTicketSinFichaNuncaTomaElNumeroDeUnCliente) {
  // Tickets of clients 30,001 to 30,005 of a big salon, and a ticket made from
  // an appointment of a walk-in.
  for (int i = 1; i <= 5; ++i) {
    // The first arg fills both %1 placeholders, so i = 1 gives client '30001' and a ticket 1 for
    // that client.
    base_.Ejecutar(QStringLiteral("INSERT INTO tblClientes (id, Nombre) VALUES ('%1', 'C');"
                                  "INSERT INTO tblFact (IdTReal, Item, ClienteID) VALUES (%2, 1, %1)")
                       .arg(30000 + i)
                       .arg(i));
  }
  // Ticket 6 belongs to an appointment walk-in, which lies in the lower walk-in range.
  base_.Ejecutar("INSERT INTO tblFact (IdTReal, Item, ClienteID) VALUES (6, 1, 1000000004)");
  const qint64 nuevo = FuncTicket::NuevoClienteSinFicha();
  // Neither the client ids nor the appointment walk-in move this number: it is the first ticket
  // walk-in number.
  EXPECT_EQ(nuevo, 1500000001);
  EXPECT_TRUE(sinficha::EsDeTicket(nuevo));
  // No client row has that number.
  EXPECT_EQ(Campo("SELECT COUNT(*) FROM tblClientes WHERE CAST(id AS INTEGER) = ?", {nuevo}).Entero(), 0);
  // The ticket numbers are a count of their own.
  EXPECT_EQ(FuncTicket::NuevoNroTicket(), 7);
}

TEST_F(ClientesSinFicha, UnClienteNuevoNuncaEntraEnLosNumerosSinFicha) {
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('999999998', 'Casi')");
  // The new id is one more than the highest existing id.
  EXPECT_EQ(FuncSql::NuevoId("tblClientes"), "999999999");
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('999999999', 'Penúltima')");
  EXPECT_EQ(FuncSql::NuevoId("tblClientes"), "1000000000");
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('1000000000', 'Última')");
  // Past 1000000000 the next client id would be a walk-in number, so NuevoId must throw
  // ErrorNuevoId. Reaching ADD_FAILURE means it did not throw.
  try {
    FuncSql::NuevoId("tblClientes");
    ADD_FAILURE() << "dio un número sin ficha";
  } catch (const FuncSql::ErrorNuevoId& e) {
    EXPECT_STREQ(e.what(),
                 "No se puede dar de alta otro cliente: los números de cliente llegan hasta 1000000000 y los "
                 "siguientes son de clientes sin ficha.");
  }
  // Other masters have no walk-ins: their numbers go on.
  base_.Ejecutar("INSERT INTO tblProductos (id, Descripcion) VALUES ('1000000000', 'Gel')");
  // Products have no walk-in range, so their ids go on past it.
  EXPECT_EQ(FuncSql::NuevoId("tblProductos"), "1000000001");
}

}  // namespace
