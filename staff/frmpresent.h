// The attendance clock: an employee picks their name, one of four marks
// (arrival, start of a break, return, leaving) and presses "Marcar"; three
// seconds later the camera takes the photo and the mark is written into the
// employee's row of the day (FuncSql::RegistrarPresente): its time, to the
// minute, and its photo. A mark of the same kind that day overwrites the
// earlier one. While a photo is pending another "Marcar" is ignored; closing
// the window then writes nothing and leaves no photo.
//
// The camera is reached through the named places of Enlaces, which hold the
// program's camera unless a test puts its own there. Without a camera (or
// when it cannot start) the mark is written at once, without a photo, and
// nothing waits; the window says so where the camera's picture would be.
//
// The window shows the time while it is on top: the main window's one-second
// tick tells it (RelojDeVentana).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "core/botonera.h"
#include "core/frmprincipal.h"
#include "platform/forma.h"

class frmPresent : public plataforma::Forma, public RelojDeVentana {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kMarcar[] = "0";
    static constexpr char kCancelar[] = "1";
    static constexpr char kAceptar[] = "2";
    static constexpr char kElegirProfesional[] = "C0";
  };

  frmPresent();
  void Cargar() override;

  // The main menu's entry Asistencia: the window afresh, its boxes empty, on top.
  static void Abrir();

  // Text1(0) the employee's id, Text1(2) the nick, Text1(1) the time of the
  // last mark.
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QRadioButton>& Option1 = Controles<QRadioButton>(QStringLiteral("Option1"));
  // Label1(8): "Capturando...", shown while a photo is pending.
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  QLabel* Label13 = nullptr;  // the clock, "hh:mm"
  QLabel* Label3 = nullptr;   // its seconds
  QLabel* Image1 = nullptr;   // the camera's preview
  QLabel* Image2 = nullptr;   // the picture shown while no photo is pending
  // Said in the picture's place when there is no camera: marks are written
  // without a photo, and nothing is starting.
  QLabel* lblSinCamara = nullptr;
  QTimer Timer1;  // the photo's delay

  // The mark being taken: 1 to 4.
  int TipoMarca = 1;
  bool FotoPendiente() const { return pendiente_; }

  // The camera's attendance mode.
  struct Enlaces {
    // Starts the preview in `vista` for a photo to be written at `ruta`
    // (relative to the program folder); false when there is no usable
    // camera.
    std::function<bool(QLabel* vista, const QString& ruta)> encenderCam;
    // Takes the photo now, writes it at its path and shuts the camera; false
    // when no photo was written.
    std::function<bool()> guardarFoto;
    // Shuts the camera without a photo.
    std::function<void()> cerrarCam;
    // Whether the machine has a camera at all, asked as the window opens.
    std::function<bool()> hayCamara;
  };
  static Enlaces& Enlace();
  static void FijarEnlaces(Enlaces e);
  // The program's camera, what the places hold at start: the program puts
  // it as it starts (until then the clock has no camera).
  static Enlaces EnlacesDelPrograma();
  static void FijarEnlacesDelPrograma(Enlaces e);

  // The three seconds ran out: the photo and the mark.
  void Timer1_Timer();
  void Segundo(const QDateTime& ahora) override;

  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void AlDescargar() override;

 private:
  void ElegirEmp();
  void Marcar();
  void Escribir(const QString& foto);
  void CambioTexto(int caja);
  void Cerrar();
  // The camera's picture, or the words that say there is none.
  void MostrarCamara(bool hay);

  bool pendiente_ = false;
  bool hayCamara_ = true;
  bool escribiendo_ = false;  // the boxes written by the window itself
  QString ruta_;              // the pending photo's path
};
