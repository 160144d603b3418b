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

// Whether `host` is a host as an address writes it: a name of letters,
// digits, "-" and "_" in labels between dots, an IPv4 address, or an IPv6
// address in brackets.
bool EsHost(const QString& host) {
  static const QRegularExpression nombre(QStringLiteral("^[\\p{L}\\p{N}_-]+(?:\\.[\\p{L}\\p{N}_-]+)*\\.?$"));
  if (host.startsWith(u'[') && host.endsWith(u']')) {
    const QHostAddress ip(host.mid(1, host.size() - 2));
    return ip.protocol() == QAbstractSocket::IPv6Protocol;
  }
  return nombre.match(host).hasMatch();
}

// What is wrong with how a proxy's address is written, in the order it is
// read: a message names the first that shows.
enum class Falla {
  Ninguna,
  Espacios,        // blanks before or after it
  Comillas,        // quotes around it
  EsquemaMal,      // a proxy's scheme followed by ":" and "/" that are not "://"
  BarraInvertida,  // ... with a "\" among them
  Lista,           // blanks, "," or ";" inside: more than one proxy
  ArrobaEn40,      // the "@" before the host written as %40
  DosPuntos,       // more than one ":" where the host and port go: ":" typed for the "@"
  SinHost,
  Host,        // what stands where the host goes is no host
  Especiales,  // a character of the user or the password that ends them, written raw
  PuertoNoNumero,
  PuertoFuera,  // 0, or past 65535
};

// A proxy's address from the environment, read once: what is used, what a
// message shows and what it says is wrong all come from this reading. The
// credentials end at the last raw "@" (whatever they hold: a password's "/"
// or "@" typed raw is still theirs), the host and port follow it up to a
// "/", "?" or "#"; without a raw "@" there are none, and all of it is the
// server part.
struct DireccionProxy {
  QString esquema;      // in small letters, also one mistyped; empty: none written (an HTTP proxy)
  bool arroba = false;  // a raw "@" ends the credentials
  QString host;         // IPv6 without brackets
  int puerto = -1;      // -1: none written
  // What a message may show of where the proxy is: the host and port as
  // written, only when they are wholly a host and an optional port of
  // digits and nothing around them says they are a piece of the
  // credentials (a %40 past the last raw "@", or more than one address).
  QString hostYPuerto;
  Falla falla = Falla::Ninguna;
};

