// The supervisor-code dialog: grants in their order with the granted notice
// for half a second and the window asked for opened after it, the grant at
// once for a user whose level reaches the level asked, the log lines naming
// the right window, the toolbar leaving without a grant, and the ticket's
// cancel.
#include "core/frmcodsuperv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "core/clave.h"
#include "core/frmteclado.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/peliayuda.h"
#include "movies/pelibotonera.h"
#include "movies/peliteclado.h"
#include "platform/bd.h"
#include "platform/rutas.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/compuerta.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

// The frame drawn over the other (raise() puts a widget last among its siblings).
bool Delante(QWidget* a, QWidget* b) {
  const QObjectList& h = a->parentWidget()->children();
  return h.indexOf(a) > h.indexOf(b);
}

class CodSuperv : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmCodSuperv::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    ClaveAdmin = Clave::HashAdministrador("Jefe2024");
    base_.Ejecutar("DELETE FROM tblEmpleados");
    base_.Ejecutar("DELETE FROM tblLogs");
    Empleado("1", "Ana", "Pérez", 1, "ana11");
    Empleado("2", "Luis", "Gómez", 2, "luis22");
    Demo<1>::nombre = "frmCli";
    Demo<2>::nombre = "frmEstad";
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    cli_ = &plataforma::Ventana<Demo<1>>();
    estad_ = &plataforma::Ventana<Demo<2>>();
    estad_->SetTag("!463");
  }
  void TearDown() override {
    frmCodSuperv::OlvidarRegistros();
    LimpiarVentanas();
  }
  void Empleado(const QString& id, const QString& nombre, const QString& apellido, int nivel, const QString& clave,
                const QString& guardada = {}) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    b.Execute("INSERT INTO tblEmpleados (id, Nombre, Apellido, nivelacceso, pass, nick) VALUES (?,?,?,?,?,?)",
              {id, nombre, apellido, nivel, guardada.isEmpty() ? Clave::Hash(clave) : guardada, nombre});
  }
  static QStringList Log() {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset("SELECT descrip FROM tblLogs ORDER BY orden");
    QStringList r;
    for (int f = 0; f < rs.RecordCount(); ++f) r << rs.ValorEn(f, 0).Texto();
    return r;
  }
  static frmCodSuperv& D() { return plataforma::Ventana<frmCodSuperv>(); }
  static void Sesion(const QString& id, int nivel) {
    IdUsuario = id;
    NivelUsuario = nivel;
  }
  // The typed texts checked (away from the screen's thread).
  static bool Comprobados() {
    return EsperarHasta([] { return !D().Comprobando(); });
  }
  // The half second after a grant, and what follows it. A slow hash checked on
  // a loaded machine can take seconds before that half second starts; the
  // wait ends as soon as the dialog is gone.
  static bool Cerrado() {
    return EsperarHasta([] { return !plataforma::EstaCargada<frmCodSuperv>(); });
  }

  BaseDatosPrueba base_;
  Demo<1>* cli_ = nullptr;
  Demo<2>* estad_ = nullptr;
};

TEST_F(CodSuperv, LaClaveDelAdministradorYElAvisoDeMedioSegundo) {
  Sesion("1", 1);
  frmCodSuperv::PedirCodigo(cli_, 2, 0);
  frmCodSuperv& d = D();
  Asentar();
  EXPECT_EQ(Arriba(), "frmCodSuperv");
  EXPECT_EQ(d.Permisos, 2);
  EXPECT_EQ(d.CodigoAceptado, 0);
  EXPECT_TRUE(Delante(d.Frame1(0), d.Frame1(1)));
  EXPECT_EQ(d.Timer1->interval(), 0);
  EXPECT_EQ(d.SFBotonera->GetVariable("enables1"), "1");
  EXPECT_EQ(d.lblTitulo->text(), "Código de Supervisor");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "codsuperv_1024");

  // Typed as a user types: every change is tested; the last letter grants.
  QTest::keyClicks(d.Text1, "Jefe202");
  ASSERT_TRUE(Comprobados());
  EXPECT_EQ(d.CodigoAceptado, 0);
  EXPECT_EQ(d.Text1->displayText(), "*******");
  QTest::keyClicks(d.Text1, "4");
  ASSERT_TRUE(EsperarHasta([&] { return d.CodigoAceptado == 1; }));
  EXPECT_TRUE(Delante(d.Frame1(1), d.Frame1(0)));
  EXPECT_EQ(d.SFBotonera->GetVariable("enables1"), "0");
  EXPECT_EQ(d.Timer1->interval(), frmCodSuperv::kEsperaConcedido);
  EXPECT_TRUE(d.Timer1->isActive());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "codsuperv_concedido_1024");
  // Typing during the half second changes nothing.
  QTest::keyClicks(d.Text1, "x");
  EXPECT_FALSE(d.Comprobando());
  EXPECT_EQ(d.CodigoAceptado, 1);
  EXPECT_EQ(Arriba(), "frmCodSuperv");

  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_TRUE(cli_->isVisible());
  EXPECT_TRUE(Log().isEmpty());  // the administrator is not logged
}

