// The booking wizard as the desk meets it: opened by the main menu's entry,
// its toolbar and the mask of each panel, the checks of the client panels
// (one message, frame 8; a beep), a walk-in booked through the
// pickers to a saved card, a registered client found in the client list or
// registered on the spot, the photos, the confirmation that always hands the
// card a new appointment, and the way to the grid.
#include "appointments/tfrmtomaturnos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/turnos.h"
#include "core/fotos.h"
#include "core/frmcalend.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/vb.h"
#include "records/frmcli.h"
#include "records/frmlistcli.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using namespace TomaTurnos;

// kDia is the appointment day picked in the calendar, shown back as "05/03/2024". kAhora is the
// clock that SetUp installs, the day before kDia, so the booked day lies after the clock's day.
const QDate kDia(2024, 3, 5);
const QDateTime kAhora(QDate(2024, 3, 4), QTime(12, 0, 30));

// Rebuilds the tree under desde below hacia. It makes each folder with mkpath before copying into
// it, and it recurses into subfolders.
void CopiarCarpeta(const QString& desde, const QString& hacia) {
  QDir d(desde);
  QDir().mkpath(hacia);
  // NoDotAndDotDot keeps "." and ".." out of the listing; without it the recursion would walk back
  // into the same folder forever.
  for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (f.isDir())
      CopiarCarpeta(f.filePath(), hacia + "/" + f.fileName());
    else
      QFile::copy(f.filePath(), hacia + "/" + f.fileName());
  }
}

