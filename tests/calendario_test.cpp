// The month calendar as the desk uses it: days touched, pages turned, the
// months of the year, the arrow keys, and what it draws.
#define QTEST_QPA_MOUSE_HANDLING
#include "platform/calendario.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using plataforma::Calendario;

// Every case starts from this state: a 231 by 180 calendar with today pinned to 17 June 2025 and
// that day selected. It is shown so that clicks and grabs reach it.
struct Fixture {
  Calendario c;
  Fixture() {
    c.resize(231, 180);
    c.FijarHoy(QDate(2025, 6, 17));
    c.setSelectedDate(QDate(2025, 6, 17));
    c.show();
  }
  // An empty zone fails the case here rather than sending a click that hits no part of the
  // calendar.
  void Tocar(const QRect& r) {
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(&c, Qt::LeftButton, {}, r.center());
  }
};

// Each case builds its own Fixture, so no page or selection carries over between cases. `cambios`
// is the number of selectionChanged signals the touch must cause: touching the day already
// selected causes none.
TEST(CalendarioDelMes, LoQueSeTocaEligeElDiaOPasaLaPagina) {
  struct Caso {
    const char* que;
    std::function<void(Fixture&)> tocar;
    QDate elegida;
    QDate mes;
    int cambios;
  };
  const QDate junio(2025, 6, 1);
  const std::vector<Caso> casos = {
      {"un día del mes", [](Fixture& f) { f.Tocar(f.c.ZonaDia(QDate(2025, 6, 3))); }, QDate(2025, 6, 3), junio, 1},
      {"el día ya elegido", [](Fixture& f) { f.Tocar(f.c.ZonaDia(QDate(2025, 6, 17))); }, QDate(2025, 6, 17), junio, 0},
      {"un día atenuado del mes siguiente", [](Fixture& f) { f.Tocar(f.c.ZonaDia(QDate(2025, 7, 2))); },
       QDate(2025, 7, 2), QDate(2025, 7, 1), 1},
      {"un día del mes anterior", [](Fixture& f) { f.Tocar(f.c.ZonaDia(QDate(2025, 5, 31))); }, QDate(2025, 5, 31),
       QDate(2025, 5, 1), 1},
      {"la flecha siguiente dos veces",
       [](Fixture& f) {
         // Two pages forward from June shows August, while 17 June stays selected and no signal
         // fires.
         f.Tocar(f.c.ZonaFlecha(1));
         f.Tocar(f.c.ZonaFlecha(1));
       },
       QDate(2025, 6, 17), QDate(2025, 8, 1), 0},
      {"la flecha anterior al año anterior",
       [](Fixture& f) {
         // Six pages back from June 2025 go through May, April, March, February and January to
         // December 2024.
         for (int i = 0; i < 6; ++i) f.Tocar(f.c.ZonaFlecha(-1));
       },
       QDate(2025, 6, 17), QDate(2024, 12, 1), 0},
      {"el título, otro año y un mes",
       [](Fixture& f) {
         // Touching the title switches to the months of the year. There an arrow moves a whole
         // year, to 2024, and ZonaMes(2) opens February. Its 29th exists because 2024 is a leap
         // year.
         f.Tocar(f.c.ZonaTitulo());
         ASSERT_TRUE(f.c.EnMeses());
         f.Tocar(f.c.ZonaFlecha(-1));
         f.Tocar(f.c.ZonaMes(2));
         ASSERT_FALSE(f.c.EnMeses());
         f.Tocar(f.c.ZonaDia(QDate(2024, 2, 29)));
       },
       QDate(2024, 2, 29), QDate(2024, 2, 1), 1},
      {"apretado en un día y levantado en otro",
       [](Fixture& f) {
         // A press on one day and a release on another selects neither day.
         QTest::mousePress(&f.c, Qt::LeftButton, {}, f.c.ZonaDia(QDate(2025, 6, 3)).center());
         QTest::mouseRelease(&f.c, Qt::LeftButton, {}, f.c.ZonaDia(QDate(2025, 6, 12)).center());
       },
       QDate(2025, 6, 17), junio, 0},
      {"levantado sin haber apretado",
       [](Fixture& f) { QTest::mouseRelease(&f.c, Qt::LeftButton, {}, f.c.ZonaDia(QDate(2025, 6, 3)).center()); },
       QDate(2025, 6, 17), junio, 0},
      {"los nombres de los días", [](Fixture& f) { f.Tocar(f.c.ZonaDia(QDate(2025, 5, 26)).translated(0, -25)); },
       QDate(2025, 6, 17), junio, 0},
  };
  for (const Caso& k : casos) {
    Fixture f;
    // The spy is made before the touch, so it counts only the signals the touch causes.
    QSignalSpy cambios(&f.c, &Calendario::selectionChanged);
    k.tocar(f);
    EXPECT_EQ(f.c.selectedDate(), k.elegida) << k.que;
    EXPECT_EQ(f.c.MesMostrado(), k.mes) << k.que;
    EXPECT_EQ(cambios.count(), k.cambios) << k.que;
  }
}

