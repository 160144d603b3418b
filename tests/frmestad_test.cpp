// The invoicing listing: one row per ticket with its amount and the footer
// of sub-total, tax, total and count; the empty and the zero periods; the
// lines of a ticket, a corrected discount saved into its own line only
// (amounts untouched, a discount that is not a percent refused with nothing
// written); the unsaved-changes question; the export of the list.
#include "staff/frmestad.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "core/avisotecleo_pantalla.h"
#include "core/frmcalend.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/frmtextbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/tecleo_prueba.h"
#include "tests/support/ventana_demo.h"

namespace {

class Facturacion : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    TasaImpuesto = 0.21;
    // Ticket 7: three lines stored out of item order, 40 + 30.5 + 20.5, and
    // a payment of 30 into the client's account; ticket 9: one line of 30;
    // both closed on 2 March. Ticket 10 only pays into an account that day.
    // Ticket 8 on 5 March, voided (amount 0).
    base_.Ejecutar(
        "INSERT INTO tblFact (IdTReal, Item, fecha, status, NombCli, ApeCli, Emp, TipoServ, Descrip, CantComp, "
        "Descuento, Precio, Total, TotalComis, DuracServ, FPago) VALUES "
        "(7, 3, '2026-03-02', 2, 'Ana', 'Ruiz', 'Lu', 'Productos', 'Laca', 1, 0, 20.5, 3.56, 16.94, '00:00:00', "
        "'Efectivo'),"
        "(7, 1, '2026-03-02', 2, 'Ana', 'Ruiz', 'Lu', 'Servicios', 'Corte', 1, 0, 40, 6.94, 33.06, '00:30:00', "
        "'Efectivo'),"
        "(7, 2, '2026-03-02', 2, 'Ana', 'Ruiz', 'Eva', 'Servicios', 'Peinado', 1, 5, 32.11, 5.29, 25.21, "
        "'00:20:00', 'Efectivo'),"
        "(9, 1, '2026-03-02', 2, 'Luis', 'Paz', 'Eva', 'Servicios', 'Color', 1, 0, 30, 5.21, 24.79, '01:00:00', "
        "'Tarjeta'),"
        "(7, 4, '2026-03-02', 2, 'Ana', 'Ruiz', 'Pago a Cuenta', 'CC', 'Pago a Cuenta', 1, 0, 30, 30, 0, "
        "'00:00:00', 'Efectivo'),"
        "(10, 1, '2026-03-02', 2, 'Rita', 'Gil', 'Pago a Cuenta', 'CC', 'Pago a Cuenta', 1, 0, 50, 50, 0, "
        "'00:00:00', 'Efectivo'),"
        "(8, 1, '2026-03-05', 3, 'Eva', 'Sol', 'Lu', 'Cancel', 'Anulado', 1, 0, 0, 0, 0, '00:00:00', 'Efectivo')");
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    PilaVentanas::MostrarForm(E());
    ASSERT_TRUE(EsperarHasta([] { return !Peli()->GetVariable("labels").isEmpty(); }));
  }
  void TearDown() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    frmTextBox::OlvidarRegistros();
  }
  static frmEstad& E() { return plataforma::Ventana<frmEstad>(); }
  static PeliBotonera* Peli() { return static_cast<PeliBotonera*>(E().SFBotonera); }
  static QString Mascara() { return Peli()->GetVariable("enables1"); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  static void Enviar(const char* c) { E().SFBotonera->Enviar(c); }
  static void Periodo(const QString& desde, const QString& hasta) {
    E().Text2(0)->setText(desde);
    E().Text2(1)->setText(hasta);
    Enviar(frmEstad::Orden::kCalcular);
  }
  // The message frame on top, answered with the button given.
  static int Mensaje(const char* boton = frmMsgBox::Orden::kAceptar) {
    if (Arriba() != "frmMsgBox") return 0;
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    const int n = m.FrameAct;
    m.SFBotonera->Enviar(boton);
    return n;
  }
  // The text of the refusal on show, "" when none is.
  static QString Aviso() {
    if (Arriba() != "frmMsgBox" || plataforma::Ventana<frmMsgBox>().FrameAct != AvisoTecleo::kFrameValorNoValido)
      return {};
    return plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text();
  }
  static QStringList Fila(const plataforma::Grilla& g, int f) {
    QStringList r;
    for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(f, c);
    return r;
  }
  // What the ticket store holds of a ticket's lines, by item.
  static QStringList Lineas(int nro) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    QStringList r;
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT Item || '|' || Descuento || '|' || Total || '|' || TotalComis FROM tblFact WHERE IdTReal = ? "
        "ORDER BY Item",
        {nro});
    for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
    return r;
  }
  // The lines of the ticket in list row `fila`, and the discount of detail
  // row `linea` typed over in the cell editor.
  static void AbrirTicket(int fila) {
    E().MSFlexGrid1->SetRow(fila);
    E().AbrirTicket();
  }
  static void Corregir(int linea, const QString& texto) {
    plataforma::Grilla& g = *E().MSFlexGrid2;
    g.SetRow(linea);
    g.SetCol(4);
    E().EditarCelda();
    ASSERT_TRUE(E().Text1->isVisible());
    E().Text1->setText(texto);
    QTest::keyClick(E().Text1, Qt::Key_Return);
  }
  BaseDatosPrueba base_;
};

