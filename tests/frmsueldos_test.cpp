// The settlement window: opened, it keeps the commission matrix in step and
// proposes today; one employee's settlement to the cent with the attendance
// grid growing with the marks; a percentage corrected in the grid and saved
// into its own row (a product's too), a percentage typed as the desk types
// numbers (comma or point, 0 to 100) and any other text refused with a
// message that names it and nothing written; a stored percentage out of
// range still settled, to be corrected; every employee's settlement, whose
// percentages are not edited; unsaved edits asked about; an empty period; the
// statement exported.
#include "staff/frmsueldos.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "appointments/turnos.h"
#include "core/avisotecleo_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "staff/comisiones.h"
#include "tests/support/basedatos.h"
#include "tests/support/espera.h"
#include "tests/support/tecleo_prueba.h"
#include "tests/support/ventana_demo.h"

namespace {

class Sueldos : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncTurnera::FijarReloj([] { return QDateTime(QDate(2024, 5, 20), QTime(12, 0)); });
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion, comisserv) VALUES ('1', 'Corte', 10), "
        "('2', 'Color', 15)");
    base_.Ejecutar("INSERT INTO tblProductos (id, Descripcion, comisvend) VALUES ('1', 'Champú', 5)");
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, Apellido, nick) VALUES ('1', 'Ana', 'Paz', 'ana'), "
        "('2', 'Bea', 'Sol', 'bea')");
    int n = 0;
    for (auto [emp, desc, comis] : {std::tuple{"ana", "Corte", "33.33"},
                                    {"ana", "Corte", "33.33"},
                                    {"ana", "Champú", "0.30"},
                                    {"bea", "Color", "20.01"}})
      base_.Ejecutar(QString("INSERT INTO tblFact (IdTReal, Item, status, fecha, Emp, Descrip, TotalComis) VALUES "
                             "(%1, 1, 2, '2024-05-10', '%2', '%3', %4)")
                         .arg(++n)
                         .arg(emp, desc, comis));
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  void TearDown() override {
    LimpiarVentanas();
    FuncTurnera::FijarReloj({});
    frmMsgBox::OlvidarRegistros();
    frmTextBox::OlvidarRegistros();
  }

  static frmSueldos& V() { return plataforma::Ventana<frmSueldos>(); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  static void Enviar(const char* c) { V().SFBotonera->Enviar(c); }
  static QString Mascara() { return V().SFBotonera->GetVariable("enables"); }
  // The message frame on top, answered with `respuesta`; 0 when none.
  static int Mensaje(const char* respuesta = frmMsgBox::Orden::kAceptar) {
    if (Arriba() != "frmMsgBox") return 0;
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    const int n = m.FrameAct;
    m.SFBotonera->Enviar(respuesta);
    return n;
  }
  static QStringList Fila(plataforma::Grilla* g, int f) {
    QStringList r;
    for (int c = 0; c < g->Cols(); ++c) r << g->TextMatrix(f, c);
    return r;
  }
  static QString Porcentaje(const char* tipo, const char* id, const char* emp) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(QString("SELECT \"%1\" FROM tblComisiones WHERE Tipo = ? AND ServicioID = ?").arg(emp), {tipo, id})
        .Texto();
  }

  // The window shown (as the supervisor code shows it), its upkeep done.
  void Abrir() {
    PilaVentanas::MostrarForm(*frmSueldos::Preparar());
    ASSERT_TRUE(EsperarHasta([] { return V().Text2(0)->text() == "20/05/2024"; }));
  }
  void Periodo(const char* nick) {
    V().Text2(0)->setText("01/05/2024");
    V().Text2(1)->setText("31/05/2024");
    V().Text2(2)->setText(nick);
  }
  // A double click on a cell of the settlement grid.
  static void DobleClic(int fila, int col) {
    V().MSFlexGrid1->SetRow(fila);
    V().MSFlexGrid1->SetCol(col);
    V().MSFlexGrid1_DblClick();
  }

  BaseDatosPrueba base_;
};

