// The data repair: walk-in appointments renumbered in order with the tickets
// made from them following, walk-in tickets turned into clients or numbered
// again once each, nameless master rows deleted, and a failure that leaves
// every row as it was.
#include "core/funcsql_reparar.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "core/funcsql.h"
#include "core/idioma.h"
#include "core/sinficha.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

constexpr qint64 T = sinficha::kBaseTurnos;   // appointment walk-ins: T + n
constexpr qint64 K = sinficha::kBaseTickets;  // ticket walk-ins: K + n

class Reparacion : public ::testing::Test {
 protected:
  void SetUp() override { FuncSql::CargarIdioma(); }

  void Turno(int id, qint64 cliente) {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (id, fecha, posX, posY, ocup, lugar, idcliente) "
                                  "VALUES (%1, '2025-06-16', 'ana', 120, 6, 1, %2)")
                       .arg(id)
                       .arg(cliente));
  }
  // One line of a ticket; a null text is written as NULL.
  void Linea(int ticket, int item, qint64 cliente, const char* nombre = nullptr, const char* apellido = nullptr,
             const char* tel = nullptr) {
    const auto q = [](const char* s) {
      return s ? QStringLiteral("'%1'").arg(QString::fromUtf8(s)) : QStringLiteral("NULL");
    };
    base_.Ejecutar(QStringLiteral("INSERT INTO tblFact (IdTReal, Item, ClienteID, NombCli, ApeCli, TelCli, status) "
                                  "VALUES (%1, %2, %3, %4, %5, %6, 2)")
                       .arg(ticket)
                       .arg(item)
                       .arg(cliente)
                       .arg(q(nombre), q(apellido), q(tel)));
  }
  // "id:idcliente" of every appointment, or "ticket.item:ClienteID" of every
  // line, in key order.
  QStringList Filas(const QString& sql) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    QStringList r;
    b.Recorrer(sql, {}, [&](const bd::Fila& f) { r << f.Texto(0) + ':' + f.Texto(1); });
    return r;
  }
  QStringList Turnos() { return Filas(QStringLiteral("SELECT id, idcliente FROM tblTurnos ORDER BY id")); }
  QStringList Lineas() {
    return Filas(QStringLiteral("SELECT IdTReal || '.' || Item, ClienteID FROM tblFact ORDER BY IdTReal, Item"));
  }
  QStringList Clientes() {
    return Filas(QStringLiteral("SELECT id, Nombre || ' ' || Apellido || ' ' || tel1 FROM tblClientes ORDER BY rowid"));
  }
  static QString N(qint64 n) { return QString::number(n); }

  BaseDatosPrueba base_;
};

TEST_F(Reparacion, LosTurnosSinFichaSeNumeranEnOrdenYSusTicketsLosSiguen) {
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('25', 'Ana')");
  Turno(1001, T + 40);  // x
  Turno(1002, T + 90);  // y
  Turno(1003, T + 40);  // x again
  Turno(1004, 25);      // a client's: untouched
  Turno(1005, 0);       // no client at all
  Linea(1, 1, T + 40);  // made from x's appointment, without a whole client
  Linea(1, 2, T + 40);
  Linea(2, 1, T + 90);
  Linea(3, 1, T + 2);  // its appointment is gone: a ticket walk-in now
  Linea(4, 1, 25);
  std::vector<int> fases;
  int pasos = 0;
  const FuncSql::ResultadoReparacion r = FuncSql::Reparar({[&](int n) { fases.push_back(n); }, [&] { ++pasos; }});
  EXPECT_EQ(Turnos(), (QStringList{"1001:" + N(T + 1), "1002:" + N(T + 3), "1003:" + N(T + 2), "1004:25", "1005:0"}));
  EXPECT_EQ(Lineas(),
            (QStringList{"1.1:" + N(T + 1), "1.2:" + N(T + 1), "2.1:" + N(T + 3), "3.1:" + N(K + 1), "4.1:25"}));
  EXPECT_EQ(r.turnosRenumerados, 3);
  EXPECT_EQ(r.ticketsRenumerados, 1);
  EXPECT_EQ(r.clientesCreados, 0);
  EXPECT_EQ(fases, (std::vector<int>{3, 4}));  // the walk-in appointments, then the walk-in lines
  EXPECT_EQ(pasos, 7);
  // Done again, nothing moves.
  FuncSql::Reparar();
  EXPECT_EQ(Turnos(), (QStringList{"1001:" + N(T + 1), "1002:" + N(T + 3), "1003:" + N(T + 2), "1004:25", "1005:0"}));
  EXPECT_EQ(Lineas(),
            (QStringList{"1.1:" + N(T + 1), "1.2:" + N(T + 1), "2.1:" + N(T + 3), "3.1:" + N(K + 1), "4.1:25"}));
}

