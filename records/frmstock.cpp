/*
 * Builds and drives the stock movement window. Cargar lays out the labels, the id, description,
 * count and stock boxes, the in/out and automatic/manual option pairs, the toolbar and a
 * single-shot timer, so it must run before Abrir, Accion or Buscar use those controls. Typing in
 * the id box restarts the timer, and its timeout or Enter calls Buscar. Buscar shows the product
 * and either books one unit at once (automatic) or raises the count (manual). Toolbar commands go
 * through Accion to the arrows, Aceptar and Cancelar, and both of the last two end in Cerrar,
 * which empties the four boxes. The event filter handles Enter and focus for the id and count
 * boxes.
 */
#include "records/frmstock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/frmcli.h"
#include "records/stock.h"

namespace {

constexpr double kAncho = 4530;  // twips
constexpr double kAlto = 6705;
// Names this form to the message box and to the typed-number warning.
const QString kQuien = QStringLiteral("frmStock");

// The count of a movement: whole units, above 0.
Tecleo::Regla ReglaCuenta() { return Tecleo::ReglaEntero(1, 1000000); }

// A function-local static, so a beep set by FijarPitido is shared by every frmStock; while it is
// empty, Pitar falls back to QApplication::beep.
std::function<void()>& Pitido() {
  static std::function<void()> f;
  return f;
}

// For display-only boxes (description and stock), which the desk can read but not type into.
void Solo(QLineEdit* t) {
  CajasTexto::SoloLectura(t);
  t->setFrame(false);
}

}  // namespace

frmStock::frmStock() : Forma(QStringLiteral("frmStock")) {
  SetCaption(QStringLiteral("27"));
  SetTag(QStringLiteral("!257"));
  plataforma::FondoNegro(this);
}

void frmStock::FijarPitido(std::function<void()> pitido) { Pitido() = std::move(pitido); }

// Each beep goes through the hook when one is set. Buscar sounds three for a product found, and
// Aceptar sounds one for an empty id.
void frmStock::Pitar(int veces) {
  for (int i = 0; i < veces; ++i) {
    if (Pitido())
      Pitido()();
    else
      QApplication::beep();
  }
}