// Each test starts on its own BaseDatosPrueba with two employees, two services of one category,
// two clients, a fixed clock and the main menu on top of the window stack.
class AsistenteTurnos : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    TextoVacio = "-";
    NivelUsuario = 2;
    // The shipped photos are copied into the test's folder so photo paths resolve there. Client 25
    // then gets a real file, copied from a system image, while client 40000 has a Foto path with
    // no file behind it.
    CopiarCarpeta(QStringLiteral(TREMALO_SHIPPED_DIR) + "/fotos", base_.Carpeta() + "/fotos");
    // A photo file for client 25, none for client 26.
    QDir().mkpath(base_.Carpeta() + "/fotos/Clientes/25");
    QFile::copy(base_.Carpeta() + "/fotos/Sistema/exclam.jpg", base_.Carpeta() + "/fotos/Clientes/25/25.jpg");
    // The employee ids are inserted out of order, and 'Ana María' carries the nick 'Ana'.
    // ElegirTurno picks "Ana" and expects id "1", so the picker shows nicks and returns the row's
    // own id. Both employees serve 'Pelo' through tblServDisp.
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick, posLT, ShowTurn) VALUES "
        "('2', 'Anabel', 'Anabel', 1, 1), ('1', 'Ana María', 'Ana', 0, 1);"
        "INSERT INTO tblCatsServ (id, Descripcion) VALUES (1, 'Pelo');"
        "INSERT INTO tblServicios (id, Descripcion, cat, Duracion) VALUES "
        "('3', 'Corte largo', 'Pelo', '00:45:00'), ('1', 'Corte', 'Pelo', '00:30:00');"
        "INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'Pelo'), ('2', 'Pelo');"
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance, Foto) VALUES "
        "('25', 'Flor', 'Gil', '555-25', 0, '\\fotos\\Clientes\\25\\25.jpg'), "
        "('40000', 'Luz', 'Paz', '555-40', 0, '\\fotos\\Clientes\\40000\\40000.jpg');");
    // In gtest, a fatal failure here ends SetUp, so the working hours, the clock and the main menu
    // are never set up for that test.
    ASSERT_TRUE(FuncTurnera::CargarAgenda());
    // Both employees get a 9:00 to 21:00 day on kDia, so the time picker can offer 10:00:00 and
    // 11:00:00 to either of them.
    for (const char* id : {"1", "2"}) Horarios::GuardarDia(id, kDia, {{QTime(9, 0), QTime(21, 0)}});
    // The fixed clock stays installed until TearDown clears it with an empty function.
    FuncTurnera::FijarReloj([] { return kAhora; });
    // The main menu goes first on the stack, so closing the wizard or saving the card leaves
    // "frmPrincipal" on top, as several tests check.
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    frmCli::RegistrarRespuestas();
  }
  void TearDown() override {
    // Clearing the hook restores the default, so a later test's Agenda button opens the real grid
    // window.
    TfrmTomaTurnos::FijarAbrirGrilla({});
    FuncTurnera::FijarReloj({});
    frmMsgBox::OlvidarRegistros();
    LimpiarVentanas();
  }

  static TfrmTomaTurnos& W() { return plataforma::Ventana<TfrmTomaTurnos>(); }
  static void Cmd(const QString& c) { W().SFBotonera->Enviar(c); }
  static PeliBotonera* Peli() { return static_cast<PeliBotonera*>(W().SFBotonera); }
  static frmMsgBox& M() { return plataforma::Ventana<frmMsgBox>(); }
  // Gives 0 when no message box is on top, so a check against a frame constant fails instead of
  // reading a box that is loaded but not showing.
  static int FrameEnPantalla() { return Arriba() == "frmMsgBox" ? M().FrameAct : 0; }
  static void Responder(const QString& c) { M().SFBotonera->Enviar(c); }
  static frmCombo& Combo() { return plataforma::Ventana<frmCombo>(); }
  // Turns the wheel to the item and accepts it.
  static void Elegir(const QString& item) {
    ASSERT_EQ(Arriba(), "frmCombo");
    for (int i = 0; i < 200 && Combo().Label1(2)->text().trimmed() != item; ++i)
      Combo().Comando(frmCombo::Orden::kFlechaAbajo);
    ASSERT_EQ(Combo().Label1(2)->text().trimmed(), item);
    Combo().Comando(frmCombo::Orden::kAceptar);
  }
  // Goes in through the main menu's link, the same way the desk opens the wizard.
  static void Abrir() {
    frmPrincipal::Enlace().abrirTomaTurnos();
    ASSERT_EQ(Arriba(), "TfrmTomaTurnos");
    Asentar();
  }
  // Walk-in "Flor Gil" typed, on to the appointment panel.
  static void HastaElTurno() {
    Abrir();
    W().Option1(kSinRegistrar)->setChecked(true);
    Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
    QTest::keyClicks(W().Text2(0), "flor");
    QTest::keyClicks(W().Text2(1), "gil");
    QTest::keyClicks(W().Text2(2), "5551");
    Cmd(TfrmTomaTurnos::Orden::kAceptarSinRegistro);
    ASSERT_EQ(W().PanelActual(), kTurno);
  }
  // Service, employee, date and time through their pickers.
  static void ElegirTurno(const QString& hora = "10:00:00") {
    Cmd(TfrmTomaTurnos::Orden::kElegirServicio);
    Elegir("Pelo");
    Elegir("Corte");
    EXPECT_EQ(W().Text1(kIdServicio)->text(), "1");
    EXPECT_EQ(W().Text1(kDuracion)->text(), "00:30:00");
    Cmd(TfrmTomaTurnos::Orden::kElegirProfesional);
    Elegir("Ana");
    EXPECT_EQ(W().Text1(kEmpleado)->text(), "Ana");
    EXPECT_EQ(W().Text1(kIdEmpleado)->text(), "1");
    Cmd(TfrmTomaTurnos::Orden::kElegirFecha);
    ASSERT_EQ(Arriba(), "frmCalend");
    plataforma::Ventana<frmCalend>().Calendario1->setSelectedDate(kDia);
    plataforma::Ventana<frmCalend>().SFBotonera->Enviar(frmCalend::Orden::kAceptar);
    EXPECT_EQ(W().Text1(kFecha)->text(), "05/03/2024");
    Cmd(TfrmTomaTurnos::Orden::kElegirHora);
    Elegir(hora);
    EXPECT_EQ(W().Text1(kHora)->text(), hora);
  }
  // Returns every row of tblTurnos, ordered by id, as its fields joined with '|', so a test can
  // compare the whole table at once. An empty table gives an empty list.
  QStringList Turnos() {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT id, posX, posY, idservicio, ocup, idcliente, nombre, apellido, tel, fecha, lugar, cambio FROM "
        "tblTurnos ORDER BY id");
    QStringList r;
    for (int i = 0; i < rs.RecordCount(); ++i) {
      QStringList f;
      for (int c = 0; c < rs.FieldCount(); ++c) f << rs.ValorEn(i, c).Texto();
      r << f.join('|');
    }
    return r;
  }

  BaseDatosPrueba base_;
};

