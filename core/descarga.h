// One GET of an https (or http) address over HTTP/1.1, from the event loop,
// on a connection of its own that the program reads itself (the answer's
// bytes in descarga_respuesta.h). The toolkit's network manager is not used
// for it: it reads the whole body of an authentication challenge (401, 407)
// into memory before it tells the program anything, so a server that sends
// such a challenge without end would fill the memory, and the manager heeds
// an abort only once that reading pauses. Here the status is known as soon as
// the headers are in, and Abortar closes the connection there and then.
//
// Each connection goes the way CaminoPara gives for its very address, asked
// again at every connection: straight, through an HTTP proxy (https in a
// tunnel the program asks for and reads itself, so the proxy's answer is held
// to the same bounds and rules as the server's; http with the whole address
// in the request line), or through a SOCKS5 proxy. What it tells its
// listeners says whose each answer or failure is, the proxy's or the
// server's, so that a proxy's refusal or silence is never told as the
// server's.
#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QByteArrayView>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/descarga_respuesta.h"

class QTcpSocket;

namespace Descarga {

// The way to a server, and the proxy it goes through (where it is, without
// credentials).
struct Camino {
  enum class Via { Directa, ProxyHttp, Socks, Ninguna } via = Via::Directa;
  QNetworkProxy proxy;
  QString variable;  // the environment's variable that named the proxy; empty: the system's settings
  QString motivo;    // Ninguna: why no way fits, in the desk's words
};

// The proxy of a way as the messages name it: the variable that named it and
// where it is ("el proxy de https_proxy (127.0.0.1:3128)").
QString NombreDelProxy(const Camino& camino);

// The way to the server of `direccion`:
// - this machine (localhost, a loopback address): straight, always;
// - a host the environment's no_proxy (else NO_PROXY) names: straight. The
//   list is read as the command-line tools read it (NoProxyNombra), before
//   the system's settings are asked, which read it their own way (on Linux
//   "*" alone names no host there, and "example.com" not its subdomains);
// - a proxy the environment gives for the address: read once, by the
//   program, into its parts (the credentials end at the last raw "@", the
//   host and port follow it up to a "/", "?" or "#"), and what is used, what
//   a message shows and what it says is wrong all come from that reading.
//   One written without a scheme ("proxy:3128") is an HTTP proxy, as the
//   command-line tools take it; a socks5:// or socks5h:// one (socks:// too)
//   is a SOCKS5 proxy that is given the server's name to look up. One the
//   program cannot use is no way, with a reason that names the variable and
//   the first fault as the address is read: blanks around it, quotes, a
//   proxy's scheme not followed by "://" (or with a backslash), more than one
//   address, the "@" before the host written as %40, ":" typed for that "@",
//   no host or one that is no host's name, a special character of the user
//   or the password written raw (the only fault that hint names), a port not
//   a number or out of 1 to 65535; a scheme other than http://, socks5:// or
//   socks5h://; no port. It shows only what cannot hold credentials: a
//   proxy's scheme (what stands in a scheme's place may be a user name:
//   "tecnico://"), and the host and port only where a raw "@" ends the
//   credentials and the reading has them whole, with no %40 or second
//   address past it; otherwise "http://…", or without a proxy's scheme no
//   address at all. The callers write it to Errores.log and the standard
//   error. The connection never goes around such a proxy, straight, as the
//   toolkit would;
// - otherwise the first way the system's settings give for the address that
//   this connection can use: an HTTP proxy tunnels https and takes http in
//   the request line, a SOCKS5 proxy carries either, none says straight.
// The environment's proxy for an https address is https_proxy (else
// HTTPS_PROXY), and for an http one http_proxy (else HTTP_PROXY). An https
// address when neither https_proxy nor HTTPS_PROXY is set goes through the
// proxy http_proxy names, in a tunnel (where some command-line tools go
// straight).
Camino CaminoPara(const QUrl& direccion);

// Whether the no_proxy list `lista` names `host`: "*" names every host; an
// entry names the host itself and every host under it ("example.com" and
// ".example.com" alike name example.com and a.example.com, not
// badexample.com; "*.example.com" is ".example.com"); an address (IPv4, or
// IPv6 with or without brackets) names only that address, and a host given
// by its address is named only by an address. Entries are separated by
// commas, with blanks around them allowed, and read without regard to case.
bool NoProxyNombra(const QByteArray& lista, const QString& host);

// Whose an answer, a silence or a failure is: the proxy's own, or the
// server's (straight, or through the proxy once the proxy has passed the
// request on). Through an HTTP proxy, what happens before the proxy answered
// is the proxy's (for https, until it opened the tunnel); through a SOCKS
// proxy, a failure is the proxy's when the socket says it is (its proxy
// errors, and a proxy that picked the user and password, which it tells as an
// access error), and any other is the server's, as the proxy told it.
enum class De { Servidor, Proxy };

// How a GET ended, as its listener is told.
struct Final {
  enum class Tipo {
    Entera,        // the whole answer arrived
    Conexion,      // the connection failed, or the answer was cut short or malformed
    NoEncontrado,  // the host of the server or the proxy is not known
    Contrasena,    // a SOCKS proxy asked for credentials (took no way offered, or picked the user and password)
    SinCamino,     // no way to the server: `texto` is the way's reason
    Abortada,      // Abortar: `texto` is its reason
  } tipo = Tipo::Entera;
  De de = De::Servidor;
  QString texto;  // the connection's own words, or the reason
};

// The redirects a GET follows at most.
inline constexpr int kRedirecciones = 10;

// A redirect (301, 302, 303, 307, 308) is followed only within the same
// scheme, host and port, on a new connection; the answer the GET stops at is
// the final one. A proxy's refusal of the tunnel is the answer the GET ends
// with, told as the proxy's; so is, for http through an HTTP proxy, a demand
// for the proxy's credentials (407) or a gateway's failure (502, 504). No
// credentials are ever sent, to a server or to a proxy, not even
// those a proxy's address carries. At most `enEspera` bytes wait in the
// connection's buffer: it takes nothing more from the network until they are
// read, and each piece of the body is handed on as it is read. The object
// deletes itself once it ended.
class Pedido : public QObject {
 public:
  struct Oyentes {
    // Before each read: the bytes waiting in memory (a look for tests).
    std::function<void(qint64 enEspera)> llegada;
    // The final answer's status and headers, before any of its body, and
    // whose answer it is.
    std::function<void(const Respuesta& respuesta, De de)> encabezada;
    // Each piece of the final answer's body, in order.
    std::function<void(const QByteArray& parte)> datos;
    // The end, told once.
    std::function<void(const Final& final)> fin;
  };

