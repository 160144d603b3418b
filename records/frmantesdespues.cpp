/*
 * The before-and-after window is built once at load, with two orange-framed images side by side
 * and a three-button toolbar, and it stays loaded. PonerFotos fills the images and Abrir puts the
 * window on the stack; AbrirParaTicket first registers a receiver in Entrega. The close command
 * hands that receiver the paths kept in each image's "Tag". A photo command builds the file's path
 * from the client and ticket ids, shows the camera frame, sets ImgFoto, TipoReg and RutaFoto, then
 * switches the camera on.
 */
#include "records/frmantesdespues.h"

#include "core/fotos_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/funccam.h"
#include "core/funccam_pantalla.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/ventanas.h"
#include "records/funcsql_edicion_pantalla.h"

namespace {

// The window's size in twips, given to Move at load.
constexpr double kAncho = 6495;  // twips
constexpr double kAlto = 3960;

}  // namespace

frmAntesDespues::frmAntesDespues() : Forma(QStringLiteral("frmAntesDespues")) {
  SetCaption(QStringLiteral("1"));
  SetTag(QStringLiteral("!551"));
  PermaneceCargada(true);
  plataforma::FondoNegro(this);
}

Botonera::Diseno frmAntesDespues::Diseno() const {
  Botonera::Diseno d;
  // The captions come from language texts 102, 103 and 75; the two numbers after each caption are
  // the button's place.
  d.grandes = {{Idioma.value(102), 122, 141}, {Idioma.value(103), 336, 141}, {Idioma.value(75), 336, 201}};
  d.chicos = {{QStringLiteral("Cmb1"), 810, 66, false}};
  return d;
}

void frmAntesDespues::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Antes y Después"), 14.25);
  struct Lugar {
    double x, y;
  };
  // The top-left corners of the two photos in twips. Index 0 is the before photo, which RutaAntes
  // reads, and index 1 is the after photo.
  const Lugar lugares[] = {{360, 585}, {3495, 600}};
  for (int i = 0; i < 2; ++i) {
    // The orange frame first, the photo inside it.
    QFrame* marco = Shape2.Agregar(i, new QFrame(this));
    marco->setObjectName(QStringLiteral("Shape2_%1").arg(i));
    marco->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #FF8000; background: transparent; }"));
    // The frame reaches 30 twips past the photo on every side (2085 + 60 by 1950 + 60), so its
    // border surrounds the picture instead of covering it. It is created before the image, so the
    // image sits above it.
    Colocar(marco, lugares[i].x - 30, lugares[i].y - 30, 2085 + 60, 1950 + 60);
    QLabel* img = Image1.Agregar(i, new QLabel(this));
    img->setObjectName(QStringLiteral("Image1_%1").arg(i));
    img->setScaledContents(true);
    Colocar(img, lugares[i].x, lugares[i].y, 2085, 1950);
  }
  // This keeps the value of NoDescargar as it was at load.
  CancelAD = NoDescargar;
  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  // An empty path, so both images start on the default picture.
  QString sinFoto;
  for (int i = 0; i < 2; ++i) Fotos::CargarFoto(Image1(i), sinFoto);
}

void frmAntesDespues::Abrir(const QString& idTicket, const QString& idCliente) {
  // The ids are set on the window's instance before it is pushed on the stack, so they are in
  // place when it shows.
  frmAntesDespues& f = plataforma::Ventana<frmAntesDespues>();
  f.IDTAD = idTicket;
  f.IDCAD = idCliente;
  PilaVentanas::MostrarForm(f);
}

void frmAntesDespues::AbrirParaTicket(QObject* ticket, const QString& idTicket, const QString& idCliente,
                                      const QString& fotA, const QString& fotD,
                                      std::function<void(const QString&, const QString&)> entrega) {
  // The receiver is registered against the ticket object before anything is shown, so the close
  // command can find it.
  Entrega.Registrar(ticket, std::move(entrega));
  // An empty before-path falls back to the client's record photo. An empty after-path is passed on
  // unchanged and shows the default picture.
  PonerFotos(fotA.isEmpty() ? FuncCam::FotoDeCliente(idCliente) : fotA, fotD);
  Abrir(idTicket, idCliente);
}

void frmAntesDespues::PonerFotos(const QString& antes, const QString& despues) {
  frmAntesDespues& f = plataforma::Ventana<frmAntesDespues>();
  // CargarFoto is given local copies instead of the caller's const strings.
  QString a = antes, d = despues;
  Fotos::CargarFoto(f.Image1(0), a);
  Fotos::CargarFoto(f.Image1(1), d);
}

// Each path lives in its image's "Tag" property, which is set when the photo is loaded.
QString frmAntesDespues::RutaAntes() const { return Image1(0)->property("Tag").toString(); }
QString frmAntesDespues::RutaDespues() const { return Image1(1)->property("Tag").toString(); }

void frmAntesDespues::Responder(const QString& comando) {
  if (comando == Orden::kFotoAntes || comando == Orden::kFotoDespues) {
    // "1" aims at the after image (index 1) and "0" at the before image (index 0).
    TomarFoto(comando == Orden::kFotoDespues ? 1 : 0);
  } else if (comando == Orden::kCerrar) {
    // The paths go out only while a receiver is registered and active; the window closes either
    // way.
    if (Entrega.Activo()) Entrega(RutaAntes(), RutaDespues());
    PilaVentanas::CerrarForm(*this);
  }
}

void frmAntesDespues::TomarFoto(int cual) {
  // The ticket's number and client name the file: both must be plain names.
  const QString ruta = FuncCam::RutaFotoTicket(IDCAD, IDTAD, cual == 1);
  // An empty path means the client or the ticket number can't name the file: the message shows and
  // the camera stays off.
  if (ruta.isEmpty()) {
    FuncSql::MostrarDatoInvalido(TextoIdioma(2400,
                                             "El ticket no tiene un cliente o un número que sirvan como nombre "
                                             "de la foto."));
    return;
  }
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  // A two-button frame whose answers are addressed to this window by name.
  m.PrepararFrame(kFrameTomarFoto, frmMsgBox::Botones::Dos, Name());
  m.LIPW(m.Image6);
  plataforma::EjecutarEventosPendientes();
  PilaVentanas::MostrarForm(m);
  // The target image, the caller's type and the path are set before the camera starts.
  ImgFoto = Image1(cual);
  TipoReg = QStringLiteral("frmMsgBox");
  RutaFoto = ruta;
  FuncCam::EncenderCam();
}
