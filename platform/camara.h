// Where the camera's frames come from. The camera module asks a frame source
// for the newest frame ten times a second; the source is the machine's camera
// through Qt Multimedia, or a pattern drawn by the program (a machine without
// a camera, the tests, a demonstration). No frame ever passes through the
// system clipboard.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

namespace plataforma {

class FuenteCuadros {
 public:
  // What a grab found: a new frame, nothing yet (a camera that is starting
  // up), or a camera that is gone or cannot be used.
  enum class Cuadro { Listo, Esperando, Falla };

  virtual ~FuenteCuadros() = default;
  // Opens the device; false when there is none to open.
  virtual bool Conectar() = 0;
  // The newest frame into `imagen` when Listo.
  virtual Cuadro Capturar(QImage* imagen) = 0;
  // Releases the device; Capturar answers Falla afterwards.
  virtual void Desconectar() = 0;
};

using FabricaCuadros = std::function<std::unique_ptr<FuenteCuadros>()>;

// The machine's first camera (its default one when the system names one).
// A camera that delivers no frame within kEsperaPrimerCuadroMs counts as
// unusable.
std::unique_ptr<FuenteCuadros> CrearFuenteCamara();
inline constexpr int kEsperaPrimerCuadroMs = 6000;

// A drawn test pattern of 320 x 240: eight colour bars and a band that moves
// one step per frame, so two frames differ.
std::unique_ptr<FuenteCuadros> CrearFuentePatron();
inline constexpr int kAnchoPatron = 320;
inline constexpr int kAltoPatron = 240;

// The sources the program uses: the camera, unless the environment variable
// TREMALO_CAMARA is "patron".
FabricaCuadros FabricaPorDefecto();

}  // namespace plataforma
