// The appointment grid window: its load, the toolbar's handshake and ten
// commands on a day of the book, the day change, scrolling and zoom, the
// "now" line, the side lists and the wait bar.
#define QTEST_QPA_MOUSE_HANDLING
#include "appointments/tfrmtablaturnos.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTest>

#include "appointments/armargrilla_pantalla.h"
#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/noshows.h"
#include "appointments/noshows_pantalla.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/tfrmpapelim.h"
#include "appointments/turnos.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funcserver.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "tests/support/agenda_prueba.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/capturas.h"
#include "tests/support/espejo_prueba.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using FuncTurnera::TipoBanda;

class GrillaTurnos : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobreLaAgenda(base_);
    TfrmTablaTurnos::Enlaces e;
    e.abrirBloqueoNuevo = [this](const QTime& t) { llamadas_ << QStringLiteral("bloqueo ") + t.toString("HH:mm"); };
    TfrmTablaTurnos::FijarEnlaces(e);
  }
  void TearDown() override {
    LimpiarVentanas();
    FuncTurnera::FijarReloj({});
    FuncTurnera::FijarCargarDiaGrilla({});
    TfrmTablaTurnos::FijarEnlaces({});
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
  }

  // The booking wizard's way in.
  TfrmTablaTurnos& Abrir() {
    TfrmTablaTurnos& g = plataforma::Ventana<TfrmTablaTurnos>();
    PilaVentanas::MostrarForm(g);
    EXPECT_TRUE(EsperarHasta([&] { return !g.SFBotonera->GetVariable("labels").isEmpty(); }));
    return g;
  }
  static void Enviar(TfrmTablaTurnos& g, const char* comando) { g.SFBotonera->Enviar(comando); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  qint64 Valor(const QString& sql, const bd::Params& p = {}) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(sql, p).Entero();
  }
  static const FuncTurnera::Banda* Banda(const std::vector<FuncTurnera::Banda>& v, int col, TipoBanda tipo) {
    for (const auto& b : v)
      if (b.columna == col && b.tipo == tipo) return &b;
    return nullptr;
  }
  static void ArmarGrillaOtraVez() {
    int ancho = 1500;
    FuncTurnera::ArmarGrilla(ancho);
  }
  // A cell of the sheet selected, as a press on it does.
  static void Celda(TfrmTablaTurnos& g, int columna, QTime hora) {
    g.SeleccionarCelda(columna, (hora.hour() * 12 + hora.minute() / 5) - PosYInicial);
    g.FijarTagSeleccion(QString());
  }

  BaseDatosPrueba base_;
  QStringList llamadas_;
};

