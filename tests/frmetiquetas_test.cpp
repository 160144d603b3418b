// The label sheets: the layout's preview, a click on either line toggling
// its pair, a double click opening the label editor whose accept writes the
// label, each box read as the desk types numbers (a box refused names
// itself), the export of the first labels, and the selected labels printed
// (to a PDF here) with bars a bar-code reader decodes; without a printer, a
// message, and the exported sheet printed from a browser scans too.
#include "staff/frmetiquetas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "core/avisotecleo_pantalla.h"
#include "core/frmdbltextbox.h"
#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/pelibotonera.h"
#include "platform/ventanas.h"
#include "staff/impresion.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/lector_prueba.h"
#include "tests/support/tecleo_prueba.h"
#include "tests/support/ventana_demo.h"

namespace {

class HojaEtiquetas : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    frmEtiquetas::Abrir();
    ASSERT_TRUE(EsperarHasta([] { return !Peli()->GetVariable("labels").isEmpty(); }));
  }
  void TearDown() override {
    LimpiarVentanas();
    impresion::FijarArchivoPdf({});
    frmMsgBox::OlvidarRegistros();
    frmTextBox::OlvidarRegistros();
    frmDblTextBox::OlvidarRegistros();
  }
  static frmEtiquetas& E() { return plataforma::Ventana<frmEtiquetas>(); }
  static PeliBotonera* Peli() { return static_cast<PeliBotonera*>(E().SFBotonera); }
  static void Enviar(const char* c) { E().SFBotonera->Enviar(c); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  BaseDatosPrueba base_;
};

TEST_F(HojaEtiquetas, LaVistaPreviaDeLaHojaDeDiseno) {
  EXPECT_EQ(E().Caption(), "38");
  EXPECT_EQ(E().lblTitulo->text(), "Etiquetas de Código de Barras");
  EXPECT_EQ(Peli()->GetVariable("titulos"), "Generar,Imprimir,Exportar,Salir");
  EXPECT_EQ(Peli()->GetVariable("x"), "440,550,440,550");
  EXPECT_EQ(Peli()->GetVariable("y"), "393,393,453,453");
  EXPECT_EQ(Peli()->GetVariable("Cenables1"), "0");
  EXPECT_EQ(E().Text1(7)->text(), "0.25");
  EXPECT_EQ(E().Label2(7)->text(), "Separación Horizontal");
  EXPECT_FALSE(E().Label1(0)->isVisible());

  Enviar(frmEtiquetas::Orden::kGenerar);
  ASSERT_EQ(E().Pares(), 24);
  // The sheet at half size would reach below the window and cut its last
  // row: it is shown whole, a little smaller (15 twips to the pixel).
  EXPECT_NEAR(E().Vista(), 0.9007, 1e-4);
  EXPECT_EQ(E().Frame1->size(), QSize(357, 503));
  EXPECT_LE(E().Frame1->geometry().bottom(), E().height());
  for (int k = 0; k < 24; ++k) EXPECT_LE(E().Label3(k)->geometry().bottom(), E().Frame1->height()) << k;
  EXPECT_EQ(E().Label1(0)->geometry(), QRect(10, 20, 109, 29));
  EXPECT_EQ(E().Label3(0)->geometry().topLeft(), QPoint(10, 49));
  EXPECT_EQ(E().Label1(1)->pos(), QPoint(123, 20));
  EXPECT_EQ(E().Label1(3)->pos(), QPoint(10, 78));
  EXPECT_EQ(E().Label1(23)->text(), "*50001*");
  EXPECT_EQ(E().Label3(23)->text(), frmEtiquetas::kTextoMuestra);
  EXPECT_TRUE(E().Label3(23)->isVisible());

  // A layout of 2 x 2 replaces them.
  E().Text1(0)->setText("2");
  E().Text1(1)->setText("2");
  Enviar(frmEtiquetas::Orden::kGenerar);
  EXPECT_EQ(E().Pares(), 4);
  EXPECT_FALSE(E().Label1.Existe(4));
}

