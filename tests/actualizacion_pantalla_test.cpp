// The online update against an update server of the loopback that the test
// runs: the announcement asked at the first login, the prompt's "UPD", a good
// archive unpacked flat with the updater started and the shutdown asked for;
// a wrong sum, an entry that climbs out of the folder, a damaged archive, a
// redirect to another server and a server that fails each told in a message
// frame, with the program going on; the unpacking off the screen's thread;
// the downloads through the proxy the environment names for their scheme.
#include "core/actualizacion_pantalla.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "core/actualizacion.h"
#include "core/descarga.h"
#include "core/frmaguarde.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/modunzip.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/ventanas.h"
#include "tests/support/archivos_prueba.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/proxy_prueba.h"
#include "tests/support/ventana_demo.h"
#include "tests/support/zip_prueba.h"

namespace {

// A web server of the loopback: each GET gets the body kept for its path, or
// 404; every path asked is noted.
class ServidorActualizaciones {
 public:
  ServidorActualizaciones() {
    QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          pedido_[s] += s->readAll();
          if (!pedido_[s].contains("\r\n\r\n")) return;
          const QByteArray ruta = pedido_[s].split(' ').value(1);
          pedidos_ << QString::fromLatin1(ruta);
          if (const auto r = redirecciones_.find(ruta); r != redirecciones_.end()) {
            s->write("HTTP/1.1 302 Found\r\nLocation: " + r->second +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
          }
          const auto it = cuerpos_.find(ruta);
          const QByteArray cuerpo = it == cuerpos_.end() ? QByteArray("no está") : it->second;
          s->write((it == cuerpos_.end() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                   QByteArray("Content-Length: ") + QByteArray::number(cuerpo.size()) +
                   "\r\nConnection: close\r\n\r\n" + cuerpo);
          s->disconnectFromHost();
        });
      }
    });
    servidor_.listen(QHostAddress::LocalHost, 0);
  }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1/qz").arg(servidor_.serverPort()); }
  void Poner(const QByteArray& ruta, const QByteArray& cuerpo) { cuerpos_[ruta] = cuerpo; }
  // The path answers 302 to another address (none: its body again).
  void Redirigir(const QByteArray& ruta, const QByteArray& destino) {
    if (destino.isEmpty())
      redirecciones_.erase(ruta);
    else
      redirecciones_[ruta] = destino;
  }
  quint16 Puerto() const { return servidor_.serverPort(); }
  QStringList Pedidos() const { return pedidos_; }

 private:
  QTcpServer servidor_;
  std::map<QByteArray, QByteArray> cuerpos_;
  std::map<QByteArray, QByteArray> redirecciones_;
  std::map<QTcpSocket*, QByteArray> pedido_;
  QStringList pedidos_;
};

// A web server of the loopback that answers every GET its own hard way:
// announcing a size past any update, sending without end, falling silent
// after the first bytes, or trickling a byte at a time.
class ServidorDificil {
 public:
  enum class Modo { Enorme, SinFin, Callado, Goteo, GoteoSinLargo };
  explicit ServidorDificil(Modo modo) {
    QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this, modo] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, modo] {
          pedido_ += s->readAll();
          if (!pedido_.contains("\r\n\r\n") || atendidos_ > 0) return;
          ++atendidos_;
          switch (modo) {
            case Modo::Enorme:
              s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(ModUnZip::kMaximoBytes + 1) +
                       "\r\n\r\n" + QByteArray(2000, 'e'));
              break;
            case Modo::SinFin:
              s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
              Repetir(s, 1, QByteArray(64 << 10, 's'));
              break;
            case Modo::Callado:
              s->write("HTTP/1.1 200 OK\r\nContent-Length: 50000\r\n\r\n" + QByteArray(100, 'c'));
              break;
            case Modo::Goteo:
              s->write("HTTP/1.1 200 OK\r\nContent-Length: 50000\r\n\r\n");
              Repetir(s, 20, "g");
              break;
            case Modo::GoteoSinLargo:
              s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
              Repetir(s, 20, "g");
              break;
          }
        });
      }
    });
    servidor_.listen(QHostAddress::LocalHost, 0);
  }
  QString Direccion() const { return QStringLiteral("http://127.0.0.1:%1/qz101.zip").arg(servidor_.serverPort()); }
  int Atendidos() const { return atendidos_; }

 private:
  // Sends the bytes every `ms` while the connection lasts (at most 1000 times).
  static void Repetir(QTcpSocket* s, int ms, const QByteArray& bytes) {
    auto* t = new QTimer(s);
    QObject::connect(t, &QTimer::timeout, s, [s, t, bytes, veces = 0]() mutable {
      if (s->state() != QAbstractSocket::ConnectedState || ++veces > 1000) return t->stop();
      s->write(bytes);
    });
    t->start(ms);
  }
  QTcpServer servidor_;
  QByteArray pedido_;
  int atendidos_ = 0;
};

QByteArray Suma(const QByteArray& d) { return QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex(); }

class ActualizarVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobrePrincipal();
    carpeta_ = base_.Carpeta();
    EscribirArchivo(Ruta("leeme.txt"), "versión vieja");
    Actualizacion::FijarCierre([this] { ++cierres_; });
    Actualizacion::FijarEsperaDescarga(5000);
    Configurar(servidor_.Base());
  }
  void TearDown() override {
    ModUnZip::FijarFallaDePrueba(nullptr);
    Actualizacion::FijarCierre({});
    Actualizacion::FijarLlegadaDePrueba({});
    Actualizacion::FijarRelojDescarga({});
    Actualizacion::FijarLimiteDescarga(0);
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
  }
  void Configurar(const QString& base) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    b.Execute(QStringLiteral("UPDATE tblConfig SET valorT = ? WHERE Ref = 'servidorupd'"), {base});
  }
  QString Ruta(const QString& n) const { return QDir(carpeta_).filePath(n); }
  // The server announces version 101 in that archive, and the program has
  // taken the announcement.
  void Anunciar(const QByteArray& zip, const QByteArray& suma = {}) {
    servidor_.Poner("/qz/00Full/anuncio.txt",
                    "version=101\narchivo=qz101.zip\nsha256=" + (suma.isEmpty() ? Suma(zip) : suma) + "\n");
    servidor_.Poner("/qz/00Full/qz101.zip", zip);
    Actualizacion::ComprobarAnuncio();
    ASSERT_TRUE(EsperarHasta([] { return ActualizacionAnunciada == 1; }));
  }
  // Accepts the prompt and waits for the download to end.
  void Aceptar() {
    Actualizacion::UpdateNow();
    ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
  }
  // The failure frame on top, its text, and the program as it was.
  void EsperarFallo(const QString& motivo) {
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    EXPECT_EQ(PilaVentanas::VentanaActiva(), &m);
    EXPECT_EQ(m.FrameAct, Actualizacion::kFrameActualizacionFallida);
    EXPECT_EQ(m.TextoFrame(Actualizacion::kFrameActualizacionFallida)->text(),
              "No se pudo instalar la actualización: " + motivo + " El programa sigue funcionando.");
    EXPECT_EQ(cierres_, 0);
    EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión vieja");
    EXPECT_FALSE(QFile::exists(Ruta("marca.txt")));
    EXPECT_EQ(Actualizacion::VersionInstalada(), 100);
    GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("actualizacion_fallida_%1").arg(++capturas_));
    m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    EXPECT_EQ(PilaVentanas::VentanaActiva(), &plataforma::Ventana<Principal>());
  }
  // An archive whose updater leaves a mark in the folder it is started in.
  static QByteArray ArchivoBueno() {
    return ZipPrueba({{"bin/QZUpdater", "#!/bin/sh\necho iniciado > marca.txt\n", 0100755},
                      {"doc/leeme.txt", "versión nueva"},
                      {"tremalo", QByteArray(3000, 'x'), 0100755}});
  }

  BaseDatosPrueba base_;
  ServidorActualizaciones servidor_;
  QString carpeta_;
  int cierres_ = 0;
  int capturas_ = 0;
};

TEST_F(ActualizarVentana, UnArchivoBuenoSeInstalaArrancaElActualizadorYCierraElPrograma) {
  Anunciar(ArchivoBueno());
  EXPECT_EQ(VersionNueva, "v101");
  Aceptar();
  EXPECT_EQ(servidor_.Pedidos(), (QStringList{"/qz/00Full/anuncio.txt", "/qz/00Full/qz101.zip"}));
  EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión nueva");
  EXPECT_EQ(Leer(Ruta("tremalo")).size(), 3000);
  EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
  EXPECT_FALSE(QDir(Ruta("doc")).exists());
  EXPECT_TRUE(EsperarHasta([&] { return Leer(Ruta("marca.txt")) == "iniciado\n"; }));
  EXPECT_EQ(cierres_, 1);
  EXPECT_EQ(Actualizacion::VersionInstalada(), 101);
}

TEST_F(ActualizarVentana, LoQueNoSePuedeInstalarSeDiceYElProgramaSigue) {
  const QByteArray bueno = ArchivoBueno();
  QByteArray danado = bueno;
  danado[danado.indexOf("xxxx") + 100] = 'Y';
  const QByteArray fuera = ZipPrueba({{"leeme.txt", QByteArray(1500, 'n')}, {"../../.profile", "echo ya"}});
  struct Caso {
    QByteArray zip, suma;
    QString motivo;
  } casos[] = {
      {bueno, Suma("otro archivo"), "el archivo descargado no es el anunciado (su suma de control no coincide)."},
      {fuera,
       {},
       "el archivo de la actualización trae \"../../.profile\", que no se puede instalar: sale de la "
       "carpeta del programa."},
      {danado, {}, "el archivo de la actualización está dañado."},
  };
  for (const Caso& c : casos) {
    ActualizacionAnunciada = 0;
    Anunciar(c.zip, c.suma);
    Aceptar();
    EsperarFallo(c.motivo);
    EXPECT_FALSE(QFile::exists(QDir(carpeta_).filePath("../../.profile")));
  }
}

