// The keyboard and help overlay: where it sits, its two toggles, the picture
// behind it, the help page of each window, and keys typed into the text box
// the user last left as real key presses.
#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>

#include "core/cajastexto.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/peliayuda.h"
#include "movies/peliteclado.h"
#include "platform/rutas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/ventana_demo.h"

namespace {

// Help pages 0 to 69, each titled by its number, written in the program's
// code page.
void EscribirAyuda(const QString& carpeta) {
  QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<ayuda>\n");
  for (int i = 0; i < 70; ++i)
    xml += QStringLiteral(
               "  <pagina fecha=\"01/01/2024\"><titulo>Página %1</titulo><cuerpo>Cómo se usa la "
               "ventana %1: cada botón y su acción.</cuerpo></pagina>\n")
               .arg(i);
  xml += QStringLiteral("</ayuda>\n");
  QFile f(carpeta + "/help.xml");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(xml.toLatin1());
}

class Teclado : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    EscribirAyuda(base_.Carpeta());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&PantallaDePrueba()));
    FuncSql::CargarIdioma();
    Demo<4>::nombre = "frmTicket";
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    ventana_ = &plataforma::Ventana<Demo<4>>();
    ventana_->SetCaption("32");
    PilaVentanas::MostrarForm(*ventana_);
    QTest::qWait(10);
  }
  void TearDown() override { LimpiarVentanas(); }

  static plataforma::Pantalla& Pant() { return plataforma::Pantalla::Instancia(); }
  static frmTeclado& Overlay() { return plataforma::Ventana<frmTeclado>(); }
  static void Tocar(QWidget* w, QPoint p = {}) {
    const QPoint enPantalla = w->mapTo(&Pant(), p.isNull() ? w->rect().center() : p);
    QTest::mouseClick(&Pant(), Qt::LeftButton, {}, enPantalla);
  }
  // A press on a key of the on-screen keyboard, by its command ("" for the
  // key that switches between letters and digits).
  static void Pulsar(const QString& comando) {
    auto* peli = static_cast<PeliTeclado*>(Overlay().SFTeclado);
    for (const PeliTeclado::Tecla& t : peli->TeclasVisibles())
      if (t.comando == comando) {
        Tocar(peli, t.rect.center().toPoint());
        return;
      }
    ADD_FAILURE() << "no hay tecla " << comando.toStdString();
  }

  BaseDatosPrueba base_;
  Demo<4>* ventana_ = nullptr;
};

