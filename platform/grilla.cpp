/*
 * Keeps the grid's cells, column widths, row heights and alignments in Grilla's own vectors and
 * shows them through one model in two table views. The body view scrolls and takes input. A second
 * view with no frame and no scroll bars is a child of the body and lies over the top of its
 * viewport, sized to the fixed rows, so those rows stay put while the body scrolls. Mouse and
 * arrow-key events in the views call back into Grilla (PulsarCelda, SoltarRaton, Teclear), which
 * moves the current cell and the selection and repaints through Refrescar. Row and column changes
 * go through the model's begin/end calls so both views stay in step; sizes are kept in twips and
 * set in pixels on both views.
 */
#include "platform/grilla.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/vb.h"

namespace plataforma {

namespace {
// Size of every new column and row; converted with vb::TwipsAPixeles when it reaches a view.
constexpr double kAnchoInicial = 960;  // twips
constexpr double kAltoInicial = 240;   // twips

// Codes 0 to 8 take the horizontal side from codigo / 3 and the vertical one from codigo % 3: 4
// gives centre and middle, 7 right and middle, 2 left and bottom. Any other code, 9 by default,
// centres vertically and puts text that vb::IsNumeric accepts on the right, the rest on the left.
Qt::Alignment Alineacion(int codigo, const QString& texto) {
  Qt::Alignment v = Qt::AlignVCenter;
  Qt::Alignment h = Qt::AlignLeft;
  if (codigo >= 0 && codigo <= 8) {
    const int col = codigo / 3, fila = codigo % 3;
    h = col == 0 ? Qt::AlignLeft : col == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    v = fila == 0 ? Qt::AlignTop : fila == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  } else if (vb::IsNumeric(texto)) {
    h = Qt::AlignRight;
  }
  return h | v;
}

// The grid's lines in grey. A style of the grids' own says so: a style
// sheet on each view made every opening of a window with grids match its
// rules against each of the views' parts again.
class EstiloGrilla : public QProxyStyle {
 public:
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_Table_GridLineColor) return static_cast<int>(qRgb(0x80, 0x80, 0x80));
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

// One for every grid, gone with the application.
QStyle* Estilo() {
  // The QPointer turns null if the style is destroyed, so the next call builds a new one; parented
  // to the application, it lasts as long as the application does.
  static QPointer<EstiloGrilla> estilo;
  if (!estilo) {
    estilo = new EstiloGrilla;
    estilo->setParent(QCoreApplication::instance());
  }
  return estilo;
}
}  // namespace

// Reads Grilla's private state as a friend. Rows are counted from celdas_ and columns from anchos_
// through Cols(), so every row of celdas_ must hold Cols() cells; SetCols and AddItem keep that.
class ModeloGrilla : public QAbstractTableModel {
 public:
  explicit ModeloGrilla(Grilla* g) : QAbstractTableModel(g), g_(g) {}

  int rowCount(const QModelIndex& p = {}) const override {
    // A table has no child rows, so any valid parent has none.
    return p.isValid() ? 0 : static_cast<int>(g_->celdas_.size());
  }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : g_->Cols(); }

  QVariant data(const QModelIndex& i, int rol) const override {
    if (!i.isValid()) return {};
    const int f = i.row(), c = i.column();
    const bool sel = g_->EnSeleccion(f, c);
    const bool fija = f < g_->fijasF_ || c < g_->fijasC_;
    switch (rol) {
      case Qt::DisplayRole:
        return g_->celdas_[f][c].texto;
      case Qt::BackgroundRole:
        // Selection colour first, then the cell's own colour, then the fixed or body colour chosen
        // by ColorDeFondo.
        return vb::ColorVB(sel ? g_->fondoSel_ : g_->ColorDeFondo(f, c));
      case Qt::ForegroundRole:
        // The fixed rows and columns differ from the body only in text colour here; their
        // background comes from ColorDeFondo.
        return vb::ColorVB(sel ? g_->textoSel_ : fija ? g_->textoFijo_ : g_->texto_);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alineacion(g_->ColAlignment(c), g_->celdas_[f][c].texto));
      case Qt::ToolTipRole:
        // A text its column shows shortened is read whole in the cell's tip.
        return Acortada(f, c) ? QVariant(g_->celdas_[f][c].texto) : QVariant();
      default:
        return {};
    }
  }

  // Cells are enabled but neither selectable nor editable: the selection is drawn from Grilla's
  // own fields, not from the views' selection models.
  Qt::ItemFlags flags(const QModelIndex& i) const override { return i.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags; }

  using QAbstractTableModel::beginInsertColumns;
  using QAbstractTableModel::beginInsertRows;
  using QAbstractTableModel::beginRemoveColumns;
  using QAbstractTableModel::beginRemoveRows;
  using QAbstractTableModel::beginResetModel;
  using QAbstractTableModel::endInsertColumns;
  using QAbstractTableModel::endInsertRows;
  using QAbstractTableModel::endRemoveColumns;
  using QAbstractTableModel::endRemoveRows;
  using QAbstractTableModel::endResetModel;

  void Todo() {
    // Marks every cell changed so both views ask again for all roles; on a grid with no rows or no
    // columns nothing is sent, since there is no cell to name.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }

 private:
  // Whether the cell's text is wider than its column leaves it (the view
  // keeps a margin each side of a cell's text).
  bool Acortada(int f, int c) const;

  Grilla* g_;
};

