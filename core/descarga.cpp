#include "core/descarga.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSslSocket>
#include <QStringList>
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

// A proxy's host and port as a message shows them (an IPv6 address in
// brackets).
QString HostYPuerto(const QString& host, int puerto) {
  QString r = host.contains(u':') ? u'[' + host + u']' : host;
  if (puerto != -1) r += u':' + QString::number(puerto);
  return r;
}

// Whether `esquema` is a proxy's (any case): the only schemes a message
// shows of an address, since what stands where a scheme goes may be a user
// name typed there.
bool EsquemaDeProxy(const QString& esquema) {
  static const QStringList conocidos = {QStringLiteral("http"),   QStringLiteral("https"),   QStringLiteral("socks"),
                                        QStringLiteral("socks4"), QStringLiteral("socks4a"), QStringLiteral("socks5"),
                                        QStringLiteral("socks5h")};
  return conocidos.contains(esquema, Qt::CaseInsensitive);
}

// The scheme of a proxy's address (in small letters), when what comes before
// "://" is a proxy's; otherwise the credentials may be there, and nothing of
// it is shown.
QString Esquema(const QString& valor) {
  const qsizetype fin = valor.indexOf(QLatin1String("://"));
  return fin > 0 && EsquemaDeProxy(valor.left(fin)) ? valor.left(fin).toLower() : QString();
}

// Where the server part of an address begins: past its last raw "@" (the
// credentials, whatever they hold, come before it) when one follows the
// scheme, else past the scheme's "://", else at the start. `arroba` says
// whether an "@" marks it.
qsizetype InicioServidor(const QString& valor, bool* arroba = nullptr) {
  const qsizetype esquema = valor.indexOf(QLatin1String("://"));
  const qsizetype inicio = esquema < 0 ? 0 : esquema + 3;
  const qsizetype ultima = valor.lastIndexOf(u'@');
  if (arroba) *arroba = ultima >= inicio;
  return std::max(inicio, ultima + 1);
}

// Whether `texto` is wholly a host (a name of letters, digits and "-" in
// labels between dots, an IPv4 address, or an IPv6 address in brackets) with
// an optional port of digits: nothing else of an address that cannot be read
// is shown, since a piece of a password may stand where the host goes.
bool EsHostYPuerto(const QString& texto) {
  static const QRegularExpression host(
      QStringLiteral("^(?:[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.?|\\[[0-9A-Fa-f:.]+\\])(?::[0-9]+)?$"));
  return host.match(texto).hasMatch();
}

// A proxy's address that cannot be read, as the log may show it: its scheme
// when it is a proxy's, then what follows its last "@" up to the end of the
// server part when that is a host and port. The credentials, whatever they
// hold, come before that "@". Where no "@" past the scheme ends them (there
// is none, or it is written as %40), or what follows it is not a host (the
// host's "@" was written as %40, and a raw one belongs to the user), any of
// the rest may be a piece of them: only the scheme is shown, followed by
// "…", and without one nothing at all (empty).
QString Legible(const QString& valor) {
  const QString e = Esquema(valor);
  const QString nada = e.isEmpty() ? QString() : e + QStringLiteral("://…");
  bool arroba = false;
  const qsizetype inicio = InicioServidor(valor, &arroba);
  if (!arroba) return nada;
  static const QRegularExpression finServidor(QStringLiteral("[/?#]"));
  const qsizetype hasta = valor.indexOf(finServidor, inicio);
  const QString resto = valor.mid(inicio, hasta < 0 ? -1 : hasta - inicio);
  if (!EsHostYPuerto(resto)) return nada;
  return e.isEmpty() ? resto : e + QLatin1String("://") + resto;
}

// Whether the server part of an address (InicioServidor) holds a %40: the
// "@" before the host written as the user's and the password's are.
bool ArrobaDelHostEn40(const QString& valor) { return valor.mid(InicioServidor(valor)).contains(QLatin1String("%40")); }

