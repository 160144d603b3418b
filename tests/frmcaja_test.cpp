// The cash register driven as the front desk drives it: the day's state when
// it opens, a detail listed, a manual line added, its method picked and the
// detail saved (by each line's own movement number, also after midnight),
// the refusals that write nothing, the question about unsaved lines, the
// initial balance corrected, the count by denominations with its verdict and
// ticks (to the cent after a thousand payments), its step buttons and its
// keypad, the day's product sales handed to the lookup grid, the one day the
// window shows as midnight passes, and the line that keys typed after the
// method wheel go to.
#include "sales/frmcaja.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTest>
#include <functional>

#include "core/avisotecleo_pantalla.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/frmteclado.h"
#include "core/frmtextbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/sesion.h"
#include "movies/botones.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/reloj.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "sales/cierreticket.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"
#include "sales/funccaja_arqueo.h"
#include "sales/globales.h"
#include "tests/support/basedatos.h"
#include "tests/support/caja_prueba.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/recortes.h"
#include "tests/support/ventana_demo.h"
#include "tests/support/ventas_prueba.h"

namespace {

const QDate kHoy(2024, 5, 14);
const QDate kAyer = kHoy.addDays(-1);

class Caja : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::Pelicula::GrabarNuevas(true);
    LimpiarVentanas();
    frmTextBox::OlvidarRegistros();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    IdUsuario = "4";
    reloj::Fijar([this] { return QDateTime(hoy_, hora_); });
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  void TearDown() override {
    plataforma::Pelicula::GrabarNuevas(false);
    frmTextBox::OlvidarRegistros();
    frmMsgBox::OlvidarRegistros();
    LimpiarVentanas();
  }

