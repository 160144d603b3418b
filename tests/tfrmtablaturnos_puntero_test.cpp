// The pointer on the appointment grid, driven with mouse (and finger) events
// as a user drives it: a short press selects, a 500 ms hold picks a card up,
// its drop opens the appointment card at the new place and writes nothing,
// a drop outside the book is cancelled with frame 5, the border areas scroll
// a drag, a card's bottom edge stretches it, a dragged header reorders the
// columns, a side-list item dropped on the sheet opens its own card, and a
// double click opens a new card, the card pressed or the block editor.
#define QTEST_QPA_MOUSE_HANDLING
#include "appointments/tfrmtablaturnos_puntero.h"

#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QTcpServer>
#include <QTest>

#include "appointments/armargrilla_pantalla.h"
#include "appointments/frmblock.h"
#include "appointments/functablaturnos_pantalla.h"
#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/tfrmtablaturnos.h"
#include "core/franjas.h"
#include "core/frmmsgbox.h"
#include "core/funcserver.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/ventanas.h"
#include "tests/support/agenda_prueba.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/capturas.h"
#include "tests/support/espejo_prueba.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

// Card 1001 (bea, column 1, 10:00, 9 slots) lies from (1510, 1780) to
// (2960, 3055) twips: its middle is pixel (149, 161) of the sheet.
const QPoint kMedio1001(149, 161);

class Puntero : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobreLaAgenda(base_);
    // The pointer comes in from the screen's corner. The toolkit remembers
    // the last left press until the pointer moves away, so a touch on the
    // spot where a test before left it would arrive as a double click.
    QTest::mouseMove(&plataforma::Pantalla::Instancia(), QPoint(1, 1));
  }
  void TearDown() override {
    Asentar();
    LimpiarVentanas();
    FuncTurnera::FijarReloj({});
    FuncTurnera::FijarCargarDiaGrilla({});
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
  }

  // The booking wizard's way in; the sweep has taken the wait bar down.
  TfrmTablaTurnos& Abrir() {
    TfrmTablaTurnos& g = plataforma::Ventana<TfrmTablaTurnos>();
    PilaVentanas::MostrarForm(g);
    EXPECT_TRUE(EsperarHasta([&] { return !g.SFBotonera->GetVariable("labels").isEmpty(); }));
    Barrido();
    g_ = &g;
    return g;
  }
  // Every redraw of the day puts the wait bar up, and while it is up a hold
  // picks nothing up; the next tick of the sweep takes it down.
  static void Barrido() { FuncTablaTurnos::MostrarAguarde(0); }
  QWidget* Hoja() const { return g_->Hoja->Frame1; }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  qint64 Valor(const QString& sql, const bd::Params& p = {}) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(sql, p).Entero();
  }
  QString Fila1001() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar("SELECT posX || ' ' || posY || ' ' || ocup || ' ' || lugar FROM tblTurnos WHERE id = 1001")
        .Texto();
  }
  // The hold's 500 ms run out now, at the test's word: the hold's timer
  // fires if a press armed it, so no test waits on the clock.
  void PasaLaEspera() {
    QTimer& t = g_->Puntero->Timer1;
    if (t.isActive()) Disparar(t);
  }
  // A press held until the card is picked up (a touch arrives as a press a
  // moment later).
  void Sostener() {
    EXPECT_TRUE(EsperarHasta([&] { return g_->Puntero->Timer1.isActive() || Moviendo == 1; }));
    PasaLaEspera();
  }
  void Levantar(QPoint p) {
    QTest::mousePress(Hoja(), Qt::LeftButton, {}, p);
    Sostener();
    EXPECT_EQ(Moviendo, 1);
  }
  // The middle of a card, in pixels of the sheet.
  QPoint Centro(qint64 id) const {
    const FuncTurnera::Rectangulo& r = g_->Hoja->Tarjeta(g_->Hoja->IndiceDe(id))->rect;
    return QPoint(qRound((r.left + r.width / 2) / 15), qRound((r.top + r.height / 2) / 15));
  }
  const HojaGrilla::Fantasma& Fantasma() const { return g_->Hoja->FantasmaActual(); }
  bool Oculta(qint64 id) const { return g_->Hoja->TarjetaOculta(g_->Hoja->IndiceDe(id)); }

  BaseDatosPrueba base_;
  TfrmTablaTurnos* g_ = nullptr;
};

