// The wheel picker window: its toolbar, the rows it shows, the scroll
// commands, turning to the previous value, accept and cancel in their order,
// the access level's key, the double-click, and a target that went away.
#define QTEST_QPA_MOUSE_HANDLING
#include "core/frmcombo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "appointments/funccombo_turnos_pantalla.h"
#include "core/funccombo_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

// Texts in the failure messages as text.
namespace {

class Rueda : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    Demo<3>::nombre = "frmCli";
    PilaVentanas::MostrarForm(Llamador());
    Asentar();
  }
  void TearDown() override { LimpiarVentanas(); }

  static Demo<3>& Llamador() { return plataforma::Ventana<Demo<3>>(); }
  static QLineEdit* Caja() { return Llamador().Text1(0); }
  static frmCombo& Combo() { return plataforma::Ventana<frmCombo>(); }

  // The caller's side of the protocol: previous text, target, emptied or
  // left filled, then the opener.
  static void Pedir(QWidget* caja, const QString& texto, bool vaciar, const std::function<void()>& abrir) {
    if (auto* l = qobject_cast<QLineEdit*>(caja)) l->setText(texto);
    if (auto* l = qobject_cast<QLabel*>(caja)) l->setText(texto);
    if (auto* l = qobject_cast<QPlainTextEdit*>(caja)) l->setPlainText(texto);
    TextoAnterior = texto;
    CtrlDestino = caja;
    if (vaciar) {
      if (auto* l = qobject_cast<QLineEdit*>(caja)) l->clear();
      if (auto* l = qobject_cast<QLabel*>(caja)) l->clear();
    }
    abrir();
  }
  static void Pagos(const QString& previo = QString(), bool vaciar = true) {
    Pedir(Caja(), previo, vaciar, [] { FuncCombo::ElegirFormaPago("tblFPagos"); });
  }
  static void Enviar(const QString& c) { Combo().SFBotonera->Enviar(c); }
  static std::string Filas() {
    QStringList l;
    for (int i = 0; i < 5; ++i) {
      const QString t = Combo().Label1(i)->text();
      l << (t.isEmpty() ? QStringLiteral("''") : t == " " ? QStringLiteral("_") : t);
    }
    return l.join(',').toStdString();
  }
  static QString Medio() { return Combo().Label1(2)->text(); }
  static QStringList Pila() {
    QStringList r;
    for (const auto& p : PilaForms) r << (p ? p->Name() : QStringLiteral("?"));
    return r;
  }

  BaseDatosPrueba base_;
};

TEST_F(Rueda, ElSaludoDibujaLaBotoneraDelSelector) {
  Pagos();
  Asentar();
  frmCombo& c = Combo();
  auto* peli = static_cast<PeliBotonera*>(c.SFBotonera);
  const std::pair<const char*, const char*> esperado[] = {{"titulos", "Aceptar,Cancelar"},
                                                          {"x", "8,117"},
                                                          {"y", "188,188"},
                                                          {"w", "80,80"},
                                                          {"h", "40,40"},
                                                          {"enables", "1,1"},
                                                          {"Ctitulos", "Flu1,Fld2,rab3,rar4"},
                                                          {"Cx", "556,556,556,556"},
                                                          {"Cy", "70,140,35,175"},
                                                          {"Cw", "25,25,25,25"},
                                                          {"Ch", "25,25,25,25"},
                                                          {"Cenables", "1,1,1,1"}};
  for (const auto& [var, valor] : esperado) EXPECT_EQ(peli->GetVariable(var), valor) << var;
  EXPECT_EQ(peli->BotonesGrandesVisibles(), 2);
  // Accept left of cancel under the logo; the arrows in a column right of the
  // rows, from the top: double up, up, down, double down.
  EXPECT_LT(peli->RectBoton("Aceptar").x(), peli->RectBoton("Cancelar").x());
  EXPECT_GT(peli->RectBoton("Aceptar").top(), c.Image1->geometry().bottom());
  const int filas = c.Label1(2)->geometry().right();
  for (const char* b : {"rab3", "Flu1", "Fld2", "rar4"}) EXPECT_GT(peli->RectBoton(b).left(), filas) << b;
  EXPECT_LT(peli->RectBoton("rab3").top(), peli->RectBoton("Flu1").top());
  EXPECT_LT(peli->RectBoton("Flu1").top(), peli->RectBoton("Fld2").top());
  EXPECT_LT(peli->RectBoton("Fld2").top(), peli->RectBoton("rar4").top());
  // The window: its number, its title, the prompt of the opener, the middle
  // row framed.
  EXPECT_EQ(c.Caption(), "10");
  EXPECT_EQ(c.lblTitulo->text(), "Ingreso de Datos");
  EXPECT_EQ(c.Label2(0)->text(), "Elija la forma de pago");
  EXPECT_TRUE(c.Shape1->geometry().contains(c.Label1(2)->geometry().center()));
  EXPECT_EQ(c.size(), QSize(663, 254));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "rueda_formas_de_pago");
}

