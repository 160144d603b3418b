// Start of the program: second instance, installer leftovers, the system
// checks in their fixed order, and the data folder from QZ.ini.
#include "core/funclang.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "core/bitacora.h"
#include "core/frmaguarde.h"
#include "core/frmprincipal.h"
#include "core/funccarga.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/inicio.h"
#include "core/modss.h"
#include "core/modunzip.h"
#include "core/mudanza.h"
#include "core/pilaforms.h"
#include "core/puestaaldia.h"
#include "core/sesion_pantalla.h"
#include "movies/pelimenu.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/rutas.h"
#include "platform/sistema.h"
#include "platform/trabajoaparte.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/compuerta.h"
#include "tests/support/espera.h"
#include "tests/support/limite_archivos.h"
#include "tests/support/ventana_demo.h"

namespace {

using plataforma::MensajesMostrados;

// Writes over the first page of a table's tree, as a failing disk or a
// foreign log read into the file would: the file still opens, and reading
// that table fails as damaged.
void DanarTabla(const QString& ruta, const char* tabla) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                               "WHERE name = ?",
                               -1, &st, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(st, 1, tabla, -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  const qint64 pagina = sqlite3_column_int64(st, 0), tamano = sqlite3_column_int64(st, 1);
  sqlite3_finalize(st);
  sqlite3_close(db);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek((pagina - 1) * tamano));
  f.write(QByteArray(int(tamano), char(0xA5)));
}

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lets the works apart end and hands their answers to the screen's thread
// here, outside the event loop: the end of the program, thrown in test mode,
// must not cross the loop's own frames. True when the program ended.
bool EntregarLoApartado() {
  plataforma::PoolDeEsperas().waitForDone();
  QThreadPool::globalInstance()->waitForDone();
  try {
    QCoreApplication::sendPostedEvents();
  } catch (const plataforma::FinDelPrograma&) {
    return true;
  }
  return false;
}

