#include "sales/frmticket.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/frmtextbox.h"
#include "core/funccombo_pantalla.h"
#include "core/funcsql_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/maestros.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/recorte.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/dinero.h"
#include "sales/frmcomboloco.h"
#include "sales/frmlectura.h"
#include "sales/functicket_edicion.h"
#include "sales/vistaticket.h"

using namespace FuncTicket;

namespace {

constexpr double kAncho = 15135;  // twips
constexpr double kAlto = 7845;
// Where the lines sit when not scrolled, and the frame's design height.
constexpr double kTopLineas = 3135;
constexpr double kAltoLineas = 360;
constexpr double kAltoCaja = 300;
// The lines scroll by this much per arrow.
constexpr double kPasoScroll = 200;

const QString kQuien = QStringLiteral("frmTicket");

// The columns of a line the ticket works out and the desk never types: the
// start and end times and the line's tax and net parts.
bool SeCalcula(int k) { return k == kSTime || k == kFTime || k == kTotal || k == kTotalComis; }

// The columns of a line: left and width of the template box, background of
// a created box (0: the system's window background). Each is as wide as the
// salon's longest text of its kind needs: "Pago a Cuenta" for an account
// payment's professional, a 13-digit bar code, "Producto"; the description
// takes what is left beside the toolbar. The quantity used lies under the
// quantity bought, which shows the line's quantity whole.
struct Columna {
  double x, ancho;
  quint32 fondo;
  int titulo;
};
constexpr Columna kColumnas[kCajasLinea] = {
    {0, 1290, 0, 230},
    {1275, 825, vb::RGB(192, 192, 192), 605},
    {2085, 1455, vb::RGB(192, 255, 192), 607},
    {3525, 825, vb::RGB(192, 192, 192), 606},
    {4335, 810, vb::RGB(255, 192, 255), 608},
    {5130, 2250, 0, 596},
    {7365, 765, vb::RGB(192, 255, 192), 612},
    {8115, 720, vb::RGB(255, 255, 192), 609},
    {8685, 150, vb::RGB(255, 255, 192), 610},
    {8820, 840, vb::RGB(192, 255, 255), 34},
    {9645, 840, vb::RGB(128, 255, 128), 658},
    {10470, 840, vb::RGB(192, 192, 255), 659},
};
// The lines' frame: as wide as the columns.
constexpr double kAnchoLineas = kColumnas[kCajasLinea - 1].x + kColumnas[kCajasLinea - 1].ancho;

// Colours of the window's texts.
constexpr quint32 kNaranja = vb::RGB(255, 128, 0);
constexpr quint32 kBlanco = vb::RGB(255, 255, 255);
constexpr quint32 kNegro = 0;
constexpr quint32 kPurpura = vb::RGB(128, 0, 128);
constexpr quint32 kAmarilloClaro = vb::RGB(255, 255, 128);
constexpr quint32 kFocoPago = vb::RGB(96, 96, 96);
// The sum paid, a blue that reads on the black of the cash block (5.5:1,
// where a deep blue such as #0000C0 is 1.8:1).
constexpr quint32 kAzulPagado = vb::RGB(112, 112, 255);
// The red amounts (sub-total, tax, total) are bold. At these sizes a
// regular stroke is about a pixel wide and drawn smoothed across two, so
// its core never reaches the red, which on black reads 5.25:1 at most: the
// regular digits read as little as 3.6:1 (sub-total), 3.0:1 (tax) and 4.3:1
// (total) at 1024 x 768. Bold, their strokes are drawn whole in red. The
// tax, the smallest, is a lighter red besides: in pure red its bold digits
// still read 4.4:1 at 1024 x 768; in this one, 5.0:1 or more.
constexpr quint32 kRojoImporte = vb::RGB(255, 0, 0);
constexpr quint32 kRojoImpuestos = vb::RGB(255, 64, 64);

quint32 FondoSistema() { return vb::DesdeQColor(QApplication::palette().color(QPalette::Base)); }

// The code a key press stands for in the numeric filter.
int CodigoTecla(const QKeyEvent* k) {
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return 13;
  if (k->key() == Qt::Key_Backspace) return 8;
  if (k->key() == Qt::Key_Escape) return 27;
  return k->text().isEmpty() ? 0 : k->text().at(0).unicode();
}

QLabel* Etiqueta(QWidget* padre, plataforma::Arreglo<QLabel>& arreglo, int i, const QString& texto, double x, double y,
                 double ancho, double alto, quint32 color, double puntos, bool negrita,
                 Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = arreglo.Agregar(i, new QLabel(texto, padre));
  l->setObjectName(QStringLiteral("%1_%2").arg(arreglo.Nombre()).arg(i));
  l->setAlignment(alineacion);
  if (negrita)
    plataforma::Negrita(l, puntos);
  else {
    QFont f = l->font();
    f.setPointSizeF(puntos);
    l->setFont(f);
  }
  l->setProperty("color", color);
  plataforma::PintarLetra(l, vb::ColorVB(color));
  plataforma::Forma::Colocar(l, x, y, ancho, alto);
  return l;
}

// A caption label of language text n.
QLabel* Titulo(QWidget* padre, plataforma::Arreglo<QLabel>& a, int i, int texto, const char* diseno, double x, double y,
               double ancho, double puntos = 9.75) {
  QLabel* l = Etiqueta(padre, a, i, QString::fromUtf8(diseno), x, y, ancho, 255, kNaranja, puntos, true);
  l->setProperty("Tag", QStringLiteral("!%1").arg(texto));
  return l;
}

QString Texto(int codigo, const char* diseno) { return TextoIdioma(codigo, diseno); }

}  // namespace

// ---------------------------------------------------------------- named places

namespace {

// The window's own places, all within the sales. The client record is the
// records' window: only the program puts it (FijarEnlacesDelPrograma).
frmTicket::Enlaces Propios() {
  frmTicket::Enlaces e;
  e.guardarTicket = [](int modo) { FuncTicket::GuardarTicket(modo); };
  e.abrirComboLoco = [] { frmComboLoco::Abrir(); };
  e.abrirLectura = [](const QString& idTicket) { frmLectura::AbrirLineas(idTicket); };
  return e;
}

// Outside the resets on purpose, like the places themselves.
frmTicket::Enlaces& DelPrograma() {
  static frmTicket::Enlaces e = Propios();
  return e;
}

}  // namespace

// Outside the resets on purpose: the places start as the program's own
// windows (FijarEnlaces keeps only the client and save places of them), and a
// test that puts its own puts them back as it ends.
frmTicket::Enlaces& frmTicket::Enlace() {
  static Enlaces e = DelPrograma();
  return e;
}

void frmTicket::FijarEnlacesDelPrograma(Enlaces e) {
  const Enlaces p = Propios();
  if (!e.guardarTicket) e.guardarTicket = p.guardarTicket;
  if (!e.abrirComboLoco) e.abrirComboLoco = p.abrirComboLoco;
  if (!e.abrirLectura) e.abrirLectura = p.abrirLectura;
  DelPrograma() = e;
  Enlace() = std::move(e);
}

