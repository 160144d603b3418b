// The web camera on a drawn test pattern: a client's photo from the record
// form's button, previewed in frame 6 and kept as a JPEG at its path with the
// path in the client's row; the user's clipboard untouched; no camera, or a
// camera that stops, gives frame 20 with the camera closed; every other
// answer to frame 6 puts the camera away; the attendance mode's preview and
// record.
#include "core/funccam_pantalla.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/funccam.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotontexto.h"
#include "platform/bd.h"
#include "platform/camara.h"
#include "records/frmcli.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "records/globales.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

// A source that gives `buenos` frames of the pattern and then fails; with
// conecta false there is no camera at all.
class FuentePrueba : public plataforma::FuenteCuadros {
 public:
  FuentePrueba(bool conecta, int buenos) : conecta_(conecta), buenos_(buenos) {}
  bool Conectar() override { return conecta_ && patron_->Conectar(); }
  Cuadro Capturar(QImage* i) override { return buenos_-- > 0 ? patron_->Capturar(i) : Cuadro::Falla; }
  void Desconectar() override { patron_->Desconectar(); }

 private:
  bool conecta_;
  int buenos_;
  std::unique_ptr<plataforma::FuenteCuadros> patron_ = plataforma::CrearFuentePatron();
};

class Camara : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    frmCodSuperv::OlvidarRegistros();
    FuncCam::Reiniciar();
    FuncCam::FijarFuente(plataforma::CrearFuentePatron);
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    TextoVacio = "-";
    NivelUsuario = 2;
    QDir().mkpath(base_.Carpeta() + "/fotos/Sistema");
    for (const char* f : {"exclam.jpg", "lipwEsp.jpg", "NoPic.jpg"})
      QFile::copy(QStringLiteral(TREMALO_SHIPPED_DIR) + "/fotos/Sistema/" + f, base_.Carpeta() + "/fotos/Sistema/" + f);
    base_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, Apellido, Balance, Foto) VALUES "
        "('007', 'Ana', 'Paz', 0, '\\fotos\\Sistema\\NoPic.jpg'),"
        "('7', 'Otra', 'Sol', 0, '\\fotos\\Sistema\\NoPic.jpg')");
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  void TearDown() override {
    FuncCam::Reiniciar();
    frmMsgBox::OlvidarRegistros();
    LimpiarVentanas();
  }
  static frmCli& F() { return plataforma::Ventana<frmCli>(); }
  static frmMsgBox& M() { return plataforma::Ventana<frmMsgBox>(); }
  static int FrameEnPantalla() { return Arriba() == "frmMsgBox" ? M().FrameAct : 0; }
  // The record form on client "007" (the first in id order), being edited,
  // and its photo button pressed.
  static void FotoDelCliente() {
    if (Arriba() != "frmCli") {
      frmCli::AbrirDesdeMenu("c");
      ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCli"; }));
      F().SFBotonera->Enviar(frmCli::Orden::kEditar);
    }
    ASSERT_EQ(FuncControls::TextoCaja(F().Text1(0)), "007");
    F().ShockwaveFlash3(7)->Enviar("ITEMN", "01");
  }
  static QString Foto(const QString& id) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar("SELECT Foto FROM tblClientes WHERE id = ?", {id}).Texto();
  }
  QString Archivo(const QString& relativa) const { return base_.Carpeta() + QString(relativa).replace('\\', '/'); }
  BaseDatosPrueba base_;
};

TEST_F(Camara, LaFotoDelClienteSeGuardaComoSeMuestraSinTocarElPortapapeles) {
  QGuiApplication::clipboard()->setText("lo que copió la recepción");
  FotoDelCliente();
  ASSERT_EQ(FrameEnPantalla(), kFrameTomarFoto);
  EXPECT_TRUE(FuncCam::Encendida());
  EXPECT_TRUE(FuncCam::Temporizador().isActive());
  EXPECT_EQ(FuncCam::Temporizador().interval(), 100);
  // The ticks bring the pattern into the catalogue's picture.
  ASSERT_TRUE(EsperarHasta([] { return M().Image6->pixmap().size() == QSize(320, 240); }));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "camara_vista_previa");
  const QImage enPantalla = FuncCam::UltimoCuadro();
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_FALSE(FuncCam::Encendida());
  EXPECT_FALSE(FuncCam::Temporizador().isActive());
  const QString ruta = "\\fotos\\Clientes\\007\\007.jpg";
  EXPECT_EQ(Foto("007"), ruta);
  EXPECT_EQ(Foto("7"), "\\fotos\\Sistema\\NoPic.jpg");
  const QImage guardada(Archivo(ruta));
  ASSERT_EQ(guardada.size(), QSize(320, 240));
  // The photo is the frame that was on screen, not a later one.
  for (QPoint p : {QPoint(5, 5), QPoint(300, 100), QPoint(100, 200)})
    EXPECT_NEAR(qGray(guardada.pixel(p)), qGray(enPantalla.pixel(p)), 6);
  EXPECT_EQ(F().Image1->property("Tag").toString(), ruta);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "lo que copió la recepción");

  // Taken again after the photo folders were removed: every level is made
  // again and the same file written.
  ASSERT_TRUE(QDir(base_.Carpeta() + "/fotos/Clientes").removeRecursively());
  FotoDelCliente();
  ASSERT_TRUE(EsperarHasta([] { return !FuncCam::UltimoCuadro().isNull(); }));
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(QImage(Archivo(ruta)).size(), QSize(320, 240));
}