  static frmCaja& C() { return plataforma::Ventana<frmCaja>(); }
  static void Enviar(const QString& c) { C().SFBotonera->Enviar(c); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  static QString Texto(int i) { return C().Label1(i)->text(); }
  static QString Mascara() { return C().SFBotonera->GetVariable("enables1"); }
  static int Frente() {
    for (int i = 0; i < 4; ++i)
      if (C().Frame1(i)->isVisible()) return i;
    return -1;
  }
  // The frame on top of the message catalogue, answered with the button.
  static int Responder(const char* boton) {
    if (Arriba() != "frmMsgBox") return 0;
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    const int n = m.FrameAct;
    m.SFBotonera->Enviar(boton);
    return n;
  }
  static bool Abierta() {
    return plataforma::EstaCargada<frmCaja>() && !C().SFBotonera->GetVariable("titulos").isEmpty();
  }
  void Abrir() {
    frmCaja::Abrir();
    ASSERT_TRUE(EsperarHasta(Abierta));
  }
  void Mov(const QString& tipo, double importe, const QString& fpago = "Efectivo", const QDate& fecha = kHoy,
           const QString& detalle = "T-1") {
    FuncCaja::RegistrarMov({0, detalle, vb::Centavos(importe), fecha, tipo, fpago, "1"});
  }
  static QStringList Filas() { return MovimientosCaja(); }
  // A line's three boxes of the detail shown.
  static QLineEdit* Caja_(int caja, int i) {
    const frmCaja::CajasDetalle c = C().Cajas(FuncCaja::Detalle(C().ModoDetalle));
    plataforma::Arreglo<QLineEdit>* a[] = {c.descripcion, c.importe, c.fpago};
    return (*a[caja])(i);
  }
  // Types a new line: its description, then its amount, then leaves the
  // amount for the method picker and accepts the wheel's choice.
  void EscribirLinea(const QString& detalle, const QString& importe, int pasos = 0) {
    Enviar(frmCaja::Orden::kAgregar);
    const int i = C().Lineas(FuncCaja::Detalle(C().ModoDetalle));
    QLineEdit* d = Caja_(0, i);
    ASSERT_TRUE(EsperarHasta([&] { return d->hasFocus(); }));
    QTest::keyClicks(d, detalle);
    QTest::keyClick(d, Qt::Key_Return);
    QLineEdit* m = Caja_(1, i);
    ASSERT_TRUE(m->hasFocus());
    m->setText(importe);
    QTest::keyClick(m, Qt::Key_Tab);
    ASSERT_EQ(Arriba(), "frmCombo");
    frmCombo& rueda = plataforma::Ventana<frmCombo>();
    for (int k = 0; k < pasos; ++k) rueda.SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
    rueda.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmCaja");
  }

  // The main window's one-second tick, as it reaches the window on top.
  static void Tic() {
    if (auto* r = dynamic_cast<RelojDeVentana*>(PilaVentanas::VentanaActiva())) r->Segundo(reloj::Ahora());
  }
  static bool Tilde(int i) { return C().Image1(i)->isVisible(); }
  // A group counted: the pieces of each denomination typed into its box, and
  // the count accepted.
  static void Contar(const char* orden, std::initializer_list<std::pair<int, int>> piezas) {
    Enviar(orden);
    for (const auto& [k, n] : piezas) C().Text1(k)->setText(QString::number(n));
    Enviar(frmCaja::Orden::kAceptar);
  }

  QDate hoy_ = kHoy;
  QTime hora_{10, 30};
  BaseDatosPrueba base_;
};

TEST_F(Caja, AlAbrirMuestraElDia) {
  Mov("F", 100, "Efectivo", kAyer);
  Mov("E", 30, "Efectivo", kAyer);
  Mov("A", -60, "AjusteQZCD", kAyer);
  Mov("F", 50);
  Mov("CC", 20);
  Mov("I", 5);
  Mov("E", 12.5);
  // The main menu's cash entry is the window's opener.
  frmPrincipal::Enlace().abrirCaja();
  ASSERT_TRUE(EsperarHasta(Abierta));
  EXPECT_EQ(Arriba(), "frmCaja");
  EXPECT_EQ(C().Caption(), "4");
  EXPECT_EQ(C().size(), QSize(659, 443));
  EXPECT_EQ(Frente(), 0);
  EXPECT_EQ(Texto(17), "10.00");
  EXPECT_EQ(Texto(3), "75.00");
  EXPECT_EQ(Texto(5), "12.50");
  EXPECT_EQ(Texto(6), "72.50");
  EXPECT_EQ(Texto(15), "0.00");
  // Nothing counted yet: the whole balance is short, and reads as a
  // shortage, not as a negative amount.
  EXPECT_EQ(Texto(19), "72.50");
  EXPECT_EQ(Texto(18), "Faltan -->");
  EXPECT_EQ(C().Label1(18)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(C().Image1(i)->isVisible()) << i;
  // The title says the day the figures are of.
  EXPECT_EQ(Texto(0), "Estado de Caja - 14/05/2024");
  EXPECT_EQ(Texto(16), "Saldo Inicial");
  auto* peli = C().SFBotonera;
  EXPECT_EQ(peli->GetVariable("titulos"),
            "Cerrar,Verificar,Ingresos,Egresos,Efectivo,Tarjeta,Otros,Saldo Inicial,Agregar,Guardar,Volver,Aceptar,"
            "Cancelar,Ventas");
  EXPECT_EQ(peli->GetVariable("x"), "569,569,5,5,5,5,5,5,569,569,569,569,569,569");
  EXPECT_EQ(peli->GetVariable("y"), "393,338,118,173,283,338,393,63,63,118,173,228,283,278");
  EXPECT_EQ(peli->GetVariable("Ctitulos"), "Flu1,Fld1");
  // The state set, without the sales button: no lookup grid is installed.
  EXPECT_EQ(Mascara(), "1,1,1,1,1,1,1,1,0,0,0,0,0,0");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_estado");

  // The panels stand clear of the two columns of buttons.
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(C().Frame1(i)->geometry().left(), 85) << i;
    EXPECT_LT(C().Frame1(i)->geometry().right(), 569) << i;
  }

  // Days later, with nothing in between: the drawer holds what that day left
  // in it, the cash alone.
  Enviar(frmCaja::Orden::kCerrar);
  EXPECT_FALSE(plataforma::EstaCargada<frmCaja>());
  hoy_ = kHoy.addDays(5);
  Abrir();
  EXPECT_EQ(Texto(0), "Estado de Caja - 19/05/2024");
  for (int i : {3, 5}) EXPECT_EQ(Texto(i), "0.00") << i;
  for (int i : {17, 6}) EXPECT_EQ(Texto(i), "72.50") << i;
  EXPECT_EQ(Texto(18), "Faltan -->");

  // A day with nothing and a balance of 0 is exact.
  Enviar(frmCaja::Orden::kCerrar);
  hoy_ = kAyer.addDays(-1);
  Abrir();
  for (int i : {17, 3, 5, 6, 19}) EXPECT_EQ(Texto(i), "0.00") << i;
  EXPECT_EQ(Texto(18), "Caja Exacta");
}

TEST_F(Caja, UnGastoManualAgregadoYGuardado) {
  Mov("E", 4, "Efectivo", kHoy, "Luz");
  Mov("E", 9, "Efectivo", kAyer, "Gas");
  Abrir();
  Enviar(frmCaja::Orden::kEgresos);
  EXPECT_EQ(Frente(), 1);
  EXPECT_EQ(C().ModoDetalle, 1);
  EXPECT_EQ(Mascara(), frmCaja::kMascaraDetalle);
  ASSERT_EQ(C().Lineas(FuncCaja::Detalle::Egresos), 1);
  EXPECT_EQ(C().Text2(1)->text(), "Luz");
  EXPECT_EQ(C().Text2(1)->property("Tag").toString(), "1");
  EXPECT_EQ(C().Text5(1)->text(), "4.00");
  EXPECT_EQ(Texto(24), "4.00");

  // A new line: every button off until its method is picked.
  EscribirLinea("Cafe", "2.4", 1);
  EXPECT_EQ(C().CambiosSi, 1);
  EXPECT_EQ(C().Text5(2)->text(), "2.40");
  EXPECT_EQ(C().Text6(2)->text(), "Tarjeta");
  EXPECT_EQ(Mascara(), frmCaja::kMascaraDetalle);
  EscribirLinea("Flores", "8");
  EXPECT_EQ(C().Text6(3)->text(), "Efectivo");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_gasto_nuevo");
  EXPECT_EQ(Texto(24), "6.40");  // the total follows at the next command that sums

  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
  EXPECT_EQ(Frente(), 0);
  EXPECT_EQ(C().CambiosSi, 0);
  EXPECT_EQ(Mascara(), "1,1,1,1,1,1,1,1,0,0,0,0,0,0");
  // The line saved as it was keeps who booked it.
  EXPECT_EQ(Filas(), (QStringList{"1|E|2024-05-14|Luz|4.00|Efectivo|1", "2|E|2024-05-13|Gas|9.00|Efectivo|1",
                                  "3|E|2024-05-14|Cafe|2.40|Tarjeta|4", "4|E|2024-05-14|Flores|8.00|Efectivo|4"}));
  EXPECT_EQ(Texto(5), "14.40");
  EXPECT_EQ(Texto(24), "14.40");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_gasto_guardado");

  // Listed again with their numbers; saved again, nothing new is written.
  Enviar(frmCaja::Orden::kEgresos);
  EXPECT_EQ(C().Text2(3)->property("Tag").toString(), "4");
  Enviar(frmCaja::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Filas().size(), 4);
}

TEST_F(Caja, UnDetalleListadoAntesDeMedianocheSeGuardaDespues) {
  Mov("CC", 20, "Efectivo", kHoy, "(7) Ana Paz");
  Mov("I", 5, "Efectivo", kHoy, "Propina");
  Abrir();
  Enviar(frmCaja::Orden::kIngresos);
  EXPECT_EQ(Frente(), 2);
  ASSERT_EQ(C().Lineas(FuncCaja::Detalle::Ingresos), 2);
  EscribirLinea("Rifa", "3");
  C().Text4(1)->setText("21");
  hoy_ = kHoy.addDays(1);  // midnight passes with the detail open
  Tic();
  // The window is on the new day; the lines typed stay to be saved.
  EXPECT_EQ(Texto(0), "Estado de Caja - 15/05/2024");
  EXPECT_EQ(Frente(), 2);
  ASSERT_EQ(C().Lineas(FuncCaja::Detalle::Ingresos), 3);
  EXPECT_EQ(C().Text4(1)->text(), "21");
  EXPECT_EQ(C().Text3(3)->text(), "Rifa");
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
  EXPECT_EQ(Filas(), (QStringList{"1|CC|2024-05-14|(7) Ana Paz|21.00|Efectivo|4",
                                  "2|I|2024-05-14|Propina|5.00|Efectivo|1", "3|I|2024-05-15|Rifa|3.00|Efectivo|4"}));
  EXPECT_EQ(Texto(3), "3.00");
  EXPECT_EQ(Texto(17), "26.00");
}

TEST_F(Caja, UnaCajaVaciaDetieneYNoSeEscribeNada) {
  Mov("E", 4, "Efectivo", kHoy, "Luz");
  Abrir();
  Enviar(frmCaja::Orden::kEgresos);
  EscribirLinea("Cafe", "2");
  // A line whose description was emptied: adding stops on it.
  C().Text2(2)->clear();
  Enviar(frmCaja::Orden::kAgregar);
  EXPECT_EQ(C().Lineas(FuncCaja::Detalle::Egresos), 2);
  EXPECT_TRUE(EsperarHasta([] { return C().Text2(2)->hasFocus(); }));
  // So does the save, with its message, and nothing is written.
  C().Text2(2)->setText("Cafe");
  C().Text6(1)->clear();
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 8);
  EXPECT_EQ(Frente(), 1);
  EXPECT_EQ(C().CambiosSi, 1);
  EXPECT_EQ(Mascara(), frmCaja::kMascaraDetalle);
  EXPECT_EQ(Filas(), QStringList{"1|E|2024-05-14|Luz|4.00|Efectivo|1"});
  // An amount that is no amount is refused, naming its line.
  C().Text6(1)->setText("Efectivo");
  C().Text5(2)->setText("1e20");
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>()
                .TextoFrame(AvisoTecleo::kFrameValorNoValido)
                ->text()
                .contains("Importe de la línea 2"),
            true);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 113);
  EXPECT_EQ(Filas().size(), 1);
  C().Text5(2)->setText("2");
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
  EXPECT_EQ(Filas().size(), 2);
}

TEST_F(Caja, VolverConLineasSinGuardarPregunta) {
  Abrir();
  Enviar(frmCaja::Orden::kIngresos);
  EscribirLinea("Rifa", "3");
  Enviar(frmCaja::Orden::kVolver);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kCancelar), 15);  // leave them unsaved
  EXPECT_EQ(Arriba(), "frmCaja");
  EXPECT_EQ(Frente(), 0);
  EXPECT_EQ(C().CambiosSi, 0);
  EXPECT_TRUE(Filas().isEmpty());
  EXPECT_EQ(Mascara(), "1,1,1,1,1,1,1,1,0,0,0,0,0,0");

  Enviar(frmCaja::Orden::kIngresos);
  EscribirLinea("Rifa", "3");
  Enviar(frmCaja::Orden::kVolver);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 15);  // save them
  EXPECT_EQ(Arriba(), "frmCaja");
  EXPECT_EQ(Filas(), QStringList{"1|I|2024-05-14|Rifa|3.00|Efectivo|4"});
  EXPECT_EQ(Frente(), 0);
  EXPECT_EQ(Texto(3), "3.00");

  // Without changes, back goes straight to the state panel.
  Enviar(frmCaja::Orden::kEgresos);
  Enviar(frmCaja::Orden::kVolver);
  EXPECT_EQ(Arriba(), "frmCaja");
  EXPECT_EQ(Frente(), 0);
}

