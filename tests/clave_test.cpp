// Passwords are stored hashed: employees' match in any letter case, the
// administrator's exactly; both in either Unicode form of an accented letter;
// empty texts and the empty-column placeholder never match.
#include <gtest/gtest.h>

#include "core/clave.h"
#include "core/globales.h"

TEST(Clave, LaDelEmpleadoCoincideEnCualquierCajaYNadaMas) {
  TextoVacio = "-";
  const QString h = Clave::Hash("Peña1");
  EXPECT_TRUE(Clave::EsHash(h));
  EXPECT_FALSE(h.contains("Peña1", Qt::CaseInsensitive));
  EXPECT_NE(h, Clave::Hash("Peña1"));  // salted
  for (const char* si : {"Peña1", "PEÑA1", "peña1"}) EXPECT_TRUE(Clave::Verificar(si, h)) << si;
  for (const char* no : {"Pena1", "Peña", "", "-"}) EXPECT_FALSE(Clave::Verificar(no, h)) << no;
  // A stored value that is not a hash (an empty column's placeholder) is no password.
  EXPECT_FALSE(Clave::Verificar("-", "-"));
  EXPECT_FALSE(Clave::Verificar("abc", "abc"));
}

TEST(Clave, LaDelAdministradorCoincideSoloTalComoSeEscribio) {
  TextoVacio = "-";
  const QString h = Clave::HashAdministrador("Jefa9");
  EXPECT_TRUE(Clave::VerificarAdministrador("Jefa9", h));
  for (const char* no : {"jefa9", "JEFA9", "Jefa", "", "-"}) EXPECT_FALSE(Clave::VerificarAdministrador(no, h)) << no;
}

TEST(Clave, UnaLetraAcentuadaCoincideEscritaDeCualquierForma) {
  const QString compuesta = QString::fromUtf8("Jos\u00e9");   // é as one character
  const QString descompuesta = QString::fromUtf8("Jose\u0301");  // e + combining accent
  ASSERT_NE(compuesta, descompuesta);
  EXPECT_TRUE(Clave::Verificar(descompuesta, Clave::Hash(compuesta)));
  EXPECT_TRUE(Clave::Verificar(compuesta, Clave::Hash(descompuesta)));
  EXPECT_TRUE(Clave::VerificarAdministrador(descompuesta, Clave::HashAdministrador(compuesta)));
}

TEST(Clave, LaPrimeraQueCoincideEsLaDeMenorIndice) {
  TextoVacio = "-";
  QStringList guardadas;
  for (const char* c : {"uno", "dos", "tres", "dos", "cinco", "seis", "siete", "ocho", "nueve", "diez"})
    guardadas << Clave::Hash(c);
  guardadas.insert(0, "-");  // an employee without a password
  EXPECT_EQ(Clave::PrimeraQueCoincide("DOS", guardadas), 2);
  EXPECT_EQ(Clave::PrimeraQueCoincide("diez", guardadas), 10);
  EXPECT_EQ(Clave::PrimeraQueCoincide("once", guardadas), -1);
  EXPECT_EQ(Clave::PrimeraQueCoincide("-", guardadas), -1);
  EXPECT_EQ(Clave::PrimeraQueCoincide("", guardadas), -1);
  EXPECT_EQ(Clave::PrimeraQueCoincide("uno", {}), -1);
}
