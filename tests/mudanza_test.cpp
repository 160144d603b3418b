// The data folder moved only after the copy and QZ.ini are sure, never onto
// itself, never to a path QZ.ini cannot hold, never onto a folder another copy
// works on; what the new folder held of a database is set aside, never folded
// into the moved file; a failure leaves everything as it was.
#include "core/mudanza.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "core/archivobd.h"
#include "core/funccarga.h"
#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/reloj.h"
#include "platform/rutas.h"
#include "platform/sistema.h"
#include "tests/support/archivos_prueba.h"
#include "tests/support/basedatos.h"

namespace {

using Mudanza::ResultadoMover;

// The engine's whole check of a file and the rows of each of its tables, as
// one text ("ok" first when the check passes), read without writing.
QString Estado(const QString& ruta) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "no abre";
  }
  bd::conexion::RegistrarFunciones(db);
  const auto filas = [&](const QString& sql) {
    QStringList r;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
      return QStringList{QString::fromUtf8(sqlite3_errmsg(db))};
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      r << QString::fromUtf8(sqlite3_column_text(st, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                                                        : "");
    if (rc != SQLITE_DONE) r << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return r;
  };
  QStringList partes = filas("PRAGMA integrity_check");
  for (const QString& t : filas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
    partes << t + "=" + filas("SELECT count(*) FROM \"" + t + "\"").join(",");
  sqlite3_close(db);
  return partes.join(" ");
}

// Runs `sql` on a database file in write-ahead-log mode and closes it
// leaving what it committed in the log, as a crash, or a copy still running,
// leaves it.
void DejarEnElRegistro(const QString& archivo, const char* sql) {
  const QByteArray r = QFile::encodeName(archivo);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(r.constData(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  ASSERT_GT(ArchivoBd::Tamano(archivo + "-wal"), 0);
}

// Another program's database in the folder, with its last rows only in the
// log: a log that the engine would read into any data.mdb beside it. Without
// the file, only the log and its index stay.
void BaseAjena(const QString& carpeta, bool conArchivo) {
  DejarEnElRegistro(carpeta + "/data.mdb",
                    "PRAGMA journal_mode=WAL; CREATE TABLE ajena (x); INSERT INTO ajena VALUES (1);"
                    "PRAGMA wal_checkpoint(TRUNCATE); INSERT INTO ajena VALUES (2), (3);");
  if (!conArchivo) {
    ASSERT_TRUE(QFile::remove(carpeta + "/data.mdb"));
  }
}

// The files of a folder (and of its folders, by relative path) with their bytes.
std::map<QString, QByteArray> Contenido(const QString& carpeta) {
  std::map<QString, QByteArray> c;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    c[QDir(carpeta).relativeFilePath(f)] = Bytes(f);
  }
  return c;
}

// A move to `nueva` in a child process killed right after `paso`, or, with
// none, once the move has ended and its message is up, unanswered.
void MudanzaMatada(const QString& nueva, std::optional<Mudanza::PasoMudanza> paso) {
  bd::CerrarTodas();
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    Mudanza::FijarPasoDePrueba([&](Mudanza::PasoMudanza p) {
      if (p == paso) ::raise(SIGKILL);
    });
    QString motivo;
    if (Mudanza::MoverBaseDatos(nueva, &motivo) == ResultadoMover::Movida && !paso && !motivo.isEmpty())
      ::raise(SIGKILL);
    ::_exit(3);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
}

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
    MudanzaMatada(nueva_, c.paso);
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

// A folder that already holds a database (another program's, or one an
// earlier run left), or only its log and the log's index: the moved file is
// never read together with them. They are set aside whole in a folder named
// for the move, the desk is told where, and the moved file opens as it was,
// every row there, also at the next start.
TEST_F(Mover, LoQueLaCarpetaNuevaTeniaDeUnaBaseQuedaApartadoYNoSeMezcla) {
  {
    bd::Bd b("prueba");
    bd::Uso u(b);
    b.Execute("INSERT INTO tblLogs (descrip) VALUES ('antes de mudarse')");
  }
  bd::CerrarTodas();
  const QString antes = Estado(base_.RutaBd());
  ASSERT_TRUE(antes.startsWith("ok ")) << antes.toStdString();
  reloj::Fijar([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30, 5)); });
  for (const bool conArchivo : {true, false}) {
    SCOPED_TRACE(conArchivo);
    QTemporaryDir carpeta;
    BaseAjena(carpeta.path(), conArchivo);
    original_ = Bytes(base_.RutaBd());
    const auto ajenos = Contenido(carpeta.path());
    QString motivo;
    ASSERT_EQ(Mudanza::MoverBaseDatos(rutas::DePrograma(carpeta.path()), &motivo), ResultadoMover::Movida)
        << motivo.toStdString();

    // The moved file alone, beside the other database's files, byte for
    // byte, under their own names in a folder of their own.
    const QString apartado = "Datos apartados 2026-12-14 10.30.05";
    std::map<QString, QByteArray> esperado{{"data.mdb", original_}};
    for (const auto& [nombre, bytes] : ajenos) esperado[apartado + "/" + nombre] = bytes;
    EXPECT_EQ(Contenido(carpeta.path()), esperado);
    EXPECT_EQ(motivo,
              "La carpeta elegida ya tenía una Base de Datos (o archivos de una): no se mezcló con la que "
              "se movió ni se borró; quedó aparte, en la carpeta \"" +
                  apartado + "\" dentro de " + carpeta.path() + ".");
    // The moved file is whole, and so it stays once the next start has
    // opened it as the program does and closed it.
    EXPECT_EQ(Estado(carpeta.path() + "/data.mdb"), antes);
    QString error;
    ASSERT_TRUE(bd::conexion::Abrir(carpeta.path() + "/data.mdb", &error)) << error.toStdString();
    bd::CerrarTodas();
    EXPECT_EQ(Estado(carpeta.path() + "/data.mdb"), antes);
    // Set aside with its log, the other database keeps its last rows.
    if (conArchivo) {
      EXPECT_EQ(Estado(carpeta.path() + "/" + apartado + "/data.mdb"), "ok ajena=3");
    }

    // Back to the first folder for the next case.
    ASSERT_TRUE(QFile::rename(carpeta.path() + "/data.mdb", base_.RutaBd()));
    QFile::remove(QzIni());
    CarpetaDatos = CarpetaApp;
    bd::conexion::FijarArchivo(base_.RutaBd());
  }
  reloj::Fijar({});
}

