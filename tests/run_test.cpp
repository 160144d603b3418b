// The start script: a fresh database placed where data.mdb is missing never
// meets the log, its index or the lock of the database that was there before
// (a crash left them); an existing database keeps its side files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void Escribir(const QString& ruta, const QByteArray& bytes, QFileDevice::Permissions permisos = {}) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
  f.write(bytes);
  f.close();
  if (permisos) QFile::setPermissions(ruta, permisos);
}

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
}

// A copy of the repository's script in a tree of its own: the build is a
// script that does nothing and the program one that says it started.
class ScriptArranque : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QString run = Ruta("scripts/run.sh");
    Escribir(run, Leer(QStringLiteral(TREMALO_SOURCE_DIR "/scripts/run.sh")));
    Escribir(Ruta("scripts/build.sh"), "#!/usr/bin/env bash\nexit 0\n");
    Escribir(Ruta("build/shipped/data.mdb"), "base nueva");
    Escribir(Ruta("build/app/tremalo"), "#!/usr/bin/env bash\necho arrancado\n",
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QString Ruta(const QString& n) const { return dir_.filePath(n); }
  QString App(const QString& n) const { return Ruta(QStringLiteral("build/app/") + n); }
  QByteArray Correr() {
    QProcess p;
    p.start(QStringLiteral("bash"), {Ruta("scripts/run.sh")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
  }
  QTemporaryDir dir_;
};

TEST_F(ScriptArranque, UnaBaseNuevaNoHeredaLosArchivosDeLaAnterior) {
  for (const char* lado : {"data.mdb-wal", "data.mdb-shm", "data.mdb-journal", "data.mdb.lock"})
    Escribir(App(QString::fromLatin1(lado)), "de la base que ya no está");
  EXPECT_EQ(Correr(), "arrancado\n");
  EXPECT_EQ(Leer(App("data.mdb")), "base nueva");
  struct stat st {};
  ASSERT_EQ(::stat(App("data.mdb").toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  for (const char* lado : {"data.mdb-wal", "data.mdb-shm", "data.mdb-journal", "data.mdb.lock", "data.mdb.nuevo"})
    EXPECT_FALSE(QFileInfo::exists(App(QString::fromLatin1(lado)))) << lado;
}

TEST_F(ScriptArranque, UnaBaseQueEstaSeQuedaConSuRegistro) {
  Escribir(App("data.mdb"), "la base del salón");
  Escribir(App("data.mdb-wal"), "su registro");
  EXPECT_EQ(Correr(), "arrancado\n");
  EXPECT_EQ(Leer(App("data.mdb")), "la base del salón");
  EXPECT_EQ(Leer(App("data.mdb-wal")), "su registro");
}

}  // namespace