// The proxy's scheme an address begins with when ":" and "/" that are not
// "://" follow it ("http:/", "http//", "http:///"): read as it stands, the
// scheme would be taken for the host. Empty when it does not.
QString EsquemaMalEscrito(const QString& valor) {
  static const QRegularExpression inicio(QStringLiteral("^([A-Za-z][A-Za-z0-9]*)([:/]+)"));
  const QRegularExpressionMatch m = inicio.match(valor);
  if (!m.hasMatch() || !EsquemaDeProxy(m.captured(1))) return {};
  const QString separador = m.captured(2);
  return separador.contains(u'/') && separador != QLatin1String("://") ? m.captured(1).toLower() : QString();
}

// Whether a failure through a SOCKS5 proxy is the socket's word for a proxy
// that picked a way to authenticate the program did not offer (the user and
// password; it offers none): an access error, in the toolkit's words for a
// failed authentication, as its translation in use gives them (asked each
// time: the language may change). A connection the proxy's rules do not
// allow is an access error too, in other words.
bool SocksEligioOtraForma(QAbstractSocket::SocketError error, const QString& texto) {
  if (error != QAbstractSocket::SocketAccessError) return false;
  QStringList partes =
      QCoreApplication::translate("QSocks5SocketEngine", "Proxy authentication failed: %1").split(QLatin1String("%1"));
  for (QString& p : partes) p = QRegularExpression::escape(p);
  const QRegularExpression palabras(QRegularExpression::anchoredPattern(partes.join(QLatin1String(".*"))),
                                    QRegularExpression::DotMatchesEverythingOption);
  return palabras.match(texto).hasMatch();
}

// What is wrong with the environment's proxy address `valor` that cannot be
// read, as a piece of its reason: blanks around it, a proxy's scheme not
// followed by "://", the "@" before the host written as %40, or, with an "@",
// a special character of the user or the password written raw. Empty when
// none of these shows.
QString QueFallaEnLaDireccion(const QString& valor) {
  const QString limpio = valor.trimmed();
  if (limpio.size() != valor.size()) return TextoIdioma(4345, "la dirección tiene espacios delante o detrás");
  if (const QString esquema = EsquemaMalEscrito(limpio); !esquema.isEmpty())
    return TextoIdioma(4346, "después de \"%1\" se escribe \"://\"").arg(esquema);
  // The placeholders of the examples are filled at once, so none of them is
  // taken for another.
  const QString xx = QStringLiteral("%XX"), barra = QStringLiteral("%2F"), arroba = QStringLiteral("%40");
  if (ArrobaDelHostEn40(limpio))
    return TextoIdioma(4347,
                       "el \"@\" antes del host del proxy se escribe tal cual, y como %1 solo los del usuario y la "
                       "contraseña")
        .arg(arroba);
  if (limpio.contains(u'@'))
    return TextoIdioma(4348,
                       "en el usuario y la contraseña, los caracteres especiales se escriben como %1 (\"/\" como %2, "
                       "\"@\" como %3)")
        .arg(xx, barra, arroba);
  return {};
}