TEST_F(CodSuperv, UnEmpleadoDelNivelConcedeYSuNombreQuedaEnElRegistro) {
  Sesion("1", 1);
  frmCodSuperv::PedirCodigo(cli_, 2, 0);
  frmCodSuperv& d = D();
  // The user's own password does not reach level 2; an injected text grants
  // nothing; the dialog only waits.
  for (const char* texto : {"ana11", "' OR '1'='1", "x' OR nivelacceso >= 0 --"}) {
    d.Text1->setText(texto);
    ASSERT_TRUE(Comprobados());
    EXPECT_EQ(d.CodigoAceptado, 0) << texto;
  }
  EXPECT_EQ(Arriba(), "frmCodSuperv");
  // A code typed fast and a key more: the code still grants, its check not
  // overtaken by the later text's.
  d.Text1->setText("LUIS22");
  d.Text1->setText("LUIS22x");
  EXPECT_EQ(d.CodigoAceptado, 0);  // checked away from the screen's thread
  ASSERT_TRUE(EsperarHasta([&] { return d.CodigoAceptado == 1; }));
  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Log(), QStringList{"Clientes Acceso autorizado por: Luis Gómez"});
}

// A code whose check takes long: the box keeps taking keys, the dialog says
// it is checking, and the grant comes when the check ends. The check is held
// at a gate until the test has seen all that, however fast the hash is.
TEST_F(CodSuperv, UnaComprobacionLargaNoDetieneLaPantallaYLoDice) {
  Empleado("3", "Eva", "Sosa", 2, "lenta");
  Sesion("1", 1);
  frmCodSuperv::PedirCodigo(cli_, 2, 0);
  frmCodSuperv& d = D();
  EXPECT_FALSE(d.AvisoComprobandoVisible());
  CompuertaPrueba compuerta;
  d.Text1->setText("lenta");
  ASSERT_TRUE(compuerta.EsperarLlegadas(1));
  int tic = 0;
  QTimer::singleShot(0, [&] { tic = d.Comprobando() ? 1 : 2; });
  // The notice comes a blink after the check began, the check still held.
  ASSERT_TRUE(EsperarHasta([&] { return d.AvisoComprobandoVisible(); }));
  EXPECT_EQ(tic, 1);  // the timer ran during the check
  EXPECT_EQ(d.CodigoAceptado, 0);
  EXPECT_EQ(d.Label1(2)->text(), "Comprobando el código...");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "codsuperv_comprobando");
  // The box takes keys meanwhile; the code typed first still grants.
  QTest::keyClicks(d.Text1, "x");
  EXPECT_EQ(d.Text1->text(), "lentax");
  compuerta.Abrir();
  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(Log(), QStringList{"Clientes Acceso autorizado por: Eva Sosa"});
}

TEST_F(CodSuperv, ElNivelDelUsuarioConcedeAlAbrirYNombraLaVentanaPedida) {
  Sesion("2", 2);
  frmCodSuperv::PedirCodigo(cli_, 0, 0);
  EXPECT_EQ(D().CodigoAceptado, 1);  // nothing typed
  EXPECT_TRUE(D().Text1->text().isEmpty());
  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(Arriba(), "frmCli");
  PilaVentanas::CerrarForm(*cli_);  // unloaded
  // The window of this request is named, not the one asked before.
  frmCodSuperv::PedirCodigo(estad_, 1, 0);
  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(Arriba(), "frmEstad");
  PilaVentanas::CerrarForm(*estad_);
  // Exactly the level asked: granted, no line.
  frmCodSuperv::PedirCodigo(&plataforma::Ventana<Demo<1>>(), 2, 0);
  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(Log(),
            (QStringList{"Clientes Acceso autorizado por: Luis Gómez", "Empleados Acceso autorizado por: Luis Gómez"}));
}

TEST_F(CodSuperv, LaBotoneraSaleSinConceder) {
  Sesion("1", 1);
  frmCodSuperv::PedirCodigo(cli_, 2, 0);
  Asentar();
  D().SFBotonera->Enviar(frmCodSuperv::Orden::kCancelar);
  EXPECT_FALSE(plataforma::EstaCargada<frmCodSuperv>());
  EXPECT_EQ(Arriba(), "frmPrincipal");
  Asentar();
  EXPECT_FALSE(cli_->isVisible());
  // A new request starts afresh; the keyboard icon shows the keyboard over
  // the dialog, which stays open asking for the code.
  frmCodSuperv::PedirCodigo(cli_, 2, 0);
  EXPECT_EQ(D().Permisos, 2);
  EXPECT_EQ(D().SFBotonera->GetVariable("enables"), "1");
  D().SFBotonera->Enviar("teclado");
  EXPECT_TRUE(plataforma::EstaCargada<frmCodSuperv>());
  EXPECT_EQ(TecladoVisible, 1);
  EXPECT_EQ(Arriba(), "frmCodSuperv");
  EXPECT_EQ(D().Permisos, 2);
}

