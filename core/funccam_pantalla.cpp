/*
 * Runs the camera for the photo question. It opens a frame source into a label, polls it on a
 * timer every 100 ms, shows each frame and, on acceptance, writes the last frame and records its
 * path. All of its state lives in the one Estado reached through E(): the source factory, the open
 * source, the last frame, the preview label, the running timer and the links to other windows.
 * EncenderCam comes first: it registers the answers of the photo frame, opens the source and
 * starts the timer. RefrescarCam and CapturarCuadro then feed the preview. The message box's
 * Aceptar or Cancelar ends the session through CerrarCam, and a failing source brings up the
 * no-camera frame.
 */
#include "core/funccam_pantalla.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/fotos_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/funccam.h"
#include "core/globales_pantalla.h"
#include "core/pilaforms.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/ventanas.h"

namespace FuncCam {

namespace {

constexpr int kIntervaloMs = 100;

struct Estado {
  plataforma::FabricaCuadros fabrica;
  std::unique_ptr<plataforma::FuenteCuadros> fuente;
  // True only after Conectar succeeded; Encendida needs both this and an open source.
  bool conectada = false;
  QPointer<QLabel> vista;
  QImage ultimo;
  QPointer<QTimer> timer;
  Enlaces enlaces;
};

Estado& E() {
  static Estado e;
  return e;
}

// Any camera still open is closed first, so a second opening never keeps two sources. The last
// frame is cleared so that a frame from an earlier session cannot be saved.
void Abrir(QLabel* vista) {
  CerrarCam();
  Estado& e = E();
  e.ultimo = QImage();
  e.vista = vista;
  // A factory set through FijarFuente takes precedence over the platform default.
  e.fuente = (e.fabrica ? e.fabrica : plataforma::FabricaPorDefecto())();
  e.conectada = e.fuente && e.fuente->Conectar();
}

// The camera is missing or stopped working: frame 20 in the message
// catalogue (over the window that asked, or replacing frame 6), its
// exclamation picture back, the camera closed.
void Falla() {
  CerrarCam();
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(kFrameSinCamara, frmMsgBox::Botones::Uno, m.QuienPregunta);
  m.PonerExclamacion();
  PilaVentanas::MostrarForm(m);
  plataforma::EjecutarEventosPendientes();
}

void Mostrar(const QImage& cuadro) {
  QLabel* v = E().vista;
  if (!v) return;
  QPixmap px = QPixmap::fromImage(cuadro);
  // The frame is stretched to the label's size unless the label scales its contents itself. A
  // label with no size yet gets the frame at its natural size.
  if (v->width() > 0 && v->height() > 0 && !v->hasScaledContents())
    px = px.scaled(v->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  v->setPixmap(px);
}

// Frame 6 answered with anything but accept: nothing is kept.
void Cancelar() {
  CerrarCam();
  if (plataforma::EstaCargada<frmMsgBox>()) plataforma::Ventana<frmMsgBox>().PonerExclamacion();
}

void Aceptar() {
  GuardarFoto();
  Temporizador().stop();
  if (ImgFoto) Fotos::CargarFoto(ImgFoto, RutaFoto);
  if (plataforma::EstaCargada<frmMsgBox>()) plataforma::Ventana<frmMsgBox>().PonerExclamacion();
}

}  // namespace

void FijarFuente(plataforma::FabricaCuadros fabrica) { E().fabrica = std::move(fabrica); }

Enlaces& Enlace() { return E().enlaces; }

// Uses the main window's TimerCam while that window is loaded. Otherwise a single timer is created
// once and kept for the run, and each of its ticks calls RefrescarCam.
QTimer& Temporizador() {
  if (plataforma::EstaCargada<frmPrincipal>()) return plataforma::Ventana<frmPrincipal>().TimerCam;
  static QTimer* propio = [] {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [] { RefrescarCam(); });
    return t;
  }();
  return *propio;
}

bool EncenderCam() {
  RegistrarRespuestas();
  if (TipoReg == QLatin1String("Pres"))
    IniciarCamPres();
  else
    IniciarCamMsg();
  if (!E().conectada) {
    Falla();
    return false;
  }
  QTimer& t = Temporizador();
  t.setInterval(kIntervaloMs);
  t.start();
  // Kept so RefrescarCam and CerrarCam stop whichever timer was started. The QPointer empties if
  // that timer is destroyed.
  E().timer = &t;
  return true;
}

void IniciarCamPres() { Abrir(E().enlaces.imagenPres ? E().enlaces.imagenPres() : nullptr); }

void IniciarCamMsg() { Abrir(plataforma::Ventana<frmMsgBox>().Image6); }

void RefrescarCam() {
  // A tick arriving after the camera closed stops the timer instead of capturing.
  if (!Encendida()) {
    if (E().timer) E().timer->stop();
    return;
  }
  QImage cuadro;
  if (CapturarCuadro(&cuadro)) Mostrar(cuadro);
}

bool CapturarCuadro(QImage* cuadro) {
  Estado& e = E();
  if (!Encendida()) return false;
  // Listo stores the frame as the last one; Esperando just means no frame yet. Falla leaves the
  // switch, closes the camera and shows the no-camera frame.
  switch (e.fuente->Capturar(cuadro)) {
    case plataforma::FuenteCuadros::Cuadro::Listo:
      e.ultimo = *cuadro;
      return true;
    case plataforma::FuenteCuadros::Cuadro::Esperando:
      return false;
    case plataforma::FuenteCuadros::Cuadro::Falla:
      break;
  }
  Falla();
  return false;
}

void GuardarFoto() {
  const QImage cuadro = UltimoCuadro();
  CerrarCam();
  Temporizador().stop();
  const auto paso = [](const char* donde, const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      plataforma::RegistrarError(donde, e.what());
    }
  };
  // The file and the path are separate steps, so an exception while writing the JPEG is logged and
  // the path is still recorded.
  paso("FuncCam::GuardarFoto / jpg", [&] {
    if (!cuadro.isNull() && !EscribirFoto(cuadro, RutaFoto))
      plataforma::RegistrarError("FuncCam::GuardarFoto", ("no se pudo escribir " + RutaFoto).toUtf8().constData());
  });
  OlvidarCuadro();
  paso("FuncCam::GuardarFoto / ruta", [&] {
    // Record kinds store the path in their table, and "Pres" hands it to registrarPresente when
    // that link is set. Any other TipoReg records nothing.
    if (!TablaDeTipo(TipoReg).isEmpty())
      GuardarRutaRegistro(TipoReg, RutaFoto, IdRegistro());
    else if (TipoReg == QLatin1String("Pres") && Enlace().registrarPresente)
      Enlace().registrarPresente(RutaFoto);
  });
}