TEST_F(Caja, ElSaldoInicialSeCorrige) {
  Mov("F", 10, "Efectivo", kAyer);
  Abrir();
  EXPECT_EQ(Texto(17), "10.00");
  Enviar(frmCaja::Orden::kSaldoInicial);
  ASSERT_EQ(Arriba(), "frmTextBox");
  frmTextBox& t = plataforma::Ventana<frmTextBox>();
  EXPECT_EQ(t.Text1->text(), "10.00");
  // A refusal names the field and says why; the box has the focus back and
  // nothing is written.
  auto mensaje = [] { return plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text(); };
  for (const char* malo : {"999999999999999999999", "abc"}) {
    t.Text1->selectAll();
    QTest::keyClicks(t.Text1, malo);
    t.SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmMsgBox") << malo;
    ASSERT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, AvisoTecleo::kFrameValorNoValido) << malo;
    EXPECT_TRUE(mensaje().startsWith("«Saldo Inicial»")) << mensaje().toStdString();
    EXPECT_EQ(mensaje().contains("entre"), *malo == '9') << mensaje().toStdString();
    EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), AvisoTecleo::kFrameValorNoValido);
    EXPECT_EQ(Arriba(), "frmTextBox");
    EXPECT_TRUE(EsperarHasta([&t] { return t.Text1->hasFocus(); })) << malo;
    EXPECT_EQ(Filas().size(), 1) << malo;
  }
  t.Text1->setText("25");
  t.SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCaja");
  EXPECT_EQ(Texto(17), "25.00");
  EXPECT_EQ(Texto(6), "25.00");
  EXPECT_EQ(Filas().last().section('|', 1, 4), "A|2024-05-13|AjusteQZCD|15.00");
}

