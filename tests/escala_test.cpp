// The program on a 1920 x 1080 screen: it starts as main does, asking the
// display for its size, and draws every window 1.40625 times its 1024 x 768
// design (1080 / 768). A window, its letters and its toolbar are checked in
// the screen's own device pixels, and a touch at a device pixel lands on the
// button drawn there. This program makes its own application object, since
// the scale is fixed when that is made (its main stands for the tests' usual
// one).
#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "appointments/globales.h"
#include "core/globales.h"
#include "movies/pelibotonera.h"
#include "platform/aplicacion.h"
#include "platform/fin.h"
#include "records/globales.h"
#include "sales/globales.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/monitor_prueba.h"
#include "tests/support/ventana_demo.h"

namespace {

constexpr double kEscala = 1080.0 / 768.0;

// Rows of the picture, inside `zona`, with a pixel far from the ground (the
// zone's corner): the height of the letters drawn there.
int AltoDeTinta(const QImage& img, const QRect& zona) {
  const int fondo = qGray(img.pixel(zona.topLeft()));
  int arriba = -1, abajo = -1;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      if (std::abs(qGray(img.pixel(x, y)) - fondo) > 40) {
        if (arriba < 0) arriba = y;
        abajo = y;
        break;
      }
  return arriba < 0 ? 0 : abajo - arriba + 1;
}

// A device pixel rectangle of a widget of the screen.
QRect EnDispositivo(const QWidget* w, const QRect& r) {
  const QPoint o = w->mapTo(w->window(), r.topLeft());
  return QRectF(o.x() * kEscala, o.y() * kEscala, r.width() * kEscala, r.height() * kEscala).toRect();
}

class Escala : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarGlobales();
    ReiniciarGlobalesTurnos();
    ReiniciarGlobalesRegistros();
    ReiniciarGlobalesVentas();
    // As main does: the screen takes the whole monitor.
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    PantallaDePrueba(monitor.width(), monitor.height());
  }
  void TearDown() override { LimpiarVentanas(); }
};

TEST_F(Escala, UnaPantallaGrandeAgrandaLaVentanaSusLetrasYSuBotonera) {
  plataforma::Pantalla& pant = plataforma::Pantalla::Instancia();
  ASSERT_DOUBLE_EQ(pant.Escala(), kEscala);
  // The layout works in the design's pixels: the design's height, and the
  // width the wider screen has at that height.
  EXPECT_EQ(pant.Tamano().height(), 768);
  EXPECT_NEAR(pant.Tamano().width(), 1920 / kEscala, 1);

  VentanaDemo v(QStringLiteral("frmDemo"), QStringLiteral("5"), 9000, 4500, false);
  QPalette gris = v.palette();
  gris.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  v.setPalette(gris);
  v.Cargar();
  v.lblTitulo->setText(QStringLiteral("HHHH"));
  v.lblTitulo->setGeometry(20, 20, 300, 40);
  v.show();
  ASSERT_TRUE(EsperarHasta([&] { return !v.SFBotonera->findChildren<QWidget*>().isEmpty(); }));
  Asentar();

  const QImage img = pant.grab().toImage();
  GuardarCaptura(&pant, QStringLiteral("escala_1920x1080"));
  ASSERT_EQ(img.size(), QSize(1920, 1080));

  // The window: 600 x 300 design pixels, centred across the wide screen.
  const QRect forma = EnDispositivo(&v, v.rect());
  EXPECT_NEAR(forma.width(), 600 * kEscala, 2);
  EXPECT_NEAR(forma.height(), 300 * kEscala, 2);
  EXPECT_NEAR(forma.center().x(), 960, 2);
  EXPECT_EQ(img.pixelColor(forma.left() + 3, forma.bottom() - 3), QColor(0x40, 0x40, 0x40));
  EXPECT_EQ(img.pixelColor(forma.left() - 3, forma.bottom() - 3), QColor(Qt::black));

  // The letters: as many times taller as the window is wider.
  QImage sinEscala(400, 60, QImage::Format_RGB32);
  sinEscala.fill(Qt::black);
  {
    QPainter p(&sinEscala);
    p.setFont(v.lblTitulo->font());
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 400, 60), Qt::AlignCenter, QStringLiteral("HHHH"));
  }
  const int altoDiseno = AltoDeTinta(sinEscala, sinEscala.rect());
  ASSERT_GT(altoDiseno, 5);
  const int altoPantalla = AltoDeTinta(img, EnDispositivo(v.lblTitulo, v.lblTitulo->rect()));
  EXPECT_NEAR(altoPantalla, altoDiseno * kEscala, 1.5);

  // The toolbar's "Aceptar" is drawn at its scaled place; a touch at a device
  // pixel inside it, but outside the button's design-sized place, presses it.
  PeliBotonera* barra = qobject_cast<PeliBotonera*>(v.SFBotonera);
  ASSERT_NE(barra, nullptr);
  const QRect cuerpo = barra->RectBoton(QStringLiteral("Aceptar"));
  ASSERT_FALSE(cuerpo.isEmpty());
  const QRect enPantalla = EnDispositivo(barra, cuerpo);
  const QPoint toque = enPantalla.bottomRight() - QPoint(6, 6);
  const QPoint sinEscalar = barra->mapTo(&pant, cuerpo.bottomRight());
  EXPECT_GT(toque.x(), sinEscalar.x());
  EXPECT_GT(toque.y(), sinEscalar.y());
  EXPECT_NE(img.pixelColor(toque), QColor(0x40, 0x40, 0x40)) << "el botón se ve donde se toca";
  v.comandos.clear();
  const QPoint logico = (QPointF(toque) / kEscala).toPoint();
  QTest::mousePress(&pant, Qt::LeftButton, {}, logico);
  QTest::mouseRelease(&pant, Qt::LeftButton, {}, logico);
  ASSERT_TRUE(EsperarHasta([&] { return !v.comandos.empty(); }));
  EXPECT_EQ(v.comandos.front(), QStringLiteral("0"));
}

}  // namespace

// An off-screen monitor of 1920 x 1080.
int main(int argc, char** argv) { return CorrerEnMonitor(argc, argv, 1920, 1080, nullptr); }