void frmTicket::FijarEnlaces(Enlaces e) {
  if (!e.abrirCliente) e.abrirCliente = DelPrograma().abrirCliente;
  if (!e.guardarTicket) e.guardarTicket = DelPrograma().guardarTicket;
  if (!e.alCargar) e.alCargar = DelPrograma().alCargar;
  if (!e.alDescargar) e.alDescargar = DelPrograma().alDescargar;
  Enlace() = std::move(e);
}

void frmTicket::RegistrarMensajes() {
  frmMsgBox::RegistrarFrame({kFrameLineaInvalida, QStringLiteral("MsgLineaTicketInvalida"), 2100,
                             QStringLiteral("Una línea del ticket no se puede guardar."), frmMsgBox::Botones::Uno});
  frmMsgBox::RegistrarFrame({kFrameAvisoTicket, QStringLiteral("MsgAvisoTicket"), 2101,
                             QStringLiteral("Esta función no se encuentra disponible en esta versión."),
                             frmMsgBox::Botones::Uno});
  // A void is asked first, whatever the level of the user: one mis-tap must
  // not destroy a ticket.
  frmMsgBox::RegistrarFrame({kFramePreguntaAnular, QStringLiteral("MsgPreguntaAnular"), 2867,
                             QStringLiteral("¿Anular este ticket? Quedará anulado y no se podrá cambiar."),
                             frmMsgBox::Botones::Dos});
  frmMsgBox::Registrar(kFramePreguntaAnular, frmMsgBox::Respuesta::Aceptar,
                       {nullptr,
                        [] {
                          if (!plataforma::EstaCargada<frmTicket>()) return;
                          plataforma::Ventana<frmCodSuperv>().NForm = 1;
                          frmCodSuperv::PedirCodigo(nullptr, 1, 1);
                        }},
                       kQuien);
  frmMsgBox::RegistrarFrame({kFrameSalirSinGuardar, QStringLiteral("MsgSalirSinGuardar"), 2868,
                             QStringLiteral("¿Salir del ticket sin guardar? Lo que no se guardó se pierde."),
                             frmMsgBox::Botones::Dos});
  frmMsgBox::Registrar(kFrameSalirSinGuardar, frmMsgBox::Respuesta::Aceptar,
                       {nullptr, [] { FuncTicket::SalirSinGuardar(); }}, kQuien);
  // The same method for both payments: the second becomes the card (cash
  // when the first is already the card, or the question would come back).
  frmMsgBox::Registrar(
      kFramePagoMixto, frmMsgBox::Respuesta::Aceptar,
      {[] {
         if (!plataforma::EstaCargada<frmTicket>()) return;
         frmTicket& f = plataforma::Ventana<frmTicket>();
         const QString tarjeta = NombreFormaPago(kFormaTarjeta);
         f.Text3(0)->setText(f.Text2(0)->text() == tarjeta ? NombreFormaPago(kFormaEfectivo) : tarjeta);
       },
       nullptr},
      kQuien);
}

void frmTicket::Avisar(int frame, const QString& texto) {
  RegistrarMensajes();
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(frame, kQuien);
  // The frame keeps the last text shown in it: without one of its own, its
  // message again.
  const QString mensaje = !texto.isEmpty()               ? texto
                          : frame == kFrameLineaInvalida ? Texto(2100, "Una línea del ticket no se puede guardar.")
                                                         : Texto(2101,
                                                                 "Esta función no se encuentra disponible en "
                                                                 "esta versión.");
  if (QLabel* l = m.TextoFrame(frame)) l->setText(mensaje);
  PilaVentanas::MostrarForm(m);
}

// ---------------------------------------------------------------- load

frmTicket::frmTicket() : Forma(QStringLiteral("frmTicket")) {
  SetCaption(QStringLiteral("32"));
  SetTag(QStringLiteral("!232"));
  plataforma::FondoNegro(this);
}

