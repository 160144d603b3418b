// The picker catalogue: every general opener with its list, prompt and what
// it hands back, the two wheels of the item picker, and the busy flag each
// opener keeps for itself.
#include "core/funccombo_pantalla.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "appointments/funccombo_turnos_pantalla.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventana_demo.h"

// Texts in the failure messages as text.
namespace {

QByteArray Contenido(const QString& archivo) {
  QFile f(FuncCombo::RutaItems(archivo));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Catalogo : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    base_.Ejecutar(
        "INSERT INTO tblCatsEmp (id, Descripcion) VALUES (1, 'Colorista'), (2, 'Barbero');"
        "INSERT INTO tblCatsServ (id, Descripcion) VALUES (1, 'Corte'), (2, 'L''Oréal'), (3, 'Maquillaje');"
        "INSERT INTO tblCatsProd (id, Descripcion) VALUES (1, 'Champú');"
        "INSERT INTO tblServicios (id, Descripcion, cat) VALUES ('1', 'Corte clásico', 'Corte'), "
        "  ('2', 'Brushing', 'L''Oréal'), ('3', 'Tinte - raíz', 'L''Oréal');"
        "INSERT INTO tblProductos (id, Descripcion, cat) VALUES ('7', 'Champú suave', 'Champú');");
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    Demo<3>::nombre = "frmCli";
    PilaVentanas::MostrarForm(plataforma::Ventana<Demo<3>>());
  }
  void TearDown() override { LimpiarVentanas(); }

  static QLineEdit* Caja() { return plataforma::Ventana<Demo<3>>().Text1(0); }
  static frmCombo& Combo() { return plataforma::Ventana<frmCombo>(); }
  static void Enviar(const QString& c) { Combo().SFBotonera->Enviar(c); }
  static QString Medio() { return Combo().Label1(2)->text(); }
  static QString Prompt() { return Combo().Label2(0)->text(); }
  static bool Abierta() { return !PilaForms.empty() && PilaForms.back() == &Combo(); }
  // The caller's side: the box's text kept, the box emptied, the opener.
  static void Pedir(const QString& previo, const std::function<void()>& abrir) {
    Caja()->setText(previo);
    TextoAnterior = previo;
    CtrlDestino = Caja();
    Caja()->clear();
    abrir();
  }

  BaseDatosPrueba base_;
};

TEST_F(Catalogo, CadaSelectorConSuListaSuPromptYLoQueDevuelve) {
  struct Caso {
    const char* nombre;
    std::function<void()> abrir;
    const QString& archivo;
    const char* prompt;
    const char* primero;
    const char* ultimo;
    const char* devuelve;  // accepting the last item
  } casos[] = {
      {"criterio", [] { FuncCombo::ElegirCriterio("tblCamposClientes"); }, FuncCombo::kArchivoCriterios,
       "Elija el criterio de búsqueda", "Nombre", "ID Cliente", "ID Cliente"},
      {"certificado", [] { FuncCombo::ElegirCertificado("tblCatsEmp"); }, FuncCombo::kArchivoCertificados,
       "Elija un certificado", "Colorista", "Barbero", "Barbero"},
      {"categoría", [] { FuncCombo::ElegirCategoria("tblCatsProd"); }, FuncCombo::kArchivoCategorias,
       "Elija una categoría", "Champú", "Champú", "Champú"},
      {"idioma", [] { FuncCombo::ElegirIdioma("tblLangs"); }, FuncCombo::kArchivoIdiomas, "Elija el idioma", "English",
       "Español", "Español"},
      {"hora de la agenda", [] { FuncCombo::ElegirHoraAgenda(); }, FuncCombo::kArchivoHoras, "Elija un horario",
       "09:00:00", "21:00:00", "21:00:00"},
      {"hora del día", [] { FuncCombo::ElegirHoraDia(); }, FuncCombo::kArchivoHoras, "Elija un horario", "00:00:00",
       "23:30:00", "23:30:00"},
      {"día", [] { FuncCombo::ElegirNombreDia("tblDiasName"); }, FuncCombo::kArchivoNombresDia,
       "Elija el día de la semana", "Domingo", "Sábado", "Sábado"},
      {"orden", [] { FuncCombo::ElegirOrdenDia("tblOrden"); }, FuncCombo::kArchivoOrdenDia,
       "Elija la posición en el mes", "Primer", "Último", "Último"},
      {"tipo", [] { FuncCombo::ElegirTipoServ("tblTipoServ"); }, FuncCombo::kArchivoTiposServ, "Elija el tipo de ítem",
       "Servicio", "Producto", "Producto"},
      {"pago", [] { FuncCombo::ElegirFormaPago("tblFPagos"); }, FuncCombo::kArchivoFormasPago, "Elija la forma de pago",
       "Efectivo", "Otros", "Otros"},
      {"nivel", [] { FuncCombo::ElegirNivAcc("tblNivAcc"); }, FuncCombo::kArchivoNivAcc, "Elija el nivel de acceso",
       "Empleado", "Administrador", "2 "},
  };
  for (const Caso& c : casos) {
    QFile::remove(FuncCombo::RutaItems(c.archivo));
    Pedir("", c.abrir);
    EXPECT_TRUE(QFile::exists(FuncCombo::RutaItems(c.archivo))) << c.nombre;
    EXPECT_TRUE(Abierta()) << c.nombre;
    EXPECT_EQ(Prompt(), c.prompt) << c.nombre;
    EXPECT_EQ(Medio(), c.primero) << c.nombre;
    for (int i = 0; i < 30; ++i) Enviar(frmCombo::Orden::kPasoLargoAbajo);
    EXPECT_EQ(Medio(), c.ultimo) << c.nombre;
    Enviar(frmCombo::Orden::kAceptar);
    EXPECT_EQ(Caja()->text(), c.devuelve) << c.nombre;
    EXPECT_FALSE(Abierta()) << c.nombre;
  }
}

