// The main-menu movie, driven as the main window drives it (variables and
// plays) and as a finger or a keyboard uses it (real pointer and key events):
// what it shows and which commands it sends.
#define QTEST_QPA_MOUSE_HANDLING
#include "movies/pelimenu.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/globales.h"
#include "platform/listas.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"

namespace {

using peli::PeliMenu;

class Menu : public ::testing::Test {
 protected:
  void Abrir(int ancho, int alto) {
    vistos_.clear();
    host_ = std::make_unique<QWidget>();
    host_->resize(ancho, alto);
    peli_ = new PeliMenu(host_.get());
    peli_->setGeometry(0, 0, ancho, alto);
    spy_ = std::make_unique<QSignalSpy>(peli_, &PeliMenu::FSCommand);
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    ASSERT_TRUE(EsperarHasta([&] { return Comandos().contains("Valor"); }));
  }
  void SetUp() override { Abrir(1024, 768); }

  QStringList Comandos() {
    for (const auto& args : *spy_) vistos_ << args.at(0).toString();
    spy_->clear();
    return vistos_;
  }
  QString Ultimo() {
    const QStringList c = Comandos();
    return c.isEmpty() ? QString() : c.last();
  }
  void Tocar(const QString& control) {
    const QRect r = peli_->RectDe(control);
    ASSERT_FALSE(r.isEmpty()) << control.toStdString();
    QTest::mouseClick(peli_, Qt::LeftButton, {}, r.center());
  }
  // The intro, then the login panel with its box ready for typing.
  void HastaElIngreso() {
    QStringList t;
    for (int i = 0; i < 13; ++i) t << QStringLiteral("Entrada %1").arg(i);
    peli_->SetVariable("titulos", t.join(","));
    peli_->TPlay("_root.ff.fifu");
    ASSERT_TRUE(EsperarHasta([&] { return peli_->EscenaActual() == PeliMenu::Escena::Ingreso; }));
  }
  void Entrar(const QString& login = "Ana::Suárez::/no/existe/NoPic.jpg::1") {
    peli_->SetVariable("Login", login);
    peli_->SetVariable("LoginC", "Encargado");
    peli_->TPlay("_root.fifu8");
  }

