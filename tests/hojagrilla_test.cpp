// The day sheet's captions: a short card keeps its service line, a block's
// reason fits its column and the slot lines do not run through it.
#include "appointments/hojagrilla.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "appointments/armargrilla_pantalla.h"
#include "appointments/functablaturnos.h"
#include "core/idioma.h"
#include "platform/forma.h"
#include "platform/vb.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/ventana_demo.h"

namespace {

QFont Letra(int pixeles, bool negrita) {
  QFont f(plataforma::FuentePrograma());
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

// The caption box of a card of so many 5-minute slots in a column 100 pixels
// wide: the card is 60 twips shorter than its slots and 50 narrower than the
// column, its caption 3 pixels in from the sides, 2 from the top, 1 from the
// bottom.
QRectF CajaDeTarjeta(int huecos) {
  const double alto = (huecos * 150 - 60) / 15.0, ancho = (1500 - 50) / 15.0;
  return QRectF(0, 0, ancho, alto).adjusted(3, 2, -3, -1);
}

TEST(LeyendaDeTarjeta, UnaTarjetaCortaAcortaSusLineasSinPerderElServicio) {
  const QFont f = Letra(11, false);
  struct Caso {
    int huecos;
    QString texto;
    bool envuelta;
    int lineas;
  };
  const Caso casos[] = {
      {3, "Graciela Fernández de la Torre\r\nPeinado de fiesta", false, 2},  // 15 minutes
      {4, "Martín Hernández\r\nBrushing para novias", false, 2},             // 20 minutes
      {9, "Valentina Rodríguez\r\nCorte de caballero", true, 0},             // 45: wrapped whole
      {1, "Ana Martínez\r\nRecogido de novia", false, 1},                    // 5: only the client
  };
  for (const Caso& c : casos) {
    const QRectF caja = CajaDeTarjeta(c.huecos);
    const HojaGrilla::Leyenda l = HojaGrilla::DisponerLeyenda(f, caja, c.texto);
    SCOPED_TRACE(c.huecos);
    EXPECT_EQ(l.envuelta, c.envuelta);
    if (c.envuelta) {
      // Every word, in order, each line within the card.
      EXPECT_EQ(l.lineas.join(' ').split(' '), QString(c.texto).replace("\r\n", " ").split(' '));
      for (const QString& linea : l.lineas)
        EXPECT_LE(QFontMetricsF(f).horizontalAdvance(linea), caja.width()) << linea.toStdString();
      EXPECT_LE(l.lineas.size() * QFontMetricsF(f).height(), caja.height() + 1);
      continue;
    }
    ASSERT_EQ(l.lineas.size(), c.lineas);
    QFont usada = f;
    usada.setPixelSize(l.pixeles);
    const QFontMetricsF fm(usada);
    EXPECT_GE(l.pixeles, 8);
    const QStringList originales = QString(c.texto).split("\r\n");
    for (int i = 0; i < l.lineas.size(); ++i) {
      EXPECT_LE(fm.horizontalAdvance(l.lineas[i]), caja.width()) << l.lineas[i].toStdString();
      // Shortened from its end, never dropped.
      const QString sinPuntos = QString(l.lineas[i]).remove(QChar(0x2026));
      EXPECT_TRUE(originales[i].startsWith(sinPuntos)) << l.lineas[i].toStdString();
      EXPECT_GE(sinPuntos.size(), 4) << l.lineas[i].toStdString();
    }
    if (c.lineas > 1) {
      EXPECT_LE(l.lineas.size() * fm.height(), caja.height() + 1);
    }
  }
}

// A word wider than its card ("semipermanente" in a narrow column) is
// shortened at its end with "…", wrapped or one line each: no line is wider
// than the card, so none loses part of a letter at its edge.
TEST(LeyendaDeTarjeta, UnaPalabraMasAnchaQueLaTarjetaSeAcortaConPuntos) {
  const QFont f = Letra(11, false);
  const double ancho = QFontMetricsF(f).horizontalAdvance("semipermanente") - 4;
  const QString texto = "Carla Benítez\r\nEsmaltado semipermanente";
  struct Caso {
    double alto;
    bool envuelta;
  };
  for (const Caso c : {Caso{80, true}, Caso{26, false}}) {
    SCOPED_TRACE(c.alto);
    const HojaGrilla::Leyenda l = HojaGrilla::DisponerLeyenda(f, QRectF(0, 0, ancho, c.alto), texto);
    EXPECT_EQ(l.envuelta, c.envuelta);
    QFont usada = f;
    usada.setPixelSize(l.pixeles);
    const QFontMetricsF fm(usada);
    for (const QString& linea : l.lineas) EXPECT_LE(fm.horizontalAdvance(linea), ancho) << linea.toStdString();
    EXPECT_LE(l.lineas.size() * fm.height(), c.alto + 1);
    // The client first, then the service, shortened at its end.
    const QString todo = l.lineas.join(' ');
    EXPECT_TRUE(todo.startsWith(c.envuelta ? "Carla Benítez Esmaltado semi" : "Carla")) << todo.toStdString();
    if (!c.envuelta) {
      EXPECT_TRUE(l.lineas.last().startsWith("Esmaltado")) << todo.toStdString();
    }
    EXPECT_TRUE(todo.endsWith(QChar(0x2026))) << todo.toStdString();
  }
}

// A block's reason shrinks its type until every word fits the band's width
// and its lines the band's height: a 15-minute band shows it whole.
TEST(LeyendaDeTarjeta, ElMotivoDeUnBloqueoAchicaLaLetraHastaEntrarEntero) {
  const QFont f = Letra(16, true);
  const struct {
    const char* motivo;
    QRectF caja;
  } casos[] = {{"Almuerzo", {0, 0, 200, 200}},
               {"Reunión con proveedores", {0, 0, 94, 200}},
               {"pausa cafe", {0, 0, 94, 28}},
               {"Curso de color", {0, 0, 60, 28}}};
  for (const auto& c : casos) {
    const HojaGrilla::Leyenda l = HojaGrilla::DisponerMotivo(f, c.caja, c.motivo);
    QFont usada = f;
    usada.setPixelSize(l.pixeles);
    const QFontMetricsF fm(usada);
    EXPECT_GE(l.pixeles, 8) << c.motivo;
    EXPECT_EQ(l.lineas.join(' '), c.motivo);
    EXPECT_LE(l.lineas.size() * fm.height(), c.caja.height() + 1) << c.motivo;
    for (const QString& linea : l.lineas) EXPECT_LE(fm.horizontalAdvance(linea), c.caja.width()) << c.motivo;
  }
  EXPECT_EQ(HojaGrilla::DisponerMotivo(f, {0, 0, 200, 200}, "Almuerzo").pixeles, 16);
  // No room even in the smallest type: the first line, shortened with "…".
  const HojaGrilla::Leyenda l = HojaGrilla::DisponerMotivo(f, {0, 0, 40, 10}, "Reunión con proveedores");
  ASSERT_EQ(l.lineas.size(), 1);
  EXPECT_TRUE(l.lineas.first().endsWith(QChar(0x2026)));
}

class HojaConBloqueo : public ::testing::Test {
 protected:
  void SetUp() override {
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    FuncTurnera::FijarCargarDiaGrilla([] {});
  }
  void TearDown() override { FuncTurnera::FijarCargarDiaGrilla({}); }
  BaseDatosPrueba base_;
};

// The 5-minute lines stop around a block's reason and the selection frame
// goes under it: across the caption's row of letters the sheet shows only
// the block's colour and the letters.
TEST_F(HojaConBloqueo, LasLineasYElMarcoNoCruzanElMotivo) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, nick, Nombre, ShowTurn, posLT) VALUES ('1', 'ana', 'Ana', 1, 0)");
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
  HojaGrilla& h = FuncTurnera::Hoja();
  const FuncTurnera::ColumnaHoja& col = h.Geometria().columnasHoja.at(0);
  FuncTurnera::Banda b;
  b.tipo = FuncTurnera::TipoBanda::Bloqueo;
  b.motivo = QStringLiteral("MMMMMM");
  b.rect = {col.left, 0, col.ancho, 150 * 12};
  h.PonerBloqueos({b});
  HojaGrilla::Marco m;
  m.visible = true;
  m.rect = {col.left, 90, col.ancho + 15, 150};  // its top edge on the caption's letters
  h.FijarShape1(m);
  const QImage img = h.Frame1->grab().toImage();
  GuardarCaptura(h.Frame1, "hoja_bloqueo");