void frmStock::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Movimiento de Stock"), 11);

  const struct {
    int texto;
    const char* diseno;
    double y;
  } etiquetas[] = {
      {253, "ID Producto:", 1935}, {254, "Descripción", 2625}, {255, "Cantidad:", 3525}, {256, "En Stock:", 5100}};
  for (int i = 0; i < 4; ++i) {
    // The design text shows until the interface is applied; the tag carries the text number, e.g.
    // "!255" for the count's label, which LeerNumero later reads back as the box's name.
    QLabel* l = Label1.Agregar(i, new QLabel(QString::fromUtf8(etiquetas[i].diseno), this));
    l->setProperty("Tag", QStringLiteral("!%1").arg(etiquetas[i].texto));
    plataforma::Negrita(l);
    Colocar(l, 240, etiquetas[i].y, 1800, 285);
  }

  QLineEdit* id = Text1.Agregar(0, new QLineEdit(this));
  id->setObjectName(QStringLiteral("Text1_0"));
  id->setFrame(false);
  plataforma::Negrita(id, 10);
  // The filter routes this box's keys and focus changes through eventFilter, which handles Enter,
  // Delete and the focus colours.
  id->installEventFilter(this);
  // Wide enough for a 13-digit bar code.
  Colocar(id, 1230, 2235, 2400, 300);
  QLineEdit* desc = Text1.Agregar(1, new QLineEdit(this));
  Solo(desc);
  plataforma::Negrita(desc);
  Colocar(desc, 240, 2925, 3990, 270);
  // Starts at "0", which Cantidad reads as 0 and Aceptar treats as nothing to book.
  QLineEdit* cant = Text1.Agregar(2, new QLineEdit(QStringLiteral("0"), this));
  // In manual mode the desk may also type the count (a box of 24 received).
  cant->setObjectName(QStringLiteral("Text1_2"));
  cant->setFrame(false);
  cant->installEventFilter(this);
  CajasTexto::Numerica(cant);
  cant->setAlignment(Qt::AlignCenter);
  QFont grande(QStringLiteral("Tahoma"));
  // 48 points at 96 dpi: 48 * 96 / 72 = 64 pixels.
  grande.setPixelSize(48 * 96 / 72);
  cant->setFont(grande);
  QPalette pc = cant->palette();
  pc.setColor(QPalette::Base, Qt::black);
  plataforma::LetraCaja(pc, QPalette::All, vb::ColorVB(0x0080FF), cant);
  cant->setPalette(pc);
  Colocar(cant, 960, 3825, 1575, 1155);
  QLineEdit* stock = Text1.Agregar(3, new QLineEdit(this));
  Solo(stock);
  plataforma::Negrita(stock, 11);
  Colocar(stock, 1710, 5070, 1920, 330);
  plataforma::PintarFondo(desc, 0x404040);
  plataforma::PintarFondo(stock, 0x404040);

  // The two pairs of options, each in its own group.
  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setFlat(true);
  Colocar(frame1, 240, 720, 1950, 1035);
  auto* frame2 = new QGroupBox(this);
  frame2->setFlat(true);
  Colocar(frame2, 2310, 720, 1950, 1035);
  const struct {
    plataforma::Arreglo<QRadioButton>* arreglo;
    int i, texto;
    const char* diseno;
    QGroupBox* grupo;
  } opciones[] = {{&Option1, 0, 511, "Ingreso", frame1},
                  {&Option1, 1, 512, "Egreso", frame1},
                  {&Option2, 0, 513, "Automático", frame2},
                  {&Option2, 1, 514, "Manual", frame2}};
  for (const auto& o : opciones) {
    QRadioButton* b = o.arreglo->Agregar(o.i, new QRadioButton(QString::fromUtf8(o.diseno), o.grupo));
    b->setProperty("Tag", QStringLiteral("!%1").arg(o.texto));
    b->setFocusPolicy(Qt::NoFocus);
    plataforma::Negrita(b);
    QPalette pb = b->palette();
    pb.setColor(QPalette::WindowText, Qt::white);
    b->setPalette(pb);
    // Pixels inside the group box: index 0 sits at y 6 and index 1 at y 38.
    b->setGeometry(8, 6 + o.i * 32, 120, 26);
  }
  // The defaults are in and manual, matching ModoAutomatico starting at 0.
  Option1(0)->setChecked(true);
  Option2(1)->setChecked(true);
  // Automatic is index 0, so CambiarModo(0) sets ModoAutomatico to 1.
  connect(Option2(0), &QRadioButton::clicked, this,
          [this] { plataforma::Protegido("frmStock / Option2", [this] { CambiarModo(0); }); });
  connect(Option2(1), &QRadioButton::clicked, this,
          [this] { plataforma::Protegido("frmStock / Option2", [this] { CambiarModo(1); }); });

  espera_.setSingleShot(true);
  espera_.setInterval(kPausaLector);
  // A single shot of kPausaLector ms, restarted by every edit, so the lookup runs 300 ms after the
  // last character. A scanner typing faster than that never triggers a lookup midway through a
  // code.
  connect(&espera_, &QTimer::timeout, this,
          [this] { plataforma::Protegido("frmStock / Buscar", [this] { Buscar(false); }); });
  // textEdited fires only for the user's edits, not for setText or clear, so the boxes filled or
  // emptied by code never start a lookup.
  connect(id, &QLineEdit::textEdited, this, [this] { espera_.start(); });

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  plataforma::PintarFondo(id, 0xFFFFFF);
  RegistrarRespuestas();
}

Botonera::Diseno frmStock::Diseno() const {
  Botonera::Diseno d;
  // Manual mode is ModoAutomatico 0; the second large button and both arrows take true in their
  // last field only then.
  const bool manual = ModoAutomatico == 0;
  d.grandes = {{Idioma.value(41), 67, 378}, {Idioma.value(43), 179, 378, manual}};
  // Up and down arrows: the count one more, one less.
  d.chicos = {{QStringLiteral("Flu1"), 179, 256, manual}, {QStringLiteral("Fld2"), 179, 307, manual}};
  return d;
}

void frmStock::RegistrarRespuestas() {
  // The id is read before Accion(kCancelar), because Cancelar ends in Cerrar, which empties every
  // box. The window may have been unloaded by the time the answer comes, hence the check.
  frmMsgBox::Registrar(kFrameProductoNuevo, frmMsgBox::Respuesta::Aceptar, {nullptr, [] {
                                                                              if (!plataforma::EstaCargada<frmStock>())
                                                                                return;
                                                                              frmStock& s =
                                                                                  plataforma::Ventana<frmStock>();
                                                                              const QString id = s.Text1(0)->text();
                                                                              s.Accion(Orden::kCancelar);
                                                                              frmCli::NuevoProductoConId(id);
                                                                            }});
}