TEST_F(Facturacion, UnaFilaPorTicketYElPieDelPeriodo) {
  // The main menu's entry 5 asks the code for this window.
  ASSERT_TRUE(frmPrincipal::Enlace().prepararFacturacion);
  EXPECT_EQ(frmPrincipal::Enlace().prepararFacturacion(), &E());
  EXPECT_EQ(E().Caption(), "15");
  EXPECT_EQ(E().lblTitulo->text(), "Consulta de Facturación");
  EXPECT_EQ(Peli()->GetVariable("titulos"), "Cerrar,Calcular,Guardar,Exportar,Volver");
  EXPECT_EQ(Peli()->GetVariable("y"), "363,213,263,313,163");
  EXPECT_EQ(Mascara(), "1,1,0,0,0");
  EXPECT_EQ(Peli()->GetVariable("Cenables1"), "1,1");
  EXPECT_EQ(E().Text2(0)->text(), QDate::currentDate().toString("dd/MM/yyyy"));

  Periodo("01/03/2026", "04/03/2026");
  const plataforma::Grilla& g = *E().MSFlexGrid1;
  ASSERT_EQ(g.Rows(), 2 + 5);
  EXPECT_EQ(Fila(g, 0), QStringList({"Ticket", "Fecha", "Cliente", "Importe", "Estado"}));
  // Money with two decimals; the payments into an account are no sale.
  EXPECT_EQ(Fila(g, 1), QStringList({"7", "02/03/2026", "Ana Ruiz", "91.00", "Cerrado"}));
  EXPECT_EQ(Fila(g, 2), QStringList({"9", "02/03/2026", "Luis Paz", "30.00", "Cerrado"}));
  // S = 121 with the tax inside: 121 x 0.21 / 1.21 = 21, the sub-total the rest.
  EXPECT_EQ(Fila(g, 3), QStringList({"", "", "", "", ""}));
  EXPECT_EQ(Fila(g, 4), QStringList({"Sub-Total", "", "", "100.00", ""}));
  EXPECT_EQ(Fila(g, 5), QStringList({"Impuestos", "", "", "21.00", ""}));
  EXPECT_EQ(Fila(g, 6), QStringList({"TOTALES", "", "2", "121.00", ""}));
  EXPECT_EQ(Mascara(), "1,1,0,1,0");
  EXPECT_EQ(Arriba(), "frmEstad");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmestad_lista");

  // The export proposes the period's name and writes the list's report.
  Enviar(frmEstad::Orden::kExportar);
  ASSERT_EQ(Arriba(), "frmTextBox");
  frmTextBox& t = plataforma::Ventana<frmTextBox>();
  EXPECT_EQ(t.Text1->text(), "Estad 010326-040326.htm");
  t.SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  QFile f(base_.Carpeta() + "/Estad 010326-040326.htm");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray html = f.readAll();
  EXPECT_TRUE(html.contains("<font size='3' face='Arial' color='#0000FF'>Luis Paz</font>"));
  EXPECT_TRUE(html.contains("<p align='right'>121.00</p>"));
  EXPECT_TRUE(html.contains("<p align='right'>21.00</p>"));
  EXPECT_EQ(Arriba(), "frmEstad");
}

