// The appointment card window: its toolbar and boxes, the keys each box
// takes, the pickers its boxes and small buttons open, the completion of a
// picked employee or service, the walk-in number of an empty client box, the
// new client started by typing over a grid card's first name, the client
// record and client list through their places, and the cancel.
#define QTEST_QPA_MOUSE_HANDLING
#include "appointments/tfrmfichaturno.h"

#include <gtest/gtest.h>

#include <QTest>

#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "core/cajastexto.h"
#include "core/frmcalend.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/sinficha.h"
#include "movies/pelibotonera.h"
#include "platform/ventanas.h"
#include "records/frmcli.h"
#include "records/frmlistcli.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/caja_dejada.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using namespace FuncTablaTurnos;

class Ficha : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick, posLT, ShowTurn) VALUES "
        "('2', 'Anabel', 'Anabel', 1, 1), ('1', 'Ana María', 'Ana', 0, 1);"
        "INSERT INTO tblServicios (id, Descripcion, cat, Duracion) VALUES "
        "('3', 'Corte largo', 'Pelo', '00:45:00'), ('1', 'Corte', 'Pelo', '00:30:00');"
        "INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'Pelo'), ('2', 'Pelo');"
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('25', 'Flor', 'Gil', '5551234');");
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    CajasTexto::FijarPitido([this] { ++pitidos_; });
    CajasTexto::FijarEnviarTab([] {});
    TfrmFichaTurno& f = F();
    f.Vaciar();
    PilaVentanas::MostrarForm(f);
    f.activateWindow();
  }
  void TearDown() override {
    CajasTexto::FijarPitido(nullptr);
    CajasTexto::FijarEnviarTab(nullptr);
    FijarGanchosFicha({});
    LimpiarVentanas();
  }

  static TfrmFichaTurno& F() { return plataforma::Ventana<TfrmFichaTurno>(); }
  static QLineEdit* T(int i) { return F().Text1(i); }
  static void Enviar(const QString& c) { F().SFBotonera->Enviar(c); }
  static frmCombo& Combo() { return plataforma::Ventana<frmCombo>(); }
  static QString Medio() { return Combo().Label1(2)->text(); }

  BaseDatosPrueba base_;
  int pitidos_ = 0;
};

TEST_F(Ficha, LaBotoneraLasCajasYLasEtiquetas) {
  auto* peli = static_cast<PeliBotonera*>(F().SFBotonera);
  const std::pair<const char*, const char*> esperado[] = {{"titulos", "Ficha Cliente,Ticket,Cancelar,Aceptar"},
                                                          {"x", "247,335,455,543"},
                                                          {"y", "383,383,383,383"},
                                                          {"w", "80,80,80,80"},
                                                          {"h", "40,40,40,40"},
                                                          {"enables", "1,1,1,1"},
                                                          {"Ctitulos", "Cmb1,Cmb2,Cmb3,Cmb4,Cmb5"},
                                                          {"Cx", "294,294,596,596,292"},
                                                          {"Cy", "262,302,262,333,80"},
                                                          {"Cw", "28,28,28,28,28"},
                                                          {"Ch", "20,20,20,20,20"},
                                                          {"Cenables", "1,1,1,1,1"}};
  for (const auto& [var, valor] : esperado) EXPECT_EQ(peli->GetVariable(var), valor) << var;
  EXPECT_EQ(F().Caption(), "33");
  EXPECT_EQ(F().lblTitulo->text(), "Ficha de Turno");
  EXPECT_EQ(F().size(), QSize(647, 440));
  const char* etiquetas[] = {
      "Cliente:", "Servicio:", "Duración", "Profesional:", "Nombre:", "Apellido:", "Teléfono:", "Turno",
      "ID:",      "ID:",       "ID:",      "ID:",          "Fecha:",  "Hora:",     "No Show"};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(F().Label1(i)->text(), QString::fromUtf8(etiquetas[i])) << i;
  // Every box and label inside the window, clear of the buttons; each
  // picker's small button right of its box.
  for (int i = 0; i < kCajas; ++i) {
    EXPECT_TRUE(F().rect().contains(T(i)->geometry())) << i;
    for (const char* b : {"Ficha Cliente", "Ticket", "Cancelar", "Aceptar"})
      EXPECT_FALSE(T(i)->geometry().intersects(peli->RectBoton(b))) << i << b;
  }
  for (int i = 0; i < 14; ++i)
    for (int k = 0; k < kCajas; ++k)
      EXPECT_FALSE(F().Label1(i)->geometry().intersects(T(k)->geometry())) << "etiqueta " << i << " caja " << k;
  EXPECT_EQ(T(kEmpleado)->x() + T(kEmpleado)->width() + 5, 294);
  EXPECT_EQ(T(kFecha)->x() + T(kFecha)->width() + 5, 596);
  EXPECT_FALSE(T(kNumero)->isEnabled());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "ficha_turno");
}