class Arranque : public ::testing::Test {
 protected:
  void SetUp() override {
    bd::CerrarTodas();
    sis_.carpeta = dir_.path();
    sis_.pantalla = {1024, 768};
    sis_.memoria = 400000.0 * 1024;
    plataforma::UsarSistema(&sis_);
    MensajesMostrados().clear();
    FuncLang::FijarArranque(nullptr, nullptr);
  }
  void TearDown() override {
    LimpiarVentanas();
    plataforma::UsarSistema(nullptr);
    bd::CerrarTodas();
  }
  void Escribir(const QString& nombre, const QByteArray& datos) {
    QFile f(dir_.path() + "/" + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
  // Runs the entry and gives the one message it showed ("" when none).
  QString Arrancar() {
    try {
      FuncLang::Main();
    } catch (const plataforma::FinDelPrograma&) {
    }
    if (MensajesMostrados().empty()) return {};
    EXPECT_EQ(MensajesMostrados().size(), 1u);
    return MensajesMostrados().back().texto;
  }
  void CopiarBase(const QString& carpeta) {
    ASSERT_TRUE(QFile::copy(TREMALO_SHIPPED_DB, carpeta + "/data.mdb"));
    QFile::setPermissions(carpeta + "/data.mdb", QFile::ReadOwner | QFile::WriteOwner);
  }

  QTemporaryDir dir_;
  plataforma::SistemaPrueba sis_;
};

TEST_F(Arranque, UnaSegundaCopiaSeRechazaConSuPropioMensaje) {
  sis_.otraInstancia = true;
  EXPECT_EQ(Arrancar(), "Tremalo ya está en ejecución");
  EXPECT_EQ(MensajesMostrados()[0].icono, plataforma::Icono::Critico);
  EXPECT_EQ(MensajesMostrados()[0].titulo, "Tremalo");
}

// The running copy is the one that holds the lock beside data.mdb: the data
// folder is read from QZ.ini first, and a second copy is refused before the
// leftovers are deleted or the system is checked.
TEST_F(Arranque, ElCandadoEstaEnLaCarpetaDeDatosYSeMiraAntesQueNada) {
  QTemporaryDir otra;
  CopiarBase(otra.path());
  Escribir("QZ.ini", (otra.path() + "\r\n").toUtf8());
  Escribir("Fendrix.exe", "x");
  sis_.otraInstancia = true;
  sis_.version.menor = 2;  // would fail the checks
  EXPECT_EQ(Arrancar(), "Tremalo ya está en ejecución");
  EXPECT_EQ(sis_.carpetaCandado, otra.path());
  EXPECT_TRUE(QFile::exists(dir_.path() + "/Fendrix.exe"));

  MensajesMostrados().clear();
  sis_.otraInstancia = false;
  sis_.version.menor = 1;
  EXPECT_EQ(Arrancar(), "");
  EXPECT_EQ(sis_.carpetaCandado, otra.path());
  EXPECT_FALSE(QFile::exists(dir_.path() + "/Fendrix.exe"));
}

TEST_F(Arranque, UnProblemaDelCandadoSeMuestraComoEsYTermina) {
  CopiarBase(dir_.path());
  sis_.problemaCandado =
      "No se puede usar el archivo de bloqueo \"/datos/data.mdb.lock\": el disco de la carpeta de "
      "datos está lleno. Avise al servicio técnico.";
  EXPECT_EQ(Arrancar(), sis_.problemaCandado);
  // A failure of the start as the others are said: no icon (the error icon
  // is the second copy's).
  EXPECT_EQ(MensajesMostrados()[0].icono, plataforma::Icono::Ninguno);
  EXPECT_EQ(MensajesMostrados()[0].titulo, "Tremalo");
  EXPECT_FALSE(bd::conexion::Abierta());
}

// The real machine's lock: a copy holding the data folder's lock refuses the
// second; a lock file left behind by a copy that is gone refuses nothing.
TEST_F(Arranque, DosCopiasEnUnaCarpetaDeDatosLaSegundaSeNiega) {
  class Maquina : public plataforma::SistemaLinux {
   public:
    explicit Maquina(const QString& c) : carpeta_(c) {}
    QString CarpetaPrograma() override { return carpeta_; }
    QSize PantallaRegistrada() override { return {1024, 768}; }
    double MemoriaFisicaTotal() override { return 1024.0 * 1024 * 1024; }

   private:
    QString carpeta_;
  };
  QTemporaryDir datos;
  CopiarBase(datos.path());
  Escribir("QZ.ini", (datos.path() + "\r\n").toUtf8());
  auto primera = std::make_unique<plataforma::SistemaLinux>();
  ASSERT_EQ(primera->TomarCandado(datos.path()).estado, plataforma::Candado::Estado::Tomado);

  Maquina segunda(dir_.path());
  plataforma::UsarSistema(&segunda);
  EXPECT_EQ(Arrancar(), "Tremalo ya está en ejecución");
  EXPECT_FALSE(bd::conexion::Abierta());

  primera.reset();  // the first copy ends; its lock file stays
  ASSERT_TRUE(QFile::exists(datos.path() + "/data.mdb.lock"));
  MensajesMostrados().clear();
  Maquina tercera(dir_.path());
  plataforma::UsarSistema(&tercera);
  EXPECT_EQ(Arrancar(), "");
  EXPECT_TRUE(bd::conexion::Abierta());
  bd::CerrarTodas();
  plataforma::UsarSistema(&sis_);
}

TEST_F(Arranque, LosRequisitosSeRevisanEnOrdenYSeDetienenEnLaPrimeraFalla) {
  struct Caso {
    int mayor, menor;
    QString sp;
    QSize pantalla;
    double memoriaKB;
    QString mensaje;
  } casos[] = {
      {5, 2, "Service Pack 3", {800, 600}, 400000, "Esta versión de Tremalo es solo para Windows XP"},
      {6, 1, "Service Pack 1", {1024, 768}, 100, "Se necesita Service Pack 2 o superior"},
      {5, 1, "", {1024, 768}, 400000, "Se necesita Service Pack 2 o superior"},
      {5,
       1,
       QString("  Service Pack 1") + QChar(0) + "9",
       {1024, 768},
       400000,
       "Se necesita Service Pack 2 o superior"},
      {5, 1, "Service Pack 3", {1280, 720}, 400000, "La resolución de pantalla mínima es de 1024 x 768"},
      {5, 1, "Service Pack 3", {0, 0}, 400000, "La resolución de pantalla mínima es de 1024 x 768"},
      {5, 1, "Service Pack 3", {1024, 768}, 399999.5, "Se necesitan como mínimo 512MB de memoria fisica"},
      {6, 1, "Service Pack 2", {1024, 768}, 100, ""},
      {5, 1, "Service Pack 2", {1024, 768}, 400000, ""},
  };
  for (const Caso& c : casos) {
    MensajesMostrados().clear();
    sis_.version = {c.mayor, c.menor, c.sp};
    sis_.pantalla = c.pantalla;
    sis_.memoria = c.memoriaKB * 1024;
    try {
      modSS::CheqRequisitos();
    } catch (const plataforma::FinDelPrograma&) {
    }
    const QString visto = MensajesMostrados().empty() ? QString() : MensajesMostrados()[0].texto;
    EXPECT_EQ(visto, c.mensaje) << c.mayor << "." << c.menor << " " << c.sp.toStdString();
  }
}

// A start that fails asks for administrator privileges only when a
// permission was refused; anything else says what failed in Spanish, and
// the engine's or the system's own text goes to Errores.log only. A file
// that lacks a table the start reads is one the program cannot use, said as
// a damaged one is, with the way back to Backup.dat.
TEST_F(Arranque, SoloUnPermisoNegadoPidePrivilegiosYLoDemasDiceQueFallo) {
  const QString privilegios = "Usted necesita tener privilegios de administrador para poder usar este software";
  const QString base = dir_.path() + "/data.mdb";
  const auto fallo = [](const QString& que) {
    return "Tremalo no puede iniciarse: " + que +
           ". Avise al servicio técnico; el detalle quedó en Errores.log, en la carpeta de datos.";
  };
  const auto lanza = [](auto error) { return [error] { throw error; }; };
  const auto codigo = [](std::errc e) { return std::make_error_code(e); };
  const auto sinTabla = [this] {
    bd::CerrarTodas();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dir_.path() + "/data.mdb").constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE tblConfig", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  struct Caso {
    const char* que;
    std::function<void()> preparar;
    std::function<void()> cargarIdioma;  // the step after the database opens
    QString mensaje;
    const char* detalle;  // in Errores.log, never on the screen
  } casos[] = {
      {"base de solo lectura",
       {},
       lanza(bd::ErrorBD("attempt to write a readonly database", SQLITE_READONLY_DIRECTORY)),
       privilegios,
       "readonly"},
      {"permiso del motor", {}, lanza(bd::ErrorBD("access permission denied", SQLITE_PERM)), privilegios, "permission"},
      {"autorización del motor",
       {},
       lanza(bd::ErrorBD("authorization denied", SQLITE_AUTH)),
       privilegios,
       "authorization"},
      {"archivo sin permiso",
       {},
       lanza(plataforma::ErrorDeArchivo("no se pudo borrar el archivo \"x\"", codigo(std::errc::permission_denied))),
       privilegios,
       "Permission denied"},
      {"carpeta de solo lectura",
       {},
       lanza(std::filesystem::filesystem_error("copia", codigo(std::errc::read_only_file_system))),
       privilegios,
       "copia"},
      {"operación no permitida",
       {},
       lanza(std::system_error(codigo(std::errc::operation_not_permitted), "cambio")),
       privilegios,
       "cambio"},
      {"lectura del disco",
       {},
       lanza(bd::ErrorBD("disk I/O error", SQLITE_IOERR_READ)),
       fallo("no se pudo leer la Base de Datos \"" + base + "\""),
       "disk I/O error"},
      {"archivo por otra causa",
       {},
       lanza(plataforma::ErrorDeArchivo("no se pudo borrar el archivo \"x\"", codigo(std::errc::io_error))),
       fallo("no se pudo borrar el archivo \"x\""),
       "Input/output error"},
      {"memoria", {}, lanza(std::bad_alloc()), fallo("no hay memoria suficiente"), "bad_alloc"},
      {"otra falla",
       {},
       lanza(std::out_of_range("vector::_M_range_check")),
       fallo("falló un paso del inicio"),
       "vector::_M_range_check"},
      // The settings, read at start, in a file edited by hand.
      {"tabla que falta", sinTabla,
       [] {
         FuncSql::CargarIdioma();
         FuncLang::LeerImpuesto();
       },
       bd::MensajeBaseIncompleta(base), "no such table: tblConfig"},
      // One of the language tables gone is told as any other table, with the
      // same way back, before anything reads the file.
      {"tabla del idioma que falta",
       [this] {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(QFile::encodeName(dir_.path() + "/data.mdb").constData(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "DROP TABLE tblIdioma", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
       },
       [] { FuncSql::CargarIdioma(); }, bd::MensajeBaseIncompleta(base), "tabla del idioma"},
  };
  CopiarBase(dir_.path());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    if (c.preparar) c.preparar();
    QFile::remove(dir_.path() + "/Errores.log");
    MensajesMostrados().clear();
    FuncLang::FijarArranque(c.cargarIdioma, nullptr);
    const QString mensaje = Arrancar();
    EXPECT_EQ(mensaje, c.mensaje);
    EXPECT_FALSE(mensaje.contains(c.detalle)) << mensaje.toStdString();
    EXPECT_TRUE(Leer(dir_.path() + "/Errores.log").contains(c.detalle));
  }
  // The way back is the damaged file's.
  EXPECT_TRUE(bd::MensajeBaseIncompleta(base).startsWith("A la Base de Datos \"" + base + "\" le falta una tabla"));
  EXPECT_TRUE(bd::MensajeBaseIncompleta(base).contains(
      "copie Backup.dat, de la carpeta del programa, en la carpeta de datos con el nombre data.mdb"));
}

// The system's version read as no number: said as what failed, and the
// detail reaches Errores.log though the start had not named it yet.
TEST_F(Arranque, UnServicePackQueNoTerminaEnDigitoSeDiceComoFalla) {
  sis_.version.servicePack = "Service Pack X";
  EXPECT_EQ(Arrancar(),
            "Tremalo no puede iniciarse: no se pudo leer el Service Pack del sistema. Avise al servicio técnico; el "
            "detalle quedó en Errores.log, en la carpeta de datos.");
  EXPECT_TRUE(Leer(dir_.path() + "/Errores.log").contains("Service Pack X"));
}

TEST_F(Arranque, CortarEnNulo) {
  EXPECT_EQ(modSS::CortarEnNulo(QString("abc") + QChar(0) + "def"), "abc");
  EXPECT_EQ(modSS::CortarEnNulo("  abc  "), "abc");
  EXPECT_EQ(modSS::CortarEnNulo(""), "");
}

TEST_F(Arranque, LosRestosSeBorranYLaBaseSeAbre) {
  CopiarBase(dir_.path());
  Escribir("install_flash_player.exe", "x");
  Escribir("Fendrix.exe", "x");
  // The backup the last "Salir" replaced, freed apart; the last one kept.
  Escribir("Backup.dat.anterior", "copia de antes");
  Escribir("Backup.dat", "copia");
  EXPECT_EQ(Arrancar(), "");
  EXPECT_TRUE(EsperarHasta([&] { return !QFile::exists(dir_.path() + "/Backup.dat.anterior"); }));
  EXPECT_EQ(Leer(dir_.path() + "/Backup.dat"), "copia");
  // A file up to date opens at once, with no window before it.
  EXPECT_FALSE(plataforma::EstaCargada<frmAguarde>());
  EXPECT_FALSE(QFile::exists(dir_.path() + "/install_flash_player.exe"));
  EXPECT_FALSE(QFile::exists(dir_.path() + "/Fendrix.exe"));
  EXPECT_EQ(CarpetaDatos, CarpetaApp);
  EXPECT_TRUE(bd::conexion::Abierta());
  EXPECT_FALSE(QFile::exists(dir_.path() + "/QZ.ini"));
}

// A replaced backup that cannot be freed (here a folder with something in it
// under its name) is told in the log, and the start goes on. The work apart
// answers as early as it can: at the first events the start lets run, the
// work held until it has ended and its answer handed over there.
TEST_F(Arranque, UnRespaldoAnteriorQueNoSeBorraSeDiceEnElRegistro) {
  CopiarBase(dir_.path());
  ASSERT_TRUE(QDir(dir_.path()).mkpath("Backup.dat.anterior/x"));
  CompuertaPrueba compuerta("FuncLang::Main / RespaldoAnterior");
  bool entregado = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        // Here the screen's thread is inside the start: it waits, without
        // running events, for the work to have been handed over.
        for (int i = 0; i < 6000 && compuerta.Llegadas() == 0; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        compuerta.Abrir();
        plataforma::PoolDeEsperas().waitForDone();
        QCoreApplication::sendPostedEvents();
        entregado = true;
      },
      Qt::QueuedConnection);
  EXPECT_EQ(Arrancar(), "");
  ASSERT_TRUE(entregado);
  EXPECT_TRUE(Leer(dir_.path() + "/Errores.log").contains("no se pudo borrar Backup.dat.anterior"));
  EXPECT_TRUE(bd::conexion::Abierta());
}

// A missing database ends the start saying what the desk can do: the
// program has no recovery of its own, only the last backup copy put back by
// hand.
TEST_F(Arranque, SinBaseTerminaDiciendoQueHacer) {
  const QString mensaje = Arrancar();
  EXPECT_TRUE(mensaje.startsWith("No se encuentra la Base de Datos \"" + dir_.path() + "/data.mdb\"."))
      << mensaje.toStdString();
  EXPECT_TRUE(
      mensaje.contains("copie Backup.dat, de la carpeta del programa, en la carpeta de datos con el nombre "
                       "data.mdb"))
      << mensaje.toStdString();
  EXPECT_FALSE(mensaje.contains("asistente"));
  EXPECT_FALSE(QFile::exists(dir_.path() + "/data.mdb"));
}

// A file damaged where the start first reads it (the language texts): the
// start ends saying so in the program's words, with what to do, and never
// with the engine's English.
TEST_F(Arranque, UnaBaseDanadaTerminaDiciendoloEnCastellano) {
  CopiarBase(dir_.path());
  DanarTabla(dir_.path() + "/data.mdb", "tblIdioma");
  FuncLang::FijarArranque([] { FuncSql::CargarIdioma(); }, nullptr);
  const QString mensaje = Arrancar();
  EXPECT_EQ(mensaje, bd::MensajeBaseDanada(dir_.path() + "/data.mdb"));
  EXPECT_TRUE(mensaje.startsWith("La Base de Datos \"" + dir_.path() + "/data.mdb\" está dañada"))
      << mensaje.toStdString();
  EXPECT_TRUE(mensaje.contains("Backup.dat"));
  EXPECT_FALSE(mensaje.contains("malformed") || mensaje.contains("SELECT") || mensaje.contains("privilegios"))
      << mensaje.toStdString();
}

TEST_F(Arranque, LaCarpetaDeDatosSaleDeLaPrimeraLineaDeQzIni) {
  QTemporaryDir otra;
  CopiarBase(otra.path());
  Escribir("QZ.ini", (otra.path() + "\r\n/no/es/esta\r\n").toUtf8());
  EXPECT_EQ(Arrancar(), "");
  EXPECT_EQ(CarpetaDatos, otra.path());

  Escribir("QZ.ini", "   \r\n");
  EXPECT_EQ(FuncCarga::LeerCarpetaDatos(), "   ");
  Escribir("QZ.ini", "");
  EXPECT_EQ(FuncCarga::LeerCarpetaDatos(), CarpetaApp);
}

TEST_F(Arranque, LaCarpetaDeDatosSeEscribeComoUnaLineaAnsi) {
  CarpetaApp = rutas::DePrograma(dir_.path());
  FuncCarga::GuardarCarpetaDatos("/datos/peluquería");
  QFile f(dir_.path() + "/QZ.ini");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("/datos/peluquer\xED"
                                    "a\r\n"));
  EXPECT_EQ(FuncCarga::LeerCarpetaDatos(), "/datos/peluquería");
}

