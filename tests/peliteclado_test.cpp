// The on-screen keyboard, pressed where its keys are drawn.
#define QTEST_QPA_MOUSE_HANDLING
#include "movies/peliteclado.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "tests/support/capturas.h"

namespace {

// A point inside a key whose top-left corner lies at `pad` + (`x`, `y`).
QPoint En(QPointF pad, double x, double y) { return (pad + QPointF(x + 20, y + 20)).toPoint(); }
const QPointF kLetras(330, 0);
const QPointF kNumeros(110, 2);
const QPoint kCambio = En(QPointF(15, 152.5), 0, 0);

class TecladoPelicula : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(650, 260);
    caja_ = new QLineEdit(&host_);
    caja_->setGeometry(0, 225, 300, 30);
    teclado_ = new PeliTeclado(&host_);
    spy_ = std::make_unique<QSignalSpy>(teclado_, &PeliTeclado::FSCommand);
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    caja_->setFocus();
  }
  QStringList Pulsar(const std::vector<QPoint>& puntos) {
    spy_->clear();
    for (const QPoint& p : puntos) QTest::mouseClick(&host_, Qt::LeftButton, {}, p);
    QStringList c;
    for (const auto& a : *spy_) c << a.at(0).toString();
    return c;
  }

  QWidget host_;
  QLineEdit* caja_ = nullptr;
  PeliTeclado* teclado_ = nullptr;
  std::unique_ptr<QSignalSpy> spy_;
  qint64 ahora_ = 1000;  // the glows' clock, for a test that sets it
};

TEST_F(TecladoPelicula, CadaTeclaDelTecladoDeLetrasEnviaSuComando) {
  struct Caso {
    double x, y;
    const char* comando;
  };
  const Caso casos[] = {
      {-315.7, 0, "q"},      {-189.2, 0, "e"},       {253.7, 0, "p"},       {-315.7, 51.7, "a"},  {2.55, 51.7, "h"},
      {255.7, 51.7, "ñ"},    {-315.7, 102.55, "sh"}, {-220.4, 102.55, "z"}, {160.4, 102.55, "m"}, {224.7, 102.55, "bs"},
      {-220.4, 152.5, "sp"}, {200, 152.5, "sp"},     {224.7, 152.5, "en"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Pulsar({En(kLetras, c.x, c.y)}), QStringList{QString::fromUtf8(c.comando)})
        << c.comando << " at " << c.x << "," << c.y;
  // The keys never take the focus from the box being typed into.
  EXPECT_TRUE(caja_->hasFocus());
  EXPECT_TRUE(Pulsar({QPoint(5, 5), QPoint(330 - 315.7 + 63, 20)}).isEmpty());  // outside and between keys
}

// Each letter key shows what it types: small letters while caps lock is off,
// capitals and the Shift key lit while it is on (the overlay says which).
TEST_F(TecladoPelicula, LasLetrasMuestranLoQueEscribenYShiftSeEnciende) {
  auto rotulos = [&] {
    QString r;
    for (const auto& t : teclado_->TeclasVisibles())
      if (t.clase == PeliTeclado::Clase::Letra) r += t.rotulo;
    return r;
  };
  EXPECT_FALSE(teclado_->Mayusculas());
  EXPECT_EQ(rotulos(), QString::fromUtf8("qwertyuiopasdfghjklñzxcvbnm"));
  teclado_->SetVariable("mayus", "1");
  EXPECT_TRUE(teclado_->Mayusculas());
  EXPECT_EQ(rotulos(), QString::fromUtf8("QWERTYUIOPASDFGHJKLÑZXCVBNM"));
  // The commands stay the same: the overlay decides the case it types.
  // Each key pressed glows for its moment, timed by a clock the test moves.
  teclado_->FijarReloj([this] { return ahora_; });
  EXPECT_EQ(Pulsar({En(kLetras, -315.7, 51.7), En(kLetras, 255.7, 51.7)}), (QStringList{"a", QString::fromUtf8("ñ")}));
  EXPECT_TRUE(teclado_->Brilla("a"));
  EXPECT_TRUE(teclado_->Brilla(QString::fromUtf8("ñ")));
  EXPECT_FALSE(teclado_->Brilla("s"));
  GuardarCaptura(&host_, "teclado_mayusculas");
  ahora_ += PeliTeclado::kGlowMs - 1;
  EXPECT_TRUE(teclado_->Brilla("a"));
  ++ahora_;
  EXPECT_FALSE(teclado_->Brilla("a"));
  EXPECT_FALSE(teclado_->Brilla(QString::fromUtf8("ñ")));
  GuardarCaptura(&host_, "teclado_mayusculas_shift");
  teclado_->SetVariable("mayus", "0");
  EXPECT_FALSE(teclado_->Mayusculas());
  EXPECT_EQ(rotulos(), QString::fromUtf8("qwertyuiopasdfghjklñzxcvbnm"));
  GuardarCaptura(&host_, "teclado_letras");
}

// The overlay shows the pad that suits the box; the red key still swaps it.
TEST_F(TecladoPelicula, LaVentanaEligeElTeclado) {
  teclado_->SetVariable("numeros", "1");
  EXPECT_TRUE(teclado_->NumerosVisibles());
  EXPECT_EQ(Pulsar({En(kNumeros, 65, 50)}), QStringList{"5"});
  EXPECT_TRUE(Pulsar({kCambio}).isEmpty());
  EXPECT_FALSE(teclado_->NumerosVisibles());
  teclado_->SetVariable("numeros", "1");
  EXPECT_TRUE(teclado_->NumerosVisibles());
  teclado_->SetVariable("numeros", "0");
  EXPECT_FALSE(teclado_->NumerosVisibles());
  EXPECT_EQ(Pulsar({En(kLetras, -315.7, 0)}), QStringList{"q"});
}

TEST_F(TecladoPelicula, LaTeclaRojaCambiaDeTecladoSinEnviarNada) {
  EXPECT_FALSE(teclado_->NumerosVisibles());
  EXPECT_TRUE(Pulsar({kCambio}).isEmpty());
  ASSERT_TRUE(teclado_->NumerosVisibles());
  for (const auto& t : teclado_->TeclasVisibles()) {
    if (t.clase == PeliTeclado::Clase::Cambio) {
      EXPECT_EQ(t.rotulo, "ABC");
    }
  }

  struct Caso {
    int fila, columna;
    const char* comando;
  };
  const double ys[] = {0, 50, 100, 149.35};
  const Caso casos[] = {{0, 0, "7"}, {0, 2, "9"},     {1, 1, "5"},  {2, 0, "1"},
                        {3, 0, "0"}, {3, 1, "punto"}, {3, 2, "en"}, {0, 3, "bs"}};
  for (const Caso& c : casos)
    EXPECT_EQ(Pulsar({En(kNumeros, c.columna * 65.0, ys[c.fila])}), QStringList{c.comando}) << c.comando;
  // The letter pad is gone: where Q and the Back Space key were, nothing.
  EXPECT_TRUE(Pulsar({En(kLetras, -315.7, 0), En(kLetras, 224.7, 102.55)}).isEmpty());
  GuardarCaptura(&host_, "teclado_numeros");

  EXPECT_TRUE(Pulsar({kCambio}).isEmpty());
  EXPECT_FALSE(teclado_->NumerosVisibles());
  EXPECT_EQ(Pulsar({En(kLetras, -315.7, 0)}), QStringList{"q"});
}

}  // namespace
