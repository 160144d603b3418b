// The toolbar and the one-button movies, driven by real pointer events through
// the window, as a finger on the touch screen would.
#define QTEST_QPA_MOUSE_HANDLING
#include "movies/pelibotonera.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "movies/botones.h"
#include "movies/pelibotoncombo.h"
#include "movies/pelibotontexto.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"

namespace {

struct Disposicion {
  QString titulos, x, y, w, h, enables;
  QString ctitulos, cx, cy, cw, ch, cenables;
};

// Three big buttons in a row, one selector.
Disposicion Basica() {
  return {"Guardar,Borrar,Salir",
          "20,110,200",
          "60,60,60",
          "80,80,80",
          "40,40,40",
          "1,1,1",
          "Cmb1",
          "300",
          "60",
          "28",
          "20",
          "1"};
}

class Botonera : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(800, 500);
    host_.setAutoFillBackground(true);
    QPalette pal = host_.palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    host_.setPalette(pal);
    caja_ = new QLineEdit(&host_);
    caja_->setGeometry(20, 200, 260, 30);
    NuevaBotonera();
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  }

  // Each load of a window starts a new toolbar.
  void NuevaBotonera() {
    spy_.reset();
    delete peli_;
    peli_ = new PeliBotonera(&host_);
    peli_->setGeometry(0, 0, 800, 500);
    peli_->show();
    spy_ = std::make_unique<QSignalSpy>(peli_, &PeliBotonera::FSCommand);
  }

  // The window's answer to "Valor", in the order every window uses.
  void Responder(const Disposicion& d) {
    const std::pair<const char*, QString> vars[] = {
        {"titulos", d.titulos},   {"x", d.x},   {"y", d.y},   {"w", d.w},   {"h", d.h},   {"enables", d.enables},
        {"Ctitulos", d.ctitulos}, {"Cx", d.cx}, {"Cy", d.cy}, {"Cw", d.cw}, {"Ch", d.ch}, {"Cenables", d.cenables}};
    for (const auto& [n, v] : vars) peli_->SetVariable(n, v);
    peli_->TPlay("_root.fifu5");
  }

  QStringList Comandos() {
    QStringList c;
    for (const auto& args : *spy_) c << args.at(0).toString();
    spy_->clear();
    return c;
  }

  void Presionar(QPoint p) { QTest::mousePress(&host_, Qt::LeftButton, {}, p); }
  void Soltar(QPoint p) { QTest::mouseRelease(&host_, Qt::LeftButton, {}, p); }
  void Tocar(QPoint p) {
    Presionar(p);
    Soltar(p);
  }
  void Mover(QPoint p) { QTest::mouseMove(&host_, p); }
  QPoint Centro(const QString& boton) { return peli_->RectBoton(boton).center(); }
  // No button's highlight is still fading or climbing back.
  bool LucesQuietas() {
    const auto botones = host_.findChildren<peli::Boton*>();
    return std::none_of(botones.begin(), botones.end(), [](peli::Boton* b) { return b->Luz().Animando(); });
  }

  QWidget host_;
  QLineEdit* caja_ = nullptr;
  PeliBotonera* peli_ = nullptr;
  std::unique_ptr<QSignalSpy> spy_;
};

TEST_F(Botonera, PideLaDisposicionUnaVezYConstruyeLoQueRecibe) {
  ASSERT_TRUE(EsperarHasta([&] { return spy_->count() > 0; }));
  Asentar();
  ASSERT_EQ(Comandos(), QStringList{"Valor"});
  EXPECT_EQ(spy_->isEmpty(), true);

  Responder(Basica());
  EXPECT_EQ(peli_->RectBoton("Guardar"), QRect(20, 60, 80, 40));
  EXPECT_EQ(peli_->RectBoton("Borrar"), QRect(110, 60, 80, 40));
  EXPECT_EQ(peli_->RectBoton("Salir"), QRect(200, 60, 80, 40));
  EXPECT_EQ(peli_->RectBoton("Cmb1"), QRect(300, 60, 28, 20));
  // Icons in the top-right corner: 7 pixels from the edge and between them.
  EXPECT_EQ(peli_->RectBoton("ayuda"), QRect(800 - 31 - 7, 4, 31, 23));
  EXPECT_EQ(peli_->RectBoton("teclado"), QRect(800 - 31 - 31 - 14, 4, 31, 23));
  EXPECT_EQ(peli_->GetVariable("labels"), "Guardar,Borrar,Salir");
  EXPECT_EQ(peli_->GetVariable("enables1"), "1,1,1");
  EXPECT_EQ(peli_->GetVariable("Clabels"), "Cmb1");
  EXPECT_EQ(peli_->GetVariable("Cenables1"), "1");
  EXPECT_EQ(peli_->GetVariable("Arranque"), "0");
  EXPECT_EQ(peli_->GetVariable("ClickAnterior"), "0");

  Tocar(Centro("Borrar"));
  Tocar(Centro("Cmb1"));
  Tocar(Centro("Salir"));
  Tocar(Centro("Guardar"));
  EXPECT_EQ(Comandos(), (QStringList{"1", "C0", "2", "0"}));
  EXPECT_EQ(peli_->GetVariable("ClickAnterior"), "1");
  Mover(QPoint(500, 400));
  EsperarHasta([&] { return LucesQuietas(); });  // let the highlight go
  GuardarCaptura(&host_, "botonera_basica");
}

