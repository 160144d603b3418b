// The database file at shutdown: the compacted copy checked before it
// replaces anything, Backup.dat as the database before the last successful
// compaction, a failure at each step leaving a database that opens, the
// compaction skipped without room; the data folder moved only after the copy
// and QZ.ini are sure, never onto itself, never to a path QZ.ini cannot hold.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

#include "core/funccarga.h"
#include "core/funccontrols.h"
#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/rutas.h"
#include "tests/support/basedatos.h"

namespace {

using FuncControls::PasoCompactar;
using FuncControls::ResultadoCompactar;
using FuncControls::ResultadoMover;

const QDateTime kAhora(QDate(2024, 3, 5), QTime(9, 7, 3));

QByteArray Bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString& ruta, const QByteArray& b) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(b);
}

QStringList Sobrantes(const QString& carpeta) {
  return QDir(carpeta).entryList({"Temporal_*", "*.nuevo", "*-wal", "*-shm", "*-journal"}, QDir::Files | QDir::Hidden);
}

// Opens as the program does at its next start and counts the log rows.
qint64 FilasAlAbrir(const QString& ruta) {
  bd::CerrarTodas();
  if (!bd::conexion::Abrir(ruta)) return -1;
  bd::Bd b("prueba");
  bd::Uso uso(b);
  const qint64 n = b.Escalar("SELECT COUNT(*) FROM tblLogs").Entero();
  bd::CerrarTodas();
  return n;
}

class Compactacion : public ::testing::Test {
 protected:
  void SetUp() override {
    // A log of some size, half of it deleted: pages the compaction gives back.
    base_.Ejecutar(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
        "INSERT INTO tblLogs (orden, fecha, hora, descrip) "
        "SELECT i, '2024-03-01', '10:00:00', printf('línea %d de una descripción bastante larga', i) FROM n");
    base_.Ejecutar("DELETE FROM tblLogs WHERE orden % 2 = 0");
    Escribir(Backup(), "copia de la vez anterior");
  }
  void TearDown() override {
    FuncControls::FijarFallaDePrueba(nullptr);
    FuncControls::FijarEspacioLibreDePrueba(nullptr);
  }
  // The database as it is on the disk with every handle closed.
  QByteArray Antes() {
    bd::CerrarTodas();
    return Bytes(base_.RutaBd());
  }
  QString Backup() const { return base_.Carpeta() + "/Backup.dat"; }
  FuncControls::Compactacion Compactar() { return FuncControls::CompactarArchivo(base_.RutaBd(), base_.Carpeta(), kAhora); }

  BaseDatosPrueba base_;
};

TEST(NombreTemporal, NumerosSinCerosALaIzquierda) {
  EXPECT_EQ(FuncControls::NombreTemporal(kAhora), "Temporal_597_3.mdb");
  EXPECT_EQ(FuncControls::NombreTemporal(QDateTime(QDate(2024, 12, 25), QTime(23, 59, 59))),
            "Temporal_252359_59.mdb");
  EXPECT_EQ(FuncControls::NombreTemporal(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0))), "Temporal_100_0.mdb");
}