// From the first start the data folder and the program folder are the
// owner's alone, and what an update that did not end left is gone before
// anything else runs; the event log says what the start put back.
TEST_F(Arranque, LasCarpetasQuedanSoloDelDuenoYLoQueQuedoAMediasSeArregla) {
  QTemporaryDir datos;
  CopiarBase(datos.path());
  Escribir("QZ.ini", (datos.path() + "\r\n").toUtf8());
  for (const QString& c : {dir_.path(), datos.path()}) ASSERT_EQ(::chmod(QFile::encodeName(c).constData(), 0755), 0);
  // An update killed in its swap: one new file in place, the journal says so.
  ASSERT_TRUE(QDir(dir_.path()).mkpath(".qzup-nuevos"));
  ASSERT_TRUE(QDir(dir_.path()).mkpath(".qzup-viejos"));
  Escribir("agregado.txt", "de la actualización");
  Escribir("qzup.zip", "descarga");
  Escribir(ModUnZip::kDiarioCambio, ".qzup-nuevos\n.qzup-viejos\n0 agregado.txt\n");

  EXPECT_EQ(Arrancar(), "");
  for (const QString& c : {dir_.path(), datos.path()}) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(c).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << c.toStdString();
  }
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"QZ.ini"});
  ASSERT_TRUE(bd::conexion::Abierta());
  EXPECT_EQ(Bitacora::UltimosLogs(1),
            QStringList{"Una actualización había quedado a medias: se volvieron a poner los archivos anteriores del "
                        "programa."});
}

