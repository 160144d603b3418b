// The before-and-after photos: the toolbar, the ticket's photos shown, a
// before photo taken with the camera into the client's folder, a cancelled
// after photo that keeps its picture, accept handing both paths to the
// ticket, and a ticket whose ids cannot name a file refused.
#include "records/frmantesdespues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/funccam_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/camara.h"
#include "platform/pelicula.h"
#include "records/funcsql_edicion_pantalla.h"
#include "records/globales.h"
#include "sales/frmticket.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class AntesDespues : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before anything else opens, and turned off again in TearDown.
    plataforma::Pelicula::GrabarNuevas(true);
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    // The camera is reset and fed frames from plataforma::CrearFuentePatron, so a photo can be
    // taken without a device.
    FuncCam::Reiniciar();
    FuncCam::FijarFuente(plataforma::CrearFuentePatron);
    // A receiver left from an earlier test would otherwise be handed this test's paths.
    frmAntesDespues::Entrega.Olvidar();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    QDir().mkpath(base_.Carpeta() + "/fotos/Sistema");
    QDir().mkpath(base_.Carpeta() + "/fotos/Clientes/15");
    for (const char* f : {"exclam.jpg", "lipwEsp.jpg", "NoPic.jpg"})
      QFile::copy(QStringLiteral(TREMALO_SHIPPED_DIR) + "/fotos/Sistema/" + f, base_.Carpeta() + "/fotos/Sistema/" + f);
    // Client 15's record photo is a real file, so the window can show it as the before photo.
    QFile::copy(QStringLiteral(TREMALO_SHIPPED_DIR) + "/fotos/Sistema/exclam.jpg",
                base_.Carpeta() + "/fotos/Clientes/15/15.jpg");
    base_.Ejecutar("INSERT INTO tblClientes (id, Nombre, Foto) VALUES ('15', 'Ana', '\\fotos\\Clientes\\15\\15.jpg')");
    // The main window sits under the photo window, so closing the photo window leaves a window on
    // top.
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    // The ticket window: it receives the paths.
    frmAntesDespues::Entrega.Registrar(&ticket_, [this](const QString& a, const QString& d) { entregadas << a << d; });
  }
  void TearDown() override {
    plataforma::Pelicula::GrabarNuevas(false);
    FuncCam::Reiniciar();
    frmMsgBox::OlvidarRegistros();
    frmAntesDespues::Entrega.Olvidar();
    LimpiarVentanas();
  }
  static frmAntesDespues& V() { return plataforma::Ventana<frmAntesDespues>(); }
  static frmMsgBox& M() { return plataforma::Ventana<frmMsgBox>(); }
  // Gives 0 unless the message box is on top, so a check never reads the frame of a box already
  // closed.
  static int FrameEnPantalla() { return Arriba() == "frmMsgBox" ? M().FrameAct : 0; }
  BaseDatosPrueba base_;
  QObject ticket_;
  // Each close appends the before path and then the after path.
  QStringList entregadas;
};

TEST_F(AntesDespues, LaFotoDeAntesSeTomaYAmbasVuelvenAlTicket) {
  // A new ticket: the client's record photo before, the default picture after.
  frmAntesDespues::PonerFotos("\\fotos\\Clientes\\15\\15.jpg", "");
  // Ticket 42 for client 15; the photos' file names are built from these two ids.
  frmAntesDespues::Abrir("42", "15");
  ASSERT_EQ(Arriba(), "frmAntesDespues");
  Asentar();
  QStringList valores;
  for (const auto& l : V().SFBotonera->Llamadas()) valores << l.nombre + "=" + l.valor;
  // The first eleven toolbar settings: three buttons, then one selector, Cmb1, which the next
  // check finds disabled.
  EXPECT_EQ(valores.mid(0, 11),
            (QStringList{"titulos=Foto Antes,Foto Después,Cerrar", "x=122,336,336", "y=141,141,201", "w=80,80,80",
                         "h=40,40,40", "enables=1,1,1", "Ctitulos=Cmb1", "Cx=810", "Cy=66", "Cw=28", "Ch=20"}));
  EXPECT_EQ(valores.value(11), "Cenables=0");
  EXPECT_EQ(V().lblTitulo->text(), "Antes y Después");
  EXPECT_EQ(V().RutaAntes(), "\\fotos\\Clientes\\15\\15.jpg");
  EXPECT_EQ(V().RutaDespues(), "\\fotos\\Sistema\\NoPic.jpg");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "antesdespues_1024");

  V().SFBotonera->Enviar(frmAntesDespues::Orden::kFotoAntes);
  ASSERT_EQ(FrameEnPantalla(), kFrameTomarFoto);
  EXPECT_EQ(TipoReg, "frmMsgBox");
  // Accept only saves an image once the camera has given a frame, so the test waits for one.
  ASSERT_TRUE(EsperarHasta([] { return !FuncCam::UltimoCuadro().isNull(); }));
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmAntesDespues");
  // A before photo is saved in the client's folder as T0-<ticket>.jpg; an after photo would be
  // T1-<ticket>.jpg, as checked further down.
  const QString antes = "\\fotos\\Clientes\\15\\T0-42.jpg";
  EXPECT_EQ(V().RutaAntes(), antes);
  EXPECT_EQ(QImage(base_.Carpeta() + "/fotos/Clientes/15/T0-42.jpg").size(), QSize(320, 240));
  // The record's own photo stays the client's.
  {
    // The Uso guard holds the connection only until the end of the block.
    bd::Bd b("prueba");
    bd::Uso u(b);
    EXPECT_EQ(b.Escalar("SELECT Foto FROM tblClientes WHERE id = '15'").Texto(), "\\fotos\\Clientes\\15\\15.jpg");
  }

  // The after photo cancelled: its picture and path stay.
  V().SFBotonera->Enviar(frmAntesDespues::Orden::kFotoDespues);
  ASSERT_EQ(FrameEnPantalla(), kFrameTomarFoto);
  // Cancel turns the camera off and writes no file, and the after path stays the default picture.
  M().SFBotonera->Enviar(frmMsgBox::Orden::kCancelar);
  EXPECT_FALSE(FuncCam::Encendida());
  EXPECT_EQ(V().RutaDespues(), "\\fotos\\Sistema\\NoPic.jpg");
  EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/fotos/Clientes/15/T1-42.jpg"));

  V().SFBotonera->Enviar(frmAntesDespues::Orden::kCerrar);
  // Close hands over the new before path and the default after path, in that order.
  EXPECT_EQ(entregadas, (QStringList{antes, "\\fotos\\Sistema\\NoPic.jpg"}));
  EXPECT_NE(Arriba(), "frmAntesDespues");
  // It stays loaded with its pictures for the next ticket.
  EXPECT_TRUE(plataforma::EstaCargada<frmAntesDespues>());
  EXPECT_EQ(V().RutaAntes(), antes);
}