TEST_F(Rueda, LasFlechasMuevenUnoOCincoYSeDetienenEnLosExtremos) {
  Pagos();
  EXPECT_EQ(Pila(), (QStringList{"frmPrincipal", "frmCli", "frmCombo"}));
  EXPECT_FALSE(Llamador().Enabled());
  EXPECT_EQ(Filas(), "_,_,Efectivo,Tarjeta,Cheque");
  struct Paso {
    const char* comando;
    const char* filas;
  } pasos[] = {
      {frmCombo::Orden::kFlechaArriba, "_,_,Efectivo,Tarjeta,Cheque"},  // at the first item
      {frmCombo::Orden::kPasoLargoArriba, "_,_,Efectivo,Tarjeta,Cheque"},
      {frmCombo::Orden::kFlechaAbajo, "_,Efectivo,Tarjeta,Cheque,Transferencia"},
      {frmCombo::Orden::kPasoLargoAbajo, "Cheque,Transferencia,Otros,_,_"},  // fewer than five after: the last
      {frmCombo::Orden::kFlechaAbajo, "Cheque,Transferencia,Otros,_,_"},     // at the last item
      {frmCombo::Orden::kPasoLargoAbajo, "Cheque,Transferencia,Otros,_,_"},
      {frmCombo::Orden::kFlechaArriba, "Tarjeta,Cheque,Transferencia,Otros,_"},
      {frmCombo::Orden::kPasoLargoArriba, "_,_,Efectivo,Tarjeta,Cheque"},  // three from the start: the first
      {"C9", "_,_,Efectivo,Tarjeta,Cheque"},                               // not a scroll command
      {"teclado", "_,_,Efectivo,Tarjeta,Cheque"},
  };
  for (const Paso& p : pasos) {
    Enviar(p.comando);
    EXPECT_EQ(Filas(), p.filas) << p.comando;
  }
  // The keyboard icon opens nothing over the wheel; the help icon shows the
  // wheel's page and leaves the wheel as it was.
  EXPECT_EQ(TecladoVisible, 0);
  Enviar("ayuda");
  EXPECT_EQ(AyudaVisible, 1);
  EXPECT_EQ(Filas(), "_,_,Efectivo,Tarjeta,Cheque");
  EXPECT_EQ(Pila().back(), "frmCombo");
}