void frmStock::Abrir() {
  frmStock& s = plataforma::Ventana<frmStock>();
  PilaVentanas::MostrarForm(s);
  // Setting a radio button's state from code does not emit clicked, so CambiarModo is called
  // explicitly to reset the count box and the toolbar.
  s.Option2(1)->setChecked(true);
  s.Option1(0)->setChecked(true);
  s.CambiarModo(1);
  s.Text1(0)->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- commands

int frmStock::Cantidad() const {
  // What the count box holds as the buttons and the scans raise it: a text
  // that is no count starts again from 0.
  const Tecleo::Leido l = Tecleo::Leer(Text1(2)->text(), {0, 0, ReglaCuenta().maximo, true});
  // A failed read gives 0: the "A" of automatic mode or a typed word counts as 0, so the up arrow
  // then shows 1.
  return l ? int(l.valor) : 0;
}

void frmStock::CambiarModo(int indice) {
  // Option index 0 (automatic) gives 1, and index 1 (manual) gives 0. The count box shows "A" and
  // is locked in automatic mode, and shows "0" and takes typing in manual mode.
  ModoAutomatico = indice == 0 ? 1 : 0;
  Text1(2)->setText(ModoAutomatico ? QStringLiteral("A") : QStringLiteral("0"));
  CajasTexto::SoloLectura(Text1(2), ModoAutomatico == 1);
  if (SFBotonera)
    Botonera::CambiarMascaras(*SFBotonera, ModoAutomatico ? QStringLiteral("1,0") : QStringLiteral("1,1"),
                              ModoAutomatico ? QStringLiteral("0,0") : QStringLiteral("1,1"));
}

void frmStock::Accion(const QString& c) {
  if (c == Orden::kFlechaArriba) {
    // Clamped to 0..99 by the arrows: from 5, up gives 6; from 0, down stays 0.
    Text1(2)->setText(QString::number(std::min(Cantidad() + 1, 99)));
  } else if (c == Orden::kFlechaAbajo) {
    Text1(2)->setText(QString::number(std::max(Cantidad() - 1, 0)));
  } else if (c == Orden::kAceptar) {
    Aceptar();
  } else if (c == Orden::kCancelar) {
    Cancelar();
  }
}

void frmStock::Buscar(bool completo) {
  // Stopped first, so a timeout already queued cannot repeat a lookup made at Enter or accept. An
  // empty id returns before the boxes are cleared.
  espera_.stop();
  esperaFin_ = false;
  const QString id = Text1(0)->text();
  if (id.isEmpty()) return;
  Text1(1)->clear();
  Text1(3)->clear();
  const Stock::Producto p = Stock::Buscar(id);
  if (!p.existe) {
    // Only automatic mode offers a new product here, and only if a key was typed since the last
    // hit; manual mode leaves the offer to Aceptar.
    if (ModoAutomatico == 1 && TeclaSinHallazgo == 1)
      frmMsgBox::MostrarFrame(kFrameProductoNuevo, frmMsgBox::Botones::Dos, kQuien);
    return;
  }
  // A pause after "1" when "12" is also a product: the desk may still be
  // typing (a person at the touch keyboard pauses longer than a scanner).
  // Only the end of the code (Enter, or accept) books the shorter one.
  if (!completo && p.empiezaOtro) {
    // Found, but not taken: Enter or Aceptar sees this flag and repeats the lookup with completo
    // true.
    esperaFin_ = true;
    return;
  }
  Pitar(3);
  // A hit clears the typing mark, so Aceptar will not offer a new product for this id.
  TeclaSinHallazgo = 0;
  Text1(1)->setText(p.descripcion);
  Text1(3)->setText(QString::number(p.cantidad));
  if (ModoAutomatico == 1) {
    Text1(2)->setText(QStringLiteral("1"));
    qint64 queda = p.cantidad;
    // Automatic mode books one unit at once (minus one for out), and the stock box shows what
    // Mover leaves in queda.
    Stock::Mover(id, Option1(1)->isChecked() ? -1 : 1, &queda);
    Text1(3)->setText(QString::number(queda));
    Text1(2)->setText(QStringLiteral("A"));
  } else {
    // Manual mode counts one more per identification: "0" becomes "1", and a second scan of the
    // same product makes it "2".
    Text1(2)->setText(QString::number(Cantidad() + 1));
  }
  // The id is selected so that the next scan or key replaces it.
  Text1(0)->selectAll();
}

void frmStock::Aceptar() {
  // What was typed last is a whole code now: it is looked up before the
  // count is booked.
  if (espera_.isActive() || esperaFin_) Buscar(true);
  // Automatic mode has booked each unit at its scan, so accepting only closes.
  if (ModoAutomatico == 1) return Cerrar();
  // In manual mode a flag still set means the typed id was never found, so the new-product offer
  // is shown instead of booking.
  if (TeclaSinHallazgo == 1) {
    TeclaSinHallazgo = 0;
    frmMsgBox::MostrarFrame(kFrameProductoNuevo, frmMsgBox::Botones::Dos, kQuien);
    return;
  }
  // Nothing counted: nothing to book.
  if (Text1(2)->text().trimmed() == QStringLiteral("0")) return Cerrar();
  // Reads the count as a whole number from 1 to 1000000. On failure the message names the box by
  // Label1(2), and the window stays open.
  const std::optional<qint64> leida = LeerNumero(Text1(2), ReglaCuenta(), 2);
  if (!leida) return;
  const qint64 cantidad = *leida;
  const QString id = Text1(0)->text();
  if (id.isEmpty()) {
    Pitar(1);
    Text1(0)->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Out books a negative count: 24 out moves -24.
  Stock::Mover(id, Option1(1)->isChecked() ? -cantidad : cantidad);
  Cerrar();
}

void frmStock::Cerrar() {
  espera_.stop();
  esperaFin_ = false;
  // clear() does not emit textEdited, so emptying the id box here restarts no lookup.
  for (int i = 0; i < 4; ++i) Text1(i)->clear();
  PilaVentanas::CerrarForm(*this);
}

void frmStock::Cancelar() {
  // Resets the mark so that a key typed before cancelling cannot trigger the new-product offer
  // next time.
  TeclaSinHallazgo = 0;
  Cerrar();
}

// ---------------------------------------------------------------- keys

std::optional<qint64> frmStock::LeerNumero(QLineEdit* caja, const Tecleo::Regla& regla, int etiqueta) {
  return AvisoTecleo::LeerCajaYVolver(caja, regla, AvisoTecleo::NombreDeRotulo(Label1(etiqueta)->text()), kQuien);
}

bool frmStock::eventFilter(QObject* o, QEvent* e) {
  // Existe is checked because the id box's filter is installed before the count box is created.
  if (Text1.Existe(2) && o == Text1(2)) {
    // The count box is the on-screen keyboard's target once left.
    if (e->type() == QEvent::FocusOut) RecordarFoco(Text1(2));
    return Forma::eventFilter(o, e);
  }
  if (!Text1.Existe(0) || o != Text1(0)) return Forma::eventFilter(o, e);
  QLineEdit* t = Text1(0);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // The Delete key is swallowed in the id box.
      if (k->key() == Qt::Key_Delete) return true;
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter (a scanner's last key, the touch keyboard's accept) ends the
        // code: it is looked up whole. After a code already looked up whole
        // it changes nothing.
        if (espera_.isActive() || esperaFin_) {
          // Marked before the lookup, so an id that is not found in automatic mode offers a new
          // product.
          TeclaSinHallazgo = 1;
          plataforma::Protegido("frmStock / Text1 / KeyPress", [this] { Buscar(true); });
        }
        return true;
      }
      // Any other key marks typing since the last hit and still reaches the box.
      TeclaSinHallazgo = 1;
      break;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, plataforma::kCajaConFoco);
      break;
    case QEvent::FocusOut:
      // The id is kept as typed: ids may hold an apostrophe, and the lookup
      // takes it as a bound value.
      RecordarFoco(t);
      plataforma::PintarFondo(t, plataforma::kCajaSinFoco);
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}

void frmStock::keyPressEvent(QKeyEvent* e) {
  // Any key anywhere in the window goes to the id box.
  Text1(0)->setFocus(Qt::OtherFocusReason);
  // The key is forwarded to the id box, so a scan lands there wherever the focus was. sendEvent
  // passes the key through the id box's event filter, so Enter is handled as if typed in the box.
  QApplication::sendEvent(Text1(0), e);
}