// One class serves both the body (fija false) and the overlay of fixed rows (fija true).
class VistaGrilla : public QTableView {
 public:
  VistaGrilla(Grilla* g, bool fija, QWidget* padre) : QTableView(padre), g_(g), fija_(fija) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of zero lets a width or height of 0 twips hide a column or row.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(vb::TwipsAPixeles(kAltoInicial));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setMouseTracking(true);
    setStyle(Estilo());
    if (fija_) {
      // The overlay never takes focus or scrolls on its own; its horizontal position is copied
      // from the body.
      setFocusPolicy(Qt::NoFocus);
      setFrameShape(QFrame::NoFrame);
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
  }

  // A body row is never left hidden under the fixed rows.
  void scrollTo(const QModelIndex& i, ScrollHint h = EnsureVisible) override {
    if (fija_) return;
    QTableView::scrollTo(i, h);
    const int f = g_->fijasF_;
    // The code reads the scroll bar's value as a count of rows. With one fixed row and a target of
    // row 5, a value of 5 would hide row 5 under the overlay, so it drops to 4: row 4 lies under
    // the overlay and row 5 just below it.
    if (i.isValid() && i.row() >= f && verticalScrollBar()->value() > i.row() - f)
      verticalScrollBar()->setValue(std::max(0, i.row() - f));
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const QModelIndex i = indexAt(e->position().toPoint());
    // Recorded before anything else, so MouseRow and MouseCol are current for any handler of the
    // signals the press leads to.
    Anotar(i);
    // Only the body selects; the overlay's cells are fixed rows, which PulsarCelda would refuse
    // anyway.
    if (e->button() == Qt::LeftButton && i.isValid() && !fija_) g_->PulsarCelda(i.row(), i.column(), false);
    // Any button press in the body, right included, gives it the focus.
    if (!fija_) setFocus(Qt::MouseFocusReason);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QModelIndex i = indexAt(e->position().toPoint());
    Anotar(i);
    // A drag with the left button held moves the selection's far corner cell by cell.
    if ((e->buttons() & Qt::LeftButton) && i.isValid() && !fija_) g_->PulsarCelda(i.row(), i.column(), true);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Anotar(indexAt(e->position().toPoint()));
    // Click comes on every left release, over a cell or not, and from the overlay too.
    if (e->button() == Qt::LeftButton) g_->SoltarRaton();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    Anotar(indexAt(e->position().toPoint()));
    if (e->button() == Qt::LeftButton) emit g_->DblClick();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Only the four arrows are handled here; every other key is ignored and passed on.
    switch (e->key()) {
      case Qt::Key_Up:
        g_->Teclear(-1, 0);
        return;
      case Qt::Key_Down:
        g_->Teclear(1, 0);
        return;
      case Qt::Key_Left:
        g_->Teclear(0, -1);
        return;
      case Qt::Key_Right:
        g_->Teclear(0, 1);
        return;
      default:
        e->ignore();  // the window's own key handling sees the rest
    }
  }

 private:
  void Anotar(const QModelIndex& i) {
    // -1 when the pointer is past the last row or column.
    g_->ratonF_ = i.isValid() ? i.row() : -1;
    g_->ratonC_ = i.isValid() ? i.column() : -1;
  }
  Grilla* g_;
  bool fija_;
};

