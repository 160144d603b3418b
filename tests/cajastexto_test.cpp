// The text boxes' key filters.
#include "core/cajastexto.h"

#include <gtest/gtest.h>

namespace {

TEST(FiltrarNumerico, DejaPasarDigitosYPuntoYConEnterAvanza) {
  int pitidos = 0, tabs = 0;
  CajasTexto::FijarPitido([&] { ++pitidos; });
  CajasTexto::FijarEnviarTab([&] { ++tabs; });
  EXPECT_EQ(CajasTexto::FiltrarNumerico('7'), '7');
  EXPECT_EQ(CajasTexto::FiltrarNumerico('.'), '.');
  EXPECT_EQ(CajasTexto::FiltrarNumerico(8), 8);
  EXPECT_EQ(pitidos, 0);
  EXPECT_EQ(CajasTexto::FiltrarNumerico('a'), 0);
  EXPECT_EQ(pitidos, 1);
  EXPECT_EQ(CajasTexto::FiltrarNumerico(13), 0);
  EXPECT_EQ(tabs, 1);
  EXPECT_EQ(pitidos, 1);
}

}  // namespace
