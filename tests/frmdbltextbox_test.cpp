// The two-value dialog of the label sheet: its toolbar, Enter in either box,
// what the sheet receives, and cancel; on a large screen every text whole.
#include "core/frmdbltextbox.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/globales.h"
#include "core/idioma.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

// Each test starts from a cleared window stack with a fresh main window, and with an accept hook
// that appends every delivery to recibido.
class DblTextBox : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::Pelicula::GrabarNuevas(true);  // the handshake is read as the window loads
    LimpiarVentanas();
    frmDblTextBox::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    // Each accept is recorded as "index *code* name": index 7 with boxes "123" and "Champú" gives
    // "7 *123* Champú", and an empty second box leaves a trailing space, as in "2 *9* ".
    frmDblTextBox::RegistrarAceptar([this](int i, const QString& c, const QString& n) {
      recibido << QStringLiteral("%1 *%2* %3").arg(i).arg(c, n);
    });
  }
  // Undoes SetUp's recording and hook so that the next test begins with neither.
  void TearDown() override {
    plataforma::Pelicula::GrabarNuevas(false);
    frmDblTextBox::OlvidarRegistros();
    LimpiarVentanas();
  }
  // Indice is set before the dialog is shown, since it is the number the accept hook receives
  // first.
  static frmDblTextBox& Abrir(int indice) {
    frmDblTextBox& d = plataforma::Ventana<frmDblTextBox>();
    d.Indice = indice;
    PilaVentanas::MostrarForm(d);
    return d;
  }
  BaseDatosPrueba base_;
  QStringList recibido;
};

TEST_F(DblTextBox, EnterEnCualquierCajaAceptaYCancelarNoEscribe) {
  frmDblTextBox& d = Abrir(7);
  Asentar();
  QStringList valores;
  // Flattens every toolbar call into "name=value"; the first six are the two buttons' setup and
  // the next three the combo's.
  for (const auto& l : d.SFBotonera->Llamadas()) valores << l.nombre + "=" + l.valor;
  EXPECT_EQ(valores.mid(0, 6),
            (QStringList{"titulos=Cancelar,Aceptar", "x=43,141", "y=129,129", "w=80,80", "h=40,40", "enables=1,1"}));
  EXPECT_EQ(valores.mid(6, 3), (QStringList{"Ctitulos=Cmb1", "Cx=517", "Cy=40"}));
  EXPECT_EQ(d.lblTitulo->text(), "Ingreso de Datos");
  EXPECT_LE(d.lblTitulo->fontMetrics().horizontalAdvance(d.lblTitulo->text()), d.lblTitulo->width());
  EXPECT_EQ(d.Label1(0)->text(), "Código:");
  EXPECT_EQ(d.Label1(1)->text(), "Nombre:");
  EXPECT_TRUE(d.Text1(0)->text().isEmpty());
  QTest::keyClicks(d.Text1(0), "123");
  // The accented name is inserted directly instead of being typed as key presses.
  d.Text1(1)->insert("Champú");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "dbltextbox_1024");
  QTest::keyClick(d.Text1(1), Qt::Key_Return);
  EXPECT_EQ(recibido, QStringList{"7 *123* Champú"});
  // An accepted dialog is unloaded, so the next Abrir gets a new one.
  EXPECT_FALSE(plataforma::EstaCargada<frmDblTextBox>());

  frmDblTextBox& e = Abrir(2);
  QTest::keyClicks(e.Text1(0), "9");
  // The keypad Enter in the first box accepts too, with the second box left empty.
  QTest::keyClick(e.Text1(0), Qt::Key_Enter);
  EXPECT_EQ(recibido.last(), "2 *9* ");

  frmDblTextBox& f = Abrir(3);
  QTest::keyClicks(f.Text1(0), "55");
  f.SFBotonera->Enviar(frmDblTextBox::Orden::kCancelar);
  // Cancel delivers nothing, so the count stays at the two earlier accepts.
  EXPECT_EQ(recibido.size(), 2);
  EXPECT_FALSE(plataforma::EstaCargada<frmDblTextBox>());
}

TEST_F(DblTextBox, EnPantallaGrandeTodoSeLeeEnteroYAceptarEntregaLoEscrito) {
  // Clears the windows SetUp showed so that the main window is rebuilt at the larger screen size.
  LimpiarVentanas();
  PantallaDePrueba(1920, 1080);
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  frmDblTextBox& d = Abrir(1);
  d.Text1(0)->setText("7791234567890");
  d.Text1(1)->setText("Tintura castaño claro");
  Asentar();
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "dbltextbox_1920");
  // The whole dialog is on the screen, and every text in it reads whole.
  const QRect pantalla = plataforma::Pantalla::Instancia().rect();
  EXPECT_TRUE(pantalla.contains(d.geometry())) << d.geometry().x() << "," << d.geometry().y();
  const QList<QLabel*> etiquetas{d.lblTitulo, d.Label1(0), d.Label1(1)};
  for (QLabel* l : etiquetas) {
    EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    EXPECT_TRUE(d.rect().contains(l->geometry())) << l->text().toStdString();
  }
  for (int i = 0; i < 2; ++i) {
    QLineEdit* c = d.Text1(i);
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(d.rect().contains(c->geometry()));
    // contentsRect leaves out the frame, so the text is checked against the width it actually has.
    EXPECT_LE(c->fontMetrics().horizontalAdvance(c->text()), c->contentsRect().width()) << c->text().toStdString();
  }
  // Aceptar hands the sheet what the boxes show.
  d.SFBotonera->Enviar(frmDblTextBox::Orden::kAceptar);
  // Holds a single entry because each test gets its own fixture and its own recibido.
  EXPECT_EQ(recibido, QStringList{"1 *7791234567890* Tintura castaño claro"});
  EXPECT_FALSE(plataforma::EstaCargada<frmDblTextBox>());
}

}  // namespace