TEST_F(Puntero, UnaPulsacionCortaSelecciona) {
  TfrmTablaTurnos& g = Abrir();
  // A card: the frame takes its place and number, the tip its time.
  QTest::mouseClick(Hoja(), Qt::LeftButton, {}, kMedio1001);
  EXPECT_EQ(g.Shape1().Tag, "1001");
  EXPECT_EQ(g.Shape1().rect, g.Hoja->Tarjeta(g.Hoja->IndiceDe(1001))->rect);
  EXPECT_EQ(g.Hoja->TipTexto(), "10:00");
  EXPECT_EQ(g.Hoja->ColumnaResaltada(), 1);
  PasaLaEspera();
  EXPECT_EQ(Moviendo, 0);
  EXPECT_FALSE(Oculta(1001));
  // A free cell (Caro, 11:00): its column and row; released, a free cell.
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, QPoint(250, 240));
  EXPECT_EQ(ColSel, 2);
  EXPECT_EQ(FilaSel, 24);
  EXPECT_EQ(g.Hoja->TipTexto(), "11:00");
  EXPECT_EQ(g.Hoja->ColumnaResaltada(), 2);
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(250, 240));
  EXPECT_EQ(g.Shape1().Tag, "");
  EXPECT_EQ(g.Shape1().rect, (FuncTurnera::Rectangulo{3010, 24 * 445.0 / 3 + 10, 1515, 150}));
  // Ana's lunch block: a free cell at once.
  QTest::mouseClick(Hoja(), Qt::LeftButton, {}, kMedio1001);
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, QPoint(50, 400));
  EXPECT_EQ(g.Shape1().Tag, "");
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(50, 400));
  // A column past the employees: the frame, and its header too.
  QTest::mouseClick(Hoja(), Qt::LeftButton, {}, QPoint(550, 30));
  EXPECT_EQ(ColSel, 5);
  EXPECT_EQ(g.Hoja->ColumnaResaltada(), 5);
}

// Held 500 ms, the card follows the pointer as a ghost; dropped on Ana's
// column at 11:00 the appointment card opens there, and nothing is written
// until the card is saved.
// The tip tells the time on the 24-hour clock the rest of the program uses.
TEST(TipDeLaGrilla, LaHoraEsDeVeinticuatroHoras) {
  const struct {
    QTime hora;
    const char* tip;
  } casos[] = {{QTime(9, 0), "09:00"}, {QTime(11, 5), "11:05"}, {QTime(14, 5), "14:05"}, {QTime(23, 55), "23:55"}};
  for (const auto& c : casos) EXPECT_EQ(TfrmTablaTurnos::TextoTip(Franjas::HoraASlot(c.hora)), c.tip) << c.tip;
}

TEST_F(Puntero, SostenerLevantaYSoltarAbreLaFichaEnElLugarNuevo) {
  TfrmTablaTurnos& g = Abrir();
  const QString antes = Fila1001();
  // A double click whose card never opened (its appointment gone) leaves
  // the flag up: a new press does not let it stop this hold.
  DobleClicTarjeta = 1;
  Levantar(kMedio1001);
  EXPECT_TRUE(Oculta(1001));
  EXPECT_TRUE(Fantasma().visible);
  EXPECT_EQ(Fantasma().rect, g.Hoja->Tarjeta(g.Hoja->IndiceDe(1001))->rect);
  EXPECT_EQ(Fantasma().caption, "Laura Pérez\r\nCorte");
  EXPECT_EQ(g.Shape1().Tag, "1001");
  EXPECT_NEAR(ArrastreX, 725, 1e-6);
  EXPECT_NEAR(ArrastreY, 635, 1e-6);
  // The ghost's corner follows: the grab point stays under the pointer.
  QTest::mouseMove(Hoja(), QPoint(49, 280));
  EXPECT_NEAR(Fantasma().rect.left, 49 * 15 - 725, 1e-6);
  EXPECT_NEAR(Fantasma().rect.top, 280 * 15 - 635, 1e-6);
  // A redraw of the day meanwhile leaves the cards as they are.
  g.RedibujarDia();
  EXPECT_TRUE(Oculta(1001));
  Barrido();
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "grilla_arrastre");
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(49, 280));
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
  EXPECT_EQ(FichaEdicion, 1);
  EXPECT_EQ(f.Text1(1)->text(), "1001");
  EXPECT_EQ(f.Text1(8)->text(), "17/06/2025");
  EXPECT_EQ(f.Text1(9)->text(), "11:00:00");
  EXPECT_EQ(f.Text1(5)->text(), "ana");
  EXPECT_EQ(f.Text1(10)->text(), "1");
  EXPECT_EQ(Moviendo, 0);
  EXPECT_FALSE(Oculta(1001));
  EXPECT_FALSE(Fantasma().visible);
  EXPECT_EQ(Fila1001(), antes);
  // The selection names the appointment where it was dropped, its row from
  // the agenda's start.
  EXPECT_EQ(g.Shape1().Tag, "1001");
  EXPECT_EQ(ColSel, 0);
  EXPECT_EQ(FilaSel, 24);
  // Cancelled: nothing written. Saved: the new place.
  f.SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar);
  EXPECT_EQ(Fila1001(), antes);
  Levantar(kMedio1001);
  QTest::mouseMove(Hoja(), QPoint(49, 280));
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(49, 280));
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Fila1001(), "ana 132 9 1");
}

