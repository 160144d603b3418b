// The window stack: windows opened over others, the frames and frozen
// pictures below them, closing and the focus given back below, the duplicate
// rule, unloading and the window registry.
#define QTEST_QPA_MOUSE_HANDLING
#include "core/pilaforms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/botones.h"
#include "movies/pelifondo.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/ventana_demo.h"

namespace {

using plataforma::Pelicula;

// A window without picture holder and background (the message box kind).
class SinFondo : public VentanaDemo {
 public:
  SinFondo() : VentanaDemo(QStringLiteral("frmMsgBox"), QStringLiteral("40"), 8190, 2715, false) {}
};

// A window that stays loaded while the program runs.
class Permanente : public VentanaDemo {
 public:
  Permanente() : VentanaDemo(QStringLiteral("frmCombo"), QStringLiteral("10"), 4500, 3000, true) {
    PermaneceCargada(true);
  }
};

const std::vector<peli::MarcosVentanas::Marco>& Marcos(plataforma::Forma& f) {
  return static_cast<PeliFondo*>(f.SFondo)->Marcos();
}

QStringList Nombres(plataforma::Forma& f) {
  QStringList r;
  for (const auto& m : Marcos(f)) r << m.nombre;
  return r;
}

// What the window's background was told, as "variable=value" and plays.
QStringList Conversacion(plataforma::Forma& f) {
  QStringList r;
  for (const Pelicula::Llamada& l : f.SFondo->Llamadas())
    r << (l.tipo == Pelicula::Llamada::Variable ? l.nombre + "=" + l.valor : l.nombre);
  return r;
}

// The same picture to the eye: the same size, each colour within 2 of 255
// (the screen's own pixels and a window drawn anew may round a gradient's row
// differently).
bool ComoLaVe(const QImage& foto, const QImage& esperada) {
  if (foto.size() != esperada.size()) return false;
  const QImage a = foto.convertToFormat(QImage::Format_ARGB32);
  const QImage b = esperada.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 || std::abs(qBlue(p) - qBlue(q)) > 2)
        return false;
    }
  return true;
}

QStringList NombresPila() {
  QStringList r;
  for (const auto& p : PilaForms) r << (p ? p->Name() : QStringLiteral("?"));
  return r;
}

class Pila : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    Demo<1>::nombre = "frmCli";
    Demo<2>::nombre = "frmBuscar";
    plataforma::MensajesMostrados().clear();
    FuncSql::CargarIdioma();
    principal_ = &plataforma::Ventana<Principal>();
    PilaVentanas::MostrarForm(*principal_);
  }
  void TearDown() override { LimpiarVentanas(); }

  static void Descargas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  BaseDatosPrueba base_;
  Principal* principal_ = nullptr;
};

TEST_F(Pila, UnaVentanaSobreOtraCongelaSoloLaActivaYEnmarcaATodas) {
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  a.Text1(0)->setText("Ana");
  const QImage antes = a.grab().toImage();
  auto& b = plataforma::Ventana<Demo<2>>();
  principal_->SFondo->Grabar(true);
  a.SFondo->Grabar(true);
  // The main window was frozen when A opened over it.
  ASSERT_TRUE(principal_->picFondo->isVisible());
  const qint64 fotoPrincipal = principal_->picFondo->pixmap().cacheKey();
  PilaVentanas::MostrarForm(b);

  EXPECT_EQ(NombresPila(), (QStringList{"frmPrincipal", "frmCli", "frmBuscar"}));
  EXPECT_FALSE(principal_->Enabled());
  EXPECT_FALSE(a.Enabled());
  EXPECT_TRUE(b.Enabled());
  EXPECT_TRUE(b.isVisible());

  // Both windows below were told where B stands, relative to themselves.
  // A and B have the same size, so B sits exactly where A sits.
  const QString enPantalla = QStringLiteral("280,400,312,244,frmBuscar");
  EXPECT_EQ(Conversacion(*principal_), (QStringList{"nuevaw=" + enPantalla, "_root.fifu5"}));
  EXPECT_EQ(Conversacion(a), (QStringList{"nuevaw=280,400,0,0,frmBuscar", "_root.fifu5"}));
  EXPECT_EQ(Nombres(*principal_), (QStringList{"frmCli", "frmBuscar"}));
  EXPECT_EQ(Nombres(a), QStringList{"frmBuscar"});

  // Only A, the active one, is frozen now; the main window keeps the picture
  // it got when A covered it.
  EXPECT_EQ(principal_->picFondo->pixmap().cacheKey(), fotoPrincipal);
  ASSERT_TRUE(a.picFondo->isVisible());
  EXPECT_TRUE(ComoLaVe(a.picFondo->pixmap().toImage(), antes));
  EXPECT_EQ(a.picFondo->mapTo(&a, QPoint(a.picFondo->contentsMargins().left(), a.picFondo->contentsMargins().top())),
            QPoint(0, 0));

  // The picture is kept in memory only: it can show client data.
  EXPECT_FALSE(QFile::exists(rutas::Nativa(CarpetaApp + "\\fondo.bmp")));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "pila_b_sobre_a");
}

