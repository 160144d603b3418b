// The data folder moved only after the copy and QZ.ini are sure, never onto
// itself, never to a path QZ.ini cannot hold; a failure leaves everything as
// it was.
#include "core/mudanza.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/archivobd.h"
#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/rutas.h"
#include "tests/support/archivos_prueba.h"
#include "tests/support/basedatos.h"

namespace {

using Mudanza::ResultadoMover;

class Mover : public ::testing::Test {
 protected:
  void SetUp() override {
    bd::CerrarTodas();
    original_ = Bytes(base_.RutaBd());
    nueva_ = rutas::DePrograma(otra_.path());
  }
  QString QzIni() const { return base_.Carpeta() + "/QZ.ini"; }
  BaseDatosPrueba base_;
  QTemporaryDir otra_;
  QByteArray original_;
  QString nueva_;
};

TEST_F(Mover, CopiaComprobadaQzIniYSoloDespuesBorra) {
  QString motivo;
  ASSERT_EQ(Mudanza::MoverBaseDatos(nueva_, &motivo), ResultadoMover::Movida) << motivo.toStdString();
  EXPECT_EQ(Bytes(otra_.path() + "/data.mdb"), original_);
  EXPECT_FALSE(QFile::exists(base_.RutaBd()));
  EXPECT_EQ(ansi::LeerPrimeraLinea(QzIni()), nueva_);
  EXPECT_EQ(CarpetaDatos, nueva_);
  EXPECT_EQ(QDir(otra_.path()).entryList(QDir::Files), QStringList{"data.mdb"});
  // The program's next open goes to the new file.
  bd::Bd b("prueba");
  bd::Uso uso(b);
  EXPECT_EQ(bd::conexion::Archivo(), otra_.path() + "/data.mdb");
}

TEST_F(Mover, LaMismaCarpetaNoSeToca) {
  // The same folder, written as it is and through another name.
  const QString enlace = otra_.path() + "/enlace";
  ASSERT_TRUE(QFile::link(base_.Carpeta(), enlace));
  for (const QString& carpeta : {CarpetaApp, rutas::DePrograma(enlace), CarpetaApp + "\\."}) {
    SCOPED_TRACE(carpeta.toStdString());
    EXPECT_EQ(Mudanza::MoverBaseDatos(carpeta), ResultadoMover::MismaCarpeta);
    EXPECT_EQ(Bytes(base_.RutaBd()), original_);
    EXPECT_FALSE(QFile::exists(QzIni()));
  }
}

TEST_F(Mover, RechazaLoQueQzIniNoPuedeGuardar) {
  EXPECT_TRUE(Mudanza::CarpetaDatosValida("\\home\\salón\\Peluquería Año"));
  const QString carpetas[] = {nueva_ + "\\数据", nueva_ + "\\Ελένη", nueva_ + "\nC:\\otra", QString()};
  for (const QString& carpeta : carpetas) {
    SCOPED_TRACE(carpeta.toStdString());
    QString motivo;
    EXPECT_EQ(Mudanza::MoverBaseDatos(carpeta, &motivo), ResultadoMover::Rechazada);
    EXPECT_TRUE(motivo.contains("no se movieron")) << motivo.toStdString();
    EXPECT_EQ(Bytes(base_.RutaBd()), original_);
    EXPECT_FALSE(QFile::exists(QzIni()));
    EXPECT_EQ(CarpetaDatos, CarpetaApp);
  }
}

TEST_F(Mover, UnaFallaDejaTodoComoEstaba) {
  // The new folder does not exist.
  QString motivo;
  EXPECT_EQ(Mudanza::MoverBaseDatos(nueva_ + "\\no-existe", &motivo), ResultadoMover::Fallida);
  EXPECT_TRUE(motivo.startsWith("No se pudo mover la base de datos")) << motivo.toStdString();
  // QZ.ini cannot be written (a folder holds its name): the copy goes away.
  ASSERT_TRUE(QDir().mkdir(QzIni()));
  EXPECT_EQ(Mudanza::MoverBaseDatos(nueva_), ResultadoMover::Fallida);
  EXPECT_EQ(QDir(otra_.path()).entryList(QDir::Files), QStringList());
  // No room in the new folder.
  ASSERT_TRUE(QDir().rmdir(QzIni()));
  const QByteArray qz = ansi::Codificar(CarpetaApp) + "\r\n";
  Escribir(QzIni(), qz);
  ArchivoBd::FijarEspacioLibreDePrueba([](const QString&) { return qint64(1000); });
  EXPECT_EQ(Mudanza::MoverBaseDatos(nueva_), ResultadoMover::Fallida);
  ArchivoBd::FijarEspacioLibreDePrueba(nullptr);
  EXPECT_EQ(Bytes(QzIni()), qz);
  EXPECT_EQ(Bytes(base_.RutaBd()), original_);
  EXPECT_EQ(CarpetaDatos, CarpetaApp);
}

}  // namespace
