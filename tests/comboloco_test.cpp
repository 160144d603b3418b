// What the quick line picker finds: services then products by part of the
// description or id, employees by part of the nick or id with their waiting
// work, and the exact lookups of its accept. Texts are values.
#include "sales/comboloco.h"

#include <gtest/gtest.h>

#include "tests/support/basedatos.h"

namespace {

using FuncTicket::FilaComboLoco;

QStringList Columna(const std::vector<FilaComboLoco>& filas, int c) {
  QStringList l;
  for (const FilaComboLoco& f : filas) l << (c == 0 ? f.id : c == 1 ? f.texto : c == 2 ? f.valor1 : f.valor2);
  return l;
}

class ComboLocoDatos : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion, Precio, Duracion) VALUES ('3', 'Corte dama', 20, '00:45:00'),"
        "('4', 'Brushing', 15, '00:30:00'), ('12', 'Corte niño', 10, '00:20:00'), ('7', '100% color', 30, '01:00:00'),"
        "('9', 'Peinado nin\u0303a', 12, '00:30:00');"
        "INSERT INTO tblProductos (id, Descripcion, Preciovta, cantactual) VALUES ('P1', 'Cera corte', 8.5, 4),"
        "('P2', 'Champú', 6, 10), ('P3', 'Laca_fuerte', 5, 2);"
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana María', 'Ana'), ('2', 'Beatriz', 'Bea'),"
        "('21', 'Carla', 'Caro');"
        "INSERT INTO tblFact (IdTReal, Item, status, Emp, STime, FTime, Realizado) VALUES "
        "(1, 1, 1, 'Ana', '10:00:00', '10:45:00', 0), (1, 2, 5, 'ana', '11:00:00', '11:30:00', NULL),"
        "(2, 1, 1, 'Ana', '12:00:00', '13:00:00', 1), (3, 1, 2, 'Ana', '09:00:00', '10:00:00', 0),"
        "(4, 1, 1, 'Bea', '09:00:00', '09:10:00', 0)");
  }
  BaseDatosPrueba base_;
};

TEST_F(ComboLocoDatos, ServiciosYDebajoProductosPorDescripcionOId) {
  const struct {
    const char* texto;
    const char* ids;
  } casos[] = {
      {"cort", "3,12,P1"},                    // services by description, then the product
      {"CORTE N", "12"},                      // letter case aside
      {"champ", "P2"},                        // only a product: from the first row
      {"champu", "P2"},                       // the description's accents aside, typed either way
      {"CHAMPÚ", "P2"},    {"nino", ""},      // ñ is a letter of its own
      {"niño", "12"},      {"1", "7,12,P1"},  // "100% color", then ids holding it (12, P1)
      {"niña", "9"},       {"nin", ""},       // an ñ stored as n and its combining tilde is ñ
      {"%", "7"},                             // a wildcard is a letter
      {"_", "P3"},         {"' OR '1'='1", ""}, {"", "7,4,3,12,9,P1,P2,P3"},  // an empty box lists everything
  };
  for (const auto& c : casos) {
    const std::vector<FilaComboLoco> f = FuncTicket::BuscarItemsLoco(c.texto);
    EXPECT_EQ(Columna(f, 0).join(','), c.ids) << c.texto;
  }
  const std::vector<FilaComboLoco> f = FuncTicket::BuscarItemsLoco("corte dama");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].texto, "Corte dama");
  EXPECT_EQ(f[0].valor1, "20.00");
  EXPECT_EQ(f[0].valor2, "00:45:00");
  const std::vector<FilaComboLoco> p = FuncTicket::BuscarItemsLoco("cera");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].valor1, "8.50");
  EXPECT_EQ(p[0].valor2, "4");
  // A page of each list.
  EXPECT_EQ(FuncTicket::BuscarItemsLoco("", 2).size(), 4u);
}

TEST_F(ComboLocoDatos, EmpleadosConSuTrabajoPendienteYCuandoQuedanLibres) {
  const std::vector<FilaComboLoco> e = FuncTicket::BuscarEmpleadosLoco("", QTime(15, 0));
  EXPECT_EQ(Columna(e, 1).join(','), "Ana,Bea,Caro");
  // Ana: 45 + 30 minutes open and not done (the done line and the closed
  // ticket do not count).
  EXPECT_EQ(Columna(e, 2).join(','), "01:15:00,00:10:00,00:00:00");
  EXPECT_EQ(Columna(e, 3).join(','), "16:15:00,15:10:00,15:00:00");
  EXPECT_EQ(FuncTicket::BuscarEmpleadosLoco("bea", QTime(23, 30))[0].valor2, "23:40:00");
  EXPECT_EQ(Columna(FuncTicket::BuscarEmpleadosLoco("2", QTime(23, 0)), 1).join(','), "Bea,Caro");  // ids 2, 21
  EXPECT_EQ(Columna(FuncTicket::BuscarEmpleadosLoco("AR", QTime(9, 0)), 1).join(','), "Caro");
  EXPECT_TRUE(FuncTicket::BuscarEmpleadosLoco("%", QTime(9, 0)).empty());
  // Work waiting past midnight goes on counting hours.
  EXPECT_EQ(FuncTicket::BuscarEmpleadosLoco("ana", QTime(23, 30))[0].valor2, "24:45:00");
}

TEST_F(ComboLocoDatos, ElAceptarBuscaElItemYElEmpleadoExactos) {
  EXPECT_EQ(FuncTicket::ItemLoco("corte dama").value_or("-"), "Corte dama");
  EXPECT_EQ(FuncTicket::ItemLoco("12").value_or("-"), "Corte niño");  // a service by id
  EXPECT_EQ(FuncTicket::ItemLoco("p2").value_or("-"), "Champú");      // a product by id
  EXPECT_FALSE(FuncTicket::ItemLoco("Corte"));
  EXPECT_FALSE(FuncTicket::ItemLoco("%"));
  EXPECT_FALSE(FuncTicket::ItemLoco(""));
  EXPECT_EQ(FuncTicket::NickLoco("bea").value_or("-"), "Bea");
  EXPECT_EQ(FuncTicket::NickLoco("21").value_or("-"), "Caro");  // by id: the nick
  EXPECT_FALSE(FuncTicket::NickLoco("Beatriz"));
  EXPECT_FALSE(FuncTicket::NickLoco("' OR '1'='1"));
  EXPECT_FALSE(FuncTicket::NickLoco(""));
}

}  // namespace