TEST_F(GrillaTurnos, LaCargaDibujaElDiaYLaBarraSaluda) {
  TfrmTablaTurnos& g = Abrir();
  EXPECT_EQ(g.Caption(), "35");
  EXPECT_EQ(g.lblTitulo->text(), "Agenda de Turnos");
  EXPECT_EQ(g.size(), QSize(1024, 768));
  auto* peli = static_cast<PeliBotonera*>(g.SFBotonera);
  const std::pair<const char*, const char*> esperado[] = {
      {"titulos",
       "Cerrar,Nuevo Turno,Abrir Turno,A Papelera,Ancho +,Ancho -,Inicio Jornada,Fin Jornada,Borrar "
       "Jornada,Bloquear"},
      {"x", "18,18,18,18,18,18,18,18,18,18"},
      {"y", "560,10,60,110,190,240,320,370,420,470"},
      {"w", "80,80,80,80,80,80,80,80,80,80"},
      {"h", "40,40,40,40,40,40,40,40,40,40"},
      {"enables", "1,1,1,1,1,1,1,1,1,1"},
      {"Ctitulos", "Cmb1"},
      {"Cx", "215"},
      {"Cy", "253"},
      {"Cw", "28"},
      {"Ch", "20"},
      {"Cenables", "0"}};
  for (const auto& [var, valor] : esperado) EXPECT_EQ(peli->GetVariable(var), valor) << var;
  EXPECT_EQ(peli->BotonesGrandesVisibles(), 10);

  // The day shown: the clock's, with its cards and bands.
  EXPECT_EQ(g.DiaMostrado(), agendaprueba::kDia);
  EXPECT_EQ(AnchoCol, 1500);
  EXPECT_EQ(CantTarjetas, 3);
  const HojaGrilla& h = *g.Hoja;
  ASSERT_EQ(h.Tarjetas().size(), 3u);
  EXPECT_NEAR(h.Tarjetas()[0].rect.top, 1780, 1e-6);
  EXPECT_EQ(h.Tarjetas()[0].rect.left, 1510);
  EXPECT_EQ(h.Horarios().size(), 6u);
  EXPECT_EQ(h.Bloqueos().size(), 1u);
  EXPECT_EQ(FrancosDibujados, 1);
  EXPECT_EQ(BloqueosDibujados, 1);
  EXPECT_EQ(h.Geometria().columnasHoja[1].titulo, "bea");  // the nick: first names repeat
  EXPECT_EQ(h.Geometria().columnasHoja[1].nick, "bea");
  EXPECT_TRUE(h.AhoraVisible());
  EXPECT_EQ(h.AhoraTop(), FuncTurnera::TopLineaAhora(QTime(10, 30)));
  // The sheet's parts in the design's places; the panels around them.
  EXPECT_EQ(h.Vista1->mapTo(&g, QPoint(0, 0)), QPoint(178, 133));
  EXPECT_EQ(h.Vista1->size(), QSize(585, 600));
  EXPECT_EQ(h.Frame1->size(), QSize(600, 1330));
  for (int i = 0; i <= 6; ++i) EXPECT_TRUE(g.Frame3(i)->isVisible()) << i;
  EXPECT_EQ(g.Label9(0)->text(), "1");  // the bin holds 1005
  EXPECT_EQ(g.Label9(1)->text(), "0");
  EXPECT_EQ(g.Label10(1)->text(), "Pía");
  EXPECT_FALSE(g.Label12(0)->isVisible());
  EXPECT_FALSE(g.Shape1().visible);
}

// The start-up's layout ends by drawing the grid's day, which loads the grid
// window, hidden, with the sheet in it.
TEST_F(GrillaTurnos, LaCuadriculaDelArranqueCargaLaVentanaOculta) {
  FuncTurnera::FijarCargarDiaGrilla(&TfrmTablaTurnos::CargarDiaMostrado);
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
  ASSERT_TRUE(plataforma::EstaCargada<TfrmTablaTurnos>());
  TfrmTablaTurnos& g = plataforma::Ventana<TfrmTablaTurnos>();
  EXPECT_FALSE(g.isVisible());
  EXPECT_EQ(PilaForms.size(), 1u);
  EXPECT_EQ(g.Hoja->parentWidget(), &g);
  EXPECT_EQ(CantTarjetas, 3);
  // Unloaded with its sheet; the next layout makes one on the screen, hidden.
  PilaVentanas::MostrarForm(g);
  Enviar(g, TfrmTablaTurnos::Orden::kCerrar);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(plataforma::EstaCargada<TfrmTablaTurnos>());
  EXPECT_EQ(PilaForms.size(), 1u);
  FuncTurnera::FijarCargarDiaGrilla({});
  ArmarGrillaOtraVez();
  EXPECT_EQ(FuncTurnera::Hoja().parentWidget(), &plataforma::Pantalla::Instancia());
  EXPECT_FALSE(FuncTurnera::Hoja().isVisible());
  EXPECT_EQ(FuncTurnera::Hoja().Geometria().columnasHoja.size(), 6u);
}