// A folder whose single-copy lock another copy holds (it works there): the
// move is refused with its own message, and nothing moves or changes on
// either side.
TEST_F(Mover, UnaCarpetaDondeTrabajaOtraCopiaSeRechazaSinTocarNada) {
  BaseAjena(otra_.path(), true);
  // The other copy, holding the lock through a file of its own.
  plataforma::SistemaLinux otraCopia;
  ASSERT_EQ(otraCopia.TomarCandado(otra_.path()).estado, plataforma::Candado::Estado::Tomado);
  const auto suyos = Contenido(otra_.path());
  QString motivo;
  EXPECT_EQ(Mudanza::MoverBaseDatos(nueva_, &motivo), ResultadoMover::EnUso);
  EXPECT_EQ(motivo, "La carpeta elegida para los datos (" + otra_.path() +
                        ") la está usando otra copia del programa: no se puede poner allí esta Base de Datos. Cierre "
                        "esa copia y vuelva a elegir la carpeta en Configuración. Los datos no se movieron.");
  EXPECT_EQ(Contenido(otra_.path()), suyos);
  EXPECT_EQ(Bytes(base_.RutaBd()), original_);
  EXPECT_FALSE(QFile::exists(QzIni()));
  EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/" + Mudanza::kMarcaMudanza));
  EXPECT_EQ(CarpetaDatos, CarpetaApp);
  // Its lock is still its own.
  plataforma::SistemaLinux tercera;
  EXPECT_EQ(tercera.TomarCandado(otra_.path()).estado, plataforma::Candado::Estado::OtraCopia);

  // Once that copy has ended, the move goes (its database set aside), and the
  // lock the move took is let go.
  otraCopia.SoltarCandado();
  ASSERT_EQ(Mudanza::MoverBaseDatos(nueva_, &motivo), ResultadoMover::Movida) << motivo.toStdString();
  EXPECT_EQ(Bytes(otra_.path() + "/data.mdb"), original_);
  EXPECT_FALSE(QFile::exists(otra_.path() + "/data.mdb.lock"));
  EXPECT_EQ(tercera.TomarCandado(otra_.path()).estado, plataforma::Candado::Estado::Tomado);
}

// A move killed once the new folder's database was set aside, or once the
// copy took its place: the start gives the first up (the other database's
// files back where they were, nothing to tell) and finishes the second (they
// stay aside, and the event log's line and the desk are told where).
TEST_F(Mover, UnaMudanzaMatadaConLaCarpetaNuevaApartadaDevuelveOConservaLoSuyo) {
  using Mudanza::PasoMudanza;
  BaseAjena(otra_.path(), true);
  const auto suyos = Contenido(otra_.path());
  for (const PasoMudanza paso : {PasoMudanza::Apartada, PasoMudanza::EnSuLugar}) {
    SCOPED_TRACE(int(paso));
    MudanzaMatada(nueva_, paso);

    const QString linea = Mudanza::TerminarMudanzaPendiente();
    if (paso == PasoMudanza::Apartada) {
      EXPECT_TRUE(linea.contains("se deshizo")) << linea.toStdString();
      // The lock file the killed move left means nothing.
      auto ahora = Contenido(otra_.path());
      ahora.erase("data.mdb.lock");
      EXPECT_EQ(ahora, suyos);
      EXPECT_EQ(Bytes(base_.RutaBd()), original_);
      EXPECT_EQ(Mudanza::AvisoPendiente(), QString());
      EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/" + Mudanza::kMarcaMudanza));
      continue;
    }
    EXPECT_EQ(Bytes(otra_.path() + "/data.mdb"), original_);
    const QStringList apartados = QDir(otra_.path()).entryList({"Datos apartados *"}, QDir::Dirs);
    ASSERT_EQ(apartados.size(), 1);
    for (const auto& [nombre, bytes] : suyos)
      EXPECT_EQ(Bytes(otra_.path() + "/" + apartados[0] + "/" + nombre), bytes) << nombre.toStdString();
    EXPECT_TRUE(linea.contains("se terminó") && linea.contains(apartados[0])) << linea.toStdString();
    EXPECT_TRUE(Mudanza::AvisoPendiente().contains(apartados[0])) << Mudanza::AvisoPendiente().toStdString();
  }
}