// The announcement carries the sum the archive is trusted by: a redirect to
// another host (here the same machine by another name, over http) is not
// followed, for the announcement or for the archive; one within the server
// itself is.
TEST_F(ActualizarVentana, UnaRedireccionSeSigueSoloDentroDelMismoServidor) {
  ServidorActualizaciones otro;
  const QByteArray zip = ArchivoBueno();
  otro.Poner("/qz/00Full/anuncio.txt", "version=101\narchivo=qz101.zip\nsha256=" + Suma(zip) + "\n");
  otro.Poner("/qz/00Full/qz101.zip", zip);
  const QByteArray otraDir = "http://localhost:" + QByteArray::number(otro.Puerto());
  servidor_.Redirigir("/qz/00Full/anuncio.txt", otraDir + "/qz/00Full/anuncio.txt");
  Actualizacion::ComprobarAnuncio();
  ASSERT_TRUE(EsperarHasta([&] { return servidor_.Pedidos().size() == 1 && !Actualizacion::Descargando(); }));
  EXPECT_EQ(ActualizacionAnunciada, 0);

  // Announced by the server itself, the archive sent elsewhere.
  servidor_.Redirigir("/qz/00Full/anuncio.txt", {});
  Anunciar(zip);
  servidor_.Redirigir("/qz/00Full/qz101.zip", otraDir + "/qz/00Full/qz101.zip");
  Aceptar();
  EsperarFallo("el servidor no envió el archivo de la actualización sino una redirección que no se sigue (HTTP 302).");
  EXPECT_EQ(otro.Pedidos(), QStringList());

  servidor_.Poner("/qz/00Full/movido.zip", zip);
  servidor_.Redirigir("/qz/00Full/qz101.zip", servidor_.Base().toLatin1() + "/00Full/movido.zip");
  Aceptar();
  EXPECT_EQ(servidor_.Pedidos().mid(servidor_.Pedidos().size() - 2),
            (QStringList{"/qz/00Full/qz101.zip", "/qz/00Full/movido.zip"}));
  EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión nueva");
  EXPECT_EQ(cierres_, 1);
}

// The archive is unpacked off the screen's thread, with the progress window
// on top while the screen keeps answering.
TEST_F(ActualizarVentana, ElDesempaqueCorreFueraDelHiloDeLaPantalla) {
  std::atomic<bool> adentro{false}, seguir{false}, fuera{false};
  ModUnZip::FijarFallaDePrueba([&](const QString&) {
    fuera = QThread::currentThread() != QCoreApplication::instance()->thread();
    adentro = true;
    while (!seguir) QThread::msleep(5);
  });
  Anunciar(ArchivoBueno());
  Actualizacion::UpdateNow();
  ASSERT_TRUE(EsperarHasta([&] { return adentro.load(); }));
  EXPECT_TRUE(fuera);
  EXPECT_TRUE(Actualizacion::Descargando());
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &plataforma::Ventana<frmAguarde>());
  // The screen's timers still run meanwhile.
  bool tic = false;
  QTimer::singleShot(10, [&] { tic = true; });
  EXPECT_TRUE(EsperarHasta([&] { return tic; }));
  seguir = true;
  ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
  ModUnZip::FijarFallaDePrueba(nullptr);
  EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión nueva");
  EXPECT_NE(PilaVentanas::VentanaActiva(), &plataforma::Ventana<frmAguarde>());
  EXPECT_EQ(cierres_, 1);
}

TEST_F(ActualizarVentana, UnServidorQueFallaOQueNoEstaSeDice) {
  // Announced, but the archive is not on the server.
  servidor_.Poner("/qz/00Full/anuncio.txt", "version=101\narchivo=qz101.zip\nsha256=" + QByteArray(64, 'a'));
  Actualizacion::ComprobarAnuncio();
  ASSERT_TRUE(EsperarHasta([] { return ActualizacionAnunciada == 1; }));
  Aceptar();
  EsperarFallo("el servidor se negó a enviar el archivo de la actualización (HTTP 404).");
  // No server set: nothing is asked and the prompt cannot be taken.
  ActualizacionAnunciada = 0;
  Configurar(QString());
  Actualizacion::ComprobarAnuncio();
  EXPECT_FALSE(Actualizacion::Descargando());
  Aceptar();
  EsperarFallo("no hay un servidor de actualizaciones configurado.");
  EXPECT_EQ(servidor_.Pedidos().size(), 2);
}

TEST_F(ActualizarVentana, ElAnuncioViejoNoSeOfreceYElUpdDelMenuDescarga) {
  servidor_.Poner("/qz/00Full/anuncio.txt", "version=100\narchivo=qz100.zip\nsha256=" + QByteArray(64, 'a'));
  Actualizacion::ComprobarAnuncio();
  ASSERT_TRUE(EsperarHasta([&] { return servidor_.Pedidos().size() == 1 && !Actualizacion::Descargando(); }));
  EXPECT_EQ(ActualizacionAnunciada, 0);
  // The main window's entry goes to the download.
  Anunciar(ArchivoBueno());
  ASSERT_TRUE(frmPrincipal::Enlace().actualizar);
  frmPrincipal::Enlace().actualizar();
  ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
  EXPECT_EQ(servidor_.Pedidos().last(), "/qz/00Full/qz101.zip");
  EXPECT_EQ(cierres_, 1);
}

// A server of the loopback on a thread of its own that answers one GET with
// a body without end and without a size, as fast as the connection takes it,
// until the program hangs up; it counts what it sent. Told to, it answers
// with another status (and headers of its own), and holds its body after the
// first part until the test lets it go on; meanwhile it notices the program
// hanging up.
class ServidorSinFin {
 public:
  static constexpr qint64 kPrimeraParte = 64 << 10;
  explicit ServidorSinFin(const QByteArray& estado = "200 OK", bool retener = false) {
    escucha_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    if (::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escucha_, 1) != 0 ||
        ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &largo) != 0)
      throw std::runtime_error("no se pudo escuchar");
    puerto_ = ntohs(a.sin_port);
    hilo_ = std::thread([this, estado, retener] {
      const int s = ::accept4(escucha_, nullptr, nullptr, SOCK_CLOEXEC);
      if (s < 0) return;
      cliente_ = s;
      QByteArray pedido;
      char b[4096];
      while (!pedido.contains("\r\n\r\n")) {
        const ssize_t n = ::recv(s, b, sizeof b, 0);
        if (n <= 0) break;
        pedido.append(b, n);
      }
      const QByteArray cabecera = "HTTP/1.1 " + estado + "\r\nConnection: close\r\n\r\n";
      if (retener) {
        // The headers and the first part in one go. A program that hangs up
        // once it has read the headers may do so while the part is still
        // going out: what went is counted, never more than the part.
        const QByteArray primera = cabecera + QByteArray(int(kPrimeraParte), 'p');
        const ssize_t n = ::send(s, primera.constData(), size_t(primera.size()), MSG_NOSIGNAL);
        if (n > cabecera.size()) enviados_ += n - cabecera.size();
        pollfd p[2] = {{s, POLLIN | POLLRDHUP, 0}, {soltar_, POLLIN, 0}};
        while (::poll(p, 2, -1) >= 0 && !(p[1].revents & POLLIN)) {
          if (p[0].revents & (POLLRDHUP | POLLHUP | POLLERR)) {
            colgo_ = true;
            return;
          }
          if ((p[0].revents & POLLIN) && ::recv(s, b, sizeof b, 0) <= 0) {
            colgo_ = true;
            return;
          }
        }
      } else {
        ::send(s, cabecera.constData(), size_t(cabecera.size()), MSG_NOSIGNAL);
      }
      const QByteArray parte(256 << 10, 's');
      for (;;) {
        const ssize_t n = ::send(s, parte.constData(), size_t(parte.size()), MSG_NOSIGNAL);
        if (n <= 0) break;
        enviados_ += n;
      }
      colgo_ = true;
    });
  }
  ~ServidorSinFin() {
    Soltar();
    // A test that failed before the program hung up ends the sending too.
    ::shutdown(escucha_, SHUT_RDWR);
    if (cliente_ >= 0) ::shutdown(cliente_, SHUT_RDWR);
    hilo_.join();
    if (cliente_ >= 0) ::close(cliente_);
    ::close(escucha_);
    ::close(soltar_);
  }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1/qz").arg(puerto_); }
  QString Direccion() const { return Base() + "/00Full/qz101.zip"; }
  QByteArray HostYPuerto() const { return "127.0.0.1:" + QByteArray::number(puerto_); }
  qint64 Enviados() const { return enviados_; }
  // The body goes on after its first part.
  void Soltar() { ::eventfd_write(soltar_, 1); }
  // The connection is gone: the program hung up.
  bool Colgo() const { return colgo_; }

 private:
  std::atomic<bool> colgo_{false};
  int escucha_ = -1;
  int soltar_ = ::eventfd(0, EFD_CLOEXEC);
  std::atomic<int> cliente_{-1};
  quint16 puerto_ = 0;
  std::atomic<qint64> enviados_{0};
  std::thread hilo_;
};

// The program's resident memory, in bytes.
qint64 MemoriaResidente() {
  QFile f("/proc/self/statm");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return f.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// The looks each download takes at the clock its rules read (a timer of the
// download, found as the download is made): fired when the test says, so the
// test's clock decides, not the machine's.
class Vistazos : public QObject {
 public:
  Vistazos() { QCoreApplication::instance()->installEventFilter(this); }
  ~Vistazos() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ChildAdded && dynamic_cast<Descarga::Pedido*>(o) && !pedidos_.contains(o)) pedidos_ << o;
    return false;
  }
  // The looks taken.
  int Mirar() {
    std::vector<QTimer*> relojes;
    for (const QPointer<QObject>& p : pedidos_)
      if (p)
        for (QTimer* t : p->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
          if (t->isActive()) relojes.push_back(t);
    for (QTimer* t : relojes) Disparar(*t);
    return int(relojes.size());
  }

 private:
  QList<QPointer<QObject>> pedidos_;
};