void CerrarCam() {
  Estado& e = E();
  if (e.timer) e.timer->stop();
  if (e.fuente) e.fuente->Desconectar();
  e.fuente.reset();
  e.conectada = false;
}

bool Encendida() { return E().fuente && E().conectada; }

QImage UltimoCuadro() { return E().ultimo; }
void OlvidarCuadro() { E().ultimo = QImage(); }

QString IdRegistro() { return E().enlaces.idRegistro ? E().enlaces.idRegistro() : QString(); }

void RegistrarRespuestas() {
  using R = frmMsgBox::Respuesta;
  // Only accepting saves; rejecting or any other answer of the photo frame cancels.
  frmMsgBox::Registrar(kFrameTomarFoto, R::Aceptar, {[] { Aceptar(); }, {}});
  frmMsgBox::Registrar(kFrameTomarFoto, R::Rechazar, {[] { Cancelar(); }, {}});
  frmMsgBox::Registrar(kFrameTomarFoto, R::Otra, {[] { Cancelar(); }, {}});
}

// Returns every field to its starting value, dropping the factory set through FijarFuente and
// every link, after closing the camera.
void Reiniciar() {
  CerrarCam();
  Estado& e = E();
  e.fabrica = nullptr;
  e.vista.clear();
  e.ultimo = QImage();
  e.timer.clear();
  e.enlaces = Enlaces{};
}

}  // namespace FuncCam