void frmTicket::Cargar() {
  Move(0, 0, kAncho, kAlto);
  // The lines first: the header and the info bar lie over them, so lines
  // scrolled out of their band go under them.
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  plataforma::FondoNegro(Frame1);
  Frame1->setProperty("top", kTopLineas);
  Frame1->setProperty("alto", kAltoLineas);
  Colocar(Frame1, 375, kTopLineas, kAnchoLineas, kAltoLineas);
  Frame2 = new QFrame(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  plataforma::FondoNegro(Frame2);
  Colocar(Frame2, 105, -15, 11850, 3150);
  Frame3 = new QFrame(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  plataforma::FondoNegro(Frame3);
  Colocar(Frame3, 105, 6885, 13050, 975);

  CrearTitulo(QStringLiteral("Ticket"), 14.25);
  CrearCabecera();
  CrearPagos();
  CrearInfo();

  // The template row: hidden, never edited; a line takes its columns.
  for (int k = 0; k < kCajasLinea; ++k) {
    QLineEdit* t = Text1.Agregar(k, new QLineEdit(Frame1));
    t->setObjectName(QStringLiteral("Text1_%1").arg(k));
    t->setProperty("Tag", QString::number(k));
    t->setFrame(false);
    QFont f = t->font();
    f.setPointSizeF(8.25);
    t->setFont(f);
    Colocar(t, kColumnas[k].x, -300, kColumnas[k].ancho, kAltoCaja);
    t->hide();
  }

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  // The shared layout paints every label orange: values go back to theirs.
  for (plataforma::Arreglo<QLabel>* a : {&Label1, &Label2, &Label3, &Label4})
    for (int i : a->Indices())
      if (QLabel* l = (*a)(i); l->property("color").isValid())
        plataforma::PintarLetra(l, vb::ColorVB(l->property("color").toUInt()));
  if (lblTitulo) plataforma::PintarLetra(lblTitulo, vb::ColorVB(vb::RGB(128, 255, 255)));
  for (QLineEdit* t : {Text2(0), Text2(1), Text3(0), Text3(1)}) plataforma::PintarFondo(t, kFocoPago);
  for (int i = 0; i < 3; ++i) {
    plataforma::PintarFondo(Text5(i), kNegro);
    plataforma::PintarLetraCaja(Text5(i), Qt::white);
  }

  FotA.clear();
  FotD.clear();
  Timer1.setInterval(300);
  connect(&Timer1, &QTimer::timeout, this,
          [this] { plataforma::Protegido("frmTicket / Timer1 / Timer", [&] { Parpadear(); }); });

  RegistrarMensajes();
  frmCodSuperv::RegistrarAnularTicket([] {
    if (plataforma::EstaCargada<frmTicket>()) plataforma::Ventana<frmTicket>().Anular();
  });
  // The client record's hand-backs while this window is loaded.
  if (Enlace().alCargar) Enlace().alCargar(*this);
}

void frmTicket::PonerCliente(const ClienteEntregado& c) {
  Label2(3)->setText(c.id);
  Label2(4)->setText(c.nombre);
  Label2(7)->setText(c.apellido);
  Label2(8)->setText(c.telefono);
}

ClienteEntregado frmTicket::ClienteMostrado() const {
  ClienteEntregado c;
  c.id = Label2(3)->text();
  c.nombre = Label2(4)->text();
  c.apellido = Label2(7)->text();
  c.telefono = Label2(8)->text();
  return c;
}

void frmTicket::CrearCabecera() {
  QWidget* p = Frame2;
  const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
  Titulo(p, Label1, 0, 265, "Ticket", 150, 420, 3000, 11.25);
  Titulo(p, Label1, 4, 269, "Cliente", 3450, 420, 3000, 11.25);
  Titulo(p, Label1, 9, 274, "Caja", 7200, 420, 2400, 11.25);
  Titulo(p, Label1, 16, 281, "Pago", 9930, 420, 1800, 11.25);
  Titulo(p, Label1, 8, 273, "Items", 150, 2565, 3000, 11.25);

  struct Par {
    int cap, texto;
    const char* diseno;
    plataforma::Arreglo<QLabel>* valores;
    int valor;
    double x, y;
  };
  const Par pares[] = {
      {1, 266, "Nro. Ticket:", &Label2, 0, 150, 750}, {2, 267, "Estado:", &Label2, 1, 150, 1050},
      {3, 268, "Fecha:", &Label2, 2, 150, 1350},      {19, 284, "Apertura", &Label3, 0, 150, 1650},
      {20, 285, "Tiempo:", &Label3, 1, 150, 1950},    {5, 270, "ID Cliente:", &Label2, 3, 3450, 750},
      {6, 271, "Nombre:", &Label2, 4, 3450, 1050},    {7, 272, "Apellido:", &Label2, 7, 3450, 1350},
      {24, 205, "Teléfono:", &Label2, 8, 3450, 1650},
  };
  for (const Par& d : pares) {
    Titulo(p, Label1, d.cap, d.texto, d.diseno, d.x, d.y, 1500);
    // A long name is read from its start.
    plataforma::RecortarAlFinal(
        Etiqueta(p, *d.valores, d.valor, QString(), d.x + 1550, d.y, 1950, 255, kBlanco, 9.75, true));
  }
  Titulo(p, Label1, 25, 496, "Guardarropas", 3450, 1980, 1550);
  Etiqueta(p, Label2, 9, QString(), 5000, 1950, 1100, 315, kBlanco, 12, true, derecha);
  Etiqueta(p, Label2, 6, QString(), 150, 2280, 6900, 255, kAmarilloClaro, 9.75, true);
  Etiqueta(p, Label2, 5, QStringLiteral("0"), 0, 0, 300, 255, kBlanco, 9.75, false)->hide();

  // The cash block.
  Titulo(p, Label1, 31, 659, "Sub-Total", 7200, 750, 1200);
  Etiqueta(p, Label1, 30, QStringLiteral("0.00"), 8400, 750, 1450, 285, kRojoImporte, 11.25, true, derecha);
  Titulo(p, Label1, 27, 658, "Impuestos", 7200, 1050, 1200);
  Etiqueta(p, Label1, 26, QStringLiteral("0.00"), 8400, 1050, 1450, 255, kRojoImpuestos, 8.25, true, derecha);
  Titulo(p, Label1, 10, 275, "TOTAL", 7200, 1350, 1200);
  Etiqueta(p, Label1, 13, QStringLiteral("0.00"), 8100, 1320, 1750, 360, kRojoImporte, 14.25, true, derecha);
  Titulo(p, Label1, 11, 276, "Pagado", 7200, 1740, 1200);
  Etiqueta(p, Label1, 14, QStringLiteral("0.00"), 8400, 1710, 1450, 315, kAzulPagado, 12, true, derecha);
  Titulo(p, Label1, 12, 277, "DEBE", 7200, 2040, 1200);
  Etiqueta(p, Label1, 15, QStringLiteral("0.00"), 8400, 2010, 1450, 315, vb::RGB(0, 192, 0), 12, true, derecha);
  // Design leftovers nothing writes.
  for (int i : {28, 29}) Etiqueta(p, Label1, i, QString(), 0, 0, 100, 100, kBlanco, 8.25, false)->hide();

  // Column headings, over their columns.
  for (int k = 0; k < kCajasLinea; ++k) {
    const double x = 270 + (k == kCantUs ? kColumnas[kCantComp].x : kColumnas[k].x);
    const double ancho = k == kCantUs ? kColumnas[kCantComp].ancho : kColumnas[k].ancho;
    QLabel* h = Etiqueta(p, Label4, k, QString(), x, 2865, ancho, 270, kBlanco, 7.5, false,
                         Qt::AlignHCenter | Qt::AlignVCenter);
    h->setProperty("Tag", QStringLiteral("!%1").arg(kColumnas[k].titulo));
    h->setFrameShape(QFrame::Box);
    h->setAutoFillBackground(true);
    QPalette pal = h->palette();
    pal.setColor(QPalette::Window, vb::ColorVB(vb::RGB(64, 64, 64)));
    h->setPalette(pal);
  }
  // The quantity-used heading lies under the quantity-bought one.
  Label4(kCantUs)->lower();
}

void frmTicket::CrearPagos() {
  auto caja = [this](plataforma::Arreglo<QLineEdit>& a, int i, QWidget* padre, const QString& texto, double x, double y,
                     bool derecha) {
    QLineEdit* t = a.Agregar(i, new QLineEdit(texto, padre));
    t->setObjectName(QStringLiteral("%1_%2").arg(a.Nombre()).arg(i));
    t->setFrame(false);
    plataforma::Negrita(t);
    if (derecha) t->setAlignment(Qt::AlignRight);
    if (derecha) CajasTexto::Numerica(t);  // the amount: the digits pad, a tap selects it
    Colocar(t, x, y, 900, 315);
    t->installEventFilter(this);
    return t;
  };
  const QString efectivo = [] {
    try {
      const QString n = NombreFormaPago(kFormaEfectivo);
      if (!n.isEmpty()) return n;
    } catch (const std::exception&) {
    }
    return QStringLiteral("Efectivo");
  }();
  Titulo(Frame2, Label1, 17, 282, "Forma de Pago:", 9930, 780, 1900, 8.25);
  Titulo(Frame2, Label1, 18, 283, "Importe:", 9930, 1365, 1900, 8.25);
  caja(Text2, 0, Frame2, efectivo, 10950, 1020, false);
  caja(Text2, 1, Frame2, QStringLiteral("0.00"), 10950, 1605, true);
  // The second payment lies on the window itself, beside the toolbar.
  Titulo(this, Label1, 23, 282, "Forma de Pago:", 13545, 780, 1500, 8.25);
  Titulo(this, Label1, 22, 283, "Importe:", 13545, 1380, 1500, 8.25);
  caja(Text3, 0, this, efectivo, 13545, 1020, false);
  caja(Text3, 1, this, QStringLiteral("0.00"), 13545, 1620, true);
  for (QWidget* w : {static_cast<QWidget*>(Text3(0)), static_cast<QWidget*>(Text3(1)),
                     static_cast<QWidget*>(Label1(23)), static_cast<QWidget*>(Label1(22))})
    w->hide();

  QCheckBox* c = Check1.Agregar(0, new QCheckBox(QStringLiteral("Habilitar Pago Mixto"), Frame2));
  c->setObjectName(QStringLiteral("Check1_0"));
  c->setProperty("Tag", QStringLiteral("!505"));
  QFont fc = c->font();
  // Half a point under the payment captions: its caption fits between the
  // amount due and the frame's edge.
  fc.setPointSizeF(7.5);
  c->setFont(fc);
  plataforma::PintarLetra(c, vb::ColorVB(kBlanco));
  Colocar(c, 9930, 2010, 1900, 285);

  for (QLineEdit* t : {Text2(1), Text3(1)})
    connect(t, &QLineEdit::textChanged, this,
            [this] { plataforma::Protegido("frmTicket / Text2 / Change", [&] { RecalcularPagado(); }); });
  for (QLineEdit* t : {Text2(0), Text3(0)})
    connect(t, &QLineEdit::textChanged, this,
            [this] { plataforma::Protegido("frmTicket / Text3 / Change", [&] { CambioTipoPago(); }); });
  connect(c, &QCheckBox::stateChanged, this,
          [this] { plataforma::Protegido("frmTicket / Check1 / Click", [&] { CambioMixto(); }); });
}

void frmTicket::CrearInfo() {
  Titulo(Frame3, Label1, 21, 286, "F2 - Detección Barras", 180, 150, 4155, 8.25);
  const double xs[] = {180, 4455, 8730};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* t = Text5.Agregar(i, new QLineEdit(Frame3));
    t->setObjectName(QStringLiteral("Text5_%1").arg(i));
    t->setFrame(false);
    t->setReadOnly(true);
    plataforma::Negrita(t, 8.25);
    Colocar(t, xs[i], 585, 4155, 300);
    t->installEventFilter(this);
  }
}

Botonera::Diseno frmTicket::Diseno() const {
  Botonera::Diseno d;
  const int titulos[] = {496, 100, 101, 94, 95, 96, 97, 98, 551, 552};
  const double x[] = {785, 785, 785, 886, 886, 886, 886, 886, 886, 886};
  const double y[] = {297, 347, 397, 172, 222, 372, 422, 472, 322, 272};
  // The masks of the layout are the ones on offer now (PonerBotones): the
  // toolbar may be laid out before or after the ticket is filled.
  const QStringList grandes = Mascara(diez_).split(QChar(','));
  for (int i = 0; i < 10; ++i)
    d.grandes.push_back({Idioma.value(titulos[i]), x[i], y[i], grandes.value(i) == QStringLiteral("1")});
  // The way out without saving, under the client's buttons.
  d.grandes.push_back({TextoIdioma(2866, "Salir"), 785, 447, true});
  const QStringList chicos = MascaraChicos().split(QChar(','));
  const char* const nombres[] = {"Cmb1", "Cmb2", "Flu3", "Fld4"};
  const double cx[] = {800, 966, 805, 805};
  const double cy[] = {68, 68, 217, 257};
  for (int i = 0; i < 4; ++i)
    d.chicos.push_back({QString::fromLatin1(nombres[i]), cx[i], cy[i], chicos.value(i) == QStringLiteral("1")});
  return d;
}

QString frmTicket::Mascara(const QString& diez) { return diez + QStringLiteral(",1"); }

QString frmTicket::MascaraChicos() const {
  const bool pagos = !soloLectura_;
  const bool mixto = pagos && Check1.Existe(0) && Check1(0)->isChecked();
  return QStringLiteral("%1,%2,1,1").arg(pagos ? 1 : 0).arg(mixto ? 1 : 0);
}

void frmTicket::PonerBotones(const QString& diez, bool soloLectura) {
  diez_ = diez;
  soloLectura_ = soloLectura;
  EnviarMascaras();
}

// Both masks, every entry, every time: a mask the toolbar holds until it is
// laid out replaces the layout's, and an entry left out hides its button.
void frmTicket::EnviarMascaras() {
  if (!SFBotonera) return;
  const QString grandes = Mascara(diez_), chicos = MascaraChicos();
  const QString enviadas = grandes + QChar('/') + chicos;
  if (enviadas == enviadas_) return;
  enviadas_ = enviadas;
  Botonera::CambiarMascaras(*SFBotonera, grandes, chicos);
}

void frmTicket::AlDescargar() {
  Timer1.stop();
  if (Enlace().alDescargar) Enlace().alDescargar();
}

// ---------------------------------------------------------------- lines

void frmTicket::AgregarLinea(int n) {
  if (n < 1 || Text1.Existe(Indice(n, 0)))
    throw std::logic_error("la línea " + std::to_string(n) + " del ticket ya existe");
  const double top = (kAltoCaja - 20) * n - 300;
  const double alto = Frame1->property("alto").toDouble() + kAltoCaja;
  Frame1->setProperty("alto", alto);
  Colocar(Frame1, 375, Frame1->property("top").toDouble(), kAnchoLineas, alto);
  // The boxes of a line removed before serve again, as new: a ticket loaded
  // anew does not build its hundred boxes from nothing.
  std::array<QLineEdit*, kCajasLinea> cajas{};
  if (!reserva_.empty()) {
    cajas = reserva_.back();
    reserva_.pop_back();
  }
  const QFont fuente = Text1(0)->font();
  for (int k = 0; k < kCajasLinea; ++k) {
    const int i = Indice(n, k);
    const std::uint32_t fondo = kColumnas[k].fondo ? kColumnas[k].fondo : FondoSistema();
    QLineEdit* t = cajas[k];
    if (t) {
      const QSignalBlocker b(t);
      t->clear();
      t->setReadOnly(SeCalcula(k));
    } else {
      t = new QLineEdit(Frame1);
      t->setFrame(false);
      t->setFont(fuente);
      t->setProperty("Tag", QString::number(k));
      // A text longer than its column is read from its start, whole while
      // the box has the focus.
      plataforma::RecortarAlFinal(t);
      plataforma::PintarCaja(t, QApplication::palette().color(QPalette::Text), fondo);
      if (k >= kPrecio && k <= kDescuento) CajasTexto::Numerica(t);  // price, quantities, discount
      if (SeCalcula(k)) {
        // Worked out, never typed: no caret, and a tap leaves the focus (and
        // the keyboard's keys) in the box that takes them.
        CajasTexto::SoloLectura(t);
      }
      t->installEventFilter(this);
      connect(t, &QLineEdit::textChanged, this, [this, t] {
        const int indice = IndiceDe(t);
        if (indice >= 0) Cambio(indice);
      });
    }
    Text1.Agregar(i, t);
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setAlignment(Qt::AlignLeft);
    Colocar(t, kColumnas[k].x, top, kColumnas[k].ancho, kAltoCaja);
    plataforma::PintarFondo(t, fondo);
    t->show();
  }
  Text1(Indice(n, kCantUs))->stackUnder(Text1(Indice(n, kCantComp)));
}

void frmTicket::QuitarLinea() {
  const int n = LineasTicket;
  if (n < 1) return;
  std::array<QLineEdit*, kCajasLinea> cajas{};
  for (int k = 0; k < kCajasLinea; ++k) {
    const int i = Indice(n, k);
    if (!Text1.Existe(i)) continue;
    cajas[k] = Text1(i);
    if (cajas[k]->hasFocus()) setFocus();
    cajas[k]->hide();
    // Out of the array: the line no longer exists for anyone.
    Text1.Agregar(i, nullptr);
  }
  reserva_.push_back(cajas);
}

void frmTicket::EncogerLineas() {
  Frame1->setProperty("alto", kAltoLineas);
  Colocar(Frame1, 375, TopLineas(), kAnchoLineas, kAltoLineas);
}

double frmTicket::TopLineas() const { return Frame1->property("top").toDouble(); }
double frmTicket::AltoLineas() const { return Frame1->property("alto").toDouble(); }

int frmTicket::IndiceDe(const QObject* o) const {
  const QVariant tag = o->property("Tag");
  if (!tag.isValid() || o->parent() != Frame1) return -1;
  const int k = tag.toInt();
  for (int n = 1; n <= LineasTicket; ++n)
    if (Text1.Existe(Indice(n, k)) && Text1(Indice(n, k)) == o) return Indice(n, k);
  return -1;
}

// A box becomes the picker's target: its text is where the wheel starts,
// and it is emptied for the choice (which runs its rule).
void frmTicket::Objetivo(QLineEdit* t) {
  TextoAnterior = t->text();
  CtrlDestino = t;
  t->setText(QString());
}

void frmTicket::Alinear(QLineEdit* t) { t->setAlignment(Qt::AlignRight); }

// Every change of a line box runs its column's rule; a step that fails is
// logged and the rules go on.
void frmTicket::Cambio(int indice) {
  const int n = indice / kCajasLinea, k = indice % kCajasLinea;
  if (n < 1 || !Text1.Existe(indice)) return;
  QLineEdit* t = Text1(indice);
  const QString texto = t->text();
  // Written by code, a box shows its text from the start, as typed ones do.
  if (!t->hasFocus()) t->setCursorPosition(0);
  // A whole line being written brings its used quantity and totals after
  // the price, quantities and discount: their rules would only write what
  // is written over next.
  if (CargandoTicket[0] == 1 && k >= kPrecio && k <= kDescuento) {
    Alinear(t);
    return;
  }
  switch (k) {
    case kEmp:
      if (texto.isEmpty()) return;
      ComboDesdeTicket = 0;
      // The queue, the board and the commissions match lines by nick: a
      // name written here (a first name, a typed text) becomes the nick.
      if (CargandoTicket[0] == 0) {
        plataforma::Protegido("frmTicket / Text1 / Change", [&] {
          const QString nick = NickDeLinea(texto);
          if (nick != texto) t->setText(nick);
        });
      }
      return;
    case kTipoServ:
      plataforma::Protegido("frmTicket / Text1 / Change", [&] { CambioTipo(n); });
      return;
    case kDescrip:
      // A picker cancelled gives the box its text back: the line keeps its
      // price, quantities, discount and times.
      if (FuncCombo::RestaurandoDestino()) return;
      plataforma::Protegido("frmTicket / Text1 / Change", [&] { CambioDescripcion(n); });
      return;
    case kPrecio:
      if (texto.isEmpty()) return;
      plataforma::Protegido("frmTicket / Text1 / Change",
                            [&] { Text1(Indice(n, kCantUs))->setText(Text1(Indice(n, kCantComp))->text()); });
      AplicarRegla(n);
      Alinear(t);
      return;
    case kCantComp:
      plataforma::Protegido("frmTicket / Text1 / Change", [&] { Text1(Indice(n, kCantUs))->setText(texto); });
      Alinear(t);
      return;
    case kCantUs:
    case kDescuento:
      if (texto.isEmpty()) return;
      AplicarRegla(n);
      Alinear(t);
      return;
    case kTotal:
      Alinear(t);
      return;
    case kTotalComis:
      plataforma::Protegido("frmTicket / Text1 / Change", [&] { RecalcularTotales(); });
      Alinear(t);
      return;
    default:
      return;
  }
}

void frmTicket::AplicarRegla(int n) {
  plataforma::Protegido("frmTicket / Text1 / Change", [&] {
    // A debt paid carries no parts: the total counts its price. Its parts
    // often hold "0.00" already, and writing the same text changes nothing,
    // so the totals follow its price here.
    if (Text1(Indice(n, kTipoServ))->text() == kTipoPagoCuenta) {
      Text1(Indice(n, kTotal))->setText(QStringLiteral("0.00"));
      Text1(Indice(n, kTotalComis))->setText(QStringLiteral("0.00"));
      RecalcularTotales();
      return;
    }
    const ReglaAplicada r = ReglaLinea(Text1(Indice(n, kPrecio))->text(), Text1(Indice(n, kDescuento))->text(),
                                       Text1(Indice(n, kCantUs))->text(), TasaImpuesto);
    Text1(Indice(n, kTotal))->setText(r.impuesto);
    Text1(Indice(n, kTotalComis))->setText(r.neto);
  });
}

// A type chosen for a line being built opens the items of that type.
void frmTicket::CambioTipo(int n) {
  const QString tipo = Text1(Indice(n, kTipoServ))->text();
  if (tipo.isEmpty() || CargandoTicket[0] == 1 || CargandoTicket[1] == 1) return;
  if (!Text1(Indice(n, kDescrip))->text().isEmpty()) return;
  QPointer<QLineEdit> descripcion = Text1(Indice(n, kDescrip));
  const QString tabla = TablaDeTipo(Maestros::SiglaTipoServ(tipo));
  Seguir([this, descripcion, tabla] {
    if (!descripcion) return;
    Objetivo(descripcion);
    FuncCombo::ElegirItemPorCat(tabla);
  });
  plataforma::EjecutarEventosPendientes();
}

// The item lookup: a description fills the line from the catalogue, then the
// professional picker follows when the line has none.
void frmTicket::CambioDescripcion(int n) {
  const QString texto = Text1(Indice(n, kDescrip))->text();
  if (CargandoTicket[0] == 1 || texto.isEmpty()) return;
  const QTime ahora = QTime::currentTime();
  Text1(Indice(n, kSTime))->setText(vb::TextoHora(ahora));
  const std::optional<ItemTicket> item = BuscarItem(texto, Label2(3)->text());
  if (!item) return;
  // Each write runs its box's rule at once: the quantity is copied into the
  // quantity used, the price and the discount apply the line rule.
  Text1(Indice(n, kFTime))->setText(vb::TextoHora(FinDeItem(*item, ahora)));
  Text1(Indice(n, kCantComp))->setText(item->cantidad);
  Text1(Indice(n, kPrecio))->setText(item->precio);
  Text1(Indice(n, kTipoServ))->setText(item->tipo);
  Text1(Indice(n, kIdServ))->setText(item->id);
  Text1(Indice(n, kDescuento))->setText(item->descuento);
  Text1(Indice(n, kCantUs))->setText(Text1(Indice(n, kCantComp))->text());
  plataforma::EjecutarEventosPendientes();
  if (CargandoTicket[1] == 1 || !Text1.Existe(Indice(n, kEmp))) return;
  if (!Text1(Indice(n, kEmp))->text().isEmpty()) return;
  QPointer<QLineEdit> profesional = Text1(Indice(n, kEmp));
  const QString servicio = item->servicio ? item->id : QString();
  Seguir([this, profesional, servicio] {
    if (!profesional || !profesional->text().isEmpty()) return;
    Objetivo(profesional);
    FuncCombo::ElegirProfesional(servicio);
  });
}

// The next picker of a line being built. When the choice came from the wheel
// it opens once the wheel has closed (the wheel closes after it writes, and
// would take the next one with it); otherwise at once.
void frmTicket::Seguir(const std::function<void()>& abrir, int esperas) {
  const plataforma::Forma* arriba = PilaVentanas::VentanaActiva();
  if (arriba && arriba->Name() == QStringLiteral("frmCombo")) {
    // A wheel that stays open (another choice under way) drops the step.
    if (esperas < 50) QTimer::singleShot(0, this, [this, abrir, esperas] { Seguir(abrir, esperas + 1); });
    return;
  }
  plataforma::Protegido("frmTicket / Text1 / Change", abrir);
}

// ---------------------------------------------------------------- cash block

void frmTicket::PonerEtiqueta(QLabel* l, const QString& texto) {
  if (!l || l->text() == texto) return;
  l->setText(texto);
  if (l == Label2(5)) {
    if (vb::Val(texto) > 0) {
      RecalcularTotales();
    } else {
      Label1(26)->setText(QStringLiteral("0.00"));
      Label1(30)->setText(QStringLiteral("0.00"));
      PonerEtiqueta(Label1(13), QStringLiteral("0.00"));
    }
  } else if (l == Label1(13) || l == Label1(14)) {
    const Saldo s = VueltoODeuda(Dinero::CentavosTexto(Label1(13)->text()), Dinero::CentavosTexto(Label1(14)->text()));
    Label1(12)->setText(s.vuelto ? Texto(630, "VUELTO") : Texto(277, "DEBE"));
    Label1(15)->setText(Dinero::Texto(s.importe));
  } else if (l == Label2(1)) {
    if (const int hint = TextoHintStatus(texto)) Label2(6)->setText(Idioma.value(hint));
  }
}

void frmTicket::RecalcularTotales() {
  std::vector<LineaTicket> lineas;
  const int n = int(vb::Val(Label2(5)->text()));
  for (int i = 1; i <= n; ++i) {
    if (!Text1.Existe(Indice(i, kTotalComis))) continue;
    LineaTicket& l = lineas.emplace_back();
    for (int k : {int(kTipoServ), int(kPrecio), int(kTotal), int(kTotalComis)})
      if (Text1.Existe(Indice(i, k))) l[k] = Text1(Indice(i, k))->text();
  }
  const Totales t = SumarTotales(lineas);
  Label1(26)->setText(Dinero::Texto(t.impuesto));
  Label1(30)->setText(Dinero::Texto(t.neto));
  PonerEtiqueta(Label1(13), Dinero::Texto(t.total));
}

void frmTicket::RecalcularPagado() {
  const qint64 pagado = ImportePagado(Text2(1)->text(), Text3(1)->text(), Check1(0)->isChecked());
  PonerEtiqueta(Label1(14), Dinero::Texto(pagado));
}

void frmTicket::CambioTipoPago() {
  if (!Check1(0)->isChecked() || Text3(0)->text() != Text2(0)->text()) return;
  RegistrarMensajes();
  frmMsgBox::MostrarFrame(kFramePagoMixto, frmMsgBox::Botones::Uno, kQuien);
  plataforma::EjecutarEventosPendientes();
}

void frmTicket::CambioMixto() {
  const bool mixto = Check1(0)->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Text3(0)), static_cast<QWidget*>(Text3(1)),
                     static_cast<QWidget*>(Label1(23)), static_cast<QWidget*>(Label1(22))})
    w->setVisible(mixto);
  // The second payment's picker follows the box.
  EnviarMascaras();
  RecalcularPagado();
}

