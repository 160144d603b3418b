// The data repair behind the progress window: the bar runs its rows, the
// window goes and a message says what it changed; a failure changes nothing,
// takes the progress window away and says why in a message frame.
#include "core/funcsql_reparar_pantalla.h"

#include <gtest/gtest.h>

#include "core/frmaguarde.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "core/sinficha.h"
#include "platform/bd.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "records/frmpanel.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

// Each test starts over the main screen with four turns whose idcliente runs down as id runs up:
// 1001 has kBaseTurnos + 40 and 1004 has kBaseTurnos + 10.
class RepararVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobrePrincipal();
    for (int i = 0; i < 4; ++i)
      base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (id, fecha, posX, posY, lugar, idcliente) "
                                    "VALUES (%1, '2025-06-16', 'ana', 120, 1, %2)")
                         .arg(1001 + i)
                         .arg(sinficha::kBaseTurnos + 10 * (4 - i)));
  }
  void TearDown() override {
    // Windows and recorded message boxes are cleared so the next test starts with no message left
    // from this one.
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
  }
  // Reads one integer through a connection of its own named "prueba", held by the Uso for the call
  // only.
  qint64 Valor(const char* sql) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(QString::fromLatin1(sql)).Entero();
  }
  // EstaCargada is asked first, so a progress window that was never loaded counts as hidden.
  bool AguardeVisible() {
    return plataforma::EstaCargada<frmAguarde>() && plataforma::Ventana<frmAguarde>().isVisible();
  }
  BaseDatosPrueba base_;
};

TEST_F(RepararVentana, LaBarraRecorreLasFilasYLaVentanaSeVa) {
  // Two lines of one ticket share the client 1500000007; they are renumbered together, which the
  // message counts as one ticket.
  base_.Ejecutar("INSERT INTO tblFact (IdTReal, Item, ClienteID) VALUES (1, 1, 1500000007), (1, 2, 1500000007)");
  EXPECT_TRUE(FuncSql::RepararDatos());
  // The last phase, the ticket's two lines, filled the track.
  EXPECT_DOUBLE_EQ(PasoAguarde, 3465 / 2.0);
  // The last phase has two rows, so the step is half of 3465 and the advance ends at 3465.
  EXPECT_DOUBLE_EQ(AvanceAguarde, 3465);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblFact WHERE ClienteID = 1500000001"), 2);
  // Turns are renumbered in the order of their old idcliente: 1004 had the smallest (+10) and gets
  // kPrimeroTurnos, 1001 had the largest (+40) and gets kPrimeroTurnos + 3.
  EXPECT_EQ(Valor("SELECT idcliente FROM tblTurnos WHERE id = 1004"), sinficha::kPrimeroTurnos);
  EXPECT_EQ(Valor("SELECT idcliente FROM tblTurnos WHERE id = 1001"), sinficha::kPrimeroTurnos + 3);
  EXPECT_FALSE(AguardeVisible());
  // It says it ended well, and what it changed.
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &m);
  EXPECT_EQ(m.FrameAct, FuncSql::kFrameReparacionHecha);
  EXPECT_EQ(m.TextoFrame(FuncSql::kFrameReparacionHecha)->text(),
            "Los datos se repararon correctamente. Turnos sin ficha renumerados: 4. Clientes creados desde tickets: "
            "0. Tickets renumerados: 1. Registros sin nombre borrados: 0.");
  m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &plataforma::Ventana<Principal>());
}

TEST_F(RepararVentana, UnFalloNoCambiaNadaYLoDice) {
  // With client '1000000000' present no free id is left, so the ticket's client with its name and
  // phone cannot be created.
  base_.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre) VALUES ('1000000000', 'Última');"
      "INSERT INTO tblFact (IdTReal, Item, ClienteID, NombCli, ApeCli, TelCli) "
      "VALUES (1, 1, 1500000009, 'Lía', 'Sol', '555')");
  EXPECT_FALSE(FuncSql::RepararDatos());
  // The turns phase was undone as well; 1004 keeps kBaseTurnos + 10.
  EXPECT_EQ(Valor("SELECT idcliente FROM tblTurnos WHERE id = 1004"), sinficha::kBaseTurnos + 10);
  EXPECT_EQ(Valor("SELECT ClienteID FROM tblFact"), 1500000009);
  EXPECT_FALSE(AguardeVisible());
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &m);
  EXPECT_EQ(m.FrameAct, FuncSql::kFrameReparacionFallida);
  const QString texto = m.TextoFrame(FuncSql::kFrameReparacionFallida)->text();
  EXPECT_TRUE(texto.startsWith("No se pudieron reparar los datos: No se puede dar de alta otro cliente"))
      << texto.toStdString();
  EXPECT_TRUE(texto.endsWith("No se cambió nada.")) << texto.toStdString();
  // Saves a picture of the screen with the failure message, under the name "reparacion_fallida".
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "reparacion_fallida");
  // Its answer closes it and the main screen is on top again.
  m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &plataforma::Ventana<Principal>());
}

TEST_F(RepararVentana, ElBotonDelPanelReparaLosDatos) {
  plataforma::Forma* panel = frmPrincipal::Enlace().prepararPanel();
  ASSERT_EQ(panel->Name(), "frmPanel");
  PilaVentanas::MostrarForm(*panel);
  // The button bar fills its titles later, so the test waits for them before reading which buttons
  // are enabled.
  ASSERT_TRUE(EsperarHasta([&] { return !panel->SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_TRUE(panel->SFBotonera->GetVariable("enables").endsWith(",1"));  // the repair button is there
  panel->SFBotonera->Enviar(frmPanel::Orden::kRepararDatos);
  // Turn 1004 renumbered shows that the button ran the repair itself.
  EXPECT_EQ(Valor("SELECT idcliente FROM tblTurnos WHERE id = 1004"), sinficha::kPrimeroTurnos);
  EXPECT_FALSE(AguardeVisible());
  // Its message over the panel; answered, the panel again.
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, FuncSql::kFrameReparacionHecha);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  // The message was shown over the panel, so answering it brings back the panel, not the main
  // screen.
  EXPECT_EQ(PilaVentanas::VentanaActiva(), panel);
}

}  // namespace