// What a move leaves aside in the new folder is named in the event log and
// told to the desk at every start until the desk has answered it: after a
// start that gives the move up and cannot put the other database's files
// back (a data.mdb is in their place again), and after a move that ended
// with its message up when the program was killed. A start killed with the
// message up tells it again too.
TEST_F(Mover, LoQueQuedoApartadoSeDiceEnCadaArranqueHastaQueSeResponde) {
  reloj::Fijar([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30, 5)); });
  const QString apartado = "Datos apartados 2026-12-14 10.30.05";
  const QString vieja = CarpetaApp;
  struct Caso {
    std::optional<Mudanza::PasoMudanza> paso;  // killed after it; none: moved, with the message up
    QByteArray otraBase;                       // a data.mdb put in the new folder before the start
    QString mensaje;
  } casos[] = {
      {Mudanza::PasoMudanza::Apartada, "otra base",
       "Lo que esa carpeta ya tenía de una Base de Datos no pudo volver a su lugar, porque allí hay otra (o "
       "archivos de una): quedó aparte, en la carpeta \"%1\" dentro de %2."},
      {std::nullopt,
       {},
       "La carpeta elegida ya tenía una Base de Datos (o archivos de una): no se mezcló con la que se movió ni se "
       "borró; quedó aparte, en la carpeta \"%1\" dentro de %2."},
  };
  for (const Caso& c : casos) {
    const bool movida = !c.paso;
    SCOPED_TRACE(movida);
    QTemporaryDir carpeta;
    const QString nueva = rutas::DePrograma(carpeta.path());
    BaseAjena(carpeta.path(), true);
    const auto suyos = Contenido(carpeta.path());
    MudanzaMatada(nueva, c.paso);
    if (!c.otraBase.isEmpty()) Escribir(carpeta.path() + "/data.mdb", c.otraBase);

    QString esperado = QString(c.mensaje).arg(apartado, carpeta.path());
    if (!movida)
      esperado = "El cambio de carpeta de datos a " + nueva +
                 " había quedado a medias: se deshizo, los datos siguen en " + vieja + ". " + esperado;
    for (int arranque = 0; arranque < 2; ++arranque) {
      CarpetaDatos.clear();
      EXPECT_EQ(Mudanza::TerminarMudanzaPendiente(), esperado) << arranque;
      EXPECT_EQ(Mudanza::AvisoPendiente(), esperado) << arranque;
      EXPECT_EQ(CarpetaDatos, movida ? nueva : vieja);
      EXPECT_EQ(Bytes((movida ? carpeta.path() : base_.Carpeta()) + "/data.mdb"), original_);
      for (const auto& [nombre, bytes] : suyos)
        EXPECT_EQ(Bytes(carpeta.path() + "/" + apartado + "/" + nombre), bytes) << nombre.toStdString();
    }
    if (!c.otraBase.isEmpty()) {
      EXPECT_EQ(Bytes(carpeta.path() + "/data.mdb"), c.otraBase);
    }
    EXPECT_FALSE(QFile::exists(carpeta.path() + "/data.mdb.nuevo"));

    // Answered: the next start says nothing.
    Mudanza::AvisoLeido();
    EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/" + Mudanza::kMarcaMudanza));
    EXPECT_EQ(Mudanza::TerminarMudanzaPendiente(), QString());
    EXPECT_EQ(Mudanza::AvisoPendiente(), QString());
  }
  reloj::Fijar({});
}

// A log of committed pages beside the file before a move (or a compaction):
// one a crash left is the file's own and is folded in; only one another
// program is using is said to be another program's, and a fold that cannot
// be written says what happened.
TEST_F(Mover, UnRegistroPendienteSeVuelcaYSoloElQueOtroUsaEsDeOtroPrograma) {
  const QString ruta = base_.RutaBd();
  const QByteArray r = QFile::encodeName(ruta);
  // Committed and left in the log, as a crash leaves it.
  DejarEnElRegistro(ruta,
                    "PRAGMA journal_mode=WAL; CREATE TABLE marca_prueba (x); INSERT INTO marca_prueba VALUES (42);");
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