// Without employees with a column, or without a readable agenda, the window
// loads with an empty sheet (the main menu does not open it then) and its
// commands find nothing to act on.
TEST_F(GrillaTurnos, SinEmpleadosOSinAgendaLaHojaQuedaVacia) {
  base_.Ejecutar("UPDATE tblEmpleados SET ShowTurn = 0");
  TfrmTablaTurnos& g = Abrir();
  EXPECT_EQ(GrillaSinEmpleados, 1);
  EXPECT_TRUE(g.Hoja->Tarjetas().empty());
  EXPECT_EQ(g.VScroll1->maximum(), 1);
  g.SeleccionarCelda(0, 10);
  for (const char* c : {TfrmTablaTurnos::Orden::kInicioJornada, TfrmTablaTurnos::Orden::kFinJornada,
                        TfrmTablaTurnos::Orden::kBorrarJornada, TfrmTablaTurnos::Orden::kAnchoMas,
                        TfrmTablaTurnos::Orden::kAnchoMenos, TfrmTablaTurnos::Orden::kAPapelera})
    Enviar(g, c);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblFrancos"), 5);
  LimpiarVentanas();
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  base_.Ejecutar("UPDATE tblEmpleados SET ShowTurn = 1");
  base_.Ejecutar("UPDATE tblFHt SET Hfinal = 'tarde'");
  TfrmTablaTurnos& h = Abrir();
  EXPECT_EQ(ErrorGrilla, 1);
  EXPECT_TRUE(h.Hoja->Tarjetas().empty());
  EXPECT_TRUE(h.Hoja->Horarios().empty());
  h.SeleccionarCelda(0, 10);
  Enviar(h, TfrmTablaTurnos::Orden::kInicioJornada);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblFrancos"), 5);
}

TEST_F(GrillaTurnos, ALaPapeleraDesdeLaBarra) {
  // The branch's web server, where the bin's deletion is mirrored.
  QTcpServer web;
  ASSERT_TRUE(EspejoEnEstaMaquina(base_, web));
  TfrmTablaTurnos& g = Abrir();
  // Nothing selected, or a free cell: nothing.
  Enviar(g, TfrmTablaTurnos::Orden::kAPapelera);
  Celda(g, 1, QTime(10, 0));
  Enviar(g, TfrmTablaTurnos::Orden::kAPapelera);
  EXPECT_EQ(Valor("SELECT lugar FROM tblTurnos WHERE id = 1001"), 1);
  g.SeleccionarTarjeta(g.Hoja->IndiceDe(1001));
  EXPECT_EQ(g.Shape1().Tag, "1001");
  const quint64 version = FuncTurnera::VersionTurnos();
  Enviar(g, TfrmTablaTurnos::Orden::kAPapelera);
  EXPECT_EQ(Valor("SELECT lugar FROM tblTurnos WHERE id = 1001"), 2);
  EXPECT_EQ(Valor("SELECT cambio FROM tblTurnos WHERE id = 1001"), 3);
  EXPECT_EQ(Valor("SELECT posY FROM tblTurnos WHERE id = 1001"), 2);  // bin counter 1, + 1
  EXPECT_NE(FuncTurnera::VersionTurnos(), version);                   // the feed sees the change
  EXPECT_TRUE(FuncServer::PedidoWebActual().contains(
      "STRSQL=delete%20%2A%20from%20turnos%20where%20COD%5FTURNO%3D%27B1%5F1001%27%3B&"));
  // A second one while the window stays open takes the same place; the next
  // load numbers them apart.
  g.SeleccionarTarjeta(g.Hoja->IndiceDe(1003));
  Enviar(g, TfrmTablaTurnos::Orden::kAPapelera);
  EXPECT_EQ(Valor("SELECT posY FROM tblTurnos WHERE id = 1003"), 2);
  EXPECT_EQ(g.Label9(0)->text(), "1");
  // The tick's feed redraws the day without them.
  FuncTurnera::CheqNoShows();
  EXPECT_EQ(CantTarjetas, 1);
  FuncServer::DetenerEscucha();
  FuncServer::FijarPuertoEspejo(FuncServer::kPuertoEspejo);
  FuncServer::FijarPitidoEspejo(nullptr);
}

// The grid draws the help icon: it shows the grid's own page, and the grid
// stays as it was; the same icon hides it again.
TEST_F(GrillaTurnos, ElIconoDeAyudaMuestraLaPaginaDeLaAgenda) {
  TfrmTablaTurnos& g = Abrir();
  Enviar(g, "ayuda");
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  ASSERT_TRUE(plataforma::EstaCargada<frmTeclado>());
  EXPECT_TRUE(plataforma::Ventana<frmTeclado>().isVisible());
  EXPECT_EQ(AyudaVisible, 1);
  EXPECT_EQ(plataforma::Ventana<frmTeclado>().SFAyuda->GetVariable("form"), "65");
  Enviar(g, "ayuda");
  EXPECT_EQ(AyudaVisible, 0);
  // The keyboard icon still does nothing on the grid.
  Enviar(g, "teclado");
  EXPECT_EQ(TecladoVisible, 0);
}