TEST_F(Facturacion, UnTotalGrandeYLosRotulosDelPieSeVenEnteros) {
  base_.Ejecutar(
      "INSERT INTO tblFact (IdTReal, Item, fecha, status, NombCli, ApeCli, Emp, TipoServ, Descrip, CantComp, "
      "Descuento, Precio, Total, TotalComis) VALUES (20, 1, '2026-04-02', 2, 'Ana', 'Ruiz', 'Lu', 'Productos', "
      "'Lote', 1, 0, 1127680.45, 195713.29, 931967.16)");
  Periodo("01/04/2026", "30/04/2026");
  const plataforma::Grilla& g = *E().MSFlexGrid1;
  ASSERT_EQ(g.TextMatrix(5, 3), "1127680.45");
  // Every text narrower than its column, with the cell's margins.
  const QFontMetrics m(g.font());
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c)
      EXPECT_LE(m.horizontalAdvance(g.TextMatrix(r, c)) + 6, vb::TwipsAPixeles(g.ColWidth(c)))
          << g.TextMatrix(r, c).toStdString();
}

// Each line's tax part is rounded on its own: the listing's and the report's
// tax and sub-total are the sums of the lines' stored parts, as the tickets
// add them, not a split of the period's total (which says 0.52 and 2.48).
TEST_F(Facturacion, ElImpuestoYElNetoSonLosDeLasLineas) {
  base_.Ejecutar(
      "INSERT INTO tblFact (IdTReal, Item, fecha, status, NombCli, ApeCli, Emp, TipoServ, Descrip, CantComp, "
      "Descuento, Precio, Total, TotalComis) VALUES "
      "(21, 1, '2026-04-02', 2, 'Ana', 'Ruiz', 'Lu', 'Productos', 'Hebilla', 1, 0, 1, 0.17, 0.83),"
      "(22, 1, '2026-04-02', 2, 'Eva', 'Sol', 'Lu', 'Productos', 'Hebilla', 1, 0, 1, 0.17, 0.83),"
      "(23, 1, '2026-04-03', 2, 'Luis', 'Paz', 'Lu', 'Productos', 'Hebilla', 1, 0, 1, 0.17, 0.83)");
  Periodo("01/04/2026", "30/04/2026");
  const plataforma::Grilla& g = *E().MSFlexGrid1;
  ASSERT_EQ(g.Rows(), 3 + 5);
  EXPECT_EQ(Fila(g, 5), QStringList({"Sub-Total", "", "", "2.49", ""}));
  EXPECT_EQ(Fila(g, 6), QStringList({"Impuestos", "", "", "0.51", ""}));
  EXPECT_EQ(Fila(g, 7), QStringList({"TOTALES", "", "3", "3.00", ""}));

  Enviar(frmEstad::Orden::kExportar);
  ASSERT_EQ(Arriba(), "frmTextBox");
  plataforma::Ventana<frmTextBox>().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  QFile f(base_.Carpeta() + "/Estad 010426-300426.htm");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray html = f.readAll();
  EXPECT_TRUE(html.contains("<p align='right'>2.49</p>"));
  EXPECT_TRUE(html.contains("<p align='right'>0.51</p>"));
  EXPECT_FALSE(html.contains("<p align='right'>0.52</p>"));
}

TEST_F(Facturacion, PeriodoSinLineasYPeriodoEnCero) {
  Periodo("01/01/2026", "31/01/2026");
  EXPECT_EQ(Mensaje(), kFrameSinFacturacion);
  EXPECT_EQ(Mascara(), "1,1,0,0,0");
  EXPECT_EQ(E().MSFlexGrid1->TextMatrix(0, 0), "Ticket");
  EXPECT_EQ(E().MSFlexGrid1->TextMatrix(1, 0), "");

  // Only the voided ticket: the list is emptied, its headers too.
  Periodo("05/03/2026", "05/03/2026");
  EXPECT_EQ(Mensaje(), kFrameSinFacturacion);
  EXPECT_EQ(Mascara(), "1,1,0,0,1");
  EXPECT_EQ(E().MSFlexGrid1->TextMatrix(0, 0), "");
  EXPECT_EQ(E().MSFlexGrid1->Rows(), 30);

  // A box that holds no date: nothing runs, and the message names the box.
  E().Text2(1)->setText("31/02/2026");
  Enviar(frmEstad::Orden::kCalcular);
  EXPECT_EQ(Arriba(), "frmMsgBox");
  EXPECT_TRUE(Aviso().startsWith(QStringLiteral("«Hasta» no es una fecha"))) << Aviso().toStdString();
  EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido);
  EXPECT_EQ(Arriba(), "frmEstad");
  EXPECT_EQ(Mascara(), "1,1,0,0,1");

  // Delete does nothing; a key that types no date picks one.
  QTest::keyClick(E().Text2(1), Qt::Key_Delete);
  EXPECT_EQ(E().Text2(1)->text(), "31/02/2026");
  QTest::keyClick(E().Text2(1), Qt::Key_X);
  EXPECT_EQ(Arriba(), "frmCalend");
  EXPECT_EQ(E().Text2(1)->text(), "");
  EXPECT_EQ(TextoAnterior, "31/02/2026");
}