TEST_F(Teclado, SeUbicaAbajoAlCentroYSusPeliculasEnSuEsquina) {
  struct Caso {
    int ancho, alto;
    QRect lugar;
  };
  const Caso casos[] = {{1024, 768, QRect(187, 548, 650, 220)}, {1920, 1080, QRect(635, 860, 650, 220)}};
  for (const Caso& c : casos) {
    LimpiarVentanas();
    PantallaDePrueba(c.ancho, c.alto);
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    auto& v = plataforma::Ventana<Demo<4>>();
    PilaVentanas::MostrarForm(v);
    QTest::qWait(10);
    frmTeclado& t = Overlay();
    EXPECT_EQ(t.geometry(), c.lugar);
    EXPECT_EQ(t.picFondo->pos(), -c.lugar.topLeft());
    EXPECT_EQ(t.SFTeclado->mapTo(&t, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(t.SFAyuda->mapTo(&t, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(t.SFTeclado->size(), QSize(650, 220));
    EXPECT_FALSE(t.isVisible());
    // The window opened takes the focus into its first box.
    EXPECT_TRUE(v.Text1(0)->hasFocus());
    v.SFBotonera->Enviar("teclado");
    EXPECT_FALSE(t.geometry().intersects(v.geometry()));
    GuardarCaptura(&Pant(), QStringLiteral("teclado_%1x%2").arg(c.ancho).arg(c.alto));
  }
  PantallaDePrueba();
}

TEST_F(Teclado, LosIconosMuestranYOcultanCadaMitad) {
  const QString bmp = rutas::Nativa(CarpetaApp + "\\fondo.bmp");
  // Keyboard on a hidden overlay: a picture of the screen first, as the
  // screen was, kept in memory and written nowhere.
  const QImage pantalla = Pant().grab().toImage();
  ventana_->SFBotonera->Enviar("teclado");
  frmTeclado& t = Overlay();
  EXPECT_TRUE(t.isVisible());
  EXPECT_TRUE(t.SFTeclado->isVisibleTo(&t));
  EXPECT_FALSE(t.SFAyuda->isVisibleTo(&t));
  EXPECT_EQ(TecladoVisible, 1);
  EXPECT_EQ(AyudaVisible, 0);
  EXPECT_FALSE(QFileInfo::exists(bmp));
  EXPECT_EQ(t.picFondo->pixmap().toImage().convertToFormat(pantalla.format()), pantalla);
  EXPECT_EQ(t.picFondo->size(), QSize(1024, 768));
  GuardarCaptura(&Pant(), "teclado_sobre_ventana");

  // Help while the keyboard shows: same place, no new picture.
  const qint64 foto = t.picFondo->pixmap().cacheKey();
  t.SFAyuda->Grabar(true);
  const size_t llamadas = t.SFAyuda->Llamadas().size();
  ventana_->SFBotonera->Enviar("ayuda");
  EXPECT_TRUE(t.isVisible());
  EXPECT_TRUE(t.SFAyuda->isVisibleTo(&t));
  EXPECT_FALSE(t.SFTeclado->isVisibleTo(&t));
  EXPECT_EQ(AyudaVisible, 1);
  EXPECT_EQ(TecladoVisible, 0);
  EXPECT_EQ(t.picFondo->pixmap().cacheKey(), foto);
  EXPECT_EQ(t.SFAyuda->Llamadas().size(), llamadas);

  // Help again hides it; the keyboard twice shows and hides it.
  ventana_->SFBotonera->Enviar("ayuda");
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(AyudaVisible, 0);
  ventana_->SFBotonera->Enviar("teclado");
  EXPECT_TRUE(t.isVisible());
  ventana_->SFBotonera->Enviar("teclado");
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(TecladoVisible, 0);
  EXPECT_EQ(AyudaVisible, 0);
}

TEST_F(Teclado, LaAyudaMuestraLaPaginaDeLaVentana) {
  ventana_->SFBotonera->Enviar("ayuda");
  auto* ayuda = static_cast<PeliAyuda*>(Overlay().SFAyuda);
  EXPECT_EQ(ayuda->GetVariable("form").toInt(), 62);  // window 32
  EXPECT_EQ(ayuda->PaginaMostrada(), 62);
  EXPECT_EQ(ayuda->Titulo(), "Página 62");
  EXPECT_EQ(AyudaVisible, 1);
  GuardarCaptura(&Pant(), "ayuda_sobre_ventana");
}

TEST_F(Teclado, EscribeEnLaUltimaCajaQueSeDejo) {
  QLineEdit* nombre = ventana_->Text1(0);
  QLineEdit* apellido = ventana_->Text1(1);
  Tocar(nombre);
  ASSERT_TRUE(nombre->hasFocus());
  ventana_->SFBotonera->Enviar("teclado");
  for (const char* c : {"n", "u", "ñ", "e", "z", "sp"}) Pulsar(QString::fromUtf8(c));
  Pulsar("");  // the switch key: digits
  for (const char* c : {"1", "2"}) Pulsar(QString::fromUtf8(c));
  GuardarCaptura(&Pant(), "teclado_numeros");
  Pulsar("");
  EXPECT_EQ(nombre->text(), "nuñez 12");
  EXPECT_EQ(CtrlFoco, nombre);

  // Another box, caps lock on and off, backspace.
  Tocar(apellido);
  Pulsar("sh");
  for (const char* c : {"ñ", "a"}) Pulsar(QString::fromUtf8(c));
  Pulsar("sh");
  for (const char* c : {"a", "x", "bs"}) Pulsar(QString::fromUtf8(c));
  EXPECT_EQ(apellido->text(), "ÑAa");
  EXPECT_EQ(nombre->text(), "nuñez 12");
  EXPECT_FALSE(frmTeclado::BloqMayus());
  GuardarCaptura(&Pant(), "teclado_escribiendo");
}

// A box with the numeric key filter of the program's number boxes.
class FiltroNumerico : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->text().isEmpty()) return false;
    ++vistas;
    return CajasTexto::FiltrarNumerico(k->text().at(0).unicode()) == 0;
  }
  int vistas = 0;
};

TEST_F(Teclado, LaCajaVeTeclasDeVerdadConSusFiltrosYSuEnter) {
  QLineEdit* caja = ventana_->Text1(0);
  auto* filtro = new FiltroNumerico(caja);
  caja->installEventFilter(filtro);
  int pitidos = 0, tabs = 0;
  CajasTexto::FijarPitido([&] { ++pitidos; });
  CajasTexto::FijarEnviarTab([&] { ++tabs; });
  Tocar(caja);
  ventana_->SFBotonera->Enviar("teclado");
  Overlay().Teclear("7");
  Overlay().Teclear("a");  // refused by the box's filter
  Overlay().Teclear("punto");
  Overlay().Teclear("5");
  Overlay().Teclear("en");  // the filter turns Enter into a move to the next box
  EXPECT_EQ(caja->text(), "7.5");
  EXPECT_EQ(filtro->vistas, 5);
  EXPECT_EQ(pitidos, 1);
  EXPECT_EQ(tabs, 1);
  CajasTexto::FijarPitido(nullptr);
  CajasTexto::FijarEnviarTab(nullptr);

  // Without a filter, Enter reaches the box as Enter.
  QLineEdit* otra = ventana_->Text1(1);
  QSignalSpy enter(otra, &QLineEdit::returnPressed);
  Tocar(otra);
  Pulsar("en");
  EXPECT_EQ(enter.count(), 1);
}

TEST_F(Teclado, SinCajaDejadaLaTeclaVaAlFoco) {
  QLineEdit* caja = ventana_->Text1(1);
  caja->setFocus();
  CtrlFoco = nullptr;
  Overlay().Teclear("3");
  EXPECT_EQ(caja->text(), "3");
  // A box whose window is gone is passed over the same way.
  {
    QLineEdit efimera(ventana_);
    CtrlFoco = &efimera;
  }
  Overlay().Teclear("4");
  EXPECT_EQ(caja->text(), "34");
}

}  // namespace
