// The main window: the start-up on "Valor", the login, the first login's
// work, the menu entries behind their checks, the busy rule, the gate before
// the first login, the search box's timers and the one-second tick.
#define QTEST_QPA_MOUSE_HANDLING
#include "core/frmprincipal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractAnimation>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "appointments/globales.h"
#include "appointments/hojagrilla.h"
#include "appointments/turnos.h"
#include "core/clave.h"
#include "core/comprobacion.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/inicio.h"
#include "core/pilaforms.h"
#include "core/sesion_pantalla.h"
#include "movies/pelibotontexto.h"
#include "movies/pelimenu.h"
#include "platform/bd.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "records/frmcallid.h"
#include "records/frmcli.h"
#include "records/frmrecomend.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/compuerta.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using peli::PeliMenu;

// A window on top of the stack that shows the time.
class VentanaReloj : public plataforma::Forma, public RelojDeVentana {
 public:
  VentanaReloj() : Forma(QStringLiteral("frmReloj")) {}
  void Cargar() override { Move(0, 0, 3000, 2000); }
  void Segundo(const QDateTime& ahora) override {
    ++segundos;
    ultimo = ahora;
    if (fallar) throw std::runtime_error("el reloj se rompió");
  }
  int segundos = 0;
  bool fallar = false;
  QDateTime ultimo;
};

class VentanaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::Pelicula::GrabarNuevas(true);  // what the window says to its movies is read back
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    FuncLang::FijarLocaleUsuario([] { return FuncLang::LocaleUsuario{".", ",", "HH:mm:ss"}; });
    frmPrincipal::Enlaces e;
    e.mensaje = [this](int marco, const QStringList& lista, bool mostrar) {
      mensajes_ << QStringLiteral("%1:%2:%3").arg(marco).arg(lista.join(",")).arg(mostrar);
    };
    e.cerrarAP = [this] { hechos_ << "CerrarAP"; };
    e.iniciarEscucha = [this] { hechos_ << "Escucha"; };
    e.precargarMensajes = [this] { hechos_ << "frmMsgBox"; };
    e.precargarCierre = [this] { hechos_ << "frmCerrando"; };
    e.precargarLlamadas = [this] { hechos_ << "frmCallID"; };
    e.pedirCodigo = [this](plataforma::Forma* v, int n) {
      hechos_ << QStringLiteral("Codigo:%1:%2").arg(v->Name()).arg(n);
    };
    e.prepararFichas = [this](int tipo) {
      hechos_ << QStringLiteral("Fichas:%1").arg(tipo);
      return &fichas_;
    };
    e.abrirCaja = [this] { hechos_ << "Caja"; };
    e.abrirTomaTurnos = [this] { hechos_ << "TomaTurnos"; };
    e.abrirNuevoTicket = [this] { hechos_ << "NuevoTicket"; };
    e.prepararPanel = [this] {
      hechos_ << "Panel";
      return &panel_;
    };
    e.abrirTurno = [this](qint64 id) { hechos_ << QStringLiteral("Turno:%1").arg(id); };
    e.cargarTicket = [this](qint64 n) { hechos_ << QStringLiteral("Ticket:%1").arg(n); };
    e.abrirEspera = [this](const QString& nick) { hechos_ << "Espera:" + nick; };
    e.abrirFichaNueva = [this](const QString& id) { hechos_ << "FichaNueva:" + id; };
    e.actualizar = [this] { hechos_ << "Actualizar"; };
    frmPrincipal::FijarEnlaces(e);
  }
  void TearDown() override {
    plataforma::Pelicula::GrabarNuevas(false);
    LimpiarVentanas();
    frmPrincipal::FijarEnlaces({});
    FuncLang::RestaurarLocale();
    FuncLang::FijarLocaleUsuario({});
    FuncTurnera::FijarReloj({});
  }

  // Loads the main window as the start does and lets the movie's "Valor" run
  // (and, unless told, the caller-ID window load after it).
  frmPrincipal& Arrancar(bool conLlamadas = true) {
    frmPrincipal& f = plataforma::Ventana<frmPrincipal>();
    PilaVentanas::MostrarForm(f);
    EXPECT_TRUE(EsperarHasta([&] { return f.Peli()->EscenaActual() != PeliMenu::Escena::Inicio; }));
    if (conLlamadas) {
      EXPECT_TRUE(EsperarHasta([this] { return hechos_.contains("frmCallID"); }));
    }
    return f;
  }
  void Enviar(frmPrincipal& f, const QString& c) { f.SFBotonera->Enviar(c); }
  // Sends a password and waits for its answer, checked off the screen.
  void EnviarClave(frmPrincipal& f, const QString& clave) {
    Enviar(f, frmPrincipal::Orden::kClave + clave);
    EXPECT_TRUE(EsperarHasta([] { return !FuncSql::ComprobandoSesion(); }));
  }
  // Logs in and lets the movie report it.
  void Ingresar(frmPrincipal& f, const QString& clave = "1234") {
    EnviarClave(f, clave);
    EXPECT_EQ(f.SFBotonera->GetVariable("Login"), "Administrador:: ::NoPic.jpg::2");
    EXPECT_TRUE(EsperarHasta([] { return Iniciado == 1; }));
  }
  // Types a password on the panel's own keys, touches Entrar and waits for
  // the answer: what the panel says under it ("" when accepted).
  QString Teclear(frmPrincipal& f, const QString& clave) {
    const auto tocar = [&](const QString& control) {
      const QRect r = f.Peli()->RectDe(control);
      EXPECT_FALSE(r.isEmpty()) << control.toStdString();
      QTest::mouseClick(f.Peli(), Qt::LeftButton, {}, r.center());
    };
    for (const QChar c : clave) tocar("tecla:" + QString(c));
    tocar("entrar");
    EXPECT_TRUE(EsperarHasta([&] { return !f.Peli()->Comprobando(); }));
    return f.Peli()->ErrorDeIngreso();
  }
  int Logs() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return static_cast<int>(b.Escalar("SELECT COUNT(*) FROM tblLogs").Entero());
  }

  BaseDatosPrueba base_;
  QStringList hechos_;
  // Stand-ins of the windows the menu prepares before asking for a code.
  plataforma::Forma fichas_{QStringLiteral("frmCli")};
  plataforma::Forma panel_{QStringLiteral("frmPanel")};
  QStringList mensajes_;
};

