#include "core/frmprincipal.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>

#include "core/actualizacion_pantalla.h"
#include "core/frmcerrando.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funccombo.h"
#include "core/funclang.h"
#include "core/funcserver.h"
#include "core/funcsql_pantalla.h"
#include "core/funcsql_reparar_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/inicio.h"
#include "core/lectorbarras.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "core/principal.h"
#include "core/sesion_pantalla.h"
#include "movies/menupiezas.h"
#include "movies/pelimenu.h"
#include "platform/aplicacion.h"
#include "platform/bd.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pantalla.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

// Language texts of the menu titles, button 0 first.
constexpr int kTitulos[] = {449, 455, 459, 463, 121, 122, 119, 117, 118, 120, 123, 545, 65};
constexpr int kTextoBusqueda = 613;
constexpr int kTextoClaveIncorrecta = 549;
constexpr int kTextoNoDisponible = 664;
constexpr int kTextoIngresoBaseDanada = 2980;
constexpr int kTextoIngresoBaseIncompleta = 2981;
constexpr int kTextoNoAutorizado = 142;
constexpr int kTextoDefinirDatos = 563;
constexpr int kTextoDefinirAgenda = 565;

// The progress boxes of the start-up: 660 x 150 twips in a row at top 6300.
constexpr double kIzquierdaProgreso[] = {2730, 3435, 4140, 4845, 5550};

// The window whose first login is under way (its steps still to come).
QPointer<frmPrincipal> gEmpezando;

}  // namespace

// A short notice over the main screen: a dark card with an orange edge at
// the top centre, gone after its time or when touched.
class AvisoPrincipal : public QWidget {
 public:
  explicit AvisoPrincipal(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Aviso"));
    hide();
    reloj_.setSingleShot(true);
    QObject::connect(&reloj_, &QTimer::timeout, this, [this] { hide(); });
  }
  // zona: where it may go; it sits at the top of it (at its foot when alPie),
  // centred.
  void Mostrar(const QString& texto, int ms, double escala, const QRect& zona, bool alPie) {
    texto_ = texto;
    escala_ = escala;
    const int ancho = std::min(zona.width() - 40, menu::Px(560, escala));
    const QFont f = menu::Fuente(16 * escala, true);
    const QRect medida =
        QFontMetrics(f).boundingRect(QRect(0, 0, ancho - menu::Px(48, escala), 2000), Qt::TextWordWrap, texto);
    resize(ancho, medida.height() + menu::Px(36, escala));
    // A notice taller than the room under the brand rises over it: it is
    // read whole, never cut by the screen's foot.
    const int pie = zona.bottom() + 1 - height();
    move(zona.left() + (zona.width() - width()) / 2,
         alPie ? pie : std::max(0, std::min(zona.top(), pie - menu::Px(12, escala))));
    show();
    raise();
    update();
    if (ms > 0)
      reloj_.start(ms);
    else
      reloj_.stop();
  }
  const QString& Texto() const { return texto_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), menu::Px(12, escala_), menu::Px(12, escala_));
    p.fillPath(forma, QColor(0x1e, 0x1e, 0x24, 245));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(menu::color::kAcento, 2));
    p.drawPath(forma);
    p.setFont(menu::Fuente(16 * escala_, true));
    p.setPen(menu::color::kTexto);
    p.drawText(rect().adjusted(menu::Px(24, escala_), 0, -menu::Px(24, escala_), 0), Qt::AlignCenter | Qt::TextWordWrap,
               texto_);
  }
  void mousePressEvent(QMouseEvent*) override { hide(); }

 private:
  QString texto_;
  double escala_ = 1;
  QTimer reloj_;
};

frmPrincipal::frmPrincipal() : Forma(QStringLiteral("frmPrincipal")) {
  SetCaption(QStringLiteral("25"));
  FijarOcupaPantalla(true);
  FijarSeAnuncia(false);
  FijarIconos(plataforma::ReglaIconos::Ignorar);
  plataforma::FondoNegro(this);
}

frmPrincipal::~frmPrincipal() {
  Timer1.stop();
  if (PeliMenu == SFBotonera) PeliMenu.clear();
}

frmPrincipal::Enlaces& frmPrincipal::Enlace() {
  static Enlaces e;
  return e;
}

frmPrincipal::Servicios& frmPrincipal::Servicio() {
  static Servicios s;
  return s;
}

void frmPrincipal::FijarEnlaces(Enlaces e) { Enlace() = std::move(e); }

