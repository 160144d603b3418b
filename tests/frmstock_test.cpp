// The stock window as the desk uses it from the product pages: ids typed as
// a scanner types them (looked up once the typing stops, so "12" never
// books "1" on the way, and an id another begins waits for Enter however
// long the pause), the count in manual mode booked once in or out (typed,
// read by the desk's number rule), automatic mode booking each unit, the
// count buttons' bounds, an id that is no product leading through frame 29
// to a new product with that id, and a key after a product found asking
// frame 29 before the booking.
#include "records/frmstock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/avisotecleo_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "records/frmcli.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/registros_prueba.h"

namespace {

class Stock : public VentanaDeRegistros {
 protected:
  void SetUp() override {
    VentanaDeRegistros::SetUp();
    base_.Ejecutar(
        "INSERT INTO tblProductos (id, Descripcion, cat, cantactual) VALUES "
        "('1', 'Champú', 'Champú', 10), ('12', 'Laca', 'Laca', 5), ('7790', 'Cera', 'Cera', 0);");
    frmStock::FijarPitido([this] { ++pitidos_; });
    frmCli::RegistrarRespuestas();
    PilaVentanas::MostrarForm(*frmCli::PrepararDesdeMenu(18));
    ASSERT_EQ(Arriba(), "frmCli");
    plataforma::Ventana<frmCli>().SFBotonera->Enviar(frmCli::Orden::kStock);
    ASSERT_EQ(Arriba(), "frmStock");
  }
  void TearDown() override {
    frmStock::FijarPitido({});
    VentanaDeRegistros::TearDown();
  }
  static frmStock& S() { return plataforma::Ventana<frmStock>(); }
  static void Cmd(const char* c) { S().SFBotonera->Enviar(c); }
  // A code as a scanner types it: its characters at once, then nothing.
  static void Escanear(const QString& codigo) {
    QTest::keyClicks(S().Text1(0), codigo);
    ASSERT_TRUE(EsperarHasta([] { return !S().BusquedaPendiente(); }));
  }
  static QString Stock_(const char* id) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar("SELECT cantactual FROM tblProductos WHERE id = ?", {QString::fromLatin1(id)}).Texto();
  }
  int pitidos_ = 0;
};

