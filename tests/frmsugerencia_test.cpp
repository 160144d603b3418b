// The alternative-time chooser: its toolbar, the options an answer gives
// (both, only the later, only the earlier, none), the start written into the
// card's start box, never from a hidden option, the cancel and the double
// click.
#define QTEST_QPA_MOUSE_HANDLING
#include "appointments/frmsugerencia.h"

#include <gtest/gtest.h>

#include <QTest>

#include "appointments/funcsugerencia.h"
#include "appointments/tfrmfichaturno.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/ventanas.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/ventana_demo.h"

namespace {

using FuncTablaTurnos::kHora;

// Each test starts on the main window with the appointment card shown and its start box at
// 10:15:00, a time neither option holds, so any change to that box comes from the chooser;
// TearDown clears the windows again.
class Sugerencias : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobrePrincipal();
    PilaVentanas::MostrarForm(plataforma::Ventana<TfrmFichaTurno>());
    Hora()->setText("10:15:00");
  }
  void TearDown() override { LimpiarVentanas(); }

  // The card's start box, looked up through the card window each time rather than kept.
  static QLineEdit* Hora() { return plataforma::Ventana<TfrmFichaTurno>().Text1(kHora); }
  // The save's answer prepared, then the question's second answer shows it.
  static frmSugerencia& Mostrar(const QString& respuesta) {
    // Calls the same helper that runs for the real answer, then pushes the chooser onto the window
    // stack, so it behaves as it would in the program.
    FuncSugerencia::MostrarSugerencias(respuesta);
    frmSugerencia& s = plataforma::Ventana<frmSugerencia>();
    PilaVentanas::MostrarForm(s);
    return s;
  }
  // Checks that the stack is not empty before reading back(), because back() on an empty container
  // has no defined result.
  static bool Arriba(const char* nombre) { return !PilaForms.empty() && PilaForms.back()->Name() == nombre; }

  BaseDatosPrueba base_;
};

TEST_F(Sugerencias, LaBotoneraYLasDosOpciones) {
  frmSugerencia& s = Mostrar("114;126");
  auto* peli = static_cast<PeliBotonera*>(s.SFBotonera);
  const std::pair<const char*, const char*> esperado[] = {{"titulos", "Aceptar,Mantener"},
                                                          {"x", "302,302"},
                                                          {"y", "50,110"},
                                                          {"w", "80,80"},
                                                          {"h", "40,40"},
                                                          {"enables", "1,1"},
                                                          {"Ctitulos", "Cmb1"},
                                                          {"Cx", "192"},
                                                          {"Cy", "84"},
                                                          {"Cw", "28"},
                                                          {"Ch", "20"},
                                                          {"Cenables", "0"}};
  // The variable name is streamed with each failure, so a mismatch shows which toolbar setting
  // differs.
  for (const auto& [var, valor] : esperado) EXPECT_EQ(peli->GetVariable(var), valor) << var;
  EXPECT_EQ(s.Caption(), "29");
  EXPECT_EQ(s.lblTitulo->text(), "Sugerencias:");
  EXPECT_EQ(s.size(), QSize(402, 180));
  EXPECT_EQ(s.Option1(0)->text(), "09:30:00");
  EXPECT_EQ(s.Option1(1)->text(), "10:30:00");
  EXPECT_TRUE(s.Option1(0)->isVisible());
  EXPECT_TRUE(s.Option1(1)->isVisible());
  EXPECT_TRUE(s.Option1(0)->isChecked());
  // The later option's right edge has to lie left of the Aceptar button, so the two options never
  // run under the toolbar.
  EXPECT_LT(s.Option1(1)->geometry().right(), peli->RectBoton("Aceptar").left());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "sugerencias");
  // Accepting without touching the options: the earlier start.
  s.SFBotonera->Enviar(frmSugerencia::Orden::kAceptar);
  EXPECT_EQ(Hora()->text(), "09:30:00");
  EXPECT_TRUE(Arriba("TfrmFichaTurno"));
}

// An empty part hides its option, which is never what accepting writes.
TEST_F(Sugerencias, UnaOpcionOcultaNuncaEscribeSuHora) {
  // primera and segunda say which option should be visible; escrita is the start box's text after
  // accepting.
  struct Caso {
    const char* respuesta;
    bool primera, segunda;
    const char* escrita;
  } casos[] = {
      {";126", false, true, "10:30:00"},
      {"114;", true, false, "09:30:00"},
      {";", false, false, "10:15:00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    // Each round restores the start first, because the previous round's accept may have
    // overwritten it.
    Hora()->setText("10:15:00");
    // A chooser still loaded from an earlier question keeps nothing of it.
    FuncSugerencia::MostrarSugerencias("100;200");
    frmSugerencia& s = Mostrar(c.respuesta);
    EXPECT_EQ(s.Option1(0)->isVisible(), c.primera);
    EXPECT_EQ(s.Option1(1)->isVisible(), c.segunda);
    // With no option visible, the Aceptar flag is 0 and Mantener stays 1; accepting then leaves
    // 10:15:00 in place, as the ";" row expects.
    EXPECT_EQ(s.SFBotonera->GetVariable("enables"), c.primera || c.segunda ? "1,1" : "0,1");
    s.SFBotonera->Enviar(frmSugerencia::Orden::kAceptar);
    EXPECT_EQ(Hora()->text(), c.escrita);
    EXPECT_TRUE(Arriba("TfrmFichaTurno"));
  }
}

TEST_F(Sugerencias, MantenerNoCambiaLaFichaYElDobleClicAcepta) {
  frmSugerencia& s = Mostrar("114;126");
  // Mantener closes the chooser and leaves the card's 10:15:00 as it was.
  s.SFBotonera->Enviar(frmSugerencia::Orden::kMantener);
  EXPECT_EQ(Hora()->text(), "10:15:00");
  EXPECT_TRUE(Arriba("TfrmFichaTurno"));

  frmSugerencia& otra = Mostrar("114;126");
  // On its circle or its time, where a finger presses an option.
  const QPoint punto(8, otra.Option1(1)->height() / 2);
  // A single click only selects the later option; the double click after it is what accepts it and
  // writes 10:30:00.
  QTest::mouseClick(otra.Option1(1), Qt::LeftButton, {}, punto);
  EXPECT_TRUE(otra.Option1(1)->isChecked());
  QTest::mouseDClick(otra.Option1(1), Qt::LeftButton, {}, punto);
  EXPECT_EQ(Hora()->text(), "10:30:00");
  EXPECT_TRUE(Arriba("TfrmFichaTurno"));
}

// Runs the parser alone, with no window shown.
TEST(LeerSugerencias, LasPartesDeLaRespuesta) {
  struct Caso {
    const char* respuesta;
    const char* antes;
    const char* despues;
  } casos[] = {{"114;126", "09:30:00", "10:30:00"},
               {";252", "", "21:00:00"},
               {"0;", "00:00:00", ""},
               {";", "", ""},
               {"0", "", ""},
               {"x;12", "", "01:00:00"}};
  for (const Caso& c : casos) {
    const FuncSugerencia::Opciones o = FuncSugerencia::LeerSugerencias(c.respuesta);
    // The whole answer is streamed with each failure, so the failing row is named.
    EXPECT_EQ(o.antes, c.antes) << c.respuesta;
    EXPECT_EQ(o.despues, c.despues) << c.respuesta;
  }
}

}  // namespace
