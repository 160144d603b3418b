/*
 * Shows, for one nick, the ticket lines waiting to be done: ticket id, client, description, time
 * or a done mark, and accumulated time. A double click or the mark button flips the selected
 * line's done mark and reloads the list for the stored nick_. Open-ticket closes this window and
 * opens that stored ticket. lineas_ keeps the rows in grid order, so grid row r is lineas_[r-1].
 * CrearGrilla also builds the grid for other windows: a heading row, fixed column widths, no
 * horizontal scroll bar and three coloured border strips.
 */
#include "sales/frmespera.h"

#include <QHeaderView>
#include <QTableView>

#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/functicket_pantalla.h"

namespace {

constexpr double kAncho = 8925;  // twips
constexpr double kAlto = 6990;
constexpr double kX = 105, kY = 1140, kAnchoGrilla = 8700, kAltoGrilla = 4785;
constexpr int kTextoRealizado = 574;
// Language texts of the five headings, in column order.
const int kCabeceras[] = {29, 33, 254, 481, 249};

}  // namespace

frmEspera::frmEspera() : Forma(QStringLiteral("frmEspera")) {
  SetCaption(QStringLiteral("14"));
  SetTag(QStringLiteral("!573"));
  plataforma::FondoNegro(this);
}

plataforma::Grilla* frmEspera::CrearGrilla(plataforma::Forma& f, plataforma::Arreglo<QFrame>& lineas, double x,
                                           double y, double w, double h, const std::vector<double>& anchos) {
  auto* g = new plataforma::Grilla(&f);
  g->setObjectName(QStringLiteral("MSFlexGrid1"));
  Colocar(g, x, y, w, h);
  // One column per width given; two rows with one fixed leave the heading row 0 and one empty data
  // row.
  g->SetCols(int(anchos.size()));
  g->SetRows(2);
  g->SetFixedRows(1);
  g->SetFixedCols(0);
  g->SetSelectionMode(plataforma::Grilla::SeleccionPorFila);
  for (int c = 0; c < int(anchos.size()); ++c) {
    g->SetColWidth(c, anchos[size_t(c)]);
    g->SetColAlignment(c, 1);
    g->SetTextMatrix(0, c, QString());
  }
  for (auto* v : g->findChildren<QTableView*>()) {
    // The last column stretches to fill whatever width the given widths leave.
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->horizontalHeader()->setStretchLastSection(true);
  }
  // Border strips 30 twips thick on the left, the right and the bottom; the bottom one spans both
  // sides, so with x 105 and w 8700 it starts at 75 and is 8760 wide.
  const double bordes[][4] = {{x - 30, y, 30, h}, {x + w, y, 30, h}, {x - 30, y + h, w + 60, 30}};
  for (int i = 0; i < 3; ++i) {
    QFrame* l = lineas.Agregar(i, new QFrame(&f));
    l->setAutoFillBackground(true);
    QPalette pl = l->palette();
    pl.setColor(QPalette::Window, vb::ColorVB(0x80FF));
    l->setPalette(pl);
    Colocar(l, bordes[i][0], bordes[i][1], bordes[i][2], bordes[i][3]);
  }
  return g;
}

void frmEspera::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(573), 14);
  MSFlexGrid1 =
      CrearGrilla(*this, Line1, kX, kY, kAnchoGrilla, kAltoGrilla, {800, 2633, 2633, 1000, kAnchoGrilla - 7066});
  connect(MSFlexGrid1, &plataforma::Grilla::DblClick, this,
          [this] { plataforma::Protegido("frmEspera / MSFlexGrid1 / DblClick", [this] { Marcar(); }); });

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  SFBotonera->raise();
}

Botonera::Diseno frmEspera::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {
      {Idioma.value(41), 505, 406, true}, {Idioma.value(599), 325, 406, true}, {Idioma.value(96), 415, 406, true}};
  d.chicos = {{QStringLiteral("Cmb1"), 215, 253, false}};
  return d;
}

void frmEspera::AbrirEsp(const QString& nick, bool refrescar) {
  std::vector<FuncTicket::LineaEspera> lineas = FuncTicket::LeerEspera(nick);
  // With nothing waiting only the message shows: no window opens, and on a reload the grid keeps
  // its previous rows.
  if (lineas.empty()) {
    frmMsgBox::MostrarFrame(kFrameSinEspera, frmMsgBox::Botones::Uno, QStringLiteral("frmEspera"));
    plataforma::EjecutarEventosPendientes();
    return;
  }
  frmEspera& f = plataforma::Ventana<frmEspera>();
  f.Llenar(std::move(lineas));
  // A reload only refills the grid; it neither shows the window again nor changes nick_.
  if (refrescar) return;
  f.nick_ = nick;
  PilaVentanas::MostrarForm(f);
}

void frmEspera::Llenar(std::vector<FuncTicket::LineaEspera> lineas) {
  // The lines are stored before the grid is filled, so Seleccionada maps each row to the line
  // shown in it.
  lineas_ = std::move(lineas);
  plataforma::Grilla& g = *MSFlexGrid1;
  g.SetRedraw(false);
  g.Clear();
  g.SetRows(int(lineas_.size()) + 1);
  for (int c = 0; c < 5; ++c) g.SetTextMatrix(0, c, Idioma.value(kCabeceras[c]));
  for (int i = 0; i < int(lineas_.size()); ++i) {
    const FuncTicket::LineaEspera& l = lineas_[size_t(i)];
    g.SetTextMatrix(i + 1, 0, QString::number(l.idTReal));
    g.SetTextMatrix(i + 1, 1, l.cliente);
    g.SetTextMatrix(i + 1, 2, l.descripcion);
    // A line already done shows the done text instead of its own duration.
    g.SetTextMatrix(i + 1, 3, l.realizado ? Idioma.value(kTextoRealizado) : FuncTicket::TextoDuracion(l.segundos));
    g.SetTextMatrix(i + 1, 4, FuncTicket::TextoDuracion(l.acumulado));
  }
  g.SetRedraw(true);
  modInterface::AplicarEstiloGrilla(g);
}

const FuncTicket::LineaEspera* frmEspera::Seleccionada() const {
  const int fila = MSFlexGrid1->Row();
  // Row 0 is the heading; row 3, for example, maps to lineas_[2].
  if (fila < 1 || fila > int(lineas_.size())) return nullptr;
  return &lineas_[size_t(fila - 1)];
}

void frmEspera::Marcar() {
  const FuncTicket::LineaEspera* l = Seleccionada();
  if (!l) return;
  // The row's own line, by ticket and item: another line of the same
  // description (the same service twice) keeps its mark.
  FuncTicket::MarcarRealizado(l->idTReal, l->item, !l->realizado);
  AbrirEsp(nick_, true);
}

void frmEspera::Responder(const QString& c) {
  if (c == Orden::kAceptar) {
    // The ticket list is updated with an empty argument before the window closes.
    FuncTicket::ActListaTickets(QString());
    PilaVentanas::CerrarForm(*this);
  } else if (c == Orden::kMarcar) {
    Marcar();
  } else if (c == Orden::kAbrirTicket) {
    const FuncTicket::LineaEspera* l = Seleccionada();
    if (!l) return;
    // The id is copied out first because l points into this window's list.
    const qint64 nro = l->idTReal;
    PilaVentanas::CerrarForm(*this);
    FuncTicket::AbrirTicketGuardado(nro);
  }
}