TEST_F(Puntero, SoltarFueraDeLaAgendaCancelaConElMensaje5) {
  TfrmTablaTurnos& g = Abrir();
  const QString antes = Fila1001();
  const auto cancelado = [&](const char* donde) {
    ASSERT_EQ(Arriba(), "frmMsgBox") << donde;
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    EXPECT_EQ(m.FrameAct, kFrameFueraPlanilla) << donde;
    // The catalogue breaks the line where the text's run of blanks is.
    EXPECT_EQ(m.TextoFrame(kFrameFueraPlanilla)->text(),
              "Está intentando mover un turno fuera de la planilla.\nEl movimiento será cancelado.");
    EXPECT_EQ(Moviendo, 0) << donde;
    EXPECT_FALSE(Fantasma().visible) << donde;
    EXPECT_FALSE(Oculta(1001)) << donde;
    EXPECT_EQ(Fila1001(), antes) << donde;
    m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    EXPECT_EQ(Arriba(), "TfrmTablaTurnos") << donde;
    Barrido();
  };
  // The hour column.
  Levantar(kMedio1001);
  QTest::mouseMove(g.Hoja->Frame2, QPoint(20, 200));
  QTest::mouseRelease(g.Hoja->Frame2, Qt::LeftButton, {}, QPoint(20, 200));
  cancelado("horas");
  // The calendar.
  Levantar(kMedio1001);
  QTest::mouseMove(g.Calendario1, QPoint(100, 100));
  QTest::mouseRelease(g.Calendario1, Qt::LeftButton, {}, QPoint(100, 100));
  cancelado("calendario");
  // The header band.
  Levantar(kMedio1001);
  QTest::mouseMove(g.Hoja->Frame4, QPoint(100, 10));
  QTest::mouseRelease(g.Hoja->Frame4, Qt::LeftButton, {}, QPoint(100, 10));
  cancelado("encabezados");
  // The sheet, with the ghost's top above the first row.
  Levantar(kMedio1001);
  QTest::mouseMove(Hoja(), QPoint(149, 30));
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(149, 30));
  cancelado("arriba de la agenda");
}

// The agenda's last slot takes no appointment; the slot before it does.
TEST_F(Puntero, LaUltimaFilaDeLaAgendaNoAdmiteUnaTarjeta) {
  base_.Ejecutar(
      "INSERT INTO tblTurnos (id, fecha, posX, posY, ocup, lugar, cambio, nombre, apellido, idservicio, color) VALUES "
      "(1010, '2025-06-17', 'ana', 228, 3, 1, 1, 'Tina', 'Paz', 1, '-2147483633')");
  TfrmTablaTurnos& g = Abrir();
  g.VScroll1->setValue(g.VScroll1->maximum());
  // Its middle: (735, 17992) twips; held 185 twips below its top.
  const QPoint medio(49, 1199);
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, medio);
  Sostener();
  ASSERT_EQ(Moviendo, 1);
  QTest::mouseMove(Hoja(), QPoint(49, 1318));  // the ghost's top on slot 240
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(49, 1318));
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameFueraPlanilla);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  Barrido();
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, medio);
  Sostener();
  ASSERT_EQ(Moviendo, 1);
  QTest::mouseMove(Hoja(), QPoint(49, 1308));  // on slot 239
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(49, 1308));
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(plataforma::Ventana<TfrmFichaTurno>().Text1(9)->text(), "19:55:00");
}

