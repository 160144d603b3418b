// The client list's search: the clients whose first name, surname and home
// phone begin with what was typed, in any letter case, by first name; what
// is typed is only ever a beginning (wildcards and quotes are plain
// characters), and a client without a value in one of the three is missed.
#include <gtest/gtest.h>

#include "platform/bd.h"
#include "records/busqueda.h"
#include "tests/support/basedatos.h"

namespace {

class Busqueda : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* clientes[][4] = {{"1", "María", "Pérez", "555-1234"},   {"2", "mario", "Gómez", "555-9999"},
                                 {"3", "Marta", "Pérez", "444-0000"},   {"4", "Ana", "Ma_rtínez", "555-1000"},
                                 {"5", "100% Ana", "Ruiz", "123"},      {"6", "Carla", "O'Brien", "555"},
                                 {"7", "Mar*", "Díaz", "555"},          {"8", "Ñusta", "Nuñez", "600"}};
    bd::Bd b("prueba");
    bd::Uso uso(b);
    for (auto& c : clientes)
      b.Execute("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES (?,?,?,?)", {c[0], c[1], c[2], c[3]});
    b.Execute("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('9', 'Mariela', NULL, '555')");
  }
  static QStringList Ids(const QString& n, const QString& a, const QString& t) {
    QStringList r;
    for (const busqueda::FilaCliente& f : busqueda::Clientes(n, a, t)) r << f.id;
    return r;
  }
  BaseDatosPrueba base_;
};

TEST_F(Busqueda, PorElComienzoDeCadaColumnaEnCualquierLetraYPorNombre) {
  EXPECT_EQ(Ids("mar", "", ""), (QStringList{"7", "1", "2", "3"}));
  EXPECT_EQ(Ids("MAR", "pér", ""), (QStringList{"1", "3"}));
  EXPECT_EQ(Ids("", "", "555-1"), (QStringList{"4", "1"}));
  EXPECT_EQ(Ids("ma", "", "444"), QStringList{"3"});
  EXPECT_EQ(Ids("ñ", "", ""), QStringList{"8"});
  EXPECT_EQ(Ids("n", "", ""), QStringList{});
  EXPECT_EQ(Ids("xyz", "", ""), QStringList{});
  // All three empty: every client with the three values; 9 has no surname.
  EXPECT_EQ(Ids("", "", "").size(), 8);
  EXPECT_FALSE(Ids("", "", "").contains("9"));
  const std::vector<busqueda::FilaCliente> f = busqueda::Clientes("marí", "", "");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].nombre, "María");
  EXPECT_EQ(f[0].apellido, "Pérez");
  EXPECT_EQ(f[0].telefono, "555-1234");
}

TEST_F(Busqueda, LoEscritoEsSoloUnComienzo) {
  EXPECT_EQ(Ids("100%", "", ""), QStringList{"5"});
  EXPECT_EQ(Ids("%", "", ""), QStringList{});
  EXPECT_EQ(Ids("", "Ma_", ""), QStringList{"4"});
  EXPECT_EQ(Ids("", "M_", ""), QStringList{});
  EXPECT_EQ(Ids("Mar*", "", ""), QStringList{"7"});
  EXPECT_EQ(Ids("*", "", ""), QStringList{});
  EXPECT_EQ(Ids("\\", "", ""), QStringList{});
  // The first quote is dropped, as the list always searched; a second one
  // is a plain character.
  EXPECT_EQ(Ids("", "O'B", ""), QStringList{});
  EXPECT_EQ(Ids("", "'O'", ""), QStringList{"6"});
  EXPECT_EQ(Ids("'", "", ""), Ids("", "", ""));
}

// A search by surname or phone is ordered by the program, not by the
// database: in the database's own order of first names all the same.
TEST_F(Busqueda, OrdenaComoLaBaseDeDatos) {
  const char* nombres[] = {"Ángel", "ana",  "Ana",   "Anabel", "Ñandú", "Nora",  "nuria", "Ñoño", "Élida", "Eva",
                           "Zoë",   "Zoe",  "Ömer",  "Oscar",  "María", "Mario", "mario", "Mar",  "Martín", "marta",
                           "ÉVA",   "Ñ",    "n",     "Lucía",  "Lucia", "LUCÍA", "Inés",  "Ines", "Iñaki",  "Ina"};
  base_.Ejecutar("DELETE FROM tblClientes");
  int id = 0;
  for (const char* n : nombres) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    b.Execute("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES (?, ?, 'Zed', '777')",
              {QString::number(++id), QString::fromUtf8(n)});
  }
  const QStringList enBase = Ids("", "", "");
  ASSERT_EQ(enBase.size(), id);
  EXPECT_EQ(Ids("", "zed", ""), enBase);
  EXPECT_EQ(Ids("", "", "77"), enBase);
  // Ordered by the database too when a first name is typed.
  EXPECT_EQ(Ids("ma", "zed", ""), (QStringList{"18", "15", "16", "17", "20", "19"}));
}

}  // namespace
