// The widget half of the shared routines: the numeric key filter and a
// record's photo in a picture box, read again when it was taken again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include "core/bitacora_pantalla.h"
#include "core/cajastexto.h"
#include "core/fotos_pantalla.h"
#include "core/globales_pantalla.h"
#include "platform/pelicula.h"
#include "tests/support/basedatos.h"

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

TEST(Foto, SinFotoQuedaLaImagenPorOmision) {
  BaseDatosPrueba base_;
  QDir(base_.Carpeta()).mkpath("fotos/Sistema");
  QFile::copy(TREMALO_SOURCE_DIR "/shipped/fotos/Sistema/NoPic.jpg", base_.Carpeta() + "/fotos/Sistema/NoPic.jpg");
  QLabel foto;
  foto.resize(60, 80);
  for (QString ruta : {QString(), QStringLiteral("\\fotos\\no-existe.jpg")}) {
    Fotos::CargarFoto(&foto, ruta);
    EXPECT_EQ(ruta, "\\fotos\\Sistema\\NoPic.jpg");
    EXPECT_EQ(foto.property("Tag").toString(), ruta);
    EXPECT_FALSE(foto.pixmap().isNull());
  }
}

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
    EXPECT_LT(std::abs(visto.red() - t.color.red()) + std::abs(visto.blue() - t.color.blue()), 30) << t.lado;
    EXPECT_EQ(foto.pixmap().size(), QSize(20, 20));
  }
}

// The log panel of the main screen: the first 18 calls of a run add their
// line on top; later ones show the 18 newest rows; an empty call empties it.
TEST(PanelLog, LasPrimerasDieciochoSeAgreganDespuesSeReconstruye) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
      "INSERT INTO tblLogs (orden, descrip) SELECT i, 'viejo ' || i FROM n");
  plataforma::PeliculaGrabadora peli;
  PeliMenu = &peli;
  const QString panel = "_root.log.logt.text";
  peli.SetVariable(panel, "antes\n");
  Bitacora::AgregarLog("");  // counts, stores nothing
  EXPECT_EQ(peli.GetVariable(panel), "");
  for (int i = 1; i <= 17; ++i) Bitacora::AgregarLog(QStringLiteral("línea %1").arg(i));
  QString esperado;
  for (int i = 17; i >= 1; --i) esperado += QStringLiteral("línea %1\n").arg(i);
  EXPECT_EQ(peli.GetVariable(panel), esperado);
  // The 19th call rebuilds the panel from the table: 18 newest rows.
  Bitacora::AgregarLog("línea 18");
  esperado.clear();
  for (int i = 18; i >= 1; --i) esperado += QStringLiteral("línea %1\n").arg(i);
  EXPECT_EQ(peli.GetVariable(panel), esperado);
  Bitacora::AgregarLog("línea 19");
  EXPECT_TRUE(peli.GetVariable(panel).startsWith("línea 19\nlínea 18\n"));
  EXPECT_EQ(peli.GetVariable(panel).count('\n'), 18);
  EXPECT_TRUE(peli.GetVariable(panel).endsWith("línea 2\n"));
  PeliMenu = nullptr;
}

}  // namespace
