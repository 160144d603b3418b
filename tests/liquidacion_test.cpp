// The settlement of a fixture period to the cent, for one employee and for
// all: only closed lines of the period count (both dates included), matched
// by description and nick; a line is counted once even when a product
// carries a service's description; each item's commission is rounded to the
// cent once, and the totals of one and of all agree; a payment into a
// client's account counts nowhere.
#include "staff/liquidacion.h"

#include <gtest/gtest.h>

#include "staff/comisiones.h"
#include "tests/support/basedatos.h"

namespace {

using Comisiones::Tipo;

class Liquidar : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion, comisserv) VALUES ('1', 'Corte', 10), "
        "('2', 'Color', 15), ('3', 'Lavado', 0)");
    // Product 1 has the id of a service; product 2 the description of one.
    base_.Ejecutar(
        "INSERT INTO tblProductos (id, Descripcion, comisvend) VALUES ('1', 'Champú', 5), "
        "('2', 'Corte', 50)");
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, Apellido, nick) VALUES ('1', 'Ana', 'Paz', 'ana'), "
        "('2', 'Bea', 'Sol', 'bea'), ('3', 'Eva', 'Gil', 'eva')");
    ASSERT_EQ(Comisiones::Mantener(), 0);
    // Ticket lines: number, item, status, date, nick, description, TotalComis.
    int n = 0;
    const auto linea = [&](int status, const char* fecha, const char* emp, const char* desc, const char* comis) {
      ++n;
      base_.Ejecutar(QString("INSERT INTO tblFact (IdTReal, Item, status, fecha, Emp, Descrip, TotalComis) VALUES "
                             "(%1, 1, %2, '%3', '%4', '%5', %6)")
                         .arg(n)
                         .arg(status)
                         .arg(fecha, emp, desc, comis));
    };
    linea(2, "2024-05-01", "ana", "Corte", "33.33");
    linea(2, "2024-05-31", "ANA", "corte", "33.33");  // the nick and the description in another case
    linea(2, "2024-05-10", "ana", "Champú", "0.10");
    linea(2, "2024-05-10", "ana", "Champú", "0.20");
    linea(2, "2024-05-11", "ana", "Lavado", "8");        // 0 %
    linea(2, "2024-04-30", "ana", "Corte", "100");       // before the period
    linea(2, "2024-06-01", "ana", "Corte", "100");       // after it
    linea(1, "2024-05-12", "ana", "Corte", "100");       // open
    linea(5, "2024-05-12", "ana", "Corte", "100");       // open from an appointment
    linea(3, "2024-05-12", "ana", "Corte", "100");       // cancelled
    linea(2, "2024-05-12", "ana", "Permanente", "100");  // no item has it any more
    linea(2, "2024-05-15", "bea", "Color", "20.01");
    linea(2, "2024-05-16", "eva", "Lavado", "12");  // a base, but no commission
    // A payment into an account is no sale, whatever it carries.
    base_.Ejecutar(
        "INSERT INTO tblFact (IdTReal, Item, status, fecha, Emp, TipoServ, Descrip, Total, TotalComis) VALUES "
        "(99, 2, 2, '2024-05-20', 'ana', 'CC', 'Corte', 0, 50)");
  }
  BaseDatosPrueba base_;
  const QDate desde_{2024, 5, 1}, hasta_{2024, 5, 31};
};

