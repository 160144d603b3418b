// The supervisor code: the order of the grants, codes checked against the
// stored hashes (an injected text grants nothing), the grant by the user's
// own level and the log line of each.
#include "core/supervisor.h"

#include <gtest/gtest.h>

#include "core/clave.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "tests/support/basedatos.h"

namespace {

using Por = supervisor::Concesion::Por;

class Supervisor : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    ClaveAdmin = Clave::HashAdministrador("Jefe2024");
    base_.Ejecutar("DELETE FROM tblEmpleados");
    Empleado("1", "Ana", "Pérez", 1, "ana11");
    Empleado("2", "Luis", "Gómez", 2, "luis22");
    Empleado("3", "Eva", "Sosa", 0, "eva00");
  }
  void Empleado(const QString& id, const QString& nombre, const QString& apellido, int nivel, const QString& clave) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    b.Execute("INSERT INTO tblEmpleados (id, Nombre, Apellido, nivelacceso, pass, nick) VALUES (?,?,?,?,?,?)",
              {id, nombre, apellido, nivel, Clave::Hash(clave), nombre});
  }
  BaseDatosPrueba base_;
};

TEST_F(Supervisor, CodigosEnElOrdenDeLasConcesiones) {
  struct Caso {
    const char* que;
    QString id;
    int nivelUsuario;
    QString codigo;
    int nivel;
    Por por;
    QString nombre;
    bool linea;
  } casos[] = {
      {"la clave del administrador, exacta", "1", 1, "Jefe2024", 2, Por::Administrador, "", false},
      {"la del administrador en otras letras no", "1", 1, "jefe2024", 2, Por::Nadie, "", false},
      {"un empleado del nivel pedido", "1", 1, "luis22", 2, Por::Empleado, "Luis", true},
      {"en cualquier letra", "1", 1, "LUIS22", 2, Por::Empleado, "Luis", true},
      {"un empleado de nivel menor", "3", 0, "ana11", 2, Por::Nadie, "", false},
      {"un texto que no es clave", "1", 1, "nada", 2, Por::Nadie, "", false},
      {"texto inyectado", "1", 1, "' OR '1'='1", 2, Por::Nadie, "", false},
      {"inyectado con comentario", "1", 1, "x' OR 1=1 --", 2, Por::Nadie, "", false},
      {"vacío", "1", 1, "", 0, Por::Nadie, "", false},
      {"el nivel del usuario basta: nombra la clave escrita", "2", 2, "ana11", 1, Por::NivelUsuario, "Ana", true},
      {"el nivel del usuario basta: sin clave, nombra al usuario", "2", 2, "xyz", 1, Por::NivelUsuario, "Luis", true},
      {"nivel exacto del usuario: sin línea", "1", 1, "xyz", 1, Por::NivelUsuario, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    IdUsuario = c.id;
    NivelUsuario = c.nivelUsuario;
    const supervisor::Concesion r = supervisor::ComprobarCodigo(c.codigo, c.nivel);
    EXPECT_EQ(r.por, c.por);
    EXPECT_EQ(r.nombre, c.nombre);
    EXPECT_EQ(supervisor::LlevaLinea(r, c.nivel), c.linea);
  }
}

TEST_F(Supervisor, LaSesionConcedeSinEscribirCuandoSuNivelAlcanza) {
  // An employee's session of level 2 asked for level 0: granted, naming him.
  IdUsuario = "2";
  NivelUsuario = 2;
  supervisor::Concesion c = supervisor::ComprobarSesion(0);
  EXPECT_EQ(c.por, Por::NivelUsuario);
  EXPECT_TRUE(supervisor::LlevaLinea(c, 0));
  EXPECT_EQ(supervisor::LineaLog(c, 449), "Clientes Acceso autorizado por: Luis Gómez");
  EXPECT_EQ(supervisor::LineaLog(c, -1), "Acceso autorizado por: Luis Gómez");
  // Exactly the level asked: granted without a line.
  EXPECT_FALSE(supervisor::LlevaLinea(supervisor::ComprobarSesion(2), 2));
  // Below it: nothing at once.
  IdUsuario = "1";
  NivelUsuario = 1;
  EXPECT_FALSE(supervisor::ComprobarSesion(2).Concedida());
  // The administrator's session (level 2 above the last employee's): granted,
  // and nobody named, as with the administrator's password.
  NivelUsuario = 2;
  c = supervisor::ComprobarSesion(1);
  EXPECT_TRUE(c.Concedida());
  EXPECT_FALSE(supervisor::LlevaLinea(c, 1));
  IdUsuario.clear();
  EXPECT_FALSE(supervisor::LlevaLinea(supervisor::ComprobarSesion(0), 0));
}

TEST_F(Supervisor, SinClaveDeAdministradorNadaLaIguala) {
  ClaveAdmin.clear();
  NivelUsuario = 0;
  EXPECT_FALSE(supervisor::ComprobarCodigo("", 1).Concedida());
  EXPECT_FALSE(supervisor::ComprobarCodigo("Jefe2024", 1).Concedida());
  // A placeholder password of an employee never matches either.
  base_.Ejecutar("UPDATE tblEmpleados SET pass = '-' WHERE id = '2'");
  EXPECT_FALSE(supervisor::ComprobarCodigo("-", 1).Concedida());
}

}  // namespace

namespace {

// Two employees with one password: the first in table order is the one the
// code names, as the original lookup took the first row found.
TEST_F(Supervisor, ConUnaClaveRepetidaCuentaLaPrimeraFila) {
  NivelUsuario = 0;
  Empleado("4", "Bea", "Ruiz", 0, "compartida");
  Empleado("5", "Gil", "Mora", 2, "compartida");
  EXPECT_FALSE(supervisor::ComprobarCodigo("compartida", 2).Concedida());
  Empleado("6", "Noa", "Vila", 2, "otra");
  Empleado("7", "Teo", "Paz", 0, "otra");
  const supervisor::Concesion c = supervisor::ComprobarCodigo("otra", 2);
  EXPECT_EQ(c.por, Por::Empleado);
  EXPECT_EQ(c.nombre, "Noa");
}

}  // namespace
