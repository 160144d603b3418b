// The widget half of the shared routines: the numeric key filter and a
// record's photo in a picture box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>

#include "core/funcgrales.h"
#include "core/funcgrales_pantalla.h"
#include "core/globales.h"
#include "tests/support/basedatos.h"

namespace {

TEST(FiltrarNumerico, PassesDigitsAndPointAndMovesOnEnter) {
  int pitidos = 0, tabs = 0;
  FuncGrales::FijarPitido([&] { ++pitidos; });
  FuncGrales::FijarEnviarTab([&] { ++tabs; });
  EXPECT_EQ(FuncGrales::FiltrarNumerico('7'), '7');
  EXPECT_EQ(FuncGrales::FiltrarNumerico('.'), '.');
  EXPECT_EQ(FuncGrales::FiltrarNumerico(8), 8);
  EXPECT_EQ(pitidos, 0);
  EXPECT_EQ(FuncGrales::FiltrarNumerico('a'), 0);
  EXPECT_EQ(pitidos, 1);
  EXPECT_EQ(FuncGrales::FiltrarNumerico(13), 0);
  EXPECT_EQ(tabs, 1);
  EXPECT_EQ(pitidos, 1);
}

TEST(FotoTest, PhotoFallsBackToTheDefaultPicture) {
  BaseDatosPrueba base_;
  QDir(base_.Carpeta()).mkpath("fotos/Sistema");
  QFile::copy(TREMALO_SOURCE_DIR "/shipped/fotos/Sistema/NoPic.jpg", base_.Carpeta() + "/fotos/Sistema/NoPic.jpg");
  QLabel foto;
  foto.resize(60, 80);
  for (QString ruta : {QString(), QStringLiteral("\\fotos\\no-existe.jpg")}) {
    FuncGrales::CargarFoto(&foto, ruta);
    EXPECT_EQ(ruta, "\\fotos\\Sistema\\NoPic.jpg");
    EXPECT_EQ(foto.property("Tag").toString(), ruta);
    EXPECT_FALSE(foto.pixmap().isNull());
  }
}

}  // namespace
