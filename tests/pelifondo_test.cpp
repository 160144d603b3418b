// The background movie: one dark rounded frame with a white halo per window
// opened above, removed by name.
#include "movies/pelifondo.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "tests/support/capturas.h"

namespace {

void Abrir(PeliFondo& f, const QString& nuevaw) {
  f.SetVariable("nuevaw", nuevaw);
  f.TPlay("_root.fifu5");
}

void Cerrar(PeliFondo& f, const QString& nombre) {
  f.SetVariable("sacaw", nombre);
  f.TPlay("_root.fifu6");
}

QStringList Nombres(const PeliFondo& f) {
  QStringList n;
  for (const auto& m : f.Marcos()) n << m.nombre;
  return n;
}

TEST(PeliFondo, DibujaUnMarcoPorVentanaConMargenDeQuince) {
  struct Caso {
    QString nuevaw;
    QRectF rect;
  };
  const Caso casos[] = {
      {"300,400,50,60,frmB", QRectF(35, 45, 430, 330)},               // height first
      {"300.5,400.25,10.5,20,frmC", QRectF(-4.5, 5, 430.25, 330.5)},  // decimals with "."
      {"200,100,-20,-5,frmD", QRectF(-35, -20, 130, 230)},
  };
  for (const Caso& c : casos) {
    PeliFondo f;
    Abrir(f, c.nuevaw);
    ASSERT_EQ(f.Marcos().size(), 1u) << c.nuevaw.toStdString();
    EXPECT_EQ(f.Marcos()[0].nombre, c.nuevaw.section(',', 4));
    EXPECT_EQ(f.Marcos()[0].rect, c.rect) << c.nuevaw.toStdString();
  }
}

TEST(PeliFondo, LosMarcosSeApilanYSeQuitanPorNombre) {
  PeliFondo f;
  Abrir(f, "300,400,50,60,frmA");
  Abrir(f, "100,200,70,80,frmB");
  EXPECT_EQ(Nombres(f), (QStringList{"frmA", "frmB"}));  // the later one on top
  Abrir(f, "120,220,70,80,frmA");                        // again: one drawing, now on top
  EXPECT_EQ(Nombres(f), (QStringList{"frmB", "frmA"}));
  EXPECT_EQ(f.Marcos()[1].rect, QRectF(55, 65, 250, 150));
  Cerrar(f, "frmB");
  EXPECT_EQ(Nombres(f), QStringList{"frmA"});
  Cerrar(f, "frmZ");  // nothing of that name
  EXPECT_EQ(Nombres(f), QStringList{"frmA"});
  Abrir(f, "120,220");  // not a window notice: nothing drawn
  EXPECT_EQ(Nombres(f), QStringList{"frmA"});
  Cerrar(f, "frmA");
  EXPECT_TRUE(f.Marcos().empty());
}

TEST(PeliFondo, EsTransparenteFueraDelMarcoYNoTomaElPuntero) {
  PeliFondo f;
  f.resize(600, 400);
  EXPECT_TRUE(f.testAttribute(Qt::WA_TransparentForMouseEvents));
  Abrir(f, "200,300,150,100,frmB");  // frame from (135, 85) to (465, 315)
  QImage img(f.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  f.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);

  const QColor dentro = img.pixelColor(300, 200);
  EXPECT_EQ(dentro, QColor(Qt::black));
  const QColor halo = img.pixelColor(130, 200);  // 5 pixels out of the frame
  EXPECT_GT(halo.alpha(), 60);
  EXPECT_GT(halo.red(), 200);
  EXPECT_EQ(halo.red(), halo.blue());
  EXPECT_EQ(img.pixelColor(60, 200).alpha(), 0);  // far away: the frozen picture shows
  EXPECT_EQ(img.pixelColor(5, 5).alpha(), 0);

  // Over a frozen picture, as a covered window shows it.
  QWidget ventana;
  ventana.resize(600, 400);
  ventana.setAutoFillBackground(true);
  QPalette pal;
  pal.setColor(QPalette::Window, QColor(0x5b, 0x7a, 0x99));
  ventana.setPalette(pal);
  auto* fondo = new PeliFondo(&ventana);
  fondo->resize(600, 400);
  Abrir(*fondo, "200,300,150,100,frmB");
  Abrir(*fondo, "120,180,250,150,frmC");
  GuardarCaptura(&ventana, "fondo_dos_marcos");
}

}  // namespace
