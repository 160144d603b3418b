// The TCP listener: on port 40500 for a client of the machine; nothing before
// the first login, then always listening: several connections at once up to
// a bound (the oldest dropped past it), each read and never answered, each
// dropped after its own wait without a word.
// The web mirror against a loopback server: the request byte for byte, "ñ"
// as %F1, one beep for "STATUS=OK" and two for another status (also split
// between two pieces), frame 45 for a refused connection and the next change
// mirrored, a change asked for while connecting not sent, nothing without a
// host, and a server that never answers dropped after its time.
#include "core/funcserver.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class Escucha : public ::testing::Test {
 protected:
  void SetUp() override {
    // A free port of the machine, so parallel tests do not meet.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
    puerto_ = libre.serverPort();
    libre.close();
    FuncServer::FijarPuerto(puerto_);
  }
  void TearDown() override {
    FuncServer::DetenerEscucha();
    FuncServer::FijarPuerto(FuncServer::kPuerto);  // the program's own again
    FuncServer::FijarEsperaSilencio(0);
  }

  // A client of the loopback that connects, or says it could not.
  std::unique_ptr<QTcpSocket> Conectar() {
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, puerto_);
    if (!s->waitForConnected(1000)) return nullptr;
    return s;
  }
  // The peer closed the connection on us (and sent nothing before).
  static bool CerradaSinRespuesta(QTcpSocket& s) {
    const bool cerrada = EsperarHasta([&] { return s.state() == QAbstractSocket::UnconnectedState; });
    return cerrada && s.bytesAvailable() == 0;
  }
  quint16 puerto_ = 0;
};

// The program's own port, as the first login starts it: a client of the
// machine reaches it on 127.0.0.1:40500.
TEST(EscuchaPuerto, ElProgramaEscuchaEnEl40500) {
  FuncServer::IniciarEscucha();
  if (!FuncServer::Escuchando()) {
    // Only a port that something else holds excuses it.
    QTcpServer prueba;
    const bool libre = prueba.listen(QHostAddress::Any, 40500);
    ASSERT_FALSE(libre) << "the port was free and nothing listened on it";
    ASSERT_EQ(prueba.serverError(), QAbstractSocket::AddressInUseError) << prueba.errorString().toStdString();
    GTEST_SKIP() << "port 40500 is taken by another program of this machine";
  }
  EXPECT_EQ(FuncServer::PuertoEscucha(), 40500);
  QTcpSocket cliente;
  cliente.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), 40500);
  EXPECT_TRUE(cliente.waitForConnected(2000)) << cliente.errorString().toStdString();
  EXPECT_TRUE(EsperarHasta([] { return FuncServer::Conectado(); }));
  FuncServer::DetenerEscucha();
}

TEST_F(Escucha, NadieEscuchaAntesDeEmpezarYDespuesNuncaQuedaSordo) {
  EXPECT_FALSE(FuncServer::Escuchando());
  EXPECT_EQ(Conectar(), nullptr);

  FuncServer::IniciarEscucha();
  EXPECT_TRUE(FuncServer::Escuchando());
  EXPECT_EQ(FuncServer::PuertoEscucha(), puerto_);
  auto primero = Conectar();
  ASSERT_NE(primero, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conexiones() == 1; }));
  // A silent client does not keep the others out: the port still listens
  // and the second is taken beside it at once.
  EXPECT_TRUE(FuncServer::Escuchando());
  auto segundo = Conectar();
  ASSERT_NE(segundo, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conexiones() == 2; }));

  // A few bytes: that connection is closed without a word, the other stays.
  primero->write("hola, ¿hay alguien?");
  primero->flush();
  EXPECT_TRUE(CerradaSinRespuesta(*primero));
  EXPECT_TRUE(EsperarHasta([] { return FuncServer::Conexiones() == 1; }));
  EXPECT_EQ(segundo->state(), QAbstractSocket::ConnectedState);
  EXPECT_TRUE(FuncServer::Escuchando());
}