TEST_F(VentanaPrincipal, ValorArrancaYMuestraElIngreso) {
  frmPrincipal& f = Arrancar(false);
  EXPECT_EQ(f.SFBotonera->GetVariable("titulos"),
            "Clientes,Productos,Servicios,Empleados,Caja,Facturación,Liquidación,Turnos,Ventas,Asistencia,"
            "Configuración,Extras,Salir");
  // The caller-ID window looks for its modem only after the login panel is
  // on the screen: the ports' lock files are written with a disk sync.
  EXPECT_EQ(hechos_, (QStringList{"frmMsgBox", "frmCerrando"}));
  EXPECT_TRUE(EsperarHasta([this] { return hechos_.contains("frmCallID"); }));
  EXPECT_EQ(hechos_, (QStringList{"frmMsgBox", "frmCerrando", "frmCallID"}));
  EXPECT_DOUBLE_EQ(TasaImpuesto, 0.21);
  EXPECT_EQ(VersionActual, "v100");
  EXPECT_EQ(NoDescargar, 1);
  EXPECT_EQ(ListaTurnosAlDia, 1);
  // The shipped database has no master data and no employee for the grid.
  EXPECT_EQ(FaltanDatos, (std::array<int, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(GrillaSinEmpleados, 1);
  EXPECT_EQ(ErrorGrilla, 0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.Picture1(i)->isVisible()) << i;
  // The board was sent, and the agenda is loaded for the free-slot search.
  EXPECT_EQ(f.SFBotonera->GetVariable("canttkT"), "0");
  EXPECT_EQ(PosYInicial, 108);
  EXPECT_EQ(PosYFinal, 252);
  ASSERT_TRUE(EsperarHasta([&] { return f.Peli()->EscenaActual() == PeliMenu::Escena::Ingreso; }));
  EXPECT_FALSE(f.Text1->isVisible());
  // A second "Valor" does not start again.
  hechos_.clear();
  Enviar(f, "Valor");
  EXPECT_TRUE(hechos_.isEmpty());
}

// Before the first accepted password the movie offers nothing but the login
// and the exit; a stray command must not act for nobody.
TEST_F(VentanaPrincipal, AntesDelPrimerIngresoSoloElIngresoYLaSalida) {
  frmPrincipal& f = Arrancar();
  hechos_.clear();
  for (const char* c :
       {frmPrincipal::Orden::kClientes, frmPrincipal::Orden::kCaja, frmPrincipal::Orden::kTurnos,
        frmPrincipal::Orden::kVentas, frmPrincipal::Orden::kConfiguracion, "T5", "A7", "Esp ana", "xtel555",
        frmPrincipal::Orden::kActualizar, frmPrincipal::Orden::kBuscar, "Bvis2", frmPrincipal::Orden::kEmpezar})
    Enviar(f, c);
  EXPECT_TRUE(hechos_.isEmpty());
  EXPECT_EQ(f.ModoBusqueda, 0);
  EXPECT_EQ(Iniciado, 0);
  EXPECT_FALSE(f.Timer1.isActive());
  EnviarClave(f, "nada");
  EXPECT_EQ(f.SFBotonera->GetVariable("Login"), "NL");
  EXPECT_EQ(SesionIniciada, 0);
  EnviarClave(f, "' OR '1'='1");
  EXPECT_EQ(f.SFBotonera->GetVariable("Login"), "NL");
  EXPECT_EQ(Logs(), 0);  // a refused password is not logged
  Enviar(f, frmPrincipal::Orden::kSalir);
  EXPECT_EQ(hechos_, QStringList{"CerrarAP"});
}

TEST_F(VentanaPrincipal, ElPrimerIngresoArrancaElRelojYMuestraLasRecomendaciones) {
  frmPrincipal& f = Arrancar();
  hechos_.clear();
  EnviarClave(f, "1234");
  EXPECT_EQ(f.SFBotonera->GetVariable("LoginC"), "Administrador");
  EXPECT_EQ(NivelUsuario, 2);
  EXPECT_EQ(Logs(), 1);
  EXPECT_TRUE(f.SFBotonera->GetVariable("_root.log.logt.text").startsWith("Apertura: "));
  ASSERT_TRUE(EsperarHasta([] { return Iniciado == 1; }));
  EXPECT_EQ(hechos_, QStringList{"Escucha"});
  EXPECT_TRUE(f.Timer1.isActive());
  EXPECT_EQ(f.Timer1.interval(), 1000);
  EXPECT_EQ(f.SFBotonera->GetVariable("txtqzver.text"), "v 1.00");
  // The first tick rebuilt the appointment feed.
  EXPECT_EQ(f.SFBotonera->GetVariable("canttur"), "0");
  EXPECT_EQ(ListaTurnosAlDia, 1);
  ASSERT_EQ(PilaVentanas::VentanaActiva()->Name(), "frmRecomend");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_recomendaciones");
  // Another login repeats none of it.
  Enviar(f, frmPrincipal::Orden::kEmpezar);
  EXPECT_EQ(hechos_, QStringList{"Escucha"});
  // Closing the recommendations leaves the search box in view.
  frmRecomend& r = plataforma::Ventana<frmRecomend>();
  r.ShockwaveFlash3->Enviar("ITEMN", "01");
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &f);
  EXPECT_TRUE(f.Text1->isVisible());
  EXPECT_EQ(f.Text1->text(), "Buscar...");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_menu");
}

// The program's animations on a clock of the test's own: each stands where it
// is until the test moves the clock on, however fast the machine draws.
class AnimacionesRetenidas : public QAnimationDriver {
 public:
  AnimacionesRetenidas() { install(); }
  ~AnimacionesRetenidas() override { uninstall(); }
  qint64 elapsed() const override { return ms_; }
  void Avanzar(qint64 ms) {
    ms_ += ms;
    advance();
  }

 private:
  qint64 ms_ = 0;
};

// A part of a picture of the window, in the window's pixels, as plain RGB.
QImage Parte(const QImage& foto, const QRect& r) {
  const qreal e = foto.devicePixelRatio();
  return foto.copy(QRectF(QPointF(r.topLeft()) * e, QSizeF(r.size()) * e).toAlignedRect())
      .convertToFormat(QImage::Format_RGB32);
}

// The main screen's part as it draws now, and as it draws without the
// ticket board: the two are the same where no card lies.
QImage Dibujo(QWidget* peli, const QRect& r) { return Parte(peli->grab().toImage(), r); }
QImage DibujoSinTablero(QWidget* peli, const QRect& r) {
  QWidget* tablero = peli->findChild<QWidget*>(QStringLiteral("tablero"));
  tablero->hide();
  const QImage i = Dibujo(peli, r);
  tablero->show();
  return i;
}

class PrimerIngreso : public VentanaPrincipal, public ::testing::WithParamInterface<QSize> {
 protected:
  // Six open tickets, two rows of cards across the board.
  void TicketsAbiertos() {
    base_.Ejecutar(
        "INSERT INTO tblFact (IdTReal, Item, status, NombCli, ApeCli, Descrip) VALUES "
        "(1, 1, 1, 'Eva', 'Paz', 'Corte'), (2, 1, 1, 'Flor', 'Gil', 'Color'), (3, 1, 1, 'Inés', 'Sanz', 'Brushing'),"
        "(4, 1, 1, 'Lía', 'Mora', 'Peinado'), (5, 1, 1, 'Olga', 'Ruiz', 'Manicura'), (6, 1, 1, 'Rosa', 'Vela', "
        "'Barba')");
  }
  void Tocar(frmPrincipal& f, const QString& control) {
    const QRect r = f.Peli()->RectDe(control);
    ASSERT_FALSE(r.isEmpty()) << control.toStdString();
    QTest::mouseClick(f.Peli(), Qt::LeftButton, {}, r.center());
  }
};

// Behind the first login's recommendations the main screen is laid out as it
// stays once they close: the open tickets' cards in their panel, none over the
// coming appointments' panel beside it, from the menu's first picture (the
// board only starting to slide in) to the frozen one the recommendations
// stand on. The slide is held on the test's clock: the recommendations wait
// for it to end, however long its frames take to draw.
TEST_P(PrimerIngreso, LasTarjetasNoPisanLosTurnosDesdeElPrimerCuadro) {
  const QSize tam = GetParam();
  PantallaDePrueba(tam.width(), tam.height());
  TicketsAbiertos();
  frmPrincipal& f = Arrancar();
  PeliMenu* m = f.Peli();
  ASSERT_TRUE(EsperarHasta([&] { return m->EscenaActual() == PeliMenu::Escena::Ingreso; }));
  for (const char* t : {"tecla:1", "tecla:2", "tecla:3", "tecla:4"}) Tocar(f, QString::fromLatin1(t));
  AnimacionesRetenidas reloj;
  Tocar(f, "entrar");
  ASSERT_TRUE(EsperarHasta([&] { return m->EscenaActual() == PeliMenu::Escena::Menu; }));
  ASSERT_EQ(m->TicketsMostrados(), 6);
  const QRect tablero = m->RectDe("panel:tablero"), turnos = m->RectDe("panel:turnos");
  ASSERT_FALSE(tablero.isEmpty());
  ASSERT_FALSE(turnos.isEmpty());
  // The menu's first picture: the board only starting to come in, from the
  // right, its cards all within its own panel.
  const QWidget* area = m->findChild<QWidget*>(QStringLiteral("tablero"));
  ASSERT_NE(area, nullptr);
  EXPECT_GT(area->x(), tablero.left() + tablero.width() / 4);
  for (int id = 1; id <= 6; ++id) {
    const QRect tarjeta = m->RectDe(QStringLiteral("ticket:%1").arg(id));
    if (!tarjeta.isEmpty()) {
      EXPECT_TRUE(tablero.contains(tarjeta)) << id;
    }
  }
  EXPECT_EQ(Dibujo(m, turnos), DibujoSinTablero(m, turnos));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("principal_tablero_entrando_%1").arg(tam.width()));
  // However long the slide's frames take (here it does not move at all), the
  // login is not reported, nor the recommendations opened, before it ends:
  // the screen waits longer than the slide lasts.
  QTest::qWait(2 * 380);
  EXPECT_EQ(Iniciado, 0);
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &f);
  EXPECT_EQ(Dibujo(m, turnos), DibujoSinTablero(m, turnos));

  // The board in: the login is reported, the recommendations open over the
  // menu laid out as it stays.
  for (int i = 0; i < 10 && Iniciado == 0; ++i) {
    reloj.Avanzar(100);
    Asentar();
  }
  ASSERT_TRUE(EsperarHasta([] { return Iniciado == 1; }));
  ASSERT_EQ(PilaVentanas::VentanaActiva()->Name(), "frmRecomend");
  const QImage foto = f.picFondo->pixmap().toImage();
  ASSERT_FALSE(foto.isNull());
  EXPECT_EQ(Parte(foto, turnos), DibujoSinTablero(m, turnos));
  EXPECT_EQ(Parte(foto, tablero), Dibujo(m, tablero));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("principal_recomendaciones_%1").arg(tam.width()));

  // Its one button closes it, leaving the search box in view and the cards
  // taking touches.
  plataforma::Ventana<frmRecomend>().ShockwaveFlash3->Enviar("ITEMN", "01");
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &f);
  EXPECT_TRUE(f.Text1->isVisible());
  hechos_.clear();
  Tocar(f, "ticket:6");
  EXPECT_EQ(hechos_, QStringList{"Ticket:6"});
}