peli::PeliMenu* frmPrincipal::Peli() const { return static_cast<peli::PeliMenu*>(SFBotonera); }

void frmPrincipal::Cargar() {
  if (Servicio().alCargar) Servicio().alCargar();
  // The frozen picture and its background movie first, so the layout sizes
  // them with the window.
  PilaVentanas::CrearFondo(*this);
  modInterface::AplicarInterfaz(*this, nullptr);
  auto* pm = new peli::PeliMenu(this);
  pm->setObjectName(QStringLiteral("SFBotonera"));
  SFBotonera = pm;
  PeliMenu = pm;
  DarDatosAPeli(Idioma.value(kTextoClaveIncorrecta));
  connect(pm, &plataforma::Pelicula::FSCommand, this, [this](const QString& c, const QString&) { FSCommand(c); });
  // The movie lays its parts out when it first gets its size, which can be
  // after the window placed its boxes: they follow it.
  connect(pm, &peli::PeliMenu::Dispuesto, this, [this] {
    if (Text1) ColocarCajas();
  });
  connect(pm, &peli::PeliMenu::EscenaCambiada, this, [this] {
    // The search box belongs to the menu: it stays out of the login panel.
    if (Peli()->EscenaActual() != peli::PeliMenu::Escena::Menu) {
      if (Text1->isVisible()) {
        Text1->setProperty("mostrada", true);
        Text1->hide();
      }
    } else if (Text1->property("mostrada").toBool()) {
      Text1->show();
      Text1->raise();
    }
  });

  // The search box: hidden until the recommendations close or the movie's
  // search box is touched; its placeholder written without counting as a
  // change.
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setMaxLength(15);
  Text1->setFrame(false);
  Text1->installEventFilter(this);
  Text1->hide();
  CambioPorCodigo = 1;
  Text1->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: #808080; border: none; }"));
  Text1->setText(TextoIdioma(kTextoBusqueda, "Buscar..."));
  CambioPorCodigo = 0;
  connect(Text1, &QLineEdit::textChanged, this, [this] { TextoCambiado(); });

  for (int i = 0; i < 5; ++i) {
    QFrame* caja = Picture1.Agregar(i, new QFrame(this));
    caja->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    caja->setFrameShape(QFrame::NoFrame);
    QPalette pal = caja->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    caja->setPalette(pal);
    caja->setAutoFillBackground(true);
    caja->hide();
  }

  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer4, &QTimer::timeout, this, [this] {
    if (BusquedaDesdePeli == 0) SFBotonera->TPlay(QStringLiteral("_root.fifu14"));
    Timer4.stop();
    BusquedaDesdePeli = 0;
  });
  connect(&Timer5, &QTimer::timeout, this, [this] {
    Timer5.stop();
    Buscar();
  });
  connect(&TimerCam, &QTimer::timeout, this, [] {
    if (Enlace().refrescarCam) Enlace().refrescarCam();
  });
  LectorBarras::FijarAlVaciarLector([] {
    if (Enlace().lectorVaciado) Enlace().lectorVaciado();
  });
  // A window that cannot be frozen ends the program the orderly way.
  PilaVentanas::FijarCierre([this] { CerrarAP(); });

  aviso_ = new AvisoPrincipal(this);
  Colocar();
}

void frmPrincipal::resizeEvent(QResizeEvent*) {
  // The screen's size can change after the layout (the one window is sized
  // to the screen): the frozen picture and the frames follow the window.
  if (picFondo) modInterface::AplicarInterfaz(*this, nullptr);
  if (SFBotonera) Colocar();
}

void frmPrincipal::Colocar() {
  // The movie covers the whole window; the search box sits in the movie's
  // search frame; the progress boxes under the intro's brand.
  SFBotonera->setGeometry(rect());
  ColocarCajas();
}

void frmPrincipal::ColocarCajas() {
  const double s = Peli()->Escala();
  const QRect r = Peli()->RectBusqueda();
  Text1->setGeometry(r);
  QFont f = Text1->font();
  f.setPixelSize(std::max(10, r.height() * 62 / 100));
  Text1->setFont(f);
  for (int i = 0; i < 5; ++i)
    Picture1(i)->setGeometry(qRound(kIzquierdaProgreso[i] / vb::kTwipsPorPixel * s),
                             qRound(6300 / vb::kTwipsPorPixel * s), qRound(660 / vb::kTwipsPorPixel * s),
                             qRound(150 / vb::kTwipsPorPixel * s));
  for (int i = 0; i < 5; ++i) Picture1(i)->raise();
  Text1->raise();
  aviso_->raise();
  if (picFondo) picFondo->raise();
}

