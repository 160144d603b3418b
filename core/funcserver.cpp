#include "core/funcserver.h"

#include <QApplication>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>

#include "core/frmmsgbox.h"
#include "platform/aplicacion.h"
#include "platform/fin.h"

namespace FuncServer {

namespace {

class Escucha : public QObject {
 public:
  Escucha() {
    connect(&servidor_, &QTcpServer::newConnection, this,
            [this] { plataforma::Protegido("FuncServer / ConnectionRequest", [&] { Aceptar(); }); });
  }

  void Cerrar() {
    while (!conexiones_.empty()) Soltar(conexiones_.front());
    servidor_.close();
  }

  void Escuchar() {
    // The close and the listen are both done on return: nothing waits in
    // the event queue for them, so the screen's other work (a whole menu's
    // first frame, at the login) is not run from inside here.
    Cerrar();
    if (servidor_.listen(QHostAddress::Any, puerto_)) {
      puerto_ = servidor_.serverPort();
      return;
    }
    // Without the network the system offers no socket at all: that one the
    // user is told; a port taken or refused passes in silence.
    if (servidor_.serverError() == QAbstractSocket::UnsupportedSocketOperationError) {
      frmMsgBox::MostrarFrame(kFrameSinServidor);
      plataforma::EjecutarEventosPendientes();
    }
  }

  bool Conectado() const {
    for (const QPointer<QTcpSocket>& c : conexiones_)
      if (c && c->state() == QAbstractSocket::ConnectedState) return true;
    return false;
  }
  int Conexiones() const { return int(conexiones_.size()); }

  QTcpServer servidor_;
  quint16 puerto_ = kPuerto;
  int esperaSilencio_ = kEsperaSilencioMs;

 private:
  // The port keeps listening while connections last: each one is taken, and
  // the oldest makes room when the bound is reached (nothing has come from it,
  // or it would be gone already).
  void Aceptar() {
    while (QTcpSocket* s = servidor_.nextPendingConnection()) {
      while (int(conexiones_.size()) >= kMaximoConexiones) Soltar(conexiones_.front());
      conexiones_.emplace_back(s);
      connect(s, &QTcpSocket::readyRead, this, [this, s] {
        plataforma::Protegido("FuncServer / DataArrival", [&] {
          s->readAll();
          Soltar(s);
        });
      });
      // A peer that leaves without a word is forgotten.
      connect(s, &QTcpSocket::disconnected, this,
              [this, s] { plataforma::Protegido("FuncServer / Close", [&] { Soltar(s); }); });
      // Nor does one that stays without a word stay long: each connection
      // has its own few seconds to say something.
      auto* silencio = new QTimer(s);
      silencio->setSingleShot(true);
      connect(silencio, &QTimer::timeout, this,
              [this, s] { plataforma::Protegido("FuncServer / Silencio", [&] { Soltar(s); }); });
      silencio->start(esperaSilencio_);
    }
  }

  void Soltar(QTcpSocket* s) {
    for (auto it = conexiones_.begin(); it != conexiones_.end();) {
      if (*it == s || !*it)
        it = conexiones_.erase(it);
      else
        ++it;
    }
    if (!s) return;
    // Our own close must not come back as the peer's.
    s->disconnect(this);
    s->abort();
    s->deleteLater();
  }

  std::deque<QPointer<QTcpSocket>> conexiones_;
};

Escucha& E() {
  static Escucha* e = new Escucha;  // lives as long as the program
  return *e;
}

void PitidoSistema() { QApplication::beep(); }

// The mirror's one socket. A request goes through: busy (from the call on,
// the connection being set up counts), connected and sent, answer pieces
// (the beeps), closed by the server: free again. A failure or a time run out
// at any step also frees it.
class Espejo : public QObject {
 public:
  Espejo() {
    reloj_.setSingleShot(true);
    connect(&socket_, &QTcpSocket::connected, this,
            [this] { plataforma::Protegido("FuncServer / Winsock / Connect", [&] { AlConectar(); }); });
    connect(&socket_, &QTcpSocket::readyRead, this,
            [this] { plataforma::Protegido("FuncServer / Winsock / DataArrival", [&] { AlLlegar(); }); });
    connect(&socket_, &QTcpSocket::disconnected, this,
            [this] { plataforma::Protegido("FuncServer / Winsock / Close", [&] { AlCerrar(); }); });
    connect(&socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
      plataforma::Protegido("FuncServer / Winsock / Error", [&] { AlFallar(e); });
    });
    connect(&reloj_, &QTimer::timeout, this,
            [this] { plataforma::Protegido("FuncServer / Winsock / Tiempo", [&] { AlVencer(); }); });
  }

  bool Ocupado() const { return enCurso_; }