DireccionProxy LeerProxy(const QString& valor) {
  DireccionProxy d;
  const auto fallar = [&d](Falla f) {
    if (d.falla == Falla::Ninguna) d.falla = f;
  };
  QString resto = valor.trimmed();
  if (resto.size() != valor.size()) fallar(Falla::Espacios);
  // Quotes, as a script that sets the variable would hold them.
  const auto comilla = [](QChar c) { return c == u'"' || c == u'\''; };
  if (!resto.isEmpty() && (comilla(resto.front()) || comilla(resto.back()))) {
    fallar(Falla::Comillas);
    if (comilla(resto.front())) resto.remove(0, 1);
    if (!resto.isEmpty() && comilla(resto.back())) resto.chop(1);
  }
  // The scheme: a name and "://" (a user's empty name may follow, as in
  // "http://:clave@"), or a proxy's name followed by a run of ":", "/" and
  // "\" that is not "://" ("http:/", "http//", "http:///", "http:\\"),
  // which read as it stands would make the scheme the host.
  static const QRegularExpression inicio(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)([:/\\\\]+)"));
  if (const QRegularExpressionMatch m = inicio.match(resto); m.hasMatch()) {
    const QString nombre = m.captured(1), separador = m.captured(2);
    const QString tras = separador.mid(3);
    if (separador.startsWith(QLatin1String("://")) && !tras.contains(u'/') && !tras.contains(u'\\')) {
      d.esquema = nombre.toLower();
      resto.remove(0, nombre.size() + 3);
    } else if (EsquemaDeProxy(nombre) && (separador.contains(u'/') || separador.contains(u'\\'))) {
      fallar(separador.contains(u'\\') ? Falla::BarraInvertida : Falla::EsquemaMal);
      d.esquema = nombre.toLower();
      resto.remove(0, m.capturedEnd(2));
    }
  }
  const qsizetype ultima = resto.lastIndexOf(u'@');
  d.arroba = ultima >= 0;
  const QString credenciales = resto.left(std::max<qsizetype>(ultima, 0));
  const QString servidor = resto.mid(ultima + 1);
  static const QRegularExpression finServidor(QStringLiteral("[/?#]"));
  const qsizetype fin = servidor.indexOf(finServidor);
  const QString hostPuerto = fin < 0 ? servidor : servidor.left(fin);
  // Blanks, "," or ";" where the host goes, or before another address's
  // scheme: a list, which no proxy's address holds.
  static const QRegularExpression separa(QStringLiteral("[,;\\s]"));
  static const QRegularExpression otra(QStringLiteral("[,;\\s]+[A-Za-z][A-Za-z0-9+.-]*:[/\\\\]"));
  const bool lista = servidor.contains(separa) || resto.contains(otra);
  if (lista) fallar(Falla::Lista);
  const bool en40 = servidor.contains(QLatin1String("%40"));
  if (en40) fallar(Falla::ArrobaEn40);
  // The host, and the port after its ":" (an IPv6 address's own in
  // brackets).
  QString host = hostPuerto, puerto;
  bool conPuerto = false;
  const qsizetype cierre = hostPuerto.startsWith(u'[') ? hostPuerto.indexOf(u']') : -1;
  const qsizetype dosPuntos = hostPuerto.indexOf(u':', std::max<qsizetype>(cierre, 0));
  const bool variosDosPuntos = cierre < 0 && hostPuerto.count(u':') > 1;
  if (variosDosPuntos) fallar(Falla::DosPuntos);
  if (dosPuntos >= 0) {
    host = hostPuerto.left(dosPuntos);
    puerto = hostPuerto.mid(dosPuntos + 1);
    conPuerto = true;
  }
  if (host.isEmpty()) fallar(Falla::SinHost);
  const bool hostBien = EsHost(host);
  if (!hostBien) fallar(Falla::Host);
  static const QRegularExpression especiales(QStringLiteral("[/?#@\\[\\]\\\\\\s\"<>{}|^`]|%(?![0-9A-Fa-f]{2})"));
  if (credenciales.contains(especiales)) fallar(Falla::Especiales);
  static const QRegularExpression cifras(QStringLiteral("^[0-9]+$"));
  const bool puertoBien = !conPuerto || puerto.isEmpty() || cifras.match(puerto).hasMatch();
  if (!puertoBien) {
    fallar(Falla::PuertoNoNumero);
  } else if (!puerto.isEmpty()) {
    // Leading zeros aside, more than five digits is past the ports' range.
    qsizetype ceros = 0;
    while (ceros + 1 < puerto.size() && puerto[ceros] == u'0') ++ceros;
    d.puerto = puerto.size() - ceros > 5 ? 0 : puerto.mid(ceros).toInt();
    if (d.puerto < 1 || d.puerto > 65535) fallar(Falla::PuertoFuera);
  }
  d.host = host.startsWith(u'[') ? host.mid(1, host.size() - 2) : host;
  if (hostBien && puertoBien && !variosDosPuntos && !en40 && !lista) d.hostYPuerto = hostPuerto;
  return d;
}