TEST_F(GrillaTurnos, NuevoAbrirYBloqueoDesdeLaBarra) {
  TfrmTablaTurnos& g = Abrir();
  g.SeleccionarTarjeta(g.Hoja->IndiceDe(1001));
  Enviar(g, TfrmTablaTurnos::Orden::kNuevoTurno);  // a card selected: no new appointment
  Enviar(g, TfrmTablaTurnos::Orden::kBloquear);    // nor a block
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  Enviar(g, TfrmTablaTurnos::Orden::kAbrirTurno);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
  EXPECT_EQ(FichaEdicion, 1);
  EXPECT_EQ(f.Text1(1)->text(), "1001");
  EXPECT_EQ(f.Text1(9)->text(), "10:00:00");
  PilaVentanas::CerrarForm(f);
  // A free cell: nothing to open; a new appointment there.
  Celda(g, 2, QTime(11, 0));
  Enviar(g, TfrmTablaTurnos::Orden::kAbrirTurno);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  Enviar(g, TfrmTablaTurnos::Orden::kNuevoTurno);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  TfrmFichaTurno& n = plataforma::Ventana<TfrmFichaTurno>();
  EXPECT_EQ(NuevoDesdeTabla, 1);
  EXPECT_EQ(FichaEdicion, 0);
  EXPECT_EQ(n.Text1(8)->text(), "17/06/2025");
  EXPECT_EQ(n.Text1(9)->text(), "11:00:00");
  EXPECT_EQ(n.Text1(10)->text(), "3");
  PilaVentanas::CerrarForm(n);
  FrancosDibujados = 0;
  Enviar(g, TfrmTablaTurnos::Orden::kBloquear);
  EXPECT_EQ(FrancosDibujados, 1);  // the working hours drawn again
  EXPECT_EQ(llamadas_, QStringList{"bloqueo 11:00"});
  for (const char* c : {"C0", "teclado", "ayuda", "10", "x"}) Enviar(g, c);
  EXPECT_EQ(llamadas_.size(), 1);
  EXPECT_EQ(Arriba(), "TfrmTablaTurnos");
  EXPECT_EQ(TecladoVisible, 0);
}

TEST_F(GrillaTurnos, AnchoDeLasColumnas) {
  TfrmTablaTurnos& g = Abrir();
  const int maxAntes = g.HScroll1->maximum();
  Enviar(g, TfrmTablaTurnos::Orden::kAnchoMas);
  EXPECT_EQ(AnchoCol, 1600);
  EXPECT_EQ(g.Hoja->Geometria().anchoHoja, 9600);
  EXPECT_EQ(g.HScroll1->maximum(), FuncTurnera::MaximoScroll(9600, 8775));
  EXPECT_GT(g.HScroll1->maximum(), maxAntes);
  EXPECT_EQ(FrancosDibujados, 1);  // laid out again, bands included
  EXPECT_NEAR(g.Hoja->Tarjetas()[0].rect.left, 1610, 1e-6);
  Enviar(g, TfrmTablaTurnos::Orden::kAnchoMenos);
  EXPECT_EQ(AnchoCol, 1500);
  // Narrower than the space shown: the sheet fills it, 8775 / 6 to 1462.
  Enviar(g, TfrmTablaTurnos::Orden::kAnchoMenos);
  EXPECT_EQ(AnchoCol, 1462);
  EXPECT_EQ(g.HScroll1->maximum(), 1);
  Enviar(g, TfrmTablaTurnos::Orden::kAnchoMenos);
  EXPECT_EQ(AnchoCol, 1462);
  // Wider has a limit: the sheet stays one that can be drawn.
  AnchoCol = FuncTurnera::kAnchoColMaximo - 50;
  Enviar(g, TfrmTablaTurnos::Orden::kAnchoMas);
  EXPECT_EQ(AnchoCol, FuncTurnera::kAnchoColMaximo);
  Enviar(g, TfrmTablaTurnos::Orden::kAnchoMas);
  EXPECT_EQ(AnchoCol, FuncTurnera::kAnchoColMaximo);
  EXPECT_EQ(g.Hoja->Geometria().anchoHoja, 6.0 * FuncTurnera::kAnchoColMaximo);
}