// The user's own presses: the arrows turn the wheel, a press on accept
// writes the middle row into the box that asked.
TEST_F(Rueda, LasFlechasYAceptarResponden) {
  Pagos("Tarjeta");
  Asentar();
  auto* peli = static_cast<PeliBotonera*>(Combo().SFBotonera);
  auto tocar = [&](const char* boton) {
    const QPoint p = peli->mapTo(&plataforma::Pantalla::Instancia(), peli->RectBoton(boton).center());
    QTest::mousePress(&plataforma::Pantalla::Instancia(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(&plataforma::Pantalla::Instancia(), Qt::LeftButton, {}, p);
    Asentar();
  };
  EXPECT_EQ(Medio(), "Tarjeta");
  tocar("Fld2");
  EXPECT_EQ(Medio(), "Cheque");
  tocar("rar4");
  EXPECT_EQ(Medio(), "Otros");
  tocar("rab3");
  EXPECT_EQ(Medio(), "Efectivo");
  tocar("Flu1");
  EXPECT_EQ(Medio(), "Efectivo");
  tocar("Fld2");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "rueda_en_tarjeta");
  tocar("Aceptar");
  EXPECT_EQ(Caja()->text(), "Tarjeta");
  EXPECT_FALSE(Combo().isVisible());
}

// A wheel that takes the place of another one (the category's items after
// the category) takes the first tap on the same spot, the pointer not moved
// in between (a quick second press there is also a double click to the
// toolkit).
TEST_F(Rueda, LaRuedaQueReemplazaAOtraTomaElPrimerToque) {
  base_.Ejecutar(
      "DELETE FROM tblCatsServ; DELETE FROM tblServicios;"
      "INSERT INTO tblCatsServ (id, Descripcion) VALUES (1, 'Pelo');"
      "INSERT INTO tblServicios (id, Descripcion, cat) VALUES ('3', 'Corte', 'Pelo')");
  auto* peli = static_cast<PeliBotonera*>(Combo().SFBotonera);
  QWidget* pantalla = &plataforma::Pantalla::Instancia();
  Pedir(Caja(), "", true, [] { FuncCombo::ElegirItemPorCat("tblServicios"); });
  ASSERT_TRUE(Combo().isVisible());
  Asentar();
  const QPoint p = peli->mapTo(pantalla, peli->RectBoton("Aceptar").center());
  QTest::mouseMove(pantalla, p);
  QTest::mousePress(pantalla, Qt::LeftButton, {}, p);
  QTest::mouseRelease(pantalla, Qt::LeftButton, {}, p);
  ASSERT_TRUE(Combo().isVisible());  // the items of "Pelo"
  ASSERT_EQ(Medio(), "Corte");
  QTest::mousePress(pantalla, Qt::LeftButton, {}, p);
  QTest::mouseRelease(pantalla, Qt::LeftButton, {}, p);
  EXPECT_EQ(Caja()->text(), "Corte");
  EXPECT_FALSE(Combo().isVisible());
  QTest::mouseMove(pantalla, QPoint(1, 1));
}

TEST_F(Rueda, EnUnSelectorDeHorasLaFlechaDobleMueveUnaHora) {
  Pedir(Caja(), "", true, [] { FuncCombo::ElegirHoraDia(); });
  EXPECT_EQ(Medio(), "00:00:00");
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  EXPECT_EQ(Medio(), "01:00:00");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  EXPECT_EQ(Medio(), "02:05:00");
  Enviar(frmCombo::Orden::kPasoLargoArriba);
  EXPECT_EQ(Medio(), "01:05:00");
  EXPECT_EQ(Combo().Label2(0)->text(), "Elija un horario");
}

TEST_F(Rueda, AbreEnElValorAnterior) {
  struct Caso {
    const char* previo;
    const char* medio;
  } casos[] = {
      {"Cheque", "Cheque"},
      {" Transferencia ", "Transferencia"},  // blanks around it do not count
      {"", "Efectivo"},                      // nothing before: the first item
      {"   ", "Efectivo"},
      {"Bitcoin", "Otros"},              // not in the list: the last item
      {"cheque", "Otros"},               // letter case counts
      {"Efectivo\r\nTarjeta", "Otros"},  // a list box with several lines
  };
  for (const Caso& c : casos) {
    Pagos(c.previo);
    EXPECT_EQ(Medio(), c.medio) << c.previo;
    EXPECT_EQ(TextoAnterior, QString(c.previo).trimmed()) << c.previo;
    Enviar(frmCombo::Orden::kCancelar);
  }
}

TEST_F(Rueda, AceptarEscribeElDestinoAntesDeCerrar) {
  Pagos("Efectivo");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  bool abierta = false;
  QObject::connect(Caja(), &QLineEdit::textChanged, [&] { abierta = Pila().contains("frmCombo"); });
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Tarjeta");
  EXPECT_TRUE(abierta);  // the box's own handler ran with the wheel still up
  EXPECT_EQ(TextoAnterior, "");
  EXPECT_EQ(Pila(), (QStringList{"frmPrincipal", "frmCli"}));
  EXPECT_TRUE(Llamador().Enabled());
  // Closed, not unloaded: it keeps its rows for the next opening.
  EXPECT_TRUE(plataforma::EstaCargada<frmCombo>());
  EXPECT_FALSE(Combo().isVisible());
  EXPECT_EQ(Medio(), "Tarjeta");
}

TEST_F(Rueda, AceptarEnUnaCajaLlenaAgregaUnaLinea) {
  Pagos("A", false);
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "A\r\nOtros");  // "A" is not in the list: the last item

  // A multi-line list box of the record form gets the choice as a new line.
  auto* lista = new QPlainTextEdit(&Llamador());
  Pedir(lista, "Efectivo\r\nTarjeta", false, [] { FuncCombo::ElegirFormaPago("tblFPagos"); });
  Enviar(frmCombo::Orden::kFlechaArriba);
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(lista->toPlainText(), "Efectivo\nTarjeta\nTransferencia");
  // A label takes the choice as its text.
  auto* etiqueta = new QLabel(&Llamador());
  Pedir(etiqueta, "Cheque", true, [] { FuncCombo::ElegirFormaPago("tblFPagos"); });
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(etiqueta->text(), "Cheque");
}