TEST_F(Sueldos, UnEmpleadoAlCentavoConSuAsistencia) {
  // 31 days marked: more than the grid's design rows.
  for (int d = 1; d <= 31; ++d)
    base_.Ejecutar(QString("INSERT INTO tblPresent (IDEmp, Nick, fecha, hora1, hora4) VALUES ('1', 'ana', "
                           "'2024-05-%1', '09:05:00', '18:00:00')")
                       .arg(d, 2, 10, QChar('0')));
  Abrir();
  EXPECT_EQ(Arriba(), "frmSueldos");
  // The "?" shows the settlement's own help page.
  EXPECT_EQ(V().Caption(), "28");
  EXPECT_EQ(V().Text2(1)->text(), "20/05/2024");
  EXPECT_EQ(bd::Columnas("tblComisiones"), QStringList({"ServicioID", "Tipo", "1", "2"}));
  EXPECT_EQ(Mascara(), "1,1,0,0,1,0");
  Periodo("ana");
  Enviar(frmSueldos::Orden::kCalcular);
  plataforma::Grilla* g = V().MSFlexGrid1;
  ASSERT_EQ(g->Rows(), 5);
  EXPECT_EQ(Fila(g, 0), QStringList({"Ítem", "Base", "Porcentaje", "Comisión"}));
  EXPECT_EQ(Fila(g, 1), QStringList({"Corte", "66.66", "10", "6.67"}));
  EXPECT_EQ(Fila(g, 2), QStringList({"Champú", "0.30", "5", "0.02"}));
  EXPECT_EQ(Fila(g, 3), QStringList({"", "", "", ""}));
  EXPECT_EQ(Fila(g, 4), QStringList({"TOTALES", "66.96", "", "6.69"}));
  EXPECT_EQ(Mascara(), "1,1,0,1,1,0");

  plataforma::Grilla* a = V().MSFlexGrid2;
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Rows(), 32);
  EXPECT_EQ(Fila(a, 0), QStringList({"ID", "Profesional", "Fecha", "Ingreso", "Descanso", "Retorno", "Egreso"}));
  EXPECT_EQ(Fila(a, 31), QStringList({"1", "ana", "31/05/2024", "09:05", "", "", "18:00"}));
  // The settlement on top, the attendance under it until asked for.
  const auto arriba = [] {
    const QObjectList& hijos = V().Picture1->children();
    for (auto i = hijos.crbegin(); i != hijos.crend(); ++i)
      if (auto* g = qobject_cast<plataforma::Grilla*>(*i); g && !g->isHidden()) return g;
    return static_cast<plataforma::Grilla*>(nullptr);
  };
  EXPECT_EQ(arriba(), g);
  Enviar(frmSueldos::Orden::kAsistencia);
  EXPECT_EQ(Mascara(), "1,1,0,1,0,1");
  EXPECT_EQ(arriba(), a);
  Enviar(frmSueldos::Orden::kVolver);
  EXPECT_EQ(Mascara(), "1,1,0,1,1,0");
  EXPECT_EQ(arriba(), g);

  // An employee nobody has: a beep, nothing changes.
  V().Text2(2)->setText("nadie");
  Enviar(frmSueldos::Orden::kCalcular);
  EXPECT_EQ(Fila(g, 1), QStringList({"Corte", "66.66", "10", "6.67"}));
}