TEST_F(GrillaTurnos, InicioFinYBorradoDeLaJornada) {
  TfrmTablaTurnos& g = Abrir();
  const auto filas = [&](const char* id) {
    return Valor("SELECT COUNT(*) FROM tblFrancos WHERE ProfID = ? AND Dia = '2025-06-17'", {id});
  };
  // Caro does not work: Inicio Jornada at 11:00 opens her day to the agenda's end, Fin Jornada
  // at 17:00 then ends it.
  Celda(g, 2, QTime(11, 0));
  Enviar(g, TfrmTablaTurnos::Orden::kInicioJornada);
  EXPECT_EQ(Horarios::VentanaDelDia("3", agendaprueba::kDia),
            (std::vector<Horarios::Tramo>{{QTime(11, 0), QTime(20, 0)}}));
  EXPECT_TRUE(Banda(g.Hoja->Horarios(), 2, TipoBanda::Antes));
  EXPECT_FALSE(Banda(g.Hoja->Horarios(), 2, TipoBanda::Libre));
  Celda(g, 2, QTime(17, 0));
  Enviar(g, TfrmTablaTurnos::Orden::kFinJornada);
  EXPECT_EQ(Horarios::VentanaDelDia("3", agendaprueba::kDia),
            (std::vector<Horarios::Tramo>{{QTime(11, 0), QTime(17, 0)}}));
  EXPECT_EQ(filas("3"), 1);
  // Bea's split day keeps its break.
  Celda(g, 1, QTime(9, 30));
  Enviar(g, TfrmTablaTurnos::Orden::kInicioJornada);
  EXPECT_EQ(Horarios::VentanaDelDia("2", agendaprueba::kDia),
            (std::vector<Horarios::Tramo>{{QTime(9, 30), QTime(12, 0)}, {QTime(14, 0), QTime(18, 0)}}));
  EXPECT_TRUE(Banda(g.Hoja->Horarios(), 1, TipoBanda::Pausa));
  // Borrar Jornada clears the day: the whole column is shaded.
  Celda(g, 0, QTime(15, 0));
  Enviar(g, TfrmTablaTurnos::Orden::kBorrarJornada);
  EXPECT_EQ(filas("1"), 0);
  EXPECT_TRUE(Banda(g.Hoja->Horarios(), 0, TipoBanda::Libre));
  // A card selected, or a column without an employee: nothing.
  g.SeleccionarTarjeta(g.Hoja->IndiceDe(1001));
  Enviar(g, TfrmTablaTurnos::Orden::kBorrarJornada);
  EXPECT_EQ(filas("2"), 3);
  Celda(g, 4, QTime(11, 0));
  Enviar(g, TfrmTablaTurnos::Orden::kInicioJornada);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM tblFrancos WHERE Dia = '2025-06-17'"), 4);
}

TEST_F(GrillaTurnos, ElCambioDeDiaDibujaLasBandasDelDiaNuevo) {
  TfrmTablaTurnos& g = Abrir();
  Celda(g, 0, QTime(11, 0));
  ASSERT_TRUE(g.Shape1().visible);
  g.Calendario1->setSelectedDate(agendaprueba::kDia.addDays(1));
  EXPECT_FALSE(g.Shape1().visible);
  EXPECT_EQ(g.DiaMostrado(), agendaprueba::kDia.addDays(1));
  ASSERT_EQ(g.Hoja->Tarjetas().size(), 1u);
  EXPECT_EQ(g.Hoja->Tarjetas()[0].id, 1007);
  EXPECT_TRUE(Banda(g.Hoja->Horarios(), 0, TipoBanda::Libre));
  EXPECT_FALSE(Banda(g.Hoja->Horarios(), 2, TipoBanda::Libre));  // caro works that day
  EXPECT_TRUE(g.Hoja->Bloqueos().empty());
  EXPECT_FALSE(g.Hoja->AhoraVisible());  // not today
  // A redraw of the feed keeps the bands drawn; only a new day draws them.
  base_.Ejecutar("DELETE FROM tblFrancos");
  g.RedibujarDia();
  EXPECT_FALSE(Banda(g.Hoja->Horarios(), 2, TipoBanda::Libre));
  g.MostrarDia(agendaprueba::kDia.addDays(1));
  EXPECT_TRUE(Banda(g.Hoja->Horarios(), 2, TipoBanda::Libre));
}