INSTANTIATE_TEST_SUITE_P(DosPantallas, PrimerIngreso, ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                           return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

// A window opened while the board still slides in (a menu entry touched at
// once) freezes the main screen with the board in its place.
TEST_F(PrimerIngreso, UnaVentanaAbiertaMientrasEntraElTableroLoCongelaEnSuLugar) {
  TicketsAbiertos();
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  PeliMenu* m = f.Peli();
  const QRect tablero = m->RectDe("panel:tablero");
  const QImage quieto = Dibujo(m, tablero);
  // Another employee logs in: the board slides in again, held at its start.
  Tocar(f, "usuario");
  AnimacionesRetenidas reloj;
  EnviarClave(f, "1234");
  ASSERT_TRUE(EsperarHasta([&] { return m->EscenaActual() == PeliMenu::Escena::Menu; }));
  ASSERT_NE(Dibujo(m, tablero), quieto);
  Demo<1>& v = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(v);
  ASSERT_EQ(PilaVentanas::VentanaActiva(), &v);
  EXPECT_EQ(Parte(f.picFondo->pixmap().toImage(), tablero), quieto);
  PilaVentanas::CerrarForm(v);
}

// The command handler lets events through at its start: a command arriving
// while another is being handled is lost.
TEST_F(VentanaPrincipal, UnComandoQueLlegaMientrasSeAtiendeOtroSePierde) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  base_.Ejecutar(
      "INSERT INTO tblServicios (id) VALUES ('1'); INSERT INTO tblEmpleados (id, nick) VALUES ('1', 'a');"
      "INSERT INTO tblProductos (id) VALUES ('1'); INSERT INTO tblClientes (id) VALUES ('1')");
  FaltanDatos = {0, 0, 0, 0, 0};
  hechos_.clear();
  frmPrincipal::Enlace().abrirCaja = [&] {
    hechos_ << "Caja";
    Enviar(f, frmPrincipal::Orden::kVentas);  // pressed meanwhile
    plataforma::EjecutarEventosPendientes();
  };
  Enviar(f, frmPrincipal::Orden::kCaja);
  EXPECT_EQ(hechos_, QStringList{"Caja"});
  Enviar(f, frmPrincipal::Orden::kVentas);  // once the first is done, the next one acts
  EXPECT_EQ(hechos_, (QStringList{"Caja", "NuevoTicket"}));
  EXPECT_EQ(f.OcupadoBotonera, 0);
  // A failing entry clears the busy mark too.
  frmPrincipal::Enlace().abrirCaja = [] { throw std::runtime_error("falló"); };
  Enviar(f, frmPrincipal::Orden::kCaja);
  EXPECT_EQ(f.OcupadoBotonera, 0);
}

