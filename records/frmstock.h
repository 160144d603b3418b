// The product stock window: the desk types or scans a product id, the window
// shows the product and its stock, and books movements in or out. In manual
// mode every identification counts one more (the small buttons raise and
// lower the count) and accept books the count once for the product in the
// id box; in automatic mode every identification books one unit at once and
// accept only closes. An id that is no product offers, through frame 29, to
// start a new product with that id in the record form.
//
// The id is looked up once the scanner (or the hand) stops typing, after a
// short pause or at Enter, never at every character: so scanning "12" finds
// product "12" and never product "1" on the way. An id that begins another
// product's ("1" when "12" exists) is taken only at its end (Enter, or
// accept), however long the pause: a person at the touch keyboard pauses
// longer than a scanner. In manual mode the count may also be typed; accept
// reads it as a whole number above 0 and names the box when it is not.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/botonera.h"
#include "platform/forma.h"
#include "platform/tecleo.h"

class frmStock : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kCancelar[] = "1";
    // The arrows: the count one more, one less.
    static constexpr char kFlechaArriba[] = "C0";
    static constexpr char kFlechaAbajo[] = "C1";
  };

  // The pause after the last key at which the id is looked up.
  static constexpr int kPausaLector = 300;  // ms

  frmStock();
  void Cargar() override;

  // The record form's stock button: manual mode, direction in, count "0",
  // the focus in the id box.
  static void Abrir();

  // Text1(0) id, (1) description, (2) count ("A" in automatic mode),
  // (3) stock. Option1(0) in, (1) out; Option2(0) automatic, (1) manual.
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QRadioButton>& Option1 = Controles<QRadioButton>(QStringLiteral("Option1"));
  plataforma::Arreglo<QRadioButton>& Option2 = Controles<QRadioButton>(QStringLiteral("Option2"));

  int ModoAutomatico = 0;
  int TeclaSinHallazgo = 0;

  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;
  // The lookup of the id in the box: at a pause (completo false: an id that
  // begins another product's waits for its end) or at Enter and accept.
  void Buscar(bool completo = true);
  bool BusquedaPendiente() const { return espera_.isActive(); }
  // The id in the box was found at a pause but begins another product's.
  bool EsperaFin() const { return esperaFin_; }
  void CambiarModo(int indice);

  // Frame 29's answers: its acceptance opens the record form on a new
  // product with the id that was not found.
  static void RegistrarRespuestas();
  // Tests: what sounds the beep.
  static void FijarPitido(std::function<void()> pitido);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Aceptar();
  void Cancelar();
  void Cerrar();
  void Pitar(int veces);
  int Cantidad() const;
  // A box read by its rule, or nothing once the message named it by its
  // label Label1(etiqueta).
  std::optional<qint64> LeerNumero(QLineEdit* caja, const Tecleo::Regla& regla, int etiqueta);

  QTimer espera_;
  bool esperaFin_ = false;
};