TEST_F(Catalogo, ElSelectorDeHorasAbreEnLaHoraQueTeniaLaCaja) {
  Pedir("23:30:00", [] { FuncCombo::ElegirHoraDia(); });
  EXPECT_EQ(Medio(), "23:30:00");
  EXPECT_EQ(PosCombo, 282);
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "23:30:00");  // never 23:35
  Pedir(" 10:30:00 ", [] { FuncCombo::ElegirHoraAgenda(); });
  EXPECT_EQ(Medio(), "10:30:00");
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Caja()->text(), "10:30:00");
}

TEST_F(Catalogo, LosCertificadosYCategoriasDelEmpleadoCrecenUnaLineaPorEleccion) {
  auto* lista = new QPlainTextEdit(&plataforma::Ventana<Demo<3>>());
  lista->setPlainText("Colorista");
  for (int i = 0; i < 2; ++i) {
    CtrlDestino = lista;
    TextoAnterior = FuncCombo::TextoDestino();
    FuncCombo::ElegirCertificado("tblCatsEmp");
    Enviar(frmCombo::Orden::kPasoLargoArriba);  // a list box of several lines opens on the last item
    Enviar(frmCombo::Orden::kAceptar);
  }
  // The same certificate can be added twice.
  EXPECT_EQ(lista->toPlainText(), "Colorista\nColorista\nColorista");
}

TEST_F(Catalogo, ElSelectorDeItemsVaDeLaCategoriaAlItem) {
  // The box held an item, not a category: the categories open on the last.
  Pedir("Corte clásico", [] { FuncCombo::ElegirItemPorCat("tblServicios"); });
  EXPECT_EQ(Prompt(), "Elija una categoría");
  EXPECT_EQ(TablaComboPend, "tblServicios");
  EXPECT_EQ(Medio(), "Maquillaje");
  Enviar(frmCombo::Orden::kFlechaArriba);
  EXPECT_EQ(Medio(), "L'Oréal");
  Enviar(frmCombo::Orden::kAceptar);
  // The second wheel: the items of the category, the box still waiting.
  EXPECT_TRUE(Abierta());
  EXPECT_EQ(Prompt(), "Elija un ítem");
  EXPECT_EQ(TablaComboPend, "");
  EXPECT_EQ(CatElegida, "L'Oréal");
  EXPECT_EQ(Caja()->text(), "");
  EXPECT_EQ(Medio(), "Brushing");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "Tinte - raíz");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Tinte - raíz");
  EXPECT_FALSE(Abierta());

  // Products by their own categories.
  Pedir("", [] { FuncCombo::ElegirItemPorCat("tblProductos"); });
  Enviar(frmCombo::Orden::kAceptar);
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Champú suave");
}

