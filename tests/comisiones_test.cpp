// The commission matrix kept in step with the catalogue and the staff: a
// service and a product with the same id have a row each with their own
// defaults, rows and columns follow what is added and removed, a cell once
// given keeps its value; the employees' percentages written, product rows
// too, all or nothing.
#include "staff/comisiones.h"

#include <gtest/gtest.h>

#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using Comisiones::Clave;
using Comisiones::Tipo;

QStringList Filas(const QString& sql) {
  bd::Uso u(BdLiquidacion);
  const bd::Recordset rs = BdLiquidacion.OpenRecordset(sql);
  QStringList r;
  for (int i = 0; i < rs.RecordCount(); ++i) {
    QStringList c;
    for (int k = 0; k < rs.FieldCount(); ++k) c << (rs.ValorEn(i, k).EsNulo() ? "NULL" : rs.ValorEn(i, k).Texto());
    r << c.join('|');
  }
  return r;
}
QStringList Matriz() { return Filas("SELECT * FROM tblComisiones ORDER BY Tipo DESC, ServicioID"); }
QStringList Columnas() { return bd::Columnas("tblComisiones"); }

class Matriz_ : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion, comisserv) VALUES ('3', 'Corte', 10), ('12', 'Color', 15)");
    base_.Ejecutar(
        "INSERT INTO tblProductos (id, Descripcion, comisvend) VALUES ('3', 'Champú', 5), ('4', 'Gel', NULL)");
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, Apellido, nick) VALUES ('1', 'Ana', 'Paz', 'ana'), "
        "('007', 'Bea', 'Sol', 'bea')");
  }
  BaseDatosPrueba base_;
};

TEST_F(Matriz_, UnServicioYUnProductoDelMismoIdTienenCadaUnoSuFila) {
  EXPECT_EQ(Comisiones::Mantener(), 0);
  EXPECT_EQ(Columnas(), QStringList({"ServicioID", "Tipo", "007", "1"}));
  // Each row with its own item's default; a product without one gets 0.
  EXPECT_EQ(Matriz(), QStringList({"12|S|15|15", "3|S|10|10", "3|P|5|5", "4|P|0|0"}));
  const auto p = Comisiones::Porcentajes("007");
  EXPECT_EQ(p.at(Clave{Tipo::Servicio, "3"}), "10");
  EXPECT_EQ(p.at(Clave{Tipo::Producto, "3"}), "5");
  EXPECT_TRUE(Comisiones::Porcentajes("7").empty());  // "7" is not "007"
}

TEST_F(Matriz_, FilasYColumnasSiguenAlCatalogoYAlPersonal) {
  ASSERT_EQ(Comisiones::Mantener(), 0);
  ASSERT_FALSE(Comisiones::Guardar("1", {{{Tipo::Servicio, "3"}, "40"}}));
  // Service 3 leaves (product 3 stays), a service and an employee arrive,
  // two employees next to each other leave.
  base_.Ejecutar("DELETE FROM tblServicios WHERE id = '3'");
  base_.Ejecutar("INSERT INTO tblServicios (id, Descripcion, comisserv) VALUES ('20', 'Peinado', 7.5)");
  base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('9', 'Eva', 'eva')");
  EXPECT_EQ(Comisiones::Mantener(), 0);
  EXPECT_EQ(Matriz(), QStringList({"12|S|15|15|15", "20|S|7.5|7.5|7.5", "3|P|5|5|5", "4|P|0|0|0"}));
  base_.Ejecutar("DELETE FROM tblEmpleados WHERE id IN ('007', '1')");
  EXPECT_EQ(Comisiones::Mantener(), 0);
  EXPECT_EQ(Columnas(), QStringList({"ServicioID", "Tipo", "9"}));
  // The product row keeps its own value: the service's edit never touched it.
  base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana', 'ana')");
  ASSERT_EQ(Comisiones::Mantener(), 0);
  EXPECT_EQ(Comisiones::Porcentajes("1").at(Clave{Tipo::Servicio, "20"}), "7.5");
}

TEST_F(Matriz_, SinServiciosProductosOEmpleadosSeDetieneConSuMensaje) {
  base_.Ejecutar("DELETE FROM tblEmpleados");
  EXPECT_EQ(Comisiones::Mantener(), 24);
  EXPECT_EQ(Matriz(), QStringList({"12|S", "3|S", "3|P", "4|P"}));  // the rows were made before
  base_.Ejecutar("DELETE FROM tblProductos");
  EXPECT_EQ(Comisiones::Mantener(), 23);
  base_.Ejecutar("DELETE FROM tblServicios");
  EXPECT_EQ(Comisiones::Mantener(), 22);
}

