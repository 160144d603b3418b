/*
 * Runs the bar-code capture window. Cargar builds the heading, the two frames of read-only boxes
 * (Frame1 for a ticket line, Frame2 for a client), the sweep track with its three blocks, the
 * round indicator, both timers and the toolbar. AbrirLineas and AbrirClientes reset linea_ and
 * call Abrir, which shows one frame and starts the timers. Keys reach keyPressEvent, and
 * ComprobarLectura1 feeds BufferLector through LeerCaracter. A finished code goes to Detectado1,
 * which adds a line to the ticket window once the line is complete, or to Detectado2, which hands
 * the client to frmCreaTicket. Completion, timeout, Escape and the button all end in Vaciar and
 * close the window through PilaVentanas.
 */
#include "sales/frmlectura.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTime>
#include <algorithm>

#include "core/cajastexto.h"
#include "core/clienteentregado.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/lectorbarras.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/vb_cifras.h"
#include "platform/ventanas.h"
#include "sales/frmcreaticket.h"
#include "sales/frmticket.h"
#include "sales/vistaticket.h"

using namespace FuncTicket;

namespace {

constexpr double kAncho = 9015;  // twips
constexpr double kAlto = 2880;
constexpr int kEspera = 7000;  // ms without input before the window closes
constexpr quint32 kVerde = 0x00FF00;
constexpr quint32 kRojo = 0x0000FF;
constexpr quint32 kNaranja = 0x0080FF;
// Starting x (twips) of the three sweep blocks, 180 apart; Vaciar puts them back here.
constexpr double kIzquierdas[] = {0, 180, 360};
// Language text written as the line's employee when the read line carries no nick.
constexpr int kTextoSinAsignar = 604;

QString Ahora() { return vb::TextoHora(QTime::currentTime()); }

// A block of colour; round (the indicator) when asked.
void Colorear(QWidget* w, quint32 bgr, bool redondo = false) {
  const QColor c = vb::ColorVB(bgr);
  w->setStyleSheet(QStringLiteral("background: %1; border: none; border-radius: %2px;")
                       .arg(c.name())
                       .arg(redondo ? std::min(w->width(), w->height()) / 2 : 0));
}

}  // namespace

frmLectura::frmLectura() : Forma(QStringLiteral("frmLectura")) {
  SetCaption(QStringLiteral("18"));
  SetTag(QStringLiteral("!228"));
  plataforma::FondoNegro(this);
}

void frmLectura::Cargar() {
  Move(0, 0, kAncho, kAlto);
  // Index 0 is the heading; the frames' captions take their language numbers (229 to 236) as
  // indices, so every label fits in one Label1 array without clashes.
  QLabel* titulo = Label1.Agregar(0, new QLabel(TextoIdioma(228, "Detección en progreso"), this));
  titulo->setObjectName(QStringLiteral("Label1_0"));
  plataforma::Negrita(titulo, 15.75);
  plataforma::PintarLetra(titulo, vb::ColorVB(kNaranja));
  Colocar(titulo, 330, 120, 6000, 450);

  auto marco = [this](const char* nombre, double y, double alto) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(nombre));
    plataforma::FondoNegro(f);
    Colocar(f, 120, y, 8820, alto);
    return f;
  };
  Frame1 = marco("Frame1", 345, 1830);
  Frame2 = marco("Frame2", 1050, 1050);
  auto caja = [this](plataforma::Arreglo<QLineEdit>& a, QFrame* padre, int i, int texto, double x, double y,
                     double ancho) {
    QLabel* l = Label1.Agregar(texto, new QLabel(Idioma.value(texto), padre));
    l->setObjectName(QStringLiteral("Label1_%1").arg(texto));
    plataforma::PintarLetra(l, vb::ColorVB(kNaranja));
    Colocar(l, x, y, ancho, 255);
    QLineEdit* t = a.Agregar(i, new QLineEdit(padre));
    t->setObjectName(QStringLiteral("%1_%2").arg(a.Nombre()).arg(i));
    CajasTexto::SoloLectura(t);
    // Read-only boxes still get the system's input background.
    plataforma::PintarFondo(t, vb::DesdeQColor(QApplication::palette().color(QPalette::Base)));
    Colocar(t, x, y + 270, ancho, 315);
  };
  caja(Text1, Frame1, 0, 229, 120, 1020, 1500);
  caja(Text1, Frame1, 1, 230, 1740, 1020, 2400);
  caja(Text1, Frame1, 2, 231, 4260, 1020, 3000);
  caja(Text1, Frame1, 3, 232, 7380, 1020, 1320);
  caja(Text2, Frame2, 0, 233, 120, 240, 1500);
  caja(Text2, Frame2, 1, 234, 1740, 240, 2400);
  caja(Text2, Frame2, 2, 235, 4260, 240, 2400);
  caja(Text2, Frame2, 3, 236, 6780, 240, 1920);

  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  // The track takes the focus; it does not handle keys, so Qt passes them up to keyPressEvent.
  Picture1->setFocusPolicy(Qt::StrongFocus);
  plataforma::FondoNegro(Picture1);
  Colocar(Picture1, 4170, 630, 4275, 255);
  for (int i = 0; i < 3; ++i) {
    QFrame* b = Picture2.Agregar(i, new QFrame(Picture1));
    b->setObjectName(QStringLiteral("Picture2_%1").arg(i));
    Colocar(b, kIzquierdas[i], 30, 150, 195);
    Colorear(b, kNaranja);
  }
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Colocar(Shape1, 8355, 2295, 405, 390);
  // Starts green: nothing is being read.
  Indicador(false);

  Timer1.setInterval(10);
  connect(&Timer1, &QTimer::timeout, this, [this] { Barrer(); });
  Timer2.setSingleShot(true);
  // Single shot, restarted by each character and each detected part, so it fires only after seven
  // quiet seconds.
  connect(&Timer2, &QTimer::timeout, this,
          [this] { plataforma::Protegido("frmLectura / Timer2 / Timer", [this] { TiempoAgotado(); }); });

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString&) { CancelarLectura(); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  if (lblTitulo) lblTitulo->hide();
  SFBotonera->raise();
}

