// The window side of the toolbar: the handshake, masks sent before it, the
// commands a window's handler receives from real presses, the busy rule and
// what each window does with its keyboard and help icons.
#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/frmcalend.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/botones.h"
#include "movies/pelibotonera.h"
#include "platform/fin.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using plataforma::Pelicula;

class MarcoBotonera : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    Demo<3>::nombre = "frmCli";
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  void TearDown() override { LimpiarVentanas(); }

  // Loads the window and lets its toolbar ask for the layout, recording what
  // the window tells the toolbar.
  static Demo<3>& Abrir() {
    auto& v = plataforma::Ventana<Demo<3>>();
    v.SFBotonera->Grabar(true);
    PilaVentanas::MostrarForm(v);
    Asentar();
    return v;
  }

  static QPoint EnPantalla(Demo<3>& v, const QString& boton) {
    auto* peli = static_cast<PeliBotonera*>(v.SFBotonera);
    return peli->mapTo(&plataforma::Pantalla::Instancia(), peli->RectBoton(boton).center());
  }
  static void Tocar(QPoint p) {
    QTest::mousePress(&plataforma::Pantalla::Instancia(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(&plataforma::Pantalla::Instancia(), Qt::LeftButton, {}, p);
  }
  static void Mover(QPoint p) { QTest::mouseMove(&plataforma::Pantalla::Instancia(), p); }

  BaseDatosPrueba base_;
};

TEST_F(MarcoBotonera, ElSaludoEnviaLasDoceVariablesEnOrdenYConstruye) {
  auto& v = Abrir();
  QStringList nombres, valores;
  for (const Pelicula::Llamada& l : v.SFBotonera->Llamadas()) {
    nombres << l.nombre;
    valores << l.valor;
  }
  EXPECT_EQ(nombres, (QStringList{"titulos", "x", "y", "w", "h", "enables", "Ctitulos", "Cx", "Cy", "Cw", "Ch",
                                  "Cenables", "_root.fifu5"}));
  EXPECT_EQ(valores, (QStringList{"Aceptar,Buscar,Cerrar", "305,305,305", "60,108,156", "80,80,80", "40,40,40", "1,1,1",
                                  "Cmb1", "331", "36", "28", "20", "1", ""}));
  EXPECT_EQ(static_cast<PeliBotonera*>(v.SFBotonera)->BotonesGrandesVisibles(), 3);
  EXPECT_TRUE(v.comandos.empty());  // "Valor" is the frame's, not the window's
}

TEST(BotoneraDiseno, CadaBotonChicoEnviaElTamanoDeSuClase) {
  struct Caso {
    QString nombre, cw, ch;
  };
  const Caso casos[] = {{"Cmb2", "28", "20"}, {"Flu3", "25", "25"}, {"Fld4", "25", "25"},
                        {"rab3", "25", "25"}, {"rar4", "25", "25"}, {"rat1", "40", "25"},
                        {"rad2", "40", "25"}, {"lup1", "40", "25"}, {"vol1", "40", "25"}};
  for (const Caso& c : casos) {
    plataforma::PeliculaGrabadora peli;
    Botonera::Diseno d;
    d.grandes = {{"Uno", 10, 20}, {"Dos", 100.5, 20, false}};
    d.chicos = {{c.nombre, 7, 8, false}};
    Botonera::EnviarDiseno(peli, d);
    EXPECT_EQ(peli.GetVariable("Cw"), c.cw) << c.nombre.toStdString();
    EXPECT_EQ(peli.GetVariable("Ch"), c.ch) << c.nombre.toStdString();
    EXPECT_EQ(peli.GetVariable("Cenables"), "0");
    EXPECT_EQ(peli.GetVariable("x"), "10,100.5");
    EXPECT_EQ(peli.GetVariable("enables"), "1,0");
  }
  // A window with no small button still sends one selector, hidden.
  plataforma::PeliculaGrabadora peli;
  Botonera::EnviarDiseno(peli, Botonera::Diseno{{{"Uno", 10, 20}}, {}});
  EXPECT_EQ(peli.GetVariable("Ctitulos"), "Cmb1");
  EXPECT_EQ(peli.GetVariable("Cenables"), "0");
}

TEST_F(MarcoBotonera, UnaMascaraPuestaAntesDelSaludoGana) {
  auto& v = plataforma::Ventana<Demo<3>>();
  // Before the toolbar has asked for its layout.
  Botonera::CambiarMascaras(*v.SFBotonera, "1,0,0", "0");
  PilaVentanas::MostrarForm(v);
  Asentar();
  auto* peli = static_cast<PeliBotonera*>(v.SFBotonera);
  EXPECT_EQ(peli->GetVariable("enables"), "1,1,1");   // what the handshake sent...
  EXPECT_EQ(peli->GetVariable("enables1"), "1,0,0");  // ...and what is in force
  EXPECT_EQ(peli->BotonesGrandesVisibles(), 1);
  EXPECT_TRUE(peli->RectBoton("Cmb1").isEmpty());
}

TEST_F(MarcoBotonera, LasPulsacionesLleganConSuIndiceUnaVezPorEntrada) {
  auto& v = Abrir();
  Tocar(EnPantalla(v, "Buscar"));
  Tocar(EnPantalla(v, "Buscar"));  // the finger never left it
  Tocar(EnPantalla(v, "Cerrar"));
  Tocar(EnPantalla(v, "Cmb1"));
  Tocar(EnPantalla(v, "Cmb1"));  // small buttons report every press
  Mover(QPoint(5, 5));
  Mover(EnPantalla(v, "Aceptar"));
  Tocar(EnPantalla(v, "Aceptar"));
  EXPECT_EQ(v.comandos, (std::vector<QString>{"1", "2", "C0", "C0", "0"}));
  EXPECT_EQ(v.OcupadoBotonera, 0);
  Mover(QPoint(5, 5));
  EsperarHasta([] {  // the highlight fades
    const auto b = plataforma::Pantalla::Instancia().findChildren<peli::Boton*>();
    return std::none_of(b.begin(), b.end(), [](peli::Boton* x) { return x->Luz().Animando(); });
  });
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "botonera_sobre_principal");
}