TEST_F(Compactacion, LaCopiaComprobadaReemplazaYBackupEsLaBaseDeAntes) {
  const QByteArray antes = Antes();
  // A copy left by a compaction that never ended goes too.
  Escribir(base_.Carpeta() + "/Temporal_31815_2.mdb", "a medias");
  const FuncControls::Compactacion c = Compactar();
  ASSERT_EQ(c.resultado, ResultadoCompactar::Hecha) << c.motivo.toStdString();
  EXPECT_EQ(Bytes(Backup()), antes);
  EXPECT_LT(QFileInfo(base_.RutaBd()).size(), antes.size());
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
  // Client data: the compacted file stays the owner's only, as it was.
  EXPECT_EQ(QFileInfo(base_.RutaBd()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  QString problema;
  EXPECT_TRUE(FuncControls::ComprobarArchivo(base_.RutaBd(), &problema)) << problema.toStdString();
  EXPECT_EQ(FilasAlAbrir(base_.RutaBd()), 2000);
  // One generation: the next compaction keeps only the file before it.
  const QByteArray segunda = Antes();
  ASSERT_EQ(Compactar().resultado, ResultadoCompactar::Hecha);
  EXPECT_EQ(Bytes(Backup()), segunda);
}

TEST_F(Compactacion, UnaFallaEnCadaPasoDejaUnaBaseQueAbre) {
  struct Caso {
    PasoCompactar paso;
    bool yaCompactada;
  } casos[] = {{PasoCompactar::Copia, false},
               {PasoCompactar::Comprobacion, false},
               {PasoCompactar::Respaldo, false},
               {PasoCompactar::Reemplazo, false},
               {PasoCompactar::Rotacion, true}};
  const QString backupNuevo = base_.Carpeta() + "/Backup.dat.nuevo";
  for (const Caso& caso : casos) {
    SCOPED_TRACE(int(caso.paso));
    const QByteArray antes = Antes();
    const QByteArray backupAntes = Bytes(Backup());
    FuncControls::FijarFallaDePrueba([&](PasoCompactar p) {
      if (p == caso.paso) throw std::runtime_error("falla de prueba");
    });
    const FuncControls::Compactacion c = Compactar();
    // Once the compacted copy took data.mdb's place, what failed is the
    // backup, and the file as it was is kept under its working name.
    EXPECT_EQ(c.resultado, caso.yaCompactada ? ResultadoCompactar::SinRespaldo : ResultadoCompactar::Fallida);
    EXPECT_TRUE(c.motivo.contains("falla de prueba"));
    // The backup is never touched by a compaction that did not end.
    EXPECT_EQ(Bytes(Backup()), backupAntes);
    if (caso.yaCompactada) {
      EXPECT_LT(QFileInfo(base_.RutaBd()).size(), antes.size());
      EXPECT_EQ(Bytes(backupNuevo), antes);
      QFile::remove(backupNuevo);
    } else {
      EXPECT_EQ(Bytes(base_.RutaBd()), antes);
    }
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
    EXPECT_EQ(FilasAlAbrir(base_.RutaBd()), 2000);
    FuncControls::FijarFallaDePrueba(nullptr);
    bd::conexion::Abrir(base_.RutaBd());
  }
}

TEST_F(Compactacion, UnaCopiaDanadaNoReemplazaNada) {
  const QByteArray antes = Antes();
  const QString temporal = base_.Carpeta() + "/" + FuncControls::NombreTemporal(kAhora);
  FuncControls::FijarFallaDePrueba([&](PasoCompactar p) {
    if (p != PasoCompactar::Comprobacion) return;
    // Pages in the middle of the copy overwritten, as a bad disk would.
    QFile f(temporal);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() / 2);
    f.write(QByteArray(8192, '\xA5'));
  });
  const FuncControls::Compactacion c = Compactar();
  EXPECT_EQ(c.resultado, ResultadoCompactar::Danada);
  EXPECT_TRUE(c.motivo.contains("comprobación")) << c.motivo.toStdString();
  EXPECT_EQ(Bytes(base_.RutaBd()), antes);
  EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
  EXPECT_FALSE(QFile::exists(temporal));
}

TEST_F(Compactacion, SinLugarNoSeIntentaNada) {
  const QByteArray antes = Antes();
  const qint64 tam = antes.size();
  FuncControls::FijarEspacioLibreDePrueba([&](const QString&) { return tam; });
  const FuncControls::Compactacion c = Compactar();
  EXPECT_EQ(c.resultado, ResultadoCompactar::SinEspacio);
  EXPECT_EQ(Bytes(base_.RutaBd()), antes);
  EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
}

TEST_F(Compactacion, OtroProgramaConLaBaseAbiertaLaDejaComoEsta) {
  // Another program keeps pages it wrote in the database's log.
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open_v2(base_.RutaBd().toUtf8().constData(), &otro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  bd::conexion::RegistrarFunciones(otro);
  ASSERT_EQ(sqlite3_exec(otro, "PRAGMA journal_mode=WAL; INSERT INTO tblLogs (orden, descrip) VALUES (99999, 'otro')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const FuncControls::Compactacion c = Compactar();
  EXPECT_EQ(c.resultado, ResultadoCompactar::Fallida);
  EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
  sqlite3_close(otro);
  EXPECT_EQ(FilasAlAbrir(base_.RutaBd()), 2001);
}

// ---------------------------------------------------------------- data folder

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
  ASSERT_EQ(FuncControls::MoverBaseDatos(nueva_, &motivo), ResultadoMover::Movida) << motivo.toStdString();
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
    EXPECT_EQ(FuncControls::MoverBaseDatos(carpeta), ResultadoMover::MismaCarpeta);
    EXPECT_EQ(Bytes(base_.RutaBd()), original_);
    EXPECT_FALSE(QFile::exists(QzIni()));
  }
}

TEST_F(Mover, RechazaLoQueQzIniNoPuedeGuardar) {
  EXPECT_TRUE(FuncControls::CarpetaDatosValida("\\home\\salón\\Peluquería Año"));
  const QString carpetas[] = {nueva_ + "\\数据", nueva_ + "\\Ελένη", nueva_ + "\nC:\\otra", QString()};
  for (const QString& carpeta : carpetas) {
    SCOPED_TRACE(carpeta.toStdString());
    QString motivo;
    EXPECT_EQ(FuncControls::MoverBaseDatos(carpeta, &motivo), ResultadoMover::Rechazada);
    EXPECT_TRUE(motivo.contains("no se movieron")) << motivo.toStdString();
    EXPECT_EQ(Bytes(base_.RutaBd()), original_);
    EXPECT_FALSE(QFile::exists(QzIni()));
    EXPECT_EQ(CarpetaDatos, CarpetaApp);
  }
}

TEST_F(Mover, UnaFallaDejaTodoComoEstaba) {
  // The new folder does not exist.
  QString motivo;
  EXPECT_EQ(FuncControls::MoverBaseDatos(nueva_ + "\\no-existe", &motivo), ResultadoMover::Fallida);
  EXPECT_TRUE(motivo.startsWith("No se pudo mover la base de datos")) << motivo.toStdString();
  // QZ.ini cannot be written (a folder holds its name): the copy goes away.
  ASSERT_TRUE(QDir().mkdir(QzIni()));
  EXPECT_EQ(FuncControls::MoverBaseDatos(nueva_), ResultadoMover::Fallida);
  EXPECT_EQ(QDir(otra_.path()).entryList(QDir::Files), QStringList());
  // No room in the new folder.
  ASSERT_TRUE(QDir().rmdir(QzIni()));
  const QByteArray qz = ansi::Codificar(CarpetaApp) + "\r\n";
  Escribir(QzIni(), qz);
  FuncControls::FijarEspacioLibreDePrueba([](const QString&) { return qint64(1000); });
  EXPECT_EQ(FuncControls::MoverBaseDatos(nueva_), ResultadoMover::Fallida);
  FuncControls::FijarEspacioLibreDePrueba(nullptr);
  EXPECT_EQ(Bytes(QzIni()), qz);
  EXPECT_EQ(Bytes(base_.RutaBd()), original_);
  EXPECT_EQ(CarpetaDatos, CarpetaApp);
}

}  // namespace