// Delete does nothing anywhere; the number boxes take no key; the phone only
// digits (no point); surname and length take anything.
TEST_F(Ficha, LasTeclasDeCadaCaja) {
  for (int i : {kIdCliente, kNumero, kNombre, kApellido, kTelefono, kDuracion}) T(i)->setText("12");
  for (int i : {kIdCliente, kNombre, kApellido, kTelefono, kDuracion}) {
    T(i)->setCursorPosition(0);
    QTest::keyClick(T(i), Qt::Key_Delete);
    EXPECT_EQ(T(i)->text(), "12") << i;
  }
  QTest::keyClicks(T(kIdCliente), "9a");
  EXPECT_EQ(T(kIdCliente)->text(), "12");
  T(kTelefono)->end(false);
  QTest::keyClicks(T(kTelefono), "3x-4.");
  EXPECT_EQ(T(kTelefono)->text(), "1234");
  EXPECT_EQ(pitidos_, 3);
  QTest::keyClick(T(kTelefono), Qt::Key_Backspace);
  EXPECT_EQ(T(kTelefono)->text(), "123");
  T(kApellido)->end(false);
  QTest::keyClicks(T(kApellido), " D'x");
  EXPECT_EQ(T(kApellido)->text(), "12 D'x");
  // One character alone becomes a capital.
  T(kApellido)->clear();
  QTest::keyClicks(T(kApellido), "g");
  EXPECT_EQ(T(kApellido)->text(), "G");
  QTest::keyClicks(T(kApellido), "il");
  EXPECT_EQ(T(kApellido)->text(), "Gil");
}

// The picker boxes take no typing: a key opens their picker.
TEST_F(Ficha, UnaTeclaEnUnaCajaDeElegirAbreSuSelector) {
  QTest::keyClicks(T(kEmpleado), "z");
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Combo().Label2(0)->text(), "Elija un profesional");
  EXPECT_EQ(T(kEmpleado)->text(), "");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");

  QTest::keyClicks(T(kFecha), "5");
  EXPECT_EQ(Arriba(), "frmCalend");
  PilaVentanas::CerrarForm(plataforma::Ventana<frmCalend>());

  // The start: the length gets five minutes when it has none.
  QTest::keyClicks(T(kHora), "1");
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Combo().Label2(0)->text(), "Elija un horario");
  EXPECT_EQ(T(kDuracion)->text(), "00:05:00");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(T(kHora)->text(), "09:00:00");
}

// A picked employee or service is completed from its table: the employee's
// nick (the key of the appointment book, never Anabel for Ana) and id, the
// service's id and length.
TEST_F(Ficha, LoElegidoSeCompletaDesdeSuTabla) {
  Enviar(TfrmFichaTurno::Orden::kElegirProfesional);
  ASSERT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Medio(), "Ana");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(T(kEmpleado)->text(), "Ana");
  EXPECT_EQ(T(kIdEmpleado)->text(), "1");

  Enviar(TfrmFichaTurno::Orden::kElegirServicio);
  ASSERT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Medio(), "Corte largo");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "Corte");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(T(kServicio)->text(), "Corte");
  EXPECT_EQ(T(kIdServicio)->text(), "1");
  EXPECT_EQ(T(kDuracion)->text(), "00:30:00");

  // Picking again empties the pair first; a cancelled picker puts the text
  // back and the id is looked up again.
  Enviar(TfrmFichaTurno::Orden::kElegirProfesional);
  EXPECT_EQ(T(kIdEmpleado)->text(), "");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(T(kEmpleado)->text(), "Ana");
  EXPECT_EQ(T(kIdEmpleado)->text(), "1");

  // An id written in (the wizard's) finds the nick.
  T(kIdEmpleado)->clear();
  T(kEmpleado)->clear();
  T(kIdEmpleado)->setText("2");
  EXPECT_EQ(T(kEmpleado)->text(), "Anabel");
  // A scanned service code.
  T(kIdServicio)->setText("S3");
  EXPECT_EQ(T(kIdServicio)->text(), "3");
  EXPECT_EQ(T(kServicio)->text(), "Corte largo");
  EXPECT_EQ(T(kDuracion)->text(), "00:45:00");
}