// The labels list holds the toolbar for every panel in turn: four buttons for the type panel,
// three each for the two client entry panels, and four for the registered-client panel, fourteen
// in all. Only the first four are enabled here, matching the four big buttons shown.
TEST_F(AsistenteTurnos, ElMenuLoAbreEnElPrimerPanelConSuBotonera) {
  Abrir();
  EXPECT_EQ(W().Caption(), "36");
  EXPECT_EQ(W().lblTitulo->text(), "Asistente para Turnos");
  EXPECT_EQ(W().PanelActual(), kTipo);
  EXPECT_TRUE(W().Frame(1)->isVisible());
  EXPECT_TRUE(W().Option1(kRegistrarAhora)->isChecked());
  EXPECT_EQ(Peli()->GetVariable("labels"),
            "Cerrar,Aceptar,Cancelar,Agenda,Aceptar,Volver,Agenda,Aceptar,Volver,Agenda,Buscar,Aceptar,Volver,Agenda");
  EXPECT_EQ(Peli()->GetVariable("y"), "349,249,299,40,249,299,40,249,299,40,199,249,299,40");
  EXPECT_EQ(Peli()->GetVariable("Ctitulos"), "Cmb1,Cmb2,Cmb3,Cmb4");
  EXPECT_EQ(Peli()->GetVariable("Cy"), "126,216,261,293");
  EXPECT_EQ(Peli()->GetVariable("enables1"), "1,1,1,1,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Peli()->GetVariable("Cenables1"), "0,0,0,0");
  EXPECT_EQ(Peli()->BotonesGrandesVisibles(), 4);
  // Every photo starts as the default one.
  for (QLabel* img : {W().Image2, W().Image3, W().Image4(0), W().Image4(1)})
    EXPECT_EQ(img->property("Tag").toString(), Fotos::kSinFoto);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "asistente_tipo");
  // Cancelar closes it.
  Cmd(TfrmTomaTurnos::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "frmPrincipal");
}

// Both unregistered options reach the same panel and differ only in RegistrarCliente. The volver
// strings "5" and "8" are the positions, counted from 0, of the two Volver labels in the toolbar
// list checked above.
TEST_F(AsistenteTurnos, CadaPanelTieneSuMascaraYVolverLleva) {
  Abrir();
  const struct {
    int tipo;
    Panel panel;
    const char* volver;
  } casos[] = {
      {kSinRegistrar, kSinRegistro, "5"}, {kRegistrarAhora, kSinRegistro, "5"}, {kClienteRegistrado, kRegistrado, "8"}};
  for (const auto& c : casos) {
    W().Option1(c.tipo)->setChecked(true);
    Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
    EXPECT_EQ(W().PanelActual(), c.panel) << c.tipo;
    EXPECT_TRUE(W().Frame(c.panel)->isVisible()) << c.tipo;
    EXPECT_EQ(Peli()->GetVariable("enables1"), Mascara(c.panel)) << c.tipo;
    if (c.panel == kSinRegistro) {
      // Only the option that registers the client now sets the flag; the walk-in option leaves it
      // at 0.
      EXPECT_EQ(W().RegistrarCliente, c.tipo == kRegistrarAhora ? 1 : 0) << c.tipo;
    }
    Cmd(c.volver);
    EXPECT_EQ(W().PanelActual(), kTipo) << c.tipo;
    EXPECT_EQ(Peli()->GetVariable("enables1"), Mascara(kTipo));
  }
}

// Every text on the screen that asks the desk to complete something.
QStringList AvisosDeCompletar() {
  QStringList r;
  for (const QLabel* l : plataforma::Pantalla::Instancia().findChildren<QLabel*>())
    if (l->isVisible() && l->text().contains("Complete")) r << l->text();
  return r;
}

