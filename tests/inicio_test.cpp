// The start-up values: the formats the program forces on itself (never on the
// desktop) and the tax rate.
#include "core/inicio.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "core/globales.h"
#include "tests/support/basedatos.h"

namespace {

class Locale : public ::testing::Test {
 protected:
  // Undoes the forced formats, drops the injected desktop reader and resets the default locale to
  // the system's, so each test starts from the same state.
  void TearDown() override {
    FuncLang::RestaurarLocale();
    FuncLang::FijarLocaleUsuario({});
    QLocale::setDefault(QLocale::system());
  }
  // Replaces the desktop-settings reader with one that always returns u, so ForzarLocale sees
  // these formats instead of the machine's.
  void Escritorio(FuncLang::LocaleUsuario u) {
    FuncLang::FijarLocaleUsuario([u] { return u; });
  }
};

// A comma-decimal desktop makes ForzarLocale record its decimal, thousands and time formats and
// switch the program to a point decimal, so 1234.5 prints with no group separator.
TEST_F(Locale, UnEscritorioConComaDecimalSeAnotaYElProgramaUsaSusFormatos) {
  QLocale::setDefault(QLocale(QLocale::German));
  Escritorio({",", ".", "H:mm:ss"});
  FuncLang::ForzarLocale();
  EXPECT_EQ(LocaleDecimalPrevio, ",");
  EXPECT_EQ(LocaleMilesPrevio, ".");
  EXPECT_EQ(LocaleHoraPrevio, "H:mm:ss");
  EXPECT_EQ(QLocale().decimalPoint(), ".");
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1234.5");
  // Shutdown gives the program's formats back as they were.
  FuncLang::RestaurarLocale();
  EXPECT_EQ(QLocale().language(), QLocale::German);
}

// When the desktop already uses the expected formats, nothing is recorded and the Argentine
// default survives both calls.
TEST_F(Locale, UnEscritorioQueYaCoincideNoSeAnotaNiSeCambia) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  Escritorio({".", ",", "HH:mm:ss"});
  FuncLang::ForzarLocale();
  EXPECT_EQ(LocaleDecimalPrevio, "");
  EXPECT_EQ(LocaleMilesPrevio, "");
  EXPECT_EQ(LocaleHoraPrevio, "");
  EXPECT_EQ(QLocale().territory(), QLocale::Argentina);
  FuncLang::RestaurarLocale();
  EXPECT_EQ(QLocale().territory(), QLocale::Argentina);
}

TEST(ImpuestoAlInicio, LaTasaEsElPorcentajeSobreCienYSinFilaEsCero) {
  BaseDatosPrueba base;
  // valorN 21 is read as 21 / 100 = 0.21; with the row deleted, LeerImpuesto returns false and
  // overwrites the earlier 0.5 with zero.
  base.Ejecutar("UPDATE tblConfig SET valorN = 21 WHERE Ref = 'impuesto'");
  EXPECT_TRUE(FuncLang::LeerImpuesto());
  EXPECT_DOUBLE_EQ(TasaImpuesto, 0.21);
  base.Ejecutar("DELETE FROM tblConfig WHERE Ref = 'impuesto'");
  TasaImpuesto = 0.5;
  EXPECT_FALSE(FuncLang::LeerImpuesto());
  EXPECT_EQ(TasaImpuesto, 0.0);
}

}  // namespace
