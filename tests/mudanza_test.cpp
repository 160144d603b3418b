// The data folder moved only after the copy and QZ.ini are sure, never onto
// itself, never to a path QZ.ini cannot hold; a failure leaves everything as
// it was.
#include "core/mudanza.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/archivobd.h"
#include "core/funccarga.h"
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

// A move killed right after each of its steps, then a start: QZ.ini always
// names a folder that holds the whole database, the other folder keeps
// nothing of the move, and the event log's line says which way it went.
TEST_F(Mover, UnaMudanzaMatadaEnCadaPasoSeTerminaOSeDeshaceAlArrancar) {
  using Mudanza::PasoMudanza;
  struct Caso {
    PasoMudanza paso;
    bool terminada;  // the start finishes it (or gives it up)
  } casos[] = {{PasoMudanza::Copiada, false}, {PasoMudanza::EnSuLugar, true}, {PasoMudanza::QzEscrito, true}};
  const QString vieja = CarpetaApp;
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.paso));
    bd::CerrarTodas();
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      Mudanza::FijarPasoDePrueba([&](PasoMudanza p) {
        if (p == c.paso) ::raise(SIGKILL);
      });
      Mudanza::MoverBaseDatos(nueva_);
      ::_exit(3);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
    ASSERT_TRUE(QFile::exists(base_.Carpeta() + "/" + Mudanza::kMarcaMudanza));

    // The next start.
    CarpetaDatos.clear();
    const QString linea = Mudanza::TerminarMudanzaPendiente();
    const QString datos = c.terminada ? otra_.path() : base_.Carpeta();
    const QString resto = c.terminada ? base_.Carpeta() : otra_.path();
    EXPECT_EQ(CarpetaDatos, c.terminada ? nueva_ : vieja);
    EXPECT_EQ(FuncCarga::LeerCarpetaDatos(), c.terminada ? nueva_ : vieja);
    EXPECT_EQ(Bytes(datos + "/data.mdb"), original_);
    EXPECT_FALSE(QFile::exists(resto + "/data.mdb"));
    EXPECT_FALSE(QFile::exists(otra_.path() + "/data.mdb.nuevo"));
    EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/" + Mudanza::kMarcaMudanza));
    EXPECT_EQ(linea, c.terminada ? "El cambio de carpeta de datos había quedado a medias: se terminó, los datos están "
                                   "en " +
                                       nueva_ + "."
                                 : "El cambio de carpeta de datos a " + nueva_ +
                                       " había quedado a medias: se deshizo, los datos siguen en " + vieja + ".");
    // The program opens the database QZ.ini names.
    QString motivo;
    EXPECT_TRUE(bd::conexion::Abrir(datos + "/data.mdb", &motivo)) << motivo.toStdString();
    bd::CerrarTodas();
    // Back to the start for the next case.
    if (c.terminada) {
      ASSERT_TRUE(QFile::rename(datos + "/data.mdb", resto + "/data.mdb"));
      QFile::remove(QzIni());
    }
    CarpetaDatos = vieja;
    // A start with nothing half done says nothing.
    EXPECT_EQ(Mudanza::TerminarMudanzaPendiente(), QString());
    EXPECT_EQ(CarpetaDatos, vieja);
  }
}

// A log of committed pages beside the file before a move (or a compaction):
// one a crash left is the file's own and is folded in; only one another
// program is using is said to be another program's, and a fold that cannot
// be written says what happened.
TEST_F(Mover, UnRegistroPendienteSeVuelcaYSoloElQueOtroUsaEsDeOtroPrograma) {
  const QString ruta = base_.RutaBd();
  const QByteArray r = QFile::encodeName(ruta);
  {
    // Committed and left in the log, as a crash leaves it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(r.constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE marca_prueba (x); "
                           "INSERT INTO marca_prueba VALUES (42);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
  }
  ASSERT_GT(ArchivoBd::Tamano(ruta + "-wal"), 0);
  const auto motivo = [&]() -> QString {
    try {
      ArchivoBd::ExigirSinRegistroPendiente(ruta);
    } catch (const std::exception& e) {
      return QString::fromUtf8(e.what());
    }
    return {};
  };

  // Another program reading through the log.
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open(r.constData(), &otro), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_prepare_v2(otro, "SELECT x FROM marca_prueba", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_TRUE(motivo().contains("está abierta en otro programa")) << motivo().toStdString();
  sqlite3_finalize(st);
  sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_db_config(otro, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(otro);
  ASSERT_GT(ArchivoBd::Tamano(ruta + "-wal"), 0);

  // Nobody uses it: it is folded in, and the file alone is the database.
  EXPECT_EQ(motivo(), QString());
  EXPECT_LE(ArchivoBd::Tamano(ruta + "-wal"), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(r.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT x FROM marca_prueba", -1, &st, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 42);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

}  // namespace
