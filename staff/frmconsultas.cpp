/*
 * Builds the lookup window and drives its grid. Cargar places the search box, the grid, its orange
 * frame and the toolbar; typing searches the catalogue again, toolbar commands choose what is
 * listed, and a click on the header lists the current kind again sorted by that column. Every
 * listing of the window's own passes through Poner, except the further pages of sales that
 * MasVentas appends and MostrarListado's rows. ModoGrilla decides what a header click repeats, the
 * ventas fields hold the paging, poniendo_ stops the scroll handler while the grid is filled, and
 * LlenandoBusqueda stops a search while the window writes its own search box.
 */
#include "staff/frmconsultas.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "staff/impresion.h"

namespace {

// Sizes in twips: the window, then the grid's left, top, width and height, which the grid and its
// frame both use.
constexpr double kAncho = 14295;  // twips
constexpr double kAlto = 7035;
constexpr double kGx = 120, kGy = 2100, kGw = 13935, kGh = 4785;
// The next page of a long listing is read this many rows before its end.
constexpr int kFilasAntesDelFinal = 20;

}  // namespace

frmConsultas::frmConsultas() : Forma(QStringLiteral("frmConsultas")) {
  SetCaption(QStringLiteral("39"));
  SetTag(QStringLiteral("!636"));
  plataforma::FondoNegro(this);
}

Botonera::Diseno frmConsultas::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(35), 280, 46},         {Idioma.value(36), 380, 46}, {Idioma.value(633), 480, 46, false},
               {Idioma.value(634), 580, 46, false}, {Idioma.value(75), 780, 46}, {Idioma.value(114), 680, 46}};
  d.chicos = {{QStringLiteral("Cmb1"), 215, 253, false}};
  return d;
}

void frmConsultas::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(636), 14);

  QLabel* l = Label1.Agregar(0, new QLabel(Idioma.value(635), this));
  l->setObjectName(QStringLiteral("Label1_0"));
  l->setProperty("Tag", QStringLiteral("!635"));
  Colocar(l, 135, 990, 1380, 285);
  QLineEdit* t = Text1.Agregar(0, new QLineEdit(this));
  t->setObjectName(QStringLiteral("Text1_0"));
  t->setFrame(false);
  t->setTextMargins(3, 0, 3, 0);
  Colocar(t, 1590, 975, 2145, 285);
  CajasTexto::ColoresDeFoco(t);
  connect(t, &QLineEdit::textChanged, this,
          [this] { plataforma::Protegido("frmConsultas / Text1 / Change", [this] { AlCambiar(); }); });

  MSFlexGrid1 = new plataforma::Grilla(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  Colocar(MSFlexGrid1, kGx, kGy, kGw, kGh);
  MSFlexGrid1->SetCols(Catalogo::kColumnas);
  MSFlexGrid1->SetRows(2);
  MSFlexGrid1->SetFixedRows(1);
  MSFlexGrid1->SetFixedCols(0);
  // The last four columns share what is left of the grid's width after 8740 twips: (13935 − 8740)
  // / 4 = 1298.75, rounded to 1299 each.
  const double resto = std::round((kGw - 8740) / 4);
  const double anchos[] = {2000, 3500, 3000, resto, resto, resto, resto};
  for (int c = 0; c < Catalogo::kColumnas; ++c) {
    MSFlexGrid1->SetColWidth(c, anchos[c]);
    MSFlexGrid1->SetColAlignment(c, 1);
  }
  connect(MSFlexGrid1, &plataforma::Grilla::Click, this, [this] {
    plataforma::Protegido("frmConsultas / MSFlexGrid1 / Click",
                          [this] { ClicGrilla(MSFlexGrid1->MouseRow(), MSFlexGrid1->MouseCol()); });
  });
  // The sales of an item come a page at a time: the next is read before the
  // user reaches the end of this one.
  connect(MSFlexGrid1, &plataforma::Grilla::Scroll, this, [this] {
    plataforma::Protegido("frmConsultas / MSFlexGrid1 / Scroll", [this] {
      // Only in sales mode and never while the window is filling the grid itself, since growing
      // the grid scrolls it.
      if (!poniendo_ && ModoGrilla == 1 && MSFlexGrid1->CercaDelFinal(kFilasAntesDelFinal)) MasVentas();
    });
  });

  // The orange frame along the grid's left, bottom and right edges.
  const double bordes[][4] = {{kGx - 30, kGy, 30, kGh}, {kGx - 30, kGy + kGh, kGw + 60, 30}, {kGx + kGw, kGy, 30, kGh}};
  // Frames 30 twips thick; the bottom one is kGw + 60 long so it also covers the ends of both side
  // frames.
  for (int i = 0; i < 3; ++i) {
    QFrame* f = Line1.Agregar(i, new QFrame(this));
    f->setAutoFillBackground(true);
    QPalette pl = f->palette();
    pl.setColor(QPalette::Window, vb::ColorVB(0x80FF));
    f->setPalette(pl);
    Colocar(f, bordes[i][0], bordes[i][1], bordes[i][2], bordes[i][3]);
  }

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  plataforma::AltoParaLaLetra(t);
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
  // Raised last so the toolbar stays above the widgets created before it.
  SFBotonera->raise();
  impresion::RegistrarMensaje();
}

