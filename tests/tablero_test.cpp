// The open-ticket board and the employee strip as values: one element per
// open ticket and per employee, in the lists the main screen splits.
#include "sales/tablero.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "platform/listas.h"
#include "tests/support/basedatos.h"

namespace {

class Tablero : public ::testing::Test {
 protected:
  // One ticket line: ticket, item, status, client, description, done, unassigned, tax part, net part.
  void Linea(int ticket, int item, int status, const QString& nombre, const QString& apellido, const QString& desc,
             const QString& realizado, const QString& color, double total, double comis, const QString& emp = "ana",
             const QString& foto = "\\fotos\\Sistema\\NoPic.jpg") {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblFact (IdTReal, Item, status, NombCli, ApeCli, Descrip, Realizado, "
                                  "Color, Total, TotalComis, Emp, FotoAnt) VALUES (%1, %2, %3, '%4', '%5', '%6', %7, "
                                  "%8, %9, %10, '%11', '%12')")
                       .arg(ticket)
                       .arg(item)
                       .arg(status)
                       .arg(nombre, apellido, desc, realizado, color)
                       .arg(total)
                       .arg(comis)
                       .arg(emp, foto));
  }
  BaseDatosPrueba base_;
};

TEST_F(Tablero, SinTicketsAbiertosNoHayElementos) {
  Linea(1, 1, 2, "Eva", "Paz", "Corte", "1", "0", 10, 40);
  const FuncTicket::Tablero t = FuncTicket::LeerTablero("");
  EXPECT_EQ(t.cantidad, 0);
  EXPECT_EQ(t.ids, "");
}

TEST_F(Tablero, CadaTicketAbiertoConSusLineasSuTotalYSuFoto) {
  // First line not done and assigned; second done and without employee.
  Linea(7, 1, 1, "Eva", "Paz", "Corte", "0", "0", 21, 79);
  Linea(7, 2, 1, "Eva", "Paz", "Brushing", "1", "1", 10.5, 40, "Sin asignar");
  Linea(8, 1, 5, "Flor", "Gil", "Color", "0", "0", 5, 5, "bea", "\\fotos\\Clientes\\8a.jpg");
  Linea(9, 1, 3, "Gus", "Ruiz", "Anulado", "0", "0", 0, 0);
  // A debt paid counts its price, not its parts (none; an older copy stored
  // the whole payment as tax).
  Linea(8, 2, 5, "Flor", "Gil", "Pago a Cuenta", "0", "0", 0, 0);
  Linea(8, 3, 5, "Flor", "Gil", "Pago a Cuenta", "0", "0", 12, 0);
  base_.Ejecutar("UPDATE tblFact SET TipoServ = 'CC', Precio = 12 WHERE IdTReal = 8 AND Item > 1");
  const FuncTicket::Tablero t = FuncTicket::LeerTablero("");
  EXPECT_EQ(t.cantidad, 2);
  EXPECT_EQ(t.ids, "7::8");
  EXPECT_EQ(t.servicios, "Corte00;;Brushing11::Color00;;Pago a Cuenta00;;Pago a Cuenta00");
  EXPECT_EQ(t.nombres, "Eva Paz::Flor Gil");
  EXPECT_EQ(t.precios, "150.5::34");  // 100.00 + 50.50, one decimal as the number has it
  const QString app = QString(CarpetaApp).replace('\\', '/');
  EXPECT_EQ(t.fotos, app + "/fotos/Sistema/NoPic.jpg::" + app + "/fotos/Clientes/8a.jpg");
  EXPECT_EQ(t.colores, "1::0");
}

