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
// in the request line), or through a SOCKS5 proxy.
#pragma once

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
  QString motivo;  // Ninguna: why no way fits, in the desk's words
};

// The way to the server of `direccion`:
// - this machine (localhost, a loopback address): straight, always;
// - a host the environment's no_proxy (else NO_PROXY) names: straight. The
//   list is read as the command-line tools read it (NoProxyNombra), before
//   the system's settings are asked, which read it their own way (on Linux
//   "*" alone names no host there, and "example.com" not its subdomains);
// - a proxy the environment gives for the address that the program cannot
//   use (an https:// or socks4:// one, one without a port): no way, with a
//   reason that names the variable and the address (its credentials left
//   out), which the callers write to Errores.log; the connection never goes
//   around it, straight, as the toolkit would. One written without a scheme
//   ("proxy:3128") is an HTTP proxy, as the command-line tools take it;
// - otherwise the first way the system's settings give for the address that
//   this connection can use: an HTTP proxy tunnels https and takes http in
//   the request line, a SOCKS5 proxy carries either, none says straight.
//   Those settings, from the environment, are https_proxy (else
//   HTTPS_PROXY) for an https address, and http_proxy (else HTTP_PROXY) for
//   an http one. An https address when neither https_proxy nor HTTPS_PROXY
//   is set goes through the proxy http_proxy names, in a tunnel (where some
//   command-line tools go straight).
Camino CaminoPara(const QUrl& direccion);

// Whether the no_proxy list `lista` names `host`: "*" names every host; an
// entry names the host itself and every host under it ("example.com" and
// ".example.com" alike name example.com and a.example.com, not
// badexample.com; "*.example.com" is ".example.com"); an address (IPv4, or
// IPv6 with or without brackets) names only that address, and a host given
// by its address is named only by an address. Entries are separated by
// commas, with blanks around them allowed, and read without regard to case.
bool NoProxyNombra(const QByteArray& lista, const QString& host);

// The redirects a GET follows at most.
inline constexpr int kRedirecciones = 10;

// A redirect (301, 302, 303, 307, 308) is followed only within the same
// scheme, host and port, on a new connection; the answer the GET stops at is
// the final one. A proxy's refusal of the tunnel is the answer the GET ends
// with. No credentials are ever sent, to a server or to a proxy, not even
// those a proxy's address carries. At most `enEspera` bytes wait in the
// connection's buffer: it takes nothing more from the network until they are
// read, and each piece of the body is handed on as it is read. The object
// deletes itself once it ended.
class Pedido : public QObject {
 public:
  struct Oyentes {
    // Before each read: the bytes waiting in memory (a look for tests).
    std::function<void(qint64 enEspera)> llegada;
    // The final answer's status and headers, before any of its body.
    std::function<void(const Respuesta& respuesta)> encabezada;
    // Each piece of the final answer's body, in order.
    std::function<void(const QByteArray& parte)> datos;
    // The end, told once: empty when the whole answer arrived; otherwise why
    // not (the connection's error, an answer cut short or malformed, or the
    // reason given to Abortar).
    std::function<void(const QString& error)> fin;
  };

  Pedido(QObject* padre, Oyentes oyentes);
  void Iniciar(const QUrl& direccion, qint64 enEspera);
  // Ends it now, from any of its listeners too: the connection is closed at
  // once and `fin` is told `motivo` (never empty).
  void Abortar(const QString& motivo);

 private:
  void Conectar(const QUrl& direccion);
  void Leer();
  void Cifrar(QByteArrayView resto);
  bool Redirigir();
  void Terminar(const QString& error);

  Oyentes oyentes_;
  QUrl direccion_;
  qint64 enEspera_ = 0;
  int redirecciones_ = 0;
  QTcpSocket* conexion_ = nullptr;
  Respuesta respuesta_;
  // The connection is to an HTTP proxy, whose answer to the tunnel is
  // awaited.
  bool tunel_ = false;
  bool terminado_ = false;
};

}  // namespace Descarga
