// The list grid of the program's windows: rows and columns of text cells
// addressed from (0, 0), fixed rows at the top that stay in place while the
// body scrolls, a current cell (Row, Col) and a selection that ends at
// (RowSel, ColSel), per-cell background colours, and sizes in twips. Colours
// are longs in blue-green-red order (vb::ColorVB).
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

class QAbstractItemModel;

namespace plataforma {

class ModeloGrilla;
class VistaGrilla;

class Grilla : public QWidget {
  Q_OBJECT

 public:
  // How a click selects: a cell range, whole rows or whole columns.
  enum ModoSeleccion { SeleccionLibre = 0, SeleccionPorFila = 1, SeleccionPorColumna = 2 };

  explicit Grilla(QWidget* padre = nullptr);
  ~Grilla() override;

  int Rows() const;
  void SetRows(int n);
  int Cols() const;
  void SetCols(int n);
  int FixedRows() const { return fijasF_; }
  void SetFixedRows(int n);
  int FixedCols() const { return fijasC_; }
  void SetFixedCols(int n);

  // Cell texts; an address outside the grid throws std::out_of_range.
  QString TextMatrix(int fila, int col) const;
  void SetTextMatrix(int fila, int col, const QString& texto);
  // The current cell's text.
  QString Text() const { return TextMatrix(fila_, col_); }
  void SetText(const QString& t) { SetTextMatrix(fila_, col_, t); }

  // Sizes in twips.
  double ColWidth(int col) const;
  void SetColWidth(int col, double twips);
  double RowHeight(int fila) const;
  void SetRowHeight(int fila, double twips);
  // 0-2 left, 3-5 centre, 6-8 right (top, middle, bottom), 9 general: text
  // left, numbers right.
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alineacion);

  // Current cell. Setting Row or Col also moves RowSel or ColSel there, so the
  // current cell becomes the selection; set RowSel and ColSel after them to
  // select a range.
  int Row() const { return fila_; }
  void SetRow(int fila);
  int Col() const { return col_; }
  void SetCol(int col);
  int RowSel() const { return filaSel_; }
  void SetRowSel(int fila);
  int ColSel() const { return colSel_; }
  void SetColSel(int col);
  ModoSeleccion SelectionMode() const { return modo_; }
  void SetSelectionMode(ModoSeleccion m) { modo_ = m; }
  // First body row shown below the fixed rows.
  int TopRow() const;
  void SetTopRow(int fila);
  // Whether the body shows a row among the last `filas` + 1 rows (a list
  // read a page at a time reads the next one then).
  bool CercaDelFinal(int filas) const;

  // Background of the current cell / of any cell; a cell without a colour of
  // its own shows BackColor, or BackColorFixed in the fixed rows and columns.
  quint32 CellBackColor() const { return CellBackColorEn(fila_, col_); }
  void SetCellBackColor(quint32 bgr) { SetCellBackColorEn(fila_, col_, bgr); }
  quint32 CellBackColorEn(int fila, int col) const;
  void SetCellBackColorEn(int fila, int col, quint32 bgr);
  // Colour a cell shows now, whatever its origin (selection not counted).
  quint32 ColorDeFondo(int fila, int col) const;

  quint32 BackColor() const { return fondo_; }
  void SetBackColor(quint32 bgr);
  quint32 BackColorFixed() const { return fondoFijo_; }
  void SetBackColorFixed(quint32 bgr);
  quint32 BackColorSel() const { return fondoSel_; }
  void SetBackColorSel(quint32 bgr);
  quint32 ForeColor() const { return texto_; }
  void SetForeColor(quint32 bgr);
  quint32 ForeColorFixed() const { return textoFijo_; }
  void SetForeColorFixed(quint32 bgr);
  quint32 ForeColorSel() const { return textoSel_; }
  void SetForeColorSel(quint32 bgr);
  void SetFontName(const QString& familia);

  // Drawing off and on again around a batch of changes.
  bool Redraw() const { return redibujar_; }
  void SetRedraw(bool r);

  // Empties every cell: texts and cell colours; rows and columns stay.
  void Clear();
  // Adds a row whose cells are the tab-separated parts of the text, at the
  // end or before the given row.
  void AddItem(const QString& fila, int antesDe = -1);
  void RemoveItem(int fila);

  // Position and size of the current cell, in twips from the grid's corner.
  double CellLeft() const;
  double CellTop() const;
  double CellWidth() const;
  double CellHeight() const;
  // Cell under the pointer at the last mouse event.
  int MouseRow() const { return ratonF_; }
  int MouseCol() const { return ratonC_; }

  // Model and views, for tests and pictures.
  QAbstractItemModel* Modelo() const;

 signals:
  void Click();
  void DblClick();
  // The current cell moved (by the user or by code).
  void RowColChange();
  // The body scrolled up or down.
  void Scroll();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  friend class ModeloGrilla;
  friend class VistaGrilla;
  struct Celda {
    QString texto;
    std::optional<quint32> fondo;
  };

  void Comprobar(int fila, int col) const;
  bool EnSeleccion(int fila, int col) const;
  void Refrescar();
  void AjustarFijas();
  // Pointer press, drag and double click from the views.
  void PulsarCelda(int fila, int col, bool arrastrando);
  void SoltarRaton();
  void Teclear(int dFila, int dCol);

  ModeloGrilla* modelo_;
  VistaGrilla* vista_;
  VistaGrilla* fijas_;  // the fixed rows, laid over the body's top
  std::vector<std::vector<Celda>> celdas_;
  std::vector<double> anchos_;
  std::vector<int> alineaciones_;
  std::vector<double> altos_;
  int fijasF_ = 1, fijasC_ = 1;
  int fila_ = 1, col_ = 1, filaSel_ = 1, colSel_ = 1;
  int ratonF_ = -1, ratonC_ = -1;
  ModoSeleccion modo_ = SeleccionLibre;
  quint32 fondo_ = 0xFFFFFF, fondoFijo_ = 0xC0C0C0, fondoSel_ = 0x6A240A;
  quint32 texto_ = 0x000000, textoFijo_ = 0x000000, textoSel_ = 0xFFFFFF;
  bool redibujar_ = true;
};

}  // namespace plataforma