// The money taken is kept to the cent, the count is whole pieces: a count
// less than the smallest piece (0.05) off is exact, and the verdict, the ticks
// and the difference shown agree on it, the difference in cents.
TEST_F(Caja, MenosQueLaMenorPiezaEsCajaExacta) {
  Mov("F", 12.33);
  Mov("F", 7.21, "Tarjeta");
  Mov("F", 0.04, "Cheque");
  Abrir();
  EXPECT_EQ(Texto(6), "19.58");
  auto contar = [](const char* orden, std::initializer_list<std::pair<int, const char*>> piezas) {
    Enviar(orden);
    for (const auto& [k, n] : piezas) {
      C().Text1(k)->setFocus();
      ASSERT_TRUE(EsperarHasta([k] { return C().Text1(k)->hasFocus(); }));
      QTest::keyClicks(C().Text1(k), n);
    }
    Enviar(frmCaja::Orden::kAceptar);
  };
  contar(frmCaja::Orden::kEfectivo, {{4, "1"}, {6, "1"}, {9, "1"}, {10, "1"}});  // 10 + 2 + 0.25 + 0.10
  EXPECT_EQ(Texto(11), "12.35");
  EXPECT_EQ(Texto(19), "7.23");
  EXPECT_EQ(Texto(18), "Faltan -->");
  contar(frmCaja::Orden::kTarjeta, {{5, "1"}, {6, "1"}, {10, "2"}});  // 5 + 2 + 0.20
  EXPECT_EQ(Texto(15), "19.55");
  EXPECT_EQ(Texto(19), "0.03");
  EXPECT_EQ(Texto(18), "Caja Exacta");
  EXPECT_EQ(C().Label1(18)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(C().Label1(19)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  Enviar(frmCaja::Orden::kVerificar);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(C().Image1(i)->isVisible()) << i;
  EXPECT_EQ(Texto(18), "Caja Exacta");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_exacta_en_piezas");

  // A piece more is money over.
  contar(frmCaja::Orden::kEfectivo, {{4, "1"}, {6, "1"}, {9, "1"}, {10, "1"}, {11, "1"}});
  EXPECT_EQ(Texto(19), "0.02");
  EXPECT_EQ(Texto(18), "Caja Exacta");
  contar(frmCaja::Orden::kEfectivo, {{4, "1"}, {6, "1"}, {9, "1"}, {10, "2"}});
  EXPECT_EQ(Texto(19), "0.07");
  EXPECT_EQ(Texto(18), "Sobran -->");
  Enviar(frmCaja::Orden::kVerificar);
  EXPECT_FALSE(C().Image1(0)->isVisible());
}

// Whoever is logged in is who booked the row: the administrator's password
// has no employee id, and its rows name the administrator.
TEST_F(Caja, ElAdministradorFirmaSusMovimientos) {
  FuncSql::ResultadoSesion admin;
  admin.aceptada = true;
  admin.administrador = true;
  admin.nivel = 2;
  IdUsuario.clear();
  FuncSql::AplicarSesion(admin);
  Abrir();
  Enviar(frmCaja::Orden::kEgresos);
  EscribirLinea("Cafe", "2");
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
  EXPECT_EQ(Filas(), QStringList{"1|E|2024-05-14|Cafe|2.00|Efectivo|Administrador"});

  // An employee after the administrator signs as the employee.
  FuncSql::ResultadoSesion empleado;
  empleado.aceptada = true;
  empleado.idEmpleado = "7";
  FuncSql::AplicarSesion(empleado);
  Enviar(frmCaja::Orden::kEgresos);
  EscribirLinea("Gas", "3");
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
  EXPECT_EQ(Filas().last(), "2|E|2024-05-14|Gas|3.00|Efectivo|7");
}

TEST_F(Caja, ElArqueoPorDenominaciones) {
  Mov("F", 10, "Efectivo", kAyer);  // the initial balance, in the drawer
  Mov("F", 120);
  Mov("E", 20);
  Mov("CC", 30);             // a debt paid in cash
  Mov("E", 25, "A Cuenta");  // the remainder of T-1 put on an account: no money
  Abrir();
  EXPECT_EQ(Texto(3), "150.00");
  EXPECT_EQ(Texto(5), "20.00");
  EXPECT_EQ(Texto(6), "140.00");
  Enviar(frmCaja::Orden::kEfectivo);
  EXPECT_EQ(Frente(), 3);
  EXPECT_EQ(Mascara(), frmCaja::kMascaraContador);
  EXPECT_EQ(C().SFBotonera->GetVariable("Cenables1"), "1,1");
  EXPECT_EQ(C().Label5(13)->text(), "0.00");
  C().Text1(1)->setFocus();  // 100
  Enviar(frmCaja::Orden::kSumar);
  EXPECT_EQ(C().Text1(1)->text(), "1");
  EXPECT_TRUE(EsperarHasta([] { return C().Text1(1)->hasFocus(); }));
  C().Text1(11)->setFocus();  // 0.05
  ASSERT_TRUE(EsperarHasta([] { return C().Text1(11)->selectedText() == "0"; }));
  QTest::keyClicks(C().Text1(11), "x2");  // a letter beeps and is dropped
  EXPECT_EQ(C().Text1(11)->text(), "2");
  Enviar(frmCaja::Orden::kRestar);
  Enviar(frmCaja::Orden::kRestar);
  Enviar(frmCaja::Orden::kRestar);
  EXPECT_EQ(C().Text1(11)->text(), "0");
  C().Text1(3)->setText("2");  // 20
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_contador");
  EXPECT_EQ(C().Label5(13)->text(), "140.00");
  Enviar(frmCaja::Orden::kAceptar);
  EXPECT_EQ(Frente(), 0);
  EXPECT_EQ(Texto(11), "140.00");
  EXPECT_EQ(Texto(15), "140.00");
  EXPECT_EQ(Texto(19), "0.00");
  EXPECT_EQ(Texto(18), "Caja Exacta");

  // The check says what the verdict says: the drawer holds the initial
  // balance and the debt paid, and no card or other money came in.
  Enviar(frmCaja::Orden::kVerificar);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(C().Image1(i)->isVisible()) << i;
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_arqueo");

  // A cancelled count leaves every value and tick; a count accepted with
  // another value takes its group's tick away, and the check says it is off.
  Enviar(frmCaja::Orden::kEfectivo);
  C().Text1(0)->setText("3");
  EXPECT_EQ(C().Label5(13)->text(), "1500.00");
  Enviar(frmCaja::Orden::kCancelar);
  EXPECT_EQ(Texto(11), "140.00");
  EXPECT_EQ(Texto(19), "0.00");
  EXPECT_TRUE(C().Image1(0)->isVisible());
  Enviar(frmCaja::Orden::kEfectivo);
  EXPECT_EQ(C().Text1(0)->text(), "0");
  C().Text1(0)->setText("1");
  Enviar(frmCaja::Orden::kAceptar);
  EXPECT_EQ(Texto(11), "500.00");
  EXPECT_EQ(Texto(18), "Sobran -->");
  EXPECT_FALSE(C().Image1(0)->isVisible());
  Enviar(frmCaja::Orden::kVerificar);
  EXPECT_FALSE(C().Image1(0)->isVisible());
  EXPECT_TRUE(C().Image1(1)->isVisible());
}

// Every text typed means what was typed: the detail's amounts and the
// counter's pieces are read by the desk's one rule; what does not read is
// said, naming its box, with the focus back on it, and nothing is written or
// taken.
TEST_F(Caja, LoTecleadoEsLoQueSeEscribio) {
  struct Caso {
    const char* texto;
    const char* importe;  // the amount saved, null when refused
    const char* contado;  // the count of 0.05 pieces accepted, null when refused
  } casos[] = {
      {"12,5", "12.50", nullptr},     {"12.50", "12.50", nullptr}, {"7", "7.00", "0.35"},
      {"1.234,56", nullptr, nullptr}, {"1e20", nullptr, nullptr},  {"-5", nullptr, nullptr},
      {"abc", nullptr, nullptr},      {"", nullptr, "0.00"},       {"123456789012345678901", nullptr, nullptr}};
  auto mensaje = [] { return plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text(); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    base_.Ejecutar("DELETE FROM tblCaja");
    Abrir();
    Enviar(frmCaja::Orden::kEgresos);
    Enviar(frmCaja::Orden::kAgregar);
    C().Text2(1)->setText("Café");
    C().Text5(1)->setText(c.texto);
    C().Text5(1)->setFocus();
    ASSERT_TRUE(EsperarHasta([] { return C().Text5(1)->hasFocus(); }));
    QTest::keyClick(C().Text5(1), Qt::Key_Tab);
    if (c.importe) {
      // Read as typed, then the method is asked for.
      EXPECT_EQ(C().Text5(1)->text(), c.importe);
      ASSERT_EQ(Arriba(), "frmCombo");
      plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
      Enviar(frmCaja::Orden::kGuardar);
      EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
      EXPECT_EQ(Filas(), QStringList{QStringLiteral("1|E|2024-05-14|Café|%1|Efectivo|4").arg(c.importe)});
    } else {
      // Said on leaving the box, and again on saving: nothing written.
      ASSERT_EQ(Arriba(), "frmMsgBox");
      EXPECT_TRUE(mensaje().contains("«Importe de la línea 1»")) << mensaje().toStdString();
      EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 113);
      EXPECT_EQ(C().Text5(1)->text(), c.texto);
      Enviar(frmCaja::Orden::kGuardar);
      EXPECT_TRUE(mensaje().contains("«Importe de la línea 1»")) << mensaje().toStdString();
      EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 113);
      EXPECT_TRUE(EsperarHasta([] { return C().Text5(1)->hasFocus(); }));
      EXPECT_EQ(Frente(), 1);
      EXPECT_TRUE(Filas().isEmpty());
      Enviar(frmCaja::Orden::kVolver);
      EXPECT_EQ(Responder(frmMsgBox::Orden::kCancelar), 15);
    }

    Enviar(frmCaja::Orden::kEfectivo);
    C().Text1(11)->setText(c.texto);
    Enviar(frmCaja::Orden::kAceptar);
    if (c.contado) {
      EXPECT_EQ(Frente(), 0);
      EXPECT_EQ(Texto(11), c.contado);
    } else {
      ASSERT_EQ(Arriba(), "frmMsgBox");
      EXPECT_TRUE(mensaje().contains("«Cantidad de 0.05»")) << mensaje().toStdString();
      EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 113);
      EXPECT_TRUE(EsperarHasta([] { return C().Text1(11)->hasFocus(); }));
      EXPECT_EQ(Frente(), 3);
      EXPECT_EQ(Texto(11), "0.00");
      Enviar(frmCaja::Orden::kCancelar);
    }
    Enviar(frmCaja::Orden::kCerrar);
  }
}

// Amounts next to a cent's edge, typed key by key into an expense line and
// saved: by the desk's one rule an amount has at most two decimals, so a
// third decimal is refused (never rounded to a neighbouring cent) and every
// amount of two decimals is stored as exactly its cents, the largest the
// program keeps included. The total under the detail shows what was typed.
TEST_F(Caja, LosImportesJuntoAlBordeDelCentavoSeGuardanEnterosOSeRechazan) {
  struct Caso {
    const char* texto;
    qint64 centavos;  // -1: refused
  } casos[] = {
      {"0.005", -1},
      {"0.015", -1},
      {"1.005", -1},
      {"2.675", -1},
      {"1234567.895", -1},
      {"0,005", -1},
      {"0.01", 1},
      {"0,02", 2},
      {"1.01", 101},
      {"2.67", 267},
      {"2,68", 268},
      {"1234567.89", 123456789},
      {"1234567,9", 123456790},
      {"9999999999999.99", Tecleo::kMayorCentavos},
      {"10000000000000", -1},
  };
  auto guardado = [](qint64 centavos) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    // The stored amount is exactly the cents' amount, not a neighbour of it.
    return b.Escalar("SELECT COUNT(*) FROM tblCaja WHERE MovNro = 1 AND importe = ? / 100.0", {centavos}).Entero();
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    base_.Ejecutar("DELETE FROM tblCaja");
    Abrir();
    Enviar(frmCaja::Orden::kEgresos);
    Enviar(frmCaja::Orden::kAgregar);
    QLineEdit* d = C().Text2(1);
    ASSERT_TRUE(EsperarHasta([&] { return d->hasFocus(); }));
    QTest::keyClicks(d, "Luz");
    QTest::keyClick(d, Qt::Key_Return);
    QLineEdit* m = C().Text5(1);
    ASSERT_TRUE(m->hasFocus());
    QTest::keyClicks(m, c.texto);
    QTest::keyClick(m, Qt::Key_Tab);
    if (c.centavos >= 0) {
      const QString texto = Dinero::Texto(c.centavos);
      EXPECT_EQ(m->text(), texto);
      ASSERT_EQ(Arriba(), "frmCombo");
      plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
      Enviar(frmCaja::Orden::kGuardar);
      EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), kFrameDatosGuardados);
      EXPECT_EQ(Texto(24), texto);  // the detail's total
      EXPECT_EQ(Filas(), QStringList{QStringLiteral("1|E|2024-05-14|Luz|%1|Efectivo|4").arg(texto)});
      EXPECT_EQ(guardado(c.centavos), 1);
    } else {
      ASSERT_EQ(Arriba(), "frmMsgBox");
      EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), AvisoTecleo::kFrameValorNoValido);
      EXPECT_EQ(m->text(), c.texto);
      EXPECT_EQ(Texto(24), "0.00");
      Enviar(frmCaja::Orden::kGuardar);
      EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), AvisoTecleo::kFrameValorNoValido);
      EXPECT_TRUE(Filas().isEmpty());
      Enviar(frmCaja::Orden::kVolver);
      EXPECT_EQ(Responder(frmMsgBox::Orden::kCancelar), kFrameGuardarCambios);
    }
    Enviar(frmCaja::Orden::kCerrar);
  }
}

