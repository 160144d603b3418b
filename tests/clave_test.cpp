// Passwords are stored hashed and matched case-insensitively; empty texts and
// the empty-column placeholder never match.
#include <gtest/gtest.h>

#include "core/clave.h"
#include "core/globales.h"

TEST(Clave, HashMatchesTheTypedTextInAnyCaseAndNothingElse) {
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
