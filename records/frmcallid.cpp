#include "records/frmcallid.h"

#include <QDeadlineTimer>
#include <QSerialPortInfo>
#include <algorithm>

#include "core/bitacora_pantalla.h"
#include "core/fotos.h"
#include "core/fotos_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/aplicacion.h"
#include "platform/errores.h"
#include "platform/pelicula.h"
#include "platform/trabajoaparte.h"

namespace {

constexpr int kTextoVacio = 71;
constexpr int kTextoLlamadaDe = 562;
constexpr int kTextoTitulo = 568;
constexpr int kTextoPrivado = 569;

QStringList PuertosDelSistema() {
  QStringList r;
  for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts()) r << p.systemLocation();
  r.sort();
  return r;
}

// Opens a device as the modem talks: 9600 baud, no parity, 8 data bits, 1
// stop bit, no flow control, nothing read before.
bool AbrirPuerto(QSerialPort& puerto, const QString& nombre) {
  puerto.setPortName(nombre);
  if (!puerto.open(QIODevice::ReadWrite)) return false;
  const bool ok = puerto.setBaudRate(QSerialPort::Baud9600) && puerto.setParity(QSerialPort::NoParity) &&
                  puerto.setDataBits(QSerialPort::Data8) && puerto.setStopBits(QSerialPort::OneStop) &&
                  puerto.setFlowControl(QSerialPort::NoFlowControl);
  if (!ok) {
    puerto.close();
    return false;
  }
  puerto.clear();
  return true;
}

// What the search apart hands back: the devices it went through and the one
// the modem answered on (empty: none).
struct Busqueda {
  QStringList puertos;
  QString modem;
};

// One probe command, answered "OK" within the wait (the tick after the
// last). Blocking: for the thread of the search.
bool Contesta(QSerialPort& puerto, const QByteArray& comando, const std::atomic<bool>& parar) {
  puerto.write(comando);
  puerto.waitForBytesWritten(llamadas::kTickEsperaMs);
  QDeadlineTimer fin((llamadas::kTicksEspera + 1) * llamadas::kTickEsperaMs);
  QString respuesta;
  while (!respuesta.contains(QLatin1String("OK"))) {
    if (parar || fin.hasExpired()) return false;
    // In short waits, so a window that goes is not kept waiting.
    if (puerto.waitForReadyRead(int(std::min<qint64>(llamadas::kTickLecturaMs, fin.remainingTime()))))
      respuesta += QString::fromLatin1(puerto.readAll());
  }
  return true;
}

// The search, off the screen's thread with a port of its own: the system's
// devices when the setting names none, each opened and asked in turn; the
// one that answered is closed again for the screen's thread to open.
Busqueda Buscar(const QString& ajuste, const std::atomic<bool>& parar) {
  Busqueda r;
  r.puertos = llamadas::PuertosAProbar(ajuste, ajuste.trimmed().isEmpty() ? PuertosDelSistema() : QStringList());
  for (const QString& nombre : r.puertos) {
    if (parar) break;
    QSerialPort puerto;
    if (!AbrirPuerto(puerto, nombre)) continue;
    const bool modem = Contesta(puerto, llamadas::kSondeo1, parar) && Contesta(puerto, llamadas::kSondeo2, parar);
    puerto.close();
    if (modem) {
      r.modem = nombre;
      break;
    }
  }
  return r;
}

}  // namespace

frmCallID::frmCallID() : Forma(QStringLiteral("frmCallID")) {
  FijarSeAnuncia(false);
  Timer2.setInterval(llamadas::kTickLecturaMs);
}

frmCallID::~frmCallID() {
  *parar_ = true;
  Timer2.stop();
  // Closing the port at unload: a failure is of no interest any more.
  CerrarPuerto();
}

void frmCallID::Cargar() {
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  connect(&Timer2, &QTimer::timeout, this, [this] { plataforma::Protegido("frmCallID / Timer2", [this] { Poll(); }); });
  QString ajuste;
  try {
    ajuste = llamadas::LeerAjustePuertos();
  } catch (const std::exception& e) {
    plataforma::RegistrarError("frmCallID / puertoscid", e.what());
  }
  sondeando_ = true;
  plataforma::EjecutarAparte<Busqueda>(
      plataforma::Duracion::Larga, "frmCallID / Buscar", this,
      [ajuste, parar = parar_] { return Buscar(ajuste, *parar); },
      [this](Busqueda r) {
        sondeando_ = false;
        puertos_ = r.puertos;
        if (!r.modem.isEmpty()) Escuchar(r.modem);
      },
      [this] { sondeando_ = false; });
}

// The device the modem answered on, open on the screen's thread and read on
// the poll.
void frmCallID::Escuchar(const QString& puerto) {
  if (!AbrirPuerto(MSComm1, puerto)) return;
  puerto_ = puerto;
  ModemHallado = 1;
  Timer2.start();
}

void frmCallID::Enviar(const QByteArray& bytes) {
  if (!MSComm1.isOpen()) return;
  MSComm1.write(bytes);
  MSComm1.flush();
}

void frmCallID::CerrarPuerto() {
  if (MSComm1.isOpen()) MSComm1.close();
}

// ---------------------------------------------------------------- listening

void frmCallID::Poll() {
  if (!MSComm1.isOpen()) {
    Timer2.stop();
    return;
  }
  const llamadas::Conversacion::Paso paso = conversacion_.Tick(MSComm1.readAll());
  if (!paso.enviar.isEmpty()) Enviar(paso.enviar);
  for (const QString& n : paso.numeros) Llamada(n);
}

void frmCallID::Llamada(const QString& numero) {
  const QString vacio = Idioma.value(kTextoVacio);
  QString mostrado = numero;
  if (numero == QLatin1String("0")) {
    CIDNombre = vacio;
    CIDApellido.clear();
    CIDfoto = CarpetaApp + Fotos::kSinFoto;
    mostrado = TextoIdioma(kTextoPrivado, "Número Privado");
  } else {
    const llamadas::Llamador l = llamadas::BuscarLlamador(numero);
    QString quien;
    if (l.hallado) {
      CIDNombre = l.nombre;
      CIDApellido = l.apellido;
      CIDfoto = CarpetaApp + l.foto;
      quien = l.nombre + QChar(' ') + l.apellido;
    } else {
      CIDNombre = vacio;
      CIDApellido.clear();
      CIDfoto = CarpetaApp + Fotos::kSinFoto;
      quien = numero;
    }
    Label1->setText(quien);
    Bitacora::AgregarLog(TextoIdioma(kTextoLlamadaDe, "Llamada de") + QStringLiteral(": ") + quien);
  }
  if (!PeliMenu) return;
  PeliMenu->SetVariable(QStringLiteral("CIDnom"), CIDNombre + QChar(' ') + CIDApellido);
  PeliMenu->SetVariable(QStringLiteral("CIDtel"), mostrado);
  PeliMenu->SetVariable(QStringLiteral("CIDtit"), TextoIdioma(kTextoTitulo, "Llamada Entrante"));
  CIDfoto.replace(QChar('\\'), QChar('/'));
  PeliMenu->SetVariable(QStringLiteral("CIDfot"), CIDfoto);
  PeliMenu->TPlay(QStringLiteral("_root.fifu9"));
}