// The totals under a detail add its amount boxes as the window reads them,
// each once by the desk's rule: an empty box or text that is no amount adds
// nothing (a save refuses it), a negative one subtracts.
TEST_F(Caja, ElTotalDelDetalleSumaLasCajasLeidasPorLaVentana) {
  Abrir();
  Enviar(frmCaja::Orden::kIngresos);
  for (const char* texto : {"10.00", "abc", "2.5", " 0.10 ", "1,25", "1.234,56", "-1.00", "x1"}) {
    Enviar(frmCaja::Orden::kAgregar);
    const int i = C().Lineas(FuncCaja::Detalle::Ingresos);
    QLineEdit* d = Caja_(0, i);
    ASSERT_TRUE(EsperarHasta([&] { return d->hasFocus(); })) << texto;
    QTest::keyClicks(d, "Propina");
    QTest::keyClick(d, Qt::Key_Return);
    QTest::keyClicks(Caja_(1, i), texto);
  }
  Enviar(frmCaja::Orden::kAgregar);  // a new line, empty, and the totals again
  EXPECT_EQ(Texto(23), "12.85");
  EXPECT_EQ(Texto(24), "0.00");
}

// The count boxes are touch targets, no smaller than the toolbar's largest
// small buttons (40 x 25), and every figure shows whole: a count box its
// largest count, a value the largest amount the program keeps.
TEST_F(Caja, ElContadorEsParaElDedoYLasCifrasSeVenEnteras) {
  Abrir();
  Enviar(frmCaja::Orden::kEfectivo);
  for (int k = 0; k < FuncCaja::kDenominaciones; ++k) {
    QLineEdit* t = C().Text1(k);
    EXPECT_GE(t->width(), 40) << k;
    EXPECT_GE(t->height(), 25) << k;
    EXPECT_LE(t->fontMetrics().horizontalAdvance(QString::number(FuncCaja::kMaxPiezas)), t->width() - 8) << k;
    // The first count past the largest, which the desk has to see whole to
    // mend it.
    EXPECT_LE(t->fontMetrics().horizontalAdvance(QString::number(FuncCaja::kMaxPiezas + 1)), t->width() - 8) << k;
    QLabel* l = C().Label5(k);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << k;
    EXPECT_LE(l->geometry().right(), t->geometry().left()) << k;
  }
  const QString mayor = Dinero::Texto(Tecleo::kMayorCentavos);
  for (int i : {17, 3, 5, 6, 11, 12, 13, 15, 19}) {
    QLabel* l = C().Label1(i);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(mayor), l->width()) << i;
    EXPECT_LE(l->geometry().bottom(), l->parentWidget()->height()) << i;
  }
  QLabel* total = C().Label5(13);
  FuncCaja::Piezas todas;
  todas.fill(FuncCaja::kMaxPiezas);
  EXPECT_LE(total->fontMetrics().horizontalAdvance(Dinero::Texto(FuncCaja::TotalContador(todas))), total->width());
  for (int i : {18, 27}) {
    QLabel* l = C().Label1(i);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << i;
    EXPECT_LE(l->geometry().bottom(), l->parentWidget()->height()) << i;
  }
}

TEST_F(Caja, UnArqueoCuadraAlCentavoTrasMilPagos) {
  QRandomGenerator azar(24);
  const QString metodos[] = {"Efectivo", "Tarjeta", "Cheque"};
  qint64 esperado[3] = {0, 0, 0};
  std::vector<FuncCaja::MovCaja> movs;
  for (int i = 0; i < 1000; ++i) {
    // Prices in steps of five cents, as the counter's coins can make them.
    const qint64 centavos = 5 * qint64(azar.bounded(1, 4000));
    const int m = int(azar.bounded(3));
    esperado[m] += centavos;
    movs.push_back({0, "T-" + QString::number(i), centavos, kHoy, "F", metodos[m], "1"});
  }
  FuncCaja::RegistrarMovs(movs);
  Abrir();
  // The largest denominations first, as a person counts.
  const qint64 denominaciones[] = {50000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 25, 10, 5};
  const char* conteos[] = {frmCaja::Orden::kEfectivo, frmCaja::Orden::kTarjeta, frmCaja::Orden::kOtros};
  for (int g = 0; g < 3; ++g) {
    Enviar(conteos[g]);
    qint64 resto = esperado[g];
    for (int k = 0; k < 12; ++k) {
      C().Text1(k)->setText(QString::number(resto / denominaciones[k]));
      resto %= denominaciones[k];
    }
    ASSERT_EQ(resto, 0);
    EXPECT_EQ(C().Label5(13)->text(), Dinero::Texto(esperado[g])) << g;
    Enviar(frmCaja::Orden::kAceptar);
  }
  Enviar(frmCaja::Orden::kVerificar);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(C().Image1(i)->isVisible()) << i;
  EXPECT_EQ(Texto(18), "Caja Exacta");
  EXPECT_EQ(Texto(19), "0.00");
  EXPECT_EQ(Texto(15), Texto(6));
}

TEST_F(Caja, EnOtroIdiomaElEfectivoSigueSiendoEfectivo) {
  CodLangActivo = "Eng";
  Mov("F", 10, "Efectivo");  // booked while the program spoke Spanish
  Abrir();
  Enviar(frmCaja::Orden::kIngresos);
  Enviar(frmCaja::Orden::kAgregar);
  EXPECT_EQ(C().Text7(1)->text(), "Cash");  // a new line is paid in cash, in the active language's words
  C().Text3(1)->setText("Rifa");
  C().Text4(1)->setText("3");
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
  EXPECT_EQ(Filas().last(), "2|I|2024-05-14|Rifa|3.00|Cash|4");
  // Both count as the cash in the drawer.
  Enviar(frmCaja::Orden::kEfectivo);
  C().Text1(6)->setText("6");
  C().Text1(7)->setText("1");
  Enviar(frmCaja::Orden::kAceptar);
  Enviar(frmCaja::Orden::kVerificar);
  EXPECT_EQ(Texto(11), "13.00");
  EXPECT_TRUE(C().Image1(0)->isVisible());
}

TEST_F(Caja, LasVentasDelDiaVanALaGrillaDeConsultas) {
  base_.Ejecutar(
      "INSERT INTO tblFact (Emp, TipoServ, Descrip, TotalComis, IdTReal, Item, status, fecha, NombCli, ApeCli) "
      "VALUES ('ana', 'Producto', 'Champú', 12.5, 1, 1, 2, '2024-05-14', 'Eva', 'Sol')");
  std::vector<ventas::ListadoGrilla> mostrados;
  ventas::MostrarConsulta = [&](const ventas::ListadoGrilla& l) { mostrados.push_back(l); };
  Abrir();
  EXPECT_EQ(Mascara(), frmCaja::kMascaraEstado);  // the sales button, now that there is a grid
  Enviar(frmCaja::Orden::kVentas);
  ASSERT_EQ(mostrados.size(), 1u);
  ASSERT_EQ(mostrados[0].filas.size(), 1u);
  EXPECT_EQ(mostrados[0].filas[0][4], "Champú");
  EXPECT_EQ(mostrados[0].titulos.size(), 7);
}