// Why the environment's proxy `valor` (in the variable `variable`) cannot be
// used, in the desk's words; empty when it can. `p` is the address as read.
QString ProxyInservible(const QString& variable, const QString& valor, const QUrl& p, bool sinEsquema) {
  const QString limpio = valor.trimmed();
  // An "@" past the server part means the credentials hold a character that
  // ends it ("/", "?", "#"): what was read as the host and port is not the
  // proxy's, and may be a piece of the password. So does a %40 past the last
  // raw "@": the host's "@" was written as %40, and what was read as the
  // host may be the user or the password.
  static const QRegularExpression finServidor(QStringLiteral("[/?#]"));
  const qsizetype fin = valor.indexOf(finServidor, sinEsquema ? 0 : valor.indexOf(QLatin1String("://")) + 3);
  const bool arrobaFuera = (fin >= 0 && valor.indexOf(u'@', fin) >= 0) || ArrobaDelHostEn40(limpio);
  // Blanks around it, or a mistyped scheme, make an address that cannot be
  // read too, also where the toolkit reads it another way ("http:/proxy"
  // and "http//proxy" as the host "http").
  if (limpio.size() != valor.size() || !EsquemaMalEscrito(limpio).isEmpty() || !p.isValid() || p.host().isEmpty() ||
      p.port() == 0 || arrobaFuera) {
    // With nothing of the address to show, the reason goes without it; what
    // is wrong follows, when it shows.
    const QString legible = Legible(limpio);
    const QString motivo =
        legible.isEmpty()
            ? TextoIdioma(4343, "%1 indica un proxy cuya dirección no se puede leer").arg(variable)
            : TextoIdioma(4335, "%1 indica un proxy cuya dirección no se puede leer (%2)").arg(variable, legible);
    const QString falla = QueFallaEnLaDireccion(valor);
    return falla.isEmpty() ? motivo : motivo + QLatin1String("; ") + falla;
  }
  const QString esquema = p.scheme();
  const QString donde = HostYPuerto(p.host(), p.port());
  if (esquema != QLatin1String("http") && esquema != QLatin1String("socks") && esquema != QLatin1String("socks5") &&
      esquema != QLatin1String("socks5h")) {
    // What stands where the scheme goes may be a user name: only a proxy's
    // scheme is shown. Then, as for an address that cannot be read, the host
    // and port only where a raw "@" ends what may be the password.
    if (!EsquemaDeProxy(esquema)) {
      bool arroba = false;
      InicioServidor(limpio, &arroba);
      if (!arroba)
        return TextoIdioma(4358,
                           "%1 indica un proxy de un tipo que el programa no conoce; sirven los de http://, "
                           "socks5:// o socks5h://")
            .arg(variable);
      return TextoIdioma(4349,
                         "%1 indica un proxy de un tipo que el programa no conoce (%2); sirven los de http://, "
                         "socks5:// o socks5h://")
          .arg(variable, donde);
    }
    return TextoIdioma(4333,
                       "%1 indica un proxy que el programa no puede usar (%2); sirven los de http://, socks5:// o "
                       "socks5h://")
        .arg(variable, esquema + QLatin1String("://") + donde);
  }
  if (p.port() == -1)
    return TextoIdioma(4334, "%1 indica un proxy sin su puerto (%2)")
        .arg(variable, (sinEsquema ? QString() : esquema + QLatin1String("://")) + donde);
  return {};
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
  QUrl delVariable;
  if (delEntorno && !delEntorno->second.isEmpty()) {
    // One written without a scheme ("proxy:3128") is an HTTP proxy, as the
    // command-line tools take it; the system's settings would pass it over.
    const QString variable = QString::fromLatin1(delEntorno->first);
    const QString valor = QString::fromLocal8Bit(delEntorno->second);
    const bool sinEsquema = !valor.contains(QLatin1String("://"));
    const QUrl p(sinEsquema ? QStringLiteral("http://") + valor : valor, QUrl::StrictMode);
    if (const QString motivo = ProxyInservible(variable, valor, p, sinEsquema); !motivo.isEmpty()) {
      c.via = Camino::Via::Ninguna;
      c.motivo = motivo;
      return c;
    }
    c.variable = variable;
    if (sinEsquema) {
      c.via = Camino::Via::ProxyHttp;
      c.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, p.host(), quint16(p.port()));
      return c;
    }
    // The system's settings pass socks5h:// over too. The toolkit's SOCKS5
    // proxy is given the name by this capability.
    if (p.scheme() == QLatin1String("socks5h")) {
      c.via = Camino::Via::Socks;
      c.proxy = QNetworkProxy(QNetworkProxy::Socks5Proxy, p.host(), quint16(p.port()));
      c.proxy.setCapabilities(QNetworkProxy::TunnelingCapability | QNetworkProxy::HostNameLookupCapability);
      return c;
    }
    delVariable = p;
  }
  for (const QNetworkProxy& p : QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(u))) {
    const QNetworkProxy::Capabilities puede = p.capabilities();
    switch (p.type()) {
      case QNetworkProxy::NoProxy:
        c.variable.clear();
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
    // The variable is named only for the proxy it gives.
    if (delVariable.isEmpty() || p.hostName().compare(delVariable.host(), Qt::CaseInsensitive) != 0 ||
        p.port() != delVariable.port())
      c.variable.clear();
    return c;
  }
  c.via = Camino::Via::Ninguna;
  c.variable.clear();
  c.motivo = TextoIdioma(4337, "los ajustes del sistema no indican ningún proxy que el programa pueda usar");
  return c;
}