TEST_F(Botonera, UnaBotoneraLlenaInformaCadaIndice) {
  // A column of ten buttons beside the window's boxes, as the ticket window has.
  const QStringList titulos = {"Nuevo ticket", "Agregar servicio", "Agregar producto", "Quitar línea",    "Descuento",
                               "Cobrar",       "Imprimir",         "Configuración",    "Cancelar ticket", "Volver"};
  QStringList x, y, w, h, en;
  for (int i = 0; i < titulos.size(); ++i) {
    x << QString::number(i < 5 ? 620 : 706);
    y << QString::number(60 + (i % 5) * 48);
    w << "80";
    h << "40";
    en << "1";
  }
  Responder({titulos.join(","), x.join(","), y.join(","), w.join(","), h.join(","), en.join(","), "Cmb1,Flu2,Fld3",
             "300,340,370", "60,60,60", "28,25,25", "20,25,25", "1,1,1"});
  EXPECT_EQ(peli_->BotonesGrandesVisibles(), 10);
  Asentar();
  Comandos();
  QStringList esperados;
  for (int i = 0; i < titulos.size(); ++i) {
    Tocar(Centro(titulos[i]));
    esperados << QString::number(i);
  }
  EXPECT_EQ(Comandos(), esperados);
  Mover(QPoint(400, 450));
  EsperarHasta([&] { return LucesQuietas(); });
  GuardarCaptura(&host_, "botonera_columna");
}

TEST_F(Botonera, LaMascaraGuardadaAntesDeConstruirGana) {
  peli_->SetVariable("enables", "1,0");
  peli_->SetVariable("Cenables", "0");
  peli_->TPlay("_root.fifu2");
  EXPECT_EQ(peli_->GetVariable("enables1"), "1,0");
  EXPECT_EQ(peli_->BotonesGrandesVisibles(), 0);  // stored, nothing drawn yet

  Disposicion d{"Uno,Dos", "20,110", "60,60", "80,80", "40,40", "1,1", "Cmb1", "300", "60", "28", "20", "1"};
  Responder(d);
  EXPECT_FALSE(peli_->RectBoton("Uno").isEmpty());
  EXPECT_TRUE(peli_->RectBoton("Dos").isEmpty());
  EXPECT_TRUE(peli_->RectBoton("Cmb1").isEmpty());
  EXPECT_EQ(peli_->GetVariable("enables1"), "1,0");
  EXPECT_EQ(peli_->GetVariable("Cenables1"), "0");
  EXPECT_EQ(peli_->GetVariable("Arranque"), "0");

  // After the build a mask change redraws the same buttons in the same places.
  peli_->SetVariable("enables", "0,1");
  peli_->SetVariable("Cenables", "1");
  peli_->TPlay("_root.fifu2");
  EXPECT_TRUE(peli_->RectBoton("Uno").isEmpty());
  EXPECT_EQ(peli_->RectBoton("Dos"), QRect(110, 60, 80, 40));
  EXPECT_EQ(peli_->RectBoton("Cmb1"), QRect(300, 60, 28, 20));
}

TEST_F(Botonera, UnaPulsacionPorEntradaEnUnBotonGrande) {
  Responder(Basica());
  Asentar();
  Comandos();
  const QPoint guardar = Centro("Guardar");
  Tocar(guardar);
  Tocar(guardar);
  Tocar(guardar + QPoint(10, 5));  // still inside: the pointer never left
  EXPECT_EQ(Comandos(), QStringList{"0"});

  Tocar(Centro("Borrar"));  // entering another button clears the flag
  EXPECT_EQ(Comandos(), QStringList{"1"});

  Mover(QPoint(500, 400));  // out and back in
  Mover(guardar);
  Tocar(guardar);
  EXPECT_EQ(Comandos(), QStringList{"0"});

  // Small buttons have no such rule.
  Tocar(Centro("Cmb1"));
  Tocar(Centro("Cmb1"));
  EXPECT_EQ(Comandos(), (QStringList{"C0", "C0"}));
}

