// The counts of the master records kept in the settings, and the flags of
// missing master data that guard the main menu.
#include "core/funccarga.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

double Cuenta(const char* ref) {
  bd::Bd b("prueba");
  bd::Uso u(b);
  return b.Escalar("SELECT valorN FROM tblConfig WHERE Ref = ?", {ref}).Num();
}

TEST(ContarMaestros, CuentaEnLaConfiguracionYMarcaLoQueFalta) {
  BaseDatosPrueba base;
  base.Ejecutar("INSERT INTO tblServicios (id, Descripcion) VALUES ('1', 'Corte'), ('2', 'Color')");
  base.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana', 'ana')");
  base.Ejecutar("INSERT INTO tblCatsEmp (id, Descripcion) VALUES (1, 'Colorista'), (2, 'Barbero'), (3, 'Uñas')");
  const FuncCarga::CuentasMaestros c = FuncCarga::ContarYGuardarMaestros();
  EXPECT_EQ(c.servicios, 2);
  EXPECT_EQ(c.empleados, 1);
  EXPECT_EQ(c.categoriasEmp, 3);
  EXPECT_EQ(Cuenta("cantserv"), 2);
  EXPECT_EQ(Cuenta("cantcertif"), 3);
  EXPECT_EQ(Cuenta("cantemp"), 1);
  EXPECT_EQ(Cuenta("cantprod"), 0);
  EXPECT_EQ(Cuenta("cantcli"), 0);
  // Services and employees but no products and no clients.
  EXPECT_EQ(FaltanDatos, (std::array<int, 5>{1, 0, 0, 1, 1}));

  base.Ejecutar("INSERT INTO tblProductos (id, Descripcion) VALUES ('1', 'Champú')");
  base.Ejecutar(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
      "INSERT INTO tblClientes (id, Nombre) SELECT i, 'c' FROM n");
  FuncCarga::ContarYGuardarMaestros();
  EXPECT_EQ(FaltanDatos, (std::array<int, 5>{0, 0, 0, 0, 0}));
  // More clients than a 16-bit count holds.
  EXPECT_EQ(Cuenta("cantcli"), 40000);
}

}  // namespace
