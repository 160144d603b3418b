// The one-value dialog: its toolbar, accept and cancel in each mode, Enter,
// the initial-balance correction written exact to the cent, the refusals of
// a balance that is not an amount and of a report name that is not a plain
// file name, the focus colours and the first apostrophe.
#include "core/frmtextbox.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QTest>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

// Each test starts from its own test database, the loaded language and the main window on screen,
// with a label on that window that serves as the target control for the dialog's text and balance
// modes.
class TextBox : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::Pelicula::GrabarNuevas(true);  // the handshake is read as the window loads
    LimpiarVentanas();
    // Cleared in both SetUp and TearDown, so a test never sees the dialogs' registrations left by
    // another test.
    frmTextBox::OlvidarRegistros();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    // The main window is the label's Qt parent; the test that deletes the label itself also sets
    // this pointer to null.
    etiqueta_ = new QLabel(&plataforma::Ventana<Principal>());
    // This user id is the last field of every tblCaja row the balance mode writes, for example
    // "50.1 <yesterday> 1 A 4".
    IdUsuario = "4";
  }
  void TearDown() override {
    plataforma::Pelicula::GrabarNuevas(false);
    frmTextBox::OlvidarRegistros();
    LimpiarVentanas();
  }
  static frmTextBox& T() { return plataforma::Ventana<frmTextBox>(); }
  // Types into the box as a user would (what was selected is replaced).
  static void Escribir(const QString& texto) {
    // Ctrl+A and Delete empty the box first, so the proposed value such as "100.00" is not left in
    // front of the typed text.
    QTest::keyClick(T().Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(T().Text1, Qt::Key_Delete);
    QTest::keyClicks(T().Text1, texto);
  }
  // Each tblCaja row becomes one string "importe fecha MovNro Tipo resp". The amount goes through
  // vb::CStr of its number, so 50.10 prints as "50.1" and zero as "0".
  QStringList FilasCaja() {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    // Ordering by MovNro lets the assertions compare rows in the order they were written.
    const bd::Recordset rs = b.OpenRecordset("SELECT importe, fecha, MovNro, Tipo, resp FROM tblCaja ORDER BY MovNro");
    QStringList r;
    for (int f = 0; f < rs.RecordCount(); ++f)
      r << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(vb::CStr(rs.ValorEn(f, 0).Num()), rs.ValorEn(f, 1).Texto(), rs.ValorEn(f, 2).Texto(),
                    rs.ValorEn(f, 3).Texto(), rs.ValorEn(f, 4).Texto());
    return r;
  }
  BaseDatosPrueba base_;
  QLabel* etiqueta_ = nullptr;
};

TEST_F(TextBox, AbreConSuBotoneraYLaPropuestaSeleccionada) {
  frmTextBox& t = frmTextBox::Pedir(frmTextBox::kTextoControl, "A12");
  Asentar();
  QStringList valores;
  // Every recorded toolbar call becomes "name=value" in call order, so the expected list checks
  // the order of the calls as well as their values.
  for (const auto& l : t.SFBotonera->Llamadas()) valores << l.nombre + "=" + l.valor;
  EXPECT_EQ(valores,
            (QStringList{"titulos=Cancelar,Aceptar", "x=50,199", "y=104,104", "w=80,80", "h=40,40", "enables=1,1",
                         "Ctitulos=Cmb1", "Cx=192", "Cy=84", "Cw=28", "Ch=20", "Cenables=0", "_root.fifu5="}));
  EXPECT_EQ(t.lblTitulo->text(), "Ingreso de Datos");
  EXPECT_EQ(t.Label1(0)->text(), "Ingrese Valor:");
  EXPECT_EQ(t.Text1->text(), "A12");
  EXPECT_EQ(t.Text1->selectedText(), "A12");
  EXPECT_EQ(Arriba(), "frmTextBox");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "textbox_1024");
}