void frmTicket::AbrirSelectorPago(QLineEdit* t) {
  TextoAnterior = t->text();
  t->setText(QString());
  CtrlDestino = t;
  FuncCombo::ElegirFormaPago(QStringLiteral("tblFPagos"));
}

// ---------------------------------------------------------------- info bar, clock

void frmTicket::Parpadear() {
  const bool vuelto = Label1(12)->text() == Texto(630, "VUELTO");
  for (int i = 0; i < 3; ++i) {
    QLineEdit* t = Text5(i);
    if (t->property("purpura").toBool()) {
      t->setProperty("purpura", false);
      plataforma::PintarLetraCaja(t, Qt::white);
      plataforma::PintarLetra(Label2(9), Qt::white);
    } else {
      t->setProperty("purpura", true);
      plataforma::PintarLetraCaja(t, vb::ColorVB(kPurpura));
      if (vuelto) plataforma::PintarLetra(Label2(9), Qt::black);
    }
  }
}

void frmTicket::Activar() {
  Frame1->setProperty("top", kTopLineas);
  Colocar(Frame1, 375, kTopLineas, kAnchoLineas, Frame1->property("alto").toDouble());
  Timer1.start(300);
  if (QPointer<QLineEdit> caja = std::exchange(cajaRechazada_, nullptr); caja && caja->isVisible())
    caja->setFocus(Qt::OtherFocusReason);
}

