// The attendance clock: opened afresh on the arrival mark, the id and the
// nick kept together; a mark written into the employee's row of the day,
// with its photo after the delay when a camera is there and at once without
// one, which the window says where the camera's picture would be; "Marcar"
// ignored while a photo is pending; closing then writes nothing; no mark for
// nobody; the clock shown by the main window's tick.
#include "staff/frmpresent.h"

#include <gtest/gtest.h>

#include "appointments/turnos.h"
#include "core/frmmsgbox.h"
#include "core/funccam_pantalla.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/camara.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class Asistencia_ : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncTurnera::FijarReloj([this] { return ahora_; });
    base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('007', 'Bea', 'bea'), ('2', 'Ana', 'ana')");
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    frmPresent::FijarEnlaces({});
  }
  void TearDown() override {
    FuncCam::Reiniciar();
    LimpiarVentanas();
    FuncTurnera::FijarReloj({});
    frmPresent::FijarEnlaces({});
    frmMsgBox::OlvidarRegistros();
  }

  static frmPresent& V() { return plataforma::Ventana<frmPresent>(); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  static void Enviar(const char* c) { V().SFBotonera->Enviar(c); }
  QStringList Filas() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT IDEmp || '|' || Nick || '|' || fecha || '|' || quote(hora1) || '|' || quote(Foto1) || '|' || "
        "quote(hora2) || '|' || quote(Foto2) FROM tblPresent ORDER BY fecha, IDEmp");
    QStringList r;
    for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
    return r;
  }
  // A camera that records what it is asked.
  void Camara(bool hay) {
    frmPresent::Enlaces e;
    e.encenderCam = [this, hay](QLabel* vista, const QString& ruta) {
      hechos_ << "encender:" + ruta;
      EXPECT_EQ(vista, V().Image1);
      return hay;
    };
    e.guardarFoto = [this] {
      hechos_ << "foto";
      return true;
    };
    e.cerrarCam = [this] { hechos_ << "cerrar"; };
    e.hayCamara = [] { return true; };  // the machine has one
    frmPresent::FijarEnlaces(e);
  }

  BaseDatosPrueba base_;
  QDateTime ahora_{QDate(2024, 5, 6), QTime(9, 2, 30)};
  QStringList hechos_;
};

TEST_F(Asistencia_, SeAbreDeNuevoYElIdYElNickVanJuntos) {
  frmPresent::Abrir();
  EXPECT_EQ(Arriba(), "frmPresent");
  EXPECT_EQ(TipoReg, "Pres");
  EXPECT_EQ(V().lblTitulo->text(), "Control de Asistencia");
  EXPECT_TRUE(V().Option1(0)->isChecked());
  EXPECT_TRUE(V().Label1(8)->isHidden());
  V().Text1(2)->setText("bea");
  EXPECT_EQ(V().Text1(0)->text(), "007");
  V().Text1(0)->setText("2");
  EXPECT_EQ(V().Text1(2)->text(), "ana");
  // A nick nobody has leaves no id to mark for.
  V().Text1(2)->setText("zz");
  EXPECT_EQ(V().Text1(0)->text(), "");
  Enviar(frmPresent::Orden::kMarcar);
  EXPECT_TRUE(Filas().isEmpty());
  // Typing opens the employee picker instead.
  V().Text1(2)->setFocus();
  QTest::keyClick(V().Text1(2), Qt::Key_A);
  EXPECT_EQ(Arriba(), "frmCombo");
}

TEST_F(Asistencia_, SinCamaraLaMarcaSeEscribeEnSeguida) {
  frmPresent::Abrir();
  V().Text1(2)->setText("bea");
  Enviar(frmPresent::Orden::kMarcar);
  EXPECT_EQ(Filas(), QStringList{"007|bea|2024-05-06|'09:02:00'|''|NULL|NULL"});
  EXPECT_EQ(V().Text1(1)->text(), "09:02");
  EXPECT_FALSE(V().Text1(1)->isEnabled());
  // A camera that cannot start: the same, at once.
  Camara(false);
  V().Option1(0)->setChecked(true);
  ahora_ = ahora_.addSecs(600);
  Enviar(frmPresent::Orden::kMarcar);
  EXPECT_FALSE(V().FotoPendiente());
  EXPECT_EQ(Filas(), QStringList{"007|bea|2024-05-06|'09:12:00'|''|NULL|NULL"});
}

TEST_F(Asistencia_, SinCamaraLoDiceDondeVaLaImagen) {
  // No camera on the machine: said from the opening, where the camera's
  // picture would be, and the clock still marks.
  frmPresent::Enlaces e;
  e.hayCamara = [] { return false; };
  frmPresent::FijarEnlaces(e);
  frmPresent::Abrir();
  EXPECT_TRUE(V().Image2->isHidden());
  EXPECT_TRUE(V().lblSinCamara->isVisible());
  EXPECT_EQ(V().lblSinCamara->text(), "No hay cámara: las marcas se registran sin foto.");
  V().Text1(2)->setText("bea");
  Enviar(frmPresent::Orden::kMarcar);
  EXPECT_EQ(Filas().size(), 1);
  Enviar(frmPresent::Orden::kCancelar);

  // A camera the machine has: its picture, until it cannot start.
  Camara(false);
  frmPresent::Abrir();
  EXPECT_TRUE(V().Image2->isVisible());
  EXPECT_TRUE(V().lblSinCamara->isHidden());
  V().Text1(2)->setText("bea");
  Enviar(frmPresent::Orden::kMarcar);
  EXPECT_TRUE(V().Image2->isHidden());
  EXPECT_TRUE(V().lblSinCamara->isVisible());
}