TEST_F(Botonera, UnTituloRepetidoInformaElIndiceMenor) {
  struct Caso {
    const char* enables;
    const char* boton;  // by its left edge
    int x;
    QString esperado;
  };
  const Caso casos[] = {
      {"1,1,1", "tercero", 200, "0"},
      {"1,1,1", "primero", 20, "0"},
      {"0,1,1", "tercero", 200, "2"},  // a hidden button with the caption does not count
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.enables) + " " + c.boton);
    NuevaBotonera();
    Responder({"Ir,Otro,Ir", "20,110,200", "60,60,60", "80,80,80", "40,40,40", c.enables, "Cmb1", "300", "60", "28",
               "20", "1"});
    Mover(QPoint(500, 400));
    Comandos();
    Tocar(QPoint(c.x + 40, 80));
    EXPECT_EQ(Comandos(), QStringList{c.esperado});
  }
}

TEST_F(Botonera, SinBotonesGrandesQuedanLosIconosYLaVentanaDebajoSigueUsable) {
  Responder({"Uno,Dos,Tres", "20,20,20", "200,60,110", "80,80,80", "40,40,40", "0,0,0", "Cmb1", "300", "60", "28", "20",
             "0"});
  EXPECT_EQ(peli_->BotonesGrandesVisibles(), 0);
  EXPECT_FALSE(peli_->RectBoton("ayuda").isEmpty());
  EXPECT_FALSE(peli_->RectBoton("teclado").isEmpty());
  Asentar();
  Comandos();

  // Where the first button would be lies the window's own text box: it gets the press.
  Tocar(QPoint(60, 215));
  EXPECT_TRUE(caja_->hasFocus());
  QTest::keyClicks(caja_, "hola");
  EXPECT_EQ(caja_->text(), "hola");
  EXPECT_TRUE(Comandos().isEmpty());
  GuardarCaptura(&host_, "botonera_sin_botones");
}

TEST_F(Botonera, LosBotonesChicosTienenElTamanoDeSuClase) {
  // Cw and Ch say 99 everywhere; each kind keeps its own size. An unknown
  // prefix creates nothing but still takes its index.
  Responder({"Uno", "20", "60", "80", "40", "1", "Cmb1,Flu2,Fld3,rab4,rar5,zzz6,rat7,rad8,lup9,vol0",
             "20,60,100,140,180,220,260,310,360,410", "150,150,150,150,150,150,150,150,150,150",
             "99,99,99,99,99,99,99,99,99,99", "99,99,99,99,99,99,99,99,99,99", "1,1,1,1,1,1,1,1,1,1"});
  const std::pair<const char*, QSize> tamanos[] = {{"Cmb1", {28, 20}}, {"Flu2", {25, 25}}, {"Fld3", {25, 25}},
                                                   {"rab4", {25, 25}}, {"rar5", {25, 25}}, {"rat7", {40, 25}},
                                                   {"rad8", {40, 25}}, {"lup9", {40, 25}}, {"vol0", {40, 25}}};
  for (const auto& [nombre, tam] : tamanos) EXPECT_EQ(peli_->RectBoton(nombre).size(), tam) << nombre;
  EXPECT_TRUE(peli_->RectBoton("zzz6").isEmpty());
  Asentar();
  Comandos();
  Tocar(Centro("rat7"));
  Tocar(Centro("vol0"));
  Tocar(QPoint(230, 160));  // where zzz6 would be: nothing
  EXPECT_EQ(Comandos(), (QStringList{"C6", "C9"}));
  GuardarCaptura(&host_, "botonera_botones_chicos");
}

TEST_F(Botonera, UnBotonChicoOcultoNoSeVeNiInformaPeroCuentaSuIndice) {
  Responder({"Uno", "20", "60", "80", "40", "1", "Cmb1,Cmb2,Cmb3", "300,340,380", "60,60,60", "28,28,28", "20,20,20",
             "1,0,1"});
  EXPECT_TRUE(peli_->RectBoton("Cmb2").isEmpty());
  Asentar();
  Comandos();
  Tocar(QPoint(354, 70));  // where Cmb2 would be
  Tocar(Centro("Cmb3"));
  EXPECT_EQ(Comandos(), QStringList{"C2"});
}