Botonera::Diseno frmLectura::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(43), 259, 146, true}};
  d.chicos = {{QStringLiteral("Cmb1"), 189, 47, false}};
  return d;
}

void frmLectura::AbrirLineas(const QString& idTicket) {
  // Ventana creates the window on first use; the ticket id is set after the reset so Mostrar shows
  // it.
  frmLectura& f = plataforma::Ventana<frmLectura>();
  f.linea_ = {};
  f.linea_.ticket = idTicket;
  f.Abrir(false);
}

void frmLectura::AbrirClientes() {
  frmLectura& f = plataforma::Ventana<frmLectura>();
  f.linea_ = {};
  f.Abrir(true);
}

void frmLectura::Abrir(bool cliente) {
  modoCliente_ = cliente;
  Frame1->setVisible(!cliente);
  Frame2->setVisible(cliente);
  // The active frame in front; the heading, the bar and the indicator stay
  // over it.
  (cliente ? Frame2 : Frame1)->raise();
  Label1(0)->raise();
  Picture1->raise();
  Shape1->raise();
  SFBotonera->raise();
  Mostrar();
  PilaVentanas::MostrarForm(*this);
  // The seven seconds count from opening, before any character arrives.
  Timer2.start(kEspera);
  Timer1.start();
  Picture1->setFocus(Qt::OtherFocusReason);
}

void frmLectura::LectorVaciado() {
  // Checked first so that a reset in the main window never creates this window.
  if (plataforma::EstaCargada<frmLectura>()) plataforma::Ventana<frmLectura>().Indicador(false);
}

void frmLectura::Indicador(bool leyendo) {
  leyendo_ = leyendo;
  Colorear(Shape1, leyendo ? kRojo : kVerde, true);
}

void frmLectura::Mostrar() {
  Text1(0)->setText(linea_.hora);
  Text1(1)->setText(linea_.empleado);
  Text1(2)->setText(linea_.descripcion);
  Text1(3)->setText(linea_.ticket);
}

void frmLectura::keyPressEvent(QKeyEvent* k) {
  if (k->key() == Qt::Key_Escape) {
    CancelarLectura();
    return;
  }
  const int tecla = plataforma::CodigoTecla(k);
  if (tecla != 0) ComprobarLectura1(tecla);
}

void frmLectura::ComprobarLectura1(int tecla) {
  // Enter ends a code (a code another id begins waits for it); with nothing
  // read it changes nothing.
  if (tecla == 13 && BufferLector.isEmpty()) return;
  Indicador(true);
  // Each character extends the main window's two-second reset and restarts this window's timer.
  LectorBarras::ProrrogarLector();
  Timer2.start(kEspera);
  // A step that fails is logged and the reading goes on.
  std::optional<CodigoLeido> c;
  plataforma::Protegido("frmLectura / ComprobarLectura1", [&] { c = LeerCaracter(BufferLector, QChar(tecla)); });
  if (!c) return;
  // The detect handlers close the window and run pending events, so the window may be gone
  // afterwards; the pointer guards the last step.
  QPointer<frmLectura> viva(this);
  // Each mode takes its own cards: a client card is not part of a line, and
  // a line is not made from the ticket-opening window.
  if (c->tipo == TipoCodigo::Cliente) {
    if (modoCliente_) plataforma::Protegido("frmLectura / Detectado2", [&] { Detectado2(*c); });
  } else if (!modoCliente_) {
    plataforma::Protegido("frmLectura / Detectado1", [&] { Detectado1(*c); });
  }
  if (viva && viva->isVisible()) Indicador(false);
}