TEST_F(VentanaPrincipal, LasEntradasDelMenuYSusControles) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  // Services, employees and clients, but no products.
  FaltanDatos = {1, 0, 0, 1, 0};
  hechos_.clear();
  for (const char* c :
       {frmPrincipal::Orden::kCaja, frmPrincipal::Orden::kFacturacion, frmPrincipal::Orden::kLiquidacion,
        frmPrincipal::Orden::kTurnos, frmPrincipal::Orden::kVentas, frmPrincipal::Orden::kAsistencia})
    Enviar(f, c);
  EXPECT_TRUE(hechos_.isEmpty());
  ASSERT_EQ(mensajes_.size(), 6);
  EXPECT_EQ(mensajes_[0], "36:Productos:1");
  for (const char* c : {frmPrincipal::Orden::kClientes, frmPrincipal::Orden::kProductos,
                        frmPrincipal::Orden::kServicios, frmPrincipal::Orden::kEmpleados,
                        frmPrincipal::Orden::kConfiguracion, frmPrincipal::Orden::kExtras, frmPrincipal::Orden::kSalir})
    Enviar(f, c);
  // The window is set up first, then the code is asked for, which shows it.
  EXPECT_EQ(hechos_, (QStringList{"Fichas:17", "Codigo:frmCli:0", "Fichas:18", "Codigo:frmCli:0", "Fichas:19",
                                  "Codigo:frmCli:0", "Fichas:20", "Codigo:frmCli:0", "Panel", "Codigo:frmPanel:2",
                                  "Codigo:frmSueldos:2", "CerrarAP"}));
  // Nothing missing: the booking wizard, unless no employee has a grid column.
  FaltanDatos = {0, 0, 0, 0, 0};
  hechos_.clear();
  mensajes_.clear();
  GrillaSinEmpleados = 1;
  Enviar(f, frmPrincipal::Orden::kTurnos);
  // Frame 37 says what is missing.
  EXPECT_EQ(mensajes_, QStringList{"37:Un empleado con la casilla «Turnos» marcada, en su ficha de Registros:1"});
  EXPECT_TRUE(hechos_.isEmpty());
  GrillaSinEmpleados = 0;
  Enviar(f, frmPrincipal::Orden::kTurnos);
  // "Liquidación" opens the settlement behind the same code as entry 11.
  Enviar(f, frmPrincipal::Orden::kLiquidacion);
  EXPECT_EQ(hechos_, (QStringList{"TomaTurnos", "Codigo:frmSueldos:2"}));
  EXPECT_EQ(mensajes_.size(), 1);
}

