#include "movies/pelimenu_login.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "platform/paradas.h"

namespace peli {

namespace {
const char* const kTeclasNum[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ABC", "0", "borrar"};
const char* const kTeclasLetras[] = {"1", "2", "3",   "4", "5", "6", "7", "8", "9", "0", "q",     "w",     "e", "r",
                                     "t", "y", "u",   "i", "o", "p", "a", "s", "d", "f", "g",     "h",     "j", "k",
                                     "l", "ñ", "123", "z", "x", "c", "v", "b", "n", "m", "mayus", "borrar"};

// Asked for by the environment (TREMALO_AVISAR_INGRESO, set by whoever
// times the start-up from outside): once the login panel has first been
// drawn, "ingreso" on the standard output and the program ends, as its window
// closed, before anything is written. With TREMALO_PARADAS_MS as well, the
// screen's event loop is first watched for that many milliseconds: a line
// "parada <from> <clock> <own> <processor>" for each stop of a frame or more
// (milliseconds from the panel drawn; see plataforma::VigiaParadas), then
// "paradas <longest own> <longest on the clock> <longest on a processor>".
// With TREMALO_AVISAR_INGRESO=salir the program goes on instead, and a line
// "salir" on its standard input touches the panel's "Salir" (a press and its
// release at the button's centre): the whole shutdown, timed from outside as
// the desk waits for it.
class AvisoIngreso : public QObject {
 public:
  AvisoIngreso(QWidget* panel, QWidget* salir) : QObject(panel), salir_(salir) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !visto_) {
      visto_ = true;
      o->removeEventFilter(this);
      // After the paint, once it is on the screen.
      QTimer::singleShot(0, QCoreApplication::instance(), [salir = salir_] {
        std::fputs("ingreso\n", stdout);
        std::fflush(stdout);
        if (qgetenv("TREMALO_AVISAR_INGRESO") == "salir") return EsperarSalir(salir);
        const int vigilar = qEnvironmentVariableIntValue("TREMALO_PARADAS_MS");
        if (vigilar <= 0) return QCoreApplication::quit();
        new plataforma::VigiaParadas(vigilar, &Informar, QCoreApplication::instance());
      });
    }
    return false;
  }
  static void Informar(const std::vector<plataforma::VigiaParadas::Parada>& paradas) {
    double propia = 0, pared = 0, proceso = 0;
    for (const auto& p : paradas) {
      if (p.paredMs >= kFotogramaMs || p.propiaMs >= kFotogramaMs)
        std::printf("parada %.0f %.1f %.1f %.1f\n", p.desdeMs, p.paredMs, p.propiaMs, p.procesoMs);
      propia = std::max(propia, p.propiaMs);
      pared = std::max(pared, p.paredMs);
      proceso = std::max(proceso, p.procesoMs);
    }
    std::printf("paradas %.1f %.1f %.1f\n", propia, pared, proceso);
    std::fflush(stdout);
    QCoreApplication::quit();
  }
  static constexpr double kFotogramaMs = 16;

