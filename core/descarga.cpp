#include "core/descarga.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/idioma.h"

namespace Descarga {

namespace {

constexpr std::array kRedirigen = {301, 302, 303, 307, 308};

bool Tls(const QUrl& u) { return u.scheme() == QLatin1String("https"); }

// The port the address names, or its scheme's own.
int Puerto(const QUrl& u) { return u.port(Tls(u) ? 443 : 80); }

bool MismoServidor(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() && Puerto(a) == Puerto(b);
}

// The server as a request names it: the host (an IPv6 address in brackets)
// and, with `puerto`, the port, else the port only when the address gives one.
QByteArray Servidor(const QUrl& u, bool puerto) {
  QByteArray host = u.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  if (puerto || u.port() != -1) host += ':' + QByteArray::number(Puerto(u));
  return host;
}

// The request: the bytes as the server keeps them (nothing inflated on the
// way: a small compressed answer could fill the memory, and the sum is of the
// stored bytes), and the connection closed after the answer. To an HTTP proxy
// the request line carries the whole address, for the proxy to know where to
// ask.
QByteArray PedidoGet(const QUrl& u, bool alProxy) {
  QByteArray ruta = u.path(QUrl::FullyEncoded).toLatin1();
  if (ruta.isEmpty()) ruta = "/";
  if (u.hasQuery()) ruta += '?' + u.query(QUrl::FullyEncoded).toLatin1();
  const QByteArray host = Servidor(u, false);
  if (alProxy) ruta = u.scheme().toLatin1() + "://" + host + ruta;
  return "GET " + ruta + " HTTP/1.1\r\nHost: " + host +
         "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// What asks an HTTP proxy for a tunnel to the server, TLS then running
// through it from end to end.
QByteArray PedidoTunel(const QUrl& u) {
  const QByteArray host = Servidor(u, true);
  return "CONNECT " + host + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: Mozilla/5.0\r\n\r\n";
}

// Whether the host is this machine by its name or a loopback address: never
// through a proxy, whatever the settings say (as the toolkit itself takes it).
bool EsEstaMaquina(const QString& host) {
  if (host == QLatin1String("localhost") || host.startsWith(QLatin1String("localhost.")) ||
      host.endsWith(QLatin1String(".localhost")))
    return true;
  QHostAddress ip;
  return ip.setAddress(host) && ip.isLoopback();
}

// The value of the first of the environment's variables that is set (empty
// ones too), as the system's settings read them.
std::optional<std::pair<const char*, QByteArray>> Variable(std::initializer_list<const char*> nombres) {
  for (const char* n : nombres)
    if (qEnvironmentVariableIsSet(n)) return std::pair{n, qgetenv(n)};
  return std::nullopt;
}

// A proxy's address as the log may show it: without the credentials it
// carries (whatever comes before the last "@" of its server part).
QString SinCredenciales(const QByteArray& valor) {
  QString v = QString::fromLocal8Bit(valor);
  const qsizetype esquema = v.indexOf(QLatin1String("://"));
  const qsizetype inicio = esquema < 0 ? 0 : esquema + 3;
  const qsizetype barra = v.indexOf(u'/', inicio);
  const qsizetype arroba = v.left(barra < 0 ? v.size() : barra).lastIndexOf(u'@');
  if (arroba >= inicio) v.remove(inicio, arroba + 1 - inicio);
  return v;
}

}  // namespace

bool NoProxyNombra(const QByteArray& lista, const QString& servidor) {
  QString host = QString::fromLatin1(QUrl::toAce(servidor)).toLower();
  if (host.isEmpty()) host = servidor.toLower();
  if (host.endsWith(u'.')) host.chop(1);
  QHostAddress ip;
  const bool esIp = ip.setAddress(host);
  for (const QByteArray& cruda : lista.split(',')) {
    QString e = QString::fromUtf8(cruda.trimmed()).toLower();
    if (e == QLatin1String("*")) return true;
    if (e.startsWith(u'[') && e.endsWith(u']')) e = e.mid(1, e.size() - 2);
    QHostAddress otra;
    if (otra.setAddress(e)) {
      // An address names only itself.
      if (esIp && otra.isEqual(ip, QHostAddress::TolerantConversion)) return true;
      continue;
    }
    if (esIp) continue;
    if (e.startsWith(QLatin1String("*."))) e.remove(0, 1);
    if (e.startsWith(u'.')) e.remove(0, 1);
    if (e.endsWith(u'.')) e.chop(1);
    if (e.isEmpty()) continue;
    // An international name written either way.
    const QString ace = QString::fromLatin1(QUrl::toAce(e));
    for (const QString& d : {e, ace})
      if (!d.isEmpty() && (host == d || host.endsWith(u'.' + d))) return true;
  }
  return false;
}

Camino CaminoPara(const QUrl& u) {
  Camino c;
  const QString host = u.host(QUrl::FullyEncoded).toLower();
  if (EsEstaMaquina(host)) return c;
  if (const auto sinProxy = Variable({"no_proxy", "NO_PROXY"}); sinProxy && NoProxyNombra(sinProxy->second, host))
    return c;
  // The environment's proxy for the address, as the system's settings take
  // it: https_proxy for https, or http_proxy when neither https variable is
  // set; http_proxy for http. One the program cannot use is not gone around.
  const auto delEntorno = Tls(u) ? Variable({"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"})
                                 : Variable({"http_proxy", "HTTP_PROXY"});
  if (delEntorno && !delEntorno->second.isEmpty()) {
    // One written without a scheme ("proxy:3128") is an HTTP proxy, as the
    // command-line tools take it; the system's settings would pass it over.
    const QString valor = QString::fromLocal8Bit(delEntorno->second);
    const bool sinEsquema = !valor.contains(QLatin1String("://"));
    const QUrl p(sinEsquema ? QStringLiteral("http://") + valor : valor, QUrl::StrictMode);
    const QString esquema = p.scheme();
    const bool sirve =
        p.isValid() && !p.host().isEmpty() && p.port() > 0 &&
        (esquema == QLatin1String("http") || esquema == QLatin1String("socks") || esquema == QLatin1String("socks5"));
    if (!sirve) {
      c.via = Camino::Via::Ninguna;
      c.motivo = TextoIdioma(4320,
                             "%1 indica un proxy que el programa no puede usar, %2; sirven los de http:// o "
                             "socks5://, con su puerto")
                     .arg(QString::fromLatin1(delEntorno->first), SinCredenciales(delEntorno->second));
      return c;
    }
    if (sinEsquema) {
      c.via = Camino::Via::ProxyHttp;
      c.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, p.host(), quint16(p.port()));
      return c;
    }
  }
  for (const QNetworkProxy& p : QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(u))) {
    const QNetworkProxy::Capabilities puede = p.capabilities();
    switch (p.type()) {
      case QNetworkProxy::NoProxy:
        return c;
      case QNetworkProxy::HttpProxy:
      case QNetworkProxy::HttpCachingProxy:
        if (Tls(u) ? p.type() != QNetworkProxy::HttpProxy || !(puede & QNetworkProxy::TunnelingCapability)
                   : !(puede & QNetworkProxy::CachingCapability))
          continue;
        c.via = Camino::Via::ProxyHttp;
        break;
      case QNetworkProxy::Socks5Proxy:
        if (!(puede & QNetworkProxy::TunnelingCapability)) continue;
        c.via = Camino::Via::Socks;
        break;
      default:
        continue;
    }
    c.proxy = QNetworkProxy(p.type(), p.hostName(), p.port());
    c.proxy.setCapabilities(puede);
    return c;
  }
  c.via = Camino::Via::Ninguna;
  c.motivo = QCoreApplication::translate("QNetworkAccessHttpBackend", "No suitable proxy found");
  return c;
}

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
  tunel_ = false;
  if (!Tls(direccion) && direccion.scheme() != QLatin1String("http"))
    return Terminar(QCoreApplication::translate("QHttp", "Unknown protocol specified"));
  // Asked at every connection: a redirect is another address.
  const Camino camino = CaminoPara(direccion);
  if (camino.via == Camino::Via::Ninguna) return Terminar(camino.motivo);
  const bool proxyHttp = camino.via == Camino::Via::ProxyHttp;
  QTcpSocket* s = nullptr;
  QSslSocket* tls = nullptr;
  if (Tls(direccion)) {
    s = tls = new QSslSocket(this);
    connect(tls, &QSslSocket::encrypted, this, [this, tls] { tls->write(PedidoGet(direccion_, false)); });
  } else {
    s = new QTcpSocket(this);
  }
  // To an HTTP proxy the connection is a plain one to the proxy itself; it
  // asks for the tunnel (https) or the address (http) on its own, and the
  // proxy's answer is read as any other.
  if (!tls || proxyHttp)
    connect(s, &QTcpSocket::connected, this,
            [this, s, tls, proxyHttp] { s->write(tls ? PedidoTunel(direccion_) : PedidoGet(direccion_, proxyHttp)); });
  tunel_ = tls && proxyHttp;
  // Never the toolkit's default for a socket, which asks the settings without
  // the address's scheme (only http_proxy, not https_proxy).
  s->setProxy(camino.via == Camino::Via::Socks ? camino.proxy : QNetworkProxy(QNetworkProxy::NoProxy));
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
  if (proxyHttp)
    s->connectToHost(camino.proxy.hostName(), camino.proxy.port());
  else if (tls)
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
        if (tunel_) {
          tunel_ = false;
          // The tunnel is open: TLS to the server through it. Any other
          // answer of the proxy (a refusal, a demand for credentials) is the
          // one the GET ends with, never followed elsewhere.
          if (respuesta_.Estado() / 100 == 2) return Cifrar(resto);
        } else if (Redirigir()) {
          // What is left of a redirect's connection is never read.
          return;
        }
        if (oyentes_.encabezada) oyentes_.encabezada(respuesta_);
      }
      if (!cuerpo.isEmpty() && !terminado_ && oyentes_.datos) oyentes_.datos(cuerpo);
      if (terminado_) return;
      if (respuesta_.Terminada()) return Terminar({});
      if (resto.isEmpty()) break;
    }
  }
}

void Pedido::Cifrar(QByteArrayView resto) {
  // The server speaks only once it has the client's greeting: bytes before
  // it are not the server's.
  if (!resto.isEmpty() || conexion_->bytesAvailable() > 0)
    return Terminar(QCoreApplication::translate("QHttp", "Data corrupted"));
  respuesta_ = Respuesta();
  auto* tls = static_cast<QSslSocket*>(conexion_);
  // The certificate is checked against the server's name, not the proxy's.
  tls->setPeerVerifyName(direccion_.host());
  tls->startClientEncryption();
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