// The entries behind the missing-data check, the booking entry and the
// employee strip follow the records as the record form saves and deletes
// them, without a restart; a search of the strip shows whom it finds, no one
// included.
TEST_F(VentanaPrincipal, LasEntradasYLaTiraSiguenALosRegistrosSinReiniciar) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  frmCli::RegistrarRespuestas();
  base_.Ejecutar(
      "INSERT INTO tblServicios (id, Descripcion) VALUES ('1', 'Corte');"
      "INSERT INTO tblProductos (id, Descripcion) VALUES ('1', 'Champú')");
  EXPECT_EQ(f.Peli()->EmpleadosMostrados(), 0);
  frmCli& c = plataforma::Ventana<frmCli>();
  const auto ficha = [&](const QString& tipo, const QStringList& comandos, const std::function<void()>& llenar = {}) {
    frmCli::AbrirDesdeMenu(tipo);
    for (const QString& x : comandos) {
      if (x == frmCli::Orden::kGuardar && llenar) llenar();
      c.SFBotonera->Enviar(x);
      if (x == frmCli::Orden::kEliminar || x == frmCli::Orden::kGuardar)
        plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    }
    c.SFBotonera->Enviar(frmCli::Orden::kSalir);
  };
  ficha("e", {frmCli::Orden::kNuevo, frmCli::Orden::kGuardar}, [&] {
    FuncControls::PonerTextoCaja(c.Text4(0), "1");
    FuncControls::PonerTextoCaja(c.Text4(1), "Lucía");
    FuncControls::PonerTextoCaja(c.Text4(18), "2");
    FuncControls::PonerTextoCaja(c.Text4(20), "Lu");
    c.Check1(2)->setChecked(true);  // a column on the grid
  });
  ASSERT_EQ(f.Peli()->EmpleadosMostrados(), 1);
  EXPECT_EQ(GrillaSinEmpleados, 0);
  hechos_.clear();
  mensajes_.clear();
  for (const char* e : {frmPrincipal::Orden::kCaja, frmPrincipal::Orden::kTurnos}) Enviar(f, e);
  EXPECT_EQ(mensajes_, (QStringList{"36:Clientes:1", "36:Clientes:1"}));
  ficha("c", {frmCli::Orden::kNuevo, frmCli::Orden::kGuardar});
  for (const char* e : {frmPrincipal::Orden::kCaja, frmPrincipal::Orden::kTurnos}) Enviar(f, e);
  EXPECT_EQ(hechos_, (QStringList{"Caja", "TomaTurnos"}));
  // The only client deleted: it is missing again.
  ficha("c", {frmCli::Orden::kEliminar});
  Enviar(f, frmPrincipal::Orden::kCaja);
  EXPECT_EQ(mensajes_.value(2), "36:Clientes:1");
  // A search of the strip that finds no one shows no one.
  Enviar(f, frmPrincipal::Orden::kVistaBusqueda + QString("2"));
  frmPrincipal::Servicio().listarEmpleados("zz");
  EXPECT_EQ(f.Peli()->EmpleadosMostrados(), 0);
  frmPrincipal::Servicio().listarEmpleados("l");
  EXPECT_EQ(f.Peli()->EmpleadosMostrados(), 1);
}

TEST_F(VentanaPrincipal, LasEleccionesDeLaPantallaPrincipal) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  base_.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, tel2, tel3) VALUES "
      "('9', 'Flor', 'Gil', '', '', '5551234')");
  hechos_.clear();
  for (const char* c :
       {"A1042", "T77", "Espana", "xtel5551234", "xtel999", frmPrincipal::Orden::kActualizar, "Bvis2", "Aabc"})
    Enviar(f, c);
  EXPECT_EQ(hechos_,
            (QStringList{"Turno:1042", "Ticket:77", "Espera:ana", "FichaNueva:9", "FichaNueva:", "Actualizar"}));
  EXPECT_EQ(TelCliTurno, "999");
  EXPECT_EQ(NombreCliTurno, "");
  EXPECT_EQ(f.ModoBusqueda, 2);
}

// "Agendar" on a caller's notice books the client the notice names, found by
// the phone's digits as the caller's window finds it: a phone stored with a
// dash is the caller's; of two clients with the number, the first written.
TEST_F(VentanaPrincipal, AgendarReservaAlClienteQueNombraLaLlamada) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  base_.Ejecutar(
      "UPDATE tblConfig SET valorT = '/dev/tremalo-sin-puerto' WHERE Ref = 'puertoscid';"
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, tel2, tel3) VALUES "
      "('9', 'Jorge', 'Martín', '535-2472', '', ''), ('4', 'Eva', 'Sol', '', '(535) 2472', '')");
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  hechos_.clear();
  plataforma::Ventana<frmCallID>().Llamada("5352472");
  ASSERT_EQ(f.Peli()->LlamadasMostradas(), 1);
  const QRect agendar = f.Peli()->RectDe("llamada:5352472");
  ASSERT_FALSE(agendar.isEmpty());
  QTest::mouseClick(f.Peli(), Qt::LeftButton, {}, agendar.center());
  ASSERT_TRUE(EsperarHasta([this] { return !hechos_.isEmpty(); }));
  EXPECT_EQ(hechos_, QStringList{"FichaNueva:9"});
  EXPECT_EQ(NombreCliTurno + " " + ApellidoCliTurno, "Jorge Martín");
  EXPECT_EQ(TelCliTurno, "5352472");
}