// The window shows one day, named in its title. Open at 23:59:59, it passes
// midnight whole: the title, the figures, the detail in front and the ticks
// go to the new day together, the money counted stays what was counted, and
// a count and check after midnight are against the new day's rows.
TEST_F(Caja, AMedianocheLaVentanaAbiertaPasaEnteraAlDiaNuevo) {
  const QDate manana = kHoy.addDays(1);
  Mov("F", 50);
  Mov("F", 20, "Tarjeta");
  Mov("E", 4, "Efectivo", kHoy, "Gas");
  // Booked by another desk just after midnight.
  Mov("F", 7, "Tarjeta", manana);
  Mov("E", 3, "Efectivo", manana, "Luz");
  hora_ = QTime(23, 59, 59);
  Abrir();
  EXPECT_EQ(Texto(0), "Estado de Caja - 14/05/2024");
  EXPECT_EQ(Texto(3), "70.00");
  EXPECT_EQ(Texto(6), "66.00");
  Contar(frmCaja::Orden::kEfectivo, {{3, 2}, {5, 1}, {7, 1}});  // 46
  Contar(frmCaja::Orden::kTarjeta, {{3, 1}});                   // 20
  Enviar(frmCaja::Orden::kVerificar);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tilde(i)) << i;
  EXPECT_EQ(Texto(18), "Caja Exacta");
  Enviar(frmCaja::Orden::kEgresos);
  ASSERT_EQ(C().Lineas(FuncCaja::Detalle::Egresos), 1);
  EXPECT_EQ(C().Text2(1)->text(), "Gas");
  Tic();  // the same day: nothing moves
  EXPECT_EQ(C().Text2(1)->text(), "Gas");

  hoy_ = manana;
  hora_ = QTime(0, 0);
  Tic();
  EXPECT_EQ(Texto(0), "Estado de Caja - 15/05/2024");
  EXPECT_EQ(Frente(), 1);
  ASSERT_EQ(C().Lineas(FuncCaja::Detalle::Egresos), 1);
  EXPECT_EQ(C().Text2(1)->text(), "Luz");
  EXPECT_EQ(Texto(24), "3.00");
  Enviar(frmCaja::Orden::kVolver);
  EXPECT_EQ(Texto(17), "46.00");  // the cash the day before left in the drawer
  EXPECT_EQ(Texto(3), "7.00");
  EXPECT_EQ(Texto(5), "3.00");
  EXPECT_EQ(Texto(6), "50.00");
  EXPECT_EQ(Texto(15), "66.00");
  EXPECT_EQ(Texto(19), "16.00");
  EXPECT_EQ(Texto(18), "Sobran -->");
  // The ticks spoke of the day before: the cash and card counted are not what
  // the new day says they should be; no other money came in either day.
  EXPECT_FALSE(Tilde(0));
  EXPECT_FALSE(Tilde(1));
  EXPECT_TRUE(Tilde(2));

  Contar(frmCaja::Orden::kEfectivo, {{3, 2}, {6, 1}, {7, 1}});  // 43
  Contar(frmCaja::Orden::kTarjeta, {{5, 1}, {6, 1}});           // 7
  EXPECT_EQ(Texto(18), "Caja Exacta");
  Enviar(frmCaja::Orden::kVerificar);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tilde(i)) << i;
  EXPECT_EQ(Texto(0), "Estado de Caja - 15/05/2024");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_dia_nuevo");
}

// A line corrected and not saved yet is not lost at midnight: the detail
// keeps it, and the save writes it to its own movement, on its own day.
TEST_F(Caja, UnaLineaCorregidaSinGuardarSigueTrasLaMedianoche) {
  Mov("E", 4, "Efectivo", kHoy, "Gas");
  hora_ = QTime(23, 59, 59);
  Abrir();
  Enviar(frmCaja::Orden::kEgresos);
  QLineEdit* importe = C().Text5(1);
  importe->setFocus();
  ASSERT_TRUE(EsperarHasta([&] { return importe->selectedText() == "4.00"; }));
  QTest::keyClicks(importe, "5");
  hoy_ = kHoy.addDays(1);
  hora_ = QTime(0, 0);
  Tic();
  EXPECT_EQ(Texto(0), "Estado de Caja - 15/05/2024");
  ASSERT_EQ(C().Lineas(FuncCaja::Detalle::Egresos), 1);
  EXPECT_EQ(C().Text2(1)->text(), "Gas");
  EXPECT_EQ(C().Text5(1)->text(), "5");
  Enviar(frmCaja::Orden::kGuardar);
  EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), kFrameDatosGuardados);
  EXPECT_EQ(Filas(), QStringList{"1|E|2024-05-14|Gas|5.00|Efectivo|4"});
}

// A check is made of one day: a clock that turns midnight while the check is
// being made does not give ticks of one day and figures of the next. The
// window goes to the new day at the tick, whole.
TEST_F(Caja, UnaVerificacionEmpezadaAntesDeMedianocheNoMezclaDias) {
  const QDate manana = kHoy.addDays(1);
  Mov("F", 20, "Tarjeta");
  Mov("F", 7, "Tarjeta", manana);
  hora_ = QTime(23, 59, 59);
  Abrir();
  Contar(frmCaja::Orden::kTarjeta, {{3, 1}});  // 20
  int lecturas = 0;
  reloj::Fijar([&] { return ++lecturas == 1 ? QDateTime(kHoy, QTime(23, 59, 59)) : QDateTime(manana, QTime(0, 0)); });
  Enviar(frmCaja::Orden::kVerificar);
  EXPECT_EQ(Texto(0), "Estado de Caja - 14/05/2024");
  EXPECT_TRUE(Tilde(1));
  EXPECT_EQ(Texto(3), "20.00");
  EXPECT_EQ(Texto(6), "20.00");
  EXPECT_EQ(Texto(18), "Caja Exacta");

  reloj::Fijar([manana] { return QDateTime(manana, QTime(0, 0, 1)); });
  Tic();
  EXPECT_EQ(Texto(0), "Estado de Caja - 15/05/2024");
  EXPECT_FALSE(Tilde(1));
  EXPECT_EQ(Texto(3), "7.00");
  EXPECT_EQ(Texto(18), "Sobran -->");
}

// The initial balance corrected while midnight passes under the value dialog
// is the balance of the day the window shows, dated the day before it; the
// window then goes to the new day, which starts with that balance and the
// cash of the day corrected.
TEST_F(Caja, ElSaldoCorregidoAlPasarLaMedianocheEsDelDiaQueSeVe) {
  Mov("F", 10, "Efectivo", kAyer);
  Mov("F", 5);
  hora_ = QTime(23, 59, 59);
  Abrir();
  EXPECT_EQ(Texto(17), "10.00");
  Enviar(frmCaja::Orden::kSaldoInicial);
  ASSERT_EQ(Arriba(), "frmTextBox");
  hoy_ = kHoy.addDays(1);
  hora_ = QTime(0, 0, 5);
  Tic();  // the dialog is on top: the register waits under it
  frmTextBox& t = plataforma::Ventana<frmTextBox>();
  t.Text1->setText("25");
  t.SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmCaja");
  EXPECT_EQ(Texto(0), "Estado de Caja - 14/05/2024");
  EXPECT_EQ(Texto(17), "25.00");
  EXPECT_EQ(Filas().last().section('|', 1, 4), "A|2024-05-13|AjusteQZCD|15.00");
  Tic();
  EXPECT_EQ(Texto(0), "Estado de Caja - 15/05/2024");
  EXPECT_EQ(Texto(17), "30.00");
}

