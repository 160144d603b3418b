// One GET of an https (or http) address over HTTP/1.1, from the event loop,
// on a connection of its own that the program reads itself (the answer's
// bytes in descarga_respuesta.h). The toolkit's network manager is not used
// for it: it reads the whole body of an authentication challenge (401, 407)
// into memory before it tells the program anything, so a server that sends
// such a challenge without end would fill the memory, and the manager heeds
// an abort only once that reading pauses. Here the status is known as soon as
// the headers are in, and Abortar closes the connection there and then.
//
// Each connection goes the way the program's proxy settings give for its
// very address (by default the system's: the environment's proxy for the
// address's scheme, https_proxy for https and http_proxy for http, with
// no_proxy heeded), asked again at every connection: straight, through an
// HTTP proxy (https in a tunnel the program asks for and reads itself, so the
// proxy's answer is held to the same bounds and rules as the server's; http
// with the whole address in the request line), or through a SOCKS5 proxy.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/descarga_respuesta.h"

class QTcpSocket;

namespace Descarga {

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
