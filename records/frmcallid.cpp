#include "records/frmcallid.h"

#include <QSerialPortInfo>

#include "core/bitacora_pantalla.h"
#include "core/fotos.h"
#include "core/fotos_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/aplicacion.h"
#include "platform/errores.h"
#include "platform/pelicula.h"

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

}  // namespace

frmCallID::frmCallID() : Forma(QStringLiteral("frmCallID")) {
  FijarSeAnuncia(false);
  Timer1.setInterval(llamadas::kTickEsperaMs);
  Timer2.setInterval(llamadas::kTickLecturaMs);
}

frmCallID::~frmCallID() {
  Timer1.stop();
  Timer2.stop();
  // Closing the port at unload: a failure is of no interest any more.
  CerrarPuerto();
}

void frmCallID::Cargar() {
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  connect(&Timer1, &QTimer::timeout, this,
          [this] { plataforma::Protegido("frmCallID / Timer1", [this] { TickEspera(); }); });
  connect(&Timer2, &QTimer::timeout, this, [this] { plataforma::Protegido("frmCallID / Timer2", [this] { Poll(); }); });
  connect(&MSComm1, &QSerialPort::readyRead, this,
          [this] { plataforma::Protegido("frmCallID / MSComm1", [this] { AlLeerSondeo(); }); });
  QString ajuste;
  try {
    ajuste = llamadas::LeerAjustePuertos();
  } catch (const std::exception& e) {
    plataforma::RegistrarError("frmCallID / puertoscid", e.what());
  }
  puertos_ = llamadas::PuertosAProbar(ajuste, ajuste.trimmed().isEmpty() ? PuertosDelSistema() : QStringList());
  siguiente_ = 0;
  sondeando_ = true;
  ProbarSiguiente();
}

// ---------------------------------------------------------------- the probe

void frmCallID::ProbarSiguiente() {
  Timer1.stop();
  comandoEsperado_ = 0;
  CerrarPuerto();
  while (siguiente_ < puertos_.size()) {
    if (!AbrirPuerto(puertos_.at(siguiente_++))) continue;
    comandoEsperado_ = 1;
    RespuestaModem.clear();
    TicksEspera = 0;
    Enviar(llamadas::kSondeo1);
    Timer1.start();
    return;
  }
  sondeando_ = false;
}

bool frmCallID::AbrirPuerto(const QString& nombre) {
  MSComm1.setPortName(nombre);
  if (!MSComm1.open(QIODevice::ReadWrite)) return false;
  // 9600 baud, no parity, 8 data bits, 1 stop bit.
  const bool ok = MSComm1.setBaudRate(QSerialPort::Baud9600) && MSComm1.setParity(QSerialPort::NoParity) &&
                  MSComm1.setDataBits(QSerialPort::Data8) && MSComm1.setStopBits(QSerialPort::OneStop) &&
                  MSComm1.setFlowControl(QSerialPort::NoFlowControl);
  if (!ok) {
    MSComm1.close();
    return false;
  }
  MSComm1.clear();
  puerto_ = nombre;
  return true;
}

void frmCallID::Enviar(const QByteArray& bytes) {
  if (!MSComm1.isOpen()) return;
  MSComm1.write(bytes);
  MSComm1.flush();
}

void frmCallID::AlLeerSondeo() {
  // While listening the poll reads the port itself.
  if (comandoEsperado_ == 0) return;
  RespuestaModem += QString::fromLatin1(MSComm1.readAll());
  if (!RespuestaModem.contains(QLatin1String("OK"))) return;
  Timer1.stop();
  TicksEspera = 0;
  if (comandoEsperado_ == 1) {
    comandoEsperado_ = 2;
    RespuestaModem.clear();
    Enviar(llamadas::kSondeo2);
    Timer1.start();
    return;
  }
  comandoEsperado_ = 0;
  ModemHallado = 1;
  sondeando_ = false;
  Timer2.start();
}

void frmCallID::TickEspera() {
  if (++TicksEspera <= llamadas::kTicksEspera) return;
  // No "OK" in time: the next device.
  ProbarSiguiente();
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