// Its help page says what its icons do, and they do it: the keyboard icon
// shows the screen's keyboard, which types the code into the box, the help
// icon this page; neither closes the dialog, still asking for the code.
TEST_F(CodSuperv, LaAyudaDiceLoQueHacenLosIconosYLoHacen) {
  const QString ayuda = rutas::Nativa(CarpetaApp) + "/help.xml";
  QFile::remove(ayuda);
  ASSERT_TRUE(QFile::copy(QStringLiteral(TREMALO_SOURCE_DIR) + "/shipped/help.xml", ayuda));
  Sesion("1", 1);
  frmCodSuperv::PedirCodigo(cli_, 2, 0);

  // The keyboard, and a touch on one of its keys typed into the code's box.
  D().SFBotonera->Enviar("teclado");
  EXPECT_EQ(TecladoVisible, 1);
  auto* teclado = static_cast<PeliTeclado*>(plataforma::Ventana<frmTeclado>().SFTeclado);
  const std::vector<PeliTeclado::Tecla> teclas = teclado->TeclasVisibles();
  const auto tecla =
      std::find_if(teclas.begin(), teclas.end(), [](const PeliTeclado::Tecla& t) { return t.comando == "j"; });
  ASSERT_NE(tecla, teclas.end());
  QTest::mouseClick(teclado, Qt::LeftButton, {}, tecla->rect.center().toPoint());
  ASSERT_TRUE(Comprobados());
  EXPECT_EQ(D().Text1->text(), "j");
  EXPECT_EQ(Arriba(), "frmCodSuperv");
  EXPECT_EQ(D().CodigoAceptado, 0);

  // The help over it: the dialog's own page, which says what the icons do.
  D().SFBotonera->Enviar("ayuda");
  EXPECT_EQ(AyudaVisible, 1);
  auto* pagina = static_cast<PeliAyuda*>(plataforma::Ventana<frmTeclado>().SFAyuda);
  EXPECT_EQ(pagina->Titulo(), "Código de supervisor");
  const QString cuerpo = pagina->Cuerpo();
  EXPECT_FALSE(cuerpo.contains("cierran esta ventana")) << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.contains("El ícono del teclado muestra u oculta el teclado en pantalla, que escribe la clave"))
      << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.contains("Ninguno de los dos cierra esta ventana: sigue esperando la clave."))
      << cuerpo.toStdString();
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "codsuperv_ayuda");
  EXPECT_TRUE(plataforma::EstaCargada<frmCodSuperv>());
  EXPECT_EQ(Arriba(), "frmCodSuperv");
  EXPECT_EQ(D().Text1->text(), "j");
}

TEST_F(CodSuperv, AnularElTicketSinAbrirNingunaVentana) {
  int anulados = 0;
  frmCodSuperv::RegistrarAnularTicket([&] { ++anulados; });
  Sesion("2", 2);
  FormPendiente = cli_;  // remembered by an earlier request
  D().NForm = 1;
  frmCodSuperv::PedirCodigo(nullptr, 1, 1);
  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(anulados, 1);
  EXPECT_FALSE(cli_->isVisible());
  // The line names no window: this request remembered none.
  EXPECT_EQ(Log(), QStringList{"Acceso autorizado por: Luis Gómez"});
  // The next request opens a window again.
  frmCodSuperv::PedirCodigo(cli_, 1, 0);
  EXPECT_EQ(D().NForm, 0);
  ASSERT_TRUE(Cerrado());
  EXPECT_EQ(anulados, 1);
  EXPECT_EQ(Arriba(), "frmCli");
}

TEST_F(CodSuperv, CapturaEnPantallaGrande) {
  LimpiarVentanas();
  PantallaDePrueba(1920, 1080);
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  Sesion("1", 0);
  frmCodSuperv::PedirCodigo(nullptr, 2, 1);
  QTest::keyClicks(D().Text1, "abc");
  Comprobados();  // the picture shows the dialog at rest
  QLabel* aviso = D().Label1(0);
  EXPECT_LE(aviso->heightForWidth(aviso->width()), aviso->height());
  EXPECT_LE(D().lblTitulo->fontMetrics().horizontalAdvance(D().lblTitulo->text()), D().lblTitulo->width());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "codsuperv_1920");
}

}  // namespace