// Leaving the client id box empty gives the card a walk-in number; typing
// over the first name of a card opened from an empty cell starts a new
// client at the first key.
TEST_F(Ficha, ElClienteSinFichaYElClienteNuevoDesdeLaGrilla) {
  base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (id, idcliente, posX, posY, ocup, fecha, lugar, cambio) "
                                "VALUES (1, %1, 'Ana', 120, 6, '2024-03-05', 1, 1)")
                     .arg(sinficha::kBaseTurnos + 4));
  const QString siguiente = QString::number(sinficha::kBaseTurnos + 5);
  T(kIdCliente)->setFocus();
  ASSERT_TRUE(EsperarHasta([] { return T(kIdCliente)->hasFocus(); }));
  T(kNombre)->setFocus();
  ASSERT_TRUE(EsperarHasta([] { return T(kNombre)->hasFocus(); }));
  EXPECT_EQ(T(kIdCliente)->text(), siguiente);
  EXPECT_TRUE(F().SinFichaNuevo());

  T(kIdCliente)->setText("25");
  T(kNombre)->setText("Flor");
  T(kApellido)->setText("Gil");
  T(kTelefono)->setText("5551234");
  EXPECT_FALSE(F().SinFichaNuevo());
  NuevoDesdeTabla = 1;
  T(kNombre)->selectAll();
  QTest::keyClicks(T(kNombre), "Lu");
  EXPECT_EQ(T(kNombre)->text(), "Lu");
  EXPECT_EQ(T(kIdCliente)->text(), siguiente);
  EXPECT_EQ(T(kApellido)->text(), "");
  EXPECT_EQ(T(kTelefono)->text(), "");
  EXPECT_EQ(NuevoDesdeTabla, 0);
  EXPECT_TRUE(F().SinFichaNuevo());
}

// By default the card's client button shows the client's record, and its
// list button opens the client list searching with the card's texts.
TEST_F(Ficha, PorOmisionAbreElFormularioYLaListaDeClientes) {
  T(kIdCliente)->setText("25");
  Enviar(TfrmFichaTurno::Orden::kFichaCliente);
  ASSERT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(CliDesdeFichaTurno, 1);
  PilaVentanas::CerrarForm(plataforma::Ventana<frmCli>());
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  T(kNombre)->setText("Flo");
  Enviar(TfrmFichaTurno::Orden::kListaClientes);
  ASSERT_EQ(Arriba(), "frmListCli");
  frmListCli& l = plataforma::Ventana<frmListCli>();
  EXPECT_EQ(l.Text1(1)->text(), "Flo");
  EXPECT_EQ(l.ctrlId, T(kIdCliente));
  EXPECT_EQ(l.ctrlTel, T(kTelefono));
}

TEST_F(Ficha, LaFichaDelClienteYLaListaPorSusLugares) {
  QStringList abiertas;
  GanchosFicha g;
  g.abrirFichaCliente = [&](const QString& id, bool editar) { abiertas << id + (editar ? "+" : ""); };
  g.abrirListaClientes = [&](const QString& n, const QString& a, const QString& t, QLineEdit* id, QLineEdit* nom,
                             QLineEdit* ape, QLineEdit* tel) {
    abiertas << "lista:" + n + "," + a + "," + t;
    id->setText("25");
    nom->setText("Flor");
    ape->setText("Gil");
    tel->setText("5551234");
  };
  FijarGanchosFicha(g);

  T(kNombre)->setText("Flo");
  Enviar(TfrmFichaTurno::Orden::kListaClientes);
  EXPECT_EQ(T(kIdCliente)->text(), "25");
  EXPECT_EQ(T(kApellido)->text(), "Gil");
  Enviar(TfrmFichaTurno::Orden::kFichaCliente);
  EXPECT_EQ(abiertas, (QStringList{"lista:Flo,,", "25"}));
  EXPECT_EQ(CliDesdeFichaTurno, 1);

  // A client without a record: frame 11, whose first answer registers the
  // card's client and opens the record on it; the card keeps its boxes.
  T(kIdCliente)->setText(QString::number(sinficha::kBaseTurnos + 1));
  T(kNombre)->setText("Luz");
  T(kApellido)->setText("Paz");
  T(kTelefono)->setText("");
  Enviar(TfrmFichaTurno::Orden::kFichaCliente);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameClienteNoRegistrado);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(abiertas.last(), "26+");
  EXPECT_EQ(T(kIdCliente)->text(), QString::number(sinficha::kBaseTurnos + 1));
  EXPECT_EQ(T(kTelefono)->text(), "");
  bd::Bd b("prueba");
  bd::Uso uso(b);
  EXPECT_EQ(b.Escalar("SELECT Nombre || ' ' || Apellido FROM tblClientes WHERE id = '26'").Texto(), "Luz Paz");
  // The second answer registers nobody.
  Enviar(TfrmFichaTurno::Orden::kFichaCliente);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kCancelar);
  EXPECT_EQ(b.Escalar("SELECT COUNT(*) FROM tblClientes").Entero(), 2);
}