// The counter's step buttons are drawn as what they do: ▲ adds a piece to the
// box last touched, ▼ takes one away, never below none. Pressed and released
// on the screen.
TEST_F(Caja, LasFlechasDelContadorSumanYRestan) {
  Abrir();
  Enviar(frmCaja::Orden::kEfectivo);
  EXPECT_EQ(C().SFBotonera->GetVariable("Ctitulos"), "Flu1,Fld1");
  auto boton = [](const char* nombre) -> peli::BotonChico* {
    for (auto* b : C().SFBotonera->findChildren<peli::BotonChico*>())
      if (b->Nombre() == QLatin1String(nombre) && b->isVisible()) return b;
    return nullptr;
  };
  peli::BotonChico* mas = boton("Flu1");
  peli::BotonChico* menos = boton("Fld1");
  ASSERT_TRUE(mas && menos);
  EXPECT_EQ(mas->Tipo(), peli::TipoChico::FlechaArriba);
  EXPECT_EQ(menos->Tipo(), peli::TipoChico::FlechaAbajo);
  EXPECT_LT(mas->geometry().top(), menos->geometry().top());
  C().Text1(4)->setFocus();  // 10
  ASSERT_TRUE(EsperarHasta([] { return C().Text1(4)->hasFocus(); }));
  const struct {
    peli::BotonChico* boton;
    const char* queda;
  } pasos[] = {{mas, "1"}, {mas, "2"}, {menos, "1"}, {menos, "0"}, {menos, "0"}};
  for (const auto& p : pasos) {
    QTest::mouseClick(p.boton, Qt::LeftButton, {}, p.boton->rect().center());
    EXPECT_EQ(C().Text1(4)->text(), p.queda);
  }
  EXPECT_TRUE(EsperarHasta([] { return C().Text1(4)->hasFocus(); }));
  EXPECT_EQ(C().Label5(13)->text(), "0.00");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "caja_contador_flechas");
}

// A count that does not read is marked in red in every state, in colours
// that read 4.5:1 or more: with the focus, once its box is left, and
// selected once accepting the count named it and the answered message gave
// it the focus back; no box without the focus shows a selection then, not
// even one the focus only passed through.
// Mended, it takes the letters of the box's background again: black on the
// orange of the focus, white on the grey of a box left.
TEST_F(Caja, UnaCuentaQueNoSeLeeSigueEnRojoAlDejarSuCaja) {
  Abrir();
  Enviar(frmCaja::Orden::kEfectivo);
  // What the box shows its count in: the selection's colours while the count
  // is selected, else its letters on its background.
  const auto colores = [](int k) {
    QLineEdit* t = C().Text1(k);
    const QPalette& p = t->palette();
    return t->hasSelectedText() ? std::pair(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight))
                                : std::pair(p.color(QPalette::Text), p.color(QPalette::Base));
  };
  const auto roja = [](const QColor& c) { return (c.hslHue() <= 8 || c.hslHue() >= 352) && c.hslSaturation() >= 128; };
  const auto tocar = [](int k) {
    QLineEdit* t = C().Text1(k);
    QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    ASSERT_TRUE(EsperarHasta([t] { return t->hasFocus() && t->selectedText() == t->text(); }));
  };
  QLineEdit* t = C().Text1(11);  // 0.05
  const struct {
    const char* estado;
    std::function<void()> llevar;
    bool seleccionada;
  } estados[] = {
      {"con el foco",
       [&] {
         tocar(11);
         QTest::keyClicks(t, "0.6");
       },
       false},
      // A touch on another count and Enter right behind it, both taken at
      // once, before anything pending has run: the count touched had the
      // focus for no time and shows no selection; the next one has it.
      {"dejada",
       [&] {
         QLineEdit* otra = C().Text1(9);
         QTest::mouseClick(otra, Qt::LeftButton, {}, otra->rect().center());
         ASSERT_TRUE(otra->hasFocus());
         QTest::keyClick(otra, Qt::Key_Return);
         QLineEdit* siguiente = C().Text1(10);
         ASSERT_TRUE(EsperarHasta([siguiente] { return siguiente->hasFocus() && siguiente->selectedText() == "0"; }));
         // Every timer the focus's comings and goings set has run.
         plataforma::EjecutarEventosPendientes();
       },
       false},
      {"tras el aviso",
       [&] {
         Enviar(frmCaja::Orden::kAceptar);
         EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), AvisoTecleo::kFrameValorNoValido);
         ASSERT_TRUE(EsperarHasta([t] { return t->hasFocus() && t->selectedText() == "0.6"; }));
         // Every timer the focus's comings and goings set has run.
         plataforma::EjecutarEventosPendientes();
       },
       true},
  };
  for (const auto& e : estados) {
    SCOPED_TRACE(e.estado);
    e.llevar();
    ASSERT_EQ(t->text(), "0.6");
    EXPECT_EQ(t->hasSelectedText(), e.seleccionada);
    EXPECT_TRUE(plataforma::NoLee(t));
    const auto [letra, fondo] = colores(11);
    EXPECT_TRUE(roja(fondo)) << fondo.name().toStdString();
    EXPECT_GE(recortes::Contraste(letra, fondo), recortes::kPisoValor)
        << letra.name().toStdString() << " " << fondo.name().toStdString();
    for (int k = 0; k < FuncCaja::kDenominaciones; ++k) {
      if (k == 11) continue;
      EXPECT_FALSE(C().Text1(k)->hasSelectedText() && !C().Text1(k)->hasFocus()) << k;
      EXPECT_FALSE(plataforma::NoLee(C().Text1(k))) << k;
    }
  }
  const auto letra = [](int k) { return C().Text1(k)->palette().color(QPalette::Text).name(); };
  const auto base = [](int k) { return C().Text1(k)->palette().color(QPalette::Base).name(); };
  QTest::keyClicks(t, "6");
  EXPECT_EQ(t->text(), "6");
  EXPECT_FALSE(plataforma::NoLee(t));
  EXPECT_EQ(letra(11), "#000000");
  EXPECT_EQ(base(11), "#f04000");
  EXPECT_EQ(t->palette().color(QPalette::Highlight), C().Frame1(3)->palette().color(QPalette::Highlight));
  tocar(10);
  EXPECT_EQ(letra(11), "#ffffff");
  EXPECT_EQ(base(11), "#606060");
  EXPECT_EQ(letra(10), "#000000");
  EXPECT_EQ(C().Label5(13)->text(), "0.30");
}