TEST_F(Rueda, CancelarCierraAntesDeDevolverElTextoAnterior) {
  Pagos("Cheque");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  bool abierta = true;
  QObject::connect(Caja(), &QLineEdit::textChanged, [&] { abierta = Pila().contains("frmCombo"); });
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Caja()->text(), "Cheque");
  EXPECT_FALSE(abierta);
  EXPECT_EQ(TextoAnterior, "");
  EXPECT_EQ(Pila(), (QStringList{"frmPrincipal", "frmCli"}));
}

TEST_F(Rueda, CancelarDesdeElTicketLeQuitaLaLinea) {
  Demo<32>::nombre = "frmTicket";
  auto& ticket = plataforma::Ventana<Demo<32>>();
  // The ticket's stand-in in the place the program gives the ticket window.
  frmCombo::FijarCancelarDesdeTicket([&ticket] { ticket.SFBotonera->Enviar("4", "0"); });
  Asentar();
  Pagos("Efectivo");
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_TRUE(ticket.comandos.empty());  // the flag is 0: the ticket is not told
  ComboDesdeTicket = 1;
  Pagos("Efectivo");
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(ticket.comandos, std::vector<QString>{"4"});
  Pagos("Efectivo");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(ticket.comandos.size(), 1u);  // accept never tells it
}

TEST_F(Rueda, ElNivelDeAccesoDevuelveSuNumeroYUnBlanco) {
  Pedir(Caja(), "", true, [] { FuncCombo::ElegirNivAcc("tblNivAcc"); });
  EXPECT_EQ(Filas(), "'','',Empleado,Encargado,Administrador");
  EXPECT_EQ(Combo().Label2(0)->text(), "Elija el nivel de acceso");
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  EXPECT_EQ(Medio(), "Administrador");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "2 ");
  // The box holds a number, the rows show names: it opens on the last level.
  Pedir(Caja(), "1 ", true, [] { FuncCombo::ElegirNivAcc("tblNivAcc"); });
  EXPECT_EQ(Medio(), "Administrador");
  Enviar(frmCombo::Orden::kFlechaArriba);
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "1 ");
  // No levels at all: no key of an earlier opening is handed back.
  base_.Ejecutar("DELETE FROM tblNivAcc");
  Pedir(Caja(), "", true, [] { FuncCombo::ElegirNivAcc("tblNivAcc"); });
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "");
}

