// The configuration values read at start and the login: a password alone
// says who is at the desk, checked against stored hashes, never put into SQL.
#include "core/sesion.h"

#include <gtest/gtest.h>

#include "core/clave.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "tests/support/basedatos.h"
#include "tests/support/claves.h"

namespace {

// base_ is a member, so its database copy exists before SetUp runs. SetUp then loads the texts and
// the start-up values (TextoVacio, ClaveAdmin, VersionActual) that ComprobarSesion uses.
class Sesion : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    FuncSql::CargarConfigInicial();
  }
  // Adds an employee through the program's database layer. A null clave stores "-" instead of a
  // hash, and the nick is the lower-cased name. The default photo path uses backslashes, which the
  // login result turns into slashes.
  void Empleado(const char* id, const char* nombre, const char* clave, int nivel, const char* foto = "\\fotos\\e.jpg") {
    bd::Bd b("prueba");
    bd::Uso u(b);
    b.Execute(
        "INSERT INTO tblEmpleados (id, Nombre, Apellido, nick, nivelacceso, pass, Foto, ShowTurn) "
        "VALUES (?, ?, 'Pérez', ?, ?, ?, ?, 1)",
        {id, nombre, QString(nombre).toLower(), nivel, clave ? Clave::Hash(clave) : QString("-"), foto});
  }
  BaseDatosPrueba base_;
};

// These are the values that CargarConfigInicial read from the test copy in SetUp.
TEST_F(Sesion, LaConfiguracionInicialLeeElTextoVacioLaClaveYLaVersion) {
  EXPECT_EQ(TextoVacio, "-");
  EXPECT_TRUE(Clave::EsHash(ClaveAdmin));
  EXPECT_EQ(VersionActual, "v100");
}

// The text is accepted as administrator. The login text joins, with "::", the name, a blank
// surname, the default picture and level 2.
TEST_F(Sesion, ElAdministradorEntraConSuClaveExactaYVeSuFicha) {
  const FuncSql::ResultadoSesion r = FuncSql::ComprobarSesion("1234");
  ASSERT_TRUE(r.aceptada);
  EXPECT_TRUE(r.administrador);
  EXPECT_EQ(r.login, "Administrador:: ::NoPic.jpg::2");
  EXPECT_EQ(r.loginC, "Administrador");
  // Preset so the check below can show that AplicarSesion leaves IdUsuario alone for the
  // administrator.
  IdUsuario = "7";
  FuncSql::AplicarSesion(r);
  EXPECT_EQ(NivelUsuario, 2);
  EXPECT_EQ(IdUsuario, "7");  // the administrator is no employee
  EXPECT_EQ(SesionIniciada, 1);
}

TEST_F(Sesion, UnEmpleadoEntraConSuNivelYElNombreDelNivel) {
  Empleado("3", "Ana", "rosa", 1);
  // The stored hash was made from "rosa", and the upper-case text is still accepted for an
  // employee.
  const FuncSql::ResultadoSesion r = FuncSql::ComprobarSesion("ROSA");  // employees' match in any case
  ASSERT_TRUE(r.aceptada);
  EXPECT_FALSE(r.administrador);
  // Name, surname, photo and level are joined by "::". The photo is CarpetaApp plus the stored
  // path, with backslashes turned into slashes.
  EXPECT_EQ(r.login, "Ana::Pérez::" + QString(CarpetaApp + "\\fotos\\e.jpg").replace('\\', '/') + "::1");
  // loginC holds the name of level 1.
  EXPECT_EQ(r.loginC, "Encargado");
  FuncSql::AplicarSesion(r);
  EXPECT_EQ(IdUsuario, "3");
  EXPECT_EQ(NivelUsuario, 1);
}

TEST_F(Sesion, SeRechazanLasClavesQueNoSonDeNadie) {
  Empleado("3", "Ana", "rosa", 1);
  // Its pass column holds "-", the same as TextoVacio, so "-" typed as a password below must still
  // be refused.
  Empleado("4", "Sin", nullptr, 0);  // no password: the placeholder is stored
  // Texts shaped like SQL fragments, the empty text, the placeholder, and near misses of real
  // passwords.
  for (const char* no : {"' OR '1'='1", "x' OR 1=1 --", "", "-", "rosa2", "12345"}) {
    const FuncSql::ResultadoSesion r = FuncSql::ComprobarSesion(no);
    EXPECT_FALSE(r.aceptada) << no;
    EXPECT_EQ(r.login, "NL") << no;
    EXPECT_EQ(r.loginC, "") << no;
  }
  // A refused login leaves the user who was there.
  FuncSql::AplicarSesion(FuncSql::ComprobarSesion("rosa"));
  // Applying a refused result after an accepted one changes nothing.
  FuncSql::AplicarSesion(FuncSql::ComprobarSesion("nada"));
  EXPECT_EQ(IdUsuario, "3");
  EXPECT_EQ(NivelUsuario, 1);
}