TEST_F(MarcoBotonera, UnManejadorOcupadoPierdeLaPulsacionQueLlegaMientras) {
  auto& v = Abrir();
  int anidadas = 0;
  v.alComando = [&](const QString& c) {
    if (c != "0") return;
    // A long job that lets events through; meanwhile the user presses again.
    ++anidadas;
    Tocar(EnPantalla(v, "Buscar"));
    plataforma::EjecutarEventosPendientes();
    EXPECT_EQ(v.OcupadoBotonera, -1);
  };
  QSignalSpy enviados(v.SFBotonera, &Pelicula::FSCommand);
  Tocar(EnPantalla(v, "Aceptar"));
  EXPECT_EQ(anidadas, 1);
  // The toolbar reported both presses; the window handled only the first.
  QStringList reportados;
  for (const auto& args : enviados) reportados << args.at(0).toString();
  reportados.sort();
  EXPECT_EQ(reportados, (QStringList{"0", "1"}));
  EXPECT_EQ(v.comandos, std::vector<QString>{"0"});
  EXPECT_EQ(v.OcupadoBotonera, 0);
  Mover(QPoint(5, 5));
  Tocar(EnPantalla(v, "Cerrar"));
  EXPECT_EQ(v.comandos, (std::vector<QString>{"0", "2"}));
}

TEST_F(MarcoBotonera, UnErrorDelManejadorNoLoDejaOcupado) {
  auto& v = Abrir();
  v.alComando = [](const QString& c) {
    if (c == "0") throw std::runtime_error("falla de prueba");
  };
  v.SFBotonera->Enviar("0");
  EXPECT_EQ(v.OcupadoBotonera, 0);
  v.SFBotonera->Enviar("1");
  EXPECT_EQ(v.comandos, (std::vector<QString>{"0", "1"}));
}