TEST_F(Pila, LaFotoMuestraElBotonQueAbrioLaVentanaEnReposo) {
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  const QImage antes = a.grab().toImage();
  // A finger on a button lights it; the window it opens comes at once.
  const auto botones = a.SFBotonera->findChildren<peli::BotonGrande*>();
  ASSERT_FALSE(botones.isEmpty());
  peli::BotonGrande* boton = botones.first();
  QTest::mousePress(boton, Qt::LeftButton, {}, boton->rect().center());
  ASSERT_TRUE(boton->Luz().Visible());
  PilaVentanas::MostrarForm(plataforma::Ventana<Demo<2>>());
  ASSERT_TRUE(a.picFondo->isVisible());
  EXPECT_TRUE(ComoLaVe(a.picFondo->pixmap().toImage(), antes));
  EXPECT_FALSE(boton->Luz().Visible());
}

TEST_F(Pila, CerrarLaDeArribaDevuelveLaDeAbajo) {
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  auto& b = plataforma::Ventana<Demo<2>>();
  PilaVentanas::MostrarForm(b);
  principal_->SFondo->Grabar(true);
  a.SFondo->Grabar(true);

  // Closing A while B is still open does nothing at all.
  PilaVentanas::CerrarForm(a);
  EXPECT_EQ(NombresPila(), (QStringList{"frmPrincipal", "frmCli", "frmBuscar"}));
  EXPECT_TRUE(a.SFondo->Llamadas().empty());
  EXPECT_TRUE(plataforma::EstaCargada<Demo<1>>());

  PilaVentanas::CerrarForm(b);
  EXPECT_EQ(NombresPila(), (QStringList{"frmPrincipal", "frmCli"}));
  EXPECT_TRUE(a.Enabled());
  EXPECT_FALSE(principal_->Enabled());
  EXPECT_FALSE(a.picFondo->isVisible());
  EXPECT_TRUE(a.picFondo->pixmap().isNull());
  EXPECT_EQ(Conversacion(a), (QStringList{"sacaw=frmBuscar", "_root.fifu6"}));
  EXPECT_EQ(Conversacion(*principal_), (QStringList{"sacaw=frmBuscar", "_root.fifu6"}));
  EXPECT_TRUE(Nombres(a).isEmpty());
  EXPECT_EQ(Nombres(*principal_), QStringList{"frmCli"});
  EXPECT_TRUE(principal_->picFondo->isVisible());
  // B went through its Descargar: unloaded, and loaded afresh when used again.
  EXPECT_FALSE(plataforma::EstaCargada<Demo<2>>());
  Descargas();
  auto& b2 = plataforma::Ventana<Demo<2>>();
  EXPECT_TRUE(b2.comandos.empty());
  EXPECT_FALSE(b2.isVisible());
}

TEST_F(Pila, MostrarUnaVentanaYaAbiertaNoDejaMarcosSueltos) {
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  auto& b = plataforma::Ventana<Demo<2>>();
  PilaVentanas::MostrarForm(b);
  principal_->SFondo->Grabar(true);
  a.SFondo->Grabar(true);
  b.SFondo->Grabar(true);

  // A again, while it lies below B; then B again, while it is on top.
  PilaVentanas::MostrarForm(a);
  PilaVentanas::MostrarForm(b);
  EXPECT_EQ(NombresPila(), (QStringList{"frmPrincipal", "frmCli", "frmBuscar"}));
  for (plataforma::Forma* f : std::initializer_list<plataforma::Forma*>{principal_, &a, &b})
    EXPECT_TRUE(f->SFondo->Llamadas().empty()) << f->Name().toStdString();
  EXPECT_TRUE(b.Enabled());

  // Closing B then leaves only A's own frame on the main window.
  PilaVentanas::CerrarForm(b);
  EXPECT_EQ(Nombres(*principal_), QStringList{"frmCli"});
  EXPECT_TRUE(Nombres(a).isEmpty());
}