TEST_F(Asistencia_, SinCamaraLoDiceUnaVezYCadaMarcaSeEscribe) {
  // The program's own camera where none can start: a machine that lists no
  // camera says so on the window from the opening and never again; one that
  // lists a camera that fails says it once (frame 20), then on the window.
  // Every mark is written either way.
  FuncCam::FijarFuente([] { return std::unique_ptr<plataforma::FuenteCuadros>(); });
  for (const bool listada : {false, true}) {
    SCOPED_TRACE(listada);
    base_.Ejecutar("DELETE FROM tblPresent");
    frmPresent::Enlaces e = frmPresent::EnlacesDelPrograma();
    e.hayCamara = [listada] { return listada; };
    frmPresent::FijarEnlaces(e);
    frmPresent::Abrir();
    V().Text1(2)->setText("bea");
    int avisos = 0;
    for (int k = 0; k < 3; ++k) {
      V().Option1(k)->setChecked(true);
      Enviar(frmPresent::Orden::kMarcar);
      if (Arriba() == "frmMsgBox") {
        EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameSinCamara);
        ++avisos;
        plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
      }
      ASSERT_EQ(Arriba(), "frmPresent") << k;
      EXPECT_FALSE(V().FotoPendiente());
      EXPECT_TRUE(V().lblSinCamara->isVisible()) << k;
    }
    EXPECT_EQ(avisos, listada ? 1 : 0);
    EXPECT_EQ(Filas(), QStringList{"007|bea|2024-05-06|'09:02:00'|''|'09:02:00'|''"});
    bd::Bd b("prueba");
    bd::Uso u(b);
    EXPECT_EQ(b.Escalar("SELECT hora3 FROM tblPresent").Texto(), "09:02:00");
    Enviar(frmPresent::Orden::kCancelar);
  }
}

TEST_F(Asistencia_, ConCamaraLaFotoYLaMarcaTresSegundosDespues) {
  Camara(true);
  frmPresent::Abrir();
  V().Text1(2)->setText("bea");
  V().Option1(1)->setChecked(true);
  Enviar(frmPresent::Orden::kMarcar);
  ASSERT_TRUE(V().FotoPendiente());
  EXPECT_TRUE(V().Label1(8)->isVisible());
  EXPECT_TRUE(V().Image2->isHidden());
  EXPECT_TRUE(V().Timer1.isActive());
  EXPECT_EQ(V().Timer1.interval(), 3000);
  // Pressed again while the photo is pending: ignored.
  Enviar(frmPresent::Orden::kMarcar);
  EXPECT_EQ(hechos_, QStringList{"encender:\\fotos\\Empleados\\007\\06-05-2024p2.jpg"});
  EXPECT_TRUE(Filas().isEmpty());
  ahora_ = ahora_.addSecs(3);
  V().Timer1_Timer();
  EXPECT_EQ(hechos_.last(), "foto");
  EXPECT_EQ(Filas(),
            QStringList{"007|bea|2024-05-06|NULL|NULL|'09:02:00'|'\\fotos\\Empleados\\007\\06-05-2024p2.jpg'"});
  EXPECT_FALSE(V().FotoPendiente());
  EXPECT_TRUE(V().Label1(8)->isHidden());
  EXPECT_TRUE(V().Image2->isVisible());
  // The window stays for the next mark, with what was chosen.
  EXPECT_EQ(Arriba(), "frmPresent");
  EXPECT_TRUE(V().Option1(1)->isChecked());
}

// The program's own camera, on a drawn pattern: the preview in the clock's
// picture, and after the delay the JPEG in the employee's folder.
TEST_F(Asistencia_, LaCamaraDelProgramaGuardaLaFotoDeLaMarca) {
  FuncCam::FijarFuente([] { return plataforma::CrearFuentePatron(); });
  frmPresent::Enlaces e = frmPresent::EnlacesDelPrograma();
  e.hayCamara = [] { return true; };  // the pattern stands for the machine's camera
  frmPresent::FijarEnlaces(e);
  frmPresent::Abrir();
  V().Text1(2)->setText("bea");
  V().Option1(3)->setChecked(true);
  Enviar(frmPresent::Orden::kMarcar);
  ASSERT_TRUE(V().FotoPendiente());
  EXPECT_EQ(TipoReg, "Pres");
  ASSERT_TRUE(EsperarHasta([] { return !V().Image1->pixmap().isNull(); }));
  V().Timer1_Timer();
  const QString ruta = "\\fotos\\Empleados\\007\\06-05-2024p4.jpg";
  EXPECT_TRUE(QImage(rutas::Nativa(CarpetaApp + ruta)).width() > 0);
  EXPECT_FALSE(FuncCam::Encendida());
  bd::Bd b("prueba");
  bd::Uso u(b);
  EXPECT_EQ(b.Escalar("SELECT hora4 || '|' || Foto4 FROM tblPresent").Texto(), "09:02:00|" + ruta);
}

TEST_F(Asistencia_, CerrarConLaFotoPendienteNoEscribeNada) {
  Camara(true);
  frmPresent::Abrir();
  V().Text1(2)->setText("ana");
  Enviar(frmPresent::Orden::kMarcar);
  ASSERT_TRUE(V().FotoPendiente());
  Enviar(frmPresent::Orden::kCancelar);
  EXPECT_EQ(hechos_.last(), "cerrar");
  EXPECT_FALSE(plataforma::EstaCargada<frmPresent>());
  Asentar();
  EXPECT_TRUE(Filas().isEmpty());
}

TEST_F(Asistencia_, ElRelojLoMuestraElTicDeLaVentanaPrincipal) {
  frmPresent::Abrir();
  V().Segundo(QDateTime(QDate(2024, 5, 6), QTime(14, 5, 7)));
  EXPECT_EQ(V().Label13->text(), "14:05");
  EXPECT_EQ(V().Label3->text(), "07");
}

}  // namespace