// An answer past the largest update (announced, or only received), a server
// that falls silent or trickles: each ends with the program's own message,
// and nothing of it stays in the program folder. The time runs on the test's
// clock, moved by the wait once the server has answered.
TEST_F(ActualizarVentana, UnaDescargaDesmedidaOTrabadaTerminaConSuMensajeYSinDejarNada) {
  using Modo = ServidorDificil::Modo;
  const QString grande = "el archivo de la actualización es más grande de lo que puede ser una actualización.";
  const QString trabada = "el servidor dejó de enviar el archivo de la actualización (la descarga no avanzaba).";
  struct Caso {
    Modo modo;
    QString motivo;
    qint64 limite = 0;  // the largest answer taken; 0 the program's own
  } casos[] = {
      {Modo::Enorme, grande},
      {Modo::SinFin, grande, 256 << 10},
      {Modo::Callado, trabada},
      {Modo::Goteo, trabada},
  };
  Anunciar(ArchivoBueno());
  Actualizacion::FijarEsperaDescarga(Actualizacion::kSilencioDescargaMs);
  qint64 ahora = 0;
  Actualizacion::FijarRelojDescarga([&] { return ahora; });
  Vistazos vistazos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.modo));
    Actualizacion::FijarLimiteDescarga(c.limite);
    ServidorDificil servidor(c.modo);
    Actualizacion::UpdateQZ(servidor.Direccion(), Ruta("qzup.zip"));
    if (c.motivo == trabada) {
      ASSERT_TRUE(EsperarHasta([&] { return servidor.Atendidos() == 1; }));
      ahora += Actualizacion::kSilencioDescargaMs;
      ASSERT_EQ(vistazos.Mirar(), 1);
    }
    ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
    EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
    EsperarFallo(c.motivo);
  }
  Actualizacion::FijarLimiteDescarga(0);
}

// A server that falls silent after its first bytes, sent as the first wait
// was nearly over: the download goes on until the wait has passed since those
// bytes, not since it started, and then ends with its message.
TEST_F(ActualizarVentana, UnaDescargaQueSeCallaTerminaUnaEsperaDespuesDeSuUltimoAvance) {
  Anunciar(ArchivoBueno());
  constexpr qint64 kEspera = Actualizacion::kSilencioDescargaMs;
  Actualizacion::FijarEsperaDescarga(int(kEspera));
  qint64 ahora = 0;
  Actualizacion::FijarRelojDescarga([&] { return ahora; });
  Vistazos vistazos;
  ServidorSinFin servidor("200 OK", true);
  Actualizacion::UpdateQZ(servidor.Direccion(), Ruta("qzup.zip"));
  const qint64 llegada = kEspera - 1000;
  ahora = llegada;
  qint64 leidos = 0;
  Actualizacion::FijarLlegadaDePrueba([&](qint64 bytes) { leidos += bytes; });
  ASSERT_TRUE(EsperarHasta([&] { return leidos > ServidorSinFin::kPrimeraParte; }));
  Actualizacion::FijarLlegadaDePrueba({});
  for (const qint64 t : {kEspera, llegada + kEspera - 1}) {
    ahora = t;
    EXPECT_EQ(vistazos.Mirar(), 1);
    EXPECT_TRUE(Actualizacion::Descargando()) << t;
  }
  ahora = llegada + kEspera;
  vistazos.Mirar();
  ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
  EXPECT_TRUE(EsperarHasta([&] { return servidor.Colgo(); }));
  EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
  EsperarFallo("el servidor dejó de enviar el archivo de la actualización (la descarga no avanzaba).");
}

// A server that sends without end and without a size, faster than the
// program writes: what waits in memory stays within its bound (the reply
// stops reading from the network meanwhile), the program's memory does not
// grow with what the server sends, and the download is refused with the
// program's message as soon as the limit is passed.
TEST_F(ActualizarVentana, UnaRespuestaSinFinNoLlenaLaMemoria) {
  Anunciar(ArchivoBueno());
  constexpr qint64 kLimite = 64 << 20;
  Actualizacion::FijarLimiteDescarga(kLimite);
  // Again after a download cut short, as the desk would try once more.
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    qint64 antes = 0, memoria = 0, enEspera = 0;
    // The server streams once the program has its first part, so what the
    // program holds is measured from the start of the answer.
    std::optional<ServidorSinFin> servidor;
    servidor.emplace("200 OK", true);
    Actualizacion::FijarLlegadaDePrueba([&](qint64 bytes) {
      if (antes == 0) {
        antes = MemoriaResidente();
        servidor->Soltar();
      }
      memoria = std::max(memoria, MemoriaResidente());
      enEspera = std::max(enEspera, bytes);
    });
    {
      Actualizacion::UpdateQZ(servidor->Direccion(), Ruta("qzup.zip"));
      ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
      EXPECT_GT(servidor->Enviados(), kLimite);
    }
    Actualizacion::FijarLlegadaDePrueba({});
    servidor.reset();
    EXPECT_GT(enEspera, 0);
    EXPECT_LE(enEspera, Actualizacion::kEsperaEnMemoria);
    EXPECT_LT(memoria - antes, qint64(32) << 20) << "creció " << ((memoria - antes) >> 20) << " MB";
    EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
    EsperarFallo("el archivo de la actualización es más grande de lo que puede ser una actualización.");
  }
  Actualizacion::FijarLimiteDescarga(0);
}

// A server that refuses, with an error page or an authentication challenge
// (its own or a proxy's) sent without end: the announcement and the archive
// each end on the answer's status while the server still holds all but the
// first part of its page, and the program hangs up. The desk reads the
// archive's status; the announcement's goes to the error log only. Through a
// proxy (the loopback server standing for it), its answer to the tunnel is
// the proxy's own, and so for http are a demand for its credentials and a
// gateway's failure: each is told as the proxy's, with the variable that
// named it and where it is. Any other answer to http is the server's, passed
// on. An announcement over http is not asked of a host other than this
// machine. No wait runs out meanwhile (each is longer than the test).
TEST_F(ActualizarVentana, UnaRespuestaNegadaTerminaConSuEstadoSinLeerLaRespuesta) {
  Anunciar(ArchivoBueno());
  Actualizacion::FijarEsperaDescarga(3600 * 1000);
  QTemporaryDir dir;
  const QString registro = dir.filePath("errores.log");
  plataforma::FijarArchivoErrores(registro);
  EntornoProxy entorno;
  const QString negado = "el servidor se negó a enviar {que} (HTTP %1).";
  const QString contrasena =
      "el proxy de %1 ({proxy}) pidió una contraseña al pedir {que} (HTTP %2), y el programa no la da: use un proxy "
      "sin contraseña, o ponga el servidor en no_proxy.";
  const QString error = "el proxy de %1 ({proxy}) respondió con un error al pedir {que} (HTTP %2).";
  const char* const k401 = "401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"qz\"";
  const char* const k407 = "407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"qz\"";
  struct Caso {
    const char* estado;
    const char* variable;  // the proxy's (the loopback server); none: the server itself
    QString motivo;        // "{que}": what was asked; "{proxy}": where the proxy is
  } casos[] = {
      {"404 Not Found", nullptr, negado.arg(404)},
      {"503 Service Unavailable", nullptr, negado.arg(503)},
      {k401, nullptr, negado.arg(401)},
      {k407, nullptr, negado.arg(407)},
      {"404 Not Found", "http_proxy", negado.arg(404)},
      {k401, "http_proxy", negado.arg(401)},
      {k407, "http_proxy", contrasena.arg("http_proxy").arg(407)},
      {"502 Bad Gateway", "http_proxy", error.arg("http_proxy").arg(502)},
      {"504 Gateway Timeout", "http_proxy", error.arg("http_proxy").arg(504)},
      {k401, "https_proxy", contrasena.arg("https_proxy").arg(401)},
      {k407, "https_proxy", contrasena.arg("https_proxy").arg(407)},
      {"503 Service Unavailable", "https_proxy", error.arg("https_proxy").arg(503)},
  };
  for (const Caso& c : casos) {
    const QString variable = QString::fromLatin1(c.variable ? c.variable : "");
    for (const bool anuncio : {true, false}) {
      if (anuncio && variable == "http_proxy") continue;
      SCOPED_TRACE(std::string(c.estado) + " " + variable.toStdString() + (anuncio ? " (anuncio)" : " (archivo)"));
      ServidorSinFin servidor(c.estado, true);
      // A made-up host of the scheme the variable is for.
      const QString base =
          variable.isEmpty() ? servidor.Base() : variable.section('_', 0, 0) + "://actualizaciones.prueba/qz";
      if (!variable.isEmpty()) EntornoProxy::Fijar(c.variable, "http://" + servidor.HostYPuerto());
      if (anuncio) {
        Configurar(base);
        ActualizacionAnunciada = 0;
        Actualizacion::ComprobarAnuncio();
      } else {
        Actualizacion::UpdateQZ(base + "/00Full/qz101.zip", Ruta("qzup.zip"));
      }
      ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
      entorno.Vaciar();
      EXPECT_LE(servidor.Enviados(), ServidorSinFin::kPrimeraParte);
      EXPECT_TRUE(EsperarHasta([&] { return servidor.Colgo(); }));
      const QString motivo =
          QString(c.motivo)
              .replace("{que}", anuncio ? "el aviso de una versión nueva" : "el archivo de la actualización")
              .replace("{proxy}", servidor.HostYPuerto());
      if (anuncio) {
        EXPECT_EQ(ActualizacionAnunciada, 0);
        EXPECT_EQ(PilaVentanas::VentanaActiva(), &plataforma::Ventana<Principal>());
        EXPECT_TRUE(QString::fromUtf8(Leer(registro)).endsWith("Actualizacion::ComprobarAnuncio: " + motivo + "\n"))
            << Leer(registro).toStdString();
      } else {
        EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
        EsperarFallo(motivo);
      }
    }
  }
  plataforma::FijarArchivoErrores(QString());
}