bool ModeloGrilla::Acortada(int f, int c) const {
  const QString& texto = g_->celdas_[f][c].texto;
  if (texto.isEmpty()) return false;
  const QWidget* v = g_->vista_;
  // Margin of both sides of the text. With a focus-frame margin of 2, margen is 6: a text 100 px
  // wide in a 96 px column is shortened, since 100 > 90. The body's font and widths serve the
  // overlay too, as both views get the same widths.
  const int margen = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
  return QFontMetrics(v->font()).horizontalAdvance(texto) > g_->vista_->columnWidth(c) - margen;
}

Grilla::Grilla(QWidget* padre) : QWidget(padre) {
  // Starts as a 2 by 2 grid whose first row and column are fixed, with the current cell at (1, 1).
  celdas_.assign(2, std::vector<Celda>(2));
  anchos_.assign(2, kAnchoInicial);
  alineaciones_.assign(2, 9);
  altos_.assign(2, kAltoInicial);
  modelo_ = new ModeloGrilla(this);
  vista_ = new VistaGrilla(this, false, this);
  vista_->setModel(modelo_);
  // A child of the body, so it paints over the body's viewport; only the body goes into the
  // layout.
  fijas_ = new VistaGrilla(this, true, vista_);
  fijas_->setModel(modelo_);
  auto* capa = new QHBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(vista_);
  // Focus given to the grid goes to the body.
  setFocusProxy(vista_);
  connect(vista_->horizontalScrollBar(), &QScrollBar::valueChanged, fijas_->horizontalScrollBar(),
          &QScrollBar::setValue);
  // A change in the vertical range follows a change in rows or in the viewport's size, either of
  // which can move or resize the overlay.
  connect(vista_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { AjustarFijas(); });
  connect(vista_->verticalScrollBar(), &QScrollBar::valueChanged, this, &Grilla::Scroll);
  // The vectors hold the widths already; this sets them in pixels on both views.
  for (int c = 0; c < 2; ++c) SetColWidth(c, kAnchoInicial);
  SetBackColor(fondo_);
  AjustarFijas();
}

Grilla::~Grilla() = default;

QAbstractItemModel* Grilla::Modelo() const { return modelo_; }

void Grilla::Comprobar(int fila, int col) const {
  if (fila < 0 || fila >= Rows() || col < 0 || col >= Cols())
    throw std::out_of_range("celda fuera de la grilla: " + std::to_string(fila) + ", " + std::to_string(col));
}

int Grilla::Rows() const { return static_cast<int>(celdas_.size()); }
int Grilla::Cols() const { return static_cast<int>(anchos_.size()); }

void Grilla::SetRows(int n) {
  // A negative count empties the grid.
  n = std::max(n, 0);
  const int antes = Rows();
  if (n > antes) {
    modelo_->beginInsertRows({}, antes, n - 1);
    celdas_.resize(n, std::vector<Celda>(Cols()));
    altos_.resize(n, kAltoInicial);
    modelo_->endInsertRows();
  } else if (n < antes) {
    modelo_->beginRemoveRows({}, n, antes - 1);
    celdas_.resize(n);
    altos_.resize(n);
    modelo_->endRemoveRows();
  }
  // The current and selection corners are clamped into the new rows; with no rows left they stay
  // 0.
  fijasF_ = std::min(fijasF_, n);
  fila_ = std::clamp(fila_, 0, std::max(0, n - 1));
  filaSel_ = std::clamp(filaSel_, 0, std::max(0, n - 1));
  AjustarFijas();
}

void Grilla::SetCols(int n) {
  n = std::max(n, 0);
  const int antes = Cols();
  if (n > antes) {
    modelo_->beginInsertColumns({}, antes, n - 1);
    for (auto& f : celdas_) f.resize(n);
    anchos_.resize(n, kAnchoInicial);
    alineaciones_.resize(n, 9);
    modelo_->endInsertColumns();
    // Widths are set after endInsertColumns, once the views know the new columns.
    for (int c = antes; c < n; ++c) SetColWidth(c, kAnchoInicial);
  } else if (n < antes) {
    modelo_->beginRemoveColumns({}, n, antes - 1);
    for (auto& f : celdas_) f.resize(n);
    anchos_.resize(n);
    alineaciones_.resize(n);
    modelo_->endRemoveColumns();
  }
  fijasC_ = std::min(fijasC_, n);
  col_ = std::clamp(col_, 0, std::max(0, n - 1));
  colSel_ = std::clamp(colSel_, 0, std::max(0, n - 1));
  AjustarFijas();
}

void Grilla::SetFixedRows(int n) {
  // n may equal Rows(), making every row fixed.
  if (n < 0 || n > Rows()) throw std::out_of_range("filas fijas fuera de la grilla");
  fijasF_ = n;
  AjustarFijas();
  Refrescar();
}

