// The bar-code capture, fed by real key events at a scanner's pace: from the
// ticket window (F2) an employee card and an item code make a line with the
// employee's nick; Enter ends a code (one that another id begins is taken
// only then, at any pace); a pause of two seconds drops a half-read code;
// Escape and the time-out close it with nothing added; from the
// ticket-opening window a client card fills its client; "?" shows the
// reader's own help page.
#include "sales/frmlectura.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTest>
#include <limits>

#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/frmteclado.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/lectorbarras.h"
#include "movies/peliayuda.h"
#include "movies/pelibotonera.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "sales/frmcreaticket.h"
#include "sales/frmticket.h"
#include "sales/vistaticket.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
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

class LecturaVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana María', 'Ana'), ('2', 'Ana María', 'Anita');"
        "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
        "('3', 'Corte', 'Pelo', 20, '00:45:00', 1);"
        "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis, cantactual) VALUES "
        "('778', 'Cera', 'Pelo', 8, 1, 4);"
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance, alertas, coment) VALUES "
        "('25', 'Flor', 'Gil', '5551234', -35.5, 'Alergia', 'Puntual');");
    FuncSql::CargarIdioma();
    TasaImpuesto = 0.21;
    // The main window's places: the reader's emptied buffer, the
    // ticket-opening window's reader.
    frmPrincipal::Enlace();
    LectorBarras::FijarAlVaciarLector([] { frmPrincipal::Enlace().lectorVaciado(); });
    // The reader's two seconds come due when a test fires them, not when a
    // loaded machine gets to the next key late.
    ASSERT_EQ(LectorBarras::TimerLector().interval(), LectorBarras::kPausaMs);
    LectorBarras::TimerLector().setInterval(std::numeric_limits<int>::max());
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    CajasTexto::FijarPitido([] {});
    CajasTexto::FijarEnviarTab([] {});
  }
  void TearDown() override {
    CajasTexto::FijarPitido(nullptr);
    CajasTexto::FijarEnviarTab(nullptr);
    LectorBarras::FijarAlVaciarLector(nullptr);
    LectorBarras::TimerLector().stop();
    LectorBarras::TimerLector().setInterval(LectorBarras::kPausaMs);
    LimpiarVentanas();
  }
  static frmTicket& T() { return plataforma::Ventana<frmTicket>(); }
  static frmLectura& L() { return plataforma::Ventana<frmLectura>(); }
  static QString Caja(int n, int k) { return VistaTicket(T()).Texto(n, k); }
  void AbrirTicket() {
    CabeceraTicket c;
    c.idTReal = 41;
    c.fecha = QDate::currentDate();
    c.horaAp = "09:00:00";
    VistaTicket(T()).PonerCabecera(c);
    PilaVentanas::MostrarForm(T());
    QTest::keyClick(&T(), Qt::Key_F2);
    ASSERT_EQ(Arriba(), "frmLectura");
  }
  // The scanner types key after key into the window that has the keys (a
  // key's release goes nowhere once its press closed the window); what a key
  // sets going runs before the next one comes.
  static void Escanear(const QString& codigo) {
    for (QChar c : codigo) {
      QPointer<QWidget> w = QApplication::focusWidget();
      if (!w) w = L().Picture1;
      QTest::keyPress(w, c.toLatin1());
      if (w) QTest::keyRelease(w, c.toLatin1());
      Asentar();
    }
  }
  static void Enter() { QTest::keyClick(L().Picture1, Qt::Key_Return); }
  BaseDatosPrueba base_;
};

TEST_F(LecturaVentana, EmpleadoEItemAgreganUnaLineaConElNick) {
  AbrirTicket();
  EXPECT_EQ(L().Text1(3)->text(), "41");
  EXPECT_FALSE(L().ModoCliente());
  EXPECT_TRUE(L().Timer2.isActive());
  EXPECT_EQ(L().Timer2.interval(), 7000);
  Escanear("E2");
  Enter();
  EXPECT_EQ(L().Text1(1)->text(), "Ana María");
  GuardarCaptura(&L(), "lectura_linea");
  EXPECT_TRUE(BufferLector.isEmpty());
  EXPECT_FALSE(L().Leyendo());
  Escanear("s");
  EXPECT_TRUE(L().Leyendo());
  // Enter ends a code: one that names nothing is dropped.
  Enter();
  EXPECT_EQ(BufferLector, "");
  Escanear("s3");
  Enter();
  EXPECT_EQ(Arriba(), "frmTicket");
  ASSERT_EQ(T().LineasTicket, 1);
  EXPECT_EQ(T().Label2(5)->text(), "1");
  // The nick of the card's employee, not the first name two employees share.
  EXPECT_EQ(Caja(1, kEmp), "Anita");
  EXPECT_EQ(Caja(1, kDescrip), "Corte");
  EXPECT_EQ(Caja(1, kIdServ), "3");
  EXPECT_TRUE(BufferLector.isEmpty());

  // A product by a code of digits, with the employee after it.
  QTest::keyClick(&T(), Qt::Key_F2);
  ASSERT_EQ(Arriba(), "frmLectura");
  Escanear("778");
  EXPECT_EQ(L().Text1(2)->text(), "Cera");
  Escanear("e1");
  EXPECT_EQ(Arriba(), "frmTicket");
  ASSERT_EQ(T().LineasTicket, 2);
  EXPECT_EQ(Caja(2, kEmp), "Ana");
  EXPECT_EQ(Caja(2, kDescrip), "Cera");
}

