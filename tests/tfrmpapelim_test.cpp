// The appointment list window: its toolbar of nine buttons, the bin and the
// active appointments a page at a time with their row colours, the ticks, and
// deleting and cancelling behind the message catalogue's frames 1 and 2 and
// the progress window.
#define QTEST_QPA_MOUSE_HANDLING
#include "appointments/tfrmpapelim.h"

#include <gtest/gtest.h>

#include <QTest>

#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "appointments/papelera_pantalla.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/turnos.h"
#include "core/frmaguarde.h"
#include "core/frmmsgbox.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using FuncTurnera::ModoLista;

// Fixture for the list window. Each test starts on the main window with a fresh database, no
// windows or message records left over, the test screen and a fixed clock, so the dates and
// remaining times in the rows do not move.
class ListaVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    // The clock is fixed before any window reads it. The active list counts remaining times from
    // it: a row at posY 150 on the clock's own day shows 0 D 02:00:00 against its 10:30.
    FuncTurnera::FijarReloj([] { return QDateTime(QDate(2025, 6, 17), QTime(10, 30)); });
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  // An empty clock function and a second PantallaDePrueba() undo what SetUp or a test changed,
  // such as the 1920 by 1080 screen of the last test.
  void TearDown() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    FuncTurnera::FijarReloj({});
    PantallaDePrueba();
  }
  // n appointments in a state, one a day back from 16 June, named by number.
  void Turnos(int n, int lugar, int desde, const char* fecha0 = "2025-06-16") {
    // One row per statement, with ids desde to desde+n-1, each a day before the last through
    // SQLite's date modifier, all for 'ana' at posY 120 in state lugar and named c plus the id.
    // Turnos(3, 1, 3001) gives 3001 on fecha0, 3002 a day earlier and 3003 two days earlier.
    for (int i = 0; i < n; ++i)
      base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (id, fecha, posX, posY, lugar, nombre) VALUES "
                                    "(%1, date('%2', '-%3 days'), 'ana', 120, %4, 'c%1')")
                         .arg(desde + i)
                         .arg(fecha0)
                         .arg(i)
                         .arg(lugar));
  }
  // Mode 0 is the bin and 1 the active appointments in these tests. The wait ends once the
  // toolbar's labels variable is filled; a timeout only records a failure, and the window is still
  // returned.
  TfrmPapElim& Abrir(int modo) {
    FuncTurnera::AbrirPapelera(modo);
    TfrmPapElim& l = plataforma::Ventana<TfrmPapElim>();
    EXPECT_TRUE(EsperarHasta([&] { return !l.SFBotonera->GetVariable("labels").isEmpty(); }));
    return l;
  }
  // One 0 or 1 per toolbar button, in the order of titulos.
  static QString Mascara(TfrmPapElim& l) { return l.SFBotonera->GetVariable("enables1"); }
  // Opens its own connection to the test database for each query, held by Uso for the length of
  // the call.
  qint64 Valor(const QString& sql) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(sql).Entero();
  }
  static QColor Fondo(QLabel* l) { return l->palette().color(QPalette::Window); }
  // The name of the window on top of the stack, or empty when none is active.
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  // The appointment card on top: its number box, and the card closed.
  static QString FichaAbierta() {
    // Empty when the card is not on top. Its number is read before the card closes, so the list
    // comes back on top.
    if (Arriba() != "TfrmFichaTurno") return QString();
    TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
    const QString n = f.Text1(1)->text();
    PilaVentanas::CerrarForm(f);
    return n;
  }

  BaseDatosPrueba base_;
};