// The program's own modules answer what no one else does: the message
// catalogue and the supervisor code; a window of a module the program does
// not have yet is announced as not available.
TEST_F(VentanaPrincipal, LosLugaresSinLlenarLosHaceElPrograma) {
  frmPrincipal::FijarEnlaces({});
  frmPrincipal& f = Arrancar(false);
  frmPrincipal::Enlace().cerrarAP = [] {};
  base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick, pass, nivelacceso) VALUES ('3', 'Ana', 'ana', '" +
                 Clave::Hash("rosa") + "', 0)");
  Enviar(f, frmPrincipal::Orden::kClave + QString("rosa"));
  ASSERT_TRUE(EsperarHasta([] { return Iniciado == 1; }));
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  FaltanDatos = {0, 0, 0, 0, 0};
  Enviar(f, frmPrincipal::Orden::kVentas);
  EXPECT_EQ(f.AvisoMostrado(), "Esta función no se encuentra disponible en esta versión.");
  // The notice stands clear of the menu tiles and of the ticket board and the
  // feed, whose rows carry the times.
  ASSERT_FALSE(f.RectAviso().isEmpty());
  for (int i = 0; i < 13; ++i)
    EXPECT_FALSE(f.RectAviso().intersects(f.Peli()->RectDe(QStringLiteral("menu:%1").arg(i)))) << i;
  EXPECT_GE(f.RectAviso().top(), f.Peli()->RectDe(QStringLiteral("menu:12")).bottom()) << "bajo el tablero";
  GuardarCaptura(&f, "principal_aviso_al_pie");
  Enviar(f, frmPrincipal::Orden::kConfiguracion);
  EXPECT_EQ(f.AvisoMostrado(), "Esta función no se encuentra disponible en esta versión.");
  // Entry 6 asks a level-2 code, which the level-0 user has not: the dialog
  // waits, and the settlement comes up once it is granted.
  Enviar(f, frmPrincipal::Orden::kLiquidacion);
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &plataforma::Ventana<frmCodSuperv>());
  ASSERT_NE(FormPendiente, nullptr);
  EXPECT_EQ(FormPendiente->Name(), "frmSueldos");
  PilaVentanas::CerrarForm(plataforma::Ventana<frmCodSuperv>());
  // Frame 47 keeps the message of its own text, also without the language
  // table's row.
  for (const frmMsgBox::DisenoFrame& d : frmMsgBox::Catalogo())
    if (d.numero == 47) {
      EXPECT_EQ(d.texto, "Esta función no se encuentra disponible en esta versión.");
    }
  FaltanDatos = {1, 1, 0, 0, 1};
  Enviar(f, frmPrincipal::Orden::kAsistencia);
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &m);
  EXPECT_EQ(m.FrameAct, kFrameDefinirDatos);
  ASSERT_EQ(m.List1->count(), 2);
  EXPECT_EQ(m.List1->item(0)->text(), "Servicios");
  EXPECT_EQ(m.List1->item(1)->text(), "Clientes");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_aviso");
}

// Three letters in quick succession run one search, half a second after
// the third; the tab chooses what is searched.
TEST_F(VentanaPrincipal, LaBusquedaEsperaMedioSegundoTrasLaUltimaTecla) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  base_.Ejecutar(
      "INSERT INTO tblFact (IdTReal, Item, status, NombCli, ApeCli, Descrip) VALUES "
      "(1, 1, 1, 'Eva', 'Paz', 'Corte'), (2, 1, 1, 'Flor', 'Gil', 'Color')");
  base_.Ejecutar("INSERT INTO tblEmpleados (id, nick) VALUES ('1', 'ana'), ('2', 'bea')");
  Enviar(f, frmPrincipal::Orden::kBuscar);
  EXPECT_TRUE(f.Text1->isVisible());
  ASSERT_TRUE(EsperarHasta([&] { return f.Text1->hasFocus(); }));
  f.SFBotonera->OlvidarLlamadas();
  auto busquedas = [&] {
    int n = 0;
    for (const auto& l : f.SFBotonera->Llamadas()) n += l.nombre == "_root.fifu2";
    return n;
  };
  // Each letter puts the half second off again; the test lets it run out.
  QTest::keyClicks(f.Text1, "fl");
  EXPECT_TRUE(f.Timer5.isActive());
  EXPECT_EQ(f.Timer5.interval(), 500);
  QTest::keyClicks(f.Text1, "o");
  EXPECT_TRUE(f.Timer5.isActive());
  EXPECT_EQ(busquedas(), 0);
  Disparar(f.Timer5);
  ASSERT_TRUE(EsperarHasta([&] { return busquedas() == 1; }));
  EXPECT_FALSE(f.Timer5.isActive());  // one search, nothing more to come
  EXPECT_EQ(busquedas(), 1);
  EXPECT_EQ(f.SFBotonera->GetVariable("id"), "2");
  // Employees' tab.
  Enviar(f, frmPrincipal::Orden::kVistaBusqueda + QString("2"));
  f.Text1->setText("be");
  ASSERT_TRUE(f.Timer5.isActive());
  Disparar(f.Timer5);
  ASSERT_TRUE(EsperarHasta([&] { return f.SFBotonera->GetVariable("Eids") == "bea"; }));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_busqueda");
  // Leaving the box empty puts the placeholder back without a search.
  f.Text1->clear();
  f.Text1->clearFocus();
  EXPECT_EQ(f.Text1->text(), "Buscar...");
  EXPECT_FALSE(f.Text1->font().bold());
}

