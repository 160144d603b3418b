// The message catalogue: every frame with its text and buttons, shows that
// do not wait, the answer table row by row with registered follow-ups (what
// runs before the close and what after), a module's frame with its own
// orders, the asking window of frame 15, the
// extra content filled at every show, the list of frame 36, a second frame
// replacing the first, and each text fitted from the frame's own letters, a
// long word broken where a pane's bar leaves too little room.
#define QTEST_QPA_MOUSE_HANDLING
#include "core/frmmsgbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/recorte.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/recortes.h"
#include "tests/support/ventana_demo.h"

namespace {

using Botones = frmMsgBox::Botones;
using Respuesta = frmMsgBox::Respuesta;
// Frames a test adds as another subsystem would (the bin's questions), and a
// number no frame has.
constexpr int kFrameBorrarDefinitivo = 1;
constexpr int kFrameEnviarPapelera = 2;
constexpr int kFrameSinDiseno = 25;

bool EnPila(const QString& nombre) {
  return std::any_of(PilaForms.begin(), PilaForms.end(), [&](const auto& p) { return p && p->Name() == nombre; });
}

QString Variable(plataforma::Forma& f, const QString& nombre) { return f.SFBotonera->GetVariable(nombre); }

class Mensajes : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::Pelicula::GrabarNuevas(true);  // the handshake is read as the window loads
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    QDir(base_.Carpeta()).mkpath("fotos/Sistema");
    for (const char* f : {"exclam.jpg", "lipwEsp.jpg"})
      QFile::copy(QStringLiteral(TREMALO_SOURCE_DIR "/shipped/fotos/Sistema/") + f,
                  base_.Carpeta() + "/fotos/Sistema/" + f);
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  void TearDown() override {
    plataforma::Pelicula::GrabarNuevas(false);
    frmMsgBox::OlvidarRegistros();
    LimpiarVentanas();
  }
  static frmMsgBox& M() { return plataforma::Ventana<frmMsgBox>(); }
  // Lets the toolbar ask for its layout and build.
  static void Esperar() { Asentar(); }

  BaseDatosPrueba base_;
};

TEST_F(Mensajes, CadaFrameConSuTextoSuLugarYSusBotones) {
  frmMsgBox& m = M();
  EXPECT_EQ(m.lblTitulo->text(), "Mensaje");
  EXPECT_EQ(m.Label1.LBound(), 0);
  EXPECT_EQ(m.Label1.Cantidad(), m.Label1.UBound() + 1);  // no hole: the layout walks them all
  ASSERT_GE(frmMsgBox::Catalogo().size(), 41u);
  for (const frmMsgBox::DisenoFrame& d : frmMsgBox::Catalogo()) {
    SCOPED_TRACE(d.numero);
    QFrame* f = m.Frame(d.numero);
    ASSERT_NE(f, nullptr);
    QString esperado = Idioma.value(d.codigo);
    esperado.replace(QRegularExpression(" {3,}"), "\n");
    EXPECT_EQ(m.TextoFrame(d.numero)->text(), esperado);
    EXPECT_FALSE(esperado.isEmpty());
    const bool corrido = d.numero == 3 || d.numero == 45 || d.numero == 46 || d.numero == 47;
    const bool bajo = (d.numero >= 4 && d.numero <= 9) || d.numero == 39;
    EXPECT_EQ(f->geometry(), QRect(corrido ? 144 : 143, 33, 285, bajo ? 111 : 135));
  }
  EXPECT_EQ(m.TextoFrame(kFrameHoraPasada)->text(),
            "El turno agendado se encuentra en una hora anterior a la actual.\n¿Desea corregirlo?");
  EXPECT_EQ(m.TextoFrame(kFrameAvisoMenu6)->text(), Idioma.value(664));
  EXPECT_EQ(m.BotonesDe(42), Botones::Ninguno);
  EXPECT_EQ(m.BotonesDe(3), Botones::Dos);
  EXPECT_EQ(m.BotonesDe(26), Botones::Uno);
  EXPECT_FALSE(m.Image6->pixmap().isNull());
  m.LIPW(m.Image6);
  EXPECT_FALSE(m.Image6->pixmap().isNull());
  CodLangActivo = "Xyz";  // a language without its picture: empty, and the program goes on
  m.LIPW(m.Image6);
  EXPECT_TRUE(m.Image6->pixmap().isNull());
  EXPECT_THROW(m.PrepararFrame(kFrameSinDiseno), std::invalid_argument);
}