TEST_F(Stock, UnCodigoQueEmpiezaOtroNoSeReservaEnElCamino) {
  ASSERT_TRUE(EsperarHasta([] { return !S().SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(S().lblTitulo->text(), "Movimiento de Stock");
  EXPECT_EQ(S().SFBotonera->GetVariable("enables"), "1,1");
  EXPECT_EQ(S().Text1(2)->text(), "0");
  // Automatic mode: every product found books one unit at once.
  S().Option2(0)->click();
  EXPECT_EQ(S().Text1(2)->text(), "A");
  EXPECT_EQ(S().SFBotonera->GetVariable("enables"), "1,0");
  EXPECT_EQ(S().SFBotonera->GetVariable("Cenables"), "0,0");
  Escanear("12");
  EXPECT_EQ(S().Text1(1)->text(), "Laca");
  EXPECT_EQ(S().Text1(3)->text(), "6");
  EXPECT_EQ(pitidos_, 3);
  // The whole id is selected: the next scan replaces it.
  Escanear("12");
  EXPECT_EQ(S().Text1(0)->text(), "12");
  EXPECT_EQ(Stock_("12"), "7");
  EXPECT_EQ(Stock_("1"), "10");
  // Enter ends a code at once.
  QTest::keyClicks(S().Text1(0), "1");
  QTest::keyClick(S().Text1(0), Qt::Key_Return);
  EXPECT_FALSE(S().BusquedaPendiente());
  EXPECT_EQ(Stock_("1"), "11");
  GuardarCaptura(&S(), "stock_automatico");
  Cmd(frmStock::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Stock_("12"), "7");
}

TEST_F(Stock, EnManualLaCuentaSeReservaUnaVezEnLaDireccionDelAceptar) {
  for (int i = 0; i < 3; ++i) Escanear("12");
  EXPECT_EQ(S().Text1(2)->text(), "3");
  EXPECT_EQ(Stock_("12"), "5");
  // Out chosen at accept: the whole count goes out, below zero too.
  Cmd(frmStock::Orden::kFlechaArriba);
  Cmd(frmStock::Orden::kFlechaArriba);
  Cmd(frmStock::Orden::kFlechaArriba);
  Cmd(frmStock::Orden::kFlechaAbajo);
  EXPECT_EQ(S().Text1(2)->text(), "5");
  S().Option1(1)->click();
  Cmd(frmStock::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Stock_("12"), "0");
  EXPECT_EQ(Stock_("1"), "10");
}

TEST_F(Stock, LosBotonesDeCuentaTienenSusTopesYUnaCuentaSinIdPita) {
  Cmd(frmStock::Orden::kFlechaAbajo);
  EXPECT_EQ(S().Text1(2)->text(), "0");
  for (int i = 0; i < 105; ++i) Cmd(frmStock::Orden::kFlechaArriba);
  EXPECT_EQ(S().Text1(2)->text(), "99");
  // A product found at 99 makes it 100.
  Escanear("7790");
  EXPECT_EQ(S().Text1(2)->text(), "100");
  QTest::keyClick(S().Text1(0), Qt::Key_Backspace);  // the selection goes
  ASSERT_TRUE(EsperarHasta([] { return !S().BusquedaPendiente(); }));
  EXPECT_EQ(S().Text1(0)->text(), "");
  // A key went down after the product: accept asks first.
  Cmd(frmStock::Orden::kAceptar);
  EXPECT_EQ(Mensaje(frmMsgBox::Orden::kCancelar), kFrameProductoNuevo);
  pitidos_ = 0;
  Cmd(frmStock::Orden::kAceptar);
  EXPECT_EQ(pitidos_, 1);
  EXPECT_EQ(Arriba(), "frmStock");
  EXPECT_EQ(Stock_("7790"), "0");
  // Cancel writes nothing.
  Cmd(frmStock::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Stock_("7790"), "0");
}

// "1" and "12" are both products: a person at the touch keyboard pausing
// after "1" books "12" once the code is whole, never "1" on the way; "1"
// ends with Enter (or accept), at any speed.
TEST_F(Stock, UnCodigoQueEmpiezaOtroSeTomaSoloAlTerminarloAMano) {
  S().Option2(0)->click();
  QTest::keyClicks(S().Text1(0), "1");
  ASSERT_TRUE(EsperarHasta([] { return !S().BusquedaPendiente(); }));  // the pause runs out
  EXPECT_TRUE(S().EsperaFin());
  EXPECT_EQ(S().Text1(1)->text(), "");
  QTest::keyClicks(S().Text1(0), "2");
  ASSERT_TRUE(EsperarHasta([] { return !S().BusquedaPendiente(); }));  // the pause runs out
  EXPECT_EQ(Arriba(), "frmStock");                                     // no frame 29 for "2"
  EXPECT_EQ(S().Text1(1)->text(), "Laca");
  EXPECT_EQ(Stock_("12"), "6");
  EXPECT_EQ(Stock_("1"), "10");
  // "1" and a pause, then the touch keyboard's accept (Enter).
  QTest::keyClicks(S().Text1(0), "1");
  ASSERT_TRUE(EsperarHasta([] { return !S().BusquedaPendiente(); }));  // the pause runs out
  EXPECT_EQ(Stock_("1"), "10");
  QTest::keyClick(S().Text1(0), Qt::Key_Return);
  EXPECT_EQ(S().Text1(1)->text(), "Champú");
  EXPECT_EQ(Stock_("1"), "11");
  EXPECT_EQ(Stock_("12"), "6");

  // Manual mode: "1" left waiting is counted by accept, once.
  S().Option2(1)->click();
  QTest::keyClicks(S().Text1(0), "1");
  ASSERT_TRUE(EsperarHasta([] { return !S().BusquedaPendiente(); }));  // the pause runs out
  EXPECT_EQ(S().Text1(2)->text(), "0");
  Cmd(frmStock::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Stock_("1"), "12");
  EXPECT_EQ(Stock_("12"), "6");
}

// The count typed in manual mode: a whole number above 0, or a message that
// names the box, the focus on it, nothing written.
TEST_F(Stock, LaCuentaEscritaSeLeeConLaReglaDelTecleo) {
  Escanear("12");
  ASSERT_EQ(S().Text1(2)->text(), "1");
  for (const char* texto : {"12,5", "12.50", "1.234,56", "1e20", "-5", "abc", "", "99999999999999999999"}) {
    SCOPED_TRACE(texto);
    S().Text1(2)->setText(QString::fromUtf8(texto));
    Cmd(frmStock::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmMsgBox");
    EXPECT_TRUE(
        plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text().contains("«Cantidad»"));
    EXPECT_EQ(Mensaje(), 113);
    EXPECT_EQ(Arriba(), "frmStock");
    EXPECT_EQ(QApplication::focusWidget(), S().Text1(2));
    EXPECT_EQ(Stock_("12"), "5");
  }
  // Typed as the desk types it, into the box it tapped.
  S().Text1(2)->setFocus();
  S().Text1(2)->selectAll();
  QTest::keyClicks(S().Text1(2), "24");
  Cmd(frmStock::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Stock_("12"), "29");
}

TEST_F(Stock, UnIdQueNoEsProductoLlevaAUnProductoNuevoConEseId) {
  S().Option2(0)->click();
  Escanear("4455");
  EXPECT_EQ(Arriba(), "frmMsgBox");
  // The second answer leaves the window as it was.
  EXPECT_EQ(Mensaje(frmMsgBox::Orden::kCancelar), kFrameProductoNuevo);
  EXPECT_EQ(Arriba(), "frmStock");
  EXPECT_EQ(S().Text1(0)->text(), "4455");
  S().Text1(0)->end(false);
  QTest::keyClicks(S().Text1(0), "6");
  ASSERT_TRUE(EsperarHasta([] { return !S().BusquedaPendiente(); }));
  EXPECT_EQ(Mensaje(frmMsgBox::Orden::kAceptar), kFrameProductoNuevo);
  EXPECT_FALSE(plataforma::EstaCargada<frmStock>() && S().isVisible());
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Editando, 1);
  EXPECT_EQ(TablaReg, "tblProductos");
  EXPECT_EQ(FuncControls::TextoCaja(plataforma::Ventana<frmCli>().Text2(0)), "44556");
}

}  // namespace