TEST_F(Matriz_, UnEmpleadoCuyoIdNoPuedeSerColumnaNoRompeLaTabla) {
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('tipo', 'T', 't'), ('x\"; DROP TABLE "
      "tblFact; --', 'X', 'x')");
  EXPECT_EQ(Comisiones::Mantener(), 0);
  EXPECT_EQ(Columnas(), QStringList({"ServicioID", "Tipo", "007", "1", "x\"; DROP TABLE tblFact; --"}));
  EXPECT_TRUE(bd::ExisteTabla("tblFact"));
  EXPECT_THROW(Comisiones::Columna("tipo"), bd::ErrorBD);
  EXPECT_FALSE(Comisiones::Guardar("x\"; DROP TABLE tblFact; --", {{{Tipo::Producto, "4"}, "2"}}));
  EXPECT_EQ(Comisiones::Porcentajes("x\"; DROP TABLE tblFact; --").at(Clave{Tipo::Producto, "4"}), "2");
}

TEST_F(Matriz_, GuardarEscribeServiciosYProductosOTodoONada) {
  ASSERT_EQ(Comisiones::Mantener(), 0);
  EXPECT_FALSE(Comisiones::Guardar("007", {{{Tipo::Servicio, "3"}, "12.5"}, {{Tipo::Producto, "3"}, " 8 "}}));
  EXPECT_EQ(Matriz(), QStringList({"12|S|15|15", "3|S|12.5|10", "3|P|8|5", "4|P|0|0"}));
  // A comma is a decimal mark too.
  EXPECT_FALSE(Comisiones::Guardar("1", {{{Tipo::Producto, "4"}, "1,5"}}));
  EXPECT_EQ(Comisiones::Porcentajes("1").at(Clave{Tipo::Producto, "4"}), "1.5");
  ASSERT_FALSE(Comisiones::Guardar("1", {{{Tipo::Producto, "4"}, "0"}}));
  // One percentage that is not one from 0 to 100: nothing written, and it
  // says which.
  for (const char* malo : {"abc", "", "10%", "1e20", "-50", "100.01", "1.234,56", "12.505"}) {
    const Comisiones::Rechazo r =
        Comisiones::Guardar("1", {{{Tipo::Servicio, "12"}, "30"}, {{Tipo::Producto, "4"}, malo}});
    EXPECT_EQ(r.indice, 1) << malo;
  }
  EXPECT_EQ(Matriz(), QStringList({"12|S|15|15", "3|S|12.5|10", "3|P|8|5", "4|P|0|0"}));
  // An employee without a column is refused as a whole too.
  EXPECT_THROW(Comisiones::Guardar("55", {{{Tipo::Servicio, "12"}, "30"}}), bd::ErrorBD);
  // A cell once given keeps its value at the next upkeep.
  ASSERT_EQ(Comisiones::Mantener(), 0);
  EXPECT_EQ(Comisiones::Porcentajes("007").at(Clave{Tipo::Servicio, "3"}), "12.5");
}

// Ids and column names are told apart letter case aside, in the order the
// toolkit's comparison gives, plain ASCII or not.
TEST(CompararSinMayusculas, OrdenaComoLaComparacionSinMayusculas) {
  const QString textos[] = {
      "",    "1",  "10", "2",  "007",      "7",       "ab",         "AB",           "aB1",          "Ab",
      "ab ", "a[", "A_", "z",  "Z",        "é",       "É",          "eé",           "EÉ",           "\u212A",
      "k",   "K",  "ß",  "SS", "a\u00E9b", "A\u00C9", "\U0001D400", "x\U00010400y", "X\U00010428Y", "~",
      "@"};
  for (const QString& a : textos)
    for (const QString& b : textos) {
      const int esperado = a.compare(b, Qt::CaseInsensitive);
      const int dado = Comisiones::CompararSinMayusculas(a, b);
      EXPECT_EQ(dado < 0, esperado < 0) << a.toStdString() << " / " << b.toStdString();
      EXPECT_EQ(dado == 0, esperado == 0) << a.toStdString() << " / " << b.toStdString();
    }
}

}  // namespace