// Left and Right move one day, Up and Down a week, PageUp and PageDown a month, and Home and End
// go to the month's first or last day. Keys that select nothing pass on to the parent.
TEST(CalendarioDelMes, LasFlechasDelTecladoMuevenElDiaYLoDemasSigueDeLargo) {
  struct Caso {
    Qt::Key tecla;
    QDate elegida;
  };
  const std::vector<Caso> casos = {
      {Qt::Key_Left, QDate(2025, 6, 16)},   {Qt::Key_Right, QDate(2025, 6, 18)},
      {Qt::Key_Up, QDate(2025, 6, 10)},     {Qt::Key_Down, QDate(2025, 6, 24)},
      {Qt::Key_PageUp, QDate(2025, 5, 17)}, {Qt::Key_PageDown, QDate(2025, 7, 17)},
      {Qt::Key_Home, QDate(2025, 6, 1)},    {Qt::Key_End, QDate(2025, 6, 30)},
      {Qt::Key_1, QDate(2025, 6, 17)},      {Qt::Key_Return, QDate(2025, 6, 17)},
      {Qt::Key_Minus, QDate(2025, 6, 17)},
  };
  for (const Caso& k : casos) {
    QWidget padre;
    Fixture f;
    f.c.setParent(&padre);
    // What the calendar leaves reaches the window that holds it.
    struct Oyente : QObject {
      int teclas = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++teclas;
        return false;
      }
    } oyente;
    // The filter on the parent counts the key presses the calendar did not take.
    padre.installEventFilter(&oyente);
    padre.show();
    QTest::keyClick(&f.c, k.tecla);
    EXPECT_EQ(f.c.selectedDate(), k.elegida) << k.tecla;
    // The page shown follows the selection; for example, PageUp to 17 May shows May.
    EXPECT_EQ(f.c.MesMostrado(), QDate(k.elegida.year(), k.elegida.month(), 1)) << k.tecla;
    const bool mueve = k.elegida != QDate(2025, 6, 17);
    // A key that moved the selection is used up, so the parent sees 0 presses. Any other key,
    // Return included, reaches the parent once.
    EXPECT_EQ(oyente.teclas, mueve ? 0 : 1) << k.tecla;
  }
}

TEST(CalendarioDelMes, DibujaElDiaElegidoEnNaranjaYLosDemasSobreOscuro) {
  Fixture f;
  f.c.setSelectedDate(QDate(2025, 6, 3));
  const QImage img = f.c.grab().toImage();
  const QRect elegido = f.c.ZonaDia(QDate(2025, 6, 3));
  const QRect otro = f.c.ZonaDia(QDate(2025, 6, 4));
  // A corner of each cell, away from its digits.
  EXPECT_EQ(img.pixelColor(elegido.topLeft() + QPoint(3, 3)), QColor(0xFF, 0x80, 0x00));
  EXPECT_EQ(img.pixelColor(otro.topLeft() + QPoint(3, 3)), QColor(0x1A, 0x1A, 0x1A));
  // Every day of the page has its place, none outside the calendar.
  for (QDate d(2025, 5, 26); d <= QDate(2025, 7, 6); d = d.addDays(1))
    EXPECT_TRUE(f.c.rect().contains(f.c.ZonaDia(d))) << d.toString(Qt::ISODate).toStdString();
  // The page runs from Monday 26 May to Sunday 6 July: 6 + 30 + 6 = 42 days, six weeks. 7 July
  // falls past the page, so its zone is empty.
  EXPECT_TRUE(f.c.ZonaDia(QDate(2025, 7, 7)).isEmpty());
}

}  // namespace
