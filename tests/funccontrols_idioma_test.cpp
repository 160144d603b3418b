// How a window shows the texts of the active language as it loads: tagged
// labels, check boxes, option buttons, the title and the text boxes.
#include "core/funccontrols_idioma.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/globales.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "platform/bd.h"
#include "platform/forma.h"
#include "platform/vb.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventana_demo.h"

namespace {

// A window with the arrays it is given, each control tagged as asked.
class Ventana : public plataforma::Forma {
 public:
  // The window is 6000 by 4000 in the units that the title width below divides by 15.
  Ventana() : Forma(QStringLiteral("frmPrueba")) { Move(0, 0, 6000, 4000); }

  template <class T>
  T* Poner(const QString& arreglo, int i, const QString& tag) {
    // Each control starts with the design text "diseño". A tag of "!n" asks for language entry n.
    T* c = Controles<T>(arreglo).Agregar(i, new T(QStringLiteral("diseño"), this));
    c->setProperty("Tag", tag);
    return c;
  }
};

// The text colour is turned into the number vb::DesdeQColor gives, so it can be compared with
// values such as 0x80FF.
quint32 ColorTexto(QWidget* w) { return vb::DesdeQColor(w->palette().color(QPalette::WindowText)); }

class Localizacion : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entry n reads "texto n" for n from 0 to 200, so a tag of 999 has no text.
    Idioma = QStringList();
    for (int i = 0; i <= 200; ++i) Idioma << QStringLiteral("texto %1").arg(i);
  }
};

TEST_F(Localizacion, LasEtiquetasMarcadasMuestranSuTextoEnNaranja) {
  Ventana v;
  // Only "!" tags are translated. The marked label turns 0x80FF with the program font; "x" keeps
  // its design text and colour.
  QLabel* marcada = v.Poner<QLabel>("Label1", 0, "!145");
  QLabel* libre = v.Poner<QLabel>("Label1", 1, "x");
  QLabel* segunda = v.Poner<QLabel>("Label2", 0, "!3");
  // Label4 is still reached because Label3 sits between it and Label2.
  QLabel* cuarta = v.Poner<QLabel>("Label4", 0, "!4");
  v.Poner<QLabel>("Label3", 0, "!7");
  const quint32 colorLibre = ColorTexto(libre);
  FuncControls::TraducirEtiquetas(v);
  EXPECT_EQ(marcada->text(), "texto 145");
  EXPECT_EQ(ColorTexto(marcada), 0x80FFu);
  EXPECT_EQ(marcada->font().family(), plataforma::FuentePrograma());
  EXPECT_EQ(libre->text(), "diseño");
  EXPECT_EQ(ColorTexto(libre), colorLibre);
  EXPECT_EQ(segunda->text(), "texto 3");
  EXPECT_EQ(cuarta->text(), "texto 4");
}

TEST_F(Localizacion, LaPrimeraFallaDetieneElRecorrido) {
  struct Caso {
    const char* que;
    std::function<void(Ventana&)> armar;
    QString arreglo;  // the array whose last control must keep its design text
    int indice;
  };
  // Each case breaks the walk in a different way: a missing array (Label2), a gap at an index, a
  // tag that is not a number, or a number past the end of Idioma. Each time the named control
  // keeps its design text.
  const Caso casos[] = {
      {"sin Label2 no llega a Label3",
       [](Ventana& v) {
         v.Poner<QLabel>("Label1", 0, "!1");
         v.Poner<QLabel>("Label3", 0, "!3");
       },
       "Label3", 0},
      {"un hueco en el arreglo",
       [](Ventana& v) {
         v.Poner<QLabel>("Label1", 0, "!1");
         v.Poner<QLabel>("Label1", 2, "!2");
       },
       "Label1", 2},
      {"una etiqueta que no es número",
       [](Ventana& v) {
         v.Poner<QLabel>("Label1", 0, "!uno");
         v.Poner<QLabel>("Label1", 1, "!1");
       },
       "Label1", 1},
      {"un número sin texto",
       [](Ventana& v) {
         v.Poner<QLabel>("Label1", 0, "!999");
         v.Poner<QLabel>("Label1", 1, "!1");
       },
       "Label1", 1},
  };
  for (const Caso& c : casos) {
    Ventana v;
    c.armar(v);
    FuncControls::TraducirEtiquetas(v);
    auto* l = static_cast<QLabel*>(v.BuscarArreglo(c.arreglo)->Elemento(c.indice));
    EXPECT_EQ(l->text(), "diseño") << c.que;
  }
  // What came before the fault is translated.
  Ventana v;
  // Label1(0) comes before the missing Label2, so it is translated before the walk stops.
  QLabel* primera = v.Poner<QLabel>("Label1", 0, "!1");
  v.Poner<QLabel>("Label3", 0, "!3");
  FuncControls::TraducirEtiquetas(v);
  EXPECT_EQ(primera->text(), "texto 1");
}