  Pedido(QObject* padre, Oyentes oyentes);
  void Iniciar(const QUrl& direccion, qint64 enEspera);
  // Ends it now, from any of its listeners too: the connection is closed at
  // once and `fin` is told it was aborted, with `motivo` (never empty).
  void Abortar(const QString& motivo);

  // The connection under way: its address and its way (also while `fin` is
  // told).
  const QUrl& Direccion() const { return direccion_; }
  const Camino& CaminoActual() const { return camino_; }
  // Whose answer the connection awaits now: a proxy's until it has answered
  // (an HTTP proxy's to the tunnel, or for http anything at all; a SOCKS
  // proxy's until the connection through it is made), the server's after.
  De Esperando() const;

 private:
  void Conectar(const QUrl& direccion);
  void Leer();
  void Cifrar(QByteArrayView resto);
  bool Redirigir();
  void Fallar(QAbstractSocket::SocketError error, const QString& texto);
  void Terminar(const Final& final);

  Oyentes oyentes_;
  QUrl direccion_;
  qint64 enEspera_ = 0;
  int redirecciones_ = 0;
  Camino camino_;
  QTcpSocket* conexion_ = nullptr;
  Respuesta respuesta_;
  // Bytes came on this connection.
  bool oido_ = false;
  // The connection is to an HTTP proxy, whose answer to the tunnel is
  // awaited.
  bool tunel_ = false;
  bool terminado_ = false;
};

}  // namespace Descarga
