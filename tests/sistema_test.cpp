#include "platform/sistema.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <memory>

namespace {

using plataforma::Candado;
using plataforma::Sis;
using Estado = plataforma::Candado::Estado;
using plataforma::SistemaLinux;
using plataforma::SistemaPrueba;
using plataforma::UsarSistema;
using plataforma::VersionSO;

TEST(SistemaLinux, UnaSolaCopiaPorCandado) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  auto primera = std::make_unique<SistemaLinux>();
  EXPECT_EQ(primera->TomarCandado(dir.path()).estado, Estado::Tomado);
  EXPECT_EQ(primera->TomarCandado(dir.path()).estado, Estado::Tomado);  // keeps the lock it took
  EXPECT_TRUE(QFileInfo(dir.filePath("data.mdb.lock")).isFile());       // beside data.mdb

  {
    SistemaLinux segunda;
    EXPECT_EQ(segunda.TomarCandado(dir.path()).estado, Estado::OtraCopia);
    EXPECT_EQ(segunda.TomarCandado(dir.path()).estado, Estado::OtraCopia);
    // Another data folder is another salon's: its copy runs.
    QTemporaryDir otra;
    EXPECT_EQ(segunda.TomarCandado(otra.path()).estado, Estado::Tomado);
  }
  EXPECT_EQ(primera->TomarCandado(dir.path()).estado, Estado::Tomado);

  primera.reset();  // the first copy ends
  SistemaLinux tercera;
  EXPECT_EQ(tercera.TomarCandado(dir.path()).estado, Estado::Tomado);
}

// Only a live copy holding the lock is a running copy: what the file holds
// says nothing, and a copy that dies, however it dies, leaves nothing held.
TEST(SistemaLinux, SoloUnaCopiaVivaEstaEnEjecucion) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("data.mdb.lock");
  const QByteArray contenidos[] = {
      QByteArray(),                                 // empty
      QByteArray("4242\ntremalo\notra-maquina\n"),  // another host's copy, long gone
      QByteArray("\xff\xfe\x00\x01 basura", 11),    // unreadable text
  };
  for (const QByteArray& c : contenidos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c);
    f.close();
    SistemaLinux s;
    EXPECT_EQ(s.TomarCandado(dir.path()).estado, Estado::Tomado) << c.toHex().toStdString();
  }

  // A copy in another process holds it; the system releases it when that
  // process is killed, and the file it leaves behind is no obstacle.
  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  const QByteArray r = QFile::encodeName(ruta);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    const int fd = ::open(r.constData(), O_RDWR | O_CREAT, 0644);
    const char listo = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? '1' : '0';
    (void)!::write(tubo[1], &listo, 1);
    for (;;) ::pause();
  }
  char listo = 0;
  ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
  ::close(tubo[0]);
  ::close(tubo[1]);
  ASSERT_EQ(listo, '1');
  SistemaLinux s;
  EXPECT_EQ(s.TomarCandado(dir.path()).estado, Estado::OtraCopia);
  ::kill(hijo, SIGKILL);
  ::waitpid(hijo, nullptr, 0);
  EXPECT_TRUE(QFile::exists(ruta));
  EXPECT_EQ(s.TomarCandado(dir.path()).estado, Estado::Tomado);
}

// Any other trouble with the lock is said as what it is, never as a running
// copy.
TEST(SistemaLinux, UnProblemaDelCandadoSeDiceComoEs) {
  QTemporaryDir dir;
  SistemaLinux s;
  // A data folder that does not exist holds no copy; the database open
  // reports it.
  EXPECT_EQ(s.TomarCandado(dir.filePath("no/existe")).estado, Estado::SinCarpeta);

  ASSERT_TRUE(QDir(dir.path()).mkdir("data.mdb.lock"));
  Candado c = s.TomarCandado(dir.path());
  EXPECT_EQ(c.estado, Estado::Fallo);
  EXPECT_TRUE(c.problema.contains(dir.filePath("data.mdb.lock"))) << c.problema.toStdString();
  EXPECT_TRUE(c.problema.contains("hay una carpeta con ese nombre")) << c.problema.toStdString();

  // A folder this user may not write (the system lets its administrator
  // write anywhere, so only another user sees it).
  QTemporaryDir soloLectura;
  QFile::setPermissions(soloLectura.path(), QFile::ReadOwner | QFile::ExeOwner);
  if (::geteuid() != 0) {
    c = s.TomarCandado(soloLectura.path());
    EXPECT_EQ(c.estado, Estado::Fallo);
    EXPECT_TRUE(c.problema.contains("no hay permiso")) << c.problema.toStdString();
  }
  QFile::setPermissions(soloLectura.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  struct Caso {
    int error;
    const char* motivo;
  } casos[] = {
      {EACCES, "no hay permiso para crearlo ni para abrirlo"},
      {EROFS, "la carpeta de datos es de solo lectura"},
      {ENOSPC, "el disco de la carpeta de datos está lleno"},
      {EDQUOT, "el disco de la carpeta de datos está lleno"},
      {ENOLCK, "no admite bloqueos"},
      {EIO, "error 5 del sistema"},
  };
  for (const Caso& k : casos) {
    const QString m = SistemaLinux::ProblemaCandado("/datos/data.mdb.lock", k.error);
    EXPECT_TRUE(m.startsWith("No se puede usar el archivo de bloqueo \"/datos/data.mdb.lock\": ")) << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8(k.motivo))) << m.toStdString();
    EXPECT_FALSE(m.contains("ejecución"));
  }
}

TEST(SistemaLinux, Hechos) {
  SistemaLinux s;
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

// The lock file is the owner's alone (an earlier version's file too), and a
// copy that ends normally removes it; the next copy makes it again and holds
// the others off as before.
TEST(SistemaLinux, ElCandadoEsDelDuenoYSeBorraAlTerminar) {
  QTemporaryDir dir;
  const QString ruta = dir.path() + "/" + plataforma::kArchivoCandado;
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0644), 0);
  auto primera = std::make_unique<SistemaLinux>();
  ASSERT_EQ(primera->TomarCandado(dir.path()).estado, Estado::Tomado);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  SistemaLinux segunda;
  EXPECT_EQ(segunda.TomarCandado(dir.path()).estado, Estado::OtraCopia);

  primera->SoltarCandado();
  EXPECT_FALSE(QFile::exists(ruta));
  primera.reset();
  EXPECT_EQ(segunda.TomarCandado(dir.path()).estado, Estado::Tomado);
  ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  SistemaLinux tercera;
  EXPECT_EQ(tercera.TomarCandado(dir.path()).estado, Estado::OtraCopia);
  // A copy that does not hold it leaves it alone.
  tercera.SoltarCandado();
  EXPECT_TRUE(QFile::exists(ruta));
}

}  // namespace