TEST_F(Mensajes, MostrarNoEsperaYUnSegundoFrameReemplazaAlPrimero) {
  frmMsgBox::MostrarFrame(kFramePosicionOcupada);
  frmMsgBox& m = M();
  Esperar();
  // The handshake, once, in its order.
  QStringList valores;
  for (const auto& l : m.SFBotonera->Llamadas())
    if (l.tipo == plataforma::Pelicula::Llamada::Variable && l.nombre != "enables") valores << l.nombre + "=" + l.valor;
  EXPECT_EQ(valores, (QStringList{"titulos=Aceptar,Cancelar", "x=436,436", "y=121,61", "w=80,80", "h=40,40",
                                  "Ctitulos=Cmb1", "Cx=192", "Cy=84", "Cw=28", "Ch=20", "Cenables=0"}));
  EXPECT_EQ(PilaForms.back()->Name(), "frmMsgBox");
  EXPECT_EQ(m.FrameAct, kFramePosicionOcupada);
  EXPECT_EQ(m.FrameEnFrente(), kFramePosicionOcupada);
  EXPECT_TRUE(m.Frame(kFramePosicionOcupada)->isVisible());
  EXPECT_EQ(Variable(m, "enables1"), "1,1");
  EXPECT_EQ(static_cast<PeliBotonera*>(m.SFBotonera)->BotonesGrandesVisibles(), 2);

  frmMsgBox::MostrarFrame(kFrameFueraPlanilla);
  EXPECT_EQ(std::count_if(PilaForms.begin(), PilaForms.end(), [](const auto& p) { return p->Name() == "frmMsgBox"; }),
            1);
  EXPECT_EQ(m.FrameAct, kFrameFueraPlanilla);
  EXPECT_TRUE(m.Frame(kFrameFueraPlanilla)->isVisible());
  EXPECT_FALSE(m.Frame(kFramePosicionOcupada)->isVisible());
  EXPECT_EQ(Variable(m, "enables1"), "1,0");
  frmMsgBox::MostrarFrame(kFrameCompactando);
  EXPECT_EQ(Variable(m, "enables1"), "0,0");
  EXPECT_EQ(static_cast<PeliBotonera*>(m.SFBotonera)->BotonesGrandesVisibles(), 0);

  // Closing only hides it: it stays loaded while the program runs.
  PilaVentanas::CerrarForm(m);
  EXPECT_FALSE(EnPila("frmMsgBox"));
  EXPECT_TRUE(plataforma::EstaCargada<frmMsgBox>());
}

// A message that tells of something done well shows a tick; a warning keeps
// the warning sign, also after a tick was shown.
TEST_F(Mensajes, UnExitoMuestraUnVistoYUnAvisoNo) {
  const auto verde = [] {
    const QLabel* img = M().Image6;
    if (!img || img->pixmap().isNull()) return false;
    const QColor c = img->pixmap().toImage().pixelColor(img->pixmap().width() / 2, img->pixmap().height() / 4);
    return c.green() > 120 && c.red() < 100;
  };
  frmMsgBox::MostrarFrame(kFrameDatosGuardados);
  EXPECT_TRUE(verde());
  frmMsgBox::MostrarFrame(kFrameNoAutorizado);
  EXPECT_FALSE(verde());
  frmMsgBox::DisenoFrame hecho(199, "MsgPruebaHecha", 0, "Hecho: %1");
  frmMsgBox::MostrarConDetalle(hecho.Exito(), "todo");
  EXPECT_TRUE(verde());
  PilaVentanas::CerrarForm(M());
}