TEST_F(Puntero, SinSostenerNoSeMueve) {
  TfrmTablaTurnos& g = Abrir();
  // Off the card before the 500 ms: the selection follows the pointer cell
  // by cell (its Tag still the card's) and the card stays.
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, kMedio1001);
  QTest::mouseMove(Hoja(), QPoint(30, 161));
  EXPECT_EQ(ColSel, 0);
  EXPECT_EQ(g.Shape1().Tag, "1001");
  EXPECT_EQ(g.Shape1().rect.left, 10);
  PasaLaEspera();
  EXPECT_EQ(Moviendo, 0);
  EXPECT_FALSE(Oculta(1001));
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(30, 161));
  // The right button turns the card green and never picks it up.
  QTest::mousePress(Hoja(), Qt::RightButton, {}, kMedio1001);
  PasaLaEspera();
  EXPECT_EQ(Moviendo, 0);
  EXPECT_EQ(g.Hoja->Tarjeta(g.Hoja->IndiceDe(1001))->colores.fondo, 0x00FF00u);
  QTest::mouseRelease(Hoja(), Qt::RightButton, {}, kMedio1001);
  // Released before the 500 ms: only selected.
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, kMedio1001);
  EXPECT_TRUE(g.Puntero->Timer1.isActive());
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, kMedio1001);
  PasaLaEspera();  // the hold runs out after the release
  EXPECT_EQ(Moviendo, 0);
  // While the day is loading (wait bar up), a hold picks nothing up.
  FuncTablaTurnos::MostrarAguarde(-1);
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, kMedio1001);
  PasaLaEspera();
  EXPECT_EQ(Moviendo, 0);
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, kMedio1001);
}

// The hold is half a second from the press on a card, and only its running
// out with the button still down picks the card up: moving inside the card
// meanwhile keeps it armed and moves nothing; a press released before it
// runs out only selects. The half second runs out when the test fires it.
TEST_F(Puntero, LaTarjetaSeLevantaAlMedioSegundoSostenido) {
  TfrmTablaTurnos& g = Abrir();
  QTimer& sosten = g.Puntero->Timer1;
  EXPECT_FALSE(sosten.isActive());
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, kMedio1001);
  ASSERT_TRUE(sosten.isActive());
  EXPECT_TRUE(sosten.isSingleShot());
  EXPECT_EQ(sosten.interval(), 500);
  QTest::mouseMove(Hoja(), kMedio1001 + QPoint(4, 3));
  QTest::mouseMove(Hoja(), kMedio1001 - QPoint(4, 3));
  EXPECT_TRUE(sosten.isActive());
  EXPECT_EQ(Moviendo, 0);
  EXPECT_FALSE(Oculta(1001));
  EXPECT_FALSE(Fantasma().visible);
  Disparar(sosten);
  EXPECT_EQ(Moviendo, 1);
  EXPECT_TRUE(Oculta(1001));
  EXPECT_TRUE(Fantasma().visible);
  // Dropped where it was: its card opens there; cancelled, nothing moved.
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, kMedio1001 - QPoint(4, 3));
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar);
  Barrido();
  EXPECT_EQ(Moviendo, 0);

  // Released first: the half second runs out after the release.
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, kMedio1001);
  ASSERT_TRUE(sosten.isActive());
  EXPECT_EQ(sosten.interval(), 500);
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, kMedio1001);
  Disparar(sosten);
  EXPECT_EQ(Moviendo, 0);
  EXPECT_FALSE(Oculta(1001));
  EXPECT_FALSE(Fantasma().visible);
  EXPECT_EQ(g.Shape1().Tag, "1001");
}