// Whatever ran while a window was being shown (the picture of the window
// under it lets events run: a second key, a scanner), the stack ends with
// each window once, only the top usable, and closing down from the top gives
// each window back in turn.
TEST_F(Pila, LoQuePasaMientrasSeMuestraUnaVentanaNoLaApilaDosVecesNiDejaNadaBloqueado) {
  struct Caso {
    const char* que;
    std::function<void(plataforma::Forma& a, plataforma::Forma& b, plataforma::Forma& c)> durante;
    QStringList pila;
  };
  const Caso casos[] = {
      {"la misma otra vez",
       [](auto&, auto& b, auto&) { PilaVentanas::MostrarForm(b); },
       {"frmPrincipal", "frmCli", "frmBuscar"}},
      {"otra ventana",
       [](auto&, auto&, auto& c) { PilaVentanas::MostrarForm(c); },
       {"frmPrincipal", "frmCli", "frmBuscar", "frmDemo3"}},
      {"otra ventana dos veces y la misma",
       [](auto&, auto& b, auto& c) {
         PilaVentanas::MostrarForm(c);
         PilaVentanas::MostrarForm(c);
         PilaVentanas::MostrarForm(b);
       },
       {"frmPrincipal", "frmCli", "frmBuscar", "frmDemo3"}},
      {"la nueva descargada", [](auto&, auto& b, auto&) { b.Descargar(); }, {"frmPrincipal", "frmCli"}},
      {"la de abajo cerrada",
       [](auto& a, auto&, auto&) { PilaVentanas::CerrarForm(a); },
       {"frmPrincipal", "frmBuscar"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    LimpiarVentanas();
    principal_ = &plataforma::Ventana<Principal>();
    PilaVentanas::MostrarForm(*principal_);
    auto& a = plataforma::Ventana<Demo<1>>();
    PilaVentanas::MostrarForm(a);
    auto& b = plataforma::Ventana<Demo<2>>();
    auto& otra = plataforma::Ventana<Demo<3>>();
    // Runs while A is photographed under B, before B is on the stack.
    QStringList pilaDurante;
    QTimer::singleShot(0, &a, [&] {
      pilaDurante = NombresPila();
      c.durante(a, b, otra);
    });
    PilaVentanas::MostrarForm(b);
    Descargas();
    EXPECT_EQ(pilaDurante, (QStringList{"frmPrincipal", "frmCli"}));
    EXPECT_EQ(NombresPila(), c.pila);
    // Only the top is usable, and it is not hidden under a frozen picture.
    plataforma::Forma* arriba = PilaVentanas::VentanaActiva();  // entries of windows gone drop out
    ASSERT_TRUE(arriba);
    for (size_t i = 0; i < PilaForms.size(); ++i)
      EXPECT_EQ(PilaForms[i]->Enabled(), i + 1 == PilaForms.size()) << PilaForms[i]->Name().toStdString();
    EXPECT_TRUE(arriba->isVisible());
    if (arriba->picFondo) {
      EXPECT_FALSE(arriba->picFondo->isVisible());
    }
    // Closed from the top, each window below is given back in turn.
    for (int vez = 0; PilaForms.size() > 1 && vez < 5; ++vez) {
      PilaVentanas::CerrarForm(*PilaVentanas::VentanaActiva());
      Descargas();
      plataforma::Forma* f = PilaVentanas::VentanaActiva();
      ASSERT_TRUE(f);
      EXPECT_TRUE(f->Enabled()) << f->Name().toStdString();
      if (f->picFondo) {
        EXPECT_FALSE(f->picFondo->isVisible()) << f->Name().toStdString();
      }
      // No window keeps a frame of one that is gone.
      EXPECT_TRUE(Nombres(*f).isEmpty()) << f->Name().toStdString() << " " << Nombres(*f).join(',').toStdString();
    }
  }
}

TEST_F(Pila, NuevawDaAltoAnchoYPosicionEnPixelesConDecimales) {
  // 8190 x 2715 twips, centred on the 1024 x 768 main window.
  auto& m = plataforma::Ventana<SinFondo>();
  EXPECT_DOUBLE_EQ(m.Left(), 3585);
  EXPECT_DOUBLE_EQ(m.Top(), 4402.5);
  principal_->SFondo->Grabar(true);
  PilaVentanas::MostrarForm(m);
  EXPECT_EQ(principal_->SFondo->GetVariable("nuevaw"), "181,546,239,293.5,frmMsgBox");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "pila_msgbox_sobre_principal");
}

TEST_F(Pila, UnaVentanaSinFondoDebajoSoloSeDeshabilita) {
  auto& m = plataforma::Ventana<SinFondo>();
  PilaVentanas::MostrarForm(m);
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  EXPECT_FALSE(m.Enabled());
  EXPECT_EQ(Nombres(*principal_), (QStringList{"frmMsgBox", "frmCli"}));
  EXPECT_TRUE(plataforma::MensajesMostrados().empty());
  PilaVentanas::CerrarForm(a);
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(Nombres(*principal_), QStringList{"frmMsgBox"});
}

TEST_F(Pila, LaPrincipalYLaDeCierreNoAvisanAbajo) {
  // A window stacked below the closing window gets no notice, but is disabled.
  class Cierre : public VentanaDemo {
   public:
    Cierre() : VentanaDemo(QStringLiteral("frmCerrando"), QStringLiteral("7"), 6000, 3000, false) {
      FijarSeAnuncia(false);
    }
  };
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  a.SFondo->Grabar(true);
  auto& c = plataforma::Ventana<Cierre>();
  PilaVentanas::MostrarForm(c);
  EXPECT_TRUE(a.SFondo->Llamadas().empty());
  EXPECT_FALSE(a.Enabled());
  EXPECT_FALSE(a.picFondo->isVisible());
  PilaVentanas::CerrarForm(c);
  EXPECT_TRUE(a.SFondo->Llamadas().empty());
  EXPECT_TRUE(a.Enabled());
}

TEST_F(Pila, UnCongeladoFallidoAvisaYEmpiezaElCierre) {
  int cierres = 0;
  PilaVentanas::FijarCierre([&] { ++cierres; });
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  // A window of no size gives no picture.
  a.resize(0, 0);
  auto& b = plataforma::Ventana<Demo<2>>();
  PilaVentanas::MostrarForm(b);
  ASSERT_EQ(plataforma::MensajesMostrados().size(), 1u);
  EXPECT_EQ(plataforma::MensajesMostrados()[0].texto,
            "Memoria insuficiente, la aplicación se cerrará para evitar la pédida de información. Reinicie el "
            "sistema e inténtelo nuevamente.");
  EXPECT_EQ(cierres, 1);
  EXPECT_FALSE(a.picFondo->isVisible());
}

TEST_F(Pila, SinCarpetaDelProgramaEscribibleSeCongelaIgual) {
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  CarpetaApp = rutas::DePrograma(base_.Carpeta() + "/no-existe");
  PilaVentanas::MostrarForm(plataforma::Ventana<Demo<2>>());
  EXPECT_TRUE(plataforma::MensajesMostrados().empty());
  EXPECT_TRUE(a.picFondo->isVisible());
}

TEST_F(Pila, LasQuePermanecenCargadasSoloSeOcultanMientrasCorreElPrograma) {
  auto& p = plataforma::Ventana<Permanente>();
  PilaVentanas::MostrarForm(p);
  PilaVentanas::CerrarForm(p);
  EXPECT_TRUE(plataforma::EstaCargada<Permanente>());
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(NombresPila(), QStringList{"frmPrincipal"});

  NoDescargar = 0;  // shutdown
  PilaVentanas::MostrarForm(p);
  PilaVentanas::CerrarForm(p);
  EXPECT_FALSE(plataforma::EstaCargada<Permanente>());
}

TEST_F(Pila, ElRegistroCargaUnaVezYRecuerdaElOrden) {
  auto& a = plataforma::Ventana<Demo<1>>();
  auto& b = plataforma::Ventana<Demo<2>>();
  EXPECT_EQ(&plataforma::Ventana<Demo<1>>(), &a);
  const auto cargadas = plataforma::Cargadas();
  ASSERT_EQ(cargadas.size(), 3u);
  EXPECT_EQ(cargadas[0], principal_);
  EXPECT_EQ(cargadas[1], &a);
  EXPECT_EQ(cargadas[2], &b);
  EXPECT_EQ(plataforma::CargadaPorNombre("frmBuscar"), &b);

  // A load handler that fails leaves nothing loaded.
  class Rota : public plataforma::Forma {
   public:
    Rota() : Forma(QStringLiteral("frmRota")) {}
    void Cargar() override { throw std::runtime_error("sin datos"); }
  };
  EXPECT_THROW(plataforma::Ventana<Rota>(), std::runtime_error);
  EXPECT_FALSE(plataforma::EstaCargada<Rota>());

  a.Descargar();
  EXPECT_FALSE(plataforma::EstaCargada<Demo<1>>());
  EXPECT_EQ(plataforma::Cargadas().size(), 2u);
}

TEST_F(Pila, CerrarConElTecladoVisibleLoOcultaYSeVuelveAAbrirAlPrimerToque) {
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  auto& b = plataforma::Ventana<Demo<2>>();
  PilaVentanas::MostrarForm(b);
  b.SFBotonera->Enviar("teclado");
  auto& t = plataforma::Ventana<frmTeclado>();
  ASSERT_TRUE(t.isVisible());
  EXPECT_EQ(TecladoVisible, 1);

  PilaVentanas::CerrarForm(b);
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(TecladoVisible, 0);
  EXPECT_EQ(AyudaVisible, 0);

  a.SFBotonera->Enviar("teclado");
  EXPECT_TRUE(t.isVisible());
  EXPECT_EQ(TecladoVisible, 1);

  // Opening a window over the current one keeps the overlay.
  Descargas();
  PilaVentanas::MostrarForm(plataforma::Ventana<Demo<2>>());
  EXPECT_TRUE(t.isVisible());
}

// A window that is active again has the focus back on the control it had
// when the window above opened, whatever that window was (one unloaded on
// closing, one that stays loaded as the wheel does, one without a background
// as the message box): the next key typed goes there, not to the first box
// of the window or to one made after the window above.
TEST_F(Pila, LaVentanaQueVuelveRecuperaElFocoDondeLoTenia) {
  const auto teclear = [](const QString& teclas) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClicks(foco, teclas);
  };
  const struct {
    const char* nombre;
    std::function<plataforma::Forma&()> encima;
  } casos[] = {
      {"se descarga", [] { return std::ref<plataforma::Forma>(plataforma::Ventana<Demo<2>>()); }},
      {"permanece", [] { return std::ref<plataforma::Forma>(plataforma::Ventana<Permanente>()); }},
      {"sin fondo", [] { return std::ref<plataforma::Forma>(plataforma::Ventana<SinFondo>()); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto& a = plataforma::Ventana<Demo<1>>();
    PilaVentanas::MostrarForm(a);
    a.Text1(0)->clear();
    a.Text1(1)->clear();
    a.Text1(1)->setFocus();
    ASSERT_TRUE(a.Text1(1)->hasFocus());
    plataforma::Forma& encima = c.encima();
    PilaVentanas::MostrarForm(encima);
    ASSERT_TRUE(encima.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &encima);
    PilaVentanas::CerrarForm(encima);
    EXPECT_TRUE(a.Text1(1)->hasFocus());
    teclear("x");
    EXPECT_EQ(a.Text1(1)->text(), "x");
    EXPECT_EQ(a.Text1(0)->text(), "");
    Descargas();
  }

  // Two windows deep: each closing gives back the one below it its own box.
  auto& a = plataforma::Ventana<Demo<1>>();
  a.Text1(1)->setFocus();
  auto& b = plataforma::Ventana<Demo<2>>();
  PilaVentanas::MostrarForm(b);
  b.Text1(1)->setFocus();
  auto& m = plataforma::Ventana<SinFondo>();
  PilaVentanas::MostrarForm(m);
  PilaVentanas::CerrarForm(m);
  EXPECT_TRUE(b.Text1(1)->hasFocus());
  PilaVentanas::CerrarForm(b);
  EXPECT_TRUE(a.Text1(1)->hasFocus());
}

}  // namespace