  // The 5-minute lines: one through the letters' height, one well below them.
  const QColor linea = vb::ColorVB(FuncTurnera::kColorLineaCinco);
  int enLetras = -1, debajo = -1;
  for (const FuncTurnera::LineaHoja& l : h.Geometria().lineas) {
    if (l.y1 != l.y2 || l.color != FuncTurnera::kColorLineaCinco) continue;
    const int y = int(l.y1 / 15);
    if (enLetras < 0 && y >= 6 && y <= 12) enLetras = y;
    if (debajo < 0 && y >= 60) debajo = y;
  }
  ASSERT_GE(enLetras, 0);
  ASSERT_GE(debajo, 0);
  const QColor marco(0xFF, 0x80, 0x00);
  QFont f = Letra(16, true);
  f.setPixelSize(HojaGrilla::DisponerMotivo(f, QRectF(0, 0, col.ancho / 15 - 4, 12 * 10 - 2), b.motivo).pixeles);
  const double anchoTexto = QFontMetricsF(f).horizontalAdvance(b.motivo);
  const int centro = qRound((col.left + col.ancho / 2) / 15);
  int cruces = 0;
  for (int y : {7, enLetras})
    for (int x = centro - int(anchoTexto / 2) + 1; x < centro + int(anchoTexto / 2) - 1; ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c == linea || c == marco) ++cruces;
    }
  EXPECT_EQ(cruces, 0);
  // Below the caption the line is drawn across the block, and the frame shows
  // at its right edge, beside the caption.
  EXPECT_EQ(img.pixelColor(centro, debajo), linea);
  bool marcoVisible = false;
  const int derecha = qRound((col.left + col.ancho + 15) / 15);
  for (int x = derecha - 4; x <= derecha; ++x)
    for (int y = 6; y <= 15; ++y) marcoVisible = marcoVisible || img.pixelColor(x, y) == marco;
  EXPECT_TRUE(marcoVisible);
}