TEST_F(MarcoBotonera, CadaVentanaHaceLoSuyoConLosIconos) {
  struct Caso {
    Botonera::Iconos regla;
    bool recibe;        // the window's own action gets the command
    bool sigueAbierta;  // still on the stack afterwards
    bool superpuesta;   // the overlay shows
  };
  const Caso casos[] = {
      {Botonera::Iconos::Alternar, false, true, true},  {Botonera::Iconos::Ignorar, false, true, false},
      {Botonera::Iconos::Respuesta, true, true, false}, {Botonera::Iconos::CerrarYAlternar, false, false, true},
      {Botonera::Iconos::Cerrar, false, false, false},
  };
  for (const Caso& c : casos) {
    for (const char* icono : {"teclado", "ayuda"}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.regla)) + " " + icono);
      LimpiarVentanas();
      PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
      Demo<3>::iconos = c.regla;
      auto& v = Abrir();
      std::vector<QString> recibidos;
      v.alComando = [&](const QString& cmd) { recibidos.push_back(cmd); };
      v.SFBotonera->Enviar(icono);
      EXPECT_EQ(recibidos.size(), c.recibe ? 1u : 0u);
      EXPECT_EQ(PilaVentanas::VentanaActiva() == &v, c.sigueAbierta);
      const bool visible = plataforma::EstaCargada<frmTeclado>() && plataforma::Ventana<frmTeclado>().isVisible();
      EXPECT_EQ(visible, c.superpuesta);
      EXPECT_EQ(TecladoVisible == 1, c.superpuesta && QString(icono) == "teclado");
      EXPECT_EQ(AyudaVisible == 1, c.superpuesta && QString(icono) == "ayuda");
    }
  }
}

// The wheel, the calendar and a message draw the help icon: it shows the
// window's own help page (its number + 30) over the bottom of the screen,
// and leaves the window as it was; a message stays unanswered.
TEST_F(MarcoBotonera, ElIconoDeAyudaMuestraLaPaginaDeLaVentanaYNoResponde) {
  struct Caso {
    std::function<plataforma::Forma&()> abrir;
    const char* pagina;
  } casos[] = {
      {[]() -> plataforma::Forma& {
         PilaVentanas::MostrarForm(plataforma::Ventana<frmCombo>());
         return plataforma::Ventana<frmCombo>();
       },
       "40"},
      {[]() -> plataforma::Forma& {
         PilaVentanas::MostrarForm(plataforma::Ventana<frmCalend>());
         return plataforma::Ventana<frmCalend>();
       },
       "35"},
      {[]() -> plataforma::Forma& {
         frmMsgBox::MostrarFrame(kFrameReiniciar, frmMsgBox::Botones::Dos);
         return plataforma::Ventana<frmMsgBox>();
       },
       "51"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagina);
    LimpiarVentanas();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    plataforma::Forma& v = c.abrir();
    ASSERT_EQ(PilaVentanas::VentanaActiva(), &v);
    ASSERT_TRUE(EsperarHasta([&] { return !v.SFBotonera->GetVariable("labels").isEmpty(); }));
    v.SFBotonera->Enviar("ayuda");
    EXPECT_EQ(PilaVentanas::VentanaActiva(), &v);
    EXPECT_TRUE(v.isVisible());
    ASSERT_TRUE(plataforma::EstaCargada<frmTeclado>());
    EXPECT_TRUE(plataforma::Ventana<frmTeclado>().isVisible());
    EXPECT_EQ(AyudaVisible, 1);
    EXPECT_EQ(plataforma::Ventana<frmTeclado>().SFAyuda->GetVariable("form"), c.pagina);
    // The same icon hides it again.
    v.SFBotonera->Enviar("ayuda");
    EXPECT_EQ(AyudaVisible, 0);
    EXPECT_EQ(PilaVentanas::VentanaActiva(), &v);
  }
}

}  // namespace