 private:
  static void EsperarSalir(QPointer<QWidget> salir) {
    auto* entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(entrada, &QSocketNotifier::activated, entrada, [entrada, salir] {
      char linea[64];
      const ssize_t n = ::read(STDIN_FILENO, linea, sizeof linea);
      // The input closed: nothing more will come.
      if (n <= 0) entrada->setEnabled(false);
      if (n <= 0 || !QByteArray(linea, int(n)).contains("salir") || !salir) return;
      entrada->setEnabled(false);
      const QPointF centro = QRectF(salir->rect()).center();
      const QPointF global = salir->mapToGlobal(centro);
      QMouseEvent presion(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(salir, &presion);
      QMouseEvent suelta(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(salir, &suelta);
    });
  }

  QPointer<QWidget> salir_;
  bool visto_ = false;
};

QString Rotulo(const QString& tecla, bool mayus) {
  if (tecla == QLatin1String("borrar")) return QStringLiteral("⌫");
  if (tecla == QLatin1String("mayus")) return QStringLiteral("⇧");
  if (tecla.size() == 1 && mayus) return tecla.toUpper();
  return tecla;
}
}  // namespace

void PeliMenu::CrearIngreso() {
  QCoreApplication::instance()->installEventFilter(this);
  ingreso_ = new menu::PanelIngreso(this);
  clave_ = new QLineEdit(ingreso_);
  clave_->setObjectName(QStringLiteral("clave"));
  clave_->setEchoMode(QLineEdit::Password);
  clave_->setAlignment(Qt::AlignCenter);
  clave_->setMaxLength(40);
  clave_->setContextMenuPolicy(Qt::NoContextMenu);
  clave_->setStyleSheet(
      QStringLiteral("QLineEdit { background: #0c0c0f; color: white; border: 2px solid #3a3a42; "
                     "border-radius: 10px; padding: 0 12px; selection-background-color: #ff8000; }"
                     "QLineEdit:focus { border: 2px solid #ff8000; }"));
  connect(clave_, &QLineEdit::returnPressed, this, &PeliMenu::Entrar);
  for (const char* t : kTeclasNum) {
    auto* b = new BotonMenu(ingreso_, Rotulo(QString::fromUtf8(t), false), BotonMenu::Estilo::Tecla);
    b->setProperty("tecla", QString::fromUtf8(t));
    connect(b, &peli::Boton::Presionado, this, [this, b] { Tecla(b->property("tecla").toString()); });
    teclasNum_.push_back(b);
  }
  for (const char* t : kTeclasLetras) {
    auto* b = new BotonMenu(ingreso_, Rotulo(QString::fromUtf8(t), false), BotonMenu::Estilo::Tecla);
    b->setProperty("tecla", QString::fromUtf8(t));
    connect(b, &peli::Boton::Presionado, this, [this, b] { Tecla(b->property("tecla").toString()); });
    b->hide();
    teclasLetras_.push_back(b);
  }
  entrar_ = new BotonMenu(ingreso_, QStringLiteral("Entrar"), BotonMenu::Estilo::Acento);
  salir_ = new BotonMenu(ingreso_, QStringLiteral("Salir"), BotonMenu::Estilo::Salida, 12);
  connect(entrar_, &peli::Boton::Soltado, this, &PeliMenu::Entrar);
  connect(salir_, &peli::Boton::Soltado, this, [this] { Enviar(QStringLiteral("12")); });
  volver_ = new BotonMenu(ingreso_, QStringLiteral("Volver"), BotonMenu::Estilo::Tecla);
  connect(volver_, &peli::Boton::Soltado, this, [this] {
    clave_->clear();
    errorIngreso_.clear();
    CambiarEscena(Escena::Menu);
  });
  volver_->hide();
  ingreso_->hide();
  if (qEnvironmentVariableIsSet("TREMALO_AVISAR_INGRESO"))
    ingreso_->installEventFilter(new AvisoIngreso(ingreso_, salir_));
}

void PeliMenu::Intro() {
  if (escena_ != Escena::Inicio) return;
  // The login panel is there from the intro's first frame, its box ready:
  // the brand rises beside it, and what is typed meanwhile goes in.
  CambiarEscena(Escena::Intro);
  // Keys typed while the window was still dark were kept for the box.
  QCoreApplication::instance()->removeEventFilter(this);
  clave_->insert(tecleadoAntes_);
  tecleadoAntes_.clear();
  intro_.start();
}

bool PeliMenu::eventFilter(QObject* objeto, QEvent* e) {
  // Until the intro starts, what is typed anywhere in this window is kept for
  // the password box (Enter and other keys without text are dropped).
  if (escena_ == Escena::Inicio && e->type() == QEvent::KeyPress && objeto->isWidgetType() &&
      static_cast<QWidget*>(objeto)->window() == window()) {
    const QString t = static_cast<QKeyEvent*>(e)->text();
    if (!t.isEmpty() && t.at(0).isPrint()) tecleadoAntes_ += t;
    return true;
  }
  return Pelicula::eventFilter(objeto, e);
}

void PeliMenu::TerminarIntro() {
  if (escena_ != Escena::Intro) return;
  intro_.stop();
  CambiarEscena(Escena::Ingreso);
}

void PeliMenu::Respuesta() {
  FijarComprobando(false);
  const QString login = vars_.value(QStringLiteral("Login"));
  if (login == QLatin1String("NL") || login.isEmpty()) {
    errorIngreso_ = datos_.claveIncorrecta.isEmpty() ? QStringLiteral("Contraseña incorrecta") : datos_.claveIncorrecta;
    clave_->clear();
    if (escena_ != Escena::Ingreso) CambiarEscena(Escena::Ingreso);
    Sacudir();
    ingreso_->update();
    clave_->setFocus(Qt::OtherFocusReason);
    return;
  }
  const QStringList f = Partir(login, QStringLiteral("::"));
  nombreUsuario_ = (En(f, 0) + QChar(' ') + En(f, 1)).trimmed();
  fotoUsuario_ = En(f, 2);
  nivelUsuario_ = vars_.value(QStringLiteral("LoginC"));
  errorIngreso_.clear();
  clave_->clear();
  intro_.stop();
  progresoIntro_ = 1;
  // The movie reports the login once its panel is gone and the board is in:
  // when the board's slide ends, however long its frames took to draw.
  empezarPendiente_ = true;
  MostrarMenu(true);
}

void PeliMenu::Entrar() {
  if (escena_ != Escena::Ingreso && escena_ != Escena::Intro) return;
  // One password at a time: Enter again while it is checked does nothing.
  if (comprobando_) return;
  TerminarIntro();
  // The password leaves the box as it is sent: nothing keeps it.
  const QString texto = clave_->text();
  clave_->clear();
  errorIngreso_.clear();
  FijarComprobando(true);
  Enviar(QStringLiteral("L") + texto);
}

void PeliMenu::FijarComprobando(bool si) {
  comprobando_ = si;
  entrar_->FijarTexto(si ? QStringLiteral("...") : QStringLiteral("Entrar"));
  // An answer that never comes (the command was lost) must not leave the
  // panel refusing passwords.
  if (si) {
    sinRespuesta_.start();
    Precalentar();
  } else {
    sinRespuesta_.stop();
  }
  ingreso_->update();
}

void PeliMenu::Tecla(const QString& t) {
  TerminarIntro();
  if (t == QLatin1String("borrar")) {
    clave_->backspace();
  } else if (t == QLatin1String("ABC")) {
    CambiarTeclado(true);
  } else if (t == QLatin1String("123")) {
    CambiarTeclado(false);
  } else if (t == QLatin1String("mayus")) {
    mayus_ = !mayus_;
    for (BotonMenu* b : teclasLetras_) b->FijarTexto(Rotulo(b->property("tecla").toString(), mayus_));
  } else {
    clave_->insert(mayus_ ? t.toUpper() : t);
  }
  if (!errorIngreso_.isEmpty()) {
    errorIngreso_.clear();
    ingreso_->update();
  }
  clave_->setFocus(Qt::OtherFocusReason);
}

void PeliMenu::CambiarTeclado(bool letras) {
  letras_ = letras;
  for (BotonMenu* b : teclasNum_) b->setVisible(!letras);
  for (BotonMenu* b : teclasLetras_) b->setVisible(letras);
}

void PeliMenu::Sacudir() {
  sacudida_.stop();
  sacudida_.start();
}

void PeliMenu::keyPressEvent(QKeyEvent* e) {
  // A key that reaches the movie itself while the login panel shows (the
  // focus was elsewhere) is typed into the password box.
  // (One the box had and passed on, as Enter, goes no further.)
  // The box may not take the focus (the window is not the active one): then
  // a key it passes on comes back here, and goes no further than this once.
  if ((escena_ == Escena::Intro || escena_ == Escena::Ingreso) && clave_->isVisible() && !clave_->hasFocus() &&
      !pasandoAlaClave_) {
    TerminarIntro();
    clave_->setFocus(Qt::OtherFocusReason);
    pasandoAlaClave_ = true;
    QCoreApplication::sendEvent(clave_, e);
    pasandoAlaClave_ = false;
    return;
  }
  Pelicula::keyPressEvent(e);
}

}  // namespace peli