// A client id that climbs out of the folder, an empty client id, and a ticket id with a slash are
// each refused with kFrameDatoInvalido before the camera starts.
TEST_F(AntesDespues, UnTicketSinNombreDeArchivoNoEnciendeLaCamara) {
  for (const auto& [ticket, cliente] :
       {std::pair<const char*, const char*>{"42", "..\\..\\x"}, {"42", ""}, {"4/2", "15"}}) {
    SCOPED_TRACE(cliente);
    frmAntesDespues::Abrir(ticket, cliente);
    V().SFBotonera->Enviar(frmAntesDespues::Orden::kFotoAntes);
    EXPECT_EQ(FrameEnPantalla(), FuncSql::kFrameDatoInvalido);
    EXPECT_FALSE(FuncCam::Encendida());
    M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    V().SFBotonera->Enviar(frmAntesDespues::Orden::kCerrar);
  }
  // Nothing was written: no picture in the base folder and no client folder besides 15.
  EXPECT_EQ(QDir(base_.Carpeta()).entryList(QDir::Files).filter(".jpg"), QStringList{});
  EXPECT_EQ(QDir(base_.Carpeta() + "/fotos/Clientes").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"15"});
}

}  // namespace

namespace {

TEST_F(AntesDespues, ElTicketAbreConSusFotosOLasDelCliente) {
  // Dropping the fixture's receiver leaves the lambda given to AbrirParaTicket as the only one
  // that is handed the paths.
  frmAntesDespues::Entrega.Olvidar();
  QString fotA, fotD;
  const auto entrega = [&](const QString& a, const QString& d) {
    fotA = a;
    fotD = d;
  };
  // A new ticket: the client's record photo before, the default picture after.
  frmAntesDespues::AbrirParaTicket(&ticket_, "42", "15", "", "", entrega);
  // A new ticket has empty stored paths, so the before photo is the client's record photo and the
  // after photo is the default picture.
  EXPECT_EQ(V().RutaAntes(), "\\fotos\\Clientes\\15\\15.jpg");
  EXPECT_EQ(V().RutaDespues(), "\\fotos\\Sistema\\NoPic.jpg");
  V().SFBotonera->Enviar(frmAntesDespues::Orden::kCerrar);
  EXPECT_EQ(fotA, "\\fotos\\Clientes\\15\\15.jpg");
  EXPECT_EQ(fotD, "\\fotos\\Sistema\\NoPic.jpg");
  // A stored ticket whose photos are gone shows the default picture for both.
  frmAntesDespues::AbrirParaTicket(&ticket_, "43", "15", "\\fotos\\Clientes\\15\\T0-43.jpg",
                                   "\\fotos\\Clientes\\15\\T1-43.jpg", entrega);
  // Stored paths whose files are gone are shown, and handed back, as the default picture.
  EXPECT_EQ(V().RutaAntes(), "\\fotos\\Sistema\\NoPic.jpg");
  V().SFBotonera->Enviar(frmAntesDespues::Orden::kCerrar);
  EXPECT_EQ(fotA, "\\fotos\\Sistema\\NoPic.jpg");
}

}  // namespace

namespace {

TEST_F(AntesDespues, ElBotonDeFotosDelTicketRecibeLasDosRutas) {
  frmAntesDespues::Entrega.Olvidar();
  // The program's wiring: the ticket window's photo place.
  frmPrincipal::Enlace();
  ASSERT_TRUE(frmTicket::Enlace().abrirFotos);
  frmTicket& t = plataforma::Ventana<frmTicket>();
  t.FotD = "\\fotos\\Clientes\\15\\15.jpg";
  frmTicket::Enlace().abrirFotos("42", "15");
  ASSERT_EQ(Arriba(), "frmAntesDespues");
  EXPECT_EQ(V().RutaAntes(), "\\fotos\\Clientes\\15\\15.jpg");
  V().SFBotonera->Enviar(frmAntesDespues::Orden::kFotoAntes);
  ASSERT_TRUE(EsperarHasta([] { return !FuncCam::UltimoCuadro().isNull(); }));
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  V().SFBotonera->Enviar(frmAntesDespues::Orden::kCerrar);
  // The new before photo reaches the ticket's FotA, while FotD comes back as the ticket had it.
  EXPECT_EQ(t.FotA, "\\fotos\\Clientes\\15\\T0-42.jpg");
  EXPECT_EQ(t.FotD, "\\fotos\\Clientes\\15\\15.jpg");
}

}  // namespace