TEST_F(Camara, SinCamaraOCuandoFallaSaleElMarco20YLaCamaraSeCierra) {
  FuncCam::FijarFuente([] { return std::make_unique<FuentePrueba>(false, 0); });
  FotoDelCliente();
  EXPECT_EQ(FrameEnPantalla(), kFrameSinCamara);
  EXPECT_FALSE(FuncCam::Encendida());
  EXPECT_FALSE(FuncCam::Temporizador().isActive());
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");

  // A camera that stops after two frames: frame 20 replaces frame 6.
  FuncCam::FijarFuente([] { return std::make_unique<FuentePrueba>(true, 2); });
  FotoDelCliente();
  EXPECT_EQ(FrameEnPantalla(), kFrameTomarFoto);
  ASSERT_TRUE(EsperarHasta([] { return FrameEnPantalla() == kFrameSinCamara; }));
  EXPECT_FALSE(FuncCam::Encendida());
  EXPECT_FALSE(FuncCam::Temporizador().isActive());
  M().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Foto("007"), "\\fotos\\Sistema\\NoPic.jpg");
  EXPECT_FALSE(QDir(base_.Carpeta() + "/fotos/Clientes").exists());
}

TEST_F(Camara, CualquierOtraRespuestaAlMarco6GuardaLaCamara) {
  // ("?" shows the message's help page and answers nothing.)
  for (const char* respuesta : {"1", "teclado"}) {
    SCOPED_TRACE(respuesta);
    FotoDelCliente();
    ASSERT_EQ(FrameEnPantalla(), kFrameTomarFoto);
    ASSERT_TRUE(EsperarHasta([] { return !FuncCam::UltimoCuadro().isNull(); }));
    M().SFBotonera->Enviar(respuesta);
    EXPECT_NE(Arriba(), "frmMsgBox");
    EXPECT_FALSE(FuncCam::Encendida());
    EXPECT_FALSE(FuncCam::Temporizador().isActive());
    if (Arriba() != "frmCli") PilaVentanas::CerrarForm(*PilaForms.back());
  }
  EXPECT_EQ(Foto("007"), "\\fotos\\Sistema\\NoPic.jpg");
  EXPECT_FALSE(QDir(base_.Carpeta() + "/fotos/Clientes").exists());
}

TEST_F(Camara, LaMarcaDeAsistenciaVeYGuardaPorSusLugares) {
  QLabel vista;
  vista.resize(133, 127);
  QStringList registradas;
  FuncCam::Enlace().imagenPres = [&] { return &vista; };
  FuncCam::Enlace().registrarPresente = [&](const QString& r) { registradas << r; };
  TipoReg = "Pres";
  RutaFoto = FuncCam::RutaFotoPresente("07", QDate(2026, 3, 5), 1);
  ASSERT_TRUE(FuncCam::EncenderCam());
  EXPECT_NE(Arriba(), "frmMsgBox");
  ASSERT_TRUE(EsperarHasta([&] { return vista.pixmap().size() == QSize(133, 127); }));
  FuncCam::GuardarFoto();
  EXPECT_FALSE(FuncCam::Encendida());
  EXPECT_EQ(registradas, QStringList{"\\fotos\\Empleados\\07\\05-03-2026p1.jpg"});
  EXPECT_EQ(QImage(Archivo(registradas[0])).size(), QSize(320, 240));

  // Without a camera the message says so; the clock still records its mark
  // when it accepts, with no file.
  FuncCam::FijarFuente([] { return std::make_unique<FuentePrueba>(false, 0); });
  RutaFoto = FuncCam::RutaFotoPresente("07", QDate(2026, 3, 5), 2);
  EXPECT_FALSE(FuncCam::EncenderCam());
  EXPECT_EQ(FrameEnPantalla(), kFrameSinCamara);
  FuncCam::GuardarFoto();
  EXPECT_EQ(registradas.size(), 2);
  EXPECT_FALSE(QFile::exists(Archivo(RutaFoto)));
}

}  // namespace