// A box that has the focus back as a wheel or a message over the card closes
// is as the desk left it: what was typed stays, the next key goes in at the
// caret, and a part of the text the desk had selected is still selected, so
// the key replaces only that part. A touch on another box still selects its
// text. The keys come on the on-screen keyboard, once everything pending has
// run, as under the desk's finger.
TEST_F(Ficha, UnaCajaQueVuelveATenerElFocoSigueComoLaDejaron) {
  const auto teclear = [](const QString& teclas) {
    if (TecladoVisible == 0) Enviar("teclado");
    ASSERT_EQ(TecladoVisible, 1);
    for (const QChar c : teclas) plataforma::Ventana<frmTeclado>().SFTeclado->Enviar(QString(c));
  };
  const auto tocar = [](QLineEdit* t) {
    QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    Asentar();
  };
  // The service is offered by the professional picked first.
  Enviar(TfrmFichaTurno::Orden::kElegirProfesional);
  ASSERT_EQ(Arriba(), "frmCombo");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  const struct {
    const char* nombre;
    std::function<void()> cubrir;
  } casos[] = {
      {"la rueda del servicio",
       [] {
         Enviar(TfrmFichaTurno::Orden::kElegirServicio);
         ASSERT_EQ(Arriba(), "frmCombo");
         Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
         EXPECT_EQ(T(kServicio)->text(), "Corte largo");
       }},
      {"el mensaje del cliente sin ficha",
       [] {
         Enviar(TfrmFichaTurno::Orden::kFichaCliente);
         ASSERT_EQ(Arriba(), "frmMsgBox");
         plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kCancelar);
       }},
  };
  for (const auto& c : casos) {
    for (const CajaDejada& d : CajasDejadas()) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + d.como);
      T(kApellido)->setText("Gil");
      tocar(T(kNombre));
      teclear(kTecleadoEnLaCaja);
      ASSERT_EQ(T(kNombre)->text(), kEscritoEnLaCaja);
      DejarCaja(T(kNombre), d);
      ASSERT_EQ(SeleccionDeCaja(T(kNombre)), std::pair(d.seleccionada, d.caret));
      c.cubrir();
      ASSERT_EQ(Arriba(), "TfrmFichaTurno");
      EXPECT_TRUE(T(kNombre)->hasFocus());
      Asentar();
      EXPECT_EQ(T(kNombre)->text(), kEscritoEnLaCaja);
      EXPECT_EQ(SeleccionDeCaja(T(kNombre)), std::pair(d.seleccionada, d.caret));
      teclear(kTeclaAlVolver);
      EXPECT_EQ(T(kNombre)->text(), d.queda);
      // A touch on another box selects its text, for the next key to replace it.
      tocar(T(kApellido));
      EXPECT_EQ(T(kApellido)->selectedText(), "Gil");
      teclear("paz");
      EXPECT_EQ(T(kApellido)->text(), "Paz");
      Enviar("teclado");
    }
  }
}

TEST_F(Ficha, CancelarCierraSinEscribirYRedibujaElDia) {
  T(kNombre)->setText("Flor");
  NuevoDesdeTabla = 1;
  DobleClicTarjeta = 1;
  CliDesdeFichaTurno = 1;
  ListaTurnosAlDia = 1;
  Enviar(TfrmFichaTurno::Orden::kTicket);  // the ticket button does nothing
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");
  Enviar(TfrmFichaTurno::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "frmPrincipal");
  EXPECT_EQ(NuevoDesdeTabla, 0);
  EXPECT_EQ(DobleClicTarjeta, 0);
  EXPECT_EQ(CliDesdeFichaTurno, 0);
  EXPECT_EQ(ListaTurnosAlDia, 0);
  bd::Bd b("prueba");
  bd::Uso uso(b);
  EXPECT_EQ(b.Escalar("SELECT COUNT(*) FROM tblTurnos").Entero(), 0);
}

}  // namespace
