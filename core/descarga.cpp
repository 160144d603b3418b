#include "core/descarga.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <array>

namespace Descarga {

namespace {

constexpr std::array kRedirigen = {301, 302, 303, 307, 308};

bool Tls(const QUrl& u) { return u.scheme() == QLatin1String("https"); }

// The port the address names, or its scheme's own.
int Puerto(const QUrl& u) { return u.port(Tls(u) ? 443 : 80); }

bool MismoServidor(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() && Puerto(a) == Puerto(b);
}

// The request: the bytes as the server keeps them (nothing inflated on the
// way: a small compressed answer could fill the memory, and the sum is of the
// stored bytes), and the connection closed after the answer.
QByteArray PedidoGet(const QUrl& u) {
  QByteArray ruta = u.path(QUrl::FullyEncoded).toLatin1();
  if (ruta.isEmpty()) ruta = "/";
  if (u.hasQuery()) ruta += '?' + u.query(QUrl::FullyEncoded).toLatin1();
  QByteArray host = u.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  if (u.port() != -1) host += ':' + QByteArray::number(u.port());
  return "GET " + ruta + " HTTP/1.1\r\nHost: " + host +
         "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

}  // namespace

Pedido::Pedido(QObject* padre, Oyentes oyentes) : QObject(padre), oyentes_(std::move(oyentes)) {}

void Pedido::Iniciar(const QUrl& direccion, qint64 enEspera) {
  enEspera_ = enEspera;
  Conectar(direccion);
}

void Pedido::Abortar(const QString& motivo) { Terminar(motivo.isEmpty() ? QStringLiteral("abortada") : motivo); }

void Pedido::Conectar(const QUrl& direccion) {
  if (conexion_) {
    conexion_->disconnect(this);
    conexion_->abort();
    conexion_->deleteLater();
  }
  direccion_ = direccion;
  respuesta_ = Respuesta();
  if (!Tls(direccion) && direccion.scheme() != QLatin1String("http"))
    return Terminar(QCoreApplication::translate("QHttp", "Unknown protocol specified"));
  QTcpSocket* s = nullptr;
  QSslSocket* tls = nullptr;
  if (Tls(direccion)) {
    s = tls = new QSslSocket(this);
    connect(tls, &QSslSocket::encrypted, this, [this, tls] { tls->write(PedidoGet(direccion_)); });
  } else {
    s = new QTcpSocket(this);
    connect(s, &QTcpSocket::connected, this, [this, s] { s->write(PedidoGet(direccion_)); });
  }
  conexion_ = s;
  // Set before connecting: from the first byte the socket stops reading from
  // the network while this much waits unread.
  s->setReadBufferSize(enEspera_);
  connect(s, &QTcpSocket::readyRead, this, &Pedido::Leer);
  connect(s, &QTcpSocket::disconnected, this, [this] {
    Leer();
    if (terminado_) return;
    respuesta_.Cerrada();
    Terminar(respuesta_.Terminada() ? QString() : QCoreApplication::translate("QHttp", "Connection closed"));
  });
  connect(s, &QAbstractSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError e) {
    // The server hanging up may be how its answer ends: told as it disconnects.
    if (e != QAbstractSocket::RemoteHostClosedError) Terminar(s->errorString());
  });
  if (tls)
    tls->connectToHostEncrypted(direccion.host(), quint16(Puerto(direccion)));
  else
    s->connectToHost(direccion.host(), quint16(Puerto(direccion)));
}

void Pedido::Leer() {
  while (!terminado_ && conexion_->bytesAvailable() > 0) {
    if (oyentes_.llegada) oyentes_.llegada(conexion_->bytesAvailable());
    const QByteArray bytes = conexion_->readAll();
    QByteArrayView resto(bytes);
    for (;;) {
      QByteArray cuerpo;
      const bool antes = respuesta_.Encabezada();
      resto = resto.sliced(respuesta_.Tomar(resto, cuerpo));
      if (respuesta_.Fallida()) return Terminar(QCoreApplication::translate("QHttp", "Data corrupted"));
      if (!antes && respuesta_.Encabezada()) {
        // What is left of a redirect's connection is never read.
        if (Redirigir()) return;
        if (oyentes_.encabezada) oyentes_.encabezada(respuesta_);
      }
      if (!cuerpo.isEmpty() && !terminado_ && oyentes_.datos) oyentes_.datos(cuerpo);
      if (terminado_) return;
      if (respuesta_.Terminada()) return Terminar({});
      if (resto.isEmpty()) break;
    }
  }
}

bool Pedido::Redirigir() {
  if (std::find(kRedirigen.begin(), kRedirigen.end(), respuesta_.Estado()) == kRedirigen.end()) return false;
  const QByteArray lugar = respuesta_.Cabecera("Location");
  if (lugar.isEmpty() || redirecciones_ >= kRedirecciones) return false;
  const QUrl destino = direccion_.resolved(QUrl::fromEncoded(lugar, QUrl::StrictMode));
  if (!destino.isValid() || !MismoServidor(direccion_, destino)) return false;
  ++redirecciones_;
  Conectar(destino);
  return true;
}

void Pedido::Terminar(const QString& error) {
  if (terminado_) return;
  terminado_ = true;
  if (conexion_) {
    conexion_->disconnect(this);
    conexion_->abort();
  }
  deleteLater();
  if (oyentes_.fin) oyentes_.fin(error);
}

}  // namespace Descarga