// The day's load once raised an error that could stop the start-up, or end
// the program from the tick; now what cannot be read is left out.
TEST_F(GrillaTurnos, UnDiaQueNoSePuedeLeerNoDetieneNada) {
  TfrmTablaTurnos& g = Abrir();
  base_.Ejecutar("DROP TABLE tblBloqueos");
  base_.Ejecutar("INSERT INTO tblFrancos (Dia, Horadesde, Horahasta, ProfID) VALUES ('2025-06-18', '25:00', '', '1')");
  EXPECT_NO_THROW(g.MostrarDia(agendaprueba::kDia.addDays(1)));
  EXPECT_TRUE(g.Hoja->Bloqueos().empty());
  EXPECT_EQ(g.Hoja->Tarjetas().size(), 1u);
  EXPECT_EQ(BloqueosDibujados, 1);
}

TEST_F(GrillaTurnos, BarrasPadYTeclado) {
  TfrmTablaTurnos& g = Abrir();
  const FuncTurnera::GeometriaGrilla& geo = g.Hoja->Geometria();
  EXPECT_EQ(g.VScroll1->minimum(), 1);
  EXPECT_EQ(g.VScroll1->maximum(), FuncTurnera::MaximoScroll(19950, geo.altoVista));
  EXPECT_EQ(g.VScroll1->singleStep(), 225);
  EXPECT_EQ(g.VScroll1->pageStep(), 2250);
  // At the minimum the sheet lies 2 twips up; at the maximum its far edge 15
  // twips inside what is shown.
  EXPECT_EQ(g.Hoja->DesplazamientoY(), 2);
  g.VScroll1->setValue(g.VScroll1->maximum());
  EXPECT_NEAR(19950 - g.Hoja->DesplazamientoY(), geo.altoVista + 15, 1);
  EXPECT_EQ(g.Hoja->Frame1->y(), -vb::TwipsAPixeles(g.Hoja->DesplazamientoY()));
  EXPECT_EQ(g.Hoja->Frame2->y(), g.Hoja->Frame1->y());  // the hours follow
  // The pad keeps its own place: to the right end and back.
  g.PasoPad(1, 0);
  EXPECT_EQ(PadX, 100);
  EXPECT_EQ(g.HScroll1->value(), 100);
  g.PasoPad(1, 0);
  EXPECT_EQ(PadX, 105);  // (9000 - 8790) / 2: the right end
  EXPECT_EQ(g.HScroll1->value(), 105);
  EXPECT_EQ(g.Hoja->Frame4->x(), g.Hoja->Frame1->x());  // the headers follow
  // The bar moved by hand does not move the pad's place.
  g.HScroll1->setValue(1);
  g.PasoPad(-1, 0);
  EXPECT_EQ(PadX, 5);
  EXPECT_EQ(g.HScroll1->value(), 5);
  g.PasoPad(-1, 0);
  EXPECT_EQ(PadX, 1);
  // Every step keeps both places inside their range: PadY was taken to 1.
  emit g.MousePad1->Movimiento(0, 1);
  EXPECT_EQ(PadY, 101);
  EXPECT_EQ(g.VScroll1->value(), 101);
  // The numeric pad's plus and minus keys zoom, unless a redraw is pending.
  g.activateWindow();
  QTest::keyClick(&g, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(AnchoCol, 1600);
  FrancosDibujados = 0;
  QTest::keyClick(&g, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(AnchoCol, 1600);
  FrancosDibujados = 1;
  QTest::keyClick(g.Calendario1, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(AnchoCol, 1500);
  QTest::keyClick(&g, Qt::Key_Plus);  // not the numeric pad's
  EXPECT_EQ(AnchoCol, 1500);
}

TEST_F(GrillaTurnos, LaLineaDeAhoraSigueAlReloj) {
  TfrmTablaTurnos& g = Abrir();
  g.Segundo(QDateTime(agendaprueba::kDia, QTime(15, 0)));
  // (180 - 108) slots of 148.33 twips, less 215.
  EXPECT_EQ(g.Hoja->AhoraTop(), 72 * 445 / 3 - 215);
  EXPECT_TRUE(g.Hoja->AhoraVisible());
}

TEST_F(GrillaTurnos, ListasLateralesYMostrarTodos) {
  for (int i = 0; i < 12; ++i)
    base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (id, fecha, posX, posY, lugar, nombre, color) VALUES "
                                  "(%1, '2025-06-10', 'ana', %2, 2, 'n%2', '65280')")
                       .arg(3000 + i)
                       .arg(i + 5));
  base_.Ejecutar(
      "INSERT INTO tblTurnos (id, fecha, posX, posY, lugar, nombre) VALUES (4000, '2025-06-10', 'ana', 1, 3, 'g')");
  TfrmTablaTurnos& g = Abrir();
  EXPECT_EQ(g.Label9(0)->text(), "13");
  EXPECT_EQ(g.Label9(1)->text(), "1");
  EXPECT_EQ(g.Label10.Cantidad(), 10);
  EXPECT_EQ(g.Label10(1)->text(), "n16");  // the newest first
  EXPECT_EQ(g.Label10(1)->property("Tag").toString(), "3011");
  EXPECT_TRUE(g.Label12(0)->isVisible());
  EXPECT_FALSE(g.Label12(1)->isVisible());
  EXPECT_EQ(Valor("SELECT posY FROM tblTurnos WHERE id = 1005"), 1);
  EXPECT_EQ(Valor("SELECT posY FROM tblTurnos WHERE id = 3011"), 13);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "grilla_listas");
  QTest::mouseClick(g.Label12(0), Qt::LeftButton);
  ASSERT_TRUE(plataforma::EstaCargada<TfrmPapElim>());
  TfrmPapElim& l = plataforma::Ventana<TfrmPapElim>();
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &l);
  EXPECT_EQ(l.Modo(), FuncTurnera::ModoLista::Papelera);
  EXPECT_EQ(l.Label1(5)->text(), "Papelera de Turnos");
}