void Grilla::SetFixedCols(int n) {
  // Fixed columns change only colours and which clicks select; they scroll sideways with the body,
  // so the overlay needs no adjusting.
  if (n < 0 || n > Cols()) throw std::out_of_range("columnas fijas fuera de la grilla");
  fijasC_ = n;
  Refrescar();
}

QString Grilla::TextMatrix(int fila, int col) const {
  Comprobar(fila, col);
  return celdas_[fila][col].texto;
}

void Grilla::SetTextMatrix(int fila, int col, const QString& texto) {
  Comprobar(fila, col);
  celdas_[fila][col].texto = texto;
  // With drawing off no notice is sent; SetRedraw(true) repaints everything.
  if (redibujar_) emit modelo_->dataChanged(modelo_->index(fila, col), modelo_->index(fila, col));
}

double Grilla::ColWidth(int col) const {
  Comprobar(0, col);
  return anchos_[col];
}

void Grilla::SetColWidth(int col, double twips) {
  if (col < 0 || col >= Cols()) throw std::out_of_range("columna fuera de la grilla");
  // Negative sizes become 0. ColWidth returns the stored twips, not a value read back from the
  // rounded pixels.
  anchos_[col] = std::max(0.0, twips);
  const int px = vb::TwipsAPixeles(anchos_[col]);
  vista_->setColumnWidth(col, px);
  fijas_->setColumnWidth(col, px);
}

double Grilla::RowHeight(int fila) const {
  Comprobar(fila, 0);
  return altos_[fila];
}

void Grilla::SetRowHeight(int fila, double twips) {
  if (fila < 0 || fila >= Rows()) throw std::out_of_range("fila fuera de la grilla");
  altos_[fila] = std::max(0.0, twips);
  const int px = vb::TwipsAPixeles(altos_[fila]);
  vista_->setRowHeight(fila, px);
  fijas_->setRowHeight(fila, px);
  // The overlay's height is the sum of the fixed rows' heights.
  AjustarFijas();
}

int Grilla::ColAlignment(int col) const {
  if (col < 0 || col >= Cols()) throw std::out_of_range("columna fuera de la grilla");
  return alineaciones_[col];
}

void Grilla::SetColAlignment(int col, int a) {
  if (col < 0 || col >= Cols()) throw std::out_of_range("columna fuera de la grilla");
  // Any value is stored; outside 0 to 8 it behaves as 9.
  alineaciones_[col] = a;
  Refrescar();
}

void Grilla::SetRow(int fila) {
  if (fila < 0 || fila >= Rows()) throw std::out_of_range("fila fuera de la grilla");
  fila_ = filaSel_ = fila;
  Refrescar();
  // Emitted even when the row was already current.
  emit RowColChange();
}

void Grilla::SetCol(int col) {
  if (col < 0 || col >= Cols()) throw std::out_of_range("columna fuera de la grilla");
  col_ = colSel_ = col;
  Refrescar();
  emit RowColChange();
}

void Grilla::SetRowSel(int fila) {
  if (fila < 0 || fila >= Rows()) throw std::out_of_range("fila fuera de la grilla");
  filaSel_ = fila;
  Refrescar();
}

void Grilla::SetColSel(int col) {
  if (col < 0 || col >= Cols()) throw std::out_of_range("columna fuera de la grilla");
  colSel_ = col;
  Refrescar();
}

// With one fixed row and a scroll value of 3, the top body row is 4.
int Grilla::TopRow() const { return vista_->verticalScrollBar()->value() + fijasF_; }

bool Grilla::CercaDelFinal(int filas) const {
  // Row at the viewport's last pixel line, or -1 when no row reaches it. With 100 rows and filas
  // 5, true once row 94 or a later one is there.
  const int ultima = vista_->rowAt(vista_->viewport()->height() - 1);
  // No row at the bottom edge: the last row is shown above it.
  return ultima < 0 || ultima >= Rows() - 1 - filas;
}

void Grilla::SetTopRow(int fila) { vista_->verticalScrollBar()->setValue(std::max(0, fila - fijasF_)); }

quint32 Grilla::CellBackColorEn(int fila, int col) const {
  Comprobar(fila, col);
  const Celda& c = celdas_[fila][col];
  // A cell without a colour of its own reads 0.
  return c.fondo ? *c.fondo : 0;
}

