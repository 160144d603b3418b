/*
 * Builds and runs the attendance clock window. Cargar lays out the id, nick and time boxes, the
 * four mark options, the clock, and the camera picture, and Abrir resets them each time the window
 * is brought up. Marcar turns the chosen option into TipoMarca, asks the Enlaces places to start a
 * preview, and starts the one-shot Timer1. Its timeout takes the photo through guardarFoto, and
 * Escribir records the mark. When no camera is usable, Marcar calls Escribir at once with an empty
 * photo path. The flag pendiente_ blocks a second mark and tells Cerrar and AlDescargar to shut
 * the camera, hayCamara_ chooses between the picture and the no-camera notice, and escribiendo_
 * keeps the two name boxes from echoing each other.
 */
#include "staff/frmpresent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "core/fotos_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funccam.h"
#include "core/funccam_pantalla.h"
#include "core/funccombo_pantalla.h"
#include "core/funcsql_registros.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/maestros.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/reloj.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

// The window's size in twips, given to Move in Cargar.
constexpr double kAncho = 6510;  // twips
constexpr double kAlto = 4380;
// How long the preview runs before Timer1_Timer takes the photo.
constexpr int kDemoraFoto = 3000;  // ms
constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = plataforma::kCajaSinFoco;
// The name handed to the message frame when a mark fails to be written.
const QString kQuien = QStringLiteral("frmPresent");

}  // namespace

frmPresent::frmPresent() : Forma(QStringLiteral("frmPresent")) {
  SetCaption(QStringLiteral("24"));
  SetTag(QStringLiteral("!237"));
  plataforma::FondoNegro(this);
  // Single-shot, so one Marcar leads to at most one photo; the timeout runs through
  // plataforma::Protegido under a label naming the handler.
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this,
          [this] { plataforma::Protegido("frmPresent / Timer1", [this] { Timer1_Timer(); }); });
}

namespace {

// The program's camera is the records': only the program puts it. Outside
// the resets on purpose, like the places.
frmPresent::Enlaces& DelPrograma() {
  // A function-local static: it is built on first use and is apart from the places Enlace returns.
  static frmPresent::Enlaces e;
  return e;
}

}  // namespace

frmPresent::Enlaces& frmPresent::Enlace() {
  // Built once, on the first call, as a copy of the program's places; after that it follows them
  // only through FijarEnlacesDelPrograma.
  static Enlaces e = DelPrograma();
  return e;
}

frmPresent::Enlaces frmPresent::EnlacesDelPrograma() { return DelPrograma(); }

// Sets both the program's places and the current ones, so places put earlier with FijarEnlaces are
// replaced too.
void frmPresent::FijarEnlacesDelPrograma(Enlaces e) {
  DelPrograma() = e;
  Enlace() = std::move(e);
}

// Changes only the current places; EnlacesDelPrograma still returns what the program put.
void frmPresent::FijarEnlaces(Enlaces e) { Enlace() = std::move(e); }