// Forty rows reach the bin, 30 in state 4 and 10 in state 2, while the 3 in state 1 stay out. At
// 36 a page that makes two pages, of 36 rows and then 4.
TEST_F(ListaVentana, LaPapeleraPorPaginasConSusColores) {
  Turnos(30, 4, 1001);
  Turnos(10, 2, 2001, "2025-06-01");
  Turnos(3, 1, 3001);
  TfrmPapElim& l = Abrir(0);
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &l);
  EXPECT_EQ(l.Label1(5)->text(), "Papelera de Turnos");
  EXPECT_TRUE(l.Frame3->isVisible());
  EXPECT_FALSE(l.Frame4->isVisible());
  EXPECT_EQ(l.SFBotonera->GetVariable("titulos"),
            "Cerrar,Abrir Turno,Eliminar,Abrir Turno,Anular,Anterior,Siguiente,Anterior,Siguiente");
  // Buttons follow titulos: on the first page Siguiente, the seventh, is on and both Anterior are
  // off.
  EXPECT_EQ(Mascara(l), "1,1,1,0,0,0,1,0,0");
  EXPECT_EQ(static_cast<PeliBotonera*>(l.SFBotonera)->BotonesGrandesVisibles(), 4);
  EXPECT_EQ(l.FilasMostradas(), 36);
  EXPECT_EQ(PaginasLista, 2);
  // Newest first: 16 June, then the days before; the bin's own rows among them.
  EXPECT_EQ(l.Label2(1)->text(), "c1001");
  EXPECT_EQ(l.Label2(1)->property("Tag").toString(), "1001");
  EXPECT_EQ(l.Label3(1)->text(), "16/06/2025");
  // Row 1 is id 1001, the newest row; posY 120 shows as 10:00:00.
  EXPECT_EQ(l.Label4(1)->text(), "10:00:00");
  EXPECT_EQ(l.Label5(1)->text(), "--:--:--");
  EXPECT_EQ(l.Label6(1)->text(), "ana");
  EXPECT_EQ(l.Label4(17)->text(), "--:--:--");  // 1 June: binned, its time is a place in the bin
  // Rows alternate between two backgrounds by their place in the whole list, not on the page.
  EXPECT_EQ(Fondo(l.Label2(1)), vb::ColorVB(0xF00000));
  EXPECT_EQ(Fondo(l.Label6(2)), vb::ColorVB(0x400000));
  EXPECT_FALSE(l.Label1(6)->isVisible());
  EXPECT_EQ(l.Label1(7)->text(), "Página 1");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "papelera_1024");

  // Paging stops at both ends: Siguiente on the last page and Anterior on the first leave Pagina
  // as it was.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kSiguientePapelera);
  EXPECT_EQ(l.Pagina(), 1);
  EXPECT_EQ(l.FilasMostradas(), 4);
  // Labels past the four rows of the last page are hidden.
  EXPECT_FALSE(l.Label2(5)->isVisible());
  EXPECT_EQ(Mascara(l), "1,1,1,0,0,1,0,0,0");
  // Row 1 of the second page is row 37 of the list, odd like row 1, so it takes row 1's colour.
  EXPECT_EQ(Fondo(l.Label2(1)), vb::ColorVB(0xF00000));  // row 37 of the list
  EXPECT_EQ(Fondo(l.Label2(2)), vb::ColorVB(0x400000));
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kSiguientePapelera);  // no page after the last
  EXPECT_EQ(l.Pagina(), 1);
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAnteriorPapelera);
  EXPECT_EQ(l.Pagina(), 0);
  EXPECT_EQ(l.Label2(1)->text(), "c1001");
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAnteriorPapelera);
  EXPECT_EQ(l.Pagina(), 0);
}

// Exactly 36 rows fill one page, so Siguiente stays off.
TEST_F(ListaVentana, TreintaYSeisFilasSonUnaPagina) {
  Turnos(36, 4, 1001);
  TfrmPapElim& l = Abrir(0);
  EXPECT_EQ(Mascara(l), "1,1,1,0,0,0,0,0,0");
  EXPECT_EQ(PaginasLista, 1);
}