TEST_F(Sueldos, ElPorcentajeCorregidoSeGuardaEnSuFilaYUnoQueNoEsNumeroNo) {
  Abrir();
  Periodo("ana");
  Enviar(frmSueldos::Orden::kCalcular);
  // The blank and the totals row, and another column, open no editor.
  DobleClic(3, 2);
  DobleClic(4, 2);
  DobleClic(1, 1);
  EXPECT_TRUE(V().Text1->isHidden());
  // The product's percentage.
  DobleClic(2, 2);
  ASSERT_TRUE(V().Text1->isVisible());
  EXPECT_EQ(V().Text1->text(), "5");
  V().Text1->setText("20");
  QTest::keyClick(V().Text1, Qt::Key_Return);
  EXPECT_TRUE(V().Text1->isHidden());
  EXPECT_EQ(Fila(V().MSFlexGrid1, 2), QStringList({"Champú", "0.30", "20.00", "0.06"}));
  EXPECT_EQ(Fila(V().MSFlexGrid1, 4), QStringList({"TOTALES", "66.96", "", "6.73"}));
  EXPECT_EQ(V().MSFlexGrid1->Col(), 3);  // Enter moves on
  EXPECT_EQ(V().HayCambios, 1);
  EXPECT_EQ(Mascara(), "1,1,1,1,1,0");
  // Escape leaves the cell as it was.
  DobleClic(1, 2);
  V().Text1->setText("99");
  QTest::keyClick(V().Text1, Qt::Key_Escape);
  EXPECT_EQ(V().MSFlexGrid1->TextMatrix(1, 2), "10");

  Enviar(frmSueldos::Orden::kGuardar);
  EXPECT_EQ(Mensaje(), kFrameDatosGuardados);
  EXPECT_EQ(V().HayCambios, 0);
  // Product 1 has its row; service 1 (same id) keeps its own.
  EXPECT_EQ(Porcentaje("P", "1", "1"), "20");
  EXPECT_EQ(Porcentaje("S", "1", "1"), "10");
  EXPECT_EQ(Porcentaje("P", "1", "2"), "5");

  // Each text the desk might type: twelve and a half either way is read;
  // anything else is refused as it is typed, with the message that names
  // the field, the editor kept on it and the cell as it was.
  for (const TextoTecleado& t : TextosTecleados()) {
    DobleClic(1, 2);
    ASSERT_TRUE(V().Text1->isVisible());
    V().Text1->setText(t.texto);
    QTest::keyClick(V().Text1, Qt::Key_Return);
    if (!t.leido.isEmpty()) {
      EXPECT_TRUE(V().Text1->isHidden()) << t.texto.toStdString();
      EXPECT_EQ(V().MSFlexGrid1->TextMatrix(1, 2), t.leido) << t.texto.toStdString();
      EXPECT_EQ(V().MSFlexGrid1->TextMatrix(1, 3), "8.33") << t.texto.toStdString();
      continue;
    }
    ASSERT_EQ(Arriba(), "frmMsgBox") << t.texto.toStdString();
    EXPECT_TRUE(
        plataforma::Ventana<frmMsgBox>()
            .TextoFrame(AvisoTecleo::kFrameValorNoValido)
            ->text()
            .startsWith(t.texto.isEmpty() ? "Escriba un valor en «Porcentaje (Corte)»" : "«Porcentaje (Corte)»"))
        << t.texto.toStdString();
    EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido) << t.texto.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), V().Text1) << t.texto.toStdString();
    EXPECT_TRUE(V().Text1->isVisible()) << t.texto.toStdString();
    EXPECT_EQ(V().Text1->text(), t.texto);
    EXPECT_EQ(V().MSFlexGrid1->TextMatrix(1, 2), "12.50") << t.texto.toStdString();
    // Saving meanwhile says it again and writes nothing.
    Enviar(frmSueldos::Orden::kGuardar);
    EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido) << t.texto.toStdString();
    EXPECT_EQ(Porcentaje("S", "1", "1"), "10") << t.texto.toStdString();
    QTest::keyClick(V().Text1, Qt::Key_Escape);
    EXPECT_TRUE(V().Text1->isHidden()) << t.texto.toStdString();
  }
  EXPECT_EQ(V().HayCambios, 1);
  Enviar(frmSueldos::Orden::kGuardar);
  EXPECT_EQ(Mensaje(), kFrameDatosGuardados);
  EXPECT_EQ(Porcentaje("S", "1", "1"), "12.5");
}

// A percentage stored out of range before percentages were checked: the
// settlement still opens, that row earning nothing, so it can be corrected.
TEST_F(Sueldos, UnPorcentajeGuardadoFueraDeRangoSeCorrige) {
  Abrir();
  base_.Ejecutar("UPDATE tblComisiones SET \"1\" = 1e20 WHERE Tipo = 'S' AND ServicioID = '1'");
  base_.Ejecutar("UPDATE tblComisiones SET \"1\" = -50 WHERE Tipo = 'P' AND ServicioID = '1'");
  Periodo("ana");
  Enviar(frmSueldos::Orden::kCalcular);
  EXPECT_EQ(Arriba(), "frmSueldos");
  plataforma::Grilla* g = V().MSFlexGrid1;
  ASSERT_EQ(g->Rows(), 5);
  EXPECT_EQ(g->TextMatrix(1, 0), "Corte");
  EXPECT_EQ(g->TextMatrix(1, 3), "0.00");
  EXPECT_EQ(g->TextMatrix(2, 3), "0.00");
  DobleClic(1, 2);
  V().Text1->setText("10");
  QTest::keyClick(V().Text1, Qt::Key_Return);
  EXPECT_EQ(Fila(g, 1), QStringList({"Corte", "66.66", "10.00", "6.67"}));
  Enviar(frmSueldos::Orden::kGuardar);
  EXPECT_EQ(Mensaje(), kFrameDatosGuardados);
  EXPECT_EQ(Porcentaje("S", "1", "1"), "10");
}

TEST_F(Sueldos, LasPreguntasPorCambiosSinGuardar) {
  Abrir();
  Periodo("ana");
  Enviar(frmSueldos::Orden::kCalcular);
  DobleClic(1, 2);
  V().Text1->setText("12.5");
  QTest::keyClick(V().Text1, Qt::Key_Return);
  // Settling again, a picker, the exit: each asks first and does nothing more.
  Enviar(frmSueldos::Orden::kCalcular);
  EXPECT_EQ(Mensaje(frmMsgBox::Orden::kCancelar), kFrameGuardarCambios);
  EXPECT_EQ(V().MSFlexGrid1->TextMatrix(1, 2), "12.50");
  EXPECT_EQ(V().HayCambios, 0);
  // Asked once, the command goes on when repeated: the picker opens.
  Enviar(frmSueldos::Orden::kFechaDesde);
  EXPECT_EQ(Arriba(), "frmCalend");
  PilaVentanas::CerrarForm(*PilaVentanas::VentanaActiva());
  V().Text2(0)->setText("01/05/2024");
  DobleClic(1, 2);
  V().Text1->setText("15");
  QTest::keyClick(V().Text1, Qt::Key_Return);
  Enviar(frmSueldos::Orden::kCerrar);
  EXPECT_EQ(Mensaje(frmMsgBox::Orden::kAceptar), kFrameGuardarCambios);  // save now
  EXPECT_EQ(Mensaje(), kFrameDatosGuardados);
  EXPECT_EQ(Porcentaje("S", "1", "1"), "15");
  Enviar(frmSueldos::Orden::kCerrar);
  EXPECT_FALSE(plataforma::EstaCargada<frmSueldos>());
}

