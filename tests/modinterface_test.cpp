// Where windows sit on the screen, what their load does to their movies and
// picture holder, and the common grid style.
#include "core/modinterface.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "core/globales.h"
#include "core/pilaforms.h"
#include "platform/forma.h"
#include "platform/grilla.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using plataforma::Forma;

TEST(Interfaz, LaVentanaSeCentraSobreLaBandaDelTeclado) {
  struct Caso {
    int anchoPant, altoPant;  // pixels
    double ancho, alto;       // twips
    double izquierda, arriba;
  };
  const Caso casos[] = {
      {1024, 768, 6000, 6000, 4680, 2220},  // would end at 8760, below the 8220 limit
      {1024, 768, 6000, 3000, 4680, 4260},  // stays centred
      {1024, 768, 9000, 9000, 3180, 375},   // taller than the screen less the band: its top, frame and halo stay on it
      {1024, 768, 6000, 11400, 4680, 120},  // nearly the screen's height: as far down as it fits
      {1024, 768, 8190, 2715, 3585, 4402.5}, {1920, 1080, 8190, 2715, 10305, 6742.5},
      {1920, 1080, 12000, 12000, 8400, 900},
  };
  for (const Caso& c : casos) {
    PantallaDePrueba(c.anchoPant, c.altoPant);
    Forma f(QStringLiteral("frmPrueba"));
    f.Move(0, 0, c.ancho, c.alto);
    modInterface::AplicarInterfaz(f, nullptr);
    EXPECT_DOUBLE_EQ(f.Left(), c.izquierda) << c.anchoPant << " " << c.alto;
    EXPECT_DOUBLE_EQ(f.Top(), c.arriba) << c.anchoPant << " " << c.alto;
    EXPECT_DOUBLE_EQ(f.Width(), c.ancho);
  }
  PantallaDePrueba();
}

TEST(Interfaz, ElFondoYLasPeliculasCubrenLaVentana) {
  PantallaDePrueba();
  Forma f(QStringLiteral("frmPrueba"));
  f.Move(0, 0, 6000, 4500);
  PilaVentanas::CrearFondo(f);
  auto* peli = new plataforma::PeliculaGrabadora(&f);
  modInterface::AplicarInterfaz(f, peli);
  EXPECT_EQ(peli->geometry(), QRect(0, 0, 400, 300));
  // The picture holder: at -10, -10 twips, the window's width, its height + 25.
  EXPECT_EQ(f.picFondo->geometry(), QRect(-1, -1, 400, 302));
  EXPECT_FALSE(f.picFondo->isVisibleTo(&f));
  // The background movie inside it covers the window from the window's corner.
  EXPECT_EQ(f.SFondo->size(), QSize(400, 300));
  EXPECT_EQ(f.SFondo->mapTo(&f, QPoint(0, 0)), QPoint(0, 0));

  // A window without any of them loads all the same.
  Forma nada(QStringLiteral("frmNada"));
  nada.Move(0, 0, 3000, 3000);
  EXPECT_NO_THROW(modInterface::AplicarInterfaz(nada, nullptr));
}

TEST(Interfaz, LaPrincipalOcupaLaPantallaSinTraducirse) {
  PantallaDePrueba(1920, 1080);
  Idioma = QStringList{"cero", "uno"};
  class Principal : public Forma {
   public:
    Principal() : Forma(QStringLiteral("frmPrincipal")) { FijarOcupaPantalla(true); }
  } f;
  f.Move(0, 0, 3000, 3000);
  QLabel* l = f.Controles<QLabel>("Label1").Agregar(0, new QLabel(QStringLiteral("diseño"), &f));
  l->setProperty("Tag", QStringLiteral("!1"));
  modInterface::AplicarInterfaz(f, nullptr);
  EXPECT_DOUBLE_EQ(f.Left(), 0);
  EXPECT_DOUBLE_EQ(f.Top(), 0);
  EXPECT_DOUBLE_EQ(f.Width(), 28800);
  EXPECT_DOUBLE_EQ(f.Height(), 16200);
  EXPECT_EQ(f.size(), QSize(1920, 1080));
  EXPECT_EQ(l->text(), "diseño");
  PantallaDePrueba();
}

