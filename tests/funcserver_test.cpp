// The TCP listener on loopback: nothing before the first login, one
// connection at a time, read and never answered, listening again after data
// and after a peer that leaves without a word.
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "core/funcserver.h"
#include "tests/support/espera.h"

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
  void TearDown() override { FuncServer::DetenerEscucha(); }

  // A client of the loopback that connects, or says it could not.
  std::unique_ptr<QTcpSocket> Conectar() {
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, puerto_);
    if (!s->waitForConnected(1000)) return nullptr;
    return s;
  }
  // The peer closed the connection on us (and sent nothing before).
  static bool CerradaSinRespuesta(QTcpSocket& s) {
    const bool cerrada = EsperarHasta([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 2000);
    return cerrada && s.bytesAvailable() == 0;
  }
  quint16 puerto_ = 0;
};

TEST(EscuchaPuerto, ElPuertoDelPrograma) { EXPECT_EQ(FuncServer::kPuerto, 40500); }

TEST_F(Escucha, NadieEscuchaAntesDeEmpezarYDespuesUnaConexionALaVez) {
  EXPECT_FALSE(FuncServer::Escuchando());
  EXPECT_EQ(Conectar(), nullptr);

  FuncServer::IniciarEscucha();
  EXPECT_TRUE(FuncServer::Escuchando());
  EXPECT_EQ(FuncServer::PuertoEscucha(), puerto_);
  auto primero = Conectar();
  ASSERT_NE(primero, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conectado(); }));
  // While it lasts the port has no listener: the second finds nobody.
  EXPECT_FALSE(FuncServer::Escuchando());
  EXPECT_EQ(Conectar(), nullptr);

  // A few bytes: the connection is closed without a word and the port
  // listens again.
  primero->write("hola, ¿hay alguien?");
  primero->flush();
  EXPECT_TRUE(CerradaSinRespuesta(*primero));
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Escuchando(); }));
  auto segundo = Conectar();
  ASSERT_NE(segundo, nullptr);
  ASSERT_TRUE(EsperarHasta([] { return FuncServer::Conectado(); }));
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

}  // namespace
