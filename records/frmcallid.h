// The caller-ID window: hidden, loaded at start-up, it owns the caller-ID
// modem. Its load looks for the modem on the serial devices of the setting
// (llamadas::PuertosAProbar), one after the other: "ATI1" and "ATI3" must
// each be answered "OK" within about 1.5 s. The search runs off the screen's
// thread (the ports' listing, their lock files, the waits), so the start-up
// and the login go on meanwhile; the device that answered is then opened on
// the screen's thread and read every 100 ms: the caller-ID report is switched
// on and each report raises the main screen's caller pop-up with the client
// found by phone (Llamada). Without a modem nothing is opened here, and the
// feature is off for the whole run, without a word.
#pragma once

#include <QLabel>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>

#include "platform/forma.h"
#include "records/llamadas.h"

class frmCallID : public plataforma::Forma {
  Q_OBJECT

 public:
  frmCallID();
  ~frmCallID() override;
  void Cargar() override;

  QSerialPort MSComm1;       // the modem's port, open while it is listened to
  QTimer Timer2;             // the 100 ms poll
  QLabel* Label1 = nullptr;  // the last caller, as the log line quotes it

  int ModemHallado = 0;
  // The last caller as the pop-up shows it.
  QString CIDNombre, CIDApellido, CIDfoto;

  // The caller's number ("0": a number the modem did not give): the client
  // looked up, a line in the event log, the pop-up on the main screen.
  void Llamada(const QString& numero);

  // The devices the search went through, in order (known once it ended);
  // the one the modem answered on, empty while none did.
  const QStringList& Puertos() const { return puertos_; }
  QString PuertoDelModem() const { return ModemHallado == 1 ? puerto_ : QString(); }
  // True while the search runs.
  bool Sondeando() const { return sondeando_; }
  const llamadas::Conversacion& Conversacion() const { return conversacion_; }

 private:
  void Escuchar(const QString& puerto);
  void Enviar(const QByteArray& bytes);
  void Poll();
  void CerrarPuerto();

  QStringList puertos_;
  QString puerto_;  // the device open, as the list names it
  bool sondeando_ = false;
  // Set when the window goes: the search apart stops at its next wait.
  std::shared_ptr<std::atomic<bool>> parar_ = std::make_shared<std::atomic<bool>>(false);
  llamadas::Conversacion conversacion_;
};