// The date boxes as a scanner or a quick hand types into them: the date
// typed is the date kept, one that is no date is named, and keys that ask
// for the picker faster than it opens open it once, the window usable
// again after it.
TEST_F(Facturacion, UnaFechaTecleadaRapidoEsLaQueSeEscribio) {
  QLineEdit* desde = E().Text2(0);
  QLineEdit* hasta = E().Text2(1);
  desde->setFocus();
  ASSERT_TRUE(EsperarHasta([&] { return desde->selectedText() == desde->text(); }));
  QTest::keyClicks(desde, "01/06/2025");
  hasta->setFocus();
  QTest::keyClick(hasta, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(hasta, "30/06/2025");
  QTest::keyClick(hasta, Qt::Key_Return);
  EXPECT_EQ(desde->text(), "01/06/2025");
  EXPECT_EQ(hasta->text(), "30/06/2025");
  EXPECT_EQ(Arriba(), "frmEstad");
  Enviar(frmEstad::Orden::kCalcular);
  EXPECT_EQ(Mensaje(), kFrameSinFacturacion);  // June holds no ticket

  // Enter on a text that is no date says so, naming the box.
  desde->setFocus();
  ASSERT_TRUE(EsperarHasta([&] { return desde->selectedText() == desde->text(); }));
  QTest::keyClicks(desde, "01/13/2025");
  QTest::keyClick(desde, Qt::Key_Return);
  EXPECT_TRUE(Aviso().startsWith(QStringLiteral("«Desde» no es una fecha"))) << Aviso().toStdString();
  EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido);
  EXPECT_TRUE(EsperarHasta([&] { return desde->hasFocus(); }));

  // Two keys queued before the first is handled: the picker opens once, and
  // its Aceptar gives the window back.
  desde->setText("02/03/2026");
  for (int i = 0; i < 2; ++i)
    QCoreApplication::postEvent(desde, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
  QCoreApplication::sendPostedEvents(desde, QEvent::KeyPress);
  Asentar();
  QStringList pila;
  for (const auto& p : PilaForms) pila << p->Name();
  EXPECT_EQ(pila, (QStringList{"frmPrincipal", "frmEstad", "frmCalend"}));
  EXPECT_EQ(TextoAnterior, "02/03/2026");
  plataforma::Ventana<frmCalend>().SFBotonera->Enviar(frmCalend::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmEstad");
  EXPECT_TRUE(E().Enabled());
  EXPECT_EQ(desde->text(), "02/03/2026");
}

TEST_F(Facturacion, ElDescuentoCorregidoVaASuLineaYLosImportesQuedan) {
  Periodo("01/03/2026", "04/03/2026");
  const QStringList antes9 = Lineas(9);
  AbrirTicket(1);
  const plataforma::Grilla& d = *E().MSFlexGrid2;
  ASSERT_TRUE(d.isVisible());
  ASSERT_EQ(d.Rows(), 4 + 3);
  EXPECT_EQ(Fila(d, 0), QStringList({"Profesional", "Tipo", "Descripción", "Cantidad", "Descuento", "Total", "Duración",
                                     "Forma de Pago"}));
  // The quantity a count, the discount a percent as its editor writes it.
  EXPECT_EQ(Fila(d, 1), QStringList({"Lu", "Servicios", "Corte", "1", "0.00", "40.00", "00:30:00", "Efectivo"}));
  EXPECT_EQ(Fila(d, 2), QStringList({"Eva", "Servicios", "Peinado", "1", "5.00", "30.50", "00:20:00", "Efectivo"}));
  // The payment into the account is shown, and left out of the sales.
  EXPECT_EQ(d.TextMatrix(4, 5), "30.00");
  EXPECT_EQ(d.TextMatrix(6, 0), "TOTALES");
  EXPECT_EQ(d.TextMatrix(6, 5), "91.00");
  EXPECT_EQ(Mascara(), "1,0,0,1,1");

  // Not the amount column, nor the total row: no editor.
  E().MSFlexGrid2->SetRow(1);
  E().MSFlexGrid2->SetCol(5);
  E().EditarCelda();
  E().MSFlexGrid2->SetRow(6);
  E().MSFlexGrid2->SetCol(4);
  E().EditarCelda();
  EXPECT_FALSE(E().Text1->isVisible());

  // The second line's discount corrected: item 2 only, its amounts as they
  // were, the other lines untouched.
  Corregir(2, "12,5");
  EXPECT_EQ(d.TextMatrix(2, 4), "12.50");
  EXPECT_EQ(d.Col(), 5);
  EXPECT_EQ(E().HayCambios, 1);
  EXPECT_EQ(Mascara(), "1,0,1,1,1");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmestad_lineas");
  Enviar(frmEstad::Orden::kGuardar);
  EXPECT_EQ(Mensaje(), kFrameDatosGuardados);
  EXPECT_EQ(Lineas(7), QStringList({"1|0.0|6.94|33.06", "2|12.5|5.29|25.21", "3|0.0|3.56|16.94", "4|0.0|30.0|0.0"}));
  EXPECT_EQ(Lineas(9), antes9);
  EXPECT_EQ(E().HayCambios, 0);
  EXPECT_EQ(Mascara(), "1,0,0,1,1");

  // Each text the desk might type over a discount: twelve and a half either
  // way is read (a blank is no discount); anything else is refused in the
  // editor with the message that names it, the editor kept on it, the cell
  // and the line as they were, and saving meanwhile writes nothing.
  plataforma::Grilla& g2 = *E().MSFlexGrid2;
  for (const TextoTecleado& t : TextosTecleados()) {
    const std::string caso = t.texto.toStdString();
    const QString antes = d.TextMatrix(1, 4);
    g2.SetRow(1);
    g2.SetCol(4);
    E().EditarCelda();
    ASSERT_TRUE(E().Text1->isVisible()) << caso;
    E().Text1->setText(t.texto);
    QTest::keyClick(E().Text1, Qt::Key_Return);
    const QString leido = t.texto.isEmpty() ? "0.00" : t.leido;
    if (!leido.isEmpty()) {
      EXPECT_FALSE(E().Text1->isVisible()) << caso;
      EXPECT_EQ(d.TextMatrix(1, 4), leido) << caso;
      continue;
    }
    ASSERT_EQ(Arriba(), "frmMsgBox") << caso;
    EXPECT_TRUE(plataforma::Ventana<frmMsgBox>()
                    .TextoFrame(AvisoTecleo::kFrameValorNoValido)
                    ->text()
                    .startsWith("«Descuento (Corte)»"))
        << caso;
    EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido) << caso;
    EXPECT_EQ(QApplication::focusWidget(), E().Text1) << caso;
    EXPECT_EQ(E().Text1->text(), t.texto) << caso;
    EXPECT_EQ(d.TextMatrix(1, 4), antes) << caso;
    Enviar(frmEstad::Orden::kGuardar);
    EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido) << caso;
    EXPECT_EQ(Lineas(7), QStringList({"1|0.0|6.94|33.06", "2|12.5|5.29|25.21", "3|0.0|3.56|16.94", "4|0.0|30.0|0.0"}));
    E().Text1->setText("0");
    QTest::keyClick(E().Text1, Qt::Key_Return);
  }
}