TEST_F(Puntero, ElDobleClicAbre) {
  TfrmTablaTurnos& g = Abrir();
  // A card: its appointment card; the hold that follows moves nothing.
  QTest::mouseDClick(Hoja(), Qt::LeftButton, {}, kMedio1001);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(plataforma::Ventana<TfrmFichaTurno>().Text1(1)->text(), "1001");
  EXPECT_EQ(FichaEdicion, 1);
  EXPECT_EQ(DobleClicTarjeta, 1);
  PasaLaEspera();
  EXPECT_EQ(Moviendo, 0);
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar);
  EXPECT_EQ(DobleClicTarjeta, 0);
  // Caro's day (she does not work: a working-hours band): a new card there.
  QTest::mouseDClick(Hoja(), Qt::LeftButton, {}, QPoint(250, 240));
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(FichaEdicion, 0);
  EXPECT_EQ(NuevoDesdeTabla, 1);
  EXPECT_EQ(plataforma::Ventana<TfrmFichaTurno>().Text1(9)->text(), "11:00:00");
  EXPECT_EQ(plataforma::Ventana<TfrmFichaTurno>().Text1(10)->text(), "3");
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar);
  // The empty sheet (Bea at 11:00).
  QTest::mouseDClick(Hoja(), Qt::LeftButton, {}, QPoint(150, 240));
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(plataforma::Ventana<TfrmFichaTurno>().Text1(5)->text(), "bea");
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar);
  // Ana's lunch block: the block editor on it.
  QTest::mouseDClick(Hoja(), Qt::LeftButton, {}, QPoint(50, 400));
  ASSERT_EQ(Arriba(), "frmBlock");
  frmBlock& b = plataforma::Ventana<frmBlock>();
  EXPECT_EQ(b.Text1(1)->text(), "12:00:00");
  EXPECT_EQ(b.Text1(2)->text(), "13:00:00");
  EXPECT_EQ(b.Text1(0)->text(), "Almuerzo");
  EXPECT_EQ(BloqueoEdicion, 1);
  EXPECT_EQ(BloqueoID, 1);
  // A block gone meanwhile opens nothing.
  b.SFBotonera->Enviar(frmBlock::Orden::kCancelar);
  base_.Ejecutar("DELETE FROM tblBloqueos");
  QTest::mouseDClick(Hoja(), Qt::LeftButton, {}, QPoint(50, 400));
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  EXPECT_EQ(Moviendo, 0);
  (void)g;
}

// The bottom edge stretches a card: the pointer shows where; the release
// writes the length in whole slots (2.46 slots: 2) and the change mark.
TEST_F(Puntero, EstirarUnaTarjetaPorSuBordeInferior) {
  TfrmTablaTurnos& g = Abrir();
  QTest::mouseMove(Hoja(), QPoint(149, 202));
  EXPECT_EQ(Hoja()->cursor().shape(), Qt::SizeVerCursor);
  QTest::mouseMove(Hoja(), kMedio1001);
  EXPECT_EQ(Hoja()->cursor().shape(), Qt::PointingHandCursor);  // no icon in this folder
  QTest::mouseMove(Hoja(), QPoint(30, 30));
  EXPECT_EQ(Hoja()->cursor().shape(), Qt::ArrowCursor);
  const quint64 version = FuncTurnera::VersionTurnos();
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, QPoint(149, 202));
  EXPECT_EQ(g.Puntero->EstirandoTarjeta, 1);
  EXPECT_FALSE(g.Puntero->Timer1.isActive());
  QTest::mouseMove(Hoja(), QPoint(149, 300));
  QTest::mouseMove(Hoja(), QPoint(149, 122));  // less than a slot: ignored
  EXPECT_NEAR(g.Hoja->Tarjeta(g.Hoja->IndiceDe(1001))->rect.height, 300 * 15 - 1780, 1e-6);
  QTest::mouseMove(Hoja(), QPoint(149, 143));
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(149, 143));
  EXPECT_EQ(g.Puntero->EstirandoTarjeta, 0);
  EXPECT_EQ(Fila1001(), "bea 120 2 1");
  EXPECT_EQ(Valor("SELECT cambio FROM tblTurnos WHERE id = 1001"), 2);  // changed, as a saved card
  EXPECT_NE(FuncTurnera::VersionTurnos(), version);                     // the feed sees the change
  EXPECT_EQ(Moviendo, 0);
}

