// Passwords are stored hashed: employees' match in any letter case, the
// administrator's exactly; both in either Unicode form of an accented letter;
// empty texts and the empty-column placeholder never match; on several
// threads the first matching entry wins, whichever thread finds a match first.
#include "core/clave.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "tests/support/claves.h"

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

TEST(Clave, SoloUnaClaveDeOtrosCostosSeDebeRehacer) {
  EXPECT_FALSE(Clave::NecesitaRehacer(Clave::Hash("rosa")));
  EXPECT_FALSE(Clave::NecesitaRehacer(Clave::HashAdministrador("Rosa")));
  EXPECT_TRUE(Clave::NecesitaRehacer(HashAntiguo("rosa")));
  EXPECT_TRUE(Clave::Verificar("ROSA", HashAntiguo("rosa")));  // and it still lets in
  for (const char* no : {"", "-", "rosa"}) EXPECT_FALSE(Clave::NecesitaRehacer(no)) << no;
}

TEST(Clave, LaDelAdministradorCoincideSoloTalComoSeEscribio) {
  TextoVacio = "-";
  const QString h = Clave::HashAdministrador("Jefa9");
  EXPECT_TRUE(Clave::VerificarAdministrador("Jefa9", h));
  for (const char* no : {"jefa9", "JEFA9", "Jefa", "", "-"}) EXPECT_FALSE(Clave::VerificarAdministrador(no, h)) << no;
}

TEST(Clave, UnaLetraAcentuadaCoincideEscritaDeCualquierForma) {
  const QString compuesta = QString::fromUtf8("Jos\u00e9");      // é as one character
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

// A stored password of the same text that costs many times more to check than
// the program's own: the thread that takes it finishes long after the others.
QString HashLento(const char* clave) { return HashConCostos(clave, 60, 4u * 1024u * 1024u); }

TEST(Clave, EnVariosHilosGanaLaPrimeraEnOrdenAunqueOtroHiloHalleAntesUnaPosterior) {
  TextoVacio = "-";
  const QString lenta = HashLento("clave");
  ASSERT_TRUE(Clave::Verificar("CLAVE", lenta));
  struct Caso {
    const char* nombre;
    QStringList guardadas;
    int esperada;
  };
  const QString otra = Clave::Hash("otra");
  const QString clave = Clave::Hash("clave");
  const Caso casos[] = {
      // The slow match comes first: every later copy is found before it.
      {"primera", {lenta, clave, clave, clave, clave, clave, clave, clave}, 0},
      // Placeholders are passed over at once, so the threads run ahead to the
      // quick copies while one is still on the slow entry.
      {"tras otras", {otra, "-", lenta, "-", "-", clave, "-", clave, clave, otra}, 2},
      {"sola al final", {otra, otra, otra, otra, otra, lenta}, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int vez = 0; vez < 3; ++vez) EXPECT_EQ(Clave::PrimeraQueCoincide("Clave", c.guardadas), c.esperada);
  }
}
