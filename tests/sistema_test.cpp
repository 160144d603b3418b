#include "platform/sistema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using plataforma::Sis;
using plataforma::SistemaLinux;
using plataforma::SistemaPrueba;
using plataforma::UsarSistema;
using plataforma::VersionSO;

TEST(SistemaLinux, UnaSolaCopiaPorCandado) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString candado = dir.filePath("tremalo.lock");

  auto primera = std::make_unique<SistemaLinux>(candado);
  EXPECT_FALSE(primera->OtraInstanciaEnEjecucion());
  EXPECT_FALSE(primera->OtraInstanciaEnEjecucion());  // keeps the lock it took

  {
    SistemaLinux segunda(candado);
    EXPECT_TRUE(segunda.OtraInstanciaEnEjecucion());
    EXPECT_TRUE(segunda.OtraInstanciaEnEjecucion());
  }
  EXPECT_FALSE(primera->OtraInstanciaEnEjecucion());

  primera.reset();  // the first copy ends
  SistemaLinux tercera(candado);
  EXPECT_FALSE(tercera.OtraInstanciaEnEjecucion());
}

TEST(SistemaLinux, Hechos) {
  EXPECT_TRUE(SistemaLinux::RutaCandadoPorDefecto().endsWith(QString("/tremalo-%1.lock").arg(::getuid())));

  SistemaLinux s(QString{});
  EXPECT_EQ(s.CarpetaPrograma(), QCoreApplication::applicationDirPath());
  EXPECT_FALSE(s.CarpetaPrograma().endsWith('/'));
  const QSize pantalla = s.PantallaRegistrada();
  EXPECT_GT(pantalla.width(), 0);
  EXPECT_GT(pantalla.height(), 0);
  EXPECT_GT(s.MemoriaFisicaTotal(), 0);

  VersionSO v;
  v.mayor = 0;
  v.servicePack.clear();
  ASSERT_TRUE(s.Version(&v));
  EXPECT_EQ(v.mayor, 5);
  EXPECT_EQ(v.menor, 1);
  EXPECT_EQ(v.servicePack, "Service Pack 3");
}

TEST(Sistema, LasPruebasPonenSuPropiaMaquina) {
  SistemaPrueba prueba;
  prueba.pantalla = QSize(1280, 720);
  prueba.versionOk = false;
  UsarSistema(&prueba);
  EXPECT_EQ(&Sis(), &prueba);
  EXPECT_EQ(Sis().PantallaRegistrada(), QSize(1280, 720));
  VersionSO v;
  EXPECT_FALSE(Sis().Version(&v));
  UsarSistema(nullptr);
  EXPECT_NE(dynamic_cast<SistemaLinux*>(&Sis()), nullptr);
}

}  // namespace