// A card stretched over what the booking rule refuses stops there: bea's
// working hours end at 12:00, and a card of hers at 11:00 stops the stretch
// at 11:00. The length written is where it stopped, and the web mirror is
// told as of any saved appointment.
TEST_F(Puntero, UnEstiradoSeDetieneEnLaSiguienteTarjetaYSeEspeja) {
  QTcpServer web;
  ASSERT_TRUE(EspejoEnEstaMaquina(base_, web));
  struct Caso {
    const char* sql;  // what else bea has that day
    int largo;
  } casos[] = {
      {"", 24},
      {"INSERT INTO tblTurnos (id, fecha, posX, posY, ocup, lugar, nombre) VALUES "
       "(1010, '2025-06-17', 'bea', 132, 3, 1, 'Ada')",
       12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.largo);
    QTest::mouseMove(&plataforma::Pantalla::Instancia(), QPoint(1, 1));  // no double click with the last press
    base_.Ejecutar("UPDATE tblTurnos SET ocup = 9, cambio = 1 WHERE id = 1001");
    if (*c.sql) base_.Ejecutar(c.sql);
    TfrmTablaTurnos& g = Abrir();
    const int i = g.Hoja->IndiceDe(1001);
    const FuncTurnera::Rectangulo r = g.Hoja->Tarjeta(i)->rect;
    const QPoint borde(149, qRound((r.top + r.height - 20) / 15));
    QTest::mousePress(Hoja(), Qt::LeftButton, {}, borde);
    ASSERT_EQ(g.Puntero->EstirandoTarjeta, 1);
    QTest::mouseMove(Hoja(), QPoint(149, 700));
    const double alto = g.Hoja->Tarjeta(i)->rect.height;
    EXPECT_NEAR(alto, c.largo * g.Hoja->Geometria().AltoSlot() - 60, 1);
    QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(149, 700));
    EXPECT_EQ(Fila1001(), QStringLiteral("bea 120 %1 1").arg(c.largo));
    EXPECT_EQ(Valor("SELECT cambio FROM tblTurnos WHERE id = 1001"), 2);
    // The mirror is asked (one request at a time: this one is the first).
    if (c.largo == 24) {
      EXPECT_TRUE(FuncServer::PedidoWebActual().contains("update"));
      EXPECT_TRUE(FuncServer::PedidoWebActual().contains("B1%5F1001"));
    }
    LimpiarVentanas();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  FuncServer::DetenerEscucha();
  FuncServer::FijarPuertoEspejo(FuncServer::kPuertoEspejo);
  FuncServer::FijarPitidoEspejo(nullptr);
}

TEST_F(Puntero, LaManoDelArchivoOLaDelSistema) {
  PathCursorMano = QStringLiteral(TREMALO_SHIPPED_DIR "/fotos/Sistema/Hand.ico");
  const QCursor c = PunteroGrilla::CursorMano();
  EXPECT_EQ(c.shape(), Qt::BitmapCursor);
  EXPECT_EQ(c.pixmap().size(), QSize(32, 32));
  EXPECT_EQ(c.hotSpot(), QPoint(11, 2));
  PathCursorMano = QStringLiteral("/no/existe/Hand.ico");
  EXPECT_EQ(PunteroGrilla::CursorMano().shape(), Qt::PointingHandCursor);
}