// A server that keeps sending, a little at a time, more than the stall rule
// asks: the download ends with its message once it cannot end within ten
// minutes. The clock of the time limit is the test's: with a size, once past
// the first wait at a rate that would need longer; without one, at ten minutes.
TEST_F(ActualizarVentana, UnaDescargaQueNoTerminaraEnDiezMinutosSeCorta) {
  using Modo = ServidorDificil::Modo;
  Anunciar(ArchivoBueno());
  // The stall rule never comes due here.
  Actualizacion::FijarEsperaDescarga(int(2 * Actualizacion::kPlazoDescargaMs));
  qint64 ahora = 0;
  Actualizacion::FijarRelojDescarga([&] { return ahora; });
  struct Caso {
    Modo modo;
    qint64 hasta;  // where the test's clock goes once the server answers
  } casos[] = {
      {Modo::Goteo, Actualizacion::kSilencioDescargaMs + 1000},
      {Modo::GoteoSinLargo, Actualizacion::kPlazoDescargaMs},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.modo));
    ahora = 1000;
    ServidorDificil servidor(c.modo);
    Actualizacion::UpdateQZ(servidor.Direccion(), Ruta("qzup.zip"));
    ASSERT_TRUE(EsperarHasta([&] { return servidor.Atendidos() == 1; }));
    // The download goes on while its time allows.
    int llegadas = 0;
    Actualizacion::FijarLlegadaDePrueba([&](qint64) { ++llegadas; });
    ASSERT_TRUE(EsperarHasta([&] { return llegadas >= 3; }));
    EXPECT_TRUE(Actualizacion::Descargando());
    ahora += c.hasta;
    ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
    Actualizacion::FijarLlegadaDePrueba({});
    EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
    EsperarFallo(
        "el servidor enviaba el archivo de la actualización tan despacio que no iba a terminar en 10 minutos.");
  }
  Actualizacion::FijarRelojDescarga({});
}

// The progress window is up for the whole download, and its "Cancelar" stops
// it: the server sees its connection closed though it sends nothing more, and
// there is no message, no file, the program as it was.
TEST_F(ActualizarVentana, LaDescargaSeCancelaDesdeLaVentanaDeProgreso) {
  Anunciar(ArchivoBueno());
  ServidorSinFin servidor("200 OK", true);
  qint64 leidos = 0;
  Actualizacion::FijarLlegadaDePrueba([&](qint64 bytes) { leidos += bytes; });
  Actualizacion::UpdateQZ(servidor.Direccion(), Ruta("qzup.zip"));
  ASSERT_TRUE(EsperarHasta([&] { return leidos > 0; }));
  frmAguarde& aguarde = plataforma::Ventana<frmAguarde>();
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &aguarde);
  ASSERT_TRUE(aguarde.BotonCancelar && aguarde.BotonCancelar->isVisible());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("actualizacion_descargando"));
  QTest::mouseClick(aguarde.BotonCancelar, Qt::LeftButton);
  ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
  EXPECT_TRUE(EsperarHasta([&] { return servidor.Colgo(); }));
  EXPECT_EQ(PilaVentanas::VentanaActiva(), &plataforma::Ventana<Principal>());
  EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
  EXPECT_EQ(cierres_, 0);
  EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión vieja");
}

// An answer of 1000 bytes or less is no update: the desk is told so, and it
// is not left in the program folder.
TEST_F(ActualizarVentana, UnaRespuestaCortaDiceQueNoHayActualizacion) {
  Anunciar(QByteArray(1000, 'c'));
  Aceptar();
  EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
  EsperarFallo("el servidor no tiene ninguna actualización (su respuesta no es un archivo de actualización).");
}

// The head of a request, once it is whole (empty until then).
QByteArray Cabeza(const QByteArray& recibido) {
  const qsizetype fin = recibido.indexOf("\r\n\r\n");
  return fin < 0 ? QByteArray() : recibido.left(fin + 4);
}

// The first line of each request the proxy got (a SOCKS client's bytes
// whole).
QList<QByteArray> Lineas(const ProxyFalso& proxy) {
  QList<QByteArray> lineas;
  for (const QByteArray& r : proxy.Recibido()) {
    const qsizetype fin = r.indexOf("\r\n");
    lineas << (fin < 0 ? r : r.left(fin));
  }
  return lineas;
}

// Pieces of the credentials the tests' proxy addresses carry: none may be
// sent, or written to the log or the standard error.
const QByteArray kCredenciales[] = {"secreto", "tecnico", "on2024", "salon.es", "Sal2024"};
// Shorter pieces of them, looked for only in what the program writes: among
// the bytes of TLS it sends they could come by chance.
const QByteArray kPiezas[] = {"salon", "Sal", "2024"};

// Whether anything the proxy got carries the credentials its address named,
// in clear or as a proxy's authorization.
bool LlevaCredenciales(const ProxyFalso& proxy) {
  for (const QByteArray& r : proxy.Recibido()) {
    if (r.contains("Proxy-Authorization") || r.contains(QByteArray("usuario:secreto").toBase64())) return true;
    for (const QByteArray& c : kCredenciales)
      if (r.contains(c)) return true;
  }
  return false;
}

// The piece of the credentials a text the program wrote carries (empty:
// none). Where the test's proxy listens and the time a log line begins with
// are taken out first: their digits might hold one.
QByteArray CredencialEn(const QByteArray& escrito, const QByteArray& proxy) {
  static const QRegularExpression hora(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
  const QByteArray texto = QString::fromUtf8(QByteArray(escrito).replace(proxy, "{proxy}")).remove(hora).toUtf8();
  for (const QByteArray& c : kCredenciales)
    if (texto.contains(c)) return c;
  for (const QByteArray& c : kPiezas)
    if (texto.contains(c)) return c;
  return {};
}

// A proxy's answers. To a tunnel: open, then the connection closed once the
// client's first TLS record is in.
void AbrirTunel(QTcpSocket* s, const QByteArray& recibido) {
  const QByteArray cabeza = Cabeza(recibido);
  if (cabeza.isEmpty()) return;
  if (recibido.size() == cabeza.size()) return void(s->write("HTTP/1.1 200 Connection established\r\n\r\n"));
  const QByteArray tls = recibido.mid(cabeza.size());
  if (tls.size() >= 5 && tls.size() >= 5 + ((uchar(tls[3]) << 8) | uchar(tls[4]))) s->disconnectFromHost();
}

// To any request: that status, with a page far longer than any test, the
// connection held open.
ProxyFalso::Atender Responder(const QByteArray& estado) {
  return [estado](QTcpSocket* s, const QByteArray& recibido) {
    if (Cabeza(recibido).size() != recibido.size()) return;
    s->write("HTTP/1.1 " + estado + "\r\nContent-Length: 1000000000\r\n\r\n" + QByteArray(16 << 10, 'p'));
  };
}
const ProxyFalso::Atender ExigirCredenciales =
    Responder("407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"qz\"");

// Nothing, ever.
void Callar(QTcpSocket*, const QByteArray&) {}

// A SOCKS5 proxy: to the client's greeting (the ways it can authenticate),
// the way it picks: none will do (0xff), as a proxy that wants a password
// says, or the user and password (2), though the client offered only none...
ProxyFalso::Atender SocksElige(char forma) {
  return [forma](QTcpSocket* s, const QByteArray& recibido) {
    if (recibido.size() >= 2 && recibido.size() == 2 + uchar(recibido[1])) s->write(QByteArray("\x05", 1) + forma);
  };
}
// ...or that none is needed, and once the request (to an IPv4 address or a
// name) is whole, that the connection failed with that reply: the server
// refused it (5), or the proxy's rules do not allow it (2).
ProxyFalso::Atender SocksRechazado(char respuesta) {
  return [respuesta](QTcpSocket* s, const QByteArray& recibido) {
    if (recibido.size() < 2) return;
    const qsizetype saludo = 2 + uchar(recibido[1]);
    if (recibido.size() == saludo) return void(s->write("\x05\x00", 2));
    const QByteArray pedido = recibido.mid(saludo);
    if (pedido.size() < 5) return;
    if (pedido.size() == (pedido[3] == '\x01' ? 10 : 5 + uchar(pedido[4]) + 2))
      s->write(QByteArray("\x05", 1) + respuesta + QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8));
  };
}
// What a SOCKS5 client without credentials sends to reach `host` (by name)
// on `puerto`.
QByteArray SocksPorNombre(const QByteArray& host, quint16 puerto) {
  return QByteArray("\x05\x01\x00\x05\x01\x00\x03", 7) + char(host.size()) + host + char(puerto >> 8) +
         char(puerto & 0xff);
}