TEST_F(HojaEtiquetas, CadaCajaSeLeeComoSeTecleanLosNumeros) {
  // The label width typed each way the desk might: twelve and a half
  // centimetres either way is laid out; anything else is refused with the
  // message that names the box, the focus back on it, the sheet as it was.
  for (const TextoTecleado& t : TextosTecleados()) {
    E().Text1(4)->setText("6.4");
    Enviar(frmEtiquetas::Orden::kGenerar);
    ASSERT_EQ(E().Pares(), 24);
    E().Text1(4)->setText(t.texto);
    Enviar(frmEtiquetas::Orden::kGenerar);
    if (!t.leido.isEmpty()) {
      EXPECT_EQ(Arriba(), "frmEtiquetas") << t.texto.toStdString();
      EXPECT_FLOAT_EQ(E().Hoja().anchoEtiqueta, 12.5f * 283) << t.texto.toStdString();
      continue;
    }
    ASSERT_EQ(Arriba(), "frmMsgBox") << t.texto.toStdString();
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    EXPECT_EQ(m.FrameAct, AvisoTecleo::kFrameValorNoValido);
    EXPECT_TRUE(m.TextoFrame(m.FrameAct)->text().contains("«Ancho Etiqueta»")) << t.texto.toStdString();
    m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    EXPECT_EQ(QApplication::focusWidget(), E().Text1(4)) << t.texto.toStdString();
    EXPECT_FLOAT_EQ(E().Hoja().anchoEtiqueta, 6.4f * 283) << t.texto.toStdString();
  }
  // A count is whole, and a sheet holds so many labels.
  E().Text1(4)->setText("6.4");
  E().Text1(1)->setText("2,5");
  Enviar(frmEtiquetas::Orden::kGenerar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text(),
            "«Verticales» debe ser un número entero.");
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  E().Text1(1)->setText("400");
  Enviar(frmEtiquetas::Orden::kGenerar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text(),
            "Una hoja admite hasta 1000 etiquetas: corrija «Horizontales» o «Verticales».");
  EXPECT_EQ(E().Pares(), 24);
}