// A header dragged before another column gives its employee that place; the
// cards follow their employees.
TEST_F(Puntero, ArrastrarUnEncabezadoOrdenaLasColumnas) {
  TfrmTablaTurnos& g = Abrir();
  QWidget* enc = g.Hoja->Frame4;
  const auto posLT = [&](const char* id) { return Valor("SELECT posLT FROM tblEmpleados WHERE id = ?", {id}); };
  // Onto itself: nothing.
  QTest::mousePress(enc, Qt::LeftButton, {}, QPoint(230, 16));
  EXPECT_TRUE(g.Hoja->MarcadoresVisibles());
  EXPECT_EQ(g.Hoja->XMarcadores(), 3030);
  QTest::mouseRelease(enc, Qt::LeftButton, {}, QPoint(230, 16));
  EXPECT_FALSE(g.Hoja->MarcadoresVisibles());
  EXPECT_EQ(posLT("3"), 2);
  // Past the last header: abandoned, even when the pointer comes back.
  QTest::mousePress(enc, Qt::LeftButton, {}, QPoint(50, 16));
  QTest::mouseMove(enc, QPoint(560, 16));
  EXPECT_FALSE(g.Hoja->MarcadoresVisibles());
  EXPECT_EQ(g.Puntero->ArrastrandoColumna, 0);
  QTest::mouseMove(enc, QPoint(150, 16));
  QTest::mouseRelease(enc, Qt::LeftButton, {}, QPoint(150, 16));
  EXPECT_EQ(posLT("1"), 0);
  // Caro (column 2) before Ana (column 0).
  QTest::mousePress(enc, Qt::LeftButton, {}, QPoint(250, 16));
  QTest::mouseMove(enc, QPoint(10, 16));
  EXPECT_EQ(g.Puntero->ColumnaDestino, 0);
  EXPECT_EQ(g.Hoja->XMarcadores(), 30);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "grilla_columna");
  QTest::mouseRelease(enc, Qt::LeftButton, {}, QPoint(10, 16));
  EXPECT_EQ(posLT("3"), 0);
  EXPECT_EQ(posLT("1"), 1);
  EXPECT_EQ(posLT("2"), 2);
  const auto& cols = g.Hoja->Geometria().columnasHoja;
  EXPECT_EQ(cols[0].nick, "caro");
  EXPECT_EQ(cols[1].nick, "ana");
  const auto columna = [&](qint64 id) { return g.Hoja->Tarjeta(g.Hoja->IndiceDe(id))->columna; };
  EXPECT_EQ(columna(1003), 0);  // CARO's
  EXPECT_EQ(columna(1001), 2);  // bea's
  // Bea (column 2) after Caro: before column 1, one place left (once the
  // sweep has taken the new layout's wait bar down).
  FuncTablaTurnos::MostrarAguarde(0);
  QTest::mousePress(enc, Qt::LeftButton, {}, QPoint(250, 16));
  QTest::mouseMove(enc, QPoint(100, 16));
  QTest::mouseRelease(enc, Qt::LeftButton, {}, QPoint(100, 16));
  EXPECT_EQ(g.Hoja->Geometria().columnasHoja[1].nick, "bea");
  EXPECT_EQ(posLT("1"), 2);
}

// A side-list item dropped on the sheet opens its own appointment there,
// not the card selected before; let go where it was, it only ends.
TEST_F(Puntero, UnElementoDeLaListaLateralAbreSuPropiaFicha) {
  TfrmTablaTurnos& g = Abrir();
  QTest::mouseClick(Hoja(), Qt::LeftButton, {}, kMedio1001);
  ASSERT_EQ(g.Shape1().Tag, "1001");
  QLabel* item = g.Label10(1);
  ASSERT_EQ(item->property("Tag").toString(), "1005");
  const QPoint centro(item->width() / 2, item->height() / 2);
  QTest::mousePress(item, Qt::LeftButton, {}, centro);
  EXPECT_FALSE(item->isVisible());
  EXPECT_TRUE(FuncTablaTurnos::ArrastreActual().activo);
  QTest::mouseRelease(item, Qt::LeftButton, {}, centro);
  EXPECT_TRUE(item->isVisible());
  EXPECT_FALSE(FuncTablaTurnos::ArrastreActual().activo);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  // Onto Caro's column at 11:00.
  QTest::mousePress(item, Qt::LeftButton, {}, centro);
  QTest::mouseMove(Hoja(), QPoint(250, 253));
  EXPECT_TRUE(Fantasma().visible);
  EXPECT_EQ(Fantasma().caption, "Pía");
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(250, 253));
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
  EXPECT_EQ(f.Text1(1)->text(), "1005");
  EXPECT_EQ(f.Text1(2)->text(), "Pía");
  EXPECT_EQ(f.Text1(5)->text(), "caro");
  EXPECT_EQ(f.Text1(9)->text(), "11:00:00");
  EXPECT_TRUE(item->isVisible());
  EXPECT_EQ(Valor("SELECT lugar FROM tblTurnos WHERE id = 1005"), 2);
  // Anywhere else: frame 5, the item back in its list.
  f.SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar);
  QTest::mousePress(item, Qt::LeftButton, {}, centro);
  QTest::mouseMove(g.Hoja->Frame2, QPoint(20, 100));
  QTest::mouseRelease(g.Hoja->Frame2, Qt::LeftButton, {}, QPoint(20, 100));
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameFueraPlanilla);
  EXPECT_TRUE(item->isVisible());
}