TEST_F(Facturacion, SinGuardarPreguntaYLaPrimeraRespuestaGuarda) {
  Periodo("01/03/2026", "04/03/2026");
  AbrirTicket(2);
  Corregir(1, "10");
  // Back to the list: the edits stay and can still be saved from there; a
  // double click on the footer opens nothing.
  Enviar(frmEstad::Orden::kVolver);
  EXPECT_FALSE(E().MSFlexGrid2->isVisible());
  EXPECT_EQ(Mascara(), "1,1,1,1,0");
  E().MSFlexGrid1->SetRow(5);
  E().AbrirTicket();
  EXPECT_FALSE(E().MSFlexGrid2->isVisible());

  // Closing asks instead; the first answer saves ticket 9's line.
  Enviar(frmEstad::Orden::kCerrar);
  EXPECT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(E().HayCambios, 0);
  EXPECT_EQ(Mascara(), "1,1,0,1,0");
  EXPECT_EQ(Mensaje(frmMsgBox::Orden::kAceptar), kFrameGuardarCambios);
  EXPECT_EQ(Mensaje(), kFrameDatosGuardados);
  EXPECT_EQ(Lineas(9), QStringList({"1|10.0|5.21|24.79"}));

  // A date box with edits asks too (the second answer saves nothing); then
  // the picker opens.
  AbrirTicket(1);
  Corregir(1, "3");
  Enviar(frmEstad::Orden::kFechaDesde);
  EXPECT_EQ(Mascara(), "1,0,0,1,1");
  EXPECT_EQ(Mensaje(frmMsgBox::Orden::kCancelar), kFrameGuardarCambios);
  EXPECT_EQ(Lineas(7).value(0), "1|0.0|6.94|33.06");
  Enviar(frmEstad::Orden::kFechaDesde);
  EXPECT_EQ(Arriba(), "frmCalend");
  EXPECT_EQ(E().Text2(0)->text(), "");
  EXPECT_EQ(TextoAnterior, "01/03/2026");
}

