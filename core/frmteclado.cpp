#include "core/frmteclado.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/cajastexto.h"
#include "core/globales_pantalla.h"
#include "core/pilaforms.h"
#include "movies/peliayuda.h"
#include "movies/peliteclado.h"
#include "platform/aplicacion.h"
#include "platform/fin.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

bool gBloqMayus = false;

constexpr double kAncho = 9750;  // twips
constexpr double kAlto = 3300;

struct Tecla {
  int codigo = 0;
  QString texto;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};

// The key a command of the keyboard movie stands for; codigo 0 for none.
Tecla TeclaDe(const QString& cmd) {
  Tecla t;
  if (cmd.size() == 1) {
    const QChar c = cmd.at(0);
    if (c >= 'a' && c <= 'z') {
      t.codigo = Qt::Key_A + (c.unicode() - 'a');
      t.texto = gBloqMayus ? QString(c.toUpper()) : QString(c);
    } else if (c == QChar(0x00F1)) {  // ñ
      t.codigo = Qt::Key_Ntilde;
      t.texto = gBloqMayus ? QString(QChar(0x00D1)) : QString(c);
    } else if (c >= '0' && c <= '9') {
      t.codigo = Qt::Key_0 + (c.unicode() - '0');
      t.texto = cmd;
    }
  } else if (cmd == QStringLiteral("punto")) {
    t = {Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier};
  } else if (cmd == QStringLiteral("sp")) {
    t = {Qt::Key_Space, QStringLiteral(" ")};
  } else if (cmd == QStringLiteral("bs")) {
    t = {Qt::Key_Backspace, QString(QChar(8))};
  } else if (cmd == QStringLiteral("en")) {
    t = {Qt::Key_Return, QString(QChar(13))};
  } else if (cmd == QStringLiteral("sh")) {
    t = {Qt::Key_CapsLock, QString()};
  }
  return t;
}

// A box the desk types into (what the keyboard aims at).
bool EsCajaDeTexto(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

class VigiaFoco : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut)
      if (auto* w = qobject_cast<QWidget*>(o)) RecordarFoco(w);
    return false;
  }
};

}  // namespace

void RecordarFoco(QWidget* caja) { CtrlFoco = caja; }

void SeguirFoco(QWidget* caja) {
  if (!caja) return;
  caja->installEventFilter(new VigiaFoco(caja));
}

frmTeclado::frmTeclado() : Forma(QStringLiteral("frmTeclado")) {
  SetCaption(QStringLiteral("30"));
  QPalette p = palette();
  p.setColor(QPalette::Window, vb::ColorVB(0x808080));
  setPalette(p);
  setAutoFillBackground(true);
}

void frmTeclado::Cargar() {
  plataforma::Pantalla& pant = plataforma::Pantalla::Instancia();
  const double arriba = pant.AltoTwips() - kAlto;
  const double izquierda = (pant.AnchoTwips() - kAncho) / 2;
  Move(izquierda, arriba, kAncho, kAlto);

  // The holder is shifted back by the overlay's own position, so a picture
  // of the whole screen put in it lines up with the screen behind.
  picFondo = new plataforma::CuadroImagen(this);
  picFondo->setObjectName(QStringLiteral("picFondo"));
  picFondo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette negro = picFondo->palette();
  negro.setColor(QPalette::Window, Qt::black);
  picFondo->setPalette(negro);
  picFondo->setAutoFillBackground(true);
  Colocar(picFondo, -izquierda, -arriba, pant.AnchoTwips(), pant.AltoTwips());

  SFTeclado = new PeliTeclado(picFondo);
  SFTeclado->setObjectName(QStringLiteral("SFTeclado"));
  auto* ayuda = new PeliAyuda(picFondo);
  ayuda->setObjectName(QStringLiteral("SFAyuda"));
  // The help pages live in the program folder, wherever it was started from.
  const QString paginas = rutas::Nativa(CarpetaApp + QStringLiteral("\\help.xml"));
  if (rutas::ExisteArchivo(paginas)) ayuda->CargarArchivo(paginas);
  SFAyuda = ayuda;
  for (plataforma::Pelicula* peli : {SFTeclado, SFAyuda}) Colocar(peli, izquierda, arriba, kAncho, kAlto);
  // A press on the keyboard never takes the focus: the box being typed into
  // keeps it from key to key, with its caret and selection, as under a real
  // keyboard (a box that lost the focus at every key would select itself
  // again, or tidy its text, between two keys).
  SFTeclado->setFocusPolicy(Qt::NoFocus);
  SFAyuda->setFocusPolicy(Qt::NoFocus);
  SFAyuda->hide();
  connect(SFTeclado, &plataforma::Pelicula::FSCommand, this, [this](const QString& cmd, const QString&) {
    plataforma::Protegido("frmTeclado / SFTeclado / FSCommand", [&] { Teclear(cmd); });
  });
  MostrarMayusculas();
  // Another box taking the focus while the keys show: the pad that suits it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
    if (TecladoVisible == 0 || !isVisible() || !EsCajaDeTexto(ahora) || ahora == cajaDelPad_) return;
    ElegirPad(ahora);
  });
}