TEST_F(Mensajes, LaTablaDeRespuestasFilaPorFila) {
  // A: the follow-up before the close ran with the catalogue open; D: the one
  // after it ran with the catalogue closed; "+" the catalogue is still open
  // at the end.
  struct Fila {
    int frame;
    const char* comando;
    QString quien;
    QString esperado;
  } filas[] = {
      {3, frmMsgBox::Orden::kAceptar, "", "A D"},
      {3, frmMsgBox::Orden::kCancelar, "", "D"},
      {3, "ayuda", "", "+"},
      {4, frmMsgBox::Orden::kAceptar, "", ""},
      {4, frmMsgBox::Orden::kCancelar, "", "A D"},
      {5, frmMsgBox::Orden::kAceptar, "", ""},
      {6, frmMsgBox::Orden::kAceptar, "", "A"},
      {6, frmMsgBox::Orden::kCancelar, "", "A"},
      {6, "teclado", "", "A"},
      {7, frmMsgBox::Orden::kAceptar, "", "A"},
      {7, frmMsgBox::Orden::kCancelar, "", "A"},
      {7, "teclado", "", "A"},
      {10, frmMsgBox::Orden::kAceptar, "", "D"},
      {10, frmMsgBox::Orden::kCancelar, "", ""},
      {11, frmMsgBox::Orden::kAceptar, "TfrmFichaTurno", "A D"},
      {11, frmMsgBox::Orden::kAceptar, "frmTicket", "A D"},
      {11, frmMsgBox::Orden::kAceptar, "", "D"},
      {11, frmMsgBox::Orden::kCancelar, "", "A"},
      {11, "ayuda", "", "+"},
      {12, frmMsgBox::Orden::kAceptar, "", "A"},
      {12, "ayuda", "", "+"},
      {13, frmMsgBox::Orden::kAceptar, "", "D"},
      {13, frmMsgBox::Orden::kCancelar, "", "D"},
      {13, "C0", "", ""},
      {14, frmMsgBox::Orden::kAceptar, "", "A"},
      {14, frmMsgBox::Orden::kCancelar, "", ""},
      {15, frmMsgBox::Orden::kAceptar, "frmCaja", "A"},
      {15, frmMsgBox::Orden::kCancelar, "frmCaja", "A"},
      {15, frmMsgBox::Orden::kAceptar, "frmEstad", "D"},
      {15, frmMsgBox::Orden::kCancelar, "frmEstad", ""},
      {16, frmMsgBox::Orden::kAceptar, "", "A"},
      {16, frmMsgBox::Orden::kCancelar, "", ""},
      {18, frmMsgBox::Orden::kAceptar, "", "A D"},
      {18, frmMsgBox::Orden::kCancelar, "", "D"},
      {29, frmMsgBox::Orden::kAceptar, "", "D"},
      {29, frmMsgBox::Orden::kCancelar, "", ""},
      {43, frmMsgBox::Orden::kAceptar, "", "A +"},
      {43, "ayuda", "", "+"},
      {47, frmMsgBox::Orden::kAceptar, "", ""},
      {48, frmMsgBox::Orden::kAceptar, "", ""},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(std::to_string(f.frame) + " " + f.comando + " " + f.quien.toStdString());
    frmMsgBox::OlvidarRegistros();
    QStringList hecho;
    const Respuesta r = QString(f.comando) == frmMsgBox::Orden::kAceptar    ? Respuesta::Aceptar
                        : QString(f.comando) == frmMsgBox::Orden::kCancelar ? Respuesta::Rechazar
                                                                            : Respuesta::Otra;
    // Each part the answer has is registered; the others are refused.
    auto antes = [&] { hecho << (EnPila("frmMsgBox") ? "A" : "A?"); };
    auto despues = [&] { hecho << (EnPila("frmMsgBox") ? "D?" : "D"); };
    try {
      frmMsgBox::Registrar(f.frame, r, {antes, {}}, f.quien);
    } catch (const std::invalid_argument&) {
    }
    try {
      frmMsgBox::Registrar(f.frame, r, {{}, despues}, f.quien);
    } catch (const std::invalid_argument&) {
    }
    try {
      frmMsgBox::Seguimiento ambos{antes, despues};
      frmMsgBox::Registrar(f.frame, r, ambos, f.quien);
    } catch (const std::invalid_argument&) {
    }
    frmMsgBox::MostrarFrame(f.frame, f.quien);
    Esperar();
    M().SFBotonera->Enviar(f.comando);
    if (EnPila("frmMsgBox")) hecho << "+";
    EXPECT_EQ(hecho.join(' '), f.esperado);
    if (EnPila("frmMsgBox")) PilaVentanas::CerrarForm(M());
  }
}