void frmPresent::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(237), 14.25);

  // The boxes with their captions: box, caption's text and design, top, width.
  const struct {
    // caja is the index in Text1 and etiqueta the index in Label1. The nick box is index 2 but
    // sits in the middle row, while the time box, index 1, sits in the bottom row.
    int caja, etiqueta, texto;
    const char* diseno;
    double y, ancho;
  } cajas[] = {{0, 0, 238, "Id Empleado:", 540, 1650},
               {2, 1, 244, "Nombre:", 960, 2250},
               {1, 2, 239, "Hora Marcada:", 1380, 1650}};
  // Each row pairs a right-aligned caption at x=120 with its box at x=1800. For example, the nick
  // row puts Label1(1) and Text1(2) at y=960, and that box is 2250 twips wide against 1650 for the
  // others.
  for (const auto& c : cajas) {
    QLabel* l = Label1.Agregar(c.etiqueta, new QLabel(QString::fromUtf8(c.diseno), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(c.etiqueta));
    l->setProperty("Tag", QStringLiteral("!%1").arg(c.texto));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plataforma::Negrita(l);
    Colocar(l, 120, c.y, 1590, 315);
    QLineEdit* t = Text1.Agregar(c.caja, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(c.caja));
    t->setFrame(false);
    t->setContextMenuPolicy(Qt::NoContextMenu);
    plataforma::Negrita(t);
    // eventFilter turns key presses into the employee picker and repaints the box on focus.
    t->installEventFilter(this);
    Colocar(t, 1800, c.y, c.ancho, 315);
    // The box index is captured by value, so CambioTexto knows which box changed.
    connect(t, &QLineEdit::textChanged, this, [this, i = c.caja] {
      plataforma::Protegido("frmPresent / Text1 / Change", [this, i] { CambioTexto(i); });
    });
  }

  const char* marcas[] = {"Ingreso", "Descanso", "Retorno", "Egreso"};
  // Four options are stacked 330 twips apart from y=1845; option k becomes mark type k+1 in
  // Marcar.
  for (int k = 0; k < 4; ++k) {
    auto* o = Option1.Agregar(k, new QRadioButton(QString::fromUtf8(marcas[k]), this));
    o->setObjectName(QStringLiteral("Option1_%1").arg(k));
    o->setProperty("Tag", QStringLiteral("!%1").arg(240 + k));
    plataforma::PintarLetra(o, Qt::white);
    plataforma::Negrita(o);
    Colocar(o, 360, 1845 + 330 * k, 2100, 300);
  }
  // Arrival is preselected until another option is picked.
  Option1(0)->setChecked(true);

  // Placeholder text only: Segundo overwrites both clock labels with the current time.
  Label13 = new QLabel(QStringLiteral("24:00"), this);
  Label13->setObjectName(QStringLiteral("Label13"));
  Label13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  plataforma::Negrita(Label13, 18);
  plataforma::PintarLetra(Label13, QColor(192, 0, 0));
  Colocar(Label13, 2550, 2640, 1260, 480);
  Label3 = new QLabel(QStringLiteral("59"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  plataforma::Negrita(Label3, 10);
  plataforma::PintarLetra(Label3, QColor(192, 0, 0));
  Colocar(Label3, 3840, 2760, 450, 300);

  // Image1 and Image2 share one rectangle. Image2 is hidden while a photo is pending so that the
  // preview in Image1 shows.
  const auto imagen = [this](const char* nombre) {
    auto* i = new plataforma::CuadroImagen(this);
    i->setObjectName(QString::fromLatin1(nombre));
    i->setScaledContents(true);
    i->setFrameShape(QFrame::Box);
    Colocar(i, 4185, 540, 1995, 1905);
    return i;
  };
  Image1 = imagen("Image1");
  Image2 = imagen("Image2");
  // The idle picture's file name includes the active language code.
  QString camara = QStringLiteral("\\fotos\\Sistema\\lipw") + CodLangActivo + QStringLiteral(".jpg");
  Fotos::CargarFoto(Image2, camara);
  // Label1(8) sits under the picture and is shown only between Marcar and the end of the timer.
  QLabel* capturando = Label1.Agregar(8, new QLabel(QStringLiteral("Capturando..."), this));
  capturando->setObjectName(QStringLiteral("Label1_8"));
  capturando->setProperty("Tag", QStringLiteral("!245"));
  capturando->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(capturando);
  Colocar(capturando, 4185, 2490, 1995, 285);
  capturando->hide();
  // It covers the same rectangle as the pictures; MostrarCamara shows either it or Image2, never
  // both.
  lblSinCamara = new QLabel(TextoIdioma(2900, "No hay cámara: las marcas se registran sin foto."), this);
  lblSinCamara->setObjectName(QStringLiteral("lblSinCamara"));
  lblSinCamara->setAlignment(Qt::AlignCenter);
  lblSinCamara->setWordWrap(true);
  lblSinCamara->setFrameShape(QFrame::Box);
  lblSinCamara->setMargin(6);
  plataforma::Negrita(lblSinCamara);
  plataforma::PintarLetra(lblSinCamara, Qt::white);
  Colocar(lblSinCamara, 4185, 540, 1995, 1905);
  lblSinCamara->hide();

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  // All three boxes start in the unfocused colour; eventFilter switches the colour as the focus
  // moves.
  for (int i = 0; i < 3; ++i) plataforma::PintarFondo(Text1(i), kSinFoco);
}

// Three large buttons and one small one. Botonera::Conectar asks this lambda for the layout and
// passes each press to Accion.
Botonera::Diseno frmPresent::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(74), 180, 121}, {Idioma.value(43), 242, 212}, {Idioma.value(41), 330, 212}};
  d.chicos = {{QStringLiteral("Cmb1"), 234, 35}};
  return d;
}

