// The list grid: cells addressed from (0, 0), rows added and removed, the
// current cell and the selection, sizes in twips, colours, the pointer, and
// fixed rows that stay in place while the body scrolls.
#define QTEST_QPA_MOUSE_HANDLING
#include "platform/grilla.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "tests/support/espera.h"

namespace {

using plataforma::Grilla;

QTableView* Cuerpo(Grilla& g) { return g.findChild<QTableView*>(QString(), Qt::FindDirectChildrenOnly); }

// Where a cell is drawn, in the grid's own coordinates.
QPoint CentroDe(Grilla& g, int fila, int col) {
  QTableView* v = Cuerpo(g);
  const QRect r = v->visualRect(v->model()->index(fila, col));
  return v->viewport()->mapTo(&g, r.center());
}

TEST(Grilla, CeldasFilasYTextos) {
  Grilla g;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  g.SetCols(3);
  g.SetRows(1);
  g.SetTextMatrix(0, 0, "Fecha");
  g.AddItem("01/02\tAna\t12.50");
  g.AddItem("03/04\tLuis");
  g.AddItem("02/03\tEva\t7", 2);
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(0, 0), "Fecha");
  EXPECT_EQ(g.TextMatrix(2, 1), "Eva");
  EXPECT_EQ(g.TextMatrix(3, 1), "Luis");
  EXPECT_EQ(g.TextMatrix(3, 2), "");
  g.RemoveItem(1);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(1, 1), "Eva");
  EXPECT_THROW(g.TextMatrix(3, 0), std::out_of_range);
  EXPECT_THROW(g.SetTextMatrix(0, 3, "x"), std::out_of_range);
  EXPECT_THROW(g.RemoveItem(0), std::out_of_range);  // the header row stays

  g.SetCellBackColorEn(1, 1, 0x808080);
  g.Clear();
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(0, 0), "");
  EXPECT_EQ(g.ColorDeFondo(1, 1), g.BackColor());
}

TEST(Grilla, FilaActualYSeleccion) {
  Grilla g;
  g.SetRows(6);
  g.SetCols(4);
  g.SetRow(2);
  g.SetCol(1);
  g.SetRowSel(4);
  g.SetColSel(3);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.RowSel(), 4);
  EXPECT_EQ(g.ColSel(), 3);
  // Moving the current cell makes it the whole selection again.
  g.SetRow(3);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(g.ColSel(), 3);
  g.SetCol(2);
  EXPECT_EQ(g.ColSel(), 2);
  EXPECT_THROW(g.SetRow(6), std::out_of_range);
  g.SetRow(3);
  g.SetText("hola");
  EXPECT_EQ(g.TextMatrix(3, 2), "hola");
}

TEST(Grilla, TamanosEnTwipsYColores) {
  Grilla g;
  g.SetCols(3);
  g.SetColWidth(1, 1500);
  g.SetRowHeight(1, 300);
  EXPECT_DOUBLE_EQ(g.ColWidth(1), 1500);
  EXPECT_EQ(Cuerpo(g)->columnWidth(1), 100);
  EXPECT_EQ(Cuerpo(g)->rowHeight(1), 20);

  g.SetBackColor(0xC0C0C0);
  g.SetBackColorFixed(0x80FF);
  g.SetCellBackColorEn(1, 2, 0x808080);
  EXPECT_EQ(g.ColorDeFondo(0, 1), 0x80FFu);  // fixed row
  EXPECT_EQ(g.ColorDeFondo(1, 0), 0x80FFu);  // fixed column
  EXPECT_EQ(g.ColorDeFondo(1, 1), 0xC0C0C0u);
  EXPECT_EQ(g.ColorDeFondo(1, 2), 0x808080u);
  const QVariant pintado = g.Modelo()->data(g.Modelo()->index(1, 2), Qt::BackgroundRole);
  EXPECT_EQ(pintado.value<QColor>(), QColor(0x80, 0x80, 0x80));

  // The lines between cells are grey.
  g.resize(300, 100);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  const QImage dibujo = g.grab().toImage();
  QTableView* v = Cuerpo(g);
  const QRect celda = v->visualRect(v->model()->index(1, 1));
  const QPoint linea = v->viewport()->mapTo(&g, QPoint(celda.right() + 1, celda.center().y()));
  EXPECT_EQ(dibujo.pixelColor(linea), QColor(0x80, 0x80, 0x80));
}

TEST(Grilla, ElPunteroEligeCeldasYLasFilasFijasNoSeDesplazan) {
  Grilla g;
  g.resize(300, 160);
  g.SetCols(3);
  g.SetFixedCols(0);
  g.SetRows(40);
  for (int f = 0; f < 40; ++f) g.SetTextMatrix(f, 0, QString::number(f));
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  QSignalSpy clicks(&g, &Grilla::Click);
  QSignalSpy dobles(&g, &Grilla::DblClick);

  QTest::mouseClick(&g, Qt::LeftButton, {}, CentroDe(g, 3, 1));
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.MouseRow(), 3);
  EXPECT_EQ(clicks.count(), 1);
  QTest::mouseDClick(&g, Qt::LeftButton, {}, CentroDe(g, 3, 1));
  EXPECT_EQ(dobles.count(), 1);

  // By rows: a press selects the whole row.
  g.SetSelectionMode(Grilla::SeleccionPorFila);
  QTest::mouseClick(&g, Qt::LeftButton, {}, CentroDe(g, 4, 2));
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(g.Col(), 0);
  EXPECT_EQ(g.ColSel(), 2);

  // Scrolled down, the header row still answers at the top.
  g.SetTopRow(25);
  Asentar();
  EXPECT_EQ(g.TopRow(), 25);
  const QPoint cabecera(40, 5);
  QTest::mouseClick(&g, Qt::LeftButton, {}, cabecera);
  EXPECT_EQ(g.MouseRow(), 0);
  EXPECT_EQ(g.Row(), 4);  // a header press moves nothing

  // The keyboard brings a row hidden above back under the header, not behind it.
  g.SetSelectionMode(Grilla::SeleccionLibre);
  g.SetRow(26);
  g.setFocus();
  QTest::keyClick(Cuerpo(g), Qt::Key_Up);
  QTest::keyClick(Cuerpo(g), Qt::Key_Up);
  EXPECT_EQ(g.Row(), 24);
  EXPECT_EQ(g.TopRow(), 24);
}

}  // namespace