TEST_F(AsistenteTurnos, UnDatoQueFaltaSeDiceConUnSoloMensaje) {
  Abrir();
  W().Option1(kSinRegistrar)->setChecked(true);
  Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
  EXPECT_EQ(AvisosDeCompletar(), QStringList());
  // The first letter is capitalised.
  QTest::keyClicks(W().Text2(0), "flor");
  EXPECT_EQ(W().Text2(0)->text(), "Flor");
  QTest::keyClicks(W().Text2(1), "gil");
  // The phone is missing: one message says so, nothing else.
  Cmd(TfrmTomaTurnos::Orden::kAceptarSinRegistro);
  // The phone box is still empty, so the check stops on frame 8's message and stays on the walk-in
  // panel.
  EXPECT_EQ(FrameEnPantalla(), kFrameCompletarItems);
  EXPECT_EQ(AvisosDeCompletar(), QStringList{"¡Complete todos los ítems!"});
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "asistente_mensaje8");
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmTomaTurnos");
  // Answered, the wizard waits in the empty box, with no warning left behind.
  EXPECT_EQ(AvisosDeCompletar(), QStringList());
  // After the message is answered, the focus returns to the missing phone box, Text2(2).
  EXPECT_TRUE(EsperarHasta([] { return QApplication::focusWidget() == W().Text2(2); }));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "asistente_incompleto");
  EXPECT_EQ(W().PanelActual(), kSinRegistro);

  // The registered client's panel: a beep, no message.
  Cmd(TfrmTomaTurnos::Orden::kVolverSinRegistro);
  W().Option1(kClienteRegistrado)->setChecked(true);
  Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
  // On the registered panel an incomplete client gives no message box at all, so the wizard itself
  // stays on top.
  Cmd(TfrmTomaTurnos::Orden::kAceptarRegistrado);
  EXPECT_EQ(Arriba(), "TfrmTomaTurnos");
  EXPECT_EQ(W().PanelActual(), kRegistrado);
  // Typed keys never reach the client id.
  QTest::keyClicks(W().Text3(0), "25");
  // The client id can only come from the client list or from registration.
  EXPECT_EQ(W().Text3(0)->text(), "");

  // The appointment panel's confirmation, with nothing chosen.
  Cmd(TfrmTomaTurnos::Orden::kVolverRegistrado);
  W().Option1(kSinRegistrar)->setChecked(true);
  Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
  QTest::keyClicks(W().Text2(2), "555");
  Cmd(TfrmTomaTurnos::Orden::kAceptarSinRegistro);
  ASSERT_EQ(W().PanelActual(), kTurno);
  EXPECT_EQ(Peli()->GetVariable("enables1"), Mascara(kTurno));
  // The four picker buttons are enabled only on the appointment panel; they read "0,0,0,0" again
  // after going back.
  EXPECT_EQ(Peli()->GetVariable("Cenables1"), "1,1,1,1");
  Cmd(TfrmTomaTurnos::Orden::kAceptarTurno);
  EXPECT_EQ(FrameEnPantalla(), kFrameCompletarItems);
  EXPECT_EQ(AvisosDeCompletar(), QStringList{"¡Complete todos los ítems!"});
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(W().PanelActual(), kTurno);
  // The failed confirmation writes nothing to tblTurnos.
  EXPECT_TRUE(Turnos().isEmpty());
}

TEST_F(AsistenteTurnos, UnClienteSinFichaPasaPorLosPickersHastaUnaFichaGuardada) {
  HastaElTurno();
  ElegirTurno();
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "asistente_turno");
  Cmd(TfrmTomaTurnos::Orden::kAceptarTurno);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  // The wizard counts as gone here whether it was unloaded or only hidden behind the card.
  EXPECT_FALSE(plataforma::EstaCargada<TfrmTomaTurnos>() && W().isVisible());
  EXPECT_EQ(FichaEdicion, 0);
  TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
  using namespace FuncTablaTurnos;
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kNumero)->text(), "1001");
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kIdCliente)->text(), "");
  EXPECT_EQ(f.Text1(kNombre)->text(), "Flor");
  EXPECT_EQ(f.Text1(kApellido)->text(), "Gil");
  EXPECT_EQ(f.Text1(kTelefono)->text(), "5551");
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kEmpleado)->text(), "Ana");
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kIdEmpleado)->text(), "1");
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kServicio)->text(), "Corte");
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kDuracion)->text(), "00:30:00");
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kFecha)->text(), "05/03/2024");
  EXPECT_EQ(f.Text1(FuncTablaTurnos::kHora)->text(), "10:00:00");
  f.SFBotonera->Enviar(TfrmFichaTurno::Orden::kAceptar);
  // A walk-in: its number taken by the save, whatever had the focus.
  EXPECT_EQ(Turnos(), QStringList{"1001|Ana|120|1|6|1000000001|Flor|Gil|5551|2024-03-05|1|1"});
  EXPECT_EQ(Arriba(), "frmPrincipal");
}

