// The error log: each failure caught at a handler boundary becomes one dated
// line on the standard error and at the end of the log file, which only its
// owner may read, which keeps its newer part when it grows past its bound,
// and whose trouble never becomes a new failure.
#include "platform/errores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using plataforma::FijarArchivoErrores;
using plataforma::kLimiteArchivoErrores;
using plataforma::RegistrarError;

class RegistroErrores : public ::testing::Test {
 protected:
  void SetUp() override {
    ruta_ = dir_.filePath("Errores.log");
    FijarArchivoErrores(ruta_);
  }
  void TearDown() override { FijarArchivoErrores(QString()); }

  QByteArray Leer() {
    QFile f(ruta_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  mode_t Permisos() {
    struct stat st {};
    return ::stat(ruta_.toLocal8Bit().constData(), &st) == 0 ? st.st_mode & 0777 : 0;
  }

  QTemporaryDir dir_;
  QString ruta_;
};

TEST_F(RegistroErrores, CadaErrorEsUnaLineaConFechaYHoraAlFinal) {
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
  testing::internal::CaptureStderr();
  RegistrarError("frmTicket", "UNIQUE constraint failed: tblFact.IdTReal");
  RegistrarError("Temporizador", "la base de datos no está abierta");
  const std::string salida = testing::internal::GetCapturedStderr();
  const QDateTime despues = QDateTime::currentDateTime().addSecs(1);

  const QStringList lineas = QString::fromUtf8(Leer()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 2);
  const QRegularExpression forma(R"(^(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)  (.*)$)");
  const char* esperado[] = {"frmTicket: UNIQUE constraint failed: tblFact.IdTReal",
                            "Temporizador: la base de datos no está abierta"};
  for (int i = 0; i < 2; ++i) {
    const QRegularExpressionMatch m = forma.match(lineas[i]);
    ASSERT_TRUE(m.hasMatch()) << lineas[i].toStdString();
    const QDateTime cuando = QDateTime::fromString(m.captured(1), "yyyy-MM-dd HH:mm:ss");
    EXPECT_GE(cuando, antes.addMSecs(-antes.time().msec()));
    EXPECT_LE(cuando, despues);
    EXPECT_EQ(m.captured(2), QString::fromUtf8(esperado[i]));
    // The same line on the standard error.
    EXPECT_NE(salida.find(lineas[i].toStdString()), std::string::npos);
  }
}

TEST_F(RegistroErrores, SoloSuDuenoPuedeLeerlo) {
  const mode_t mascara = ::umask(0);  // even where the user lets everyone read new files
  RegistrarError("a", "uno");
  ::umask(mascara);
  EXPECT_EQ(Permisos(), 0600u);

  // A log someone opened to others is closed again at the next line.
  ASSERT_TRUE(QFile::setPermissions(
      ruta_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther));
  RegistrarError("b", "dos");
  EXPECT_EQ(Permisos(), 0600u);
  EXPECT_EQ(QString::fromUtf8(Leer()).count('\n'), 2);
}

TEST_F(RegistroErrores, CrecidoPasadoSuLimiteGuardaSuParteMasNueva) {
  {
    QFile f(ruta_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; f.size() <= kLimiteArchivoErrores; ++i)
      f.write(QStringLiteral("2026-01-01 10:00:00  viejo: línea %1\n").arg(i, 6, 10, QChar('0')).toUtf8());
  }
  const QByteArray antes = Leer();
  const QByteArray ultimaVieja = antes.mid(antes.lastIndexOf('\n', antes.size() - 2) + 1);
  RegistrarError("nuevo", "la última");

  const QByteArray despues = Leer();
  EXPECT_LE(despues.size(), kLimiteArchivoErrores);
  EXPECT_GT(despues.size(), kLimiteArchivoErrores / 4);
  EXPECT_TRUE(despues.startsWith("2026-01-01 10:00:00  viejo: línea ")) << despues.left(60).toStdString();
  EXPECT_FALSE(despues.contains("línea 000000"));
  EXPECT_TRUE(despues.contains(ultimaVieja));
  EXPECT_TRUE(despues.endsWith("  nuevo: la última\n"));
  // Below its bound a log only grows.
  RegistrarError("otro", "más");
  EXPECT_TRUE(Leer().startsWith(despues));
}

TEST_F(RegistroErrores, UnaCarpetaDondeNoSePuedeEscribirNoEsUnFalloNuevo) {
  // A data folder that is not a folder, one that does not exist, and (for a
  // user the system checks) one without write permission.
  QFile archivo(dir_.filePath("no_es_carpeta"));
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.close();
  QStringList rutas{dir_.filePath("no_es_carpeta/Errores.log"), dir_.filePath("no/existe/Errores.log")};
  const QString soloLectura = dir_.filePath("solo_lectura");
  ASSERT_TRUE(QDir().mkdir(soloLectura));
  QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::ExeOwner);
  if (::geteuid() != 0) rutas << soloLectura + "/Errores.log";
  for (const QString& r : rutas) {
    FijarArchivoErrores(r);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(RegistrarError("Temporizador", "sin carpeta"));
    // The standard error still gets it.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Temporizador: sin carpeta"), std::string::npos);
    EXPECT_FALSE(QFile::exists(r));
  }
  QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