// The on-screen keys have no "/": a date typed on them is eight digits,
// taken as that date and shown as every date is; the refusal names that
// form, only characters the keys type.
TEST_F(Facturacion, UnaFechaDeOchoCifrasEsEsaFechaYElAvisoLaNombra) {
  QLineEdit* desde = E().Text2(0);
  QLineEdit* hasta = E().Text2(1);
  desde->setFocus();
  ASSERT_TRUE(EsperarHasta([&] { return desde->selectedText() == desde->text(); }));
  QTest::keyClicks(desde, "02032026");
  QTest::keyClick(desde, Qt::Key_Return);
  EXPECT_EQ(desde->text(), "02/03/2026");
  EXPECT_EQ(Arriba(), "frmEstad");
  hasta->setText("02032026");
  Enviar(frmEstad::Orden::kCalcular);
  EXPECT_EQ(hasta->text(), "02/03/2026");
  EXPECT_EQ(E().MSFlexGrid1->TextMatrix(1, 0), "7");  // the day's tickets

  // The progress window gave Desde the focus back as the desk left it, its
  // date not selected; gone to from Hasta, the box selects it.
  EXPECT_TRUE(desde->hasFocus());
  EXPECT_FALSE(desde->hasSelectedText());
  hasta->setFocus();
  desde->setFocus();
  ASSERT_TRUE(EsperarHasta([&] { return desde->selectedText() == desde->text(); }));
  QTest::keyClicks(desde, "31022026");
  QTest::keyClick(desde, Qt::Key_Return);
  const QString aviso = Aviso();
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("«Desde» no es una fecha"))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains("(01062025)")) << aviso.toStdString();
  EXPECT_FALSE(aviso.contains(QChar('/'))) << aviso.toStdString();
  EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido);
  // Back in the box the refused date is selected whole, so the date typed
  // next replaces it instead of running on after it.
  EXPECT_TRUE(desde->hasFocus());
  EXPECT_EQ(desde->selectedText(), desde->text());
  QTest::keyClicks(desde, "01032026");
  QTest::keyClick(desde, Qt::Key_Return);
  EXPECT_EQ(desde->text(), "01/03/2026");
  EXPECT_EQ(Arriba(), "frmEstad");
}

// A data.mdb made before holds the refusal that named "01/06/2025": it
// takes the new one when opened, once; a text the salon wrote stays.
TEST(FacturacionTextos, UnaBaseAnteriorRecibeElAvisoDeFechaNuevo) {
  struct Caso {
    const char* antes;
    const char* despues;
  };
  const Caso casos[] = {
      {"«%1» no es una fecha: escríbala como día/mes/año (01/06/2025) o elíjala en el calendario.",
       "«%1» no es una fecha: escriba el día, el mes y el año en ocho cifras (01062025) o elíjala en el calendario."},
      {"Fecha mal escrita en «%1».", "Fecha mal escrita en «%1»."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    BaseDatosPrueba base;
    base.Ejecutar(QStringLiteral("DROP VIEW vTextoFechaTecleable; UPDATE tblIdioma SET Esp = '%1' WHERE Codigo = 3141;")
                      .arg(QString::fromUtf8(c.antes)));
    for (int vez = 0; vez < 2; ++vez) {
      ASSERT_TRUE(base.Reabrir());
      EXPECT_EQ(FilasDe("SELECT Esp FROM tblIdioma WHERE Codigo = 3141"), QStringList{QString::fromUtf8(c.despues)});
    }
  }
}

}  // namespace