// The balance is typed on the digits; the same box asked for words (a
// control's text, a report's name) opens the letters again.
TEST_F(TextBox, ElSaldoSeTecleaEnCifrasYLasPalabrasEnLetras) {
  // The modes alternate between the balance and word modes, so a box put on digits must go back to
  // letters when the same window is asked for words again.
  for (int modo : {frmTextBox::kSaldoInicial, frmTextBox::kTextoControl, frmTextBox::kSaldoInicial,
                   frmTextBox::kInformeEtiquetas}) {
    SCOPED_TRACE(modo);
    frmTextBox& t = frmTextBox::Pedir(modo, "10.00");
    EXPECT_EQ(CajasTexto::SeTecleaEnCifras(t.Text1), modo == frmTextBox::kSaldoInicial);
  }
}

TEST_F(TextBox, SaldoInicialExactoAlCentavoYCancelarDevuelveElTexto) {
  int refrescos = 0;
  // Counts the calls of the registered callback; one accepted balance must call it exactly once.
  frmTextBox::FijarAlAjustarSaldo([&] { ++refrescos; });
  // Accept with the button: the difference, dated yesterday, by the user.
  CtrlDestino = etiqueta_;
  TextoAnterior = "100.00";
  frmTextBox::Pedir(frmTextBox::kSaldoInicial, "100.00");
  Escribir("150.10");
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  const QString ayer = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
  // Worked through: 150.10 typed over 100.00 gives 50.10, written as "50.1", dated yesterday,
  // movement 1, type A, user 4.
  EXPECT_EQ(FilasCaja(), QStringList{"50.1 " + ayer + " 1 A 4"});
  EXPECT_EQ(refrescos, 1);
  // After an accept the shared globals are reset and the window is unloaded.
  EXPECT_EQ(ModoTextBox, 0);
  EXPECT_EQ(TextoAnterior, "");
  EXPECT_FALSE(plataforma::EstaCargada<frmTextBox>());

  // Enter accepts the same way; the same balance writes a movement of 0; an
  // empty label counts as 0.
  TextoAnterior = "0.07";
  frmTextBox::Pedir(frmTextBox::kSaldoInicial, "0.07");
  QTest::keyClick(T().Text1, Qt::Key_Return);
  TextoAnterior = "";
  frmTextBox::Pedir(frmTextBox::kSaldoInicial, "");
  Escribir("80");
  QTest::keyClick(T().Text1, Qt::Key_Enter);
  EXPECT_EQ(FilasCaja().mid(1), (QStringList{"0 " + ayer + " 2 A 4", "80 " + ayer + " 3 A 4"}));

  // Cancel puts the label's text back and writes nothing.
  etiqueta_->setText("");
  TextoAnterior = "100.00";
  frmTextBox::Pedir(frmTextBox::kSaldoInicial, "100.00");
  Escribir("999");
  T().SFBotonera->Enviar(frmTextBox::Orden::kCancelar);
  EXPECT_EQ(etiqueta_->text(), "100.00");
  EXPECT_EQ(TextoAnterior, "");
  EXPECT_EQ(ModoTextBox, 0);
  EXPECT_EQ(FilasCaja().size(), 3);
}