TEST(EstiloGrilla, FilasAlternadasCabeceraNaranjaYFilaConservada) {
  plataforma::Grilla g;
  g.SetRows(6);
  g.SetCols(3);
  g.SetRow(3);
  modInterface::AplicarEstiloGrilla(g);
  EXPECT_EQ(g.FixedCols(), 0);
  EXPECT_TRUE(g.Redraw());
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(g.ColorDeFondo(0, c), 0x80FFu);
    for (int f : {1, 3, 5}) EXPECT_EQ(g.ColorDeFondo(f, c), 0x808080u) << f;
    for (int f : {2, 4}) EXPECT_EQ(g.ColorDeFondo(f, c), 0xC0C0C0u) << f;
  }
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.ColSel(), 0);
  EXPECT_EQ(g.font().family(), plataforma::FuentePrograma());

  // Selected row 0 becomes row 1; a grid with only its header is left plain.
  g.SetRow(0);
  modInterface::AplicarEstiloGrilla(g);
  EXPECT_EQ(g.Row(), 1);
  plataforma::Grilla sola;
  sola.SetRows(1);
  EXPECT_NO_THROW(modInterface::AplicarEstiloGrilla(sola));
  EXPECT_EQ(sola.ColorDeFondo(0, 0), 0x80FFu);
}

TEST(EstiloGrilla, UnaListaSobreUnaVentana) {
  PantallaDePrueba();
  Idioma = QStringList();
  for (int i = 0; i <= 500; ++i) Idioma << QStringLiteral("Texto %1").arg(i);
  Demo<7>::ancho = 9000;
  Demo<7>::alto = 6000;
  auto& v = plataforma::Ventana<Demo<7>>();
  auto* g = new plataforma::Grilla(&v);
  Forma::Colocar(g, 300, 2100, 6900, 3600);
  g->SetCols(4);
  g->SetRows(1);
  const char* cabeceras[] = {"ID", "Nombre", "Apellido", "Teléfono"};
  const double anchos[] = {900, 2000, 2000, 1600};
  for (int c = 0; c < 4; ++c) {
    g->SetTextMatrix(0, c, QString::fromUtf8(cabeceras[c]));
    g->SetColWidth(c, anchos[c]);
  }
  for (int i = 1; i <= 20; ++i) g->AddItem(QStringLiteral("%1\tNombre %1\tApellido %1\t15-4%1-0000").arg(i));
  g->show();
  modInterface::AplicarEstiloGrilla(*g);
  PilaVentanas::MostrarForm(v);
  Asentar();  // the toolbar asks for its layout
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "grilla_estilo");

  // What the picture shows: the window on the screen with the list inside it,
  // whole, at its place; the orange header and the rows alternating dark and
  // light grey, as drawn.
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(g->geometry(), QRect(20, 140, 460, 240));
  EXPECT_TRUE(v.rect().contains(g->geometry())) << v.width() << "x" << v.height();
  EXPECT_EQ(g->Rows(), 21);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->TextMatrix(0, 3), "Teléfono");
  EXPECT_EQ(g->TextMatrix(20, 2), "Apellido 20");
  const QImage img = g->grab().toImage();
  // A point of the "ID" column clear of its text (the heading's at the left,
  // the numbers at the right), in the middle of each of the first rows.
  auto colorEn = [&](int fila, int x) {
    int y = 0;
    for (int f = 0; f < fila; ++f) y += vb::TwipsAPixeles(g->RowHeight(f));
    y += vb::TwipsAPixeles(g->RowHeight(fila)) / 2;
    return vb::DesdeQColor(img.pixelColor(x, y));
  };
  EXPECT_EQ(colorEn(0, vb::TwipsAPixeles(anchos[0]) - 6), 0x80FFu);
  for (int f = 2; f <= 13; ++f) EXPECT_EQ(colorEn(f, 5), f % 2 ? 0x808080u : 0xC0C0C0u) << f;
  // The current row stands out from both.
  EXPECT_NE(colorEn(1, 5), 0x808080u);
  EXPECT_NE(colorEn(1, 5), 0xC0C0C0u);
  LimpiarVentanas();
}

}  // namespace
