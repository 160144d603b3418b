// The text boxes' key filters and the pad a box is typed on.
#include "core/cajastexto.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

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

// A phone's box: digits pass, another key (the point too) beeps and is
// dropped, Enter moves on, and the box is typed on the digits; a text the
// program puts in stays as it is.
TEST(SoloDigitos, FiltraLasTeclasYSeTecleaEnCifras) {
  int pitidos = 0, tabs = 0;
  CajasTexto::FijarPitido([&] { ++pitidos; });
  CajasTexto::FijarEnviarTab([&] { ++tabs; });
  QLineEdit caja;
  EXPECT_FALSE(CajasTexto::SeTecleaEnCifras(&caja));
  CajasTexto::SoloDigitos(&caja);
  EXPECT_TRUE(CajasTexto::SeTecleaEnCifras(&caja));
  QTest::keyClicks(&caja, "01a1.-5");
  QTest::keyClick(&caja, Qt::Key_Return);
  EXPECT_EQ(caja.text(), "0115");
  EXPECT_EQ(pitidos, 3);
  EXPECT_EQ(tabs, 1);
  caja.setText("011 15-4.2");
  EXPECT_EQ(caja.text(), "011 15-4.2");
  CajasTexto::FijarPitido(nullptr);
  CajasTexto::FijarEnviarTab(nullptr);
}

}  // namespace