QString NombreDelProxy(const Camino& camino) {
  const QString donde = HostYPuerto(camino.proxy.hostName(), camino.proxy.port());
  if (camino.variable.isEmpty()) return TextoIdioma(4341, "el proxy de los ajustes del sistema (%1)").arg(donde);
  return TextoIdioma(4340, "el proxy de %1 (%2)").arg(camino.variable, donde);
}

Pedido::Pedido(QObject* padre, Oyentes oyentes) : QObject(padre), oyentes_(std::move(oyentes)) {}

void Pedido::Iniciar(const QUrl& direccion, qint64 enEspera) {
  enEspera_ = enEspera;
  Conectar(direccion);
}

void Pedido::Abortar(const QString& motivo) {
  Terminar({Final::Tipo::Abortada, Esperando(), motivo.isEmpty() ? QStringLiteral("abortada") : motivo});
}

De Pedido::Esperando() const {
  switch (camino_.via) {
    case Camino::Via::ProxyHttp:
      return tunel_ || (!Tls(direccion_) && !oido_) ? De::Proxy : De::Servidor;
    case Camino::Via::Socks:
      return conexion_ && conexion_->state() != QAbstractSocket::ConnectedState ? De::Proxy : De::Servidor;
    default:
      return De::Servidor;
  }
}

void Pedido::Conectar(const QUrl& direccion) {
  if (conexion_) {
    conexion_->disconnect(this);
    conexion_->abort();
    conexion_->deleteLater();
    conexion_ = nullptr;
  }
  direccion_ = direccion;
  respuesta_ = Respuesta();
  tunel_ = false;
  oido_ = false;
  camino_ = Camino();
  if (!Tls(direccion) && direccion.scheme() != QLatin1String("http"))
    return Terminar(
        {Final::Tipo::Conexion, De::Servidor, QCoreApplication::translate("QHttp", "Unknown protocol specified")});
  // Asked at every connection: a redirect is another address.
  camino_ = CaminoPara(direccion);
  if (camino_.via == Camino::Via::Ninguna) return Terminar({Final::Tipo::SinCamino, De::Proxy, camino_.motivo});
  const bool proxyHttp = camino_.via == Camino::Via::ProxyHttp;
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
  s->setProxy(camino_.via == Camino::Via::Socks ? camino_.proxy : QNetworkProxy(QNetworkProxy::NoProxy));
  conexion_ = s;
  // Set before connecting: from the first byte the socket stops reading from
  // the network while this much waits unread.
  s->setReadBufferSize(enEspera_);
  connect(s, &QTcpSocket::readyRead, this, &Pedido::Leer);
  connect(s, &QTcpSocket::disconnected, this, [this] {
    Leer();
    if (terminado_) return;
    respuesta_.Cerrada();
    if (respuesta_.Terminada()) return Terminar({});
    Fallar(QAbstractSocket::RemoteHostClosedError, QCoreApplication::translate("QHttp", "Connection closed"));
  });
  connect(s, &QAbstractSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError e) {
    // The server hanging up may be how its answer ends: told as it disconnects.
    if (e != QAbstractSocket::RemoteHostClosedError) Fallar(e, s->errorString());
  });
  if (proxyHttp)
    s->connectToHost(camino_.proxy.hostName(), camino_.proxy.port());
  else if (tls)
    tls->connectToHostEncrypted(direccion.host(), quint16(Puerto(direccion)));
  else
    s->connectToHost(direccion.host(), quint16(Puerto(direccion)));
}