TEST_F(Liquidar, UnEmpleadoAlCentavo) {
  // Champú's 5 % is written as 12.5 for Ana: 0.30 x 12.5 % = 0.0375, 0.04.
  ASSERT_FALSE(Comisiones::Guardar("1", {{{Tipo::Producto, "1"}, "12.5"}}));
  const Liquidacion::Individual r = Liquidacion::DeEmpleado("ana", desde_, hasta_);
  EXPECT_EQ(r.idEmp, "1");
  ASSERT_EQ(r.filas.size(), 3u);
  // Services first, then products; "Corte" counted once, as the service.
  EXPECT_EQ(r.filas[0].item.descripcion, "Corte");
  EXPECT_EQ(r.filas[0].item.clave.tipo, Tipo::Servicio);
  EXPECT_EQ(r.filas[0].base, 6666);
  EXPECT_EQ(r.filas[0].porcentaje, "10");
  EXPECT_EQ(r.filas[0].comision, 667);  // 6.666 -> 6.67
  EXPECT_EQ(r.filas[1].item.descripcion, "Lavado");
  EXPECT_EQ(r.filas[1].base, 800);
  EXPECT_EQ(r.filas[1].comision, 0);
  EXPECT_EQ(r.filas[2].item.clave.tipo, Tipo::Producto);
  EXPECT_EQ(r.filas[2].item.clave.id, "1");
  EXPECT_EQ(r.filas[2].base, 30);
  EXPECT_EQ(r.filas[2].porcentaje, "12.5");
  EXPECT_EQ(r.filas[2].comision, 4);
  EXPECT_EQ(r.totalBase, 7496);
  EXPECT_EQ(r.totalComision, 671);
  EXPECT_EQ(Liquidacion::TextoCentavos(r.filas[0].base), "66.66");
  EXPECT_EQ(Liquidacion::TextoCentavos(r.filas[1].base), "8.00");
  EXPECT_EQ(Liquidacion::TextoCentavos(7110), "71.10");

  EXPECT_TRUE(Liquidacion::DeEmpleado("nadie", desde_, hasta_).idEmp.isEmpty());
  EXPECT_TRUE(Liquidacion::DeEmpleado("", desde_, hasta_).filas.empty());
  // One day: both ends included.
  const Liquidacion::Individual dia = Liquidacion::DeEmpleado("ana", hasta_, hasta_);
  ASSERT_EQ(dia.filas.size(), 1u);
  EXPECT_EQ(dia.totalBase, 3333);
}

TEST_F(Liquidar, TodosLosEmpleadosSumanLoMismoQueCadaUno) {
  const Liquidacion::Todos t = Liquidacion::DeTodos(desde_, hasta_);
  ASSERT_EQ(t.filas.size(), 3u);
  EXPECT_EQ(t.filas[0].nombre, "Ana Paz");
  EXPECT_EQ(t.filas[0].base, 7496);
  EXPECT_EQ(t.filas[0].comision, 667 + 2);  // Champú at its default 5 %: 0.015 -> 0.02
  EXPECT_EQ(t.filas[1].nombre, "Bea Sol");
  EXPECT_EQ(t.filas[1].comision, 300);  // 20.01 x 15 % = 3.0015
  EXPECT_EQ(t.filas[2].nombre, "Eva Gil");
  EXPECT_EQ(t.filas[2].comision, 0);
  EXPECT_EQ(t.totalBase, 7496 + 2001 + 1200);
  EXPECT_EQ(t.totalComision, 669 + 300);
  for (const Liquidacion::FilaEmpleado& e : t.filas) {
    const Liquidacion::Individual uno = Liquidacion::DeEmpleado(e.nick, desde_, hasta_);
    EXPECT_EQ(uno.totalBase, e.base) << e.nick.toStdString();
    EXPECT_EQ(uno.totalComision, e.comision) << e.nick.toStdString();
  }
  // An employee without lines is left out.
  EXPECT_TRUE(Liquidacion::DeTodos(QDate(2020, 1, 1), QDate(2020, 1, 31)).filas.empty());
}

TEST_F(Liquidar, LaComisionSeRedondeaAlCentavo) {
  const struct {
    qint64 base;
    const char* porcentaje;
    qint64 comision;
  } casos[] = {{1000, "10", 100},
               {333, "12.5", 42},
               {5, "10", 1},
               {-5, "10", -1},
               {4, "10", 0},
               {1000, "abc", 0},
               {1000, "7x", 70},
               {1000, "", 0},
               {1, "50", 1},
               {99999999, "33.3333", 33333300},
               // A stored percentage outside 0 to 100 earns nothing, and the settlement still opens.
               {1000, "1E+20", 0},
               {1000, "-50", 0},
               {1000, "100.5", 0},
               {1000, "100", 1000}};
  for (const auto& c : casos) EXPECT_EQ(Liquidacion::Comision(c.base, c.porcentaje), c.comision) << c.porcentaje;
}

}  // namespace
