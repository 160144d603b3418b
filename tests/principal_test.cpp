// What the main window works out from the data: the version text and the
// client behind a caller's number.
#include "core/principal.h"

#include <gtest/gtest.h>

#include "tests/support/basedatos.h"

namespace {

TEST(Principal, LaVersionSeLeeConPuntoTrasElPrimerDigito) {
  EXPECT_EQ(principal::TextoVersion("v210"), "v 2.10");
  EXPECT_EQ(principal::TextoVersion("v305"), "v 3.05");
  EXPECT_EQ(principal::TextoVersion("v211"), "v 2.11");
  EXPECT_EQ(principal::TextoVersion("v"), "v");
}

TEST(Principal, ElQueLlamaSeBuscaPorSusTresTelefonos) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, tel2, tel3) VALUES "
      "('4', 'Eva', 'Paz', '111', '', ''), ('9', 'Flor', 'Gil', '', '', '5551234')");
  const principal::ClienteLlamada c = principal::ClientePorTelefono("5551234");
  EXPECT_EQ(c.id, "9");
  EXPECT_EQ(c.nombre, "Flor");
  EXPECT_EQ(c.apellido, "Gil");
  EXPECT_EQ(principal::ClientePorTelefono("999").id, "");
  EXPECT_EQ(principal::ClientePorTelefono("' OR '1'='1").id, "");
}

}  // namespace