bool frmTeclado::BloqMayus() { return gBloqMayus; }

void frmTeclado::FijarBloqMayus(bool activo) {
  gBloqMayus = activo;
  if (plataforma::EstaCargada<frmTeclado>()) plataforma::Ventana<frmTeclado>().MostrarMayusculas();
}

void frmTeclado::MostrarMayusculas() {
  SFTeclado->SetVariable(QStringLiteral("mayus"), gBloqMayus ? QStringLiteral("1") : QStringLiteral("0"));
}

QWidget* frmTeclado::CajaDestino() {
  QWidget* foco = QApplication::focusWidget();
  if (EsCajaDeTexto(foco)) return foco;
  if (CtrlFoco && CtrlFoco->isEnabled() && CtrlFoco->isVisible()) return CtrlFoco;
  return nullptr;
}

void frmTeclado::ElegirPad(QWidget* caja) {
  cajaDelPad_ = caja;
  const bool numeros = CajasTexto::SeTecleaEnCifras(caja);
  SFTeclado->SetVariable(QStringLiteral("numeros"), numeros ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmTeclado::Activar() {
  if (SFTeclado->isVisibleTo(this))
    TecladoVisible = 1;
  else
    AyudaVisible = 1;
}

void frmTeclado::MostrarMitad(bool teclado) {
  SFTeclado->setVisible(teclado);
  SFAyuda->setVisible(!teclado);
}

void frmTeclado::Fotear(plataforma::Forma& forma) {
  SFAyuda->SetVariable(QStringLiteral("form"), forma.Caption());
  SFAyuda->TPlay(QStringLiteral("_root.fifu"));
  const QPixmap foto = PilaVentanas::Fotografiar(2, false);
  picFondo->setPixmap(foto);
  picFondo->resize(foto.size());
}

void frmTeclado::AlternarTeclado(plataforma::Forma& actual) {
  frmTeclado& t = plataforma::Ventana<frmTeclado>();
  if (TecladoVisible != 0) {
    t.hide();
    TecladoVisible = 0;
    return;
  }
  t.MostrarMitad(true);
  // Each opening starts on the pad of the box it will type into.
  t.ElegirPad(CajaDestino());
  if (AyudaVisible == 0) t.Fotear(actual);
  t.show();
  t.raise();
  t.Activar();
  AyudaVisible = 0;
  // Pending events run only now that the keys show: the desk taps them as
  // soon as it sees them coming, and a touch let through while the picture
  // behind them was taken would land on what lies under them, lost.
  plataforma::EjecutarEventosPendientes();
}

void frmTeclado::AlternarAyuda(plataforma::Forma& actual) {
  frmTeclado& t = plataforma::Ventana<frmTeclado>();
  if (AyudaVisible != 0) {
    t.hide();
    AyudaVisible = 0;
    return;
  }
  t.MostrarMitad(false);
  if (TecladoVisible == 0) t.Fotear(actual);
  t.show();
  t.raise();
  t.Activar();
  TecladoVisible = 0;
  // As for the keyboard: a touch on the page as it comes up is the page's.
  plataforma::EjecutarEventosPendientes();
}

void frmTeclado::Teclear(const QString& comando) {
  plataforma::EjecutarEventosPendientes();
  // The box that has the focus is typed into; without one (the focus on a
  // button, or nowhere), the box last left gets it back first, and what it
  // does on getting it (selecting its text) is done before the key. A box
  // that is gone, hidden or disabled cannot take it; the key then goes to
  // whatever has the focus.
  QWidget* destino = QApplication::focusWidget();
  if (!EsCajaDeTexto(destino) && CtrlFoco && CtrlFoco->isEnabled() && CtrlFoco->isVisible()) {
    CtrlFoco->setFocus(Qt::OtherFocusReason);
    plataforma::EjecutarEventosPendientes();
    destino = CtrlFoco ? CtrlFoco.data() : QApplication::focusWidget();
  }
  if (EsCajaDeTexto(destino)) CtrlFoco = destino;
  const Tecla t = TeclaDe(comando);
  if (t.codigo == 0) return;
  if (t.codigo == Qt::Key_CapsLock) {
    gBloqMayus = !gBloqMayus;
    MostrarMayusculas();
  }
  if (!destino) return;
  QPointer<QWidget> vivo(destino);
  QKeyEvent pulsar(QEvent::KeyPress, t.codigo, t.mods, t.texto);
  QApplication::sendEvent(destino, &pulsar);
  // The press may have closed the box's window (Enter accepting a dialog).
  if (!vivo) return;
  QKeyEvent soltar(QEvent::KeyRelease, t.codigo, t.mods, t.texto);
  QApplication::sendEvent(destino, &soltar);
}