TEST_F(GrillaTurnos, LaBarraDeEsperaYElBarrido) {
  TfrmTablaTurnos& g = Abrir();
  const int banda = g.Frame3(4)->height();
  // The day is being loaded: the bar at the bottom edge of its band.
  EXPECT_EQ(TablaLista, 0);
  EXPECT_EQ(g.Image3->y() + g.Image3->height(), banda);
  // The sweep finds the feed current and takes it down.
  FuncTurnera::CheqNoShows();  // rebuilds the feed (the day's no-shows)
  FuncTurnera::CheqNoShows();
  EXPECT_EQ(TablaLista, 1);
  EXPECT_GE(g.Image3->y(), banda);
  g.MostrarDia(agendaprueba::kDia.addDays(1));
  EXPECT_EQ(TablaLista, 0);
  EXPECT_LT(g.Image3->y(), banda);
}

TEST_F(GrillaTurnos, Capturas) {
  for (const QSize s : {QSize(1024, 768), QSize(1920, 1080)}) {
    LimpiarVentanas();
    PantallaDePrueba(s.width(), s.height());
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    TfrmTablaTurnos& g = Abrir();
    EXPECT_EQ(g.size(), s);
    Celda(g, 0, QTime(11, 0));
    GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("grilla_%1").arg(s.width()));
    // Everything of the window lies on the screen.
    for (QWidget* w : g.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->parentWidget() != &g) continue;
      EXPECT_TRUE(QRect(QPoint(0, 0), s).contains(w->geometry())) << w->objectName().toStdString();
    }
  }
}

}  // namespace