  std::unique_ptr<QWidget> host_;
  PeliMenu* peli_ = nullptr;
  std::unique_ptr<QSignalSpy> spy_;
  QStringList vistos_;
};

TEST_F(Menu, AntesDelIngresoNoHayMenu) {
  EXPECT_EQ(peli_->EscenaActual(), PeliMenu::Escena::Inicio);
  HastaElIngreso();
  for (const char* c : {"menu:0", "menu:12", "pestana:0", "busq"}) EXPECT_TRUE(peli_->RectDe(c).isEmpty()) << c;
  EXPECT_FALSE(peli_->RectDe("salir").isEmpty());
  Tocar("salir");
  EXPECT_EQ(Ultimo(), "12");
}

// The masked box has the focus: typing goes straight in and Enter sends the
// login; the box is emptied as it is sent.
TEST_F(Menu, ElTecladoEscribeEnLaClaveYEnterLaEnvia) {
  HastaElIngreso();
  QLineEdit* clave = peli_->CampoClave();
  EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
  ASSERT_TRUE(EsperarHasta([&] { return clave->hasFocus(); }));
  QTest::keyClicks(QApplication::focusWidget(), "Rosa1");
  EXPECT_EQ(clave->text(), "Rosa1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Ultimo(), "LRosa1");
  EXPECT_EQ(clave->text(), "");
}

// The login panel comes with the intro: keys typed before it, while the
// window is dark, and while the brand still rises go into the password box,
// and a touch ends the intro at once.
TEST_F(Menu, LoQueSeEscribeDuranteLaIntroLlegaALaClave) {
  QStringList t;
  for (int i = 0; i < 13; ++i) t << QStringLiteral("Entrada %1").arg(i);
  peli_->SetVariable("titulos", t.join(","));
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));  // as the program's one window is
  // Typed while the window is still dark, before the intro: kept, Enter not.
  QTest::keyClick(host_->windowHandle(), 'x');
  QTest::keyClick(host_->windowHandle(), Qt::Key_Return);
  EXPECT_FALSE(Comandos().contains("Lx"));
  peli_->TPlay("_root.ff.fifu");
  ASSERT_EQ(peli_->EscenaActual(), PeliMenu::Escena::Intro);
  EXPECT_TRUE(peli_->CampoClave()->isVisible());  // the panel is there from the intro's first frame
  // Keys as the window system hands them: to the window, which gives them to
  // its focus.
  QTest::keyClick(host_->windowHandle(), '1');
  QTest::keyClick(host_->windowHandle(), '2');
  EXPECT_EQ(peli_->CampoClave()->text(), "x12");
  GuardarCaptura(host_.get(), "pelimenu_intro");
  QTest::mouseClick(peli_, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(peli_->EscenaActual(), PeliMenu::Escena::Ingreso);
  QTest::keyClick(host_->windowHandle(), '3');
  QTest::keyClick(host_->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(Ultimo(), "Lx123");
}

// Enter sends one password: while it is checked the panel says so and Enter
// again sends nothing; the answer lets the next one go.
TEST_F(Menu, MientrasSeCompruebaLaClaveOtroEnterNoEnviaNada) {
  HastaElIngreso();
  QLineEdit* clave = peli_->CampoClave();
  clave->setText("Rosa1");
  Tocar("entrar");
  EXPECT_TRUE(peli_->Comprobando());
  GuardarCaptura(host_.get(), "pelimenu_comprobando");
  clave->setText("Rosa1");
  QTest::keyClick(clave, Qt::Key_Return);
  Tocar("entrar");
  EXPECT_EQ(Comandos().count("LRosa1"), 1);
  Entrar("NL");
  EXPECT_FALSE(peli_->Comprobando());
  clave->setText("Rosa2");
  QTest::keyClick(clave, Qt::Key_Return);
  EXPECT_EQ(Ultimo(), "LRosa2");
}

// A key that reaches the movie while another window is the active one: the
// box cannot take the focus, the key is typed into it once and Enter sends
// the password once (it used to go round between the box and the movie until
// the stack ran out).
TEST_F(Menu, UnaTeclaConOtraVentanaActivaLlegaUnaVezALaClave) {
  HastaElIngreso();
  QWidget otra;
  otra.show();
  otra.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
  ASSERT_FALSE(peli_->CampoClave()->hasFocus());
  peli_->CampoClave()->setText("Rosa");
  QKeyEvent uno(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  QCoreApplication::sendEvent(peli_, &uno);
  EXPECT_EQ(peli_->CampoClave()->text(), "Rosa1");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(peli_, &enter);
  EXPECT_EQ(Comandos().count("LRosa1"), 1);
}

TEST_F(Menu, ElTecladoEnPantallaEscribeSinQuitarElFoco) {
  HastaElIngreso();
  for (const char* t : {"tecla:1", "tecla:2", "tecla:3", "tecla:borrar", "tecla:ABC", "tecla:mayus", "tecla:ñ",
                        "tecla:mayus", "tecla:a", "tecla:123", "tecla:9"})
    Tocar(t);
  EXPECT_EQ(peli_->CampoClave()->text(), "12Ña9");
  EXPECT_TRUE(peli_->CampoClave()->hasFocus());
  Tocar("entrar");
  EXPECT_EQ(Ultimo(), "L12Ña9");
}

TEST_F(Menu, UnaClaveRechazadaDejaElPanelYUnaAceptadaMuestraElMenu) {
  HastaElIngreso();
  Entrar("NL");
  EXPECT_EQ(peli_->EscenaActual(), PeliMenu::Escena::Ingreso);
  EXPECT_FALSE(Comandos().contains("Empezar"));
  GuardarCaptura(host_.get(), "pelimenu_clave_incorrecta");
  Entrar();
  EXPECT_EQ(peli_->EscenaActual(), PeliMenu::Escena::Menu);
  // "Empezar" comes once the panel is gone and the board is in.
  ASSERT_TRUE(EsperarHasta([&] { return Comandos().contains("Empezar"); }));
  EXPECT_EQ(Comandos().count("Empezar"), 1);
  Tocar("menu:7");
  EXPECT_EQ(Ultimo(), "7");
  Tocar("menu:12");
  EXPECT_EQ(Ultimo(), "12");
  Tocar("pestana:2");
  EXPECT_EQ(Ultimo(), "Bvis2");
  Tocar("busq");
  EXPECT_EQ(Ultimo(), "busq");
  // Another employee takes the desk: the login panel over the menu, with a
  // way back; a second login reports itself again.
  Tocar("usuario");
  EXPECT_EQ(peli_->EscenaActual(), PeliMenu::Escena::Ingreso);
  Tocar("volver");
  EXPECT_EQ(peli_->EscenaActual(), PeliMenu::Escena::Menu);
  Tocar("usuario");
  Entrar("Bea::Luna::/x/NoPic.jpg::0");
  ASSERT_TRUE(EsperarHasta([&] { return Comandos().count("Empezar") == 2; }));
}

// A tile acts when the finger lifts inside it: the touch that lands on it
// sends nothing yet, and one that slides off before it lifts (a scroll, a
// miss) sends nothing at all.
TEST_F(Menu, LasEntradasActuanAlSoltarDentroDeLaTecla) {
  HastaElIngreso();
  Entrar();
  ASSERT_TRUE(EsperarHasta([&] { return Comandos().contains("Empezar"); }));
  for (int entrada : {12, 4}) {
    SCOPED_TRACE(entrada);
    const QRect r = peli_->RectDe(QStringLiteral("menu:%1").arg(entrada));
    ASSERT_FALSE(r.isEmpty());
    vistos_.clear();
    const QPoint fuera(r.left() - 4, r.top() - 4);
    QTest::mousePress(peli_, Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(Comandos().isEmpty());
    QTest::mouseMove(peli_, fuera);
    QTest::mouseRelease(peli_, Qt::LeftButton, {}, fuera);
    EXPECT_TRUE(Comandos().isEmpty());
    QTest::mouseMove(peli_, r.center());
    QTest::mousePress(peli_, Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(Comandos().isEmpty());
    QTest::mouseRelease(peli_, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(Comandos(), QStringList{QString::number(entrada)});
    QTest::mouseMove(peli_, QPoint(1, 1));
  }
}

TEST_F(Menu, ElTableroMuestraVeinteTicketsPorPagina) {
  HastaElIngreso();
  Entrar();
  QStringList ids, servicios, nombres, precios, fotos, colores;
  for (int i = 1; i <= 25; ++i) {
    ids << QString::number(100 + i);
    servicios << "Corte10;;Color01";
    nombres << QStringLiteral("Cliente %1").arg(i);
    precios << "150.5";
    fotos << "/x/fotos/Sistema/NoPic.jpg";
    colores << (i % 2 ? "1" : "0");
  }
  const std::pair<const char*, QString> vars[] = {{"canttkT", "25"},
                                                  {"canttk", "20"},
                                                  {"id", ids.join("::")},
                                                  {"servicios", servicios.join("::")},
                                                  {"nombre", nombres.join("::")},
                                                  {"precios", precios.join("::")},
                                                  {"foto", fotos.join("::")},
                                                  {"tckcolor", colores.join("::")}};
  for (const auto& [n, v] : vars) peli_->SetVariable(n, v);
  peli_->TPlay("_root.fifu2");
  EXPECT_EQ(peli_->TicketsMostrados(), 20);
  Tocar("ticket:101");
  EXPECT_EQ(Ultimo(), "T101");
  EXPECT_TRUE(peli_->RectDe("ticket:121").isEmpty());
  Tocar("pagina:+");
  EXPECT_EQ(peli_->PaginaTablero(), 1);
  EXPECT_EQ(peli_->TicketsMostrados(), 5);
  Tocar("ticket:123");
  EXPECT_EQ(Ultimo(), "T123");
  // An empty board: the lists are not sent again, and nothing is shown.
  peli_->SetVariable("canttkT", "0");
  peli_->TPlay("_root.fifu2");
  EXPECT_EQ(peli_->TicketsMostrados(), 0);
  EXPECT_EQ(peli_->PaginaTablero(), 0);
}

TEST_F(Menu, LaListaDeTurnosLaTiraYElRegistro) {
  HastaElIngreso();
  Entrar();
  peli_->SetVariable("canttur", "2");
  peli_->SetVariable("Tid", "55::56");
  peli_->SetVariable("Tnombre", "Eva::Flor");
  peli_->SetVariable("Tfecha", "17/06/2025::18/06/2025");
  peli_->SetVariable("Thora", "13:30:00::09:00:00");
  peli_->SetVariable("Trest", "Corte::Color");
  peli_->SetVariable("Trecurso", "ana::bea");
  peli_->TPlay("_root.fifu3");
  EXPECT_EQ(peli_->TurnosMostrados(), 2);
  Tocar("turno:56");
  EXPECT_EQ(Ultimo(), "A56");
  // Names and services as typed, "::" inside them included, each in its row.
  QString nombres, servicios;
  listas::AgregarItem(nombres, "Ana::B");
  nombres += "::";
  listas::AgregarItem(nombres, "Berta");
  listas::AgregarItem(servicios, "Brushing::largo");
  servicios += "::Corte";
  peli_->SetVariable("Tnombre", nombres);
  peli_->SetVariable("Trest", servicios);
  peli_->TPlay("_root.fifu3");
  EXPECT_EQ(peli_->FilaTurno(0), (QStringList{"Ana::B", "17/06/2025", "13:30:00", "Brushing::largo", "ana"}));
  EXPECT_EQ(peli_->FilaTurno(1), (QStringList{"Berta", "18/06/2025", "09:00:00", "Corte", "bea"}));
  peli_->SetVariable("canttur", "0");
  peli_->TPlay("_root.fifu3");
  EXPECT_EQ(peli_->TurnosMostrados(), 0);

  peli_->SetVariable("Eids", "ana::bea");
  peli_->SetVariable("efoto", "\\fotos\\a.jpg::\\fotos\\Sistema\\NoPic.jpg");
  peli_->SetVariable("Ecanservs", "2::0");
  peli_->TPlay("_root.fifu12");
  EXPECT_EQ(peli_->EmpleadosMostrados(), 2);
  Tocar("emp:bea");
  EXPECT_EQ(Ultimo(), "Espbea");

  peli_->SetVariable("_root.log.logt.text", "10:02:00: segunda\n10:01:00: primera\n");
  EXPECT_EQ(peli_->LineasLog(), (QStringList{"10:02:00: segunda", "10:01:00: primera"}));
  EXPECT_EQ(peli_->GetVariable("_root.log.logt.text"), "10:02:00: segunda\n10:01:00: primera\n");
}

// A log line longer than the panel is wide goes on below, whole, at either
// screen size; a short one keeps its single row.
TEST_F(Menu, UnaLineaLargaDelRegistroSeLeeEntera) {
  for (const QSize tam : {QSize(1024, 768), QSize(1920, 1080)}) {
    Abrir(tam.width(), tam.height());
    HastaElIngreso();
    Entrar();
    peli_->SetVariable("_root.log.logt.text",
                       "10:23:40: Comprobación semanal de la Base de Datos: sin problemas.\nTicket: 2 abierto - "
                       "10:23:40\n");
    EXPECT_GE(peli_->FilasLog(0), 2) << tam.width();
    EXPECT_EQ(peli_->FilasLog(1), 1) << tam.width();
  }
}

// The strip's badge counts the employees shown: a search that filters the
// strip draws the badge again with the new count.
TEST_F(Menu, LaCuentaDelEquipoSigueALaTiraFiltrada) {
  HastaElIngreso();
  Entrar();
  ASSERT_TRUE(EsperarHasta([&] { return Comandos().contains("Empezar"); }));
  auto tira = [&](const char* nicks, const char* fotos, const char* pendientes) {
    peli_->SetVariable("Eids", nicks);
    peli_->SetVariable("efoto", fotos);
    peli_->SetVariable("Ecanservs", pendientes);
    peli_->TPlay("_root.fifu12");
  };
  tira("ana::bea::caro", "\\x\\NoPic.jpg::\\x\\NoPic.jpg::\\x\\NoPic.jpg", "0::0::0");
  QCoreApplication::processEvents();
  ASSERT_FALSE(peli_->RectDe("equipo").isEmpty());
  // What the movie draws from now on.
  class Pintado : public QObject {
   public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } pintado;
  peli_->installEventFilter(&pintado);
  tira("bea", "\\x\\NoPic.jpg", "0");
  EXPECT_EQ(peli_->EmpleadosMostrados(), 1);
  const QRect badge = peli_->RectDe("equipo");
  ASSERT_FALSE(badge.isEmpty());
  EXPECT_TRUE(EsperarHasta([&] { return pintado.region.contains(badge); }));
  // Nobody shown: no badge, and the old one is painted over.
  pintado.region = QRegion();
  tira("", "", "");
  EXPECT_TRUE(peli_->RectDe("equipo").isEmpty());
  EXPECT_TRUE(EsperarHasta([&] { return pintado.region.contains(badge); }));
  peli_->removeEventFilter(&pintado);
}

TEST_F(Menu, LaLlamadaYElAvisoDeActualizacion) {
  HastaElIngreso();
  Entrar();
  peli_->SetVariable("CIDnom", "Eva Paz");
  peli_->SetVariable("CIDtel", "5550101");
  peli_->SetVariable("CIDtit", "Llamada de");
  peli_->SetVariable("CIDfot", "/x/NoPic.jpg");
  peli_->TPlay("_root.fifu9");
  peli_->SetVariable("CIDnom", "");
  peli_->SetVariable("CIDtel", "5550999");
  peli_->TPlay("_root.fifu9");
  EXPECT_EQ(peli_->LlamadasMostradas(), 2);
  Tocar("llamada_cerrar:5550999");
  // The closed call leaves when the event loop gets to it, however busy the machine.
  EXPECT_TRUE(EsperarHasta([&] { return peli_->LlamadasMostradas() == 1; }));
  Tocar("llamada:5550101");
  EXPECT_EQ(Ultimo(), "xtel5550101");
  EXPECT_EQ(peli_->LlamadasMostradas(), 0);

  peli_->SetVariable("vervar", "v 2.11");
  peli_->TPlay("_root.fifu16");
  EXPECT_TRUE(peli_->AvisoActualizacionVisible());
  Tocar("upd:no");
  EXPECT_FALSE(peli_->AvisoActualizacionVisible());
  EXPECT_NE(Ultimo(), "UPD");
  peli_->TPlay("_root.fifu16");
  Tocar("upd:si");
  EXPECT_EQ(Ultimo(), "UPD");
  EXPECT_FALSE(peli_->AvisoActualizacionVisible());
}

// The search box's ring follows the window's plays.
TEST_F(Menu, LaBusquedaSeResaltaYSeApaga) {
  HastaElIngreso();
  Entrar();
  peli_->TPlay("_root.fifu13");
  ASSERT_TRUE(EsperarHasta([&] { return peli_->BusquedaResaltada(); }));
  peli_->TPlay("_root.fifu14");
  ASSERT_TRUE(EsperarHasta([&] { return !peli_->BusquedaResaltada(); }));
  // The window's search box goes inside the movie's frame.
  EXPECT_TRUE(peli_->RectDe("busq").contains(peli_->RectBusqueda()));
}

// What a person sees, at the two screens the desk may have.
TEST_F(Menu, CapturasDeLaPantallaPrincipal) {
  for (QSize t : {QSize(1024, 768), QSize(1920, 1080)}) {
    Abrir(t.width(), t.height());
    HastaElIngreso();
    const QString sufijo = QStringLiteral("_%1x%2").arg(t.width()).arg(t.height());
    GuardarCaptura(host_.get(), "pelimenu_ingreso" + sufijo);
    Tocar("tecla:ABC");
    GuardarCaptura(host_.get(), "pelimenu_ingreso_letras" + sufijo);
    Entrar("Ana::Suárez::/no/existe/NoPic.jpg::1");
    peli_->SetVariable("canttkT", "3");
    peli_->SetVariable("id", "101::102::103");
    peli_->SetVariable("servicios",
                       "Corte de pelo10;;Brushing00::Color completo01::Mechas00;;Manicura10;;Peinado00;;"
                       "Lavado00;;Tratamiento00");
    peli_->SetVariable("nombre", "Eva Paz::Flor Gil::Julia Martínez Echeverría");
    peli_->SetVariable("precios", "43::60::143.5");
    peli_->SetVariable("foto", "/x/NoPic.jpg::/x/NoPic.jpg::/x/NoPic.jpg");
    peli_->SetVariable("tckcolor", "0::1::0");
    peli_->TPlay("_root.fifu2");
    peli_->SetVariable("canttur", "3");
    peli_->SetVariable("Tid", "1::2::3");
    peli_->SetVariable("Tnombre", "Eva::Flor::Gustavo");
    peli_->SetVariable("Tfecha", QDate::currentDate().toString("dd/MM/yyyy") +
                                     "::" + QDate::currentDate().addDays(1).toString("dd/MM/yyyy") + "::01/01/2030");
    peli_->SetVariable("Thora", "10:30:00::11:00:00::09:15:00");
    peli_->SetVariable("Trest", "Corte de pelo::Color completo::Manicura");
    peli_->SetVariable("Trecurso", "ana::bea::caro");
    peli_->TPlay("_root.fifu3");
    peli_->SetVariable("Eids", "ana::bea::caro");
    peli_->SetVariable("efoto", "\\x\\NoPic.jpg::\\x\\NoPic.jpg::\\x\\NoPic.jpg");
    peli_->SetVariable("Ecanservs", "1::0::4");
    peli_->TPlay("_root.fifu12");
    peli_->SetVariable("_root.log.logt.text", "10:02:00: Apertura\n");
    peli_->SetVariable("txtqzver.text", "v 1.00");
    peli_->SetVariable("CIDnom", "Eva Paz");
    peli_->SetVariable("CIDtel", "5550101");
    peli_->SetVariable("CIDtit", "Llamada de");
    peli_->TPlay("_root.fifu9");
    ASSERT_TRUE(EsperarHasta([&] { return Comandos().contains("Empezar"); }));
    EXPECT_EQ(peli_->TicketsMostrados(), 3);
    GuardarCaptura(host_.get(), "pelimenu_menu" + sufijo);
    peli_->SetVariable("vervar", "v 2.11");
    peli_->TPlay("_root.fifu16");
    GuardarCaptura(host_.get(), "pelimenu_actualizacion" + sufijo);
  }
}

}  // namespace