TEST_F(Tablero, UnSeparadorEnLosDatosNoCorreLasFilas) {
  Linea(7, 1, 1, "Ana::B", "Paz", "Brushing::largo", "0", "0", 1, 1);
  Linea(7, 2, 1, "Ana::B", "Paz", "Mechas;;rubias", "1", "0", 1, 1);
  Linea(8, 1, 1, "Berta", "Gil:", "Corte", "0", "0", 1, 1);
  const FuncTicket::Tablero t = FuncTicket::LeerTablero("");
  ASSERT_EQ(t.cantidad, 2);
  EXPECT_EQ(listas::Partir(t.nombres, "::"), (QStringList{"Ana::B Paz", "Berta Gil:"}));
  const QStringList tickets = listas::Partir(t.servicios, "::", false);
  ASSERT_EQ(tickets.size(), 2);
  EXPECT_EQ(listas::Partir(tickets[0], ";;"), (QStringList{"Brushing::largo00", "Mechas;;rubias10"}));
  EXPECT_EQ(listas::Partir(tickets[1], ";;"), QStringList{"Corte00"});
}

TEST_F(Tablero, ElFiltroBuscaEnNombreYApellidoTalCual) {
  Linea(1, 1, 1, "Eva", "Paz", "Corte", "0", "0", 1, 1);
  Linea(2, 1, 1, "Flor", "Evans", "Corte", "0", "0", 1, 1);
  Linea(3, 1, 2, "Eva", "Gil", "Corte", "0", "0", 1, 1);  // closed: never listed
  Linea(4, 1, 1, "Ana_%", "O''Neil", "Corte", "0", "0", 1, 1);
  EXPECT_EQ(FuncTicket::LeerTablero("EVA").ids, "1::2");
  EXPECT_EQ(FuncTicket::LeerTablero("%").ids, "4");  // the wildcard is a letter like any other
  EXPECT_EQ(FuncTicket::LeerTablero("_").ids, "4");
  EXPECT_EQ(FuncTicket::LeerTablero("O'N").ids, "4");
  EXPECT_EQ(FuncTicket::LeerTablero("' OR '1'='1").cantidad, 0);
  EXPECT_EQ(FuncTicket::LeerTablero("").cantidad, 3);
}

TEST_F(Tablero, LaTiraCuentaLasLineasPendientesDeCadaEmpleado) {
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, nick, Foto) VALUES ('1', 'bea', '\\fotos\\b.jpg'), "
      "('2', 'ana', '\\fotos\\a.jpg'), ('3', 'caro', '\\fotos\\c.jpg')");
  Linea(1, 1, 1, "Eva", "Paz", "Corte", "0", "0", 1, 1, "ana");
  Linea(1, 2, 1, "Eva", "Paz", "Color", "1", "0", 1, 1, "ana");      // done
  Linea(2, 1, 5, "Flor", "Gil", "Corte", "0", "0", 1, 1, "ANA");     // nick compared without case
  Linea(3, 1, 2, "Gus", "Ruiz", "Corte", "0", "0", 1, 1, "bea");     // closed ticket
  Linea(4, 1, 1, "Hugo", "Sol", "Corte", "NULL", "0", 1, 1, "bea");  // made from an appointment: not done
  const FuncTicket::TiraEmpleados t = FuncTicket::LeerTiraEmpleados("");
  EXPECT_EQ(t.cantidad, 3);
  EXPECT_EQ(t.nicks, "ana::bea::caro");
  // Paths go escaped, like every text of the lists.
  EXPECT_EQ(listas::Partir(t.fotos, "::"), (QStringList{"\\fotos\\a.jpg", "\\fotos\\b.jpg", "\\fotos\\c.jpg"}));
  EXPECT_EQ(t.pendientes, "2::1::0");
  const FuncTicket::TiraEmpleados f = FuncTicket::LeerTiraEmpleados("a");
  EXPECT_EQ(f.nicks, "ana::bea::caro");
  EXPECT_EQ(FuncTicket::LeerTiraEmpleados("ro").nicks, "caro");
  EXPECT_EQ(FuncTicket::LeerTiraEmpleados("zz").cantidad, 0);
}

}  // namespace