TEST_F(Mensajes, ElQuincePreguntaAQuienLoPidio) {
  QStringList guardados;
  frmMsgBox::Registrar(kFrameGuardarCambios, Respuesta::Aceptar, {{}, [&] { guardados << "estad"; }}, "frmEstad");
  frmMsgBox::Registrar(kFrameGuardarCambios, Respuesta::Aceptar, {{}, [&] { guardados << "sueldos"; }}, "frmSueldos");
  frmMsgBox::Registrar(kFrameGuardarCambios, Respuesta::Aceptar, {[&] { guardados << "caja"; }, {}}, "frmCaja");
  for (const char* quien : {"frmEstad", "frmSueldos", "frmCaja", "frmOtra"}) {
    frmMsgBox::MostrarFrame(kFrameGuardarCambios, quien);
    EXPECT_EQ(M().QuienPregunta, quien);
    M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    EXPECT_FALSE(EnPila("frmMsgBox"));
  }
  EXPECT_EQ(guardados, (QStringList{"estad", "sueldos", "caja"}));
  // A show that names nobody forgets who asked before.
  frmMsgBox::MostrarFrame(kFrameGuardarCambios);
  EXPECT_EQ(M().QuienPregunta, "");
}

TEST_F(Mensajes, UnAvisoMostradoPorLaRespuestaNoQuedaEnPantalla) {
  // A forced save that shortens the appointment shows frame 33 while the
  // catalogue is open; the close that follows takes it away.
  frmMsgBox::Registrar(kFramePosicionOcupada, Respuesta::Aceptar,
                       {[] { frmMsgBox::MostrarFrame(kFrameDuracionCorregida); }, {}});
  frmMsgBox::MostrarFrame(kFramePosicionOcupada);
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_FALSE(EnPila("frmMsgBox"));
  EXPECT_FALSE(M().isVisible());
  EXPECT_EQ(M().FrameAct, kFrameDuracionCorregida);
}

TEST_F(Mensajes, ElContenidoExtraSeLlenaEnCadaMuestra) {
  frmMsgBox::MostrarSaldoPendiente("45.50");
  EXPECT_EQ(M().Importe()->text(), "45.50");
  // The amount is in the question's sentence.
  EXPECT_EQ(M().TextoFrame(kFrameSaldoPendiente)->text(),
            "El Ticket tiene un saldo pendiente de 45.50.\n¿Desea agregarlo a Cuentas Corrientes?");
  EXPECT_TRUE(M().TextoFrame(kFrameSaldoPendiente)->isVisible());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "msgbox_10_1024");
  frmMsgBox::MostrarFrame(kFrameSaldoPendiente);
  EXPECT_EQ(M().Importe()->text(), "");
  EXPECT_FALSE(M().TextoFrame(kFrameSaldoPendiente)->text().contains("45.50"));
  frmMsgBox::MostrarConfirmarBorrado("Pérez, Ana");
  EXPECT_EQ(M().Registro()->text(), "Pérez, Ana");
  Esperar();
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "msgbox_14_1024");
  frmMsgBox::MostrarFrame(kFrameConfirmarBorrado);
  EXPECT_EQ(M().Registro()->text(), "");
  frmMsgBox::MostrarDefinirDatos({"Clientes", "Productos"});
  EXPECT_EQ(M().List1->count(), 2);
  frmMsgBox::MostrarDefinirDatos({"Servicios"});
  ASSERT_EQ(M().List1->count(), 1);
  EXPECT_EQ(M().List1->item(0)->text(), "Servicios");
}