TEST_F(Localizacion, ChecksYOpcionesCadaArregloConSusEtiquetas) {
  Ventana v;
  // Check1 gets only its caption; its colour stays as it was.
  QCheckBox* check = v.Poner<QCheckBox>("Check1", 0, "!20");
  std::vector<QRadioButton*> opciones;
  // Option1 and Option2 are each walked by index, so the five texts follow array by array.
  for (int i = 0; i < 3; ++i)
    opciones.push_back(v.Poner<QRadioButton>("Option1", i, QStringLiteral("!%1").arg(30 + i)));
  for (int i = 0; i < 2; ++i)
    opciones.push_back(v.Poner<QRadioButton>("Option2", i, QStringLiteral("!%1").arg(40 + i)));
  const quint32 antes = ColorTexto(check);
  FuncControls::TraducirChecks(v);
  FuncControls::TraducirOpciones(v);
  EXPECT_EQ(check->text(), "texto 20");
  EXPECT_EQ(ColorTexto(check), antes);  // caption only
  const QStringList esperados = {"texto 30", "texto 31", "texto 32", "texto 40", "texto 41"};
  for (size_t i = 0; i < opciones.size(); ++i) EXPECT_EQ(opciones[i]->text(), esperados[i]);
}

TEST_F(Localizacion, ElTituloSeColocaYSePintaSiempre) {
  Ventana v;
  v.lblTitulo = new QLabel(QStringLiteral("Título de diseño"), &v);
  // The title text comes from the window's own "!12" tag.
  v.SetTag("!12");
  FuncControls::PonerTitulo(v);
  EXPECT_EQ(v.lblTitulo->text(), "texto 12");
  EXPECT_EQ(v.lblTitulo->geometry().topLeft(), QPoint(10, 3));
  // (6000 - 1800) / 15 = 280.
  EXPECT_EQ(v.lblTitulo->width(), (6000 - 1800) / 15);
  EXPECT_EQ(ColorTexto(v.lblTitulo), 0xFFFFFFu);

  // A window without a tag keeps its caption but gets the same place and look.
  Ventana sinTag;
  // With no tag the caption stays, but the position and white colour are still set.
  sinTag.lblTitulo = new QLabel(QStringLiteral("Fijo"), &sinTag);
  FuncControls::PonerTitulo(sinTag);
  EXPECT_EQ(sinTag.lblTitulo->text(), "Fijo");
  EXPECT_EQ(sinTag.lblTitulo->geometry().topLeft(), QPoint(10, 3));
  EXPECT_EQ(ColorTexto(sinTag.lblTitulo), 0xFFFFFFu);

  Ventana sinTitulo;
  // A window with no title label makes PonerTitulo throw.
  EXPECT_THROW(FuncControls::PonerTitulo(sinTitulo), std::exception);
}

TEST_F(Localizacion, LaCargaDeUnaVentanaPintaLasCajasAunqueFalteElTitulo) {
  Ventana v;
  QLabel* etiqueta = v.Poner<QLabel>("Label1", 0, "!9");
  QLineEdit* caja = v.Poner<QLineEdit>("Text1", 0, "");
  QLineEdit* tercera = v.Poner<QLineEdit>("Text3", 0, "");  // no Text2: never reached
  const QColor fondoTercera = tercera->palette().color(QPalette::Base);
  // With a null second argument and no title label, the load still translates the labels and
  // paints the boxes.
  modInterface::AplicarInterfaz(v, nullptr);
  EXPECT_EQ(etiqueta->text(), "texto 9");
  EXPECT_EQ(vb::DesdeQColor(caja->palette().color(QPalette::Text)), 0xFFFFFFu);
  // Text1 boxes get white text on 0x606060 in the program font. Text3 keeps its background because
  // the walk stops at the missing Text2.
  EXPECT_EQ(vb::DesdeQColor(caja->palette().color(QPalette::Base)), 0x606060u);
  EXPECT_EQ(caja->font().family(), plataforma::FuentePrograma());
  EXPECT_EQ(tercera->palette().color(QPalette::Base), fondoTercera);
}

}  // namespace