  void Enviar(const DestinoEspejo& d, const QString& sentencia) {
    pedido_ = PedidoWeb(d.servidor, sentencia);
    respuesta_.clear();
    contestada_ = false;
    enCurso_ = true;
    servidor_ = d.servidor;
    // The connection starts from the event loop, so nothing of it (not even
    // a refusal the system gives at once) runs inside the caller's save.
    const quint64 n = ++pedidos_;
    QTimer::singleShot(0, this, [this, n] {
      plataforma::Protegido("FuncServer / Winsock / Connect", [&] {
        if (!enCurso_ || n != pedidos_) return;
        socket_.abort();
        reloj_.start(esperaConexion_);
        socket_.connectToHost(servidor_, puerto_);
      });
    });
  }

  // Frees the mirror without a word (shutdown, and every end of a request).
  void Terminar() {
    enCurso_ = false;
    reloj_.stop();
    socket_.abort();
  }

  QByteArray pedido_;
  quint16 puerto_ = kPuertoEspejo;
  int esperaConexion_ = kEsperaConexionMs;
  int esperaRespuesta_ = kEsperaRespuestaMs;
  int entrePitidos_ = kEntrePitidosMs;
  std::function<void()> pitido_ = PitidoSistema;
  const QByteArray& Respuesta() const { return respuesta_; }

 private:
  void AlConectar() {
    if (!enCurso_) return;
    reloj_.start(esperaRespuesta_);
    socket_.write(pedido_);
  }

  void AlLlegar() {
    if (!enCurso_) return;
    respuesta_ += socket_.readAll();
    Evaluar(false);
  }

  void AlCerrar() {
    if (!enCurso_) return;
    respuesta_ += socket_.readAll();
    Evaluar(true);
    Terminar();
  }

  void AlFallar(QAbstractSocket::SocketError e) {
    if (!enCurso_) return;
    // The server closing after its answer is the normal end, not a failure.
    if (e == QAbstractSocket::RemoteHostClosedError) {
      AlCerrar();
      return;
    }
    Terminar();
    frmMsgBox::MostrarFrame(kFrameSinInternet);
  }

  void AlVencer() {
    if (!enCurso_) return;
    const bool conectado = socket_.state() == QAbstractSocket::ConnectedState;
    Terminar();
    if (!conectado) frmMsgBox::MostrarFrame(kFrameSinInternet);
  }

  // The answer's status, once per request: the two characters after
  // "STATUS=", looked for in everything that arrived so far (a status split
  // between two pieces still counts).
  void Evaluar(bool final) {
    if (contestada_) return;
    const qsizetype i = respuesta_.indexOf("STATUS=");
    if (i < 0) return;
    const QByteArray estado = respuesta_.mid(i + 7, 2);
    if (estado.size() < 2 && !final) return;
    contestada_ = true;
    pitido_();
    if (estado != "OK") QTimer::singleShot(entrePitidos_, this, [this] { pitido_(); });
  }

  QTcpSocket socket_;
  QTimer reloj_;
  QString servidor_;
  QByteArray respuesta_;
  quint64 pedidos_ = 0;
  bool enCurso_ = false;
  bool contestada_ = false;
};

Espejo& M() {
  static Espejo* m = new Espejo;  // lives as long as the program
  return *m;
}

}  // namespace

void IniciarEscucha() { E().Escuchar(); }
void DetenerEscucha() {
  E().Cerrar();
  M().Terminar();
}
bool Escuchando() { return E().servidor_.isListening(); }
bool Conectado() { return E().Conectado(); }
int Conexiones() { return E().Conexiones(); }
quint16 PuertoEscucha() { return E().servidor_.serverPort(); }
void FijarPuerto(quint16 puerto) { E().puerto_ = puerto; }
void FijarEsperaSilencio(int ms) { E().esperaSilencio_ = ms > 0 ? ms : kEsperaSilencioMs; }

void EnviarTurnoWeb(int accion, const QString& id, const QDate& fecha, const QTime& hora, const QString& empleado,
                    const QString& cliente) {
  if (M().Ocupado()) return;
  try {
    const DestinoEspejo d = LeerDestinoEspejo();
    if (d.servidor.isEmpty()) return;
    M().Enviar(d, SentenciaTurno(accion, d.sucursal, id, fecha, hora, empleado, cliente));
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    // The save that called is done and stays done: the mirror only reports.
    plataforma::RegistrarError("FuncServer.EnviarTurnoWeb", e.what());
  }
}

int SocketOcupado() { return M().Ocupado() ? -1 : 0; }
QByteArray PedidoWebActual() { return M().pedido_; }
QByteArray RespuestaWebActual() { return M().Respuesta(); }
void FijarPuertoEspejo(quint16 puerto) { M().puerto_ = puerto; }
void FijarEsperasEspejo(int conexionMs, int respuestaMs, int entrePitidosMs) {
  M().esperaConexion_ = conexionMs;
  M().esperaRespuesta_ = respuestaMs;
  M().entrePitidos_ = entrePitidosMs;
}
void FijarPitidoEspejo(std::function<void()> pitido) { M().pitido_ = pitido ? std::move(pitido) : PitidoSistema; }

}  // namespace FuncServer