// A stored appointment opened for editing leaves FichaEdicion at 1. The wizard's confirmation must
// reset it to 0, so the save inserts 1002 and leaves 1001 as it was.
TEST_F(AsistenteTurnos, LaConfirmacionEsSiempreUnTurnoNuevoAunqueLaFichaTuvieraUnoGuardado) {
  // The card opened a stored appointment last.
  FuncTurnera::Turno t;
  t.id = 1001;
  t.posX = "Anabel";
  t.posY = 108;
  t.ocup = 6;
  t.idservicio = 1;
  t.nombre = "Otra";
  t.fecha = kDia;
  FuncTurnera::InsertarTurno(t);
  qint64 id = 1001;
  FuncTablaTurnos::AbrirFichaExistente(1, id, 0);
  ASSERT_EQ(FichaEdicion, 1);
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar);
  ASSERT_EQ(Arriba(), "frmPrincipal");

  HastaElTurno();
  ElegirTurno("11:00:00");
  Cmd(TfrmTomaTurnos::Orden::kAceptarTurno);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(FichaEdicion, 0);
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kAceptar);
  // 1001 keeps its own 108 (9:00 as 9 × 12), and the new one at 11:00 gets 132 (11 × 12).
  EXPECT_EQ(Turnos(), (QStringList{"1001|Anabel|108|1|6|0|Otra|||2024-03-05|1|1",
                                   "1002|Ana|132|1|6|1000000001|Flor|Gil|5551|2024-03-05|1|1"}));
}

TEST_F(AsistenteTurnos, UnClienteRegistradoDeLaListaConSuFotoOLaFotoPorDefecto) {
  Abrir();
  W().Option1(kClienteRegistrado)->setChecked(true);
  Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
  QTest::keyClicks(W().Text3(1), "f");
  Cmd(TfrmTomaTurnos::Orden::kBuscar);
  ASSERT_EQ(Arriba(), "frmListCli");
  frmListCli& l = plataforma::Ventana<frmListCli>();
  // The list searched with the typed first name.
  EXPECT_EQ(l.Text1(1)->text(), "F");
  ASSERT_EQ(l.MSFlexGrid1->TextMatrix(1, 0), "25");
  l.MSFlexGrid1->SetRow(1);
  l.ClicFila();
  l.SFBotonera->Enviar(frmListCli::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "TfrmTomaTurnos");
  EXPECT_EQ(W().Text3(0)->text(), "25");
  EXPECT_EQ(W().Text3(1)->text(), "Flor");
  EXPECT_EQ(W().Text3(3)->text(), "555-25");
  // The photo's Tag keeps the client's stored Foto path because that file exists under the test
  // folder.
  EXPECT_EQ(W().Image3->property("Tag").toString(), "\\fotos\\Clientes\\25\\25.jpg");

  // A client above 32767 whose photo file is missing: the default photo,
  // not the previous client's.
  Cmd(TfrmTomaTurnos::Orden::kBuscar);
  // All three search boxes are emptied first, so only "L" is searched for.
  for (int i = 1; i <= 3; ++i) plataforma::Ventana<frmListCli>().Text1(i)->clear();
  plataforma::Ventana<frmListCli>().Text1(1)->setText("L");
  frmListCli& l2 = plataforma::Ventana<frmListCli>();
  ASSERT_EQ(l2.MSFlexGrid1->TextMatrix(1, 0), "40000");
  l2.MSFlexGrid1->SetRow(1);
  l2.ClicFila();
  l2.SFBotonera->Enviar(frmListCli::Orden::kAceptar);
  EXPECT_EQ(W().Text3(0)->text(), "40000");
  EXPECT_EQ(W().Text3(1)->text(), "Luz");
  EXPECT_EQ(W().Image3->property("Tag").toString(), Fotos::kSinFoto);

  // On to the appointment with the client's photo; back keeps the values.
  Cmd(TfrmTomaTurnos::Orden::kAceptarRegistrado);
  ASSERT_EQ(W().PanelActual(), kTurno);
  // The wizard remembers which panel led to the appointment, so kVolverTurno goes back to the
  // registered panel and not to the walk-in panel.
  EXPECT_EQ(W().PasoAnterior(), kRegistrado);
  EXPECT_EQ(W().Image4(0)->property("Tag").toString(), Fotos::kSinFoto);
  ElegirTurno();
  Cmd(TfrmTomaTurnos::Orden::kVolverTurno);
  EXPECT_EQ(W().PanelActual(), kRegistrado);
  EXPECT_EQ(Peli()->GetVariable("Cenables1"), "0,0,0,0");
  Cmd(TfrmTomaTurnos::Orden::kAceptarRegistrado);
  // Going back and forward again keeps the chosen service, employee, date and time.
  EXPECT_EQ(W().Text1(kHora)->text(), "10:00:00");
  Cmd(TfrmTomaTurnos::Orden::kAceptarTurno);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Turnos(), QStringList{"1001|Ana|120|1|6|40000|Luz|Paz|555-40|2024-03-05|1|1"});
}