void frmPresent::Abrir() {
  // Each opening starts afresh, on the arrival mark.
  const bool cargada = plataforma::EstaCargada<frmPresent>();
  frmPresent& f = plataforma::Ventana<frmPresent>();
  // Choosing the menu entry again while the window is on top leaves its state untouched.
  if (cargada && PilaVentanas::VentanaActiva() == &f) return;
  // Re-enabled because Escribir locks the time box after each mark.
  f.Text1(1)->setEnabled(true);
  // escribiendo_ keeps these clears from running CambioTexto.
  f.escribiendo_ = true;
  for (int i = 0; i < 3; ++i) f.Text1(i)->clear();
  f.escribiendo_ = false;
  // Drops the last preview and hides the capture notice, in case the window was closed while a
  // photo was pending.
  f.Image1->clear();
  f.Label1(8)->hide();
  const Enlaces& e = Enlace();
  // The camera is looked for anew at each opening, and a missing hayCamara place counts as no
  // camera. This also restores hayCamara_ if a failed start cleared it.
  f.MostrarCamara(e.hayCamara && e.hayCamara());
  f.Option1(0)->setChecked(true);
  // Shows the time at once rather than waiting for the next tick.
  f.Segundo(reloj::Ahora());
  PilaVentanas::MostrarForm(f);
  TipoReg = QStringLiteral("Pres");
}

// ---------------------------------------------------------------- commands

void frmPresent::Accion(const QString& c) {
  // Accept and cancel both just close the window; a mark is written only by Marcar.
  if (c == Orden::kElegirProfesional)
    ElegirEmp();
  else if (c == Orden::kMarcar)
    Marcar();
  else if (c == Orden::kCancelar || c == Orden::kAceptar)
    Cerrar();
}

void frmPresent::ElegirEmp() {
  // The current nick is kept in TextoAnterior and the box is cleared. CtrlDestino then points the
  // picker's choice at the nick box, whose change fills the id through CambioTexto.
  TextoAnterior = Text1(2)->text();
  CtrlDestino = Text1(2);
  Text1(2)->clear();
  FuncCombo::ElegirProfesional(QStringLiteral("0"));
}

// The id and the nick name the same employee: each box filled fills the
// other; a nick nobody has leaves the id empty, so no mark can be written
// for an employee who does not exist.
void frmPresent::CambioTexto(int caja) {
  // The time box has no partner box. escribiendo_ stops the change made below from coming back
  // into this method.
  if (escribiendo_ || caja == 1) return;
  const QString t = Text1(caja)->text();
  // Emptying one box leaves its partner as it is.
  if (t.isEmpty()) return;
  // Typing in the nick box looks up the id; a change in the id box looks up the nick.
  const QString otro = caja == 2 ? Maestros::IdEmpPorNick(t) : Maestros::NickEmp(t);
  QLineEdit* destino = Text1(caja == 2 ? 0 : 2);
  // When the partner already holds that value, nothing is set, so no further textChanged fires.
  if (destino->text() == otro) return;
  escribiendo_ = true;
  destino->setText(otro);
  escribiendo_ = false;
}

void frmPresent::Marcar() {
  // One photo at a time: a second press while one is pending is ignored.
  if (pendiente_) return;
  // The id must name an existing employee, meaning NickEmp returns a non-empty nick. Otherwise the
  // id box takes the focus with a beep and nothing is recorded.
  const QString id = Text1(0)->text();
  if (id.isEmpty() || Maestros::NickEmp(id).isEmpty()) {
    Text1(0)->setFocus();
    QApplication::beep();
    return;
  }
  // TipoMarca starts at 1 and then takes the checked option's k+1; with Retorno (k=2) checked it
  // becomes 3.
  TipoMarca = 1;
  for (int k = 0; k < 4; ++k)
    if (Option1(k)->isChecked()) TipoMarca = k + 1;
  // The path is built from the id, today's date and the mark type; an empty result means no photo
  // file can be named.
  ruta_ = FuncCam::RutaFotoPresente(id, reloj::Ahora().date(), TipoMarca);
  const Enlaces& e = Enlace();
  // The window already says there is no camera (from its opening, or since
  // the camera failed to start): it is not tried, nor its failure told,
  // again at every mark. The next opening looks for it afresh.
  if (ruta_.isEmpty() || !hayCamara_ || !e.encenderCam || !e.encenderCam(Image1, ruta_)) {
    // No camera (or an id no photo file can be named after): the mark
    // without a photo, at once.
    if (!ruta_.isEmpty()) MostrarCamara(false);
    Escribir(QString());
    return;
  }
  // From here until Timer1_Timer or Cerrar, pendiente_ makes any further Marcar return at once.
  pendiente_ = true;
  hayCamara_ = true;
  lblSinCamara->hide();
  // Image2 is hidden so the preview in Image1, in the same rectangle, can be seen.
  Image2->hide();
  Label1(8)->show();
  Timer1.start(kDemoraFoto);
}