// The card the selection names shows the selection's orange frame over it,
// inside its edge; a free cell's frame under the same card does not show.
TEST_F(HojaConBloqueo, LaTarjetaSeleccionadaMuestraElMarcoSobreElla) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, nick, Nombre, ShowTurn, posLT) VALUES ('1', 'ana', 'Ana', 1, 0)");
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
  HojaGrilla& h = FuncTurnera::Hoja();
  h.PonerBloqueos({});
  FuncTablaTurnos::Tarjeta t;
  t.id = 1001;
  t.fila = 12;
  t.largo = 9;
  t.nombre = QStringLiteral("Laura");
  t.servicio = QStringLiteral("Corte");
  FuncTablaTurnos::ColocarTarjeta(h.Geometria(), t.fila, t.columna, t.largo, t.rect, t.sombra);
  h.QuitarTarjetas();
  h.AgregarTarjeta(t);
  const QColor marco(0xFF, 0x80, 0x00);
  struct Caso {
    const char* tag;
    bool marcada;
  } casos[] = {{"1001", true}, {"", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tag);
    HojaGrilla::Marco m;
    m.visible = true;
    m.rect = t.rect;
    m.Tag = QString::fromLatin1(c.tag);
    h.FijarShape1(m);
    EXPECT_EQ(h.TarjetaSeleccionada(), c.marcada ? 1 : 0);
    const QImage img = h.Frame1->grab().toImage();
    if (c.marcada) GuardarCaptura(h.Frame1, "hoja_tarjeta_seleccionada");
    // Along the card's four sides, just inside its edge.
    const QRect r(qRound(t.rect.left / 15), qRound(t.rect.top / 15), qRound(t.rect.width / 15),
                  qRound(t.rect.height / 15));
    int naranjas = 0;
    for (const QPoint p : {QPoint(r.left() + 2, r.center().y()), QPoint(r.right() - 2, r.center().y()),
                           QPoint(r.center().x(), r.top() + 2), QPoint(r.center().x(), r.bottom() - 2)})
      naranjas += img.pixelColor(p) == marco;
    EXPECT_EQ(naranjas, c.marcada ? 4 : 0);
  }
  h.QuitarTarjetas();
}

}  // namespace
