// What the main window works out from the data: the version text.
#include "core/principal.h"

#include <gtest/gtest.h>

namespace {

TEST(Principal, LaVersionSeLeeConPuntoTrasElPrimerDigito) {
  EXPECT_EQ(principal::TextoVersion("v210"), "v 2.10");
  EXPECT_EQ(principal::TextoVersion("v305"), "v 3.05");
  EXPECT_EQ(principal::TextoVersion("v211"), "v 2.11");
  EXPECT_EQ(principal::TextoVersion("v"), "v");
}

}  // namespace
