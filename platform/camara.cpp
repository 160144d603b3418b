/*
 * Supplies frames from either the default camera or a drawn test pattern, both behind
 * FuenteCuadros, and FabricaPorDefecto picks which by an environment variable. The camera source
 * keeps only the latest frame its sink delivered, and Capturar converts that frame on demand.
 * Conectar must come before Capturar.
 */
#include "platform/camara.h"

#include <QCamera>
#include <QCameraDevice>
#include <QElapsedTimer>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

namespace plataforma {

namespace {

class FuenteCamara : public FuenteCuadros {
 public:
  ~FuenteCamara() override { Desconectar(); }

  bool Conectar() override {
    // Reconnecting first tears down any earlier camera; without a default input the first one
    // listed is used.
    Desconectar();
    QCameraDevice dispositivo = QMediaDevices::defaultVideoInput();
    if (dispositivo.isNull()) {
      const QList<QCameraDevice> entradas = QMediaDevices::videoInputs();
      if (entradas.isEmpty()) return false;
      dispositivo = entradas.first();
    }
    // These three objects are owned here by plain pointers and deleted only in Desconectar.
    camara_ = new QCamera(dispositivo);
    sesion_ = new QMediaCaptureSession;
    sumidero_ = new QVideoSink;
    sesion_->setCamera(camara_);
    sesion_->setVideoSink(sumidero_);
    falla_ = false;
    hayCuadro_ = false;
    // Frames may be delivered from the media thread; the connection has the
    // sink (which lives here) as context, so they are taken on this thread.
    QObject::connect(sumidero_, &QVideoSink::videoFrameChanged, sumidero_, [this](const QVideoFrame& f) {
      if (!f.isValid()) return;
      ultimo_ = f;
      hayCuadro_ = true;
    });
    QObject::connect(camara_, &QCamera::errorOccurred, camara_, [this](QCamera::Error e, const QString&) {
      if (e != QCamera::NoError) falla_ = true;
    });
    // Measures the wait for the first frame from the start of this connection.
    reloj_.start();
    camara_->start();
    return true;
  }

  Cuadro Capturar(QImage* imagen) override {
    if (!camara_ || falla_) return Cuadro::Falla;
    // Before any frame arrives the answer is Esperando, until kEsperaPrimerCuadroMs has passed;
    // after that it is Falla.
    if (!hayCuadro_) return reloj_.elapsed() > kEsperaPrimerCuadroMs ? Cuadro::Falla : Cuadro::Esperando;
    // A frame that cannot be turned into an image is treated as not yet ready.
    const QImage i = ultimo_.toImage();
    if (i.isNull()) return Cuadro::Esperando;
    *imagen = i.convertToFormat(QImage::Format_RGB32);
    return Cuadro::Listo;
  }

  void Desconectar() override {
    // Stopped before deletion; the session goes first, before the camera and sink it was given.
    if (camara_) camara_->stop();
    delete sesion_;
    delete sumidero_;
    delete camara_;
    sesion_ = nullptr;
    sumidero_ = nullptr;
    camara_ = nullptr;
    ultimo_ = QVideoFrame();
    hayCuadro_ = false;
  }

 private:
  QCamera* camara_ = nullptr;
  QMediaCaptureSession* sesion_ = nullptr;
  QVideoSink* sumidero_ = nullptr;
  QVideoFrame ultimo_;
  bool hayCuadro_ = false;
  bool falla_ = false;
  QElapsedTimer reloj_;
};

class FuentePatron : public FuenteCuadros {
 public:
  bool Conectar() override {
    conectada_ = true;
    paso_ = 0;
    return true;
  }
  Cuadro Capturar(QImage* imagen) override {
    if (!conectada_) return Cuadro::Falla;
    // Eight bars fill the top three quarters, with a dark strip beneath.
    QImage i(kAnchoPatron, kAltoPatron, QImage::Format_RGB32);
    QPainter p(&i);
    const QColor barras[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    const int ancho = kAnchoPatron / 8;
    for (int k = 0; k < 8; ++k) p.fillRect(k * ancho, 0, ancho, kAltoPatron * 3 / 4, barras[k]);
    p.fillRect(0, kAltoPatron * 3 / 4, kAnchoPatron, kAltoPatron / 4, QColor(40, 40, 40));
    // The orange block moves 8 px on each capture and wraps at the pattern's width: step k is at
    // 8k modulo kAnchoPatron.
    const int x = (paso_ * 8) % kAnchoPatron;
    p.fillRect(x, kAltoPatron * 3 / 4, 16, kAltoPatron / 4, QColor(255, 128, 0));
    p.end();
    ++paso_;
    *imagen = i;
    return Cuadro::Listo;
  }
  void Desconectar() override { conectada_ = false; }

 private:
  bool conectada_ = false;
  int paso_ = 0;
};

}  // namespace

std::unique_ptr<FuenteCuadros> CrearFuenteCamara() { return std::make_unique<FuenteCamara>(); }
std::unique_ptr<FuenteCuadros> CrearFuentePatron() { return std::make_unique<FuentePatron>(); }

FabricaCuadros FabricaPorDefecto() {
  // Only the exact value "patron" selects the pattern; unset or any other value gives the camera.
  if (qgetenv("TREMALO_CAMARA") == "patron") return CrearFuentePatron;
  return CrearFuenteCamara;
}

}  // namespace plataforma