TEST_F(TextBox, UnSaldoQueNoEsImporteSeRechazaYNadaSePierde) {
  // The list mixes non-numbers ("abc", "", "150abc"), an exponent, two malformed separator
  // patterns, and two long digit strings that are numbers too large for a balance.
  for (const char* texto :
       {"abc", "", "150abc", "1e15", "1.234,56", "12,5,0", "1000000000000", "999999999999999999999"}) {
    SCOPED_TRACE(texto);
    TextoAnterior = "100.00";
    frmTextBox::Pedir(frmTextBox::kSaldoInicial, "100.00");
    Escribir(texto);
    T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
    // The refusal names the field and says why: not an amount, or past what
    // a balance holds.
    EXPECT_EQ(Arriba(), "frmMsgBox");
    ASSERT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, AvisoTecleo::kFrameValorNoValido);
    const QString m = plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text();
    EXPECT_TRUE(m.contains("«Saldo Inicial»")) << m.toStdString();
    // The range wording "entre" is expected only for the two texts starting with "1000" or "999".
    // Every other text, "1e15" included, gets the not-an-amount wording.
    EXPECT_EQ(m.contains("entre"), QString(texto).startsWith("1000") || QString(texto).startsWith("999"))
        << m.toStdString();
    if (QString(texto) == "abc") GuardarCaptura(&plataforma::Pantalla::Instancia(), "textbox_rechazo_1024");
    plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    // Back in the dialog with what was typed, still in its mode.
    EXPECT_EQ(Arriba(), "frmTextBox");
    EXPECT_EQ(T().Text1->text(), texto);
    EXPECT_EQ(ModoTextBox, frmTextBox::kSaldoInicial);
    EXPECT_EQ(TextoAnterior, "100.00");
    T().SFBotonera->Enviar(frmTextBox::Orden::kCancelar);
  }
  // No refused attempt leaves a row behind.
  EXPECT_TRUE(FilasCaja().isEmpty());
  // A comma is the decimal mark, as in every other amount.
  TextoAnterior = "100.00";
  frmTextBox::Pedir(frmTextBox::kSaldoInicial, "100.00");
  Escribir("12,50");
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  EXPECT_FALSE(plataforma::EstaCargada<frmTextBox>());
  EXPECT_EQ(FilasCaja().size(), 1);
  // "12,50" is read as 12.50, and 12.50 less the previous 100.00 gives -87.50, printed "-87.5".
  EXPECT_TRUE(FilasCaja().value(0).startsWith("-87.5 ")) << FilasCaja().value(0).toStdString();
}

TEST_F(TextBox, ElTextoDeUnControlYLaEntradaDeUnaLista) {
  etiqueta_->setText("A12");
  CtrlDestino = etiqueta_;
  TextoAnterior = "A12";
  frmTextBox::Pedir(frmTextBox::kTextoControl, "A12");
  Escribir("B7");
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  EXPECT_EQ(etiqueta_->text(), "B7");
  EXPECT_EQ(TextoAnterior, "");
  // Cancel in this mode leaves the label as it is.
  frmTextBox::Pedir(frmTextBox::kTextoControl, "B7");
  Escribir("C9");
  T().SFBotonera->Enviar(frmTextBox::Orden::kCancelar);
  EXPECT_EQ(etiqueta_->text(), "B7");
  // A control that went away is not written.
  CtrlDestino = etiqueta_;
  frmTextBox::Pedir(frmTextBox::kTextoControl, "x");
  // The label is freed while the dialog is open; accept must still close the dialog.
  delete etiqueta_;
  etiqueta_ = nullptr;
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  EXPECT_FALSE(plataforma::EstaCargada<frmTextBox>());

  QStringList entradas;
  // Pedir without a proposal opens an empty box, so the second accept hands the callback "".
  frmTextBox::RegistrarModo(frmTextBox::kEntradaLista, [&](const QString& t) { entradas << t; });
  frmTextBox::Pedir(frmTextBox::kEntradaLista);
  Escribir("Rubios");
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  frmTextBox::Pedir(frmTextBox::kEntradaLista);
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  EXPECT_EQ(entradas, (QStringList{"Rubios", ""}));
}