// ---------------------------------------------------------------- dispatcher

void frmPrincipal::FSCommand(const QString& comando) {
  plataforma::Protegido("frmPrincipal / SFBotonera / FSCommand", [&] {
    QPointer<frmPrincipal> viva(this);
    plataforma::EjecutarEventosPendientes();
    // A command that arrives while the previous one is being handled is lost.
    if (!viva || viva->OcupadoBotonera == -1) return;
    plataforma::GuardaOcupado ocupado(*this);
    Despachar(comando);
  });
}

void frmPrincipal::Despachar(const QString& c) {
  // Until a password is accepted the movie offers nothing else; a stray
  // command must not act for nobody.
  const auto empieza = [&](const char* orden) { return c.startsWith(QLatin1String(orden)); };
  // The value that follows the command.
  const auto tras = [&](const char* orden) { return c.mid(qstrlen(orden)); };
  if (SesionIniciada == 0 && c != QLatin1String("Valor") && !empieza(Orden::kClave) && c != Orden::kSalir) return;
  if (empieza(Orden::kActualizar)) Abrir(Enlace().actualizar);
  if (empieza(Orden::kLlamada)) ReservarParaLlamada(tras(Orden::kLlamada));
  if (empieza(Orden::kVistaBusqueda)) ModoBusqueda = static_cast<int>(vb::Val(tras(Orden::kVistaBusqueda)));
  if (empieza(Orden::kEspera)) {
    const QString nick = tras(Orden::kEspera);
    if (Enlace().abrirEspera)
      Enlace().abrirEspera(nick);
    else
      Abrir({});
  }
  if (empieza(Orden::kBuscar)) Busq();
  if (empieza(Orden::kClave)) {
    if (ingresoNegado_.isEmpty()) {
      FuncSql::IniciarSesion(tras(Orden::kClave));
    } else {
      // No password would mean what it should on such a file (its settings
      // may be unread): the panel refuses and says why.
      SFBotonera->SetVariable(QStringLiteral("Login"), QStringLiteral("NL"));
      SFBotonera->TPlay(QStringLiteral("_root.fifu8"));
    }
  }
  if (c == Orden::kEmpezar && Iniciado == 0) {
    PrimerIngreso();
    return;
  }
  const auto numero = [&](const char* orden, qint64* n) {
    const QString resto = tras(orden);
    if (!vb::IsNumeric(resto)) return false;
    *n = static_cast<qint64>(vb::Val(resto));
    return true;
  };
  qint64 n = 0;
  if (empieza(Orden::kAbrirTurno) && numero(Orden::kAbrirTurno, &n)) {
    if (Enlace().abrirTurno)
      Enlace().abrirTurno(n);
    else
      Abrir({});
  }
  if (empieza(Orden::kCargarTicket) && numero(Orden::kCargarTicket, &n)) {
    if (Enlace().cargarTicket)
      Enlace().cargarTicket(n);
    else
      Abrir({});
  }
  if (c == QLatin1String("Valor")) Valor();
  EntradaMenu(c);
}

void frmPrincipal::Valor() {
  if (arrancado_) return;
  arrancado_ = true;
  QStringList titulos;
  for (int t : kTitulos) titulos << Idioma.value(t);
  SFBotonera->SetVariable(QStringLiteral("titulos"), titulos.join(QChar(',')));
  // A start-up that fails part way is told and logged; the login panel
  // still comes, so the desk can at least leave the program.
  const auto paso = [this](const char* donde, const std::function<void()>& f) {
    try {
      f();
    } catch (const plataforma::ErrorFatal&) {
      throw;
    } catch (const std::exception& e) {
      plataforma::RegistrarError(donde, e.what());
      MostrarAviso(FuncLang::AvisoDeInicio(e), 0);
      switch (FuncLang::InservibleSegun(e)) {
        case FuncLang::BaseInservible::Danada:
          ingresoNegado_ = TextoIdioma(kTextoIngresoBaseDanada, "La Base de Datos está dañada.");
          break;
        case FuncLang::BaseInservible::Incompleta:
          ingresoNegado_ = TextoIdioma(kTextoIngresoBaseIncompleta, "La Base de Datos está incompleta.");
          break;
        case FuncLang::BaseInservible::No:
          return;
      }
      // A file the program cannot use: the start went no further, and the
      // boxes of how far it came would only stand over the notice.
      MostrarProgreso(-1);
      DarDatosAPeli(ingresoNegado_);
    }
  };
  paso("FuncLang::IniciarSistema", [] { FuncLang::IniciarSistema(); });
  paso("FuncTicket::ActListaTickets", [] {
    if (Servicio().listarTickets) Servicio().listarTickets(QString());
  });
  SFBotonera->TPlay(QStringLiteral("_root.ff.fifu"));
}