// A move of the data folder given up at the start that cannot put back what
// it set aside in the new folder (a data.mdb is in its place there again):
// the event log names the folder it stays in, the desk is told, and once it
// has answered the next start says nothing.
TEST_F(Arranque, LoQueUnaMudanzaDeshechaDejoApartadoSeDiceAlMostrador) {
  CopiarBase(dir_.path());
  QTemporaryDir nueva;
  const QString apartado = "Datos apartados 2026-12-14 10.30.05";
  ASSERT_TRUE(QDir(nueva.path()).mkdir(apartado));
  for (const auto& [nombre, bytes] : {std::pair<QString, QByteArray>{apartado + "/data.mdb", "la suya"},
                                      {"data.mdb", "otra"},
                                      {"data.mdb.nuevo", "la copia"}}) {
    QFile f(nueva.path() + "/" + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  const QString vieja = rutas::DePrograma(dir_.path()), destino = rutas::DePrograma(nueva.path());
  Escribir(Mudanza::kMarcaMudanza, (vieja + "\n" + destino + "\n" + apartado + "\n").toUtf8());

  const QString esperado = "El cambio de carpeta de datos a " + destino +
                           " había quedado a medias: se deshizo, los datos siguen en " + vieja +
                           ". Lo que esa carpeta ya tenía de una Base de Datos no pudo volver a su lugar, porque allí "
                           "hay otra (o archivos de una): quedó aparte, en la carpeta \"" +
                           apartado + "\" dentro de " + nueva.path() + ".";
  ASSERT_EQ(Arrancar(), esperado);
  EXPECT_EQ(MensajesMostrados().back().icono, plataforma::Icono::Informacion);
  ASSERT_TRUE(bd::conexion::Abierta());
  EXPECT_EQ(Bitacora::UltimosLogs(1), QStringList{esperado});
  EXPECT_EQ(CarpetaDatos, vieja);
  EXPECT_TRUE(QFile::exists(nueva.path() + "/" + apartado + "/data.mdb"));
  EXPECT_FALSE(QFile::exists(nueva.path() + "/data.mdb.nuevo"));
  EXPECT_FALSE(QFile::exists(dir_.path() + "/" + Mudanza::kMarcaMudanza));

  MensajesMostrados().clear();
  EXPECT_EQ(Arrancar(), "");
}

// A file an earlier version made takes what it lacks off the screen's
// thread: from the start a window says so while the program's connection
// waits, and once the work ends the file is up to date and the login panel
// follows; the login works as always.
TEST_F(Arranque, UnaBaseAtrasadaSePoneAlDiaAparteYSigueElIngreso) {
  CopiarBase(dir_.path());
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dir_.path() + "/data.mdb").constData(), &db), SQLITE_OK);
    bd::conexion::RegistrarFunciones(db);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO tblCaja (MovNro, fecha, importe, Tipo, fpago, detalle) VALUES "
                           "(1, '2025-06-16', 100, 'I', 'Efectivo', 'a'), (2, '2025-06-17', 25.5, 'I', 'Efectivo', "
                           "'b'); DROP TABLE tblCajaDias;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  PantallaDePrueba();
  FuncLang::FijarArranque(FuncSql::CargarIdioma,
                          [] { PilaVentanas::MostrarForm(plataforma::Ventana<frmPrincipal>()); });
  frmPrincipal::Enlace().iniciarEscucha = [] {};
  frmPrincipal::Enlace().precargarLlamadas = [] {};
  CompuertaPrueba compuerta;
  EXPECT_EQ(Arrancar(), "");
  ASSERT_TRUE(compuerta.EsperarLlegadas(1));
  ASSERT_EQ(PilaForms.size(), 1u);
  frmAguarde& aguarde = plataforma::Ventana<frmAguarde>();
  EXPECT_EQ(PilaForms.back(), &aguarde);
  EXPECT_TRUE(aguarde.isVisible());
  EXPECT_EQ(aguarde.Label1(0)->text(), "Actualizando la Base de Datos…");
  EXPECT_FALSE(aguarde.Picture1->isVisible());
  EXPECT_FALSE(aguarde.BotonCancelar->isVisible());
  EXPECT_FALSE(bd::conexion::Abierta());
  EXPECT_FALSE(plataforma::EstaCargada<frmPrincipal>());

  compuerta.Abrir();
  ASSERT_TRUE(EsperarHasta([] {
    return plataforma::EstaCargada<frmPrincipal>() &&
           plataforma::Ventana<frmPrincipal>().Peli()->EscenaActual() != peli::PeliMenu::Escena::Inicio;
  }));
  frmPrincipal& f = plataforma::Ventana<frmPrincipal>();
  EXPECT_FALSE(plataforma::EstaCargada<frmAguarde>());
  ASSERT_EQ(PilaForms.size(), 1u);
  EXPECT_EQ(PilaForms.back(), &f);
  EXPECT_TRUE(bd::conexion::Pendientes(bd::conexion::Crudo()).isEmpty());
  EXPECT_EQ(FilasDe("SELECT fecha, efectivo FROM tblCajaDias ORDER BY fecha"),
            (QStringList{"2025-06-16|10000", "2025-06-17|2550"}));
  EXPECT_EQ(Idioma.value(158), "Por favor, aguarde");

  f.SFBotonera->Enviar(QString(frmPrincipal::Orden::kClave) + "1234");
  ASSERT_TRUE(EsperarHasta([] { return !FuncSql::ComprobandoSesion(); }));
  EXPECT_EQ(f.SFBotonera->GetVariable("Login"), "Administrador:: ::NoPic.jpg::2");
  EXPECT_TRUE(EsperarHasta([] { return Iniciado == 1; }));
  EXPECT_TRUE(MensajesMostrados().empty());
}