// The wheel knows its list by the prompt's code: two prompts that read alike
// keep their own lists and their own way of handing back.
TEST_F(Rueda, DosPromptsIgualesNoMezclanSusListas) {
  base_.Ejecutar(
      "UPDATE tblIdioma SET Esp = (SELECT Esp FROM tblIdioma WHERE Codigo = 324) WHERE Codigo IN (317, 657)");
  FuncSql::CargarIdioma();
  ASSERT_EQ(Idioma[317], Idioma[324]);
  Pagos();
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "Tarjeta");  // the payment list, not the weekdays
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Tarjeta");  // its caption, not a key
}

TEST_F(Rueda, DobleClicEnCualquierFilaAceptaLaDelMedio) {
  Pagos();
  Enviar(frmCombo::Orden::kFlechaAbajo);
  QTest::mouseDClick(Combo().Label1(0), Qt::LeftButton);
  EXPECT_EQ(Caja()->text(), "Tarjeta");
  EXPECT_FALSE(Pila().contains("frmCombo"));
}

TEST_F(Rueda, UnaListaDeUnItemYUnaVacia) {
  base_.Ejecutar("DELETE FROM tblFPagos WHERE id > 1");
  Pagos("Efectivo");
  EXPECT_EQ(Filas(), "_,_,Efectivo,_,_");
  for (const char* c : {frmCombo::Orden::kFlechaArriba, frmCombo::Orden::kFlechaAbajo,
                        frmCombo::Orden::kPasoLargoArriba, frmCombo::Orden::kPasoLargoAbajo}) {
    Enviar(c);
    EXPECT_EQ(Filas(), "_,_,Efectivo,_,_") << c;
  }
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Efectivo");
  base_.Ejecutar("DELETE FROM tblFPagos");
  Pagos("Efectivo");
  EXPECT_EQ(Filas(), "_,_,_,_,''");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), " ");  // the blank middle row of a plain list
}

// A long item is drawn smaller (or cut with "..." when even that is too wide),
// but the row keeps the whole text, which accept hands back.
TEST_F(Rueda, UnItemLargoSeEntregaEntero) {
  const QString largo = "Transferencia bancaria internacional con comprobante adjunto";
  base_.Ejecutar(
      "INSERT INTO tblFPagos (id, Esp, Eng) VALUES (0, 'Transferencia bancaria internacional', 'x'), "
      "(6, '" +
      largo + "', 'y')");
  Pagos();
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "rueda_items_largos");
  EXPECT_EQ(Medio(), largo);
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), largo);
}

TEST_F(Rueda, UnDestinoQueSeFueNoSeEscribe) {
  Demo<4>::nombre = "frmPanel";
  auto& otra = plataforma::Ventana<Demo<4>>();
  Pedir(otra.Text1(0), "Cheque", true, [] { FuncCombo::ElegirFormaPago("tblFPagos"); });
  // The window of the box is unloaded while the wheel is up.
  QPointer<QLineEdit> caja = otra.Text1(0);
  otra.Descargar();
  Enviar(frmCombo::Orden::kAceptar);
  ASSERT_TRUE(caja);  // not destroyed yet: it was unloaded, and is not written
  EXPECT_EQ(caja->text(), "");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(caja);
  EXPECT_TRUE(CtrlDestino.isNull());
  // A box destroyed while the wheel is up: cancel writes nowhere.
  auto* suelta = new QLineEdit(&Llamador());
  Pedir(suelta, "Cheque", true, [] { FuncCombo::ElegirFormaPago("tblFPagos"); });
  delete suelta;
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Pila(), (QStringList{"frmPrincipal", "frmCli"}));
}

TEST_F(Rueda, SeQuedaCargadaHastaElCierreDelPrograma) {
  Pagos();
  Enviar(frmCombo::Orden::kCancelar);
  frmCombo* c = &Combo();
  c->Descargar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(plataforma::EstaCargada<frmCombo>());
  NoDescargar = 0;
  c->Descargar();
  EXPECT_FALSE(plataforma::EstaCargada<frmCombo>());
}

}  // namespace