void frmConsultas::Abrir() { PilaVentanas::MostrarForm(plataforma::Ventana<frmConsultas>()); }

void frmConsultas::MostrarListado(const QStringList& titulos, const std::vector<int>& anchos,
                                  const std::vector<QStringList>& filas) {
  // Works on the single window instance and leaves ModoGrilla as it was, so a later header click
  // repeats the window's own last kind of listing, not these rows.
  frmConsultas& f = plataforma::Ventana<frmConsultas>();
  PilaVentanas::MostrarForm(f);
  plataforma::Grilla& g = *f.MSFlexGrid1;
  g.SetRedraw(false);
  // Titles beyond the grid's columns are dropped; a column with no width given keeps its width.
  for (int c = 0; c < titulos.size() && c < g.Cols(); ++c) {
    g.SetTextMatrix(0, c, titulos[c]);
    if (c < static_cast<int>(anchos.size())) g.SetColWidth(c, anchos[c]);
  }
  if (!filas.empty()) {
    g.SetRows(static_cast<int>(filas.size()) + 1);
    for (int r = 1; r <= static_cast<int>(filas.size()); ++r)
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, filas[r - 1].value(c));
  }
  modInterface::AplicarEstiloGrilla(g);
  g.SetRedraw(true);
  g.SetRow(0);
  g.SetColSel(0);
  g.SetBackColorSel(0);
}

void frmConsultas::Mascara(const QString& m) {
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, m);
}

void frmConsultas::Poner(const Catalogo::Listado& l) {
  plataforma::Grilla& g = *MSFlexGrid1;
  // Cleared so a listing other than sales never reads more pages; BuscarVentas sets it again after
  // this call.
  ventasHayMas_ = false;
  poniendo_ = true;
  g.SetRedraw(false);
  for (int c = 0; c < static_cast<int>(l.encabezados.size()) && c < g.Cols(); ++c)
    g.SetTextMatrix(0, c, l.encabezados[c] ? Idioma.value(l.encabezados[c]) : QString());
  // A listing that finds nothing leaves the rows shown under its headers.
  if (!l.filas.empty()) {
    const int n = static_cast<int>(l.filas.size());
    g.SetRows(n + 1);
    for (int r = 1; r <= n; ++r)
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, l.filas[r - 1].value(c));
  }
  modInterface::AplicarEstiloGrilla(g);
  g.SetRedraw(true);
  poniendo_ = false;
}

void frmConsultas::BuscarCatalogo(const QString& texto, const QString& tipo, int columna) {
  ModoGrilla = 0;
  QString t = texto;
  // Only the first apostrophe goes: "O'Neil's" is searched as "ONeil's".
  if (const qsizetype i = t.indexOf(QChar('\'')); i >= 0) t.remove(i, 1);
  Poner(Catalogo::BuscarCatalogo(t, tipo, columna));
  // Kept as searched, after the strip, so a header click repeats exactly this search.
  UltimoTexto = t;
  UltimoTipo = tipo;
}

void frmConsultas::BuscarVentas(const QString& texto, int columna) {
  ModoGrilla = 1;
  // The mode is set even for an empty box: the grid keeps what it showed, and a header click then
  // searches the sales with whatever the box holds.
  if (texto.isEmpty()) return;
  const Catalogo::Listado l = Catalogo::BuscarVentas(texto, columna);
  Poner(l);
  ventasTexto_ = texto;
  ventasColumna_ = columna;
  // The rows shown so far are the offset the next page starts from.
  ventasMostradas_ = int(l.filas.size());
  ventasHayMas_ = l.hayMas;
  // Back to the first row of data, as the new listing replaces the old.
  if (!l.filas.empty()) MSFlexGrid1->SetTopRow(1);
}