TEST_F(Botonera, LosIconosInformanAlSoltar) {
  Responder(Basica());
  Asentar();
  Comandos();
  for (const QString icono : {"ayuda", "teclado"}) {
    const QPoint c = Centro(icono);
    Presionar(c);
    EXPECT_TRUE(Comandos().isEmpty()) << icono.toStdString();
    Soltar(c);
    EXPECT_EQ(Comandos(), QStringList{icono});
    // A press that slides off the icon before it is lifted reports nothing.
    Presionar(c);
    QTest::mouseMove(&host_, QPoint(400, 300));
    Soltar(QPoint(400, 300));
    EXPECT_TRUE(Comandos().isEmpty()) << icono.toStdString();
  }
}

// Every kind of toolbar button acts when the finger lifts inside it: the
// press alone sends nothing and shows the button held down (a big button
// lit however long it is held); a press slid off the button before it lifts
// sends nothing at all, and the button no longer shows it held.
TEST_F(Botonera, CadaBotonActuaAlSoltarDentroYNadaSiElDedoSeDesliza) {
  Disposicion d = Basica();
  d.ctitulos = "Cmb1,Flu2,vol3";
  d.cx = "300,340,380";
  d.cy = "60,60,60";
  d.cw = "28,25,40";
  d.ch = "20,25,25";
  d.cenables = "1,1,1";
  Responder(d);
  auto* texto = new PeliBotonTexto(&host_);
  texto->move(400, 300);
  texto->show();
  auto* combo = new PeliBotonCombo(&host_);
  combo->move(560, 300);
  combo->show();
  QSignalSpy sTexto(texto, &plataforma::Pelicula::FSCommand);
  QSignalSpy sCombo(combo, &plataforma::Pelicula::FSCommand);
  Asentar();
  Comandos();
  // What each movie sent, one list for the three.
  auto enviados = [&] {
    QStringList c = Comandos();
    for (QSignalSpy* s : {&sTexto, &sCombo}) {
      for (const auto& a : *s) c << a.at(0).toString() + "/" + a.at(1).toString();
      s->clear();
    }
    return c;
  };
  struct Caso {
    const char* boton;
    QPoint centro;  // in the host
    QString comando;
  };
  const Caso casos[] = {
      {"grande", Centro("Borrar"), "1"},
      {"selector", Centro("Cmb1"), "C0"},
      {"flecha", Centro("Flu2"), "C1"},
      {"volver", Centro("vol3"), "C2"},
      {"ayuda", Centro("ayuda"), "ayuda"},
      {"teclado", Centro("teclado"), "teclado"},
      {"botón de texto", texto->geometry().topLeft() + texto->RectBoton().center(), "ITEMN/01"},
      {"botón selector", combo->geometry().topLeft() + combo->RectBoton().center(), "ITEMN/01"},
  };
  const QPoint fuera(700, 450);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.boton);
    auto* boton = qobject_cast<peli::Boton*>(host_.childAt(c.centro));
    ASSERT_NE(boton, nullptr);
    Mover(fuera);
    Presionar(c.centro);
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_TRUE(boton->Apretado());
    if (c.comando == "1") {
      // The flash of the entry fades; the held button stays lit.
      EXPECT_TRUE(EsperarHasta([&] { return !boton->Luz().Animando(); }));
      EXPECT_GE(boton->Luz().Opacidad(), peli::Resaltado::kSostenido);
    }
    // Slid off: no longer held, and lifting there does nothing.
    Mover(fuera);
    EXPECT_FALSE(boton->Apretado());
    Soltar(fuera);
    EXPECT_TRUE(enviados().isEmpty());
    // Pressed and lifted inside: the button's command, once.
    Mover(c.centro);
    Presionar(c.centro);
    EXPECT_TRUE(enviados().isEmpty());
    Soltar(c.centro);
    EXPECT_EQ(enviados(), QStringList{c.comando});
    EXPECT_FALSE(boton->Apretado());
  }
  Mover(fuera);
}

TEST_F(Botonera, LaVentanaPuedeCambiarLaMascaraDesdeElComando) {
  // A window that switches its buttons while handling a press: the button that
  // was pressed is replaced under the pointer.
  Responder(Basica());
  Asentar();
  Comandos();
  QObject::connect(peli_, &PeliBotonera::FSCommand, peli_, [&](const QString& c, const QString&) {
    if (c != "0") return;
    peli_->SetVariable("enables", "0,1,1");
    peli_->TPlay("_root.fifu2");
  });
  Tocar(Centro("Guardar"));
  Asentar();
  EXPECT_TRUE(peli_->RectBoton("Guardar").isEmpty());
  Tocar(Centro("Borrar"));
  EXPECT_EQ(Comandos(), (QStringList{"0", "1"}));
}

