// The queue window: opened from the main screen's employee strip, its grid of
// the employee's open lines with lengths and the running wait, a line marked
// done and not done again (toolbar and double click), the line's ticket, the
// close that sends the board again, and the notice for nothing waiting.
#include "sales/frmespera.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/frmteclado.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/peliayuda.h"
#include "movies/pelibotonera.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "sales/frmticket.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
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

class EsperaVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana María', 'Ana'), ('2', 'Beatriz', 'Bea')");
    // Ticket, item, status, employee, description, start, end, done, client.
    Linea(5, 1, 1, "Ana", "Corte", "10:00:00", "10:30:00", 1, "Eva", "Paz");
    Linea(5, 2, 1, "Ana", "Corte", "10:30:00", "11:15:00", 0, "Eva", "Paz");
    Linea(5, 3, 1, "Bea", "Corte", "10:00:00", "10:30:00", 0, "Eva", "Paz");
    Linea(8, 1, 5, "Ana", "Color", "11:15:00", "12:15:00", 0, "Flor", "Gil");
    Linea(9, 1, 2, "Ana", "Cerrado", "08:00:00", "09:00:00", 1, "Gus", "Ruiz");
    FuncSql::CargarIdioma();
    PeliMenu = nullptr;
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  void TearDown() override { LimpiarVentanas(); }

  void Linea(int ticket, int item, int status, const QString& emp, const QString& desc, const QString& inicio,
             const QString& fin, int realizado, const QString& nombre, const QString& apellido) {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblFact (IdTReal, Item, status, fecha, Emp, Descrip, STime, FTime, "
                                  "Realizado, NombCli, ApeCli, ClienteID, Precio, CantComp, CantUs, Descuento, Total, "
                                  "TotalComis, HoraAp, DuracServ) VALUES (%1, %2, %3, date('now'), '%4', '%5', '%6', "
                                  "'%7', %8, '%9', '%10', %11, 20, 1, 1, 0, 3.47, 16.53, '09:00:00', '00:00:00')")
                       .arg(ticket)
                       .arg(item)
                       .arg(status)
                       .arg(emp, desc, inicio, fin)
                       .arg(realizado)
                       .arg(nombre, apellido)
                       .arg(1500000000 + ticket));
  }
  static frmEspera& E() { return plataforma::Ventana<frmEspera>(); }
  static QString Celda(int f, int c) { return E().MSFlexGrid1->TextMatrix(f, c); }
  static QString Fila(int f) {
    QStringList l;
    for (int c = 0; c < 5; ++c) l << Celda(f, c);
    return l.join('|');
  }
  static int Realizado(int ticket, int item) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return int(b.Escalar("SELECT Realizado FROM tblFact WHERE IdTReal = ? AND Item = ?", {ticket, item}).Entero());
  }
  BaseDatosPrueba base_;
};

TEST_F(EsperaVentana, LaTiraDelMenuAbreLaColaDelEmpleado) {
  // The main window's place for the strip's "Esp" is this window.
  ASSERT_TRUE(frmPrincipal::Enlace().abrirEspera);
  frmPrincipal::Enlace().abrirEspera("Ana");
  ASSERT_EQ(Arriba(), "frmEspera");
  EXPECT_EQ(E().Nick(), "Ana");
  EXPECT_EQ(E().lblTitulo->text(), "Lista de Espera");
  auto* peli = static_cast<PeliBotonera*>(E().SFBotonera);
  EXPECT_EQ(peli->GetVariable("titulos"), "Aceptar,Marcar,Guardar");
  EXPECT_EQ(peli->GetVariable("x"), "505,325,415");
  EXPECT_EQ(peli->GetVariable("Cenables"), "0");
  ASSERT_EQ(E().MSFlexGrid1->Rows(), 4);
  EXPECT_EQ(Fila(0), "ID|Nombre|Descripción|Duración:|Acumulado");
  EXPECT_EQ(Fila(1), "5|Paz, Eva|Corte|Realizado|00:00:00");  // done first: nothing waits yet
  EXPECT_EQ(Fila(2), "5|Paz, Eva|Corte|00:45:00|00:45:00");
  EXPECT_EQ(Fila(3), "8|Gil, Flor|Color|01:00:00|01:45:00");
}

TEST_F(EsperaVentana, MarcarCambiaSoloLaFilaElegida) {
  frmEspera::AbrirEsp("Ana", false);
  // The second row: the same service as the first, on the same ticket.
  E().MSFlexGrid1->SetRow(2);
  E().SFBotonera->Enviar(frmEspera::Orden::kMarcar);
  EXPECT_EQ(Realizado(5, 2), 1);
  EXPECT_EQ(Realizado(5, 1), 1);
  EXPECT_EQ(Realizado(5, 3), 0);  // Bea's line of the same description
  EXPECT_EQ(Fila(2), "5|Paz, Eva|Corte|Realizado|00:00:00");
  EXPECT_EQ(Fila(3), "8|Gil, Flor|Color|01:00:00|01:00:00");
  // The first row, done, becomes not done by a double click; the rest of the
  // marks stay.
  E().MSFlexGrid1->SetRow(1);
  emit E().MSFlexGrid1->DblClick();
  EXPECT_EQ(Realizado(5, 1), 0);
  EXPECT_EQ(Realizado(5, 2), 1);
  EXPECT_EQ(Fila(1), "5|Paz, Eva|Corte|00:30:00|00:30:00");
  EXPECT_EQ(Fila(3), "8|Gil, Flor|Color|01:00:00|01:30:00");
  EXPECT_EQ(Arriba(), "frmEspera");
}

TEST_F(EsperaVentana, ElTicketDeLaFilaYElCierre) {
  frmEspera::AbrirEsp("Ana", false);
  E().MSFlexGrid1->SetRow(3);
  E().SFBotonera->Enviar(frmEspera::Orden::kAbrirTicket);
  ASSERT_EQ(Arriba(), "frmTicket");
  EXPECT_FALSE(plataforma::EstaCargada<frmEspera>() && E().isVisible());
  EXPECT_EQ(plataforma::Ventana<frmTicket>().Label2(0)->text(), "8");

  // The close sends the board again.
  LimpiarVentanas();
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  plataforma::PeliculaGrabadora menu;
  PeliMenu = &menu;
  frmEspera::AbrirEsp("Ana", false);
  E().SFBotonera->Enviar(frmEspera::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmPrincipal");
  QStringList llamadas;
  for (const plataforma::Pelicula::Llamada& l : menu.Llamadas()) llamadas << l.nombre;
  EXPECT_TRUE(llamadas.contains("_root.fifu2"));
  PeliMenu = nullptr;
}

TEST_F(EsperaVentana, SinLineasAbiertasSoloElAviso) {
  for (const char* nick : {"Bea' OR '1'='1", "Nadie"}) {
    LimpiarVentanas();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    frmEspera::AbrirEsp(nick, false);
    ASSERT_EQ(Arriba(), "frmMsgBox") << nick;
    EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameSinEspera);
    EXPECT_FALSE(plataforma::EstaCargada<frmEspera>() && E().isVisible());
  }
}

// The "?" shows the queue's own help page.
TEST_F(EsperaVentana, LaAyudaEsLaPaginaDeLaCola) {
  CopiarAyuda();
  frmEspera::AbrirEsp("Ana", false);
  E().SFBotonera->Enviar("ayuda");
  EXPECT_EQ(TituloDeLaAyuda(), "Trabajo pendiente del empleado");
}

}  // namespace
