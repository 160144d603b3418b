// The event log as the main screen shows it.
#include "core/bitacora_pantalla.h"

#include <gtest/gtest.h>

#include "core/globales_pantalla.h"
#include "platform/pelicula.h"
#include "tests/support/basedatos.h"

namespace {

// The log panel of the main screen: the first 18 calls of a run add their
// line on top; later ones show the 18 newest rows; an empty call empties it.
TEST(PanelLog, LasPrimerasDieciochoSeAgreganDespuesSeReconstruye) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
      "INSERT INTO tblLogs (orden, descrip) SELECT i, 'viejo ' || i FROM n");
  plataforma::PeliculaGrabadora peli;
  PeliMenu = &peli;
  const QString panel = "_root.log.logt.text";
  peli.SetVariable(panel, "antes\n");
  Bitacora::AgregarLog("");  // counts, stores nothing
  EXPECT_EQ(peli.GetVariable(panel), "");
  for (int i = 1; i <= 17; ++i) Bitacora::AgregarLog(QStringLiteral("línea %1").arg(i));
  QString esperado;
  for (int i = 17; i >= 1; --i) esperado += QStringLiteral("línea %1\n").arg(i);
  EXPECT_EQ(peli.GetVariable(panel), esperado);
  // The 19th call rebuilds the panel from the table: 18 newest rows.
  Bitacora::AgregarLog("línea 18");
  esperado.clear();
  for (int i = 18; i >= 1; --i) esperado += QStringLiteral("línea %1\n").arg(i);
  EXPECT_EQ(peli.GetVariable(panel), esperado);
  Bitacora::AgregarLog("línea 19");
  EXPECT_TRUE(peli.GetVariable(panel).startsWith("línea 19\nlínea 18\n"));
  EXPECT_EQ(peli.GetVariable(panel).count('\n'), 18);
  EXPECT_TRUE(peli.GetVariable(panel).endsWith("línea 2\n"));
  PeliMenu = nullptr;
}

}  // namespace