TEST_F(Mensajes, DobleClicEnLaListaDeFaltantes) {
  QStringList comandos;
  frmMsgBox::RegistrarElegirFaltante([&](frmMsgBox::Maestro m) {
    comandos << QString::number(static_cast<int>(m)) + (EnPila("frmMsgBox") ? "?" : "");
  });
  const QStringList lista{Idioma.value(449), Idioma.value(455), Idioma.value(459), Idioma.value(463), "Otra cosa"};
  for (int i = 0; i < lista.size(); ++i) {
    frmMsgBox::MostrarDefinirDatos(lista);
    Esperar();
    QListWidget* l = M().List1;
    l->scrollToItem(l->item(i));
    const QRect r = l->visualItemRect(l->item(i));
    if (i == 0) GuardarCaptura(&plataforma::Pantalla::Instancia(), "msgbox_36_1024");
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(EnPila("frmMsgBox")) << i;
  }
  EXPECT_EQ(comandos, (QStringList{"0", "1", "2", "3"}));
  // With another frame on show the list does nothing.
  frmMsgBox::MostrarFrame(kFrameFueraPlanilla);
  M().ElegirFaltante(Idioma.value(449));
  EXPECT_TRUE(EnPila("frmMsgBox"));
  EXPECT_EQ(comandos.size(), 4);
}

TEST_F(Mensajes, UnFrameQueAgregaOtroSubsistema) {
  frmMsgBox::MostrarFrame(kFrameFueraPlanilla);  // loaded before the frame comes
  frmMsgBox::RegistrarFrame(
      {kFrameBorrarDefinitivo, "MsgBorrarDefinitivo", 124, "Los turnos marcados se eliminarán.", Botones::Dos});
  QStringList hecho;
  frmMsgBox::Registrar(kFrameBorrarDefinitivo, Respuesta::Aceptar,
                       {[&] { hecho << "borrar"; }, [&] { hecho << "despues"; }});
  frmMsgBox::MostrarFrame(kFrameBorrarDefinitivo);
  Esperar();
  EXPECT_EQ(M().TextoFrame(kFrameBorrarDefinitivo)->text(), Idioma.value(124));
  EXPECT_EQ(Variable(M(), "enables1"), "1,1");
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(hecho, (QStringList{"borrar", "despues"}));
  EXPECT_EQ(M().Label1.Cantidad(), M().Label1.UBound() + 1);
}

TEST_F(Mensajes, ElOrdenDeUnFrameAgregadoEsElDeSuDiseno) {
  using Secuencia = frmMsgBox::Secuencia;
  frmMsgBox::RegistrarFrame(
      {kFrameEnviarPapelera,
       "MsgEnviarPapelera",
       144,
       "Los turnos marcados irán a la papelera.",
       Botones::Dos,
       {Secuencia::ActuarYCerrar, Secuencia::SoloCerrar, Secuencia::SoloCerrar},
       {{"frmOtra", {Secuencia::CerrarYActuar, Secuencia::CerrarYActuar, Secuencia::SoloCerrar}}}});
  QStringList hecho;
  auto antes = [&] { hecho << (EnPila("frmMsgBox") ? "A" : "A?"); };
  auto despues = [&] { hecho << (EnPila("frmMsgBox") ? "D?" : "D"); };
  // What the design does not have is refused.
  EXPECT_THROW(frmMsgBox::Registrar(kFrameEnviarPapelera, Respuesta::Aceptar, {{}, despues}), std::invalid_argument);
  EXPECT_THROW(frmMsgBox::Registrar(kFrameEnviarPapelera, Respuesta::Rechazar, {antes, {}}), std::invalid_argument);
  EXPECT_THROW(frmMsgBox::Registrar(kFrameEnviarPapelera, Respuesta::Aceptar, {antes, {}}, "frmOtra"),
               std::invalid_argument);
  frmMsgBox::Registrar(kFrameEnviarPapelera, Respuesta::Aceptar, {antes, {}});
  frmMsgBox::Registrar(kFrameEnviarPapelera, Respuesta::Aceptar, {{}, despues}, "frmOtra");
  frmMsgBox::Registrar(kFrameEnviarPapelera, Respuesta::Rechazar, {{}, despues}, "frmOtra");
  for (const char* quien : {"", "frmOtra", "frmTercera"}) {
    for (const char* comando : {frmMsgBox::Orden::kAceptar, frmMsgBox::Orden::kCancelar}) {
      frmMsgBox::MostrarFrame(kFrameEnviarPapelera, quien);
      Esperar();
      M().SFBotonera->Enviar(comando);
      EXPECT_FALSE(EnPila("frmMsgBox"));
      hecho << "|";
    }
  }
  EXPECT_EQ(hecho.join(' '), "A | | D | D | A | |");
}

