// The block editor opened from the grid: its toolbar and boxes, a new block
// saved in the selected column, the refusals that keep it open and write
// nothing (an empty box, an end not after the start, a column without an
// employee), an edit that changes only times and reason, a delete of the
// block being edited only, and the time boxes that open the time picker.
#define QTEST_QPA_MOUSE_HANDLING
#include "appointments/frmblock.h"

#include <gtest/gtest.h>

#include <QTest>

#include "appointments/armargrilla_pantalla.h"
#include "appointments/functablaturnos_pantalla.h"
#include "appointments/globales.h"
#include "appointments/tfrmtablaturnos.h"
#include "appointments/turnos.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/ventanas.h"
#include "tests/support/agenda_prueba.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class EditorDeBloqueos : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobreLaAgenda(base_);
    g_ = &plataforma::Ventana<TfrmTablaTurnos>();
    PilaVentanas::MostrarForm(*g_);
  }
  void TearDown() override {
    LimpiarVentanas();
    FuncTurnera::FijarReloj({});
    FuncTurnera::FijarCargarDiaGrilla({});
    frmMsgBox::OlvidarRegistros();
  }

  // A free cell of the grid selected, then the toolbar's "Bloquear".
  frmBlock* Nuevo(int columna, QTime hora) {
    g_->SeleccionarCelda(columna, (hora.hour() * 12 + hora.minute() / 5) - PosYInicial);
    g_->FijarTagSeleccion(QString());
    g_->SFBotonera->Enviar(TfrmTablaTurnos::Orden::kBloquear);
    return plataforma::EstaCargada<frmBlock>() ? &plataforma::Ventana<frmBlock>() : nullptr;
  }
  static frmBlock& Editor() { return plataforma::Ventana<frmBlock>(); }
  static void Enviar(const char* c) { Editor().SFBotonera->Enviar(c); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  static bool Listo() {
    return plataforma::EstaCargada<frmBlock>() && !Editor().SFBotonera->GetVariable("labels").isEmpty();
  }
  QString Fila(qint64 id) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b
        .Escalar(
            "SELECT Dia || '|' || Horadesde || '|' || Horahasta || '|' || ProfID || '|' || Motivo "
            "FROM tblBloqueos WHERE ID = ?",
            {id})
        .Texto();
  }
  qint64 Cuantos() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar("SELECT COUNT(*) FROM tblBloqueos").Entero();
  }
  // The message frame on top, answered.
  static int Mensaje() {
    if (Arriba() != "frmMsgBox") return 0;
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    const int n = m.FrameAct;
    m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    return n;
  }

  BaseDatosPrueba base_;
  TfrmTablaTurnos* g_ = nullptr;
};

TEST_F(EditorDeBloqueos, LaBarraYLasCajas) {
  frmBlock* b = Nuevo(0, QTime(14, 0));
  ASSERT_TRUE(b);
  ASSERT_TRUE(EsperarHasta(Listo));
  EXPECT_EQ(Arriba(), "frmBlock");
  auto* peli = static_cast<PeliBotonera*>(b->SFBotonera);
  const std::pair<const char*, const char*> esperado[] = {{"titulos", "Aceptar,Cancelar,Borrar"},
                                                          {"x", "275,275,275"},
                                                          {"y", "40,90,140"},
                                                          {"w", "80,80,80"},
                                                          {"h", "40,40,40"},
                                                          {"enables", "1,1,0"},
                                                          {"Ctitulos", "Cmb1,Cmb2"},
                                                          {"Cx", "185,185"},
                                                          {"Cy", "49,78"},
                                                          {"Cw", "28,28"},
                                                          {"Ch", "20,20"},
                                                          {"Cenables", "1,1"}};
  for (const auto& [var, valor] : esperado) EXPECT_EQ(peli->GetVariable(var), valor) << var;
  EXPECT_EQ(b->Caption(), "2");
  EXPECT_EQ(b->lblTitulo->text(), "Bloqueo de Horario");
  EXPECT_EQ(b->size(), QSize(375, 204));
  EXPECT_EQ(b->Label1(0)->text(), "Motivo:");
  EXPECT_EQ(b->Label1(1)->text(), "Desde:");
  EXPECT_EQ(b->Label1(2)->text(), "Hasta:");
  EXPECT_EQ(b->Text1(1)->text(), "14:00:00");
  EXPECT_EQ(b->Text1(2)->text(), "");
  EXPECT_EQ(b->Empleado(), "1");
  EXPECT_EQ(b->Dia(), agendaprueba::kDia);
  // The boxes clear of the toolbar's buttons and selectors.
  // The time pickers' buttons shown (a finger has no keys to open them).
  EXPECT_EQ(peli->GetVariable("Cenables1"), "1,1");
  EXPECT_FALSE(peli->RectBoton("Cmb1").isEmpty());
  EXPECT_FALSE(peli->RectBoton("Cmb2").isEmpty());
  for (int i = 0; i < 3; ++i) EXPECT_LT(b->Text1(i)->geometry().right(), peli->RectBoton("Aceptar").left()) << i;
  for (int i = 1; i < 3; ++i) EXPECT_LT(b->Text1(i)->geometry().right(), 185) << i;
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "bloqueo_nuevo");
}