void frmPrincipal::PrimerIngreso() {
  // The menu is coming in meanwhile: each step takes a turn of its own, so
  // that the screen draws between them (the first tick, the listener with the
  // version, then the recommendations). A second report before the last step
  // starts nothing.
  if (gEmpezando == this) return;
  gEmpezando = this;
  if (Servicio().alPrimerIngreso) Servicio().alPrimerIngreso();
  Timer1_Timer();
  Timer1.start(1000);
  QTimer::singleShot(0, this, [this] {
    plataforma::Protegido("frmPrincipal / Empezar / IniciarEscucha", [this] {
      IniciarEscucha();
      SFBotonera->SetVariable(QStringLiteral("txtqzver.text"), principal::TextoVersion(VersionActual));
    });
    QTimer::singleShot(0, this, [this] {
      plataforma::Protegido("frmPrincipal / Empezar / Recomendaciones", [] {
        if (Servicio().abrirRecomendaciones) Servicio().abrirRecomendaciones();
      });
      Iniciado = 1;
      gEmpezando.clear();
    });
  });
}

void frmPrincipal::ReservarParaLlamada(const QString& numero) {
  // "Agendar" books the client the caller's window names: the same lookup,
  // by the phones' digits.
  const principal::ClienteLlamada c =
      Servicio().clienteDeLlamada ? Servicio().clienteDeLlamada(numero) : principal::ClienteLlamada{};
  if (Servicio().reservarLlamada) Servicio().reservarLlamada(c.nombre, c.apellido, numero);
  if (Enlace().abrirFichaNueva)
    Enlace().abrirFichaNueva(c.id);
  else
    Abrir({});
}

void frmPrincipal::EntradaMenu(const QString& c) {
  const Enlaces& e = Enlace();
  // The four record forms, in the order of the record window's kinds.
  const char* const fichas[] = {Orden::kClientes, Orden::kProductos, Orden::kServicios, Orden::kEmpleados};
  for (int i = 0; i < 4; ++i) {
    if (c != fichas[i]) continue;
    if (!e.prepararFichas) return Abrir({});
    return PedirCodigo(e.prepararFichas(17 + i), 0);
  }
  if (c == Orden::kCaja) {
    if (CheqBDIncom() == 1) return;
    return Abrir(e.abrirCaja);
  }
  if (c == Orden::kFacturacion) {
    if (CheqBDIncom() == 1) return;
    if (!e.prepararFacturacion) return Abrir({});
    return PedirCodigo(e.prepararFacturacion(), 2);
  }
  if (c == Orden::kLiquidacion) {
    // "Liquidación" is the commission settlement, the same window and code
    // as Extras.
    if (CheqBDIncom() == 1) return;
    if (!Servicio().prepararSueldos) return Abrir({});
    return PedirCodigo(Servicio().prepararSueldos(), 2);
  }
  if (c == Orden::kTurnos) {
    if (CheqBDIncom() == 1) return;
    if (Servicio().grillaSinEmpleados && Servicio().grillaSinEmpleados()) {
      MostrarMensaje(kFrameDefinirAgenda,
                     {TextoIdioma(FuncCombo::kTextoFaltanGrilla,
                                  "Un empleado con la casilla «Turnos» marcada, en su ficha de Registros")});
      plataforma::EjecutarEventosPendientes();
      return;
    }
    return Abrir(e.abrirTomaTurnos);
  }
  if (c == Orden::kVentas) {
    if (CheqBDIncom() == 1) return;
    return Abrir(e.abrirNuevoTicket);
  }
  if (c == Orden::kAsistencia) {
    if (CheqBDIncom() == 1) return;
    plataforma::EjecutarEventosPendientes();
    return Abrir(e.abrirAsistencia);
  }
  if (c == Orden::kConfiguracion) {
    if (!e.prepararPanel) return Abrir({});
    return PedirCodigo(e.prepararPanel(), 2);
  }
  if (c == Orden::kExtras) {
    // The commission settlement, behind the level-2 code like the other
    // windows of money and settings.
    if (!Servicio().prepararSueldos) return Abrir({});
    return PedirCodigo(Servicio().prepararSueldos(), 2);
  }
  if (c == Orden::kSalir) CerrarAP();
}

