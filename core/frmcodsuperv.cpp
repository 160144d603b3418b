#include "core/frmcodsuperv.h"

#include <QProxyStyle>

#include "core/bitacora_pantalla.h"
#include "core/frmteclado.h"
#include "core/globales_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/trabajoaparte.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

constexpr double kAncho = 8685;  // twips
constexpr double kAlto = 2415;

// Outside the resets on purpose: the ticket window registers it when it loads
// (OlvidarRegistros empties it).
std::function<void()>& AnularTicket() {
  static std::function<void()> f;
  return f;
}

// The code box shows "*" for every character typed.
class EstiloClave : public QProxyStyle {
 public:
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

QFrame* NuevoFrame(QWidget* padre, const QString& nombre) {
  auto* f = new QFrame(padre);
  f->setObjectName(nombre);
  QPalette p = f->palette();
  p.setColor(QPalette::Window, Qt::black);
  f->setPalette(p);
  f->setAutoFillBackground(true);
  return f;
}

// The title code of a window ("!n" gives n); -1 when it has none.
int CodigoTitulo(const plataforma::Forma* f) {
  if (!f || f->Tag().size() < 2) return -1;
  bool ok = false;
  const int n = f->Tag().mid(1).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

frmCodSuperv::frmCodSuperv() : Forma(QStringLiteral("frmCodSuperv")) {
  SetCaption(QStringLiteral("9"));
  SetTag(QStringLiteral("!544"));
  // Its keyboard and help icons show the overlay over the dialog, which stays
  // open: a desk without a keyboard types the code on the screen's keys.
  FijarIconos(plataforma::ReglaIconos::Alternar);
  plataforma::FondoNegro(this);
}

Botonera::Diseno frmCodSuperv::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(43), 494, 115}};
  d.chicos = {{QStringLiteral("Cmb1"), 189, 47, false}};
  return d;
}

void frmCodSuperv::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Código de Supervisor"), 12);

  QFrame* pedido = Frame1.Agregar(0, NuevoFrame(this, QStringLiteral("Frame1_0")));
  QFrame* concedido = Frame1.Agregar(1, NuevoFrame(this, QStringLiteral("Frame1_1")));
  Colocar(pedido, 105, 495, 8475, 1815);
  Colocar(concedido, 105, 495, 8475, 1815);

  QLabel* aviso = Label1.Agregar(
      0, new QLabel(QStringLiteral("Para realizar esta operacion es necesario el codigo del SUPERVISOR."), pedido));
  aviso->setProperty("Tag", QStringLiteral("!199"));
  aviso->setAlignment(Qt::AlignCenter);
  aviso->setWordWrap(true);
  plataforma::Negrita(aviso, 12);
  Colocar(aviso, 0, 60, 8475, 720);

  Text1 = Controles<QLineEdit>(QStringLiteral("Text1")).Agregar(0, new QLineEdit(pedido));
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setEchoMode(QLineEdit::Password);
  auto* estilo = new EstiloClave;
  estilo->setParent(Text1);
  Text1->setStyle(estilo);
  Text1->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(Text1, 12);
  Colocar(Text1, 2280, 840, 3900, 375);
  SeguirFoco(Text1);
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
    plataforma::Protegido("frmCodSuperv / Text1 / Change", [&] { ComprobarTexto(t); });
  });

  // Says a code is being checked, when that takes longer than a blink.
  QLabel* comprobando = Label1.Agregar(2, new QLabel(QStringLiteral("Comprobando el código..."), pedido));
  comprobando->setProperty("Tag", QStringLiteral("!2830"));
  comprobando->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(comprobando, 10);
  Colocar(comprobando, 0, 1290, 8475, 360);
  comprobando->hide();
  avisoComprobando_ = new QTimer(this);
  avisoComprobando_->setSingleShot(true);
  avisoComprobando_->setInterval(kAvisoComprobando);
  connect(avisoComprobando_, &QTimer::timeout, this, [this] {
    if (enCurso_) Label1(2)->show();
  });

  QLabel* ok = Label1.Agregar(1, new QLabel(QStringLiteral("ACCESO AUTORIZADO"), concedido));
  ok->setProperty("Tag", QStringLiteral("!200"));
  ok->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(ok, 24);
  Colocar(ok, 0, 300, 8475, 900);

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(0);
  connect(Timer1, &QTimer::timeout, this,
          [this] { plataforma::Protegido("frmCodSuperv / Timer1 / Timer", [&] { Cumplido(); }); });

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  // The granted notice is green, whatever the layout gave the labels.
  QPalette verde = ok->palette();
  verde.setColor(QPalette::WindowText, vb::ColorVB(0x00FF00));
  ok->setPalette(verde);
  pedido->raise();
  SFBotonera->raise();
}

