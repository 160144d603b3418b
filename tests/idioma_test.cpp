// Loading the texts of the active language.
#include "core/idioma.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/globales.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

class CargaIdioma : public ::testing::Test {
 protected:
  BaseDatosPrueba base_;
};

// The toolkit's own texts follow: the "OK" of every standard button box is
// the one its translation gives.
QString BotonAceptarDelToolkit() { return QCoreApplication::translate("QPlatformTheme", "OK"); }

TEST_F(CargaIdioma, CargaLaColumnaDelIdiomaActivo) {
  FuncSql::CargarIdioma();
  EXPECT_EQ(ColIdioma, 1);
  EXPECT_EQ(CodLangActivo, "Esp");
  EXPECT_EQ(Idioma.at(41), "Aceptar");
  EXPECT_EQ(Idioma.at(158), "Por favor, aguarde");
  EXPECT_EQ(BotonAceptarDelToolkit(), "Aceptar");

  base_.Ejecutar("UPDATE tblLangs SET ActiveLang = (CodLang = 'Eng')");
  FuncSql::CargarIdioma();
  EXPECT_EQ(ColIdioma, 2);
  EXPECT_EQ(CodLangActivo, "Eng");
  EXPECT_EQ(Idioma.at(41), "Accept");
  EXPECT_EQ(BotonAceptarDelToolkit(), "OK");

  // No active row: the first language.
  base_.Ejecutar("UPDATE tblLangs SET ActiveLang = 0");
  FuncSql::CargarIdioma();
  EXPECT_EQ(ColIdioma, 1);
  EXPECT_EQ(CodLangActivo, "Esp");
  EXPECT_EQ(Idioma.at(41), "Aceptar");
  EXPECT_EQ(BotonAceptarDelToolkit(), "Aceptar");
}

// A code kept with a blank after it is read as the code: the texts and the
// toolkit's buttons speak the same language.
TEST_F(CargaIdioma, UnCodigoConUnBlancoSeLeeComoElCodigo) {
  base_.Ejecutar("UPDATE tblLangs SET CodLang = CodLang || ' '");
  FuncSql::CargarIdioma();
  EXPECT_EQ(CodLangActivo, "Esp");
  EXPECT_EQ(Idioma.at(41), "Aceptar");
  EXPECT_EQ(BotonAceptarDelToolkit(), "Aceptar");
}

TEST_F(CargaIdioma, LosNumerosSinTextoQuedanVacios) {
  base_.Ejecutar(
      "DELETE FROM tblIdioma;"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
      "INSERT INTO tblIdioma (Codigo, Esp, Eng) SELECT i, 'texto ' || i, 'text ' || i FROM n;"
      "INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (900, 'novecientos', 'nine hundred');"
      "UPDATE tblIdioma SET Esp = NULL WHERE Codigo = 5;");
  FuncSql::CargarIdioma();
  ASSERT_EQ(Idioma.size(), 901);
  EXPECT_EQ(Idioma.at(0), "");
  EXPECT_EQ(Idioma.at(700), "texto 700");
  EXPECT_EQ(Idioma.at(800), "");
  EXPECT_EQ(Idioma.at(900), "novecientos");
  EXPECT_EQ(Idioma.at(5), "");  // a text left empty
}

TEST_F(CargaIdioma, SinTablaDeIdiomasFalla) {
  base_.Ejecutar("DROP TABLE tblLangs");
  EXPECT_THROW(FuncSql::CargarIdioma(), bd::ErrorBD);
}

}  // namespace