// A proxy's address that cannot be read, as a message may show it: its
// scheme when it is a proxy's, then its host and port where a raw "@" ends
// the credentials and the reading has them whole. Where no "@" ends the
// credentials, any of the rest may be a piece of them: only the scheme is
// shown, followed by "…", and without one nothing at all (empty).
QString Legible(const DireccionProxy& d) {
  const QString esquema = EsquemaDeProxy(d.esquema) ? d.esquema + QLatin1String("://") : QString();
  if (d.arroba && !d.hostYPuerto.isEmpty()) return esquema + d.hostYPuerto;
  return esquema.isEmpty() ? QString() : esquema + QStringLiteral("…");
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

// What is wrong with a proxy's address that cannot be read, as a piece of
// its reason. The hint of the user's and the password's special characters
// is given only where the fault can be in them.
QString QueFalla(const DireccionProxy& d) {
  // The placeholders of the examples are filled at once, so none of them is
  // taken for another.
  const QString xx = QStringLiteral("%XX"), barra = QStringLiteral("%2F"), arroba = QStringLiteral("%40");
  switch (d.falla) {
    case Falla::Ninguna:
      break;
    case Falla::Espacios:
      return TextoIdioma(4345, "la dirección tiene espacios delante o detrás");
    case Falla::Comillas:
      return TextoIdioma(4359, "la dirección se escribe sin comillas");
    case Falla::EsquemaMal:
      return TextoIdioma(4346, "después de \"%1\" se escribe \"://\"").arg(d.esquema);
    case Falla::BarraInvertida:
      return TextoIdioma(4360, "después de \"%1\" se escribe \"://\", con barras \"/\" y no \"\\\"").arg(d.esquema);
    case Falla::Lista:
      return TextoIdioma(4361, "la dirección tiene espacios, comas o puntos y comas dentro; se escribe un solo proxy");
    case Falla::ArrobaEn40:
      return TextoIdioma(4347,
                         "el \"@\" antes del host del proxy se escribe tal cual, y como %1 solo los del usuario y la "
                         "contraseña")
          .arg(arroba);
    case Falla::DosPuntos:
      return TextoIdioma(4362, "el usuario y la contraseña se separan del host con \"@\", no con \":\"");
    case Falla::SinHost:
      return TextoIdioma(4363, "falta el host del proxy");
    case Falla::Host:
      return TextoIdioma(4364, "el host del proxy tiene caracteres que un nombre de host no lleva");
    case Falla::Especiales:
      return TextoIdioma(4348,
                         "en el usuario y la contraseña, los caracteres especiales se escriben como %1 (\"/\" como %2, "
                         "\"@\" como %3)")
          .arg(xx, barra, arroba);
    case Falla::PuertoNoNumero:
      return TextoIdioma(4365, "el puerto del proxy se escribe solo con cifras");
    case Falla::PuertoFuera:
      return TextoIdioma(4366, "el puerto del proxy va de 1 a 65535");
  }
  return {};
}

// The kinds of proxy the program uses: an HTTP one, and a SOCKS5 one (which
// "socks://" also names).
bool EsquemaUsable(const QString& esquema) {
  return esquema == QLatin1String("http") || esquema == QLatin1String("socks") || esquema == QLatin1String("socks5") ||
         esquema == QLatin1String("socks5h");
}

// Why the environment's proxy read as `d` (in the variable `variable`)
// cannot be used, in the desk's words; empty when it can.
QString ProxyInservible(const QString& variable, const DireccionProxy& d) {
  if (d.falla != Falla::Ninguna) {
    // With nothing of the address to show, the reason goes without it.
    const QString legible = Legible(d);
    const QString motivo =
        legible.isEmpty()
            ? TextoIdioma(4343, "%1 indica un proxy cuya dirección no se puede leer").arg(variable)
            : TextoIdioma(4335, "%1 indica un proxy cuya dirección no se puede leer (%2)").arg(variable, legible);
    return motivo + QLatin1String("; ") + QueFalla(d);
  }
  const bool sinEsquema = d.esquema.isEmpty();
  const QString esquema = sinEsquema ? QStringLiteral("http") : d.esquema;
  const QString donde = HostYPuerto(d.host, d.puerto);
  if (!EsquemaUsable(esquema)) {
    // What stands where the scheme goes may be a user name: only a proxy's
    // scheme is shown. Then, as for an address that cannot be read, the host
    // and port only where a raw "@" ends what may be the password.
    if (!EsquemaDeProxy(esquema)) {
      if (!d.arroba)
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
  if (d.puerto == -1)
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
  if (delEntorno && !delEntorno->second.isEmpty()) {
    // Read once, by the program: the toolkit's settings would read it again
    // their own way (and pass over one without a scheme, or a socks5h://
    // one). One without a scheme ("proxy:3128") is an HTTP proxy, as the
    // command-line tools take it.
    const QString variable = QString::fromLatin1(delEntorno->first);
    const DireccionProxy d = LeerProxy(QString::fromLocal8Bit(delEntorno->second));
    if (const QString motivo = ProxyInservible(variable, d); !motivo.isEmpty()) {
      c.via = Camino::Via::Ninguna;
      c.motivo = motivo;
      return c;
    }
    c.variable = variable;
    if (d.esquema.isEmpty() || d.esquema == QLatin1String("http")) {
      c.via = Camino::Via::ProxyHttp;
      c.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, d.host, quint16(d.puerto));
      return c;
    }
    // A SOCKS5 proxy is given the server's name to look up, as the toolkit
    // gives it to socks5:// ones.
    c.via = Camino::Via::Socks;
    c.proxy = QNetworkProxy(QNetworkProxy::Socks5Proxy, d.host, quint16(d.puerto));
    c.proxy.setCapabilities(QNetworkProxy::TunnelingCapability | QNetworkProxy::HostNameLookupCapability);
    return c;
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