// The keypad opened to type a count goes with the counter, however it
// closes: accepted, cancelled, or with the window.
TEST_F(Caja, ElTecladoSeCierraConElContador) {
  const struct {
    const char* como;
    std::function<void()> cerrar;
    const char* contado;
  } cierres[] = {
      {"aceptado", [] { Enviar(frmCaja::Orden::kAceptar); }, "0.10"},
      {"cancelado", [] { Enviar(frmCaja::Orden::kCancelar); }, "0.00"},
      {"con la ventana", [] { PilaVentanas::CerrarForm(C()); }, nullptr},
  };
  for (const auto& c : cierres) {
    SCOPED_TRACE(c.como);
    Abrir();
    Enviar(frmCaja::Orden::kEfectivo);
    C().Text1(11)->setFocus();  // 0.05
    ASSERT_TRUE(EsperarHasta([] { return C().Text1(11)->hasFocus(); }));
    Enviar("teclado");
    frmTeclado& teclado = plataforma::Ventana<frmTeclado>();
    ASSERT_EQ(TecladoVisible, 1);
    ASSERT_TRUE(teclado.isVisible());
    teclado.SFTeclado->Enviar("2");
    EXPECT_EQ(C().Text1(11)->text(), "2");
    c.cerrar();
    EXPECT_EQ(TecladoVisible, 0);
    EXPECT_FALSE(teclado.isVisible());
    if (c.contado) {
      EXPECT_EQ(Frente(), 0);
      EXPECT_EQ(Texto(11), c.contado);
      Enviar(frmCaja::Orden::kCerrar);
    }
    EXPECT_FALSE(plataforma::EstaCargada<frmCaja>());
  }
}

// A ticket's close and the register read one clock: closed in the day's last
// second, its money is in the register of that day, and the close says that
// second.
TEST_F(Caja, UnTicketCerradoEntraEnElDiaDeLaCaja) {
  hora_ = QTime(23, 59, 59);
  const FuncTicket::TicketPantalla t = TicketDeUnCorte(kHoy, "80.00", "80.00");
  const FuncTicket::ResultadoGuardado r = FuncTicket::GuardarTicket(t, FuncTicket::Accion::Cerrar);
  ASSERT_TRUE(r.Hecho());
  ASSERT_FALSE(r.avisos.isEmpty());
  EXPECT_TRUE(r.avisos.last().endsWith("23:59:59")) << r.avisos.last().toStdString();
  ASSERT_EQ(Filas().size(), 1);
  EXPECT_EQ(Filas().first().section('|', 1, 2), "F|2024-05-14");
  Abrir();
  EXPECT_EQ(Texto(3), "80.00");
  EXPECT_EQ(Texto(6), "80.00");
}

// After the method wheel of a detail line the focus is on that line's method
// box, whichever way the amount was left (the Tab key, a touch on another
// line, a key on the method box itself) and however the wheel was answered:
// the keys typed next on a keyboard, at once, before anything else runs, are
// for that line (a key on a method box asks for its method again) and never
// land in another line's box. Lines 2 and 3 of both details: each case on
// windows made afresh, so line 2's boxes are made before the wheel and line
// 3's after it, as on the desk's first use of the window.
TEST_F(Caja, TrasLaRuedaLasTeclasSonDeLaLineaElegida) {
  enum class Salida { Tabulador, ToqueEnOtraLinea, TeclaEnElMetodo };
  enum class Respuesta { Aceptar, DobleToque, Cancelar };
  const auto tocar = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
  // Each key to the control that has the focus when it comes, as a keyboard
  // types.
  const auto teclear = [](const QString& teclas) {
    for (const QChar c : teclas) {
      QWidget* foco = QApplication::focusWidget();
      QTest::keyClick(foco ? foco : &plataforma::Pantalla::Instancia(), c.toLatin1());
    }
  };
  const struct Linea {
    const char* descripcion;
    const char* importe;
  } lineas[] = {{"Cafe", "2"}, {"Flores", "8"}};
  const auto caso = [&](const char* orden, Salida salida, Respuesta respuesta) {
    Enviar(orden);
    for (int i : {2, 3}) {
      SCOPED_TRACE(i);
      const Linea& linea = lineas[i - 2];
      Enviar(frmCaja::Orden::kAgregar);
      ASSERT_EQ(C().Lineas(FuncCaja::Detalle(C().ModoDetalle)), i);
      QLineEdit* descripcion = Caja_(0, i);
      QLineEdit* importe = Caja_(1, i);
      QLineEdit* metodo = Caja_(2, i);
      ASSERT_TRUE(EsperarHasta([&] { return descripcion->hasFocus(); }));
      QTest::keyClicks(descripcion, linea.descripcion);
      QTest::keyClick(descripcion, Qt::Key_Return);
      ASSERT_TRUE(importe->hasFocus());
      QTest::keyClicks(importe, linea.importe);
      frmCombo& rueda = plataforma::Ventana<frmCombo>();
      QString antes = "Efectivo";  // what a cancel gives the box back
      switch (salida) {
        case Salida::Tabulador:
          QTest::keyClick(importe, Qt::Key_Tab);
          break;
        case Salida::ToqueEnOtraLinea:
          tocar(Caja_(0, 1));
          break;
        case Salida::TeclaEnElMetodo:
          QTest::keyClick(importe, Qt::Key_Tab);
          ASSERT_EQ(Arriba(), "frmCombo");
          rueda.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
          tocar(metodo);
          ASSERT_TRUE(metodo->hasFocus());
          QTest::keyClick(metodo, Qt::Key_T);
          antes.clear();  // a key asks anew: the box is emptied
          break;
      }
      ASSERT_EQ(Arriba(), "frmCombo");
      switch (respuesta) {
        case Respuesta::Aceptar:
          rueda.SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
          rueda.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
          break;
        case Respuesta::DobleToque:
          rueda.SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
          QTest::mouseDClick(rueda.Label1(3), Qt::LeftButton);
          break;
        case Respuesta::Cancelar:
          rueda.SFBotonera->Enviar(frmCombo::Orden::kCancelar);
          break;
      }
      ASSERT_EQ(Arriba(), "frmCaja");
      EXPECT_EQ(metodo->text(), respuesta == Respuesta::Cancelar ? antes : "Tarjeta");
      EXPECT_EQ(Mascara(), frmCaja::kMascaraDetalle);
      EXPECT_TRUE(metodo->hasFocus());
      teclear("xyz");
      // The first key asked for the line's method again.
      EXPECT_EQ(Arriba(), "frmCombo");
      if (Arriba() == "frmCombo") {
        rueda.SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
        rueda.SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
        rueda.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
      }
      ASSERT_EQ(Arriba(), "frmCaja");
      EXPECT_TRUE(metodo->hasFocus());
      EXPECT_EQ(metodo->text(), "Cheque");
    }
    Enviar(frmCaja::Orden::kGuardar);
    EXPECT_EQ(Responder(frmMsgBox::Orden::kAceptar), 12);
  };
  for (const char* tipo : {"E", "I"})
    for (Salida salida : {Salida::Tabulador, Salida::ToqueEnOtraLinea, Salida::TeclaEnElMetodo})
      for (Respuesta respuesta : {Respuesta::Aceptar, Respuesta::DobleToque, Respuesta::Cancelar}) {
        SCOPED_TRACE(
            QStringLiteral("%1, salida %2, respuesta %3").arg(tipo).arg(int(salida)).arg(int(respuesta)).toStdString());
        TearDown();
        SetUp();
        base_.Ejecutar("DELETE FROM tblCaja");
        Mov("E", 4, "Efectivo", kHoy, "Luz");
        Mov("I", 5, "Efectivo", kHoy, "Propina");
        Abrir();
        const bool egresos = QLatin1String(tipo) == QLatin1String("E");
        caso(egresos ? frmCaja::Orden::kEgresos : frmCaja::Orden::kIngresos, salida, respuesta);
        // Every other line as it was; the keys where the desk looked.
        EXPECT_EQ(Filas(), (QStringList{"1|E|2024-05-14|Luz|4.00|Efectivo|1", "2|I|2024-05-14|Propina|5.00|Efectivo|1",
                                        QStringLiteral("3|%1|2024-05-14|Cafe|2.00|Cheque|4").arg(tipo),
                                        QStringLiteral("4|%1|2024-05-14|Flores|8.00|Cheque|4").arg(tipo)}));
      }
}

}  // namespace