void Pedido::Leer() {
  while (!terminado_ && conexion_->bytesAvailable() > 0) {
    oido_ = true;
    if (oyentes_.llegada) oyentes_.llegada(conexion_->bytesAvailable());
    const QByteArray bytes = conexion_->readAll();
    QByteArrayView resto(bytes);
    for (;;) {
      QByteArray cuerpo;
      const bool antes = respuesta_.Encabezada();
      resto = resto.sliced(respuesta_.Tomar(resto, cuerpo));
      if (respuesta_.Fallida())
        return Fallar(QAbstractSocket::UnknownSocketError, QCoreApplication::translate("QHttp", "Data corrupted"));
      if (!antes && respuesta_.Encabezada()) {
        De de = De::Servidor;
        if (tunel_) {
          // The tunnel is open: TLS to the server through it. Any other
          // answer of the proxy (a refusal, a demand for credentials) is the
          // one the GET ends with, never followed elsewhere.
          if (respuesta_.Estado() / 100 == 2) return Cifrar(resto);
          tunel_ = false;
          de = De::Proxy;
        } else if (Redirigir()) {
          // What is left of a redirect's connection is never read.
          return;
        } else if (camino_.via == Camino::Via::ProxyHttp) {
          // Through an HTTP proxy, a demand for its own credentials and a
          // gateway's failure are the proxy's; anything else is the server's
          // answer passed on.
          const int estado = respuesta_.Estado();
          if (estado == 407 || estado == 502 || estado == 504) de = De::Proxy;
        }
        if (oyentes_.encabezada) oyentes_.encabezada(respuesta_, de);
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
  // it are the proxy's.
  if (!resto.isEmpty() || conexion_->bytesAvailable() > 0)
    return Fallar(QAbstractSocket::UnknownSocketError, QCoreApplication::translate("QHttp", "Data corrupted"));
  tunel_ = false;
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

void Pedido::Fallar(QAbstractSocket::SocketError error, const QString& texto) {
  // A SOCKS proxy that picks the user and password asks for credentials as
  // one that takes none of the ways offered does.
  if (camino_.via == Camino::Via::Socks && SocksEligioOtraForma(error, texto))
    error = QAbstractSocket::ProxyAuthenticationRequiredError;
  De de = Esperando();
  // Through SOCKS the socket tells the proxy's own failures apart; any other
  // is the server's, as the proxy reported it.
  if (camino_.via == Camino::Via::Socks) {
    switch (error) {
      case QAbstractSocket::ProxyAuthenticationRequiredError:
      case QAbstractSocket::ProxyConnectionRefusedError:
      case QAbstractSocket::ProxyConnectionClosedError:
      case QAbstractSocket::ProxyConnectionTimeoutError:
      case QAbstractSocket::ProxyNotFoundError:
      case QAbstractSocket::ProxyProtocolError:
        de = De::Proxy;
        break;
      default:
        de = De::Servidor;
    }
  }
  Final::Tipo tipo = Final::Tipo::Conexion;
  if (error == QAbstractSocket::HostNotFoundError || error == QAbstractSocket::ProxyNotFoundError)
    tipo = Final::Tipo::NoEncontrado;
  else if (error == QAbstractSocket::ProxyAuthenticationRequiredError)
    tipo = Final::Tipo::Contrasena;
  Terminar({tipo, de, texto});
}

void Pedido::Terminar(const Final& final) {
  if (terminado_) return;
  terminado_ = true;
  if (conexion_) {
    conexion_->disconnect(this);
    conexion_->abort();
  }
  deleteLater();
  if (oyentes_.fin) oyentes_.fin(final);
}

}  // namespace Descarga