TEST_F(TextBox, LosInformesSoloTomanUnNombreDeArchivo) {
  QStringList escritos;
  for (int modo : {frmTextBox::kInformeEstad, frmTextBox::kInformeSueldos, frmTextBox::kInformeEtiquetas})
    frmTextBox::RegistrarModo(modo, [&, modo](const QString& t) { escritos << QString::number(modo) + ":" + t; });
  frmTextBox::Pedir(frmTextBox::kInformeEstad, "Estad 010124-310124.htm");
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  frmTextBox::Pedir(frmTextBox::kInformeEtiquetas, "Labels 150324.htm");
  QTest::keyClick(T().Text1, Qt::Key_Return);
  EXPECT_EQ(escritos, (QStringList{"3:Estad 010124-310124.htm", "5:Labels 150324.htm"}));
  // RutaInforme joins CarpetaDatos and the name with a backslash.
  EXPECT_EQ(frmTextBox::RutaInforme("Labels 150324.htm"), CarpetaDatos + "\\Labels 150324.htm");

  // Refused names include parent and current directory references, absolute paths in both styles,
  // a subfolder, a leading dot, empty or blank text, and a tab.
  for (const char* nombre : {"../Rem.htm", "/etc/cron.d/x", "sub\\Rem.htm", "C:\\Rem.htm", ".oculto.htm", "", "   ",
                             "Rem\t.htm", "..", "."}) {
    SCOPED_TRACE(nombre);
    frmTextBox::Pedir(frmTextBox::kInformeSueldos, nombre);
    T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
    EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameSoloNombreArchivo);
    EXPECT_EQ(Arriba(), "frmMsgBox");
    if (QString(nombre) == "../Rem.htm") GuardarCaptura(&plataforma::Pantalla::Instancia(), "textbox_archivo_1024");
    plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    EXPECT_EQ(Arriba(), "frmTextBox");
    T().SFBotonera->Enviar(frmTextBox::Orden::kCancelar);
  }
  // Only the two accepted names reached the callbacks; every refused one went back to the dialog
  // and was cancelled there.
  EXPECT_EQ(escritos.size(), 2);
}

TEST_F(TextBox, SinModoSoloCierraYOtraOrdenLoDejaAbierto) {
  frmTextBox::Pedir(frmTextBox::kTextoControl, "x");
  // "C0" is not an order the dialog acts on: it stays on top and the mode is untouched.
  T().SFBotonera->Enviar("C0");
  EXPECT_EQ(ModoTextBox, 0);
  EXPECT_EQ(Arriba(), "frmTextBox");
  T().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  EXPECT_FALSE(plataforma::EstaCargada<frmTextBox>());
  EXPECT_EQ(ModoTextBox, 0);
}

TEST_F(TextBox, ColoresDelFocoYLaPrimeraComilla) {
  frmTextBox& t = frmTextBox::Pedir(frmTextBox::kEntradaLista, "O'Ne'il");
  QFocusEvent entra(QEvent::FocusIn);
  QApplication::sendEvent(t.Text1, &entra);
  // Focus in and focus out each set a different base colour on the box, given here as VB colour
  // numbers.
  EXPECT_EQ(t.Text1->palette().color(QPalette::Base), vb::ColorVB(0x40F0));
  QFocusEvent sale(QEvent::FocusOut);
  QApplication::sendEvent(t.Text1, &sale);
  EXPECT_EQ(t.Text1->palette().color(QPalette::Base), vb::ColorVB(0x606060));
  // The focus-in handler records the box in CtrlFoco.
  EXPECT_EQ(CtrlFoco.data(), t.Text1);
  // Only the first apostrophe is removed: "O'Ne'il" becomes "ONe'il", and the later one stays.
  EXPECT_EQ(t.Text1->text(), "ONe'il");
}

TEST_F(TextBox, CapturaEnPantallaGrande) {
  LimpiarVentanas();
  // LimpiarVentanas runs before the screen is resized, so the main window and the dialog are laid
  // out again for 1920x1080.
  PantallaDePrueba(1920, 1080);
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  frmTextBox::Pedir(frmTextBox::kInformeEstad, "Estad 010124-310124.htm");
  Asentar();
  // The box must be at least as wide as the proposed report name measured in its own font, so the
  // whole name shows on the large screen.
  EXPECT_GE(T().Text1->width(), T().Text1->fontMetrics().horizontalAdvance("Estad 010124-310124.htm"));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "textbox_1920");
}

}  // namespace
