// A record's photo in a picture box, the default one when there is none, read
// again when it was taken again.
#include "core/fotos_pantalla.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <cstdlib>

#include "tests/support/basedatos.h"

namespace {

// An empty path and a path to a missing file both fall back to the default picture, which has to
// be on disk in the test's own folder; hence the copy from the shipped pictures first.
TEST(Foto, SinFotoQuedaLaImagenPorOmision) {
  BaseDatosPrueba base_;
  QDir(base_.Carpeta()).mkpath("fotos/Sistema");
  QFile::copy(TREMALO_SOURCE_DIR "/shipped/fotos/Sistema/NoPic.jpg", base_.Carpeta() + "/fotos/Sistema/NoPic.jpg");
  QLabel foto;
  foto.resize(60, 80);
  // The loop variable is a copy, so each pass starts from its own path rather than from the one
  // the last call rewrote.
  for (QString ruta : {QString(), QStringLiteral("\\fotos\\no-existe.jpg")}) {
    Fotos::CargarFoto(&foto, ruta);
    // CargarFoto rewrites the path it is given, so after the call the caller holds the default
    // picture's path, and the box's Tag property records that same path.
    EXPECT_EQ(ruta, "\\fotos\\Sistema\\NoPic.jpg");
    EXPECT_EQ(foto.property("Tag").toString(), ruta);
    EXPECT_FALSE(foto.pixmap().isNull());
  }
}

// The same file name is saved three times, with a new colour and size each time; each load has to
// show the new image, so nothing can be reused by name alone.
TEST(Foto, UnaFotoTomadaDeNuevoConElMismoNombreSeVeNueva) {
  BaseDatosPrueba base_;
  QDir(base_.Carpeta()).mkpath("fotos/Clientes/25");
  const QString archivo = base_.Carpeta() + "/fotos/Clientes/25/25.jpg";
  QLabel foto;
  foto.resize(20, 20);
  const struct {
    QColor color;
    int lado;
  } tomas[] = {{Qt::red, 40}, {Qt::blue, 48}, {Qt::red, 40}};
  for (const auto& t : tomas) {
    QImage img(t.lado, t.lado, QImage::Format_RGB32);
    img.fill(t.color);
    ASSERT_TRUE(img.save(archivo, "JPG", 100));
    QString ruta = "\\fotos\\Clientes\\25\\25.jpg";
    Fotos::CargarFoto(&foto, ruta);
    const QColor visto = foto.pixmap().toImage().pixelColor(10, 10);
    // JPEG shifts colours slightly, so the red and blue difference together only has to stay under
    // 30 rather than match exactly.
    EXPECT_LT(std::abs(visto.red() - t.color.red()) + std::abs(visto.blue() - t.color.blue()), 30) << t.lado;
    // Whatever size the saved image has (40 or 48), the pixmap comes out at the box's 20 by 20.
    EXPECT_EQ(foto.pixmap().size(), QSize(20, 20));
  }
}

}  // namespace