TEST_F(ListaVentana, BorrarLoMarcadoTrasLaPregunta) {
  Turnos(40, 4, 1001);
  TfrmPapElim& l = Abrir(0);
  // Ticks stay while the user pages.
  QTest::mouseClick(l.Check1(1), Qt::LeftButton, {}, QPoint(8, 8));
  // Row 2 of the second page is row 38 of the list, id 1038. Ticks are kept by id across pages, so
  // Marcados returns both.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kSiguientePapelera);
  QTest::mouseClick(l.Check1(2), Qt::LeftButton, {}, QPoint(8, 8));
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAnteriorPapelera);
  EXPECT_TRUE(l.Check1(1)->isChecked());
  EXPECT_EQ(l.Marcados(), (std::vector<qint64>{1001, 1038}));
  // The refusing answer does nothing.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kEliminar);
  // The same frmMsgBox window serves each question, so m is used again below.
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(m.FrameAct, TfrmPapElim::kFrameBorrarDefinitivo);
  EXPECT_EQ(m.TextoFrame(TfrmPapElim::kFrameBorrarDefinitivo)->text(),
            "Los turnos marcados se eliminarán definitivamente. ¿Desea continuar?\nTurnos seleccionados: 2");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "papelera_pregunta");
  m.SFBotonera->Enviar(frmMsgBox::Orden::kCancelar);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblTurnos"), 40);
  // The accepting one deletes both, behind the progress window, and fills the
  // list again.
  const quint64 version = FuncTurnera::VersionTurnos();
  // The version is taken before the delete to show that it changes.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kEliminar);
  m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblTurnos"), 38);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblTurnos WHERE id IN (1001, 1038)"), 0);
  EXPECT_NE(FuncTurnera::VersionTurnos(), version);  // the feed sees the change
  // The progress window is not left shown once the delete ends.
  EXPECT_FALSE(plataforma::EstaCargada<frmAguarde>() && plataforma::Ventana<frmAguarde>().isVisible());
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &l);
  EXPECT_EQ(l.Label2(1)->text(), "c1002");
  EXPECT_TRUE(l.Marcados().empty());
  EXPECT_FALSE(l.Check1(1)->isChecked());
  // Nothing ticked: nothing deleted, the bar still runs.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kEliminar);
  // With nothing ticked the accepted question deletes nothing, and the progress value still
  // reaches the expected total.
  m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblTurnos"), 38);
  EXPECT_DOUBLE_EQ(AvanceAguarde, 3465);
}

// Check2(0) ticks only the 36 rows of the page shown. One tick on the next page adds a row and
// unticking row 5 removes one, so 36 stay ticked, the question counts them, and 40 minus 36 leaves
// 4 rows.
TEST_F(ListaVentana, TodosHablaDeLaPaginaALaVistaYLaPreguntaCuentaLoMarcado) {
  Turnos(40, 4, 1001);
  TfrmPapElim& l = Abrir(0);
  QTest::mouseClick(l.Check2(0), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(l.Marcados().size(), 36u);
  // The next page shows its rows unticked, and so is "all".
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kSiguientePapelera);
  EXPECT_FALSE(l.Check1(1)->isChecked());
  EXPECT_FALSE(l.Check2(0)->isChecked());
  QTest::mouseClick(l.Check1(1), Qt::LeftButton, {}, QPoint(8, 8));
  // Back on the first page every row is ticked again; untick one and "all"
  // goes.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAnteriorPapelera);
  EXPECT_TRUE(l.Check2(0)->isChecked());
  QTest::mouseClick(l.Check1(5), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_FALSE(l.Check2(0)->isChecked());
  // The question says how many rows go, those of the page not shown too.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kEliminar);
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_TRUE(m.TextoFrame(TfrmPapElim::kFrameBorrarDefinitivo)->text().endsWith("Turnos seleccionados: 36"));
  m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblTurnos"), 4);
}

// Rows in states 1 and 3 are listed oldest first, and the state 4 row is left out. Against the
// fixed clock, posY 150 the same day is 0 D 02:00:00, posY 126 three days on is 3 D 00:00:00, and
// the row a week back shows -7 D with no time.
TEST_F(ListaVentana, LosActivosConElTiempoQueFaltaYAnular) {
  base_.Ejecutar(
      "INSERT INTO tblTurnos (id, fecha, posX, posY, lugar, nombre) VALUES "
      "(1, '2025-06-20', 'ana', 126, 1, 'Tres días'), (2, '2025-06-17', 'bea', 150, 1, 'Dos horas'), "
      "(3, '2025-06-17', 'ana', 120, 4, 'Anulado'), (4, '2025-06-10', 'ana', 5, 3, 'Guardado')");
  TfrmPapElim& l = Abrir(1);
  EXPECT_EQ(l.Label1(5)->text(), "Turnos Guardados");
  EXPECT_TRUE(l.Frame4->isVisible());
  // Here Cerrar, the fourth button (Abrir Turno) and Anular are on.
  EXPECT_EQ(Mascara(l), "1,0,0,1,1,0,0,0,0");
  ASSERT_EQ(l.FilasMostradas(), 3);
  EXPECT_EQ(l.Label2(1)->text(), "Guardado");
  EXPECT_EQ(l.Label5(1)->text(), "-7 D --:--:--");
  EXPECT_EQ(l.Label2(2)->text(), "Dos horas");
  EXPECT_EQ(l.Label5(2)->text(), "0 D 02:00:00");
  EXPECT_EQ(l.Label5(3)->text(), "3 D 00:00:00");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "activos_1024");
  // Open the first ticked row's card.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAbrirTurnoActivos);  // nothing ticked
  EXPECT_EQ(Arriba(), "TfrmPapElim");
  // Rows 3 and then 2 are ticked. Opening takes the first ticked row in list order, row 2 with id
  // 2, not the first one clicked. ListaARefrescar records 2 for this list, and 1 when the card
  // comes from the bin.
  QTest::mouseClick(l.Check1(3), Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseClick(l.Check1(2), Qt::LeftButton, {}, QPoint(8, 8));
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAbrirTurnoActivos);
  EXPECT_EQ(FichaAbierta(), "2");
  EXPECT_EQ(ListaARefrescar, 2);
  // Cancel them.
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAnular);
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(m.FrameAct, TfrmPapElim::kFrameEnviarPapelera);
  EXPECT_EQ(m.TextoFrame(TfrmPapElim::kFrameEnviarPapelera)->text(),
            "Los turnos marcados serán anulados. ¿Desea continuar?\nTurnos seleccionados: 2");
  // Accepting moves ids 1 and 2 to state 4, which with id 3 already there makes 3. Only id 4 is
  // still shown, and the mode stays Activos.
  m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblTurnos WHERE lugar = 4"), 3);
  EXPECT_EQ(l.FilasMostradas(), 1);
  EXPECT_EQ(l.Modo(), ModoLista::Activos);
  // Check-all ticks every row shown.
  QTest::mouseClick(l.Check2(0), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(l.Marcados(), std::vector<qint64>{4});
}