TEST_F(Catalogo, CancelarEnCadaPasoDelSelectorDeItems) {
  // At the category wheel: the previous text comes back.
  Pedir("Brushing", [] { FuncCombo::ElegirItemPorCat("tblServicios"); });
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Caja()->text(), "Brushing");
  EXPECT_EQ(TablaComboPend, "");
  EXPECT_FALSE(Abierta());
  // At the item wheel too: the box gets back the text it had before the
  // category was chosen.
  Pedir("Brushing", [] { FuncCombo::ElegirItemPorCat("tblServicios"); });
  Enviar(frmCombo::Orden::kFlechaArriba);  // "L'Oréal", a category with services
  Enviar(frmCombo::Orden::kAceptar);
  ASSERT_EQ(Prompt(), "Elija un ítem");
  EXPECT_EQ(Caja()->text(), "");
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Caja()->text(), "Brushing");
  EXPECT_FALSE(Abierta());
  // Another table opens nothing and leaves the box as the caller left it.
  Pedir("Brushing", [] { FuncCombo::ElegirItemPorCat("tblEmpleados"); });
  EXPECT_FALSE(Abierta());
  EXPECT_EQ(Caja()->text(), "");
  EXPECT_EQ(TablaComboPend, "");
}

TEST_F(Catalogo, CategoriasSinItemsYSinCategoriasDicenQueFalta) {
  // A category without services: no empty wheel, frame 37 says what to
  // define, and nothing is written.
  Pedir("", [] { FuncCombo::ElegirItemPorCat("tblServicios"); });
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  EXPECT_EQ(Medio(), "Maquillaje");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_FALSE(Abierta());
  ASSERT_EQ(PilaVentanas::VentanaActiva()->Name(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameDefinirAgenda);
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().Faltantes->text(),
            "• Servicios de la categoría «Maquillaje», en Registros");
  EXPECT_EQ(Caja()->text(), "");  // it was empty
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  // A picker whose list is empty gives the box its old text back.
  base_.Ejecutar("DELETE FROM tblCatsProd");
  Pedir("Color", [] { FuncCombo::ElegirCategoria("tblCatsProd"); });
  EXPECT_FALSE(Abierta());
  EXPECT_EQ(Caja()->text(), "Color");
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  // No categories at all: they are what is missing, and no second wheel
  // waits for a category.
  base_.Ejecutar("DELETE FROM tblCatsServ");
  Pedir("", [] { FuncCombo::ElegirItemPorCat("tblServicios"); });
  EXPECT_FALSE(Abierta());
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().Faltantes->text(),
            "• Categorías de servicios, en el Panel de Configuración");
  EXPECT_EQ(TablaComboPend, "");
}

// Events run while the wheel turns to the previous value: a second call of
// the same opener meanwhile is dropped, while another opener, with its own
// flag, still opens.
TEST_F(Catalogo, CadaSelectorTieneSuPropiaBanderaDeOcupado) {
  bool otroPago = false, nivel = false;
  QTimer::singleShot(0, [&] {
    base_.Ejecutar("INSERT INTO tblFPagos (id, Esp, Eng) VALUES (9, 'Vale', 'Voucher')");
    FuncCombo::ElegirFormaPago("tblFPagos");
    otroPago = Contenido(FuncCombo::kArchivoFormasPago).contains("Vale");
    FuncCombo::ElegirNivAcc("tblNivAcc");
    nivel = QFile::exists(FuncCombo::RutaItems(FuncCombo::kArchivoNivAcc));
  });
  Pedir("Otros", [] { FuncCombo::ElegirFormaPago("tblFPagos"); });
  EXPECT_FALSE(otroPago);
  EXPECT_TRUE(nivel);
  // Once it returned, the same opener opens again.
  Enviar(frmCombo::Orden::kCancelar);
  Pedir("", [] { FuncCombo::ElegirFormaPago("tblFPagos"); });
  EXPECT_TRUE(Contenido(FuncCombo::kArchivoFormasPago).contains("Vale"));
}

}  // namespace