// The announcement of an https server goes through the proxy https_proxy
// names (alone, without http_proxy), or through the one http_proxy names
// when no https variable is set: a tunnel to the server's port, TLS to the
// server's own name inside it; through a socks5h:// one, the server's name
// given to the proxy. The proxy's answer is held to the server's rules: a
// demand for credentials ends it on its status, its page unread, and the
// credentials the proxy's address carries are never sent. What the proxy
// did is told as the proxy's, naming the variable and where the proxy is: a
// demand for a password (an HTTP one, a SOCKS one, a SOCKS one that picks the
// user and password though the program offered none), a silence past the
// wait, a refusal to connect. A SOCKS proxy's failure to connect to the
// server (refused, or not allowed by its rules) is told as the download's,
// in the toolkit's words.
// A SOCKS proxy's demand for a password is told in the program's own words.
// A proxy the program cannot use (an https:// one, an address whose password
// holds a raw "/" or "@", one whose "@" before the host is written as %40,
// one with a user name where the scheme goes, blanks around it, a mistyped
// scheme) is not gone around: the error log says why and what is wrong, and
// neither it nor the standard error holds anything of the credentials, each
// row reading only what it wrote; a password with "/" or a user with "@"
// written as %2F or %40 is read, and the proxy is used. The same through
// http_proxy and socks5h://. The host is made up: with a proxy it is never
// looked up here.
TEST_F(ActualizarVentana, ElAnuncioPorHttpsPasaPorElProxyDeHttpsProxy) {
  constexpr int kEspera = 3600 * 1000;
  Actualizacion::FijarEsperaDescarga(kEspera);
  qint64 ahora = 0;
  Actualizacion::FijarRelojDescarga([&] { return ahora; });
  Vistazos vistazos;
  QTemporaryDir dir;
  EntornoProxy entorno;
  const QString contrasena =
      "el proxy de https_proxy ({proxy}) pidió una contraseña al pedir el aviso de una versión nueva (";
  const QString pideSocks =
      contrasena + "SOCKS5), y el programa no la da: use un proxy sin contraseña, o ponga el servidor en no_proxy.";
  const QString ilegible =
      "no se pudo pedir el aviso de una versión nueva porque https_proxy indica un proxy cuya dirección no se puede "
      "leer (http://{proxy}); en el usuario y la contraseña, los caracteres especiales se escriben como %XX (\"/\" "
      "como %2F, \"@\" como %40).";
  // Without an "@", nothing ends the user part: nothing of it is shown.
  const QString sinArroba =
      "no se pudo pedir el aviso de una versión nueva porque https_proxy indica un proxy cuya dirección no se puede "
      "leer";
  // The same, of http_proxy.
  const QString sinArrobaHttp = QString(sinArroba).replace("https_proxy", "http_proxy");
  // What is wrong with the address.
  const QString arroba40 =
      "; el \"@\" antes del host del proxy se escribe tal cual, y como %40 solo los del usuario y la contraseña.";
  const QString espacios = "; la dirección tiene espacios delante o detrás.";
  const QString malEscrito = "; después de \"%1\" se escribe \"://\".";
  const QString desconocido =
      "no se pudo pedir el aviso de una versión nueva porque %1 indica un proxy de un tipo que el programa no conoce "
      "({proxy}); sirven los de http://, socks5:// o socks5h://.";
  const QString descargar = "no se pudo descargar el aviso de una versión nueva (";
  const QByteArray tunel = "CONNECT actualizaciones.prueba:443 HTTP/1.1";
  enum class Hace {
    AbreTunel,
    PideContrasena,
    Calla,
    SocksPideContrasena,
    SocksEligeContrasena,
    SocksRechaza,
    SocksNoPermite
  };
  // What the program sends a SOCKS proxy for 192.0.2.9:443 (its address).
  const QByteArray socksPorIp("\x05\x01\x00\x05\x01\x00\x01\xc0\x00\x02\x09\x01\xbb", 13);
  struct Caso {
    QByteArray http, https;  // the environment's http_proxy and https_proxy
    QString servidor;
    Hace hace;                 // what the proxy does
    QList<QByteArray> lineas;  // the request lines the proxy gets
    QString motivo;            // how the log's last line goes on after the caller's name ("{proxy}": where it is)
  } casos[] = {
      {{},
       "http://{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {tunel},
       "no se pudo descargar el aviso de una versión nueva ("},
      {{},
       "http://usuario:secreto@{proxy}",
       "https://actualizaciones.prueba:8443/qz",
       Hace::PideContrasena,
       {"CONNECT actualizaciones.prueba:8443 HTTP/1.1"},
       contrasena + "HTTP 407), y el programa no la da: use un proxy sin contraseña, o ponga el servidor en no_proxy."},
      {"http://{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {tunel},
       "no se pudo descargar el aviso de una versión nueva ("},
      {"http://127.0.0.1:1",
       "https://usuario:secreto@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       "no se pudo pedir el aviso de una versión nueva porque https_proxy indica un proxy que el programa no puede "
       "usar (https://{proxy}); sirven los de http://, socks5:// o socks5h://."},
      {{},
       "http://{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::Calla,
       {tunel},
       "el proxy de https_proxy ({proxy}) no respondió al pedir el aviso de una versión nueva (la descarga no "
       "avanzaba)."},
      {{},
       "socks5h://127.0.0.1:1",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       "no se pudo usar el proxy de https_proxy (127.0.0.1:1) al pedir el aviso de una versión nueva ("},
      {{}, "http://tecnico:Sal/on2024@{proxy}", "https://actualizaciones.prueba/qz", Hace::AbreTunel, {}, ilegible},
      {{}, "http://tecnico:Sal@on2024@{proxy}", "https://actualizaciones.prueba/qz", Hace::AbreTunel, {}, ilegible},
      {{},
       "http://tecnico:Sal%2Fon2024%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + " (http://…)" + arroba40},
      {{},
       "tecnico:Sal%2Fon2024%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + arroba40},
      {{},
       "http://tecnico:Sal%2Fon2024@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::PideContrasena,
       {tunel},
       contrasena + "HTTP 407)"},
      {{},
       "socks5h://{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksRechaza,
       {SocksPorNombre("actualizaciones.prueba", 443)},
       "no se pudo descargar el aviso de una versión nueva ("},
      {{},
       "socks5h://tecnico:Sal%2Fon2024@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksPideContrasena,
       {QByteArray("\x05\x01\x00", 3)},
       pideSocks},
      {{},
       "socks5h://{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksEligeContrasena,
       {QByteArray("\x05\x01\x00", 3)},
       pideSocks},
      // Given an address, the toolkit tries it twice.
      {{},
       "socks5h://{proxy}",
       "https://192.0.2.9/qz",
       Hace::SocksNoPermite,
       {socksPorIp, socksPorIp},
       "no se pudo descargar el aviso de una versión nueva ("},
      // A user that is an e-mail address, and the "@" before the host
      // written as %40, as https_proxy, http_proxy or socks5h://; and a
      // password with a raw "@" before it.
      {{},
       "http://tecnico@salon.es:Sal2024%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + " (http://…)" + arroba40},
      {"http://tecnico@salon.es:Sal2024%40{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArrobaHttp + " (http://…)" + arroba40},
      {{},
       "socks5h://tecnico@salon.es:Sal2024%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksRechaza,
       {},
       sinArroba + " (socks5h://…)" + arroba40},
      {{},
       "http://tecnico:Sal@on2024%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + " (http://…)" + arroba40},
      {"http://tecnico:Sal@on2024%40{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArrobaHttp + " (http://…)" + arroba40},
      {"socks5h://tecnico:Sal@on2024%40{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::SocksRechaza,
       {},
       sinArrobaHttp + " (socks5h://…)" + arroba40},
      // The same written right: the proxy is used, and given no credentials.
      {{},
       "http://tecnico%40salon.es:Sal2024@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {tunel},
       descargar},
      {"http://tecnico%40salon.es:Sal2024@{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {tunel},
       descargar},
      {{},
       "socks5h://tecnico%40salon.es:Sal2024@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksPideContrasena,
       {QByteArray("\x05\x01\x00", 3)},
       pideSocks},
      // The user name where the scheme goes.
      {{},
       "tecnico://Sal2024@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       desconocido.arg("https_proxy")},
      {"tecnico://Sal2024@{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       desconocido.arg("http_proxy")},
      {{},
       "tecnico://Sal/2024@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + " ({proxy}); en el usuario y la contraseña, los caracteres especiales se escriben como %XX (\"/\" "
                   "como %2F, \"@\" como %40)."},
      // Blanks around the address; a mistyped scheme.
      {{},
       " http://{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + " (http://…)" + espacios},
      {"http://{proxy} ",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArrobaHttp + " (http://…)" + espacios},
      {{},
       "http:/{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + " (http://…)" + malEscrito.arg("http")},
      {"http//{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArrobaHttp + " (http://…)" + malEscrito.arg("http")},
      {{},
       "socks5h:/tecnico:Sal2024@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksRechaza,
       {},
       sinArroba + " (socks5h://{proxy})" + malEscrito.arg("socks5h")},
      // A password's raw "@", or a user's, and the host's "@" as %40 past a
      // "/", "?" or "#" that ends what a reading up to it takes for the host.
      {{},
       "http://tecnico:Sal@on2024/x%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + " (http://…)" + arroba40},
      {"http://tecnico@salon.es:2024?Sal%40{proxy}",
       {},
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArrobaHttp + " (http://…)" + arroba40},
      {{},
       "socks5h://tecnico:Sal@on2024#x%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksRechaza,
       {},
       sinArroba + " (socks5h://…)" + arroba40},
      {{},
       "tecnico@salon.es:2024/Sal%40{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::AbreTunel,
       {},
       sinArroba + arroba40},
      // A user's empty name is a name: the proxy is used, and given nothing
      // of the credentials.
      {{}, "http://:clave@{proxy}", "https://actualizaciones.prueba/qz", Hace::AbreTunel, {tunel}, descargar},
      {"http://:@{proxy}", {}, "https://actualizaciones.prueba/qz", Hace::AbreTunel, {tunel}, descargar},
      {{},
       "socks5h://:clave@{proxy}",
       "https://actualizaciones.prueba/qz",
       Hace::SocksRechaza,
       {SocksPorNombre("actualizaciones.prueba", 443)},
       descargar},
  };
  int fila = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.http.toStdString() + " " + c.https.toStdString());
    // A log of the row's own: what it reads is what this row wrote.
    const QString registro = dir.filePath(QStringLiteral("errores%1.log").arg(++fila));
    plataforma::FijarArchivoErrores(registro);
    const std::map<Hace, ProxyFalso::Atender> atender = {{Hace::AbreTunel, AbrirTunel},
                                                         {Hace::PideContrasena, ExigirCredenciales},
                                                         {Hace::Calla, Callar},
                                                         {Hace::SocksPideContrasena, SocksElige('\xff')},
                                                         {Hace::SocksEligeContrasena, SocksElige('\x02')},
                                                         {Hace::SocksRechaza, SocksRechazado('\x05')},
                                                         {Hace::SocksNoPermite, SocksRechazado('\x02')}};
    ProxyFalso proxy(atender.at(c.hace));
    entorno.Poner(proxy.HostYPuerto(), c.http, c.https, {});
    Configurar(c.servidor);
    ActualizacionAnunciada = 0;
    testing::internal::CaptureStderr();
    Actualizacion::ComprobarAnuncio();
    if (c.hace == Hace::Calla) {
      // The wait passes once the proxy has the request.
      ASSERT_TRUE(EsperarHasta([&] { return !Cabeza(proxy.Recibido().value(0)).isEmpty(); }));
      ahora += kEspera;
      EXPECT_EQ(vistazos.Mirar(), 1);
    }
    ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
    const QByteArray error = QByteArray::fromStdString(testing::internal::GetCapturedStderr());
    entorno.Vaciar();
    EXPECT_EQ(Lineas(proxy), c.lineas);
    EXPECT_FALSE(LlevaCredenciales(proxy));
    EXPECT_EQ(ActualizacionAnunciada, 0);
    const QByteArray ultima = Leer(registro).trimmed().split('\n').last();
    EXPECT_TRUE(QString::fromUtf8(ultima).contains(" Actualizacion::ComprobarAnuncio: " +
                                                   QString(c.motivo).replace("{proxy}", proxy.HostYPuerto())))
        << ultima.toStdString();
    EXPECT_TRUE(error.contains(ultima)) << error.toStdString();
    EXPECT_EQ(CredencialEn(Leer(registro), proxy.HostYPuerto()), QByteArray());
    EXPECT_EQ(CredencialEn(error, proxy.HostYPuerto()), QByteArray()) << error.toStdString();
    if (c.lineas.isEmpty()) continue;
    if (c.hace == Hace::AbreTunel) {
      const QByteArray recibido = proxy.Recibido().value(0);
      const QByteArray tls = recibido.mid(Cabeza(recibido).size());
      EXPECT_TRUE(tls.startsWith("\x16\x03")) << tls.toHex().toStdString();
      EXPECT_TRUE(tls.contains("actualizaciones.prueba"));
    } else {
      // The program hung up on the proxy.
      EXPECT_TRUE(EsperarHasta([&] { return proxy.Cerradas() == c.lineas.size(); }));
    }
  }
  plataforma::FijarArchivoErrores(QString());
}

// An archive over http goes to the proxy http_proxy names, the whole address
// in the request line, and the proxy's answer is read as the server's: a
// redirect followed through it, the archive it brings installed, a refusal
// told as the server's. A demand for the proxy's credentials, a gateway's
// failure and a silence past the wait are the proxy's, told with the variable
// that named it and where it is; a demand ends the download on its status,
// its page unread, without sending the credentials the proxy's address
// carries. One whose address cannot be read is told on the desk with what
// is wrong and nothing of the credentials. A host no_proxy names, or any host
// with no_proxy "*", is reached straight, though both proxies are named. The
// host is made up; 0.0.0.0 reaches this machine, and unlike a loopback
// address it may go through a proxy.
TEST_F(ActualizarVentana, UnArchivoPorHttpPasaPorElProxyDeHttpProxy) {
  const QByteArray zip = ArchivoBueno();
  Anunciar(zip);
  constexpr int kEspera = 3600 * 1000;
  Actualizacion::FijarEsperaDescarga(kEspera);
  qint64 ahora = 0;
  Actualizacion::FijarRelojDescarga([&] { return ahora; });
  Vistazos vistazos;
  servidor_.Poner("/qz/00Full/corto.zip", "no es una actualización");
  EntornoProxy entorno;
  // Acts as the server: the archive by another name, after a redirect.
  const ProxyFalso::Atender sirve = [&zip](QTcpSocket* s, const QByteArray& recibido) {
    const QByteArray cabeza = Cabeza(recibido);
    if (cabeza.isEmpty()) return;
    if (cabeza.split(' ').value(1).endsWith("/qz101.zip"))
      s->write("HTTP/1.1 302 Found\r\nLocation: /qz/00Full/movido.zip\r\nContent-Length: 0\r\n\r\n");
    else
      s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(zip.size()) + "\r\n\r\n" + zip);
    s->disconnectFromHost();
  };
  const QByteArray pedido = "GET http://actualizaciones.prueba:8080/qz/00Full/qz101.zip HTTP/1.1";
  const QString elProxy = "el proxy de http_proxy ({proxy}) ";
  const QString callado = elProxy + "no respondió al pedir el archivo de la actualización (la descarga no avanzaba).";
  struct Caso {
    QByteArray http, https, sinProxy;  // the environment
    QString direccion;                 // "{puerto}": the loopback server's
    ProxyFalso::Atender atender;       // what the proxy does
    QList<QByteArray> lineas;          // the request lines the proxy gets
    QString motivo;                    // the failure told ("{proxy}": where it is); empty: installed
  } casos[] = {
      {"http://usuario:secreto@{proxy}",
       {},
       {},
       "http://actualizaciones.prueba:8080/qz/00Full/qz101.zip",
       ExigirCredenciales,
       {pedido},
       elProxy + "pidió una contraseña al pedir el archivo de la actualización (HTTP 407), y el programa no la da: use "
                 "un proxy sin contraseña, o ponga el servidor en no_proxy."},
      {"http://{proxy}",
       {},
       {},
       "http://actualizaciones.prueba:8080/qz/00Full/qz101.zip",
       Responder("502 Bad Gateway"),
       {pedido},
       elProxy + "respondió con un error al pedir el archivo de la actualización (HTTP 502)."},
      {"http://{proxy}",
       {},
       {},
       "http://actualizaciones.prueba:8080/qz/00Full/qz101.zip",
       Responder("401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"qz\""),
       {pedido},
       "el servidor se negó a enviar el archivo de la actualización (HTTP 401)."},
      {"http://{proxy}", {}, {}, "http://actualizaciones.prueba:8080/qz/00Full/qz101.zip", Callar, {pedido}, callado},
      {"http://tecnico@salon.es:Sal2024%40{proxy}",
       {},
       {},
       "http://actualizaciones.prueba:8080/qz/00Full/qz101.zip",
       Callar,
       {},
       "no se pudo pedir el archivo de la actualización porque http_proxy indica un proxy cuya dirección no se puede "
       "leer (http://…); el \"@\" antes del host del proxy se escribe tal cual, y como %40 solo los del usuario y la "
       "contraseña."},
      {"http://tecnico:Sal@on2024/x%40{proxy}",
       {},
       {},
       "http://actualizaciones.prueba:8080/qz/00Full/qz101.zip",
       Callar,
       {},
       "no se pudo pedir el archivo de la actualización porque http_proxy indica un proxy cuya dirección no se puede "
       "leer (http://…); el \"@\" antes del host del proxy se escribe tal cual, y como %40 solo los del usuario y la "
       "contraseña."},
      {"http://:clave@{proxy}",
       {},
       {},
       "http://actualizaciones.prueba:8080/qz/00Full/qz101.zip",
       Responder("502 Bad Gateway"),
       {pedido},
       elProxy + "respondió con un error al pedir el archivo de la actualización (HTTP 502)."},
      {"http://{proxy}",
       "http://{proxy}",
       "actualizaciones.prueba,0.0.0.0",
       "http://0.0.0.0:{puerto}/qz/00Full/corto.zip",
       sirve,
       {},
       "el servidor no tiene ninguna actualización (su respuesta no es un archivo de actualización)."},
      {"http://{proxy}",
       "http://{proxy}",
       "*",
       "http://0.0.0.0:{puerto}/qz/00Full/corto.zip",
       sirve,
       {},
       "el servidor no tiene ninguna actualización (su respuesta no es un archivo de actualización)."},
      {"http://{proxy}",
       {},
       {},
       "http://actualizaciones.prueba/qz/00Full/qz101.zip",
       sirve,
       {"GET http://actualizaciones.prueba/qz/00Full/qz101.zip HTTP/1.1",
        "GET http://actualizaciones.prueba/qz/00Full/movido.zip HTTP/1.1"},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.direccion.toStdString() + " " + c.motivo.toStdString());
    ProxyFalso proxy(c.atender);
    entorno.Poner(proxy.HostYPuerto(), c.http, c.https, c.sinProxy);
    const int antes = servidor_.Pedidos().size();
    Actualizacion::UpdateQZ(QString(c.direccion).replace("{puerto}", QString::number(servidor_.Puerto())),
                            Ruta("qzup.zip"));
    if (c.motivo == callado) {
      // The wait passes once the proxy has the request.
      ASSERT_TRUE(EsperarHasta([&] { return !Cabeza(proxy.Recibido().value(0)).isEmpty(); }));
      ahora += kEspera;
      EXPECT_EQ(vistazos.Mirar(), 1);
    }
    ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando(); }));
    entorno.Vaciar();
    EXPECT_EQ(Lineas(proxy), c.lineas);
    EXPECT_FALSE(LlevaCredenciales(proxy));
    for (const QByteArray& r : proxy.Recibido()) {
      EXPECT_TRUE(Cabeza(r).contains("\r\nHost: actualizaciones.prueba"));
    }
    // Past the proxies, straight to this machine's server; a proxy that
    // cannot be used is not gone around.
    if (c.lineas.isEmpty() && c.direccion.contains("{puerto}")) {
      EXPECT_EQ(servidor_.Pedidos().mid(antes), QStringList{"/qz/00Full/corto.zip"});
    } else {
      EXPECT_EQ(servidor_.Pedidos().mid(antes), QStringList{});
    }
    // Every connection closed: the proxy that serves closes its own, the
    // program hangs up on any other.
    EXPECT_TRUE(EsperarHasta([&] { return proxy.Cerradas() == c.lineas.size(); }));
    if (!c.motivo.isEmpty()) {
      EsperarFallo(QString(c.motivo).replace("{proxy}", proxy.HostYPuerto()));
      continue;
    }
    EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión nueva");
    EXPECT_EQ(cierres_, 1);
  }
}

// Where the way to the server goes, for the proxy the environment names, the
// proxy as the messages name it.
QString Via(const Descarga::Camino& c) {
  switch (c.via) {
    case Descarga::Camino::Via::Directa:
      return QStringLiteral("directa");
    case Descarga::Camino::Via::ProxyHttp:
      return "http " + Descarga::NombreDelProxy(c);
    case Descarga::Camino::Via::Socks:
      return (c.proxy.capabilities() & QNetworkProxy::HostNameLookupCapability ? "socks por nombre " : "socks ") +
             Descarga::NombreDelProxy(c);
    case Descarga::Camino::Via::Ninguna:
      return QStringLiteral("ninguna: ") + c.motivo;
  }
  return {};
}

// no_proxy as the command-line tools read it: "*" alone names every host; a
// domain, with a leading dot or without, names itself and its subdomains but
// not a name that only ends like it; blanks around the commas and letter
// case do not matter; an address names only that address. The system's own
// reading on Linux takes neither "*" nor a bare domain's subdomains. This
// machine never goes through a proxy.
TEST(CaminoDeDescarga, NoProxySeLeeComoLoLeenLasHerramientas) {
  EntornoProxy entorno;
  const QString proxy = QStringLiteral("http el proxy de %1 (192.0.2.1:3128)");
  const QString directa = QStringLiteral("directa");
  struct Caso {
    const char* variable;
    QByteArray lista;
    QString direccion;
    bool porProxy;
  } casos[] = {
      {"no_proxy", "*", "https://upd.invalid/qz", false},
      {"no_proxy", "*", "http://192.0.2.7/qz", false},
      {"no_proxy", "invalid", "https://upd.invalid/qz", false},
      {"no_proxy", "invalid", "http://invalid/qz", false},
      {"no_proxy", "invalid", "http://a.upd.invalid:8080/qz", false},
      {"no_proxy", "invalid", "http://badinvalid/qz", true},
      {"no_proxy", "invalid", "http://invalid.example/qz", true},
      {"no_proxy", ".invalid", "https://upd.invalid/qz", false},
      {"no_proxy", ".invalid", "http://invalid/qz", false},
      {"no_proxy", ".invalid", "http://badinvalid/qz", true},
      {"no_proxy", "*.invalid", "https://upd.invalid/qz", false},
      {"no_proxy", "example.org , invalid", "https://upd.invalid/qz", false},
      {"no_proxy", " example.org,\t.invalid ", "https://upd.invalid/qz", false},
      {"no_proxy", "example.org, example.net", "https://upd.invalid/qz", true},
      {"no_proxy", "INVALID", "https://upd.invalid/qz", false},
      {"no_proxy", "Upd.Invalid", "https://UPD.invalid/qz", false},
      {"NO_PROXY", "invalid", "https://upd.invalid/qz", false},
      {"no_proxy", "192.0.2.7", "http://192.0.2.7:8080/qz", false},
      {"no_proxy", "192.0.2.7", "http://192.0.2.70/qz", true},
      {"no_proxy", "0.2.7", "http://192.0.2.7/qz", true},
      {"no_proxy", "192.0.2.7", "https://upd.invalid/qz", true},
      {"no_proxy", "2001:db8::7", "http://[2001:db8::7]/qz", false},
      {"no_proxy", "[2001:DB8::7]", "http://[2001:db8:0::7]/qz", false},
      {"no_proxy", "2001:db8::7", "http://[2001:db8::70]/qz", true},
      {"no_proxy", "", "https://upd.invalid/qz", true},
      {"no_proxy", "example.org", "http://127.0.0.1:8080/qz", false},
      {"no_proxy", "example.org", "http://localhost:8080/qz", false},
      {"no_proxy", "example.org", "http://[::1]:8080/qz", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.variable) + "=" + c.lista.toStdString() + " " + c.direccion.toStdString());
    entorno.Vaciar();
    EntornoProxy::Fijar("http_proxy", "http://192.0.2.1:3128");
    EntornoProxy::Fijar("https_proxy", "http://192.0.2.1:3128");
    EntornoProxy::Fijar(c.variable, c.lista);
    const QUrl direccion(c.direccion);
    EXPECT_EQ(Via(Descarga::CaminoPara(direccion)), c.porProxy ? proxy.arg(direccion.scheme() + "_proxy") : directa);
  }
}

// The proxy the environment gives for an address: https_proxy for https, and
// http_proxy for https too when no https variable is set; http_proxy alone
// for http; the variable named with the proxy. A socks5h:// one is given the
// server's name, as a socks5:// one already is. One the program cannot use
// is a way to nowhere, never a connection straight to the server, whose
// reason names the variable, says what is wrong (the scheme, no port, an
// address that cannot be read: there, what to do of a password's special
// characters) and shows nothing of the credentials, also when a password's
// raw "/" or "@" (or a scheme's place) makes a piece of it look like a host,
// a port or a scheme. Where no "@" past the scheme ends the user part (one
// written as %40, or none at all), or what follows the last "@" is not a host
// and port, nothing past the scheme is shown, and a scheme only when it is a
// proxy's: a user name typed where the scheme goes is not, also in an
// address that can be read. The reason says what is wrong: blanks around the
// address, a scheme not followed by "://" (before it is taken for a host),
// the "@" before the host written as %40 (also where the host read is a
// piece of the credentials), else with an "@" the special characters. The
// address written right is used. A host no_proxy names and this machine
// never ask for it.
TEST(CaminoDeDescarga, ElProxyDelEntornoQueNoSePuedeUsarSeDice) {
  EntornoProxy entorno;
  const QString esquema =
      "ninguna: %1 indica un proxy que el programa no puede usar (%2); sirven los de http://, socks5:// o socks5h://";
  const QString sinPuerto = "ninguna: %1 indica un proxy sin su puerto (%2)";
  const QString sinNada = "ninguna: https_proxy indica un proxy cuya dirección no se puede leer";
  const QString ilegible = sinNada + " (%1)";
  const QString especiales =
      "; en el usuario y la contraseña, los caracteres especiales se escriben como %XX (\"/\" como %2F, "
      "\"@\" como %40)";
  const QString conArroba = ilegible + especiales;
  const QString arroba40 =
      "; el \"@\" antes del host del proxy se escribe tal cual, y como %40 solo los del usuario y la contraseña";
  const QString espacios = "; la dirección tiene espacios delante o detrás";
  const QString malEscrito = "; después de \"%1\" se escribe \"://\"";
  const QString desconocido =
      "ninguna: %1 indica un proxy de un tipo que el programa no conoce (%2); sirven los de http://, socks5:// o "
      "socks5h://";
  const QString fueraDeRango = "; el puerto del proxy va de 1 a 65535";
  const QString sinCifras = "; el puerto del proxy se escribe solo con cifras";
  const QString sinHost = "; falta el host del proxy";
  const QString noEsHost = "; el host del proxy tiene caracteres que un nombre de host no lleva";
  const QString lista = "; la dirección tiene espacios, comas o puntos y comas dentro; se escribe un solo proxy";
  const QString comillas = "; la dirección se escribe sin comillas";
  const QString barras = "; después de \"http\" se escribe \"://\", con barras \"/\" y no \"\\\"";
  const QString dosPuntos = "; el usuario y la contraseña se separan del host con \"@\", no con \":\"";
  struct Caso {
    QByteArray http, https, sinProxy;
    QString direccion;
    QString via;
  } casos[] = {
      {"http://192.0.2.1:3128", {}, {}, "https://upd.invalid/qz", "http el proxy de http_proxy (192.0.2.1:3128)"},
      {"http://192.0.2.1:3128", {}, {}, "http://upd.invalid/qz", "http el proxy de http_proxy (192.0.2.1:3128)"},
      {{}, "http://192.0.2.2:3129", {}, "http://upd.invalid/qz", "directa"},
      {"http://192.0.2.1:3128",
       "http://192.0.2.2:3129",
       {},
       "https://upd.invalid/qz",
       "http el proxy de https_proxy (192.0.2.2:3129)"},
      {{},
       "socks5://192.0.2.3:1080",
       {},
       "https://upd.invalid/qz",
       "socks por nombre el proxy de https_proxy (192.0.2.3:1080)"},
      {{},
       "socks5h://usuario:secreto@192.0.2.3:1080",
       {},
       "https://upd.invalid/qz",
       "socks por nombre el proxy de https_proxy (192.0.2.3:1080)"},
      {{},
       "http://[2001:db8::1]:3128",
       {},
       "https://upd.invalid/qz",
       "http el proxy de https_proxy ([2001:db8::1]:3128)"},
      {"http://192.0.2.1:3128",
       "https://usuario:secreto@proxy.invalid:3129",
       {},
       "https://upd.invalid/qz",
       esquema.arg("https_proxy", "https://proxy.invalid:3129")},
      {{},
       "socks4://proxy.invalid:1080",
       {},
       "https://upd.invalid/qz",
       esquema.arg("https_proxy", "socks4://proxy.invalid:1080")},
      {{}, "http://proxy.invalid", {}, "https://upd.invalid/qz", sinPuerto.arg("https_proxy", "http://proxy.invalid")},
      {"usuario:secreto@proxy.invalid:3128",
       {},
       {},
       "http://upd.invalid/qz",
       "http el proxy de http_proxy (proxy.invalid:3128)"},
      {{}, "192.0.2.2:3129", {}, "https://upd.invalid/qz", "http el proxy de https_proxy (192.0.2.2:3129)"},
      {"proxy.invalid", {}, {}, "http://upd.invalid/qz", sinPuerto.arg("http_proxy", "proxy.invalid")},
      {{}, "http://proxy.invalid:puerto", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + sinCifras},
      {{},
       "http://tecnico:Sal%2Fon2024%40proxy.invalid:3128",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://…") + arroba40},
      {{}, "tecnico:Sal%2Fon2024%40proxy.invalid:3128", {}, "https://upd.invalid/qz", sinNada + arroba40},
      {{}, "tecnico:Sal@x://on2024%40proxy.invalid:3128", {}, "https://upd.invalid/qz", sinNada + arroba40},
      {{},
       "http://tecnico:Sal/on2024@proxy.invalid:3128",
       {},
       "https://upd.invalid/qz",
       conArroba.arg("http://proxy.invalid:3128")},
      {{},
       "http://tecnico:12/on2024@proxy.invalid:3128/",
       {},
       "https://upd.invalid/qz",
       conArroba.arg("http://proxy.invalid:3128")},
      {{}, "tecnico:Sal@on2024@proxy.invalid:3128", {}, "https://upd.invalid/qz", conArroba.arg("proxy.invalid:3128")},
      {{},
       "tecnico:Sal://on2024@proxy.invalid:3128",
       {},
       "https://upd.invalid/qz",
       conArroba.arg("proxy.invalid:3128")},
      {{},
       "http://tecnico:Sal%2Fon2024%40@proxy.invalid:3128",
       {},
       "https://upd.invalid/qz",
       "http el proxy de https_proxy (proxy.invalid:3128)"},
      {"http://192.0.2.1:3128",
       "https://proxy.invalid:3129",
       {},
       "http://upd.invalid/qz",
       "http el proxy de http_proxy (192.0.2.1:3128)"},
      {{}, "https://proxy.invalid:3129", "invalid", "https://upd.invalid/qz", "directa"},
      {{}, "https://proxy.invalid:3129", {}, "https://127.0.0.1:8443/qz", "directa"},
      // A user that is an e-mail address, and the "@" before the host
      // written as %40: what follows the last raw "@" is no host.
      {{},
       "http://tecnico@salon.es:Sal2024%40127.0.0.1:3128",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://…") + arroba40},
      {"http://tecnico@salon.es:Sal2024%40127.0.0.1:3128",
       {},
       {},
       "http://upd.invalid/qz",
       QString(ilegible).replace("https_proxy", "http_proxy").arg("http://…") + arroba40},
      {{},
       "socks5h://tecnico@salon.es:Sal2024%40127.0.0.1:1080",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("socks5h://…") + arroba40},
      {{}, "tecnico@salon.es:Sal2024%40127.0.0.1:3128", {}, "https://upd.invalid/qz", sinNada + arroba40},
      {{},
       "http://tecnico:Sal@on2024%40127.0.0.1:3128",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://…") + arroba40},
      {{},
       "socks5h://tecnico:Sal@on2024%40127.0.0.1:1080",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("socks5h://…") + arroba40},
      // A numeric password with a raw "/": read as it stands, the user name
      // is the host and the password its port.
      {{},
       "http://tecnico:3128/1%40proxy.invalid:3128",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://…") + arroba40},
      // Written right, it is used.
      {{},
       "http://tecnico%40salon.es:Sal2024@127.0.0.1:3128",
       {},
       "https://upd.invalid/qz",
       "http el proxy de https_proxy (127.0.0.1:3128)"},
      {"socks5h://tecnico%40salon.es:Sal2024@127.0.0.1:1080",
       {},
       {},
       "http://upd.invalid/qz",
       "socks por nombre el proxy de http_proxy (127.0.0.1:1080)"},
      // The user name where the scheme goes: a scheme no proxy has is never
      // shown.
      {{},
       "tecnico://Sal2024@127.0.0.1:3128",
       {},
       "https://upd.invalid/qz",
       desconocido.arg("https_proxy", "127.0.0.1:3128")},
      {"tecnico://Sal2024@[2001:db8::1]:3128",
       {},
       {},
       "http://upd.invalid/qz",
       desconocido.arg("http_proxy", "[2001:db8::1]:3128")},
      {{}, "tecnico://Sal/2024@proxy.invalid:3128", {}, "https://upd.invalid/qz", conArroba.arg("proxy.invalid:3128")},
      // Without an "@", what was read as its host and port may be the
      // password: nothing of it is shown.
      {{},
       "tecnico://Sal2024:3128",
       {},
       "https://upd.invalid/qz",
       "ninguna: https_proxy indica un proxy de un tipo que el programa no conoce; sirven los de http://, socks5:// o "
       "socks5h://"},
      {{},
       "HTTPS://proxy.invalid:3129",
       {},
       "https://upd.invalid/qz",
       esquema.arg("https_proxy", "https://proxy.invalid:3129")},
      // Only a host and a port follow the last "@".
      {{},
       "http://tecnico:Sal/on2024@[2001:db8::1]:3128",
       {},
       "https://upd.invalid/qz",
       conArroba.arg("http://[2001:db8::1]:3128")},
      {{}, "http://tecnico:Sal/on2024@proxy.invalid:puerto", {}, "https://upd.invalid/qz", conArroba.arg("http://…")},
      {{},
       "socks4a://tecnico:Sal/on2024@proxy.invalid:1080",
       {},
       "https://upd.invalid/qz",
       conArroba.arg("socks4a://proxy.invalid:1080")},
      // Blanks around the address.
      {{}, " http://127.0.0.1:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + espacios},
      {{}, "http://127.0.0.1:3128\t", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + espacios},
      {{}, "127.0.0.1:3128 ", {}, "https://upd.invalid/qz", sinNada + espacios},
      {{},
       " http://tecnico:Sal/on2024@127.0.0.1:3128",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://127.0.0.1:3128") + espacios},
      // A mistyped scheme, before it is taken for a host without a port.
      {{}, "http:/127.0.0.1:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + malEscrito.arg("http")},
      {{}, "http//127.0.0.1:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + malEscrito.arg("http")},
      {{}, "HTTP:///127.0.0.1:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + malEscrito.arg("http")},
      {{},
       "socks5h:/tecnico:Sal2024@127.0.0.1:1080",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("socks5h://127.0.0.1:1080") + malEscrito.arg("socks5h")},
      {"https//127.0.0.1:3128",
       {},
       {},
       "http://upd.invalid/qz",
       QString(ilegible).replace("https_proxy", "http_proxy").arg("https://…") + malEscrito.arg("https")},
      // A user's empty name is a name: the proxy is used.
      {{},
       "http://:clave@127.0.0.1:3128",
       {},
       "https://upd.invalid/qz",
       "http el proxy de https_proxy (127.0.0.1:3128)"},
      {{}, "http://:@127.0.0.1:3128", {}, "https://upd.invalid/qz", "http el proxy de https_proxy (127.0.0.1:3128)"},
      {"socks5h://:clave@127.0.0.1:1080",
       {},
       {},
       "http://upd.invalid/qz",
       "socks por nombre el proxy de http_proxy (127.0.0.1:1080)"},
      // Faults outside the user and the password are named as they are.
      {{}, "http://127.0.0.1:70000", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + fueraDeRango},
      {{}, "http://127.0.0.1:0", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + fueraDeRango},
      {{}, "127.0.0.1:0000080000", {}, "https://upd.invalid/qz", sinNada + fueraDeRango},
      {{}, "http://127.0.0.1:3128x", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + sinCifras},
      {{},
       "http://tecnico:Sal2024@proxy.invalid:70000",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://proxy.invalid:70000") + fueraDeRango},
      {{}, "http://tecnico:Sal2024@:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + sinHost},
      {{}, "http://:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + sinHost},
      {{}, "http://pro!xy.invalid:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + noEsHost},
      {{},
       "http://192.0.2.1:3128,http://192.0.2.2:3128",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://…") + lista},
      {{},
       "http://192.0.2.1:3128 http://tecnico:Sal2024@192.0.2.2:3128",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://…") + lista},
      {{}, "192.0.2.1:3128;192.0.2.2:3128", {}, "https://upd.invalid/qz", sinNada + lista},
      {{}, "\"http://192.0.2.1:3128\"", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + comillas},
      {{},
       "'http://tecnico:Sal2024@192.0.2.1:3128'",
       {},
       "https://upd.invalid/qz",
       ilegible.arg("http://192.0.2.1:3128") + comillas},
      {{}, "http:\\\\192.0.2.1:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + barras},
      {{}, "http://tecnico:Sal2024:127.0.0.1:3128", {}, "https://upd.invalid/qz", ilegible.arg("http://…") + dosPuntos},
      {{}, "tecnico:Sal2024:127.0.0.1:3128", {}, "https://upd.invalid/qz", sinNada + dosPuntos},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.http.toStdString() + " " + c.https.toStdString() + " " + c.direccion.toStdString());
    entorno.Vaciar();
    if (!c.http.isEmpty()) EntornoProxy::Fijar("http_proxy", c.http);
    if (!c.https.isEmpty()) EntornoProxy::Fijar("https_proxy", c.https);
    if (!c.sinProxy.isEmpty()) EntornoProxy::Fijar("no_proxy", c.sinProxy);
    EXPECT_EQ(Via(Descarga::CaminoPara(QUrl(c.direccion))), c.via);
  }
}

// A password holding a raw "@" and the host's "@" written as %40, or a user
// with a raw "@" and the host's "@" written as %40, after a "/", "?" or "#"
// that ends what a reading up to it would take for the host: nothing of the
// user or the password is shown, whatever variable names the address, with a
// proxy's scheme, without one or through socks5h://, and the reason names
// the %40.
TEST(CaminoDeDescarga, UnaDireccionConCredencialesTrasElFinDelHostNoMuestraNadaDeEllas) {
  EntornoProxy entorno;
  const QString arroba40 =
      "; el \"@\" antes del host del proxy se escribe tal cual, y como %40 solo los del usuario y la contraseña";
  // Pieces of the credentials below.
  const QStringList piezas = {"tecnico", "Sal", "on2024", "salon", "2024", "x%40", "%40"};
  const QString formas[] = {"tecnico:Sal@on2024{fin}x%40127.0.0.1:3128",
                            "tecnico@salon.es:2024{fin}Sal%40127.0.0.1:3128",
                            "tecnico:Sal@on2024{fin}{fin}x%40127.0.0.1:3128"};
  struct Variable {
    const char* nombre;
    const char* direccion;
  } variables[] = {{"https_proxy", "https://upd.invalid/qz"},
                   {"HTTPS_PROXY", "https://upd.invalid/qz"},
                   {"http_proxy", "http://upd.invalid/qz"},
                   {"HTTP_PROXY", "http://upd.invalid/qz"}};
  int vistas = 0;
  for (const QString& forma : formas)
    for (const QString fin : {"/", "?", "#"})
      for (const QString esquema : {"http://", "", "socks5h://"})
        for (const Variable& v : variables) {
          const QString valor = esquema + QString(forma).replace("{fin}", fin);
          SCOPED_TRACE(std::string(v.nombre) + "=" + valor.toStdString());
          entorno.Vaciar();
          EntornoProxy::Fijar(v.nombre, valor.toUtf8());
          const QString via = Via(Descarga::CaminoPara(QUrl(v.direccion)));
          const QString muestra = esquema.isEmpty() ? QString() : " (" + esquema + "…)";
          EXPECT_EQ(via, "ninguna: " + QString::fromLatin1(v.nombre) +
                             " indica un proxy cuya dirección no se puede leer" + muestra + arroba40);
          const QString sinMotivo = QString(via).remove(arroba40);
          for (const QString& p : piezas) EXPECT_FALSE(sinMotivo.contains(p)) << p.toStdString();
          ++vistas;
        }
  EXPECT_EQ(vistas, 3 * 3 * 3 * 4);
}

}  // namespace