TEST_F(Sesion, LaClaveDelAdministradorEnOtraCajaSoloEntraSiEsDeUnEmpleado) {
  // The administrator match is exact, so a trailing space is refused.
  EXPECT_FALSE(FuncSql::ComprobarSesion("1234 ").aceptada);
  base_.Ejecutar("UPDATE tblConfig SET valorT = '" + Clave::HashAdministrador("Jefa") + "' WHERE Ref = 'padm'");
  // ClaveAdmin is read at start, so the new hash takes effect only after reloading.
  FuncSql::CargarConfigInicial();
  // Only case differs from the administrator text, and no employee has it yet, so it is refused.
  EXPECT_FALSE(FuncSql::ComprobarSesion("jefa").aceptada);
  Empleado("5", "Eva", "jefa", 0);
  const FuncSql::ResultadoSesion emp = FuncSql::ComprobarSesion("jefa");
  // The same text now matches Eva's hash without regard to case and enters as an employee.
  EXPECT_TRUE(emp.aceptada);
  EXPECT_FALSE(emp.administrador);
  // The exact text is the administrator, even though the employee shares it.
  const FuncSql::ResultadoSesion adm = FuncSql::ComprobarSesion("Jefa");
  EXPECT_TRUE(adm.administrador);
  EXPECT_EQ(adm.nivel, 2);
}

// With an empty stored key no text, not even an empty one, enters as administrator. No employees
// exist here, so every text is refused.
TEST_F(Sesion, SinClaveDeAdministradorNoHayIngresoDeAdministrador) {
  base_.Ejecutar("UPDATE tblConfig SET valorT = '' WHERE Ref = 'padm'");
  FuncSql::CargarConfigInicial();
  EXPECT_EQ(ClaveAdmin, "");
  for (const char* no : {"", "1234", "-"}) EXPECT_FALSE(FuncSql::ComprobarSesion(no).aceptada) << no;
}

// Reads one stored text through a fresh bd::Bd, so each call sees what the code under test has
// written.
QString Guardada(const char* sql) {
  bd::Bd b("prueba");
  bd::Uso u(b);
  return b.Escalar(sql).Texto();
}

// A password stored with older costs is stored again with today's at its
// next good login, in the same table, and still lets the user in; a refused
// text or a current hash writes nothing.
TEST_F(Sesion, UnaClaveDeCostosViejosSeGuardaDeNuevoAlEntrar) {
  // HashAntiguo builds a hash with older costs, which NecesitaRehacer flags. The config is
  // reloaded so that ClaveAdmin holds this hash.
  base_.Ejecutar("UPDATE tblConfig SET valorT = '" + HashAntiguo("Jefa") + "' WHERE Ref = 'padm'");
  FuncSql::CargarConfigInicial();
  bd::Bd b("prueba");
  {
    bd::Uso u(b);
    b.Execute("INSERT INTO tblEmpleados (id, Nombre, nick, nivelacceso, pass) VALUES ('3', 'Ana', 'ana', 1, ?)",
              {HashAntiguo("rosa")});
  }
  // One case per kind of account: the text that logs in, the query that reads its stored hash, and
  // whether it is the administrator.
  struct Caso {
    const char* quien;
    const char* clave;
    const char* sql;
    bool administrador;
  } casos[] = {{"empleada", "ROSA", "SELECT pass FROM tblEmpleados WHERE id = '3'", false},
               {"administrador", "Jefa", "SELECT valorT FROM tblConfig WHERE Ref = 'padm'", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.quien);
    const QString antes = Guardada(c.sql);
    ASSERT_TRUE(Clave::NecesitaRehacer(antes));
    // A refused login, once applied, rewrites nothing.
    FuncSql::AplicarSesion(FuncSql::ComprobarSesion("otra"));
    EXPECT_EQ(Guardada(c.sql), antes);
    const FuncSql::ResultadoSesion r = FuncSql::ComprobarSesion(c.clave);
    ASSERT_TRUE(r.aceptada);
    EXPECT_EQ(r.administrador, c.administrador);
    EXPECT_EQ(Guardada(c.sql), antes);  // the check writes nothing
    // Applying an accepted result rewrites the stored hash with today's costs.
    FuncSql::AplicarSesion(r);
    const QString despues = Guardada(c.sql);
    EXPECT_NE(despues, antes);
    EXPECT_FALSE(Clave::NecesitaRehacer(despues));
    const FuncSql::ResultadoSesion otra = FuncSql::ComprobarSesion(c.clave);
    EXPECT_TRUE(otra.aceptada);
    EXPECT_EQ(otra.administrador, c.administrador);
    // A current hash leaves nothing new to store, so applying this result writes nothing.
    EXPECT_TRUE(otra.claveNueva.isEmpty());
    FuncSql::AplicarSesion(otra);
    EXPECT_EQ(Guardada(c.sql), despues);
  }
  // After the administrator's rehash, ClaveAdmin in memory matches the new stored value.
  EXPECT_EQ(ClaveAdmin, Guardada("SELECT valorT FROM tblConfig WHERE Ref = 'padm'"));
}

}  // namespace