void frmLectura::Detectado1(const CodigoLeido& c) {
  Indicador(false);
  Timer2.start(kEspera);
  // Parts accumulate across codes: employee and item may arrive in either order.
  linea_.Tomar(c, Ahora());
  Mostrar();
  if (linea_.Completa()) DetectComplete();
}

void frmLectura::DetectComplete() {
  // A copy is taken because Vaciar clears linea_.
  const LineaLeida l = linea_;
  Vaciar();
  if (VistaTicket::Cargada()) {
    VistaTicket v = VistaTicket::Ventana();
    // With the flag at 0, the ticket window runs its column rules for the boxes written next,
    // including turning the employee text into a nick.
    v.Forma().CargandoTicket[0] = 0;
    const int n = v.NuevaLinea();
    // The line names its employee by nick, the key the queue, the board and
    // the commissions look lines up by.
    v.Escribir(n, kEmp, l.nick.isEmpty() ? Idioma.value(kTextoSinAsignar) : l.nick);
    v.Escribir(n, kDescrip, l.descripcion);
  }
  PilaVentanas::CerrarForm(*this);
  plataforma::EjecutarEventosPendientes();
}

void frmLectura::Detectado2(const CodigoLeido& c) {
  Indicador(false);
  // A client arrives in one code, so there is nothing left to wait for.
  Timer2.stop();
  Text2(0)->setText(c.id);
  Text2(1)->setText(c.nombre);
  Text2(2)->setText(c.apellido);
  Text2(3)->setText(c.telefono);
  ClienteEntregado e;
  e.id = c.id;
  e.nombre = c.nombre;
  e.apellido = c.apellido;
  e.telefono = c.telefono;
  e.foto = c.foto;
  e.saldo = vb::TextoImporte(c.saldo);
  // Only a negative balance counts as a debt, and only then is a balance line built.
  e.debe = c.saldo < 0;
  if (e.debe) e.lineaSaldo = Idioma.value(356) + QChar(' ') + e.saldo;
  e.lineaAlerta = Idioma.value(365) + QChar(' ') + c.alertas;
  e.lineaComentarios = Idioma.value(349) + QChar(' ') + c.comentarios;
  // Without the ticket-opening window loaded, the client that was read is discarded.
  if (plataforma::EstaCargada<frmCreaTicket>()) plataforma::Ventana<frmCreaTicket>().RecibirCliente(e);
  DetectComplete2();
}

void frmLectura::DetectComplete2() {
  Vaciar();
  for (int i = 0; i < 4; ++i) Text2(i)->clear();
  PilaVentanas::CerrarForm(*this);
  plataforma::EjecutarEventosPendientes();
}

void frmLectura::TiempoAgotado() {
  // On timeout, a complete line in line mode is still added to the ticket; anything else is
  // dropped.
  if (!modoCliente_ && linea_.Completa()) {
    DetectComplete();
    return;
  }
  CancelarLectura();
}

void frmLectura::CancelarLectura() {
  Vaciar();
  for (int i = 0; i < 4; ++i) Text2(i)->clear();
  PilaVentanas::CerrarForm(*this);
  plataforma::EjecutarEventosPendientes();
}

// Back to idle: the buffer, the line, the boxes, the timers, the bar.
void frmLectura::Vaciar() {
  BufferLector.clear();
  linea_ = {};
  Mostrar();
  Indicador(false);
  Timer2.stop();
  Timer1.stop();
  for (int i = 0; i < 3; ++i) {
    // Positions are kept in twips in the "x" property, because Barrer advances them in twips.
    Picture2(i)->setProperty("x", kIzquierdas[i]);
    Colocar(Picture2(i), kIzquierdas[i], 30, 150, 195);
  }
  paso_ = 50;
}

void frmLectura::Barrer() {
  // Before the first sweep the property is unset, so 360 (the third block's start) is used.
  // Example: it starts at 360, below 361, so the step is +50; after 75 ticks it reaches 4110, over
  // 4079, and the step turns to -50 while the block still fits in the 4275-wide track.
  const double tercero = Picture2(2)->property("x").isValid() ? Picture2(2)->property("x").toDouble() : 360;
  if (tercero > 4079) paso_ = -50;
  if (tercero < 361) paso_ = 50;
  for (int i = 0; i < 3; ++i) {
    QFrame* b = Picture2(i);
    const double x = (b->property("x").isValid() ? b->property("x").toDouble() : kIzquierdas[i]) + paso_;
    b->setProperty("x", x);
    Colocar(b, x, 30, 150, 195);
  }
}

void frmLectura::AlDescargar() {
  // Stopped on unload so that no tick reaches a window that is no longer there.
  Timer1.stop();
  Timer2.stop();
}