void frmTicket::Segundo(const QDateTime& ahora) {
  Label3(1)->setText(TiempoTranscurrido(FechaTicket, Label3(0)->text(), ahora));
}

void frmTicket::Desplazar(double paso) {
  const double top = Frame1->property("top").toDouble() + paso;
  Frame1->setProperty("top", top);
  Colocar(Frame1, 375, top, kAnchoLineas, Frame1->property("alto").toDouble());
}

// ---------------------------------------------------------------- keys and focus

void frmTicket::changeEvent(QEvent* e) {
  Forma::changeEvent(e);
  // Enabled again: the window above it closed.
  if (e->type() == QEvent::EnabledChange && isEnabled() && isVisible()) Activar();
}

void frmTicket::showEvent(QShowEvent* e) {
  Forma::showEvent(e);
  Activar();
}

void frmTicket::keyPressEvent(QKeyEvent* k) {
  if (k->key() == Qt::Key_F2) {
    Accion(Orden::kLectura);
    return;
  }
  Forma::keyPressEvent(k);
}

bool frmTicket::eventFilter(QObject* o, QEvent* e) {
  // A ticket of ten lines holds over a hundred boxes, each sent a score of
  // events as it is made: only keys and focus are looked at.
  const QEvent::Type tipo = e->type();
  if (tipo != QEvent::KeyPress && tipo != QEvent::FocusIn && tipo != QEvent::FocusOut) return Forma::eventFilter(o, e);
  auto* t = qobject_cast<QLineEdit*>(o);
  if (!t) return Forma::eventFilter(o, e);
  const int indice = IndiceDe(o);
  const bool pago = t == Text2(0) || t == Text2(1) || t == Text3(0) || t == Text3(1);
  const bool info = Text5.Existe(0) && (t == Text5(0) || t == Text5(1) || t == Text5(2));
  if (indice < 0 && !pago && !info) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_F2) {
        Accion(Orden::kLectura);
        return true;
      }
      bool comer = false;
      plataforma::Protegido("frmTicket / Text1 / KeyPress", [&] {
        if (info)
          comer = k->key() == Qt::Key_Delete || plataforma::EsTeclaDeCaracter(k);
        else if (pago)
          comer = TeclaPago(t, k);
        else
          comer = TeclaLinea(indice, k);
      });
      return comer;
    }
    case QEvent::FocusIn:
      if (info) {
        Timer1.stop();
        plataforma::EjecutarEventosPendientes();
        for (int i = 0; i < 3; ++i) {
          Text5(i)->setProperty("purpura", false);
          plataforma::PintarLetraCaja(Text5(i), Qt::white);
        }
        break;
      }
      if (indice >= 0) colorGuardado_ = QString::number(vb::DesdeQColor(t->palette().color(QPalette::Base)));
      plataforma::PintarFondo(t, plataforma::kCajaConFoco);
      CajasTexto::SeleccionarAlEntrar(t);
      break;
    case QEvent::FocusOut:
      RecordarFoco(t);
      if (info) break;
      FuncSql::QuitarApostrofo(t);
      if (pago) {
        plataforma::PintarFondo(t, kFocoPago);
        if (t == Text2(1) || t == Text3(1)) t->setText(TextoAlSalir(kPrecio, t->text()));
        break;
      }
      plataforma::PintarFondo(t, colorGuardado_.isEmpty() ? FondoSistema() : colorGuardado_.toUInt());
      plataforma::Protegido("frmTicket / Text1 / LostFocus", [&] {
        const QString nuevo = TextoAlSalir(indice % kCajasLinea, t->text());
        if (nuevo != t->text()) t->setText(nuevo);
      });
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}