TEST_F(HojaEtiquetas, SeleccionEditorYExportacion) {
  Enviar(frmEtiquetas::Orden::kGenerar);
  // Either line toggles the pair, both lines alike.
  QTest::mouseClick(E().Label3(4), Qt::LeftButton);
  EXPECT_TRUE(E().Seleccionada(4));
  EXPECT_EQ(E().Label3(4)->palette().color(QPalette::Window), QColor(255, 0, 0));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmetiquetas_hoja");
  QTest::mouseClick(E().Label1(4), Qt::LeftButton);
  EXPECT_FALSE(E().Seleccionada(4));

  // A double click on a code line: its click, then the editor, empty.
  QTest::mouseDClick(E().Label1(2), Qt::LeftButton);
  EXPECT_TRUE(E().Seleccionada(2));
  ASSERT_EQ(Arriba(), "frmDblTextBox");
  frmDblTextBox& d = plataforma::Ventana<frmDblTextBox>();
  EXPECT_EQ(d.Indice, 2);
  EXPECT_EQ(d.Text1(0)->text(), "");
  d.Text1(0)->setText("AB-12");
  d.Text1(1)->setText("Laca <fuerte> & brillo");
  d.SFBotonera->Enviar(frmDblTextBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmEtiquetas");
  EXPECT_EQ(E().Label1(2)->text(), "*AB-12*");
  EXPECT_EQ(E().Label3(2)->text(), "Laca <fuerte> & brillo");

  // The export proposes today's name and writes labels 0 to 23.
  Enviar(frmEtiquetas::Orden::kExportar);
  ASSERT_EQ(Arriba(), "frmTextBox");
  frmTextBox& t = plataforma::Ventana<frmTextBox>();
  const QString nombre = "Labels " + QDate::currentDate().toString("ddMMyy") + ".htm";
  EXPECT_EQ(t.Text1->text(), nombre);
  t.SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  QFile f(base_.Carpeta() + "/" + nombre);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray html = f.readAll();
  // Each code line carries its bars, drawn.
  EXPECT_EQ(html.count("face='IDAutomationHC39M'><svg "), 24);
  EXPECT_EQ(html.count("<title>50001</title>"), 23);
  EXPECT_TRUE(
      html.contains("<p><PRE><font size='3' face='Arial'>Laca &lt;fuerte&gt; &amp; brillo</font></PRE></p></td>"));
  // The layout a second time: the sample again, the selection of pair 0
  // copied to every pair.
  E().AlternarSeleccion(0);
  Enviar(frmEtiquetas::Orden::kGenerar);
  EXPECT_EQ(E().Label1(2)->text(), "*50001*");
  EXPECT_TRUE(E().Seleccionada(23));
}

TEST_F(HojaEtiquetas, LaHojaImpresaSeLeeConUnLector) {
  if (const QString falta = FaltaHerramienta({"zbarimg", "pdftoppm"}); !falta.isEmpty())
    GTEST_SKIP() << falta.toStdString() << " (scripts/deps.sh)";
  Enviar(frmEtiquetas::Orden::kGenerar);
  E().PonerEtiqueta(0, "TINTE-7", "Tinte rojo");
  E().AlternarSeleccion(0);
  E().AlternarSeleccion(4);
  const QString pdf = base_.Carpeta() + "/hoja.pdf";

  // Nothing selected prints nothing.
  E().AlternarSeleccion(0);
  E().AlternarSeleccion(4);
  impresion::FijarArchivoPdf(pdf);
  Enviar(frmEtiquetas::Orden::kImprimir);
  EXPECT_FALSE(QFile::exists(pdf));

  E().AlternarSeleccion(0);
  E().AlternarSeleccion(4);
  Enviar(frmEtiquetas::Orden::kImprimir);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(LeerCodigos(pdf), QStringList({"CODE-39:50001", "CODE-39:TINTE-7"}));
  EXPECT_TRUE(E().Seleccionada(4));
}

TEST_F(HojaEtiquetas, SinImpresoraLaHojaExportadaSeLeeConUnLector) {
  // Without a printer the export is the way out: the page opened in a
  // browser and printed there must scan, bar-code font or not.
  if (const QString falta = FaltaHerramienta({"chromium", "zbarimg", "pdftoppm"}); !falta.isEmpty())
    GTEST_SKIP() << falta.toStdString() << " (scripts/deps.sh)";
  E().Text1(0)->setText("2");
  E().Text1(1)->setText("2");
  Enviar(frmEtiquetas::Orden::kGenerar);
  E().PonerEtiqueta(1, "TINTE-7", "Tinte rojo");
  E().PonerEtiqueta(2, "B-2", "Laca");
  E().PonerEtiqueta(3, "A 1", "Laca");
  Enviar(frmEtiquetas::Orden::kExportar);
  ASSERT_EQ(Arriba(), "frmTextBox");
  frmTextBox& t = plataforma::Ventana<frmTextBox>();
  t.Text1->setText("hoja.htm");
  t.SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  const QString pdf = base_.Carpeta() + "/hoja-exportada.pdf";
  ASSERT_TRUE(ImprimirConNavegador(base_.Carpeta() + "/hoja.htm", pdf, base_.Carpeta() + "/chromium"));
  EXPECT_EQ(LeerCodigos(pdf), QStringList({"CODE-39:50001", "CODE-39:A 1", "CODE-39:B-2", "CODE-39:TINTE-7"}));
}

TEST_F(HojaEtiquetas, SinImpresoraUnMensaje) {
  // The test machine has no printer installed.
  if (QPrinterInfo::defaultPrinter().isNull() == false) GTEST_SKIP() << "hay una impresora";
  Enviar(frmEtiquetas::Orden::kGenerar);
  E().AlternarSeleccion(1);
  Enviar(frmEtiquetas::Orden::kImprimir);
  EXPECT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, impresion::kFrameSinImpresora);
}

}  // namespace