// Silent clients up to the bound are all held; one more drops the oldest,
// never the newcomer, and the port goes on listening.
TEST_F(Escucha, AlLlegarAlTopeSeDejaElMudoMasViejo) {
  FuncServer::IniciarEscucha();
  std::vector<std::unique_ptr<QTcpSocket>> mudos;
  for (int i = 0; i < FuncServer::kMaximoConexiones; ++i) {
    mudos.push_back(Conectar());
    ASSERT_NE(mudos.back(), nullptr) << i;
    ASSERT_TRUE(EsperarHasta([&] { return FuncServer::Conexiones() == i + 1; })) << i;
  }
  auto nuevo = Conectar();
  ASSERT_NE(nuevo, nullptr);
  EXPECT_TRUE(CerradaSinRespuesta(*mudos.front()));
  EXPECT_EQ(FuncServer::Conexiones(), FuncServer::kMaximoConexiones);
  for (size_t i = 1; i < mudos.size(); ++i) EXPECT_EQ(mudos[i]->state(), QAbstractSocket::ConnectedState) << i;
  EXPECT_EQ(nuevo->state(), QAbstractSocket::ConnectedState);
  EXPECT_TRUE(FuncServer::Escuchando());
}

TEST_F(Escucha, UnClienteQueSeVaSinHablarNoDejaSordoAlPuerto) {
  FuncServer::IniciarEscucha();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto mudo = Conectar();
    ASSERT_NE(mudo, nullptr);
    ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conectado(); }));
    mudo->disconnectFromHost();
    mudo.reset();
    ASSERT_TRUE(EsperarHasta([] { return FuncServer::Escuchando(); }));
  }
  auto otro = Conectar();
  ASSERT_NE(otro, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conectado(); }));
}

// Each silent client is dropped when its own wait runs out; meanwhile, and
// after, the port takes others (and still reads and drops them as any other).
TEST_F(Escucha, CadaClienteMudoSeDejaAlVencerSuEspera) {
  FuncServer::FijarEsperaSilencio(300);
  FuncServer::IniciarEscucha();
  auto mudo = Conectar();
  ASSERT_NE(mudo, nullptr);
  auto otroMudo = Conectar();
  ASSERT_NE(otroMudo, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conexiones() == 2; }));
  EXPECT_TRUE(CerradaSinRespuesta(*mudo));
  EXPECT_TRUE(CerradaSinRespuesta(*otroMudo));
  EXPECT_TRUE(EsperarHasta([] { return FuncServer::Conexiones() == 0; }));
  EXPECT_TRUE(FuncServer::Escuchando());
  auto otro = Conectar();
  ASSERT_NE(otro, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conectado(); }));
  otro->write("algo");
  otro->flush();
  EXPECT_TRUE(CerradaSinRespuesta(*otro));
}

TEST_F(Escucha, DatosEnVariosTrozos) {
  FuncServer::IniciarEscucha();
  auto c = Conectar();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conectado(); }));
  c->write("primer trozo");
  c->flush();
  EXPECT_TRUE(CerradaSinRespuesta(*c));
  // What comes after the first piece finds the connection gone.
  EXPECT_EQ(c->write("segundo"), -1);
  EXPECT_TRUE(EsperarHasta([] { return FuncServer::Escuchando(); }));
}

// ---------------------------------------------------------------- mirror