TEST_F(ListaVentana, UnaListaVaciaLoDice) {
  // With no rows the notice shows, and only Cerrar and the bin's Abrir Turno are on.
  // CargarTurnosActivos switches the open window to the active mode. Abrir Turno with nothing
  // ticked keeps the list on top.
  TfrmPapElim& l = Abrir(0);
  EXPECT_TRUE(l.Label1(6)->isVisible());
  EXPECT_EQ(l.Label1(6)->text(), "No se encontraron turnos en este momento...");
  EXPECT_EQ(Mascara(l), "1,1,0,0,0,0,0,0,0");
  FuncTurnera::CargarTurnosActivos();
  EXPECT_EQ(Mascara(l), "1,0,0,1,0,0,0,0,0");
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAbrirTurnoPapelera);
  EXPECT_EQ(Arriba(), "TfrmPapElim");
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kCerrar);
  EXPECT_EQ(PilaVentanas::VentanaActiva()->Name(), "frmPrincipal");
}

TEST_F(ListaVentana, AbrirDesdeLaPapeleraYCapturaGrande) {
  Turnos(5, 2, 1001);
  PantallaDePrueba(1920, 1080);
  // On a 1920 by 1080 screen the list fills it. Rows run newest first, so row 4 is id 1004, and
  // the card opens on it with ListaARefrescar set to 1.
  TfrmPapElim& l = Abrir(0);
  EXPECT_EQ(l.size(), QSize(1920, 1080));
  QTest::mouseClick(l.Check1(4), Qt::LeftButton, {}, QPoint(8, 8));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "papelera_1920");
  l.SFBotonera->Enviar(TfrmPapElim::Orden::kAbrirTurnoPapelera);
  EXPECT_EQ(FichaAbierta(), "1004");
  EXPECT_EQ(ListaARefrescar, 1);
  // The card's save fills the list it was opened from again.
  base_.Ejecutar("DELETE FROM tblTurnos WHERE id = 1001");
  // The refrescarLista hook with 1, called after id 1001 is deleted directly, fills the bin list
  // again with the 4 rows left.
  FuncTablaTurnos::Ganchos().refrescarLista(1);
  EXPECT_EQ(l.FilasMostradas(), 4);
}

}  // namespace