TEST_F(Sueldos, TodosLosEmpleadosSinEditarPorcentajes) {
  Abrir();
  Periodo("ana");
  V().Check1(0)->click();
  EXPECT_EQ(V().Text2(2)->text(), "");
  EXPECT_FALSE(V().Text2(2)->isEnabled());
  EXPECT_EQ(V().SFBotonera->GetVariable("Cenables"), "1,1,0");
  Enviar(frmSueldos::Orden::kCalcular);
  plataforma::Grilla* g = V().MSFlexGrid1;
  ASSERT_EQ(g->Rows(), 5);
  // No percentage of their own: the column is out of sight, not headless.
  EXPECT_EQ(Fila(g, 0), QStringList({"Profesional", "Base", "", "Comisión"}));
  EXPECT_EQ(Fila(g, 1), QStringList({"Ana Paz", "66.96", "", "6.69"}));
  EXPECT_EQ(Fila(g, 2), QStringList({"Bea Sol", "20.01", "", "3.00"}));
  EXPECT_EQ(g->ColWidth(2), 0);
  EXPECT_EQ(Fila(g, 4), QStringList({"TOTALES", "86.97", "", "9.69"}));
  // No attendance with every employee: the grid is not even made.
  EXPECT_EQ(V().MSFlexGrid2, nullptr);
  DobleClic(1, 2);
  EXPECT_TRUE(V().Text1->isHidden());
  Enviar(frmSueldos::Orden::kGuardar);
  EXPECT_EQ(Mensaje(), kFrameSoloIndividuales);
  EXPECT_EQ(Porcentaje("S", "1", "1"), "10");
  EXPECT_EQ(Porcentaje("S", "2", "2"), "15");
  // One employee's settlement again: the percentages are back in sight.
  V().Check1(0)->click();
  V().Text2(2)->setText("ana");
  Enviar(frmSueldos::Orden::kCalcular);
  EXPECT_EQ(g->TextMatrix(0, 2), "Porcentaje");
  EXPECT_GT(g->ColWidth(2), 0);
}

TEST_F(Sueldos, UnPeriodoSinFacturacion) {
  Abrir();
  V().Text2(0)->setText("01/01/2020");
  V().Text2(1)->setText("31/01/2020");
  V().Text2(2)->setText("ana");
  Enviar(frmSueldos::Orden::kCalcular);
  EXPECT_EQ(Mensaje(), kFrameSinFacturacion);
  EXPECT_EQ(V().MSFlexGrid1->TextMatrix(0, 0), "");
  EXPECT_EQ(Mascara(), "1,1,0,0,1,0");
  // A date box that holds no date: nothing is settled.
  V().Text2(0)->setText("---/---/--------");
  Enviar(frmSueldos::Orden::kCalcular);
  EXPECT_EQ(Arriba(), "frmSueldos");
}

TEST_F(Sueldos, SinServiciosLoDiceAlAbrir) {
  base_.Ejecutar("DELETE FROM tblServicios");
  PilaVentanas::MostrarForm(*frmSueldos::Preparar());
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  EXPECT_EQ(Mensaje(), kFrameSinServicios);
  EXPECT_EQ(V().Text2(0)->text(), "---/---/--------");
}

TEST_F(Sueldos, ElResumenSeExporta) {
  Abrir();
  Periodo("ana");
  Enviar(frmSueldos::Orden::kCalcular);
  Enviar(frmSueldos::Orden::kExportar);
  ASSERT_EQ(Arriba(), "frmTextBox");
  frmTextBox& d = plataforma::Ventana<frmTextBox>();
  EXPECT_EQ(d.Text1->text(), "Rem 010524-310524.htm");
  d.SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  QFile f(rutas::Nativa(CarpetaDatos + "\\Rem 010524-310524.htm"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray html = f.readAll();
  EXPECT_TRUE(html.contains("1 - Ana Paz"));
  EXPECT_TRUE(html.contains("66.96"));
  EXPECT_TRUE(html.contains("Champ&#250;") || html.contains("Champ\xFA"));
}

}  // namespace