int frmPrincipal::CheqBDIncom() {
  if (FaltanDatos[0] == 0) return 0;
  QStringList lista;
  if (FaltanDatos[1] == 1) lista << Idioma.value(459);
  if (FaltanDatos[2] == 1) lista << Idioma.value(463);
  if (FaltanDatos[3] == 1) lista << Idioma.value(455);
  if (FaltanDatos[4] == 1) lista << Idioma.value(449);
  MostrarMensaje(kFrameDefinirDatos, lista);
  plataforma::EjecutarEventosPendientes();
  return 1;
}

// ---------------------------------------------------------------- named places

void frmPrincipal::Abrir(const std::function<void()>& f) {
  if (f) {
    f();
    return;
  }
  MostrarAviso(TextoIdioma(kTextoNoDisponible, "Esta función no se encuentra disponible en esta versión."));
}

void frmPrincipal::MostrarMensaje(int marco, const QStringList& lista, bool mostrar) {
  if (Enlace().mensaje) {
    Enlace().mensaje(marco, lista, mostrar);
    return;
  }
  if (marco == 36) {
    frmMsgBox::MostrarDefinirDatos(lista, Name());
  } else if (marco == 37) {
    frmMsgBox::MostrarDefinirAgenda(lista, Name());
  } else if (mostrar) {
    frmMsgBox::MostrarFrame(marco, Name());
  } else {
    plataforma::Ventana<frmMsgBox>().PrepararFrame(marco, Name());
  }
}

void frmPrincipal::PedirCodigo(plataforma::Forma* ventana, int nivel) {
  if (!ventana) return;
  if (Enlace().pedirCodigo) {
    Enlace().pedirCodigo(ventana, nivel);
    return;
  }
  frmCodSuperv::PedirCodigo(ventana, nivel, 0);
}

void frmPrincipal::CerrarAP() {
  if (Enlace().cerrarAP) {
    Enlace().cerrarAP();
    return;
  }
  plataforma::Ventana<frmCerrando>().CerrarAP();
}

void frmPrincipal::IniciarEscucha() {
  if (Enlace().iniciarEscucha) {
    Enlace().iniciarEscucha();
    return;
  }
  FuncServer::IniciarEscucha();
}

void frmPrincipal::PrecargarMensajes() {
  if (Enlace().precargarMensajes) {
    Enlace().precargarMensajes();
    return;
  }
  plataforma::Ventana<frmMsgBox>();
  // What the record form answers to the catalogue's frames (the missing-data
  // list among them) holds from the start, before the form is first opened.
  if (Servicio().registrarRespuestas) Servicio().registrarRespuestas();
}

void frmPrincipal::PrecargarCierre() {
  if (Enlace().precargarCierre) {
    Enlace().precargarCierre();
    return;
  }
  // The closing window puts the program's formats back and stops the tick as
  // part of the shutdown.
  frmCerrando::FijarRestaurarLocale(FuncLang::RestaurarLocale);
  frmCerrando::FijarDetenerReloj([f = QPointer<frmPrincipal>(this)] {
    if (f) f->Timer1.stop();
  });
  plataforma::Ventana<frmCerrando>();
}

void frmPrincipal::PrecargarLlamadas() {
  if (Enlace().precargarLlamadas) Enlace().precargarLlamadas();
}

void frmPrincipal::MostrarAviso(const QString& texto, int ms) {
  // On the main screen at the foot, over the team strip and right of the menu
  // tiles: clear of the tiles' labels and of the times on the ticket board and
  // the feed. Beside the login panel, under the brand, before anyone logged in.
  const double s = Peli()->Escala();
  if (Peli()->EscenaActual() == peli::PeliMenu::Escena::Menu) {
    QRect botones;
    for (int i = 0; i < 20; ++i) botones |= Peli()->RectDe(QStringLiteral("menu:%1").arg(i));
    const int izquierda = botones.isEmpty() ? 0 : botones.right() + 1 + menu::Px(12, s);
    aviso_->Mostrar(texto, ms, s, QRect(izquierda, 0, width() - izquierda, height() - menu::Px(12, s)), true);
    return;
  }
  const QRect zona(0, menu::Px(470, s), Peli()->RectIngreso().left(), height() - menu::Px(470, s));
  aviso_->Mostrar(texto, ms, s, zona, false);
}

