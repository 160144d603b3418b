/*
 * A window for picking a client. It searches as the user types into three boxes and lists the
 * matches a page at a time in a four-column grid. Each search that finds rows replaces the grid
 * and stores its terms in buscado_. Scrolling near the end appends the next page through
 * MasClientes, which continues from marca_ while hayMas_ allows. Clicking a row copies it into the
 * four boxes, with CopiandoFila set so that the copy does not start a new search. Accepting writes
 * the boxes into the calling window's id, name, surname and phone controls, then closes.
 */
#include "records/frmlistcli.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

#include "core/cajastexto.h"
#include "core/globales_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/busqueda.h"
#include "records/frmcli.h"
#include "records/globales.h"

namespace {

// The window and grid sizes are in twips and go through Move and Colocar.
constexpr double kAncho = 8145;  // twips
constexpr double kAlto = 7020;
constexpr double kAnchoGrilla = 7905;
constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = plataforma::kCajaSinFoco;
// Rows left below the shown ones when the next page is read.
constexpr int kFilasAntesDelFinal = 20;

// The box of a window that is still loaded (a box outside any window counts
// as its own).
bool Escribible(QWidget* caja) {
  if (!caja) return false;
  for (QWidget* w = caja; w; w = w->parentWidget())
    if (auto* f = qobject_cast<plataforma::Forma*>(w)) return frmCli::VentanaCargada(f);
  return true;
}

// Handles line, plain-text, rich-text and label widgets. Any other kind, or a box that is not
// writable, is left unchanged.
void PonerTexto(QWidget* w, const QString& t) {
  if (!Escribible(w)) return;
  if (auto* l = qobject_cast<QLineEdit*>(w))
    l->setText(t);
  else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
    m->setPlainText(t);
  else if (auto* x = qobject_cast<QTextEdit*>(w))
    x->setPlainText(t);
  else if (auto* e = qobject_cast<QLabel*>(w))
    e->setText(t);
}

// Parented to its line box and installed only on line boxes, which the static_cast relies on. It
// paints the focus colours, records CtrlFoco on leave and swallows Delete.
class FiltroCaja : public QObject {
 public:
  explicit FiltroCaja(QLineEdit* caja) : QObject(caja) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    auto* caja = static_cast<QLineEdit*>(o);
    switch (e->type()) {
      case QEvent::FocusIn:
        plataforma::PintarFondo(caja, kConFoco);
        break;
      case QEvent::FocusOut:
        CtrlFoco = caja;
        plataforma::PintarFondo(caja, kSinFoco);
        break;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) return true;
        break;
      }
      default:
        break;
    }
    return false;
  }
};

}  // namespace

frmListCli::frmListCli() : Forma(QStringLiteral("frmListCli")) {
  SetCaption(QStringLiteral("19"));
  SetTag(QStringLiteral("!571"));
  plataforma::FondoNegro(this);
}

void frmListCli::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(571), 14);

  // Labels 3, 0, 1, 2 stand beside boxes 0 to 3: id, first name, surname, phone.
  const int etiquetas[] = {3, 0, 1, 2};
  // The same codes head the grid columns in this order.
  const int codigos[] = {29, 33, 7, 5};
  for (int i = 0; i < 4; ++i) {
    // Rows go down 315 twips: 660, 975, 1290 and 1605.
    const double y = 660 + 315 * i;
    QLabel* l = Label1.Agregar(etiquetas[i], new QLabel(Idioma.value(codigos[i]), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(etiquetas[i]));
    l->setProperty("Tag", QStringLiteral("!%1").arg(codigos[i]));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(l, 135, y, 1380, 285);
    QLineEdit* t = Text1.Agregar(i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setFrame(false);
    t->setTextMargins(3, 0, 3, 0);
    Colocar(t, 1590, y, 2145, 285);
    t->installEventFilter(new FiltroCaja(t));
    if (i == 3) CajasTexto::SoloDigitos(t);  // the phone: the digits pad
    // The id box, which is disabled, gets no handler. It is filled only by a row click.
    if (i > 0) connect(t, &QLineEdit::textChanged, this, [this, i] { AlCambiar(i); });
  }
  Text1(0)->setEnabled(false);

  MSFlexGrid1 = new plataforma::Grilla(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  Colocar(MSFlexGrid1, 120, 2100, kAnchoGrilla, 4785);
  MSFlexGrid1->SetCols(4);
  MSFlexGrid1->SetRows(2);
  MSFlexGrid1->SetFixedRows(1);
  MSFlexGrid1->SetFixedCols(0);
  MSFlexGrid1->SetSelectionMode(plataforma::Grilla::SeleccionPorFila);
  // The first three widths total 6266, so the phone column starts at 7905 − 6266 = 1639 twips.
  const double anchos[] = {1000, 2633, 2633, kAnchoGrilla - 6266};
  for (int c = 0; c < 4; ++c) {
    MSFlexGrid1->SetColWidth(c, anchos[c]);
    MSFlexGrid1->SetColAlignment(c, 1);
    MSFlexGrid1->SetTextMatrix(0, c, Idioma.value(codigos[c]));
  }
  // The phone column takes what the grid has left beside the others (less
  // the scroll bar of a long list): the four never need a horizontal one.
  for (auto* v : MSFlexGrid1->findChildren<QTableView*>()) {
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->horizontalHeader()->setStretchLastSection(true);
  }
  // The next page is read before the user reaches the end of this one.
  connect(MSFlexGrid1, &plataforma::Grilla::Scroll, this, [this] {
    plataforma::Protegido("frmListCli / MSFlexGrid1 / Scroll", [this] {
      // poniendo_ stops the scrolling that Poner causes from reading another page in the middle of
      // a fill.
      if (!poniendo_ && MSFlexGrid1->CercaDelFinal(kFilasAntesDelFinal)) MasClientes();
    });
  });
  connect(MSFlexGrid1, &plataforma::Grilla::Click, this,
          [this] { plataforma::Protegido("frmListCli / MSFlexGrid1 / Click", [this] { ClicFila(); }); });

  // The orange frame along the grid's left, right and bottom edges.
  const double gx = 120, gy = 2100, gw = kAnchoGrilla, gh = 4785;
  // Bars 30 twips thick just outside the left and right edges. The bottom bar is gw + 60 wide so
  // it covers both corners.
  const double bordes[][4] = {{gx - 30, gy, 30, gh}, {gx + gw, gy, 30, gh}, {gx - 30, gy + gh, gw + 60, 30}};
  for (int i = 0; i < 3; ++i) {
    QFrame* l = Line1.Agregar(i, new QFrame(this));
    l->setAutoFillBackground(true);
    QPalette pl = l->palette();
    pl.setColor(QPalette::Window, vb::ColorVB(0x80FF));
    l->setPalette(pl);
    Colocar(l, bordes[i][0], bordes[i][1], bordes[i][2], bordes[i][3]);
  }

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  for (int i = 0; i < 4; ++i) {
    // Tall enough for the program's font.
    plataforma::AltoParaLaLetra(Text1(i));
  }
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
  SFBotonera->raise();
}

Botonera::Diseno frmListCli::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(41), 280, 46, false}, {Idioma.value(43), 380, 46, true}};
  d.chicos = {{QStringLiteral("Cmb1"), 215, 253, false}};
  return d;
}