void frmPresent::Timer1_Timer() {
  // Stopped here as well, although the timer is single-shot.
  Timer1.stop();
  // Cerrar or AlDescargar may already have cleared pendiente_; in that case nothing is written.
  if (!pendiente_) return;
  const Enlaces& e = Enlace();
  // If the guardarFoto place is missing or returns false, the mark is written with an empty photo
  // path.
  const bool conFoto = e.guardarFoto && e.guardarFoto();
  pendiente_ = false;
  Label1(8)->hide();
  // hayCamara_ is still true after a successful start, so Image2 comes back.
  MostrarCamara(hayCamara_);
  Escribir(conFoto ? ruta_ : QString());
}

// The mark into the employee's row of the day, at the time the clock shows.
void frmPresent::Escribir(const QString& foto) {
  // A single clock reading feeds the labels, the time box and the record, so all three agree.
  const QDateTime ahora = reloj::Ahora();
  Segundo(ahora);
  // The time box takes the clock label's "hh:mm" text and stays locked until the next Abrir.
  Text1(1)->setText(Label13->text());
  Text1(1)->setEnabled(false);
  try {
    // The time is cut to the minute, so 08:05:47 is recorded as 08:05.
    FuncSql::RegistrarPresente(foto, QStringLiteral("tblPresent"), Text1(0)->text(), Text1(2)->text(),
                               QTime(ahora.time().hour(), ahora.time().minute()), TipoMarca, ahora.date());
  } catch (const plataforma::ErrorFatal&) {
    // Fatal errors are passed on; any other exception is logged and reported through the support
    // frame.
    throw;
  } catch (const std::exception& x) {
    // A mark that was not written must not look written.
    plataforma::RegistrarError("frmPresent / RegistrarPresente", x.what());
    Text1(1)->clear();
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, kQuien);
  }
}

// Keeps hayCamara_ and the two views in step.
void frmPresent::MostrarCamara(bool hay) {
  hayCamara_ = hay;
  Image2->setVisible(hay);
  lblSinCamara->setVisible(!hay);
}

void frmPresent::Cerrar() {
  // A pending photo is dropped: nothing is written.
  if (pendiente_) {
    // pendiente_ is cleared so that Timer1_Timer, if it still runs, writes nothing.
    pendiente_ = false;
    Timer1.stop();
    // The camera is shut only when a photo was pending and the cerrarCam place is set.
    if (Enlace().cerrarCam) Enlace().cerrarCam();
  }
  PilaVentanas::CerrarForm(*this);
}

void frmPresent::AlDescargar() {
  // Shuts the camera the same way when the window is unloaded other than through Cerrar.
  if (pendiente_ && Enlace().cerrarCam) Enlace().cerrarCam();
  pendiente_ = false;
  Timer1.stop();
}

// Called by Abrir and Escribir and on each tick of the main window. Hours and minutes go to
// Label13, seconds to Label3.
void frmPresent::Segundo(const QDateTime& ahora) {
  Label13->setText(vb::FormatHora(ahora.time(), QStringLiteral("hh:mm")));
  Label3->setText(vb::FormatHora(ahora.time(), QStringLiteral("ss")));
}

// ---------------------------------------------------------------- boxes

bool frmPresent::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  // Finds o among the three Text1 boxes; any other object goes straight to Forma.
  const int i = Text1.IndiceDe(t, 3);
  if (i < 0) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      // Nothing is typed here; a key in the id or the nick box opens the
      // employee picker.
      auto* k = static_cast<QKeyEvent*>(e);
      // The time box ignores keys. In the id and nick boxes, a character key first lets pending
      // events run and then opens the picker.
      if (i != 1 && plataforma::EsTeclaDeCaracter(k)) {
        plataforma::EjecutarEventosPendientes();
        plataforma::Protegido("frmPresent / Text1 / KeyPress", [this] { ElegirEmp(); });
      }
      // Every key press is consumed, so none of the boxes is ever typed into directly.
      return true;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, kConFoco);
      break;
    case QEvent::FocusOut:
      RecordarFoco(t);
      plataforma::PintarFondo(t, kSinFoco);
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}
