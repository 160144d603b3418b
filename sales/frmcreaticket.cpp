#include "sales/frmcreaticket.h"

#include <QKeyEvent>
#include <utility>

#include "core/archivos.h"
#include "core/bitacora_pantalla.h"
#include "core/cajastexto.h"
#include "core/fotos.h"
#include "core/fotos_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/funcsql_registros.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/bd_asiento.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/reloj.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/functicket.h"

namespace {

constexpr double kAncho = 9840;  // twips
constexpr double kAlto = 4710;
constexpr int kTextoOcasional = 560;

// Boxes: left, top, width, height, caption's language text, design colour.
struct DisenoCaja {
  double x, y, w, h;
  int texto;
  quint32 fondo;
  double puntos;
};
constexpr DisenoCaja kCajas[] = {
    // Wide enough for a walk-in's ten digits.
    {5700, 555, 1935, 390, 202, plataforma::kCajaSinFoco, 11.25},
    {3315, 1245, 4845, 465, 203, 0x00FF00, 14.25},
    {3315, 2070, 4845, 465, 204, 0x0040F0, 14.25},
    {3330, 2925, 4845, 465, 205, 0xFFFFFF, 14.25},
    {6825, 3780, 1335, 390, 496, plataforma::kCajaSinFoco, 11.25},
};

}  // namespace

// Both outside the resets: the ticket opens by default, and the reader is
// the program's (programa::Componer sets it again before every window test).
std::function<void(const FuncTicket::TicketNuevo&)>& frmCreaTicket::AbrirTicket() {
  static std::function<void(const FuncTicket::TicketNuevo&)> f = FuncTicket::AbrirTicketNuevo;
  return f;
}

std::function<void()>& frmCreaTicket::AbrirLector() {
  static std::function<void()> f;
  return f;
}

std::function<void(QLineEdit*, QLineEdit*, QLineEdit*, QLineEdit*)>& frmCreaTicket::AbrirListaClientes() {
  static std::function<void(QLineEdit*, QLineEdit*, QLineEdit*, QLineEdit*)> f;
  return f;
}

std::function<void(frmCreaTicket&)>& frmCreaTicket::AlCargar() {
  static std::function<void(frmCreaTicket&)> f;
  return f;
}

void frmCreaTicket::RecibirCliente(const ClienteEntregado& c) {
  Entregado(c.id, c.nombre, c.apellido, c.telefono);
  QString foto = c.foto;
  Fotos::CargarFoto(Image1, foto);
  Text2(0)->setText(c.lineaSaldo);
  Text2(1)->setText(c.lineaAlerta);
  Text2(2)->setText(c.lineaComentarios);
}

void frmCreaTicket::ListaCompleta() { Botonera::CambiarMascaras(*SFBotonera, QStringLiteral("0,0,0,1,1")); }

frmCreaTicket::frmCreaTicket() : Forma(QStringLiteral("frmCreaTicket")) {
  SetCaption(QStringLiteral("12"));
  SetTag(QStringLiteral("!542"));
  plataforma::FondoNegro(this);
}

