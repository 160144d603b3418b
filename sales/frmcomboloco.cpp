/*
 * A picker that fills in a line the ticket window has just added. Each of the two boxes runs a
 * search on every change, and the matches fill a four-column grid. ModoLista records which search
 * filled the grid, and so which box a click on a row writes. CopiandoFila stays raised during that
 * write so the copy starts no new search. Accept resolves the item and the employee, writes both
 * into the ticket's last line and closes; cancel closes and has the ticket window drop that line.
 */
#include "sales/frmcomboloco.h"

#include <QEvent>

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
#include "sales/frmespera.h"
#include "sales/frmticket.h"
#include "sales/vistaticket.h"

namespace {

// Wide enough for the list's four columns whole: a 13-digit bar code, the
// salon's longest product name, a price and the longest heading.
constexpr double kAncho = 8745;  // twips
constexpr double kAlto = 7020;
constexpr double kX = 120, kY = 2100, kAnchoGrilla = 8505, kAltoGrilla = 4785;
// The employee written into the line when the employee box matches no nick.
constexpr int kTextoSinAsignar = 604;

}  // namespace

frmComboLoco::frmComboLoco() : Forma(QStringLiteral("frmComboLoco")) {
  SetCaption(QStringLiteral("11"));
  SetTag(QStringLiteral("!94"));
  plataforma::FondoNegro(this);
}

void frmComboLoco::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(94), 14);
  // Label 1 and box 0: the item; label 0 and box 1: the employee.
  const int etiquetas[] = {1, 0};
  const int textos[] = {635, 474};
  for (int i = 0; i < 2; ++i) {
    // The rows sit 450 twips apart: the item row at 660, the employee row at 1110.
    const double y = 660 + 450 * i;
    QLabel* l = Label1.Agregar(etiquetas[i], new QLabel(Idioma.value(textos[i]), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(etiquetas[i]));
    l->setProperty("Tag", QStringLiteral("!%1").arg(textos[i]));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(l, 135, y, 1380, 285);
    QLineEdit* t = Text1.Agregar(i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setFrame(false);
    t->setTextMargins(3, 0, 3, 0);
    Colocar(t, 1590, y, 2145, 285);
    CajasTexto::ColoresDeFoco(t);
    // Each box's handler captures its own index: box 0 searches items with mode "1", box 1
    // searches employees with mode "2".
    connect(t, &QLineEdit::textChanged, this, [this, i](const QString& texto) {
      // A change made by ClicFila is skipped, so the list the user just clicked stays in place
      // instead of being replaced by a new search.
      if (CopiandoFila == 1) return;
      plataforma::Protegido("frmComboLoco / Text1 / Change",
                            [&] { BuscarItems(texto, i == 0 ? QStringLiteral("1") : QStringLiteral("2")); });
    });
  }

  // The first three widths add up to 5385, so the last column gets 8505 - 5385 = 3120 twips.
  MSFlexGrid1 =
      // A product's id is its 13-digit bar code; the prices take little room;
      // the last column's heading is the longest, whole beside the scroll bar
      // of a long list.
      frmEspera::CrearGrilla(*this, Line1, kX, kY, kAnchoGrilla, kAltoGrilla, {1605, 2760, 1020, kAnchoGrilla - 5385});
  connect(MSFlexGrid1, &plataforma::Grilla::Click, this,
          [this] { plataforma::Protegido("frmComboLoco / MSFlexGrid1 / Click", [this] { ClicFila(); }); });

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  for (int i = 0; i < 2; ++i) {
    plataforma::AltoParaLaLetra(Text1(i));
  }
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
  // Raised to the top of its siblings so no control made before it covers the toolbar.
  SFBotonera->raise();
}

Botonera::Diseno frmComboLoco::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(41), 280, 46, true}, {Idioma.value(43), 380, 46, true}};
  d.chicos = {{QStringLiteral("Cmb1"), 215, 253, false}};
  return d;
}

void frmComboLoco::Abrir() {
  frmComboLoco& f = plataforma::Ventana<frmComboLoco>();
  PilaVentanas::MostrarForm(f);
  f.Text1(0)->setFocus(Qt::OtherFocusReason);
}