bool frmConsultas::MasVentas() {
  if (!ventasHayMas_) return false;
  const Catalogo::Listado l = Catalogo::BuscarVentas(ventasTexto_, ventasColumna_, ventasMostradas_);
  // Updated before the empty check, so an empty page also stops any further reading.
  ventasHayMas_ = l.hayMas;
  if (l.filas.empty()) return false;
  plataforma::Grilla& g = *MSFlexGrid1;
  // The present row count is the index of the first new row.
  const int desde = g.Rows();
  // Growing the grid scrolls it: no page is read meanwhile.
  poniendo_ = true;
  g.SetRedraw(false);
  g.SetRows(desde + int(l.filas.size()));
  for (int r = 0; r < int(l.filas.size()); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(desde + r, c, l.filas[size_t(r)].value(c));
  // Only the new rows take the stripes: the rows above keep theirs.
  modInterface::RayarFilas(g, desde);
  g.SetRedraw(true);
  poniendo_ = false;
  ventasMostradas_ += int(l.filas.size());
  return true;
}

void frmConsultas::ListarStockBajo(int columna) {
  ModoGrilla = 2;
  Poner(Catalogo::ListarStockBajo(columna));
}

void frmConsultas::AlCambiar() {
  // Set while the window itself writes the box, so its own writing searches nothing.
  if (LlenandoBusqueda == 1) return;
  Mascara(QStringLiteral("1,1,1,0,1,1"));
  BuscarCatalogo(Text1(0)->text(), CatalogoServicios == 1 ? QStringLiteral("S") : QStringLiteral("P"), 0);
}

void frmConsultas::Responder(const QString& comando) {
  if (comando == Orden::kProductos) {
    CatalogoServicios = 0;
    BuscarCatalogo(QString(), QStringLiteral("P"), 0);
    Mascara(QStringLiteral("1,1,1,0,1,1"));
    Text1(0)->clear();
  } else if (comando == Orden::kServicios) {
    CatalogoServicios = 1;
    BuscarCatalogo(QString(), QStringLiteral("S"), 0);
    Mascara(QStringLiteral("1,1,0,0,1,1"));
    Text1(0)->clear();
  } else if (comando == Orden::kStockBajo) {
    ListarStockBajo(0);
    // Clearing the box fires the text change; without the flag the catalogue search would replace
    // the stock listing just shown.
    LlenandoBusqueda = 1;
    Text1(0)->clear();
    LlenandoBusqueda = 0;
  } else if (comando == Orden::kVentasItem) {
    BuscarVentas(Text1(0)->text(), 0);
  } else if (comando == Orden::kCerrar) {
    PilaVentanas::CerrarForm(*this);
  } else if (comando == Orden::kImprimir) {
    Imprimir();
  }
}

void frmConsultas::ClicGrilla(int fila, int columna) {
  // A click that falls on no row does nothing.
  if (fila < 0) return;
  if (fila != 0) {
    // The same flag keeps the row's text, once written into the box, from starting a catalogue
    // search.
    LlenandoBusqueda = 1;
    Text1(0)->setText(MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 1));
    Mascara(QStringLiteral("1,1,0,1,1,1"));
    LlenandoBusqueda = 0;
    return;
  }
  switch (ModoGrilla) {
    case 0:
      // The last search again, its text as it was searched.
      Poner(Catalogo::BuscarCatalogo(UltimoTexto, UltimoTipo, columna));
      break;
    case 1:
      // Searched again with the box's present text, not with the text of the sales listed.
      BuscarVentas(Text1(0)->text(), columna);
      break;
    case 2:
      ListarStockBajo(columna);
      break;
    default:
      break;
  }
}

void frmConsultas::PintarGrilla(QPainter& p, const plataforma::Grilla& g, double escala) {
  p.save();
  QFont letra = p.font();
  letra.setFamily(plataforma::FuentePrograma());
  double y = 0;
  for (int f = 0; f < g.Rows(); ++f) {
    // Each row is drawn at its own height; the letter takes 60% of it, at least 1 pixel: a
    // 240-twip row at escala 0.4167 is 100 units high, with a 60-pixel letter.
    const double alto = g.RowHeight(f) * escala;
    letra.setPixelSize(std::max(1, static_cast<int>(alto * 0.6)));
    p.setFont(letra);
    double x = 0;
    for (int c = 0; c < g.Cols(); ++c) {
      const QRectF r(x, y, g.ColWidth(c) * escala, alto);
      p.fillRect(r, vb::ColorVB(g.ColorDeFondo(f, c)));
      p.setPen(QColor(0x80, 0x80, 0x80));
      p.drawRect(r);
      // Header rows take the fixed rows' text colour, the others the grid's.
      p.setPen(vb::ColorVB(f < g.FixedRows() ? g.ForeColorFixed() : g.ForeColor()));
      // The text starts 15% of the row height in from the cell's left edge.
      p.drawText(r.adjusted(alto * 0.15, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, g.TextMatrix(f, c));
      x += g.ColWidth(c) * escala;
    }
    y += alto;
  }
  p.restore();
}

void frmConsultas::Imprimir() {
  std::unique_ptr<QPrinter> impresora = impresion::Predeterminada();
  if (!impresora) {
    frmMsgBox::MostrarFrame(impresion::kFrameSinImpresora, frmMsgBox::Botones::Uno, Name());
    return;
  }
  // The grid's picture at the page's top-left corner, at the printer's own
  // scale (a twip is 1/1440 inch).
  QPainter p;
  // A printer that cannot be opened for painting is reported with the same message as having none.
  if (!p.begin(impresora.get())) {
    frmMsgBox::MostrarFrame(impresion::kFrameSinImpresora, frmMsgBox::Botones::Uno, Name());
    return;
  }
  // At 600 dpi the scale is 600 / 1440 ≈ 0.4167 dots per twip, so the 13935-twip grid prints about
  // 5806 dots, some 9.7 inches wide.
  PintarGrilla(p, *MSFlexGrid1, impresora->resolution() / 1440.0);
  p.end();
}
