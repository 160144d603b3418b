// The quick line picker on the ticket window: the add-line command opens it,
// each keystroke lists the matches, a row clicked copies its description or
// nick, accept fills the new line (description and nick, or the unassigned
// text) and the ticket window completes it, an unknown item keeps it open
// with frame 39, and cancel removes the line.
#include "sales/frmcomboloco.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/peliayuda.h"
#include "movies/pelibotonera.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "sales/frmticket.h"
#include "sales/vistaticket.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/ventana_demo.h"

namespace {

// The help pages that ship with the program, in the program folder, where
// the help overlay reads them.
void CopiarAyuda() {
  const QString destino = rutas::Nativa(CarpetaApp) + "/help.xml";
  QFile::remove(destino);
  ASSERT_TRUE(QFile::copy(QStringLiteral(TREMALO_SOURCE_DIR) + "/shipped/help.xml", destino));
}
QString TituloDeLaAyuda() { return static_cast<PeliAyuda*>(plataforma::Ventana<frmTeclado>().SFAyuda)->Titulo(); }

using namespace FuncTicket;

class ComboLoco : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana María', 'Ana'), ('2', 'Ana María', 'Anita');"
        "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
        "('3', 'Corte', 'Pelo', 20, '00:45:00', 1), ('4', 'Corte niño', 'Pelo', 10, '00:20:00', 1);"
        "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis, cantactual) VALUES "
        "('P1', 'Cera corte', 'Pelo', 8, 1, 4);");
    FuncSql::CargarIdioma();
    TasaImpuesto = 0.21;
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    CajasTexto::FijarPitido([] {});
    CajasTexto::FijarEnviarTab([] {});
    CabeceraTicket c;
    c.idTReal = 41;
    c.fecha = QDate::currentDate();
    c.horaAp = "09:00:00";
    VistaTicket(T()).PonerCabecera(c);
    PilaVentanas::MostrarForm(T());
  }
  void TearDown() override {
    CajasTexto::FijarPitido(nullptr);
    CajasTexto::FijarEnviarTab(nullptr);
    LimpiarVentanas();
  }
  static frmTicket& T() { return plataforma::Ventana<frmTicket>(); }
  static frmComboLoco& C() { return plataforma::Ventana<frmComboLoco>(); }
  static QString Caja(int n, int k) { return VistaTicket(T()).Texto(n, k); }
  // The ticket's add-line command, with the program's own picker.
  static void NuevaLinea() {
    T().SFBotonera->Enviar(frmTicket::Orden::kAgregarItem);
    ASSERT_EQ(Arriba(), "frmComboLoco");
  }
  static QStringList Columna(int c) {
    QStringList l;
    for (int f = 1; f < C().MSFlexGrid1->Rows(); ++f) l << C().MSFlexGrid1->TextMatrix(f, c);
    return l;
  }
  BaseDatosPrueba base_;
};

TEST_F(ComboLoco, CadaTeclaListaLoQueCoincide) {
  NuevaLinea();
  EXPECT_EQ(T().LineasTicket, 1);
  QTest::keyClicks(C().Text1(0), "cort");
  EXPECT_EQ(C().ModoLista, 1);
  EXPECT_EQ(Columna(0), (QStringList{"3", "4", "P1"}));
  EXPECT_EQ(C().MSFlexGrid1->TextMatrix(0, 3), "Duración/Cantidad Actual");
  // Prices as money, a product's stock as a count.
  EXPECT_EQ(Columna(2), (QStringList{"20.00", "10.00", "8.00"}));
  EXPECT_EQ(Columna(3), (QStringList{"00:45:00", "00:20:00", "4"}));
  GuardarCaptura(&C(), "comboloco_items");
  // Nothing matches: the rows stay.
  QTest::keyClicks(C().Text1(0), "zz");
  EXPECT_EQ(Columna(0), (QStringList{"3", "4", "P1"}));
  // The employee box lists employees with their waiting work.
  QTest::keyClicks(C().Text1(1), "an");
  EXPECT_EQ(C().ModoLista, 2);
  EXPECT_EQ(Columna(1), (QStringList{"Ana", "Anita"}));
  EXPECT_EQ(Columna(2), (QStringList{"00:00:00", "00:00:00"}));
  EXPECT_EQ(C().MSFlexGrid1->TextMatrix(0, 2), "Pendiente");
  // A row clicked copies the nick, with no new search.
  C().MSFlexGrid1->SetRow(2);
  emit C().MSFlexGrid1->Click();
  EXPECT_EQ(C().Text1(1)->text(), "Anita");
  EXPECT_EQ(Columna(1), (QStringList{"Ana", "Anita"}));
}

TEST_F(ComboLoco, AceptarLlenaLaLineaConLaDescripcionYElNick) {
  NuevaLinea();
  QTest::keyClicks(C().Text1(0), "corte");
  C().MSFlexGrid1->SetRow(2);
  emit C().MSFlexGrid1->Click();
  EXPECT_EQ(C().Text1(0)->text(), "Corte niño");
  // The employee by id: the line gets the nick, not a first name two share.
  QTest::keyClicks(C().Text1(1), "2");
  C().SFBotonera->Enviar(frmComboLoco::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_EQ(Caja(1, kDescrip), "Corte niño");
  EXPECT_EQ(Caja(1, kEmp), "Anita");
  EXPECT_EQ(Caja(1, kIdServ), "4");
  EXPECT_EQ(Caja(1, kPrecio), "10.00");
  EXPECT_EQ(T().CargandoTicket[1], 0);

  // An item typed by id is written as its description; no employee found:
  // the unassigned text.
  NuevaLinea();
  QTest::keyClicks(C().Text1(0), "p1");
  C().Text1(1)->setText("Ana María");
  C().SFBotonera->Enviar(frmComboLoco::Orden::kAceptar);
  EXPECT_EQ(Caja(2, kDescrip), "Cera corte");
  EXPECT_EQ(Caja(2, kEmp), Idioma.value(604));
}

TEST_F(ComboLoco, UnItemDesconocidoAvisaYCancelarQuitaLaLinea) {
  NuevaLinea();
  QTest::keyClicks(C().Text1(0), "cort%");
  C().SFBotonera->Enviar(frmComboLoco::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameTicketVacio);
  plataforma::Ventana<frmMsgBox>().Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmComboLoco");
  EXPECT_EQ(Caja(1, kDescrip), "");
  C().SFBotonera->Enviar(frmComboLoco::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_EQ(T().LineasTicket, 0);
  EXPECT_EQ(T().Label2(5)->text(), "0");
}

// The "?" shows the picker's own help page.
TEST_F(ComboLoco, LaAyudaEsLaPaginaDelSelector) {
  CopiarAyuda();
  NuevaLinea();
  C().SFBotonera->Enviar("ayuda");
  EXPECT_EQ(TituloDeLaAyuda(), "Agregar ítem al ticket");
}

}  // namespace