// True when the key is dropped.
bool frmTicket::TeclaLinea(int indice, QKeyEvent* k) {
  if (soloLectura_) return k->key() == Qt::Key_Delete || plataforma::EsTeclaDeCaracter(k);
  const int n = indice / kCajasLinea, col = indice % kCajasLinea;
  if (k->key() == Qt::Key_Delete) return !(col >= kPrecio && col <= kDescuento);
  if (!plataforma::EsTeclaDeCaracter(k)) return false;
  const int codigo = CodigoTecla(k);
  if (codigo == 13) {
    CajasTexto::FiltrarNumerico(13);
    return true;
  }
  switch (col) {
    case kEmp:
      Objetivo(Text1(indice));
      FuncCombo::ElegirProfesional(QString());
      return true;
    case kIdServ:
    case kDescrip:
      Objetivo(Text1(Indice(n, kDescrip)));
      FuncCombo::ElegirItemPorCat(TablaDeTipo(Maestros::SiglaTipoServ(Text1(Indice(n, kTipoServ))->text())));
      return true;
    case kTipoServ:
      Objetivo(Text1(indice));
      FuncCombo::ElegirTipoServ(QStringLiteral("tblTipoServ"));
      return true;
    case kPrecio:
    case kCantComp:
    case kCantUs:
    case kDescuento:
      // The desk writes the decimal mark as a comma or a point.
      if (codigo == ',') return false;
      return CajasTexto::FiltrarNumerico(codigo) == 0;
    default:
      return true;
  }
}