void Grilla::SetCellBackColorEn(int fila, int col, quint32 bgr) {
  Comprobar(fila, col);
  celdas_[fila][col].fondo = bgr;
  if (redibujar_) emit modelo_->dataChanged(modelo_->index(fila, col), modelo_->index(fila, col));
}

quint32 Grilla::ColorDeFondo(int fila, int col) const {
  Comprobar(fila, col);
  const Celda& c = celdas_[fila][col];
  if (c.fondo) return *c.fondo;
  return (fila < fijasF_ || col < fijasC_) ? fondoFijo_ : fondo_;
}

void Grilla::SetBackColor(quint32 bgr) {
  fondo_ = bgr;
  // The area past the last row and column shows the body colour too. A
  // colour set again (a list styled at every keystroke) leaves the palettes.
  for (QTableView* v : {static_cast<QTableView*>(vista_), static_cast<QTableView*>(fijas_)}) {
    QPalette p = v->palette();
    // setPalette is skipped when the same colour is already set on that view.
    if (v->testAttribute(Qt::WA_SetPalette) && p.color(QPalette::Base) == vb::ColorVB(bgr)) continue;
    p.setColor(QPalette::Base, vb::ColorVB(bgr));
    v->setPalette(p);
  }
  Refrescar();
}

void Grilla::SetBackColorFixed(quint32 bgr) {
  fondoFijo_ = bgr;
  Refrescar();
}
void Grilla::SetBackColorSel(quint32 bgr) {
  fondoSel_ = bgr;
  Refrescar();
}
void Grilla::SetForeColor(quint32 bgr) {
  texto_ = bgr;
  Refrescar();
}
void Grilla::SetForeColorFixed(quint32 bgr) {
  textoFijo_ = bgr;
  Refrescar();
}
void Grilla::SetForeColorSel(quint32 bgr) {
  textoSel_ = bgr;
  Refrescar();
}

void Grilla::SetFontName(const QString& familia) {
  QFont f = font();
  f.setFamily(familia);
  // Set once already (a list styled at every keystroke): nothing to do.
  const auto puesta = [&f](const QWidget* w) { return w->testAttribute(Qt::WA_SetFont) && w->font() == f; };
  if (puesta(this) && puesta(vista_) && puesta(fijas_)) return;
  setFont(f);
  vista_->setFont(f);
  fijas_->setFont(f);
}

void Grilla::SetRedraw(bool r) {
  redibujar_ = r;
  // Stops painting in both views; Refrescar also does nothing until drawing is on again.
  vista_->setUpdatesEnabled(r);
  fijas_->setUpdatesEnabled(r);
  if (r) Refrescar();
}

void Grilla::Clear() {
  for (auto& f : celdas_)
    for (Celda& c : f) c = Celda();
  Refrescar();
}

void Grilla::AddItem(const QString& fila, int antesDe) {
  const int n = Rows();
  if (antesDe < 0) antesDe = n;
  if (antesDe > n) throw std::out_of_range("fila fuera de la grilla");
  std::vector<Celda> nueva(Cols());
  // Parts past the last column are dropped and missing ones leave empty cells: "a\tb\tc" in 2
  // columns gives a and b. The new row takes the views' default height.
  const QStringList partes = fila.split(QChar('\t'));
  for (int c = 0; c < Cols() && c < partes.size(); ++c) nueva[c].texto = partes[c];
  modelo_->beginInsertRows({}, antesDe, antesDe);
  celdas_.insert(celdas_.begin() + antesDe, std::move(nueva));
  altos_.insert(altos_.begin() + antesDe, kAltoInicial);
  modelo_->endInsertRows();
  AjustarFijas();
}

void Grilla::RemoveItem(int fila) {
  if (fila < 0 || fila >= Rows()) throw std::out_of_range("fila fuera de la grilla");
  // A fixed row cannot go, nor the last body row.
  if (fila < fijasF_ || Rows() <= fijasF_ + 1) throw std::out_of_range("no se puede quitar esa fila");
  modelo_->beginRemoveRows({}, fila, fila);
  celdas_.erase(celdas_.begin() + fila);
  altos_.erase(altos_.begin() + fila);
  modelo_->endRemoveRows();
  // Keeps the current and selection rows inside the shorter grid.
  fila_ = std::min(fila_, Rows() - 1);
  filaSel_ = std::min(filaSel_, Rows() - 1);
  AjustarFijas();
}