void frmPrincipal::DarDatosAPeli(const QString& rechazo) {
  Peli()->FijarDatos({CarpetaApp, rechazo, TextoIdioma(kTextoBusqueda, "Buscar...")});
}

QRect frmPrincipal::RectAviso() const { return aviso_->isVisible() ? aviso_->geometry() : QRect(); }

QString frmPrincipal::AvisoMostrado() const { return aviso_->isVisible() ? aviso_->Texto() : QString(); }

void frmPrincipal::MostrarProgreso(int caja) {
  if (caja < 0) {
    for (int i = 0; i < 5; ++i) Picture1(i)->hide();
    return;
  }
  Picture1(caja)->show();
  Picture1(caja)->raise();
}

void frmPrincipal::MostrarBusqueda() {
  Text1->setProperty("mostrada", true);
  Text1->show();
  Text1->raise();
}

// ---------------------------------------------------------------- tick

void frmPrincipal::Timer1_Timer() {
  plataforma::Protegido("frmPrincipal / Timer1 / CheqNoShows", [] {
    if (Servicio().cheqNoShows) Servicio().cheqNoShows();
  });
  plataforma::Protegido("frmPrincipal / Timer1 / ProcVacio", [] {
    if (Servicio().procVacio) Servicio().procVacio();
  });
  // The window on top shows the time its own way (attendance clock, the
  // ticket's elapsed time, the grid's now line).
  if (auto* reloj = dynamic_cast<RelojDeVentana*>(PilaVentanas::VentanaActiva())) {
    const QDateTime ahora = Servicio().ahora ? Servicio().ahora() : QDateTime::currentDateTime();
    plataforma::Protegido("frmPrincipal / Timer1 / reloj", [&] { reloj->Segundo(ahora); });
  }
  if (ActualizacionAnunciada == 1) {
    ActualizacionAnunciada = 0;
    SFBotonera->SetVariable(QStringLiteral("vervar"), principal::TextoVersion(VersionNueva));
    SFBotonera->TPlay(QStringLiteral("_root.fifu16"));
  }
}

// ---------------------------------------------------------------- search box

void frmPrincipal::Busq() {
  BusquedaDesdePeli = 1;
  CambioPorCodigo = 0;
  Text1->clear();
  MostrarBusqueda();
  Text1->setFocus(Qt::OtherFocusReason);
}

bool frmPrincipal::eventFilter(QObject* o, QEvent* e) {
  if (o == Text1) {
    if (e->type() == QEvent::FocusIn) FocoEntra();
    if (e->type() == QEvent::FocusOut) FocoSale();
  }
  return Forma::eventFilter(o, e);
}

void frmPrincipal::FocoEntra() {
  if (BusquedaDesdePeli == 0) SFBotonera->TPlay(QStringLiteral("_root.fifu13"));
  if (!Text1->font().bold()) {
    CambioPorCodigo = 1;
    Text1->clear();
    plataforma::Negrita(Text1);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; }"));
    CambioPorCodigo = 0;
  }
}

void frmPrincipal::FocoSale() {
  RecordarFoco(Text1);
  FuncSql::QuitarApostrofo(Text1);
  Timer4.start(1000);
  if (Text1->text().isEmpty()) {
    CambioPorCodigo = 1;
    QFont f = Text1->font();
    f.setBold(false);
    Text1->setFont(f);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: #808080; border: none; }"));
    Text1->setText(TextoIdioma(kTextoBusqueda, "Buscar..."));
    CambioPorCodigo = 0;
  }
}

void frmPrincipal::TextoCambiado() {
  if (CambioPorCodigo == 1) return;
  // The search runs half a second after the last keystroke.
  Timer5.stop();
  Timer5.start(500);
}

void frmPrincipal::Buscar() {
  // The placeholder a box left empty shows is no search: an empty box shows
  // everything.
  const QString texto = Text1->font().bold() ? Text1->text() : QString();
  plataforma::Protegido("frmPrincipal / Timer5", [&] {
    switch (ModoBusqueda) {
      case 0:
        if (Servicio().listarTickets) Servicio().listarTickets(texto);
        break;
      case 1:
        if (Servicio().listarTurnos) Servicio().listarTurnos(texto);
        break;
      case 2:
        if (Servicio().listarEmpleados) Servicio().listarEmpleados(texto);
        break;
      default:
        break;
    }
  });
}