bool frmTicket::TeclaPago(QLineEdit* t, QKeyEvent* k) {
  if (soloLectura_) return k->key() == Qt::Key_Delete || plataforma::EsTeclaDeCaracter(k);
  const bool tipo = t == Text2(0) || t == Text3(0);
  if (k->key() == Qt::Key_Delete) return tipo;
  if (!plataforma::EsTeclaDeCaracter(k)) return false;
  if (tipo) {
    SFBotonera_FSCommand(t == Text2(0) ? Orden::kTipoPago1 : Orden::kTipoPago2);
    return true;
  }
  if (CodigoTecla(k) == ',') return false;
  return CajasTexto::FiltrarNumerico(CodigoTecla(k)) == 0;
}

// ---------------------------------------------------------------- commands

void frmTicket::SFBotonera_FSCommand(const QString& comando, const QString&) {
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

void frmTicket::Accion(const QString& c) {
  VistaTicket v(*this);
  if (c == Orden::kTipoPago1 || c == Orden::kTipoPago2) {
    if (!soloLectura_) AbrirSelectorPago(c == Orden::kTipoPago1 ? Text2(0) : Text3(0));
    return;
  }
  if (c == Orden::kFlechaAbajo) {
    // The later lines, until the last one is above the info bar.
    if (Frame1->property("top").toDouble() + Frame1->property("alto").toDouble() > 6885) Desplazar(-kPasoScroll);
    return;
  }
  if (c == Orden::kFlechaArriba) {
    // Back towards line 1, which sits right under the header.
    if (-15 + 3150 > Frame1->property("top").toDouble()) Desplazar(kPasoScroll);
    return;
  }
  if (c == Orden::kLectura) {
    if (soloLectura_) return;
    CargandoTicket[0] = 0;
    if (Enlace().abrirLectura) Enlace().abrirLectura(Label2(0)->text());
    return;
  }
  const bool cliente = c == Orden::kCliente || c == Orden::kFichaColor;
  if (soloLectura_) {
    // Only the client, the photos and leaving.
    if (cliente)
      AbrirCliente(c == Orden::kFichaColor);
    else if (c == Orden::kAntesDespues)
      Fotos();
    else if (c == Orden::kCobrar || c == Orden::kSalir)
      PilaVentanas::CerrarForm(*this);
    return;
  }
  if (c == Orden::kGuardarropas) {
    TextoAnterior = Label2(9)->text();
    CtrlDestino = Label2(9);
    frmTextBox::Pedir(frmTextBox::kTextoControl, Label2(9)->text());
  } else if (cliente) {
    AbrirCliente(c == Orden::kFichaColor);
  } else if (c == Orden::kAgregarItem) {
    CargandoTicket[0] = 0;
    ComboDesdeTicket = 1;
    v.NuevaLinea();
    plataforma::EjecutarEventosPendientes();
    if (Enlace().abrirComboLoco) {
      Enlace().abrirComboLoco();
    } else {
      // Without the quick picker the line is built by the pickers' chain:
      // type, item, professional.
      Objetivo(Text1(Indice(LineasTicket, kTipoServ)));
      FuncCombo::ElegirTipoServ(QStringLiteral("tblTipoServ"));
    }
  } else if (c == Orden::kQuitarItem) {
    ComboDesdeTicket = 0;
    v.QuitarUltimaLinea();
    NuevoCliDesdeTicket = 0;
  } else if (c == Orden::kGuardar || c == Orden::kCobrar) {
    Guardar(c == Orden::kGuardar ? 1 : 2);
  } else if (c == Orden::kAnular) {
    Timer1.stop();
    PreguntarAnular();
  } else if (c == Orden::kSalir) {
    RegistrarMensajes();
    frmMsgBox::MostrarFrame(kFrameSalirSinGuardar, frmMsgBox::Botones::Dos, kQuien);
  } else if (c == Orden::kAntesDespues) {
    Fotos();
  } else if (c == Orden::kPagoCuenta) {
    PagoCuenta();
  }
}

// Every number the desk typed, read once by its rule: the boxes of every line
// and the payments. The first one that does not read is named, with the focus
// on it, and nothing is handed on.
bool frmTicket::LeerCajas() {
  Leido.reset();
  const std::vector<LineaTicket> lineas = VistaTicket(*this).TodasLasLineas();
  if (const std::optional<RechazoLinea> r = RevisarLineas(lineas, TasaImpuesto)) {
    QLineEdit* caja = Text1.Existe(Indice(r->linea, r->caja)) ? Text1(Indice(r->linea, r->caja)) : nullptr;
    cajaRechazada_ = caja;
    if (r->leido.falla != Tecleo::Falla::Ninguna && r->caja >= kPrecio) {
      AvisoTecleo::Avisar(r->leido, r->regla, NombreCajaLinea(r->linea, r->caja), caja, kQuien);
    } else {
      if (caja) caja->setFocus(Qt::OtherFocusReason);
      Avisar(kFrameLineaInvalida, r->mensaje);
    }
    return false;
  }
  LecturaTicket v;
  for (const LineaTicket& l : lineas) v.lineas.push_back(LeerLinea(l).valores);
  cajaRechazada_ = Text2(1);
  const std::optional<qint64> p1 =
      AvisoTecleo::LeerCaja(Text2(1), ReglaPago(), TextoIdioma(2863, "Importe del pago"), kQuien);
  if (!p1) return false;
  v.pago1 = *p1;
  if (Check1(0)->isChecked()) {
    cajaRechazada_ = Text3(1);
    const std::optional<qint64> p2 =
        AvisoTecleo::LeerCaja(Text3(1), ReglaPago(), TextoIdioma(2864, "Importe del segundo pago"), kQuien);
    if (!p2) return false;
    v.pago2 = *p2;
  }
  cajaRechazada_ = nullptr;
  Leido = std::move(v);
  return true;
}

void frmTicket::Guardar(int modo) {
  Timer1.stop();
  if (!LeerCajas()) return;
  // The status label changes once the engine has kept the ticket, never
  // before: a refusal leaves it showing what is stored.
  if (Enlace().guardarTicket)
    Enlace().guardarTicket(modo);
  else
    Avisar(kFrameAvisoTicket, QString());
  NuevoCliDesdeTicket = 0;
}

void frmTicket::PreguntarAnular() {
  RegistrarMensajes();
  frmMsgBox::MostrarFrame(kFramePreguntaAnular, frmMsgBox::Botones::Dos, kQuien);
}

void frmTicket::Anular() {
  Timer1.stop();
  // What the boxes hold is read as for a close, but the lines on screen are
  // not touched: the engine stores them voided, and a refused void leaves
  // the ticket as the desk sees it.
  Leido.reset();
  LecturaTicket v;
  bool leidas = true;
  for (const LineaTicket& l : VistaTicket(*this).TodasLasLineas()) {
    const LecturaLinea leida = LeerLinea(l);
    if (!leida.Leida()) {
      leidas = false;  // the engine names the box
      break;
    }
    v.lineas.push_back(leida.valores);
  }
  if (leidas) Leido = std::move(v);
  if (Enlace().guardarTicket)
    Enlace().guardarTicket(kAnulado);
  else
    Avisar(kFrameAvisoTicket, QString());
  NuevoCliDesdeTicket = 0;
}

void frmTicket::PagoCuenta() {
  LineaTicket l;
  try {
    l = PagoCuentaCliente(Label2(3)->text(), QTime::currentTime());
  } catch (const ErrorTicket& e) {
    Avisar(kFrameAvisoTicket, QString::fromStdString(e.what()));
    return;
  }
  VistaTicket v(*this);
  CargandoTicket[0] = 1;
  ComboDesdeTicket = 1;
  const int n = v.NuevaLinea();
  v.EscribirLinea(n, l);
  CargandoTicket[0] = 0;
}

void frmTicket::AbrirGuardado(qint64 nro) {
  const Ticket t = LeerTicket(nro);
  if (!t.Existe()) {
    Avisar(kFrameAvisoTicket, QStringLiteral("No existe el ticket %1.").arg(nro));
    return;
  }
  frmTicket& f = plataforma::Ventana<frmTicket>();
  VistaTicket v(f);
  // Drawn once, when every box holds its text and its lock.
  f.setUpdatesEnabled(false);
  const std::unique_ptr<frmTicket, void (*)(frmTicket*)> dibujar(&f, [](frmTicket* x) { x->setUpdatesEnabled(true); });
  v.Cargar(t);
  for (int n = 1; n <= f.LineasTicket; ++n)
    for (int k = 0; k < kCajasLinea; ++k) v.Caja(n, k)->setReadOnly(true);
  for (QLineEdit* c : {f.Text2(0), f.Text2(1), f.Text3(0), f.Text3(1)}) c->setReadOnly(true);
  f.Check1(0)->setEnabled(false);
  // Only the client, the photos and leaving; the scroll arrows.
  f.PonerBotones(QStringLiteral("0,1,1,0,0,0,1,0,1,0"), true);
  f.setUpdatesEnabled(true);
  PilaVentanas::MostrarForm(f);
}

// Without the records' window installed the client buttons do nothing.
void frmTicket::AbrirCliente(bool color) {
  if (Enlace().abrirCliente) Enlace().abrirCliente(Label2(3)->text(), color);
}

void frmTicket::Fotos() {
  if (Enlace().abrirFotos) {
    Enlace().abrirFotos(Label2(0)->text(), Label2(3)->text());
    return;
  }
  // No camera installed: the desk is told, as the record form does.
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(kFrameSinCamara, frmMsgBox::Botones::Uno, kQuien);
  m.PonerExclamacion();
  PilaVentanas::MostrarForm(m);
}
