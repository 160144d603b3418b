// The date picker: its toolbar, the date it writes into the box that asked,
// the icons it ignores and the command it drops while accepting.
#define QTEST_QPA_MOUSE_HANDLING
#include "core/frmcalend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class Calendario : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    Demo<2>::nombre = "TfrmTomaTurnos";
    PilaVentanas::MostrarForm(plataforma::Ventana<Demo<2>>());
  }
  void TearDown() override { LimpiarVentanas(); }

  static QLineEdit* Caja() { return plataforma::Ventana<Demo<2>>().Text1(0); }
  // The caller's side: the box named, the window shown.
  static frmCalend& Abrir(const QString& previo) {
    Caja()->setText(previo);
    TextoAnterior = previo;
    CtrlDestino = Caja();
    frmCalend& c = plataforma::Ventana<frmCalend>();
    PilaVentanas::MostrarForm(c);
    Asentar();
    return c;
  }
  static QStringList Pila() {
    QStringList r;
    for (const auto& p : PilaForms) r << (p ? p->Name() : QStringLiteral("?"));
    return r;
  }

  BaseDatosPrueba base_;
};

TEST_F(Calendario, ElSaludoDibujaSuUnicoBoton) {
  frmCalend& c = Abrir("");
  auto* peli = static_cast<PeliBotonera*>(c.SFBotonera);
  const std::pair<const char*, const char*> esperado[] = {
      {"titulos", "Aceptar"}, {"x", "75"},   {"y", "254"}, {"w", "80"},  {"h", "40"},  {"enables", "1"},
      {"Ctitulos", "Cmb1"},   {"Cx", "192"}, {"Cy", "84"}, {"Cw", "28"}, {"Ch", "20"}, {"Cenables", "0"}};
  for (const auto& [var, valor] : esperado) EXPECT_EQ(peli->GetVariable(var), valor) << var;
  EXPECT_EQ(peli->BotonesGrandesVisibles(), 1);
  EXPECT_EQ(c.Caption(), "5");
  EXPECT_EQ(c.lblTitulo->text(), "Calendario");
  EXPECT_EQ(c.size(), QSize(231, 304));
  // The calendar lies inside the window, above the button.
  EXPECT_TRUE(c.rect().contains(c.Calendario1->geometry()));
  EXPECT_LT(c.Calendario1->geometry().bottom(), peli->RectBoton("Aceptar").top());
  EXPECT_EQ(c.Calendario1->selectedDate(), QDate::currentDate());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "calendario");
}

TEST_F(Calendario, AceptarEscribeLaFechaElegidaYCierra) {
  frmCalend& c = Abrir("05/03/2024");
  // It opens on the box's date; the user picks another one.
  EXPECT_EQ(c.Calendario1->selectedDate(), QDate(2024, 3, 5));
  c.Calendario1->setSelectedDate(QDate(2024, 4, 9));
  c.SFBotonera->Enviar(frmCalend::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "09/04/2024");
  EXPECT_EQ(Pila(), (QStringList{"frmPrincipal", "TfrmTomaTurnos"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(plataforma::EstaCargada<frmCalend>());  // loaded for each opening
  // A box that was emptied gets a date back too.
  frmCalend& otra = Abrir("");
  otra.SFBotonera->Enviar(frmCalend::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), QDate::currentDate().toString("dd/MM/yyyy"));
}

TEST_F(Calendario, LasTeclasNoMuevenElDiaSinVerse) {
  // Digits typed on the calendar (the rest of a date typed fast into the box
  // that opened it) leave the day it opened on: Aceptar writes that day.
  frmCalend& c = Abrir("13/12/2026");
  c.Calendario1->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "1/06/2025");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(c.Calendario1->selectedDate(), QDate(2026, 12, 13));
  c.SFBotonera->Enviar(frmCalend::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "13/12/2026");
}

TEST_F(Calendario, ElTecladoYLosDemasComandosNoHacenNadaYLaAyudaSeMuestra) {
  frmCalend& c = Abrir("05/03/2024");
  for (const char* cmd : {"teclado", "1", "C0"}) {
    c.SFBotonera->Enviar(cmd);
    EXPECT_EQ(Pila().back(), "frmCalend") << cmd;
  }
  EXPECT_EQ(TecladoVisible, 0);
  EXPECT_EQ(AyudaVisible, 0);
  // "?" shows the calendar's own help page and leaves it open.
  c.SFBotonera->Enviar("ayuda");
  EXPECT_EQ(Pila().back(), "frmCalend");
  EXPECT_EQ(AyudaVisible, 1);
  EXPECT_EQ(Caja()->text(), "05/03/2024");
}

TEST_F(Calendario, UnComandoQueLlegaMientrasAceptaSePierde) {
  frmCalend& c = Abrir("05/03/2024");
  c.Calendario1->setSelectedDate(QDate(2024, 3, 6));
  int escrituras = 0;
  QObject::connect(Caja(), &QLineEdit::textChanged, [&] {
    ++escrituras;
    c.SFBotonera->Enviar(frmCalend::Orden::kAceptar);  // the box's own handler presses again
  });
  c.SFBotonera->Enviar(frmCalend::Orden::kAceptar);
  EXPECT_EQ(escrituras, 1);
  EXPECT_EQ(Pila(), (QStringList{"frmPrincipal", "TfrmTomaTurnos"}));
}

}  // namespace