// While a card is dragged, the border areas scroll the sheet toward them
// (also with the pointer resting there) and hide the ghost; holding the
// left button on the sheet past the part shown brings the selection into
// view.
TEST_F(Puntero, LosBordesDesplazanLaHoja) {
  TfrmTablaTurnos& g = Abrir();
  Levantar(kMedio1001);
  const int antes = g.VScroll1->value();
  QTest::mouseMove(g.Frame3(4), QPoint(100, 25));
  EXPECT_FALSE(Fantasma().visible);
  EXPECT_TRUE(EsperarHasta([&] { return g.VScroll1->value() >= antes + 300; }));
  EXPECT_EQ(g.Puntero->ZonaDe(g.Frame3(4)), FuncTablaTurnos::Zona::BandaInferior);
  EXPECT_EQ(g.Puntero->ZonaDe(g.Calendario1), FuncTablaTurnos::Zona::Otra);
  QTest::mouseMove(Hoja(), QPoint(149, 400));
  EXPECT_TRUE(Fantasma().visible);
  QTest::mouseMove(g.Frame3(4), QPoint(100, 25));
  QTest::mouseRelease(g.Frame3(4), Qt::LeftButton, {}, QPoint(100, 25));
  ASSERT_EQ(Arriba(), "frmMsgBox");
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);

  g.VScroll1->setValue(1);
  PadY = 0;
  QTest::mousePress(Hoja(), Qt::LeftButton, {}, QPoint(30, 560));
  QTest::mouseMove(Hoja(), QPoint(30, 599));
  EXPECT_EQ(g.VScroll1->value(), 1);
  QTest::mouseMove(Hoja(), QPoint(30, 598));
  EXPECT_EQ(g.VScroll1->value(), 100);
  QTest::mouseRelease(Hoja(), Qt::LeftButton, {}, QPoint(30, 598));
}

// A finger: its touches arrive as mouse events, and a 500 ms touch picks
// the card up as the mouse's hold does.
TEST_F(Puntero, ConUnDedo) {
  TfrmTablaTurnos& g = Abrir();
  QPointingDevice* pantalla = QTest::createTouchDevice();
  QWidget* ventana = g.window();
  const auto enVentana = [&](QPoint p) { return Hoja()->mapTo(ventana, p); };
  QTest::touchEvent(ventana, pantalla).press(0, enVentana(kMedio1001), ventana);
  EXPECT_EQ(g.Shape1().Tag, "1001");
  Sostener();
  ASSERT_EQ(Moviendo, 1);
  QTest::touchEvent(ventana, pantalla).move(0, enVentana(QPoint(49, 280)), ventana);
  QTest::touchEvent(ventana, pantalla).release(0, enVentana(QPoint(49, 280)), ventana);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(plataforma::Ventana<TfrmFichaTurno>().Text1(9)->text(), "11:00:00");
  EXPECT_EQ(plataforma::Ventana<TfrmFichaTurno>().Text1(5)->text(), "ana");
}

TEST_F(Puntero, Capturas) {
  for (const QSize s : {QSize(1024, 768), QSize(1920, 1080)}) {
    LimpiarVentanas();
    PantallaDePrueba(s.width(), s.height());
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    TfrmTablaTurnos& g = Abrir();
    Levantar(Centro(1001));
    QTest::mouseMove(Hoja(), Centro(1001) + QPoint(-60, 120));
    GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("grilla_fantasma_%1").arg(s.width()));
    EXPECT_TRUE(Fantasma().visible);
    QTest::mouseMove(g.Hoja->Frame2, QPoint(20, 200));
    QTest::mouseRelease(g.Hoja->Frame2, Qt::LeftButton, {}, QPoint(20, 200));
    GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("grilla_mensaje5_%1").arg(s.width()));
    ASSERT_EQ(Arriba(), "frmMsgBox");
  }
}

}  // namespace