// A file an older copy of the program opened (its triggers of the day table
// back beside these) that the start cannot bring up to date, the disk full:
// the work runs once, apart, and the program's connection never opens (nor
// tries again on the screen's thread); the desk is told what to do, the
// older triggers stay as they were, and the next start, with room, tries
// again and goes on.
TEST_F(Arranque, UnaPuestaAlDiaQueFallaSeIntentaUnaVezYSeDice) {
  CopiarBase(dir_.path());
  const QString ruta = dir_.path() + "/data.mdb";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &db), SQLITE_OK);
    bd::conexion::RegistrarFunciones(db);
    // Years of cash days, which the update works out again.
    ASSERT_EQ(sqlite3_exec(db,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
                           "INSERT INTO tblCaja (MovNro, fecha, importe, Tipo, fpago, detalle) "
                           "SELECT i, date('2014-01-01', '+' || i || ' days'), 10, 'I', 'Efectivo', 'x' FROM n;"
                           "CREATE TRIGGER trCajaDiasAlta AFTER INSERT ON tblCaja BEGIN SELECT 1; END;"
                           "CREATE TRIGGER trCajaDiasBaja AFTER DELETE ON tblCaja BEGIN SELECT 1; END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_EQ(PuestaAlDia::Mirar(ruta).pendientes, QStringList{"60_caja_dias.sql"});
  const auto disparadores = [&] {
    return FilasDelArchivo(ruta, "SELECT name FROM sqlite_master WHERE name LIKE 'trCajaDias%' ORDER BY name");
  };
  const QStringList antes = disparadores();
  ASSERT_EQ(antes, (QStringList{"trCajaDiasAlta", "trCajaDiasBaja"}));

  // The works apart that bring the file up to date, counted as they start.
  std::atomic<int> apartes{0};
  plataforma::CompuertaAparte() = [&apartes](const char* donde) {
    if (QByteArray(donde).contains("PuestaAlDia")) ++apartes;
  };
  {
    // Files may grow to 64 kB: the update's writes are refused as on a full
    // disk.
    LimiteDeArchivos limite(64 * 1024);
    EXPECT_EQ(Arrancar(), "");
    EXPECT_TRUE(plataforma::EstaCargada<frmAguarde>());
    EXPECT_TRUE(EntregarLoApartado());
  }
  plataforma::CompuertaAparte() = {};
  EXPECT_EQ(apartes, 1);
  ASSERT_EQ(MensajesMostrados().size(), 1u);
  const plataforma::Mensaje m = MensajesMostrados()[0];
  EXPECT_TRUE(m.texto.startsWith("No se pudo poner al día la Base de Datos \"" + ruta + "\"")) << m.texto.toStdString();
  EXPECT_TRUE(m.texto.contains("Libere lugar en ese disco y vuelva a abrir el programa")) << m.texto.toStdString();
  EXPECT_EQ(m.icono, plataforma::Icono::Ninguno);
  EXPECT_FALSE(bd::conexion::Abierta());
  EXPECT_EQ(Leer(dir_.path() + "/Errores.log").count("60_caja_dias.sql"), 1);
  EXPECT_EQ(disparadores(), antes);

  MensajesMostrados().clear();
  EXPECT_EQ(Arrancar(), "");
  ASSERT_TRUE(EsperarHasta([] { return bd::conexion::Abierta(); }));
  EXPECT_TRUE(MensajesMostrados().empty());
  EXPECT_EQ(disparadores(), QStringList());
  EXPECT_TRUE(bd::conexion::Pendientes(bd::conexion::Crudo()).isEmpty());
}

// A file whose key's name was taken by hand (a table where an index goes),
// in write-ahead mode, while another program holds its write lock longer than
// the start waits: the start cannot look at it, so it is refused as in use,
// never used as it is; nothing runs on it. Once the other program lets go,
// the next start tries to bring it up to date once, apart: the step fails on
// the taken name, and the desk is told which step failed and to call the
// technician (restoring the backup is no way back for the file's own fault).
// The program's connection never opens.
TEST_F(Arranque, UnaBaseQueNoSePudoMirarNoSeUsaTalCual) {
  CopiarBase(dir_.path());
  const QString ruta = dir_.path() + "/data.mdb";
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &otro), SQLITE_OK);
  bd::conexion::RegistrarFunciones(otro);
  ASSERT_EQ(sqlite3_exec(otro,
                         "PRAGMA journal_mode=WAL; DROP INDEX ixClientesTelCifras; "
                         "CREATE TABLE ixClientesTelCifras(x); DROP INDEX ixClientesApellidoBuscable;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::atomic<int> apartes{0};
  plataforma::CompuertaAparte() = [&apartes](const char* donde) {
    if (QByteArray(donde).contains("PuestaAlDia")) ++apartes;
  };
  PantallaDePrueba();
  FuncLang::FijarArranque(FuncSql::CargarIdioma,
                          [] { PilaVentanas::MostrarForm(plataforma::Ventana<frmPrincipal>()); });
  frmPrincipal::Enlace().iniciarEscucha = [] {};
  frmPrincipal::Enlace().precargarLlamadas = [] {};

  ASSERT_EQ(sqlite3_exec(otro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const QString enUso = Arrancar();
  ASSERT_EQ(sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(enUso.startsWith("Otro programa tiene en uso la Base de Datos \"" + ruta + "\"")) << enUso.toStdString();
  EXPECT_FALSE(bd::conexion::Abierta());
  EXPECT_FALSE(plataforma::EstaCargada<frmPrincipal>());
  EXPECT_FALSE(EntregarLoApartado());
  EXPECT_EQ(apartes, 0);
  EXPECT_FALSE(Leer(dir_.path() + "/Errores.log").contains("ActualizarBD"));

  MensajesMostrados().clear();
  EXPECT_EQ(Arrancar(), "");
  EXPECT_TRUE(EntregarLoApartado());
  plataforma::CompuertaAparte() = {};
  EXPECT_EQ(apartes, 1);
  ASSERT_EQ(MensajesMostrados().size(), 1u);
  const QString m = MensajesMostrados()[0].texto;
  EXPECT_TRUE(m.startsWith("No se pudo poner al día la Base de Datos \"" + ruta + "\"")) << m.toStdString();
  EXPECT_TRUE(m.contains("falló su paso «60_list_keys.sql»")) << m.toStdString();
  EXPECT_TRUE(m.contains("Avise al servicio técnico")) << m.toStdString();
  EXPECT_FALSE(m.contains(bd::ComoRestaurarRespaldo())) << m.toStdString();
  EXPECT_EQ(Leer(dir_.path() + "/Errores.log").count("ActualizarBD"), 1);
  EXPECT_FALSE(bd::conexion::Abierta());
  EXPECT_FALSE(plataforma::EstaCargada<frmPrincipal>());
  sqlite3_close(otro);
}

}  // namespace