void frmCodSuperv::RegistrarAnularTicket(std::function<void()> anular) { AnularTicket() = std::move(anular); }
void frmCodSuperv::OlvidarRegistros() { AnularTicket() = nullptr; }

void frmCodSuperv::Activar() {
  Olvidar();
  Text1->clear();
  Frame1(0)->raise();
  SFBotonera->raise();
  const supervisor::Concesion c = supervisor::ComprobarSesion(Permisos);
  if (c.Concedida()) Conceder(c);
}

bool frmCodSuperv::AvisoComprobandoVisible() const { return Label1(2)->isVisible(); }

void frmCodSuperv::ComprobarTexto(const QString& texto) {
  if (texto.isEmpty() || CodigoAceptado == 1) return;
  // Every text is checked, in the order typed: a code typed fast and then a
  // key more still grants at the code.
  pendientes_ << texto;
  if (!enCurso_) Siguiente();
}

void frmCodSuperv::Siguiente() {
  if (pendientes_.isEmpty() || CodigoAceptado == 1) {
    pendientes_.clear();
    avisoComprobando_->stop();
    Label1(2)->hide();
    return;
  }
  const QString texto = pendientes_.takeFirst();
  // The rows are read here, quickly; only the hashes leave the screen's
  // thread, with copies of what they need.
  auto datos = std::make_shared<const supervisor::DatosCodigo>(supervisor::LeerDatosCodigo());
  const int nivel = Permisos;
  const int pedido = pedido_;
  enCurso_ = true;
  if (!avisoComprobando_->isActive() && !Label1(2)->isVisible()) avisoComprobando_->start();
  plataforma::EjecutarAparte<supervisor::Concesion>(
      plataforma::Duracion::Breve, "frmCodSuperv / Text1 / Change", this,
      [texto, nivel, datos] { return supervisor::ComprobarCodigo(texto, nivel, *datos); },
      [this, pedido](supervisor::Concesion c) {
        enCurso_ = false;
        if (pedido == pedido_ && CodigoAceptado == 0 && c.Concedida()) Conceder(c);
        Siguiente();
      },
      [this] {
        enCurso_ = false;
        Siguiente();
      });
}

void frmCodSuperv::Olvidar() {
  ++pedido_;
  pendientes_.clear();
  avisoComprobando_->stop();
  Label1(2)->hide();
}

void frmCodSuperv::Conceder(const supervisor::Concesion& c) {
  Olvidar();
  if (supervisor::LlevaLinea(c, Permisos)) Bitacora::AgregarLog(supervisor::LineaLog(c, tituloPedido_));
  CodigoAceptado = 1;
  Botonera::CambiarMascaras(*SFBotonera, QStringLiteral("0"));
  Frame1(1)->raise();
  SFBotonera->raise();
  Timer1->setInterval(kEsperaConcedido);
  Timer1->start();
}

void frmCodSuperv::Cumplido() {
  Timer1->stop();
  Timer1->setInterval(0);
  Text1->clear();
  CodigoAceptado = 0;
  const int accion = NForm;
  PilaVentanas::CerrarForm(*this);
  if (accion == 0) {
    if (FormPendiente) PilaVentanas::MostrarForm(*FormPendiente);
  } else if (accion == 1) {
    if (AnularTicket()) AnularTicket()();
  }
  NForm = 0;
}

void frmCodSuperv::Responder(const QString&) {
  Olvidar();
  NForm = 0;
  Permisos = 0;
  PilaVentanas::CerrarForm(*this);
}

void frmCodSuperv::PedirCodigo(plataforma::Forma* ventana, int nivel, int sinVentana) {
  frmCodSuperv& d = plataforma::Ventana<frmCodSuperv>();
  d.Permisos = nivel;
  Botonera::CambiarMascaras(*d.SFBotonera, QStringLiteral("1"));
  d.Text1->clear();
  // The window is remembered before the dialog opens: a code granted at
  // once must already know what it opens and name it in the log.
  if (sinVentana == 0) {
    FormPendiente = ventana;
    d.FijarTituloPedido(CodigoTitulo(ventana));
  } else {
    d.FijarTituloPedido(-1);
  }
  PilaVentanas::MostrarForm(d);
  d.Activar();
}
