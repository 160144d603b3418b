// The caller-ID window: hidden, loaded at start-up, it owns the caller-ID
// modem. Its load looks for the modem on the serial devices of the setting
// (llamadas::PuertosAProbar), one after the other: "ATI1" and "ATI3" must
// each be answered "OK" within about 1.5 s. The search runs on the event
// loop, so the start-up and the login go on meanwhile. On the first device
// that answers, the port stays open and is read every 100 ms: the caller-ID
// report is switched on and each report raises the main screen's caller
// pop-up with the client found by phone (Llamada). Without a modem the
// feature is off for the whole run, without a word.
#pragma once

#include <QLabel>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "platform/forma.h"
#include "records/llamadas.h"

class frmCallID : public plataforma::Forma {
  Q_OBJECT

 public:
  frmCallID();
  ~frmCallID() override;
  void Cargar() override;

  QSerialPort MSComm1;
  QTimer Timer1;             // the probe's 500 ms ticks
  QTimer Timer2;             // the 100 ms poll
  QLabel* Label1 = nullptr;  // the last caller, as the log line quotes it

  int ModemHallado = 0;
  QString RespuestaModem;
  int TicksEspera = 0;
  // The last caller as the pop-up shows it.
  QString CIDNombre, CIDApellido, CIDfoto;

  // The caller's number ("0": a number the modem did not give): the client
  // looked up, a line in the event log, the pop-up on the main screen.
  void Llamada(const QString& numero);

  // The devices the probe goes through, in order (read from the setting at
  // load); the one the modem answered on, empty while none did.
  const QStringList& Puertos() const { return puertos_; }
  QString PuertoDelModem() const { return ModemHallado == 1 ? puerto_ : QString(); }
  // True while the probe has devices left to try.
  bool Sondeando() const { return sondeando_; }
  const llamadas::Conversacion& Conversacion() const { return conversacion_; }

 private:
  void ProbarSiguiente();
  bool AbrirPuerto(const QString& nombre);
  void Enviar(const QByteArray& bytes);
  void AlLeerSondeo();
  void TickEspera();
  void Poll();
  void CerrarPuerto();

  QStringList puertos_;
  QString puerto_;  // the device open, as the list names it
  int siguiente_ = 0;
  int comandoEsperado_ = 0;  // 1 "ATI1", 2 "ATI3", 0 not waiting
  bool sondeando_ = false;
  llamadas::Conversacion conversacion_;
};