// The search that runs half a second after the last key reads what was
// typed; a box emptied and left shows its placeholder, and the search then
// is an empty one, which shows everything.
TEST_F(VentanaPrincipal, LaBusquedaUsaLoEscritoYLaCajaVaciaMuestraTodo) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  QStringList buscados;
  frmPrincipal::Servicio().listarTickets = [&](const QString& t) { buscados << t; };
  struct Caso {
    const char* teclas;
    int borradas;
    bool salir;  // the box left before the half second runs out
    const char* buscado;
  } casos[] = {
      {"flo", 0, false, "flo"},
      {"flo", 0, true, "flo"},
      {"flo", 3, false, ""},
      {"flo", 3, true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.borradas) + (c.salir ? " saliendo" : ""));
    Enviar(f, frmPrincipal::Orden::kBuscar);
    ASSERT_TRUE(EsperarHasta([&] { return f.Text1->hasFocus(); }));
    QTest::keyClicks(f.Text1, c.teclas);
    for (int i = 0; i < c.borradas; ++i) QTest::keyClick(f.Text1, Qt::Key_Backspace);
    if (c.salir) f.Text1->clearFocus();
    EXPECT_EQ(f.Text1->text(), c.salir && c.borradas ? "Buscar..." : QString(c.buscado));
    // The half second runs out now.
    ASSERT_TRUE(f.Timer5.isActive());
    buscados.clear();
    f.Timer5.start(0);
    ASSERT_TRUE(EsperarHasta([&] { return !buscados.isEmpty(); }));
    EXPECT_EQ(buscados.last(), c.buscado);
  }
}

TEST_F(VentanaPrincipal, ElTicRelojDeLaVentanaDeArribaYElAvisoDeActualizacion) {
  frmPrincipal& f = Arrancar();
  Ingresar(f);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmRecomend>());
  FuncTurnera::FijarReloj([] { return QDateTime(QDate(2025, 6, 17), QTime(10, 35, 30)); });
  VentanaReloj& v = plataforma::Ventana<VentanaReloj>();
  PilaVentanas::MostrarForm(v);
  v.fallar = true;
  ActualizacionAnunciada = 1;
  VersionNueva = "v211";
  f.Timer1_Timer();
  EXPECT_EQ(v.segundos, 1);
  EXPECT_EQ(v.ultimo.time(), QTime(10, 35, 30));
  // The clock's failure did not stop the tick: the update prompt came, once.
  EXPECT_EQ(f.SFBotonera->GetVariable("vervar"), "v 2.11");
  EXPECT_TRUE(f.Peli()->AvisoActualizacionVisible());
  EXPECT_EQ(ActualizacionAnunciada, 0);
  f.SFBotonera->OlvidarLlamadas();
  f.Timer1_Timer();
  EXPECT_EQ(v.segundos, 2);
  for (const auto& l : f.SFBotonera->Llamadas()) EXPECT_NE(l.nombre, "_root.fifu16");
}

// A grid that cannot be laid out is told and logged; the progress boxes
// shown so far stay, and the program goes on to the login.
TEST_F(VentanaPrincipal, UnaGrillaQueNoSeArmaAvisaYSigue) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, nick, Nombre, ShowTurn) VALUES ('1', 'ana', 'Ana', 1)");
  base_.Ejecutar("DELETE FROM tblFHt");
  base_.Ejecutar("DELETE FROM tblConfig WHERE Ref = 'impuesto'");
  frmPrincipal& f = Arrancar();
  EXPECT_EQ(ErrorGrilla, 1);
  EXPECT_TRUE(f.AvisoMostrado().startsWith("No se pudo armar la grilla de turnos"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.Picture1(i)->isVisible()) << i;
  EXPECT_FALSE(f.Picture1(3)->isVisible());
  ASSERT_TRUE(EsperarHasta([&] { return f.Peli()->EscenaActual() == PeliMenu::Escena::Ingreso; }));
  // The missing tax setting counts as 0 and is in the log, with the grid's failure.
  EXPECT_EQ(TasaImpuesto, 0.0);
  bd::Bd b("prueba");
  bd::Uso u(b);
  const bd::Recordset rs = b.OpenRecordset("SELECT descrip FROM tblLogs ORDER BY orden");
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_TRUE(rs.ValorEn(0, 0).Texto().contains("impuesto"));
  EXPECT_TRUE(rs.ValorEn(1, 0).Texto().contains("grilla"));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_grilla_fallida");
}

// A file damaged where the start-up reads it after opening (the settings):
// the login panel says so in the program's words with what to do, never the
// engine's English, and "Salir" will check the whole file, so the damaged
// file never becomes the backup copy. A password is not checked on it (the
// settings it holds were not read): the panel says the file is the cause.
TEST_F(VentanaPrincipal, UnaBaseDanadaAlArrancarSeDiceEnCastellanoConQueHacer) {
  bd::CerrarTodas();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(base_.RutaBd()).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                 "WHERE name = 'tblConfig'",
                                 -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const qint64 pagina = sqlite3_column_int64(st, 0), tamano = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    // The table's first page written over, as a failing disk would.
    QFile f(base_.RutaBd());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((pagina - 1) * tamano));
    f.write(QByteArray(int(tamano), char(0xA5)));
  }
  // The start-up stops at its first step, before the caller-ID window.
  frmPrincipal& f = Arrancar(false);
  const QString aviso = f.AvisoMostrado();
  EXPECT_EQ(aviso, bd::MensajeBaseDanada(base_.RutaBd(), true));
  EXPECT_TRUE(
      aviso.contains("Salga con «Salir»: la copia de seguridad (Backup.dat) no se reemplaza por una copia "
                     "dañada."))
      << aviso.toStdString();
  EXPECT_TRUE(
      aviso.contains("copie Backup.dat, de la carpeta del programa, en la carpeta de datos con el nombre "
                     "data.mdb"))
      << aviso.toStdString();
  EXPECT_FALSE(aviso.contains("malformed") || aviso.contains("SELECT") || aviso.contains("tblConfig"))
      << aviso.toStdString();
  EXPECT_TRUE(Comprobacion::ComprobacionExigida());
  // No box of how far the start came stands over the notice.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.Picture1(i)->isVisible()) << i;
  ASSERT_TRUE(EsperarHasta([&] { return f.Peli()->EscenaActual() == PeliMenu::Escena::Ingreso; }));
  EXPECT_EQ(Teclear(f, "1234"), "La Base de Datos está dañada.");
  EXPECT_EQ(SesionIniciada, 0);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_base_danada");
}