// A web server of the loopback that keeps every connection and what it sent.
class ServidorWeb {
 public:
  ServidorWeb() {
    QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        const size_t i = conexiones_.size();
        conexiones_.push_back(s);
        recibido_.emplace_back();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, i] { recibido_[i] += s->readAll(); });
      }
    });
  }
  bool Escuchar() { return servidor_.listen(QHostAddress::LocalHost, 0); }
  quint16 Puerto() const { return servidor_.serverPort(); }
  size_t Conexiones() const { return conexiones_.size(); }
  QTcpSocket* Conexion(size_t i) { return conexiones_.at(i); }
  // The request of connection i once it is whole (headers and the body its
  // Content-Length counts); empty when it is not whole in time.
  QByteArray Pedido(size_t i, int ms = 3000) {
    const bool ok = EsperarHasta(
        [&] {
          if (conexiones_.size() <= i) return false;
          const QByteArray& r = recibido_[i];
          const qsizetype fin = r.indexOf("\r\n\r\n");
          const qsizetype cl = r.indexOf("Content-Length: ");
          if (fin < 0 || cl < 0) return false;
          const int largo = r.mid(cl + 16, r.indexOf("\r\n", cl) - cl - 16).toInt();
          return r.size() >= fin + 4 + largo;
        },
        ms);
    return ok ? recibido_[i] : QByteArray();
  }
  // The server's answer, then its close.
  void Contestar(size_t i, const QByteArray& respuesta) {
    QTcpSocket* s = conexiones_.at(i);
    s->write(respuesta);
    s->flush();
    s->disconnectFromHost();
  }

 private:
  QTcpServer servidor_;
  std::vector<QTcpSocket*> conexiones_;
  std::vector<QByteArray> recibido_;
};

bool EnPila(const QString& nombre) {
  return std::any_of(PilaForms.begin(), PilaForms.end(), [&](const auto& p) { return p && p->Name() == nombre; });
}

class Espejo : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobrePrincipal();
    ASSERT_TRUE(web_.Escuchar());
    FuncServer::FijarPuertoEspejo(web_.Puerto());
    FuncServer::FijarPitidoEspejo([this] { ++pitidos_; });
    // A failure's second beep comes from the event loop at once, not 300 ms
    // later: a test sees both, or only one, without waiting on the clock.
    FuncServer::FijarEsperasEspejo(3000, 3000, 0);
    Configurar("B1", "127.0.0.1");
  }
  void TearDown() override {
    FuncServer::DetenerEscucha();
    FuncServer::FijarPitidoEspejo(nullptr);
    FuncServer::FijarEsperasEspejo(FuncServer::kEsperaConexionMs, FuncServer::kEsperaRespuestaMs);
    FuncServer::FijarPuertoEspejo(FuncServer::kPuertoEspejo);
    LimpiarVentanas();
  }
  void Configurar(const QString& sucursal, const QString& servidor) {
    base_.Ejecutar(QStringLiteral("UPDATE tblConfig SET valorT = '%1' WHERE Ref = 'sucursal'").arg(sucursal));
    base_.Ejecutar(QStringLiteral("UPDATE tblConfig SET valorT = '%1' WHERE Ref = 'servidorweb'").arg(servidor));
  }
  static void Borrar(const QString& id) { FuncServer::EnviarTurnoWeb(FuncServer::kBorrar, id, {}, {}, {}, {}); }
  static bool Libre() { return FuncServer::SocketOcupado() == 0; }

  BaseDatosPrueba base_;
  ServidorWeb web_;
  int pitidos_ = 0;
};

TEST_F(Espejo, ElBorradoLlegaByteAByteYUnOKPitaUnaVez) {
  Borrar("25");
  // The call returned at once; the request is under way.
  EXPECT_EQ(FuncServer::SocketOcupado(), -1);
  const QByteArray pedido = web_.Pedido(0);
  EXPECT_EQ(pedido,
            "POST /dunmoor/db/set_info.asp HTTP/1.0\r\n"
            "User-Agent: InteligenciaSelvanePro\r\n"
            "Host: 127.0.0.1\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: 77\r\n"
            "\r\n"
            "STRSQL=delete%20%2A%20from%20turnos%20where%20COD%5FTURNO%3D%27B1%5F25%27%3B&");
  EXPECT_EQ(FuncServer::PedidoWebActual(), pedido);
  EXPECT_EQ(pitidos_, 0);
  web_.Contestar(0, "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nSTATUS=OK");
  ASSERT_TRUE(EsperarHasta([&] { return pitidos_ == 1 && Libre(); }));
  Asentar();
  EXPECT_EQ(pitidos_, 1);
  EXPECT_FALSE(EnPila("frmMsgBox"));
}