// Products "778" and "7781": "7781" is never taken as "778" on the way, at a
// scanner's pace or a person's; "778" is taken at its end (Enter).
TEST_F(LecturaVentana, UnCodigoQueEmpiezaOtroSeTomaAlTerminar) {
  base_.Ejecutar(
      "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis, cantactual) VALUES "
      "('7781', 'Cera fuerte', 'Pelo', 9, 1, 4);");
  AbrirTicket();
  Escanear("778");
  EXPECT_EQ(L().Text1(2)->text(), "");
  Escanear("1");
  EXPECT_EQ(L().Text1(2)->text(), "Cera fuerte");
  // At a person's pace: a pause after "778", shorter than the two seconds,
  // then "1".
  Escanear("778");
  Asentar();
  EXPECT_TRUE(LectorBarras::TimerLector().isActive());
  EXPECT_EQ(BufferLector, "778");
  Escanear("1");
  EXPECT_EQ(L().Text1(2)->text(), "Cera fuerte");
  EXPECT_TRUE(BufferLector.isEmpty());
  // "778" ends with the scanner's Enter.
  Escanear("778");
  Enter();
  EXPECT_EQ(L().Text1(2)->text(), "Cera");
  EXPECT_TRUE(BufferLector.isEmpty());
}

TEST_F(LecturaVentana, UnaPausaDeDosSegundosDescartaLoLeido) {
  AbrirTicket();
  Escanear("e");
  EXPECT_EQ(BufferLector, "e");
  EXPECT_TRUE(L().Leyendo());
  EXPECT_TRUE(LectorBarras::TimerLector().isActive());
  Disparar(LectorBarras::TimerLector());
  EXPECT_TRUE(BufferLector.isEmpty());
  EXPECT_FALSE(L().Leyendo());
  // "1" now starts a code of its own: a product id, which does not exist.
  Escanear("1");
  EXPECT_EQ(BufferLector, "1");
  EXPECT_EQ(L().Text1(1)->text(), "");
}

TEST_F(LecturaVentana, EscapeYElTiempoAgotadoCierranSinAgregar) {
  AbrirTicket();
  Escanear("e1");
  QTest::keyClick(L().Picture1, Qt::Key_Escape);
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_EQ(T().LineasTicket, 0);
  EXPECT_TRUE(BufferLector.isEmpty());

  QTest::keyClick(&T(), Qt::Key_F2);
  Escanear("s3");
  Escanear("x9");
  L().TiempoAgotado();
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_EQ(T().LineasTicket, 0);
  EXPECT_TRUE(BufferLector.isEmpty());

  // Its one button closes it too.
  QTest::keyClick(&T(), Qt::Key_F2);
  L().SFBotonera->Enviar(frmLectura::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "frmTicket");
}

TEST_F(LecturaVentana, UnaTarjetaDeClienteLlenaElTicketNuevo) {
  frmCreaTicket::Abrir();
  frmCreaTicket& c = plataforma::Ventana<frmCreaTicket>();
  c.SFBotonera->Enviar(frmCreaTicket::Orden::kLector);
  ASSERT_EQ(Arriba(), "frmLectura");
  EXPECT_TRUE(L().ModoCliente());
  // An employee card means nothing here.
  Escanear("e1");
  EXPECT_EQ(Arriba(), "frmLectura");
  Escanear("C25");
  EXPECT_EQ(Arriba(), "frmCreaTicket");
  EXPECT_EQ(c.Text1(0)->text(), "25");
  EXPECT_EQ(c.Text1(1)->text(), "Flor");
  EXPECT_EQ(c.Text1(2)->text(), "Gil");
  EXPECT_EQ(c.Text1(3)->text(), "5551234");
  EXPECT_EQ(c.Text2(0)->text(), "Balance General: -35.50");
  EXPECT_EQ(c.Text2(1)->text(), Idioma.value(365) + " Alergia");
  EXPECT_EQ(c.Text2(2)->text(), Idioma.value(349) + " Puntual");
  EXPECT_EQ(static_cast<PeliBotonera*>(c.SFBotonera)->GetVariable("enables1"), "0,0,0,1,1");
}

// The "?" shows the reader's own help page.
TEST_F(LecturaVentana, LaAyudaEsLaPaginaDelLector) {
  CopiarAyuda();
  AbrirTicket();
  L().SFBotonera->Enviar("ayuda");
  EXPECT_EQ(TituloDeLaAyuda(), "Lector de códigos de barras");
}

}  // namespace