TEST_F(EditorDeBloqueos, UnBloqueoNuevoEnLaColumnaElegida) {
  frmBlock* b = Nuevo(0, QTime(14, 0));
  ASSERT_TRUE(b);
  b->Text1(2)->setText("15:30:00");
  b->Text1(0)->setText("Curso");
  BloqueosDibujados = 1;
  Enviar(frmBlock::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  EXPECT_EQ(Fila(2), "2025-06-17|14:00:00|15:30:00|1|Curso");
  EXPECT_EQ(BloqueoID, 2);
  EXPECT_EQ(BloqueoEdicion, 0);
  // The bands drawn again with it.
  EXPECT_EQ(BloqueosDibujados, 1);
  EXPECT_EQ(g_->Hoja->Bloqueos().size(), 2u);
}

TEST_F(EditorDeBloqueos, LoRechazadoDejaElEditorAbiertoYNoEscribe) {
  frmBlock* b = Nuevo(1, QTime(15, 0));
  ASSERT_TRUE(b);
  b->Text1(0)->setText("Curso");
  // No end: frame 8, then the editor as it was.
  Enviar(frmBlock::Orden::kAceptar);
  EXPECT_EQ(Mensaje(), kFrameCompletarItems);
  EXPECT_EQ(Arriba(), "frmBlock");
  EXPECT_EQ(b->Text1(1)->text(), "15:00:00");
  EXPECT_EQ(b->Text1(0)->text(), "Curso");
  // An end not after the start: its own message.
  b->Text1(2)->setText("14:00:00");
  Enviar(frmBlock::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().TextoFrame(frmBlock::kFrameFinNoPosterior)->text(),
            "La hora de fin del bloqueo debe ser posterior a la hora de inicio.");
  EXPECT_EQ(Mensaje(), frmBlock::kFrameFinNoPosterior);
  EXPECT_EQ(Arriba(), "frmBlock");
  EXPECT_EQ(Cuantos(), 1);
  Enviar(frmBlock::Orden::kCancelar);
  EXPECT_EQ(Cuantos(), 1);
  // A column that belongs to no employee: said at once, no editor.
  EXPECT_FALSE(Nuevo(4, QTime(15, 0)));
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().TextoFrame(frmBlock::kFrameSinEmpleado)->text(),
            "Esa columna no tiene un profesional. Elija una celda de la columna de un profesional para bloquear "
            "su horario.");
  EXPECT_EQ(Mensaje(), frmBlock::kFrameSinEmpleado);
  EXPECT_EQ(Cuantos(), 1);
}

// Editing changes the times and the reason, not the block's day or
// employee; delete removes that block only, and a new block has none.
TEST_F(EditorDeBloqueos, EditarYBorrar) {
  base_.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) "
      "VALUES ('2025-06-17', '16:00:00', '17:00:00', '2', 'Médico', 5)");
  TfrmTablaTurnos::Enlace().abrirBloqueo(1);
  ASSERT_EQ(Arriba(), "frmBlock");
  ASSERT_TRUE(EsperarHasta(Listo));
  EXPECT_EQ(Editor().SFBotonera->GetVariable("enables"), "1,1,1");
  EXPECT_EQ(Editor().Text1(1)->text(), "12:00:00");
  EXPECT_EQ(Editor().Text1(2)->text(), "13:00:00");
  EXPECT_EQ(Editor().Text1(0)->text(), "Almuerzo");
  Editor().Text1(2)->setText("13:30:00");
  Editor().Text1(0)->setText("Almuerzo largo");
  Enviar(frmBlock::Orden::kAceptar);
  EXPECT_EQ(Fila(1), "2025-06-17|12:00:00|13:30:00|1|Almuerzo largo");
  EXPECT_EQ(BloqueoEdicion, 0);
  // A new block's delete (the button is not shown): nothing, not the block
  // edited last.
  ASSERT_TRUE(Nuevo(2, QTime(11, 0)));
  EXPECT_EQ(BloqueoID, 1);
  Enviar(frmBlock::Orden::kBorrar);
  EXPECT_EQ(Arriba(), "frmBlock");
  EXPECT_EQ(Cuantos(), 2);
  Enviar(frmBlock::Orden::kCancelar);
  EXPECT_EQ(Cuantos(), 2);
  // The block edited is deleted, and only it.
  TfrmTablaTurnos::Enlace().abrirBloqueo(5);
  Enviar(frmBlock::Orden::kBorrar);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  EXPECT_EQ(Fila(5), "");
  EXPECT_EQ(Cuantos(), 1);
  // A block that is gone opens nothing.
  TfrmTablaTurnos::Enlace().abrirBloqueo(5);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
}

// A key in a time box opens the agenda's time picker on that box; Delete does
// nothing there; the reason box takes typing.
TEST_F(EditorDeBloqueos, LasCajasDeHoraAbrenElSelector) {
  frmBlock* b = Nuevo(0, QTime(14, 0));
  ASSERT_TRUE(b);
  QTest::keyClick(b->Text1(1), Qt::Key_Delete);
  EXPECT_EQ(b->Text1(1)->text(), "14:00:00");
  EXPECT_EQ(Arriba(), "frmBlock");
  QTest::keyClick(b->Text1(2), Qt::Key_A);
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(CtrlDestino, b->Text1(2));
  EXPECT_EQ(b->Text1(2)->text(), "");
  PilaVentanas::CerrarForm(*PilaVentanas::VentanaActiva());
  QTest::keyClick(b->Text1(1), Qt::Key_5);
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(CtrlDestino, b->Text1(1));
  EXPECT_EQ(TextoAnterior, "14:00:00");
  PilaVentanas::CerrarForm(*PilaVentanas::VentanaActiva());
  QTest::keyClicks(b->Text1(0), "Curso");
  EXPECT_EQ(b->Text1(0)->text(), "Curso");
  // The close writes nothing and draws the bands again.
  BloqueosDibujados = 1;
  Enviar(frmBlock::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  EXPECT_EQ(Cuantos(), 1);
  EXPECT_EQ(BloqueosDibujados, 1);
}

}  // namespace