TEST_F(Reparacion, LosTicketsConUnClienteEnteroPasanAUnaFichaYLosDemasSeNumeranUnaVez) {
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('7', 'Eva', 'Paz', '111')");
  // Ticket 10: a whole client on both lines. Ticket 11: no phone on its
  // first line. Ticket 12: the walk-in text as first name. Tickets 13 and 14
  // interleave by number (13 at K+5 and K+9, 14 at K+7): 13 is decided once,
  // by its first line met, which carries a whole client.
  Linea(10, 1, K + 50, "Lía", "Sol", "555");
  Linea(10, 2, K + 50, "Lía", "Sol", "555");
  Linea(11, 1, K + 3, "Juan", "Gil", nullptr);
  Linea(11, 2, K + 3, "Juan", "Gil", "999");
  Linea(12, 1, K + 4, "Ocasional", "Ríos", "222");
  Linea(13, 1, K + 5, "Mar", "Luz", "333");
  Linea(14, 1, K + 7, "", "Roca", "444");
  Linea(13, 2, K + 9, "Mar", "Luz", "333");
  Linea(15, 1, K + 60, "  ", "Vera", "777");  // a blank name is none
  const FuncSql::ResultadoReparacion r = FuncSql::Reparar();
  EXPECT_EQ(Clientes(), (QStringList{"7:Eva Paz 111", "8:Mar Luz 333", "9:Lía Sol 555"}));
  EXPECT_EQ(Lineas(), (QStringList{"10.1:9", "10.2:9", "11.1:" + N(K + 1), "11.2:" + N(K + 1), "12.1:" + N(K + 2),
                                   "13.1:8", "13.2:8", "14.1:" + N(K + 3), "15.1:" + N(K + 4)}));
  EXPECT_EQ(r.clientesCreados, 2);
  EXPECT_EQ(r.ticketsRenumerados, 4);
}

TEST_F(Reparacion, SeBorranLosRegistrosSinNombreYQuedanLosDeNombreVacio) {
  base_.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre) VALUES ('1', NULL), ('2', '-'), ('3', '');"
      "INSERT INTO tblEmpleados (id, Nombre) VALUES ('1', NULL), ('2', 'Ana');"
      "INSERT INTO tblProductos (id, Descripcion) VALUES ('1', NULL), ('2', 'Gel');"
      "INSERT INTO tblServicios (id, Descripcion) VALUES ('1', 'Corte'), ('2', NULL)");
  const auto antes = [&](const char* tabla) {
    return Filas(QStringLiteral("SELECT id, 0 FROM %1 ORDER BY id").arg(QString::fromLatin1(tabla)));
  };
  EXPECT_EQ(FuncSql::Reparar().registrosBorrados, 4);
  EXPECT_EQ(antes("tblClientes"), (QStringList{"2:0", "3:0"}));
  EXPECT_EQ(antes("tblEmpleados"), (QStringList{"2:0"}));
  EXPECT_EQ(antes("tblProductos"), (QStringList{"2:0"}));
  EXPECT_EQ(antes("tblServicios"), (QStringList{"1:0"}));
}

TEST_F(Reparacion, UnFalloNoCambiaNada) {
  // The clients' numbers are used up: the client of ticket 21 cannot be made,
  // after the appointments and ticket 20 were already renumbered.
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('1000000000', 'Última'), ('5', NULL)");
  Turno(1001, T + 8);
  Linea(20, 1, K + 3);
  Linea(21, 1, K + 9, "Lía", "Sol", "555");
  const QStringList turnos = Turnos(), lineas = Lineas(), clientes = Clientes();
  EXPECT_THROW(FuncSql::Reparar(), FuncSql::ErrorNuevoId);
  EXPECT_EQ(Turnos(), turnos);
  EXPECT_EQ(Lineas(), lineas);
  EXPECT_EQ(Clientes(), clientes);
  // The transaction is gone: the next write stands on its own.
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('6', 'Otra')");
  EXPECT_EQ(Clientes().size(), clientes.size() + 1);
}

}  // namespace
