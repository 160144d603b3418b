// The proxy of the update's downloads in a test: the environment's proxy
// variables, and a proxy of the loopback that answers as the test says.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>

// The proxy variables of the environment, empty for the test and put back as
// they were after it. "{proxy}" in a value is where the proxy listens.
class EntornoProxy {
 public:
  EntornoProxy() {
    for (const char* n : kNombres)
      if (qEnvironmentVariableIsSet(n)) antes_[n] = qgetenv(n);
    Vaciar();
  }
  ~EntornoProxy() {
    Vaciar();
    for (const auto& [n, v] : antes_) qputenv(n, v);
  }
  void Poner(const QByteArray& proxy, QByteArray http, QByteArray https, const QByteArray& sinProxy) {
    Vaciar();
    if (!http.isEmpty()) qputenv("http_proxy", http.replace("{proxy}", proxy));
    if (!https.isEmpty()) qputenv("https_proxy", https.replace("{proxy}", proxy));
    if (!sinProxy.isEmpty()) qputenv("no_proxy", sinProxy);
  }
  void Vaciar() {
    for (const char* n : kNombres) qunsetenv(n);
  }
  // One variable as it is given.
  static void Fijar(const char* nombre, const QByteArray& valor) { qputenv(nombre, valor); }

 private:
  static constexpr const char* kNombres[] = {"http_proxy", "https_proxy", "no_proxy", "all_proxy",
                                             "HTTP_PROXY", "HTTPS_PROXY", "NO_PROXY", "ALL_PROXY"};
  std::map<const char*, QByteArray> antes_;
};

// A proxy of the loopback: it notes all that each connection sends it and
// hands what came so far to `atender`, which answers on that connection; it
// counts the connections that closed.
class ProxyFalso {
 public:
  using Atender = std::function<void(QTcpSocket* s, const QByteArray& recibido)>;
  explicit ProxyFalso(Atender atender) : atender_(std::move(atender)) {
    QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        const qsizetype i = recibido_.size();
        recibido_.append(QByteArray());
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, i] {
          recibido_[i] += s->readAll();
          atender_(s, recibido_[i]);
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
          ++cerradas_;
          s->deleteLater();
        });
      }
    });
    servidor_.listen(QHostAddress::LocalHost, 0);
  }
  QByteArray HostYPuerto() const { return "127.0.0.1:" + QByteArray::number(servidor_.serverPort()); }
  // What each connection sent, in order.
  QList<QByteArray> Recibido() const { return recibido_; }
  int Cerradas() const { return cerradas_; }

 private:
  Atender atender_;
  QList<QByteArray> recibido_;
  int cerradas_ = 0;
  // Last, so its connections go before what they note.
  QTcpServer servidor_;
};