// Any change in boxes 1 to 3 reruns the search with all three texts, except while a row is being
// copied into them.
void frmListCli::AlCambiar(int) {
  if (CopiandoFila == 1) return;
  Busqueda(Text1(1)->text(), Text1(2)->text(), Text1(3)->text());
}

// Only a search that finds rows replaces the grid and the stored terms. An empty result leaves the
// old list, and paging continues the old search.
void frmListCli::Busqueda(const QString& nombre, const QString& apellido, const QString& telefono) {
  const busqueda::Pagina p = busqueda::Clientes(nombre, apellido, telefono);
  if (!p.filas.empty()) {
    buscado_[0] = nombre;
    buscado_[1] = apellido;
    buscado_[2] = telefono;
    Poner(p, 1);
    MSFlexGrid1->SetTopRow(1);
  }
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
}

// Appends the next page after the last row, using the position in marca_. Returns false, and stops
// asking, once a read comes back empty.
bool frmListCli::MasClientes() {
  if (!hayMas_) return false;
  const busqueda::Pagina p = busqueda::Clientes(buscado_[0], buscado_[1], buscado_[2], &marca_);
  if (p.filas.empty()) {
    hayMas_ = false;
    return false;
  }
  plataforma::Grilla& g = *MSFlexGrid1;
  const int desde = g.Rows();
  Poner(p, desde);
  // Only the new rows take the stripes: the rows above keep theirs, and the
  // current row stays where the user left it.
  modInterface::RayarFilas(g, desde);
  return true;
}

// Both callers pass a non-empty page, which back() relies on. The row count becomes desde plus the
// page size, so a new search (desde 1) drops the old rows. Example: 50 rows at desde 1 give 51
// grid rows, and the next 50 start at 51.
void frmListCli::Poner(const busqueda::Pagina& p, int desde) {
  plataforma::Grilla& g = *MSFlexGrid1;
  // Growing or shrinking the grid scrolls it: no page is read meanwhile.
  poniendo_ = true;
  g.SetRedraw(false);
  g.SetRows(desde + int(p.filas.size()));
  for (int i = 0; i < int(p.filas.size()); ++i) {
    const busqueda::FilaCliente& f = p.filas[size_t(i)];
    g.SetTextMatrix(desde + i, 0, f.id);
    g.SetTextMatrix(desde + i, 1, f.nombre);
    g.SetTextMatrix(desde + i, 2, f.apellido);
    g.SetTextMatrix(desde + i, 3, f.telefono);
  }
  g.SetRedraw(true);
  // The last row's name and position become the point the next page continues from.
  marca_ = {p.filas.back().nombre, p.filas.back().fila};
  hayMas_ = p.hayMas;
  poniendo_ = false;
}

void frmListCli::ClicFila() {
  plataforma::Grilla& g = *MSFlexGrid1;
  const int f = g.Row();
  // Row 0 is the header, so a click on it or past the end is ignored.
  if (f < 1 || f >= g.Rows()) return;
  CopiandoFila = 1;
  for (int c = 0; c < 4; ++c) Text1(c)->setText(g.TextMatrix(f, c));
  Botonera::CambiarMascaras(*SFBotonera, QStringLiteral("1,1"));
  CopiandoFila = 0;
}

// Only Aceptar writes anything; every command closes the window. ListaCliCompleta runs only when
// all four texts are non-empty and frmCli reports it as plugged in.
void frmListCli::Responder(const QString& comando) {
  if (comando == Orden::kAceptar) {
    const QString t[] = {Text1(0)->text(), Text1(1)->text(), Text1(2)->text(), Text1(3)->text()};
    PonerTexto(ctrlId, t[0]);
    PonerTexto(ctrlNom, t[1]);
    PonerTexto(ctrlApe, t[2]);
    PonerTexto(ctrlTel, t[3]);
    const bool completos = std::all_of(std::begin(t), std::end(t), [](const QString& s) { return !s.isEmpty(); });
    if (completos && frmCli::Enchufado(registros::ListaCliCompleta)) registros::ListaCliCompleta();
  }
  PilaVentanas::CerrarForm(*this);
}
