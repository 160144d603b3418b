#include "core/funcserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/frmmsgbox.h"
#include "platform/aplicacion.h"
#include "platform/fin.h"

namespace FuncServer {

namespace {

class Escucha : public QObject {
 public:
  Escucha() {
    servidor_.setMaxPendingConnections(1);
    connect(&servidor_, &QTcpServer::newConnection, this,
            [this] { plataforma::Protegido("FuncServer / ConnectionRequest", [&] { Aceptar(); }); });
  }

  void Cerrar() {
    if (conexion_) {
      // Our own close must not come back as the peer's.
      conexion_->disconnect(this);
      conexion_->abort();
      conexion_->deleteLater();
      conexion_ = nullptr;
    }
    servidor_.close();
  }

  void Escuchar() {
    Cerrar();
    plataforma::EjecutarEventosPendientes();
    if (servidor_.listen(QHostAddress::Any, puerto_)) {
      puerto_ = servidor_.serverPort();
      return;
    }
    // Without the network the system offers no socket at all: that one the
    // user is told; a port taken or refused passes in silence.
    if (servidor_.serverError() == QAbstractSocket::UnsupportedSocketOperationError) {
      frmMsgBox::MostrarFrame(26);
      plataforma::EjecutarEventosPendientes();
    }
  }

  QTcpServer servidor_;
  QPointer<QTcpSocket> conexion_;
  quint16 puerto_ = kPuerto;

 private:
  // One connection at a time: nothing listens while it lasts.
  void Aceptar() {
    QTcpSocket* s = servidor_.nextPendingConnection();
    servidor_.close();
    if (!s) return;
    conexion_ = s;
    connect(s, &QTcpSocket::readyRead, this, [this] {
      plataforma::Protegido("FuncServer / DataArrival", [&] {
        if (conexion_) conexion_->readAll();
        Escuchar();
      });
    });
    // A peer that leaves without a word must not leave the port deaf.
    connect(s, &QTcpSocket::disconnected, this,
            [this] { plataforma::Protegido("FuncServer / Close", [&] { Escuchar(); }); });
  }
};

Escucha& E() {
  static Escucha* e = new Escucha;  // lives as long as the program
  return *e;
}

}  // namespace

void IniciarEscucha() { E().Escuchar(); }
void DetenerEscucha() { E().Cerrar(); }
bool Escuchando() { return E().servidor_.isListening(); }
bool Conectado() { return E().conexion_ && E().conexion_->state() == QAbstractSocket::ConnectedState; }
quint16 PuertoEscucha() { return E().servidor_.serverPort(); }
void FijarPuerto(quint16 puerto) { E().puerto_ = puerto; }

}  // namespace FuncServer