TEST_F(Botonera, AlEntrarElBotonDestellaYSeApaga) {
  Responder(Basica());
  auto botones = peli_->findChildren<peli::BotonGrande*>();
  peli::BotonGrande* guardar = nullptr;
  for (auto* b : botones)
    if (b->Titulo() == "Guardar" && !b->isHidden()) guardar = b;
  ASSERT_NE(guardar, nullptr);
  Mover(Centro("Guardar"));
  ASSERT_TRUE(guardar->Luz().Visible());
  EXPECT_GT(guardar->Luz().Opacidad(), 0.8);
  EXPECT_TRUE(guardar->Luz().Animando());
  GuardarCaptura(&host_, "botonera_destello");
  EXPECT_TRUE(EsperarHasta([&] { return !guardar->Luz().Animando(); }));
  EXPECT_EQ(guardar->Luz().Opacidad(), 0.0);
  Mover(QPoint(500, 400));
  EXPECT_FALSE(guardar->Luz().Visible());
}

TEST(TituloDeBoton, UnaLineaBajaLaCajaYDosLaAgrandanSinCortarNada) {
  struct Caso {
    QString titulo;
    int lineas;
  };
  const Caso casos[] = {
      {"Salir", 1},
      {"Nuevo turno", 2},
      {"Configuración", 1},  // one long word: the type shrinks, the word stays whole
      {"Guardar y cerrar ticket", 2},
      {"Lista de espera de empleados", 2},
      {"Imprimir etiquetas", 2},
  };
  const QString familia = QApplication::font().family();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo.toStdString());
    const auto d = peli::BotonGrande::Disponer(c.titulo, familia);
    ASSERT_EQ(d.lineas.size(), c.lineas);
    EXPECT_EQ(d.caja, c.lineas == 1 ? QRectF(3, 16, 75, 29) : QRectF(3, 3.75, 75, 37));
    EXPECT_EQ(d.lineas.join(" "), c.titulo);
    QFont f(familia);
    f.setBold(true);
    f.setPixelSize(d.pixeles);
    const QFontMetricsF fm(f);
    for (const QString& l : d.lineas) EXPECT_LE(fm.horizontalAdvance(l), 71.0) << l.toStdString();
    EXPECT_LE(2 + fm.height() * d.lineas.size(), d.caja.height());
  }
}

TEST(BotonesSueltos, InformanCadaPulsacionSinPedirDisposicion) {
  QWidget host;
  host.resize(200, 80);
  auto* texto = new PeliBotonTexto(&host);
  auto* combo = new PeliBotonCombo(&host);
  combo->move(120, 10);
  QSignalSpy sTexto(texto, &plataforma::Pelicula::FSCommand);
  QSignalSpy sCombo(combo, &plataforma::Pelicula::FSCommand);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  Asentar();
  EXPECT_TRUE(sTexto.isEmpty());  // no "Valor"
  EXPECT_TRUE(sCombo.isEmpty());
  EXPECT_EQ(texto->size(), QSize(100, 60));
  EXPECT_EQ(combo->size(), QSize(50, 40));
  EXPECT_EQ(texto->RectBoton(), QRect(10, 10, 80, 40));

  texto->SetVariable("_root.combo.tbo.text", "Peinado");
  EXPECT_EQ(texto->Titulo(), "Peinado");
  for (int i = 0; i < 2; ++i) {
    QTest::mouseClick(&host, Qt::LeftButton, {}, texto->geometry().topLeft() + texto->RectBoton().center());
    QTest::mouseClick(&host, Qt::LeftButton, {}, combo->geometry().topLeft() + combo->RectBoton().center());
  }
  ASSERT_EQ(sTexto.count(), 2);
  ASSERT_EQ(sCombo.count(), 2);
  for (const auto& a : sTexto) EXPECT_EQ(a, (QVariantList{"ITEMN", "01"}));
  for (const auto& a : sCombo) EXPECT_EQ(a, (QVariantList{"ITEMN", "01"}));
  QTest::mouseMove(&host, QPoint(195, 75));
  GuardarCaptura(&host, "botones_sueltos");
}

}  // namespace