void frmComboLoco::BuscarItems(const QString& texto, const QString& modo) {
  plataforma::Grilla& g = *MSFlexGrid1;
  std::vector<FuncTicket::FilaComboLoco> filas;
  int cabeceras[4];
  if (modo == QStringLiteral("1")) {
    // ModoLista is set before the grid is filled, so a later click writes into the box whose
    // search filled the list.
    ModoLista = 1;
    filas = FuncTicket::BuscarItemsLoco(texto);
    const int c[] = {29, 375, 388, 289};
    std::copy(std::begin(c), std::end(c), cabeceras);
  } else {
    ModoLista = 2;
    filas = FuncTicket::BuscarEmpleadosLoco(texto, QTime::currentTime());
    const int c[] = {29, 414, 663, 605};
    std::copy(std::begin(c), std::end(c), cabeceras);
  }
  // Drawing is held off while every cell is rewritten, then turned back on and the grid style
  // applied again.
  g.SetRedraw(false);
  for (int c = 0; c < 4; ++c) g.SetTextMatrix(0, c, Idioma.value(cabeceras[c]));
  if (modo == QStringLiteral("1")) {
    // A heading, not a caption: without the caption's colon.
    QString cantidad = Idioma.value(376).trimmed();
    if (cantidad.endsWith(QChar(':'))) cantidad.chop(1);
    // In item mode the last heading joins two texts with a slash; trimming and dropping the colon
    // first turns the caption into a heading.
    g.SetTextMatrix(0, 3, Idioma.value(289) + QChar('/') + cantidad);
  }
  if (!filas.empty()) {
    // One row per match plus the fixed heading row: three matches give four rows, with the data in
    // rows 1 to 3.
    g.SetRows(int(filas.size()) + 1);
    for (int i = 0; i < int(filas.size()); ++i) {
      const FuncTicket::FilaComboLoco& f = filas[size_t(i)];
      g.SetTextMatrix(i + 1, 0, f.id);
      g.SetTextMatrix(i + 1, 1, f.texto);
      g.SetTextMatrix(i + 1, 2, f.valor1);
      g.SetTextMatrix(i + 1, 3, f.valor2);
    }
    // Scrolls back to the first match after a new search.
    g.SetTopRow(1);
  }
  g.SetRedraw(true);
  modInterface::AplicarEstiloGrilla(g);
}

void frmComboLoco::ClicFila() {
  plataforma::Grilla& g = *MSFlexGrid1;
  const int f = g.Row();
  // Nothing happens before any search, on the heading row (row 0), or on a row past the end.
  if (ModoLista == 0 || f < 1 || f >= g.Rows()) return;
  CopiandoFila = 1;
  // Column 1 holds the description or the nick; it goes to box 0 in item mode and to box 1 in
  // employee mode.
  Text1(ModoLista == 1 ? 0 : 1)->setText(g.TextMatrix(f, 1));
  CopiandoFila = 0;
}

void frmComboLoco::Responder(const QString& c) {
  // Any command other than accept or cancel is ignored.
  if (c == Orden::kAceptar)
    Aceptar();
  else if (c == Orden::kCancelar)
    Cancelar();
}

void frmComboLoco::Aceptar() {
  // With no item found the window stays open, focus returns to the item box and the message is
  // shown.
  const std::optional<QString> item = FuncTicket::ItemLoco(Text1(0)->text());
  if (!item) {
    Text1(0)->setFocus(Qt::OtherFocusReason);
    frmMsgBox::MostrarFrame(kFrameTicketVacio, frmMsgBox::Botones::Uno, Name());
    return;
  }
  const std::optional<QString> nick = FuncTicket::NickLoco(Text1(1)->text());
  const QString empleado = nick ? *nick : Idioma.value(kTextoSinAsignar);
  if (VistaTicket::Cargada()) {
    VistaTicket v = VistaTicket::Ventana();
    frmTicket& t = v.Forma();
    // The line written is number LineasTicket, the last one; a ticket with no lines gets nothing
    // written, but the picker still closes.
    const int n = t.LineasTicket;
    if (n > 0) {
      // The ticket's loading flag stays raised while both cells are written and is lowered after.
      t.CargandoTicket[1] = 1;
      v.Escribir(n, FuncTicket::kDescrip, *item);
      v.Escribir(n, FuncTicket::kEmp, empleado);
      t.CargandoTicket[1] = 0;
    }
  }
  PilaVentanas::CerrarForm(*this);
  // Reset after closing, so clicks on the next opening do nothing until a search runs.
  ModoLista = 0;
}

void frmComboLoco::Cancelar() {
  PilaVentanas::CerrarForm(*this);
  ModoLista = 0;
  // The ticket window removes the line through its own remove-item command, and only if it is
  // loaded.
  if (VistaTicket::Cargada()) VistaTicket::Ventana().Forma().SFBotonera_FSCommand(frmTicket::Orden::kQuitarItem);
}