void frmCreaTicket::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(542), 14);
  for (int i = 0; i < 5; ++i) {
    const DisenoCaja& d = kCajas[i];
    QLabel* l = Label1.Agregar(i, new QLabel(Idioma.value(d.texto), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    l->setProperty("Tag", QStringLiteral("!%1").arg(d.texto));
    // The name boxes carry their caption above them, clear of the photo; the
    // short boxes beside them.
    const bool arriba = i >= 1 && i <= 3;
    l->setAlignment((arriba ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
    if (arriba)
      Colocar(l, d.x, d.y - 300, 2400, 285);
    else
      Colocar(l, d.x - 2200, d.y, 2100, d.h);
    QLineEdit* t = Text1.Agregar(i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setFrame(false);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(d.puntos);
    f.setBold(true);
    t->setFont(f);
    if (i == 0) {
      // The id is filled only by the program (a walk-in's number, a client
      // registered here) and the client pickers (the list, a card, the client
      // record): the box takes no key, so it shows no caret and a tap gives
      // it no focus (the keyboard types into the box that takes its keys).
      t->setMaxLength(10);  // a walk-in's number has ten digits
      CajasTexto::SoloLectura(t);
    }
    if (i == 3) CajasTexto::SoloDigitos(t);  // the phone: the digits pad
    if (i == 4) t->setMaxLength(8);
    plataforma::PintarFondo(t, d.fondo);
    Colocar(t, d.x, d.y, d.w, d.h);
    t->installEventFilter(this);
    connect(t, &QLineEdit::textChanged, this,
            [this, i] { plataforma::Protegido("frmCreaTicket / Text1 / Change", [this, i] { CajaCambio(i); }); });
  }
  const double info[][2] = {{780, 3885}, {600, 1515}, {1245, 2715}};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* t = Text2.Agregar(i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text2_%1").arg(i));
    Colocar(t, info[i][0], info[i][1], 2430, 525);
    t->hide();
  }
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setAutoFillBackground(true);
  plataforma::PintarFondo(Shape1, 0x0080FF);
  Colocar(Shape1, 630, 1275, 2100, 2100);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Colocar(Image1, 637, 1282, 2085, 2085);
  QString sinRuta;
  Fotos::CargarFoto(Image1, sinRuta);

  // The client record closing on a client, and the client list accepted with
  // every box filled, hand the client back here.
  if (AlCargar()) AlCargar()(*this);

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  SFBotonera->raise();
}

Botonera::Diseno frmCreaTicket::Diseno() const {
  Botonera::Diseno d;
  const int textos[] = {81, 82, 63, 43, 41};
  for (int i = 0; i < 5; ++i) d.grandes.push_back({Idioma.value(textos[i]), 566, 40.0 + 55 * i, true});
  d.chicos = {{QStringLiteral("Cmb1"), 517, 40, bool(AbrirLector())}};
  return d;
}

void frmCreaTicket::Abrir() {
  frmCreaTicket& f = plataforma::Ventana<frmCreaTicket>();
  for (int i = 0; i < 5; ++i) f.Text1(i)->clear();
  for (int i = 0; i < 3; ++i) f.Text2(i)->clear();
  QString sinRuta;
  Fotos::CargarFoto(f.Image1, sinRuta);
  // The small button's entry goes too: a mask stored before the toolbar is
  // laid out wins over the layout's, and one without it hides the card reader.
  Botonera::CambiarMascaras(*f.SFBotonera, QStringLiteral("1,1,1,1,0"),
                            AbrirLector() ? QStringLiteral("1") : QStringLiteral("0"));
  f.Text1(0)->setEnabled(true);
  PilaVentanas::MostrarForm(f);
}

void frmCreaTicket::Entregado(const QString& id, const QString& nombre, const QString& apellido, const QString& tel) {
  Text1(0)->setText(id);
  Text1(1)->setText(nombre);
  Text1(2)->setText(apellido);
  Text1(3)->setText(tel);
  Botonera::CambiarMascaras(*SFBotonera, QStringLiteral("0,0,0,1,1"));
}

void frmCreaTicket::Responder(const QString& c) {
  if (c == Orden::kCrear) return Crear(true);
  if (c == Orden::kRegistrar) return Registrar();
  if (c == Orden::kBuscar) return ListaClientes();
  if (c == Orden::kCancelar) {
    Text1(0)->setEnabled(true);
    PilaVentanas::CerrarForm(*this);
    return;
  }
  if (c == Orden::kLector) {
    if (AbrirLector()) AbrirLector()();
    return;
  }
  // Orden::kAceptar, and whatever else the toolbar sends.
  Crear(false);
}

void frmCreaTicket::Registrar() {
  for (int i = 1; i <= 3; ++i) {
    if (!Text1(i)->text().isEmpty()) continue;
    Text1(i)->setFocus(Qt::OtherFocusReason);
    cajaPendiente_ = Text1(i);
    frmMsgBox::MostrarFrame(kFrameCompletarItems, frmMsgBox::Botones::Uno, Name());
    return;
  }
  QString nombre = Text1(1)->text(), apellido = Text1(2)->text(), tel = Text1(3)->text();
  const QString id = FuncSql::CrearClienteRapido(nombre, apellido, tel);
  Text1(0)->setText(id);
  plataforma::EjecutarEventosPendientes();
  Crear(false);
}

void frmCreaTicket::ListaClientes() {
  if (AbrirListaClientes()) AbrirListaClientes()(Text1(0), Text1(1), Text1(2), Text1(3));
}

void frmCreaTicket::Crear(bool nombreOcasional) {
  if (!AbrirTicket()) {
    frmMsgBox::MostrarFrame(kFrameAvisoMenu6, frmMsgBox::Botones::Uno, Name());
    return;
  }
  if (nombreOcasional && Text1(1)->text().isEmpty()) Text1(1)->setText(Idioma.value(kTextoOcasional));
  // No client chosen: a walk-in, with the next number (the id box takes no
  // focus, so it may never have been left empty).
  DarNumeroSinFicha();
  DesdeCreaTicket = 0;
  const QDateTime ahora = reloj::Ahora();
  FuncTicket::TicketNuevo t = FuncTicket::PrepararTicketNuevo(Text1(0)->text(), Text1(1)->text(), Text1(2)->text(),
                                                              Text1(3)->text(), Text1(4)->text(), ahora);
  t.lineaSaldo = Text2(0)->text();
  t.lineaAlerta = Text2(1)->text();
  t.lineaComentarios = Text2(2)->text();
  for (int i = 0; i < 3; ++i) Text2(i)->clear();
  t.cabecera.fotoAnt = Image1->property("Tag").toString();
  t.cabecera.fotoDes = Fotos::kSinFoto;
  // The opening's line is a note: the number it names is not the ticket's
  // until the ticket is first stored (in a transaction of its own that
  // syncs, and so keeps this line too), and nothing refers to the line's own
  // number. It does not stop the screen to wait for a busy disk.
  {
    bd::SinEsperarDisco sinEsperar;
    Bitacora::AgregarLog(FuncTicket::LineaLogApertura(t.cabecera.idTReal, ahora.time()));
  }
  PilaVentanas::CerrarForm(*this);
  AbrirTicket()(t);
}

void frmCreaTicket::BuscarId() {
  const QString texto = Text1(0)->text();
  if (texto.isEmpty() || DesdeCreaTicket == 1) return;
  const double n = vb::Round(vb::Val(texto));
  const std::optional<FuncTicket::ClienteTicket> c = FuncTicket::ClientePorNumero(qint64(n));
  if (!c) return;
  Text1(0)->setEnabled(false);
  DesdeCreaTicket = 1;
  plataforma::EjecutarEventosPendientes();
  const QSignalBlocker b(Text1(0));
  Text1(0)->setText(c->id);
  Text1(1)->setText(c->nombre);
  Text1(2)->setText(c->apellido);
  Text1(3)->setText(c->telefono);
  if (!c->foto.isEmpty() && Archivos::ExisteArchivo(c->foto)) {
    QString foto = c->foto;
    Fotos::CargarFoto(Image1, foto);
  }
  const int digitos = QString::number(qint64(n)).size();
  Text1(0)->setSelection(digitos, c->id.size() - digitos);
}

void frmCreaTicket::DarNumeroSinFicha() {
  if (!Text1(0)->text().isEmpty()) return;
  const QSignalBlocker b(Text1(0));
  Text1(0)->setText(QString::number(FuncTicket::NuevoClienteSinFicha()));
}

void frmCreaTicket::CajaCambio(int i) {
  QLineEdit* t = Text1(i);
  if (t->text().size() == 1 && t->text() != t->text().toUpper()) {
    const QSignalBlocker b(t);
    t->setText(t->text().toUpper());
    t->setCursorPosition(1);
  }
  if (i == 0) BuscarId();
}

bool frmCreaTicket::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  if (!t) return Forma::eventFilter(o, e);
  const int indice = Text1.IndiceDe(t, 5);
  if (indice < 0) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, plataforma::kCajaConFoco);
      break;
    case QEvent::FocusOut: {
      CtrlFoco = t;
      const int ap = t->text().indexOf(QChar('\''));
      if (ap >= 0) t->setText(t->text().remove(ap, 1));
      plataforma::PintarFondo(t, plataforma::kCajaSinFoco);
      // An id box left empty: the client is a walk-in, with the next number.
      if (indice == 0) DarNumeroSinFicha();
      break;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_F2) return false;  // the window's own key
      if (k->key() == Qt::Key_Delete) return true;
      break;
    }
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}

void frmCreaTicket::changeEvent(QEvent* e) {
  Forma::changeEvent(e);
  if (e->type() != QEvent::EnabledChange || !isEnabled() || !isVisible()) return;
  if (QPointer<QLineEdit> caja = std::exchange(cajaPendiente_, nullptr); caja && caja->isVisible())
    caja->setFocus(Qt::OtherFocusReason);
}

void frmCreaTicket::keyPressEvent(QKeyEvent* k) {
  if (k->key() == Qt::Key_F2 && AbrirLector()) AbrirLector()();
  plataforma::EjecutarEventosPendientes();
  Forma::keyPressEvent(k);
}