// Each text is fitted from the frame's own letters: a short one after a long
// one (scrolled in its pane at the smallest) takes them back. A word narrower
// than a line but wider than the room a pane leaves beside its bar is broken:
// scrolled, it does not run past the edge.
TEST_F(Mensajes, CadaTextoSeEncajaDesdeLaLetraDelMarco) {
  constexpr int kFrameDetalle = 198;
  M();
  frmMsgBox::DisenoFrame d(kFrameDetalle, "MsgPruebaDetalle", 2850, "%1");
  frmMsgBox::RegistrarFrame(d);
  QLabel* t = M().TextoFrame(kFrameDetalle);
  ASSERT_NE(t, nullptr);
  const double propia = t->font().pointSizeF();  // as the frame was made
  const int linea = plataforma::AnchoParaTexto(t);
  const QString corto = "Se guardó la copia.";
  QString largo;
  for (int i = 0; i < 12; ++i) largo += "La copia de seguridad quedó en la carpeta de siempre. ";
  const auto mostrar = [&](const QString& texto) {
    frmMsgBox::MostrarConDetalle(d, texto);
    Esperar();
    EXPECT_EQ(recortes::Recortados(&M()), QStringList()) << texto.toStdString();
  };

  mostrar(corto);
  EXPECT_EQ(t->font().pointSizeF(), propia);
  mostrar(largo);
  ASSERT_TRUE(recortes::EnPanel(t));
  EXPECT_EQ(t->font().pointSizeF(), 9);
  const int enPanel = plataforma::AnchoParaTexto(t);
  ASSERT_LT(enPanel, linea);
  mostrar(corto);
  EXPECT_FALSE(recortes::EnPanel(t));
  EXPECT_EQ(t->font().pointSizeF(), propia);

  // A word half-way between the pane's room and the line, at 9 points.
  QFont nueve = t->font();
  nueve.setPointSizeF(9);
  const QFontMetrics fm(nueve);
  const int medio = (enPanel + linea) / 2;
  QString palabra;
  for (QChar c : {QChar('m'), QChar('i')})
    while (fm.horizontalAdvance(palabra + c) <= medio) palabra += c;
  ASSERT_GT(fm.horizontalAdvance(palabra), enPanel);
  ASSERT_LE(fm.horizontalAdvance(palabra), linea);
  mostrar(largo + palabra);
  EXPECT_TRUE(recortes::EnPanel(t));
  EXPECT_EQ(t->text().remove(QChar(0x200B)), largo + palabra);
  PilaVentanas::CerrarForm(M());
}

TEST_F(Mensajes, CapturasEnLasDosPantallas) {
  for (auto [ancho, alto] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    LimpiarVentanas();
    PantallaDePrueba(ancho, alto);
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    for (int n : {3, 4, 18, 43, 48}) {
      frmMsgBox::MostrarFrame(n);
      Esperar();
      // Nothing of the message is cut: its label holds all its lines.
      QLabel* t = M().TextoFrame(n);
      EXPECT_LE(t->heightForWidth(t->width()), t->height()) << n;
      GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("msgbox_%1_%2").arg(n).arg(ancho));
    }
  }
}

}  // namespace