double Grilla::CellLeft() const {
  // Column position inside the viewport plus the viewport's offset inside the body view, which
  // fills the grid with no margins.
  return vb::PixelesATwips(vista_->columnViewportPosition(col_) + vista_->viewport()->x());
}
double Grilla::CellTop() const {
  return vb::PixelesATwips(vista_->rowViewportPosition(fila_) + vista_->viewport()->y());
}
double Grilla::CellWidth() const { return vb::PixelesATwips(vista_->columnWidth(col_)); }
double Grilla::CellHeight() const { return vb::PixelesATwips(vista_->rowHeight(fila_)); }

bool Grilla::EnSeleccion(int fila, int col) const {
  // Corners are put in order, so a selection may reach up or left of the current cell. With the
  // current cell at (2, 1) and RowSel, ColSel at (4, 3), rows 2 to 4 and columns 1 to 3 are
  // selected, all but (2, 1).
  const int f0 = std::min(fila_, filaSel_), f1 = std::max(fila_, filaSel_);
  const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  // A selection of one cell is the current cell, drawn with its own colours.
  if (f0 == f1 && c0 == c1) return false;
  if (fila == fila_ && col == col_) return false;
  return fila >= f0 && fila <= f1 && col >= c0 && col <= c1;
}

void Grilla::Refrescar() {
  if (!redibujar_) return;
  // Moves the view's current index without selecting, guarded because Row and Col can be 0 on an
  // empty grid.
  if (fila_ >= 0 && fila_ < Rows() && col_ >= 0 && col_ < Cols())
    vista_->selectionModel()->setCurrentIndex(modelo_->index(fila_, col_), QItemSelectionModel::NoUpdate);
  modelo_->Todo();
  vista_->viewport()->update();
  fijas_->viewport()->update();
}

void Grilla::AjustarFijas() {
  int alto = 0;
  // Heights are read from the body in pixels.
  for (int f = 0; f < fijasF_ && f < Rows(); ++f) alto += vista_->rowHeight(f);
  fijas_->setVisible(alto > 0);
  const QRect vp = vista_->viewport()->geometry();
  // One pixel more takes in the grid line below the last fixed row: a fixed row of 16 px gives an
  // overlay 17 px high, never taller than the viewport.
  fijas_->setGeometry(vp.x(), vp.y(), vp.width(), std::min(alto + 1, vp.height()));
  // The signal connection copies only changes, so the position is copied here as well.
  fijas_->horizontalScrollBar()->setValue(vista_->horizontalScrollBar()->value());
}

void Grilla::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The viewport's geometry changes with the widget's size, so the overlay follows it.
  AjustarFijas();
}

void Grilla::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Before the first show the layout has not placed the viewport yet.
  AjustarFijas();
}

void Grilla::PulsarCelda(int fila, int col, bool arrastrando) {
  // Fixed cells in the body reach here as well and are ignored.
  if (fila < fijasF_ || col < fijasC_) return;
  if (!arrastrando) {
    fila_ = filaSel_ = fila;
    col_ = colSel_ = col;
    if (modo_ == SeleccionPorFila) {
      // Whole rows: from the first body column to the last; with 5 columns and 1 fixed, columns 1
      // to 4.
      col_ = fijasC_;
      colSel_ = Cols() - 1;
    } else if (modo_ == SeleccionPorColumna) {
      fila_ = fijasF_;
      filaSel_ = Rows() - 1;
    }
    emit RowColChange();
  } else {
    // A drag in one of the by-row or by-column modes moves only that side, keeping the whole rows
    // or columns.
    if (modo_ != SeleccionPorColumna) filaSel_ = fila;
    if (modo_ != SeleccionPorFila) colSel_ = col;
  }
  Refrescar();
}

void Grilla::SoltarRaton() { emit Click(); }

void Grilla::Teclear(int dFila, int dCol) {
  // The move stays inside the body. When every row is fixed, f is fijasF_, which is not a row, and
  // nothing happens.
  const int f = std::clamp(fila_ + dFila, fijasF_, std::max(fijasF_, Rows() - 1));
  const int c = std::clamp(col_ + dCol, fijasC_, std::max(fijasC_, Cols() - 1));
  if (f >= Rows() || c >= Cols()) return;
  fila_ = filaSel_ = f;
  col_ = colSel_ = c;
  if (modo_ == SeleccionPorFila) {
    col_ = fijasC_;
    colSel_ = Cols() - 1;
  }
  Refrescar();
  // After Refrescar has set the current index; the body's scrollTo keeps the row below the
  // overlay.
  vista_->scrollTo(modelo_->index(fila_, col_));
  emit RowColChange();
}

}  // namespace plataforma