// A file that lacks a table the start-up reads (edited or restored by hand)
// cannot be used either: the login panel says so as it says a damaged file,
// with the same way back to Backup.dat, and the engine's English and SQL go
// to the error log only. The administrator's right password is not taken for
// a wrong one: the panel says the file is the cause.
TEST_F(VentanaPrincipal, UnaBaseSinUnaTablaAlArrancarSeDiceComoUnaDanada) {
  base_.Ejecutar("DROP TABLE tblConfig");
  frmPrincipal& f = Arrancar(false);
  const QString aviso = f.AvisoMostrado();
  EXPECT_EQ(aviso, bd::MensajeBaseIncompleta(base_.RutaBd(), true));
  EXPECT_TRUE(
      aviso.contains("Salga con «Salir»: la copia de seguridad (Backup.dat) no se reemplaza por una copia "
                     "incompleta."))
      << aviso.toStdString();
  EXPECT_TRUE(aviso.endsWith(bd::ComoRestaurarRespaldo())) << aviso.toStdString();
  EXPECT_FALSE(aviso.contains("no such table") || aviso.contains("SELECT") || aviso.contains("tblConfig"))
      << aviso.toStdString();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.Picture1(i)->isVisible()) << i;
  // Read whole: taller than the room under the brand, it rises over it.
  EXPECT_TRUE(f.rect().contains(f.RectAviso())) << f.RectAviso().bottom() << " " << f.height();
  ASSERT_TRUE(EsperarHasta([&] { return f.Peli()->EscenaActual() == PeliMenu::Escena::Ingreso; }));
  EXPECT_EQ(Teclear(f, "1234"), "La Base de Datos está incompleta.");
  EXPECT_EQ(SesionIniciada, 0);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_base_sin_tabla");
}

// The grid's sheet is laid out at start-up, hidden until the grid window
// hosts it.
// The screen keeps turning while a password is checked: a timer fires in
// the middle of a long check, the panel says it is checking, and Enter
// pressed again (or the password sent again) starts no second check. The
// check is held at a gate until the test has seen all that.
TEST_F(VentanaPrincipal, LaClaveSeCompruebaSinDetenerLaPantallaYUnaSolaVez) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick, pass, nivelacceso) VALUES ('3', 'Ana', 'ana', '" +
                 Clave::Hash("lenta") + "', 1)");
  frmPrincipal& f = Arrancar();
  QLineEdit* clave = f.Peli()->CampoClave();
  ASSERT_TRUE(EsperarHasta([&] { return clave->hasFocus(); }));
  CompuertaPrueba compuerta;
  QTest::keyClicks(QApplication::focusWidget(), "lenta");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(SesionIniciada, 0);  // Enter returned before the answer
  ASSERT_TRUE(compuerta.EsperarLlegadas(1));
  int sesionAlDisparar = -1;
  QTimer::singleShot(0, [&] { sesionAlDisparar = SesionIniciada; });
  ASSERT_TRUE(EsperarHasta([&] { return sesionAlDisparar != -1; }));
  EXPECT_EQ(sesionAlDisparar, 0);  // the timer ran while the check was still on
  EXPECT_TRUE(FuncSql::ComprobandoSesion());
  EXPECT_TRUE(f.Peli()->Comprobando());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "principal_comprobando");
  QTest::keyClicks(QApplication::focusWidget(), "lenta");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Enviar(f, frmPrincipal::Orden::kClave + QString("lenta"));
  compuerta.Abrir();
  ASSERT_TRUE(EsperarHasta([] { return SesionIniciada == 1; }));
  EXPECT_EQ(IdUsuario, "3");
  ASSERT_TRUE(EsperarHasta([] { return Iniciado == 1; }));
  plataforma::EjecutarEventosPendientes();
  EXPECT_EQ(compuerta.Llegadas(), 1);  // one check
  EXPECT_EQ(Logs(), 1);                // one opening logged
  EXPECT_FALSE(f.Peli()->Comprobando());
  EXPECT_FALSE(FuncSql::ComprobandoSesion());
}

TEST_F(VentanaPrincipal, LaHojaDeLaGrillaQuedaArmadaYOculta) {
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, nick, Nombre, ShowTurn, posLT) VALUES ('1', 'ana', 'Ana', 1, 3), "
      "('2', 'bea', 'Beatriz', 1, 7)");
  Arrancar();
  EXPECT_EQ(GrillaSinEmpleados, 0);
  EXPECT_EQ(AltoIntervalo, 445);
  EXPECT_EQ(PrimerCol, 148);  // 09:00 to 21:00 in rows of 15 minutes: 49 rows, 147 row lines
  const HojaGrilla& h = FuncTurnera::Hoja();
  EXPECT_FALSE(h.isVisible());
  ASSERT_EQ(h.Geometria().columnasHoja.size(), 6u);
  EXPECT_EQ(h.Geometria().columnasHoja[1].titulo, "bea");  // the header shows the nick
  EXPECT_EQ(h.Frame1->width(), 600);
  GuardarCaptura(const_cast<HojaGrilla*>(&h), "principal_hoja_grilla");
}

}  // namespace