TEST_F(AsistenteTurnos, RegistrarAlClienteLoDevuelveAlPanelDelClienteRegistrado) {
  Abrir();
  W().Option1(kRegistrarAhora)->setChecked(true);
  Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
  QTest::keyClicks(W().Text2(0), "sol");
  QTest::keyClicks(W().Text2(1), "rios");
  QTest::keyClicks(W().Text2(2), "55577");
  Cmd(TfrmTomaTurnos::Orden::kAceptarSinRegistro);
  ASSERT_EQ(Arriba(), "frmCli");
  // The flag is raised while frmCli is open from the wizard and is lowered when the client form
  // exits back to it.
  EXPECT_EQ(DesdeTomaTurnos, 1);
  frmCli& f = plataforma::Ventana<frmCli>();
  f.SFBotonera->Enviar(frmCli::Orden::kGuardar);
  ASSERT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  Responder(frmMsgBox::Orden::kAceptar);
  f.SFBotonera->Enviar(frmCli::Orden::kSalir);  // the client goes back to the wizard
  ASSERT_EQ(Arriba(), "TfrmTomaTurnos");
  EXPECT_EQ(DesdeTomaTurnos, 0);
  EXPECT_EQ(W().PanelActual(), kRegistrado);
  EXPECT_EQ(Peli()->GetVariable("enables1"), Mascara(kRegistrado));
  // The new client's id comes from the save, so the test only requires it to be non-empty.
  const QString id = W().Text3(0)->text();
  EXPECT_FALSE(id.isEmpty());
  EXPECT_EQ(W().Text3(1)->text(), "Sol");
  EXPECT_EQ(W().Text3(2)->text(), "Rios");
  EXPECT_EQ(W().Text3(3)->text(), "55577");
  Cmd(TfrmTomaTurnos::Orden::kAceptarRegistrado);
  EXPECT_EQ(W().PanelActual(), kTurno);
}

TEST_F(AsistenteTurnos, LosBotonesDeAgendaCierranElAsistenteYAbrenLaGrilla) {
  int grillas = 0;
  // A counting hook stands in for opening the grid, so the test can see each Agenda press without
  // loading the grid window.
  TfrmTomaTurnos::FijarAbrirGrilla([&] { ++grillas; });
  Abrir();
  Cmd(TfrmTomaTurnos::Orden::kAgendaTipo);
  EXPECT_EQ(grillas, 1);
  EXPECT_EQ(Arriba(), "frmPrincipal");
  HastaElTurno();
  Cmd(TfrmTomaTurnos::Orden::kAgendaTurno);
  EXPECT_EQ(grillas, 2);
  // By default it is the appointment grid that opens.
  TfrmTomaTurnos::FijarAbrirGrilla({});
  // The deferred deletes run first, so the wizard closed by the earlier Agenda press is really
  // gone before it is opened again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Abrir();
  Cmd(TfrmTomaTurnos::Orden::kAgendaTipo);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
}

TEST_F(AsistenteTurnos, UnaTeclaEnLasCajasDeServicioYProfesionalAbreSuPicker) {
  HastaElTurno();
  // A letter typed into the service box opens the picker instead of reaching the box, so the box
  // stays empty.
  QTest::keyClick(W().Text1(kServicio), Qt::Key_C);
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(W().Text1(kServicio)->text(), "");
  // Cancelling puts the previous text back.
  Combo().Comando(frmCombo::Orden::kCancelar);
  QTest::keyClick(W().Text1(kEmpleado), Qt::Key_A);
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Combo().Label1(2)->text().trimmed(), "Ana");
  Combo().Comando(frmCombo::Orden::kCancelar);
  // The time needs a date first.
  Cmd(TfrmTomaTurnos::Orden::kElegirHora);
  EXPECT_EQ(FrameEnPantalla(), kFrameCompletarItems);
}

}  // namespace