TEST_F(Espejo, LaEnieVaComoF1YOtroEstadoPitaDosVecesAunPartido) {
  FuncServer::EnviarTurnoWeb(FuncServer::kInsertar, "1001", QDate(2006, 3, 1), QTime(9, 5), "Ana", "Nuñez");
  const QByteArray pedido = web_.Pedido(0);
  EXPECT_TRUE(
      pedido.endsWith("STRSQL=insert%20into%20turnos%20values%28%27B1%5F1001%27%2C%27B1%27%2C%2701%2F03%2F"
                      "2006%27%2C%2709%3A05%3A00%27%2C%27Ana%27%2C%27Nu%F1ez%27%29%3B&"))
      << pedido.toStdString();
  // The status arrives in two pieces.
  web_.Conexion(0)->write("HTTP/1.0 200 OK\r\n\r\nSTA");
  web_.Conexion(0)->flush();
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::RespuestaWebActual().endsWith("STA"); }));
  Asentar();
  EXPECT_EQ(pitidos_, 0);
  web_.Contestar(0, "TUS=ERROR en la sentencia");
  ASSERT_TRUE(EsperarHasta([&] { return pitidos_ == 2 && Libre(); }));
  Asentar();
  EXPECT_EQ(pitidos_, 2);
}

TEST_F(Espejo, UnaConexionRechazadaMuestraElFrame45YElCambioSiguienteSeEnvia) {
  // A port of the loopback where nobody listens.
  quint16 cerrado = 0;
  {
    QTcpServer s;
    ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
    cerrado = s.serverPort();
  }
  FuncServer::FijarPuertoEspejo(cerrado);
  Borrar("25");
  ASSERT_TRUE(EsperarHasta([] { return EnPila("frmMsgBox"); }));
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(m.FrameAct, kFrameSinInternet);
  EXPECT_EQ(m.FrameEnFrente(), kFrameSinInternet);
  EXPECT_EQ(m.BotonesDe(45), frmMsgBox::Botones::Uno);
  EXPECT_EQ(m.TextoFrame(kFrameSinInternet)->text(), "Ud. necesita una conexión a internet para usar Tremalo.");
  EXPECT_TRUE(Libre());
  EXPECT_EQ(pitidos_, 0);

  // The change is lost; the next one goes normally.
  FuncServer::FijarPuertoEspejo(web_.Puerto());
  Borrar("26");
  EXPECT_TRUE(web_.Pedido(0).contains("B1%5F26"));
}

TEST_F(Espejo, UnCambioMientrasConectaNoSeEnviaNiDespues) {
  Borrar("1");
  Borrar("2");  // the first is still connecting
  EXPECT_EQ(FuncServer::SocketOcupado(), -1);
  EXPECT_TRUE(web_.Pedido(0).contains("B1%5F1%27"));
  web_.Contestar(0, "STATUS=OK");
  ASSERT_TRUE(EsperarHasta([&] { return Libre(); }));
  Asentar();
  EXPECT_EQ(web_.Conexiones(), 1u);

  // Once free, the next change goes.
  Borrar("3");
  EXPECT_TRUE(web_.Pedido(1).contains("B1%5F3%27"));
  EXPECT_EQ(web_.Conexiones(), 2u);
}

TEST_F(Espejo, SinServidorConfiguradoNoSeEnviaNada) {
  Configurar("B1", "");
  Borrar("25");
  EXPECT_TRUE(Libre());
  Asentar();
  EXPECT_EQ(web_.Conexiones(), 0u);
  EXPECT_FALSE(EnPila("frmMsgBox"));
}

TEST_F(Espejo, UnServidorQueNoContestaSeDejaAlVencerSuTiempo) {
  FuncServer::FijarEsperasEspejo(3000, 300, 0);
  Borrar("25");
  ASSERT_FALSE(web_.Pedido(0).isEmpty());
  EXPECT_EQ(FuncServer::SocketOcupado(), -1);
  // The change was sent: dropping the silent connection is no failure.
  ASSERT_TRUE(EsperarHasta([&] { return Libre(); }));
  EXPECT_FALSE(EnPila("frmMsgBox"));
  EXPECT_EQ(pitidos_, 0);
  Borrar("26");
  EXPECT_TRUE(web_.Pedido(1).contains("B1%5F26"));
}

}  // namespace
