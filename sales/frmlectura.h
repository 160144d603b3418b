// The bar-code capture: takes the characters a scanner types like a keyboard
// and turns each code into data for the sales windows. Opened from the ticket
// window (F2: the ticket-line frame) an employee card and a service or
// product code make a new line of the ticket on screen; opened from the
// ticket-opening window (F2 or its small button: the client frame) a client
// card fills that window's client. A bar sweeps while it waits, the indicator
// shows red while a code is being read and green otherwise. It closes by
// itself once a line or a client is complete, after seven seconds without
// input, with Escape or with its button.
//
// The two-second reset of a half-read code is the main window's
// (LectorBarras::VaciarLector, which turns the indicator green).
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/botonera.h"
#include "platform/forma.h"
#include "sales/lectura.h"

class frmLectura : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    // Its one button: whatever the toolbar sends cancels the reading.
    static constexpr char kCancelar[] = "0";
  };

  frmLectura();
  void Cargar() override;

  // Frame1: Text1(0) time of the last reading, (1) employee, (2) item, (3)
  // ticket. Frame2: Text2(0) id, (1) first name, (2) surname, (3) phone.
  QFrame* Frame1 = nullptr;
  QFrame* Frame2 = nullptr;
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLineEdit>& Text2 = Controles<QLineEdit>(QStringLiteral("Text2"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QFrame>& Picture2 = Controles<QFrame>(QStringLiteral("Picture2"));
  QFrame* Picture1 = nullptr;  // the sweeping bar's track; takes the keys
  QFrame* Shape1 = nullptr;    // the indicator
  QTimer Timer1;               // the sweep, every 10 ms
  QTimer Timer2;               // seven seconds without input

  // Ticket-line mode, on the ticket window's ticket; client mode.
  static void AbrirLineas(const QString& idTicket);
  static void AbrirClientes();
  // The main window emptied the buffer: the indicator goes green.
  static void LectorVaciado();

  bool ModoCliente() const { return modoCliente_; }
  bool Leyendo() const { return leyendo_; }
  // The ticket line read so far.
  const FuncTicket::LineaLeida& Linea() const { return linea_; }

  // One character of the scanner.
  void ComprobarLectura1(int tecla);
  void Detectado1(const FuncTicket::CodigoLeido& c);
  void Detectado2(const FuncTicket::CodigoLeido& c);
  void DetectComplete();
  void DetectComplete2();
  void CancelarLectura();
  void TiempoAgotado();
  Botonera::Diseno Diseno() const;

 protected:
  void keyPressEvent(QKeyEvent* k) override;
  void AlDescargar() override;

 private:
  void Abrir(bool cliente);
  void Indicador(bool leyendo);
  void Mostrar();
  void Vaciar();
  void Barrer();

  bool modoCliente_ = false;
  bool leyendo_ = false;
  double paso_ = 50;
  FuncTicket::LineaLeida linea_;
};
