/*
 * Checks that Tecleo::Leer reads typed text under a Regla into a whole number scaled by the rule's
 * decimals, or names a Falla, so that a text is either read as written or refused, never misread.
 * One table of Caso rows drives a single loop. A second test turns a refused read into the notice
 * AvisoTecleo::Texto gives, and checks how Tecleo::Texto writes scaled numbers.
 */
#include "platform/tecleo.h"

#include <gtest/gtest.h>

#include "core/avisotecleo.h"

namespace {

using Tecleo::Falla;

// One row of the table: the typed text, the rule it is read under, the expected scaled value (12,5
// as an amount is 1250) and the expected failure. Rows whose value is 0 carry no value to check.
struct Caso {
  const char* texto;
  Tecleo::Regla regla;
  qint64 valor;
  Falla falla;
};

TEST(Tecleo, CadaTextoSeLeeComoSeEscribioONoSeLee) {
  const Tecleo::Regla dinero = Tecleo::ReglaImporte();
  const Tecleo::Regla porc = Tecleo::ReglaPorcentaje();
  const Tecleo::Regla cant = Tecleo::ReglaCantidad();
  // A whole-number rule from 0 to 100000, so any decimal mark is refused as NoEntero: 1.000 is not
  // read as a thousand, and 0,6 is not rounded.
  const Tecleo::Regla cuenta = Tecleo::ReglaEntero(0, 100000);
  const Caso casos[] = {
      // A comma or a point is the decimal mark.
      {"12,5", dinero, 1250, Falla::Ninguna},
      {"12.5", dinero, 1250, Falla::Ninguna},
      {" 12,50 ", dinero, 1250, Falla::Ninguna},
      {"0,05", dinero, 5, Falla::Ninguna},
      {",5", dinero, 50, Falla::Ninguna},
      {"7,", dinero, 700, Falla::Ninguna},
      {"007", dinero, 700, Falla::Ninguna},
      // Thousands separators and two marks are refused, never misread.
      {"1.234,56", dinero, 0, Falla::NoEsNumero},
      {"1,234.56", dinero, 0, Falla::NoEsNumero},
      {"1 234", dinero, 0, Falla::NoEsNumero},
      {"1,234", dinero, 0, Falla::Decimales},
      {"12,505", dinero, 0, Falla::Decimales},
      {"1e20", dinero, 0, Falla::NoEsNumero},
      {"&H10", dinero, 0, Falla::NoEsNumero},
      {"abc", dinero, 0, Falla::NoEsNumero},
      {"12abc", dinero, 0, Falla::NoEsNumero},
      {".", dinero, 0, Falla::NoEsNumero},
      {"-", dinero, 0, Falla::NoEsNumero},
      {"", dinero, 0, Falla::Vacio},
      {"-5", dinero, -500, Falla::FueraDeRango},
      {"-5", Tecleo::ReglaImporte(true), -500, Falla::Ninguna},
      {"9999999999999,99", dinero, 999999999999999, Falla::Ninguna},
      {"10000000000000", dinero, 1000000000000000, Falla::FueraDeRango},
      {"99999999999999999", dinero, 0, Falla::FueraDeRango},  // its cents would not fit
      {"999999999999999999999", dinero, 0, Falla::FueraDeRango},
      // Percentages 0 to 100.
      {"21", porc, 2100, Falla::Ninguna},
      {"21,5", porc, 2150, Falla::Ninguna},
      {"100", porc, 10000, Falla::Ninguna},
      {"215", porc, 21500, Falla::FueraDeRango},
      {"-50", porc, -5000, Falla::FueraDeRango},
      // Quantities above 0.
      {"0", cant, 0, Falla::FueraDeRango},
      {"1,5", cant, 150, Falla::Ninguna},
      // Whole counts.
      {"12", cuenta, 12, Falla::Ninguna},
      {"0,6", cuenta, 0, Falla::NoEntero},
      {"1.000", cuenta, 0, Falla::NoEntero},
      {"123456789012345678901", cuenta, 0, Falla::FueraDeRango},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const Tecleo::Leido l = Tecleo::Leer(QString::fromUtf8(c.texto), c.regla);
    EXPECT_EQ(l.falla, c.falla);
    // The value is checked on success, and on an out-of-range read that still produced one: -5
    // under dinero yields -500 yet is refused. Rows with 0 are texts too long to give any value.
    if (c.falla == Falla::Ninguna || (c.falla == Falla::FueraDeRango && c.valor != 0)) {
      EXPECT_EQ(l.valor, c.valor);
    }
  }
  // A copy of the amount rule with vacioEsCero set, so that text of spaces alone tests true
  // instead of failing as Vacio.
  Tecleo::Regla vacioCero = dinero;
  vacioCero.vacioEsCero = true;
  EXPECT_TRUE(Tecleo::Leer(u"  ", vacioCero));
}

// An out-of-range percentage gives a notice naming the field in guillemets and the bounds with two
// decimals, while a good read gives none. Tecleo::Texto writes a scaled value with a point and
// keeps the sign below one unit: -5 at two decimals is -0.05.
TEST(Tecleo, ElMensajeNombraElCampoYLoQueAdmite) {
  const Tecleo::Regla porc = Tecleo::ReglaPorcentaje();
  const QString fuera = AvisoTecleo::Texto(Tecleo::Leer(u"215", porc), porc, QStringLiteral("Impuesto"));
  EXPECT_TRUE(fuera.contains(QStringLiteral("«Impuesto»"))) << fuera.toStdString();
  EXPECT_TRUE(fuera.contains(QStringLiteral("0.00"))) << fuera.toStdString();
  EXPECT_TRUE(fuera.contains(QStringLiteral("100.00"))) << fuera.toStdString();
  EXPECT_TRUE(AvisoTecleo::Texto(Tecleo::Leer(u"21", porc), porc, QStringLiteral("Impuesto")).isEmpty());
  EXPECT_EQ(Tecleo::Texto(-5, 2), QStringLiteral("-0.05"));
  EXPECT_EQ(Tecleo::Texto(123456, 2), QStringLiteral("1234.56"));
  EXPECT_EQ(Tecleo::Texto(7, 0), QStringLiteral("7"));
}

}  // namespace
