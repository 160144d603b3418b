// The database layer: text order and matching as the front desk expects,
// recordset movement, bound values, transactions, and refusing bad files.
#include "platform/bd.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <thread>

#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/errores.h"
#include "platform/rutas.h"
#include "tests/support/candado_prueba.h"

namespace {

class Bd : public ::testing::Test {
 protected:
  void SetUp() override {
    bd::CerrarTodas();
    ruta_ = dir_.path() + "/data.mdb";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(ruta_.toUtf8().constData(), &db), SQLITE_OK);
    bd::conexion::RegistrarFunciones(db);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE tblClientes (id TEXT COLLATE UNOCASE PRIMARY KEY, "
                           "Nombre TEXT COLLATE UNOCASE, nivel INTEGER, saldo DOUBLE);"
                           "CREATE TABLE tblLangs (CodLang TEXT, DispLang TEXT, ActiveLang INTEGER);"
                           "CREATE TABLE tblIdioma (Codigo INTEGER PRIMARY KEY, Esp TEXT);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    CarpetaDatos = rutas::DePrograma(dir_.path());
    FuncSql::AbrirBD(b_);
  }
  void TearDown() override { bd::CerrarTodas(); }

  void Insertar(const QString& id, const QString& nombre) {
    b_.Execute("INSERT INTO tblClientes (id, Nombre, nivel, saldo) VALUES (?, ?, 1, 2.5)", {id, nombre});
  }

  QTemporaryDir dir_;
  QString ruta_;
  bd::Bd b_{"prueba"};
};

TEST_F(Bd, LaComparacionDeTextosNoDistingueMayusculasNiEnAcentosNiEnLaEnie) {
  Insertar("1", "Ñandú Álvarez");
  for (const char* buscado : {"ñandú álvarez", "ÑANDÚ ÁLVAREZ", "Ñandú Álvarez"})
    EXPECT_EQ(b_.OpenRecordset("SELECT * FROM tblClientes WHERE Nombre = ?", {buscado}).RecordCount(), 1) << buscado;
  // An accent is a different letter for equality, and so is a letter stored
  // as its base and a combining mark.
  for (const char* otro : {"Nandu Alvarez", "N\u0303andu\u0301 A\u0301lvarez"})
    EXPECT_EQ(b_.OpenRecordset("SELECT * FROM tblClientes WHERE Nombre = ?", {otro}).RecordCount(), 0) << otro;
}

// A letter stored as its base and a combining mark sorts as the letter they
// make.
TEST_F(Bd, ElOrdenPoneLosAcentosJuntoASuLetraYLaEnieTrasLaN) {
  const char* nombres[] = {"Zapata", "Álvarez", "ñoño", "Nuñez", "oliva", "alba", "Beto", "A\u0301baco", "N\u0303u"};
  int i = 0;
  for (const char* n : nombres) Insertar(QString::number(++i), n);
  bd::Recordset rs = b_.OpenRecordset("SELECT Nombre FROM tblClientes ORDER BY Nombre");
  QStringList orden;
  for (; !rs.Eof(); rs.MoveNext()) orden << rs[0].Texto();
  EXPECT_EQ(orden,
            (QStringList{"A\u0301baco", "alba", "Álvarez", "Beto", "Nuñez", "ñoño", "N\u0303u", "oliva", "Zapata"}));
}

TEST_F(Bd, LikeNoDistingueMayusculasYTomaLiteralesLosComodinesDelUsuario) {
  Insertar("1", "Ñoño 50%_off");
  Insertar("2", "Nono 50 off");
  struct Caso {
    QString patron;
    int filas;
  } casos[] = {
      {bd::PatronLike("ñoñ*"), 1},           {bd::PatronLike("*OFF"), 2},
      {bd::PatronLike("N?no*"), 1},          {"%" + bd::EscaparLike("50%_") + "%", 1},
      {"%" + bd::EscaparLike("%") + "%", 1},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(b_.OpenRecordset("SELECT * FROM tblClientes WHERE Nombre LIKE ? ESCAPE '\\'", {c.patron}).RecordCount(),
              c.filas)
        << c.patron.toStdString();
}

TEST_F(Bd, ElRecordsetSeMueveEnAmbosSentidosYBusca) {
  for (int i = 1; i <= 3; ++i) Insertar(QString::number(i), QString("n%1").arg(i));
  bd::Recordset rs = b_.OpenRecordset("SELECT * FROM tblClientes ORDER BY id");
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(rs.AbsolutePosition(), 0);
  rs.MoveLast();
  EXPECT_EQ(rs("id").Texto(), "3");
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  rs.MoveFirst();
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
  EXPECT_TRUE(rs.FindFirst("Nombre", "N2"));
  EXPECT_EQ(rs.AbsolutePosition(), 1);
  EXPECT_FALSE(rs.FindFirst("Nombre", "n9"));
  EXPECT_TRUE(rs.NoMatch());
  EXPECT_EQ(rs.AbsolutePosition(), 1);
  EXPECT_EQ(rs.Campo(2).nombre, "nivel");
  EXPECT_TRUE(rs.Campo(2).esLong);
  EXPECT_FALSE(rs.Campo(3).esLong);
  EXPECT_FALSE(rs.Campo(0).esLong);

  bd::Recordset vacio = b_.OpenRecordset("SELECT * FROM tblClientes WHERE id = ?", {"x"});
  EXPECT_EQ(vacio.RecordCount(), 0);
  EXPECT_TRUE(vacio.Bof());
  EXPECT_TRUE(vacio.Eof());
  EXPECT_THROW(vacio("id"), bd::ErrorBD);
}

TEST_F(Bd, CualquierTextoViajaComoUnValor) {
  const QString largo(10000, QChar(0x00F1));
  const QString textos[] = {"O'Brien", "d''Artagnan \"el\" ; DROP TABLE tblClientes; --", "Ñ", "Á", largo};
  int i = 0;
  for (const QString& t : textos) {
    Insertar(QString::number(++i), t);
    bd::Recordset rs = b_.OpenRecordset("SELECT Nombre FROM tblClientes WHERE Nombre = ?", {t});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].Texto(), t);
  }
  EXPECT_TRUE(bd::ExisteTabla("tblClientes"));
}

TEST_F(Bd, LosNumerosEscritosComoTextoQuedanComoNumeros) {
  b_.Execute("INSERT INTO tblClientes (id, nivel, saldo) VALUES ('1', ?, ?)", {"7", "12.50"});
  bd::Recordset rs = b_.OpenRecordset("SELECT nivel, saldo FROM tblClientes WHERE saldo > 9");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_TRUE(rs[0].EsNumero());
  EXPECT_EQ(rs[0].Entero(), 7);
  EXPECT_DOUBLE_EQ(rs[1].Num(), 12.5);
}

TEST_F(Bd, LasTransaccionesSonTodoONadaYSeAnidan) {
  {
    bd::Transaccion t;
    Insertar("1", "a");
    {
      bd::Transaccion interna;
      Insertar("2", "b");
      interna.Confirmar();
    }
    // No Confirmar: both rows go.
  }
  EXPECT_EQ(b_.OpenRecordset("SELECT * FROM tblClientes").RecordCount(), 0);
  {
    bd::Transaccion t;
    Insertar("1", "a");
    t.Confirmar();
  }
  EXPECT_EQ(b_.OpenRecordset("SELECT * FROM tblClientes").RecordCount(), 1);
  EXPECT_THROW(Insertar("1", "dup"), bd::ErrorBD);
}

// Names put into SQL text are checked first: a table's and its columns' in
// any case, a view's of the file or of the connection; the row number's own
// names are no column.
TEST_F(Bd, LosNombresQueVarianSeCotejanConElEsquema) {
  EXPECT_EQ(bd::NombreColumna("tblClientes", "Nombre"), "\"Nombre\"");
  EXPECT_THROW(bd::NombreColumna("tblClientes", "Nombre; DROP TABLE x"), bd::ErrorBD);
  EXPECT_THROW(bd::NombreTabla("tblNoExiste"), bd::ErrorBD);
  b_.Execute("CREATE VIEW vNombres AS SELECT id, Nombre AS apodo FROM tblClientes");
  b_.Execute("CREATE TEMP VIEW tblIndex AS SELECT * FROM tblClientes WHERE rowid IN (1)");
  const struct {
    const char* tabla;
    bool existe;
    const char* columna;
    bool columnaExiste;
  } casos[] = {
      {"tblClientes", true, "Nombre", true},    {"TBLCLIENTES", true, "nombre", true},
      {"tblClientes", true, "Apellido", false}, {"tblClientes", true, "rowid", false},
      {"tblClientes", true, "_ROWID_", false},  {"vNombres", true, "APODO", true},
      {"vnombres", true, "Nombre", false},      {"tblIndex", true, "saldo", true},
      {"TBLINDEX", true, "oid", false},         {"tblOtra", false, "id", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(bd::ExisteTabla(c.tabla), c.existe) << c.tabla;
    EXPECT_EQ(bd::ExisteColumna(c.tabla, c.columna), c.columnaExiste) << c.tabla << "." << c.columna;
  }
  b_.Execute("DROP VIEW temp.tblIndex");
  EXPECT_FALSE(bd::ExisteTabla("tblIndex"));
  EXPECT_FALSE(bd::ExisteColumna("tblIndex", "saldo"));
}

// A statement that names keys the file lacks is answered without them, each
// said once in the error log while the file is open, however many statements
// name it; once the file is closed and opened again it is said again (it may
// have been lost since). A failure that is not such a key (a name the engine
// does not take as one, here quoted) fails as it is, and no key is said
// missing for it.
TEST_F(Bd, UnaConsultaSinSusClavesContestaSinEllas) {
  Insertar("1", "Ñandú");
  Insertar("2", "Ana");
  const QString log = dir_.path() + "/Errores.log";
  plataforma::FijarArchivoErrores(log);
  const auto escrito = [&] {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  const QString porUno = "SELECT id FROM tblClientes INDEXED BY ixUno WHERE Nombre = 'ana'";
  EXPECT_EQ(b_.OpenRecordset("SELECT id FROM tblClientes INDEXED BY ixUno WHERE Nombre = 'Ñandú' UNION ALL "
                             "SELECT id FROM tblClientes INDEXED BY ixDos WHERE Nombre = 'ana' ORDER BY 1")
                .RecordCount(),
            2);
  EXPECT_EQ(b_.OpenRecordset(porUno).RecordCount(), 1);
  EXPECT_THROW(b_.OpenRecordset("SELECT id FROM tblClientes INDEXED BY \"ixTres\" WHERE Nombre = 'Ñandú'"),
               bd::ErrorBD);
  QString e = escrito();
  EXPECT_EQ(e.count("falta el índice ixUno"), 1) << e.toStdString();
  EXPECT_EQ(e.count("falta el índice ixDos"), 1) << e.toStdString();
  EXPECT_FALSE(e.contains("ixTres")) << e.toStdString();

  bd::CerrarTodas();
  FuncSql::AbrirBD(b_);
  EXPECT_EQ(b_.OpenRecordset(porUno).RecordCount(), 1);
  EXPECT_EQ(b_.OpenRecordset("SELECT id FROM tblClientes INDEXED BY ixUno WHERE Nombre = 'Ñandú'").RecordCount(), 1);
  plataforma::FijarArchivoErrores(QString());
  e = escrito();
  EXPECT_EQ(e.count("falta el índice ixUno"), 2) << e.toStdString();
  EXPECT_EQ(e.count("falta el índice ixDos"), 1) << e.toStdString();
}

// A step the start could not run is told by what may mend it: only a step
// the file's own contents refuse is beyond opening the program again and
// beyond the backup copy.
TEST(MensajeBaseSinActualizar, DiceQueLoArreglaSoloDondeEsCierto) {
  const QString ninguno = "ni volver a abrir el programa ni poner la copia de seguridad en su lugar lo arregla";
  const QString otraVez = "vuelva a abrir el programa, que lo intentará otra vez";
  struct Caso {
    int codigo;
    const char* paso;
    const char* dice;
    bool sinArreglo;
  } casos[] = {
      {SQLITE_ERROR, "60_list_keys.sql", "falló su paso «60_list_keys.sql»", true},
      {SQLITE_CONSTRAINT_UNIQUE, "60_caja_dias.sql", "falló su paso «60_caja_dias.sql»", true},
      {SQLITE_NOMEM, "60_caja_dias.sql", "no hubo memoria suficiente. Cierre otros programas", false},
      {SQLITE_IOERR_READ, "60_list_keys.sql", "falló su paso «60_list_keys.sql»", false},
      {SQLITE_INTERRUPT, "60_list_keys.sql", "si vuelve a fallar, avise al servicio técnico", false},
      {SQLITE_INTERNAL, "", "falló uno de sus pasos", false},
  };
  for (const Caso& c : casos) {
    const QString m = bd::MensajeBaseSinActualizar("/datos/data.mdb", c.codigo, QString::fromUtf8(c.paso));
    EXPECT_TRUE(m.startsWith("No se pudo poner al día la Base de Datos \"/datos/data.mdb\"")) << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8(c.dice))) << m.toStdString();
    EXPECT_EQ(m.contains(ninguno), c.sinArreglo) << m.toStdString();
    EXPECT_EQ(m.contains(otraVez, Qt::CaseInsensitive), !c.sinArreglo) << m.toStdString();
  }
}

TEST_F(Bd, ElIdNuevoEsElMayorNumericoMasUno) {
  EXPECT_EQ(FuncSql::NuevoId("tblClientes"), "1");
  for (int i = 1; i <= 9; ++i) Insertar(QString::number(i), "x");
  EXPECT_EQ(FuncSql::NuevoId("tblClientes"), "10");
  Insertar("10", "x");
  EXPECT_EQ(FuncSql::NuevoId("tblClientes"), "11");
  b_.Execute("DELETE FROM tblClientes");
  for (int i = 10; i <= 99; ++i) Insertar(QString::number(i), "x");
  EXPECT_EQ(FuncSql::NuevoId("tblClientes"), "100");
  EXPECT_THROW(FuncSql::NuevoId("tblClientes; DROP"), bd::ErrorBD);
}

// A damaged page met while the desk works: the error says so in the desk's
// words, and promises no backup copy, which there is only after a first
// "Salir".
TEST_F(Bd, UnaPaginaDanadaSeDiceSinPrometerUnaCopia) {
  {
    bd::Transaccion t;
    for (int i = 1; i <= 300; ++i) Insertar(QString::number(i), QString(200, QChar('a')));
    t.Confirmar();
  }
  const qint64 raiz = b_.Escalar("SELECT rootpage FROM sqlite_master WHERE name = 'tblClientes'").Entero();
  bd::CerrarTodas();
  {
    QFile f(ruta_);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek((raiz - 1) * 4096);
    f.write(QByteArray(4096, '\xA5'));
  }
  FuncSql::AbrirBD(b_);
  try {
    b_.Escalar("SELECT COUNT(*) FROM tblClientes WHERE Nombre = 'b'");
    ADD_FAILURE() << "se leyó una página dañada";
  } catch (const bd::ErrorBD& e) {
    EXPECT_TRUE(e.Danada());
    EXPECT_EQ(e.Aviso(),
              "La Base de Datos está dañada. Avise al servicio técnico; la última copia de seguridad (Backup.dat), si "
              "la hay, se conserva.");
  }
}

// A data folder whose data.mdb cannot be opened: the recovery message, the
// end of the program, and the folder left as it was.
class AbrirBd : public ::testing::Test {
 protected:
  void SetUp() override {
    bd::CerrarTodas();
    CarpetaDatos = rutas::DePrograma(dir_.path());
  }
  void TearDown() override { bd::CerrarTodas(); }
  // The typed error the program's boundary shows before it ends: what to do
  // for a missing or a damaged file, else what the trouble is.
  void EsperarFin(const QString& motivo) { EsperarMensaje(Fin(motivo)); }
  QString Fin(const QString& motivo) const {
    return QStringLiteral("No se puede usar la Base de Datos \"%1\": %2. Avise al servicio técnico.")
        .arg(Ruta(), motivo);
  }
  // Another program holding the file: closing it is what to do.
  QString EnUso() const {
    return "Otro programa tiene en uso la Base de Datos \"" + Ruta() +
           "\" y Tremalo no puede usarla. Cierre ese programa y vuelva a abrir Tremalo.";
  }
  void EsperarMensaje(const QString& mensaje) {
    bd::Bd b("prueba");
    try {
      FuncSql::AbrirBD(b);
      ADD_FAILURE() << "se abrió la base de datos";
    } catch (const bd::ErrorSinBase& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), mensaje);
    }
    EXPECT_FALSE(b.Abierta());
  }
  QString Ruta() const { return QDir::toNativeSeparators(dir_.path() + "/data.mdb"); }
  QTemporaryDir dir_;
};

TEST_F(AbrirBd, SinArchivoTerminaElProgramaYNoCreaNada) {
  EsperarMensaje("No se encuentra la Base de Datos \"" + Ruta() +
                 "\". Si la carpeta de datos está en otro disco o en la red, conéctelo y vuelva a abrir el programa; "
                 "si no, avise al servicio técnico. " +
                 bd::ComoRestaurarRespaldo());
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(AbrirBd, UnArchivoQueNoEsUnaBaseQuedaIntacto) {
  QFile f(dir_.path() + "/data.mdb");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const QByteArray basura(4096, 'x');
  f.write(basura);
  f.close();
  EsperarMensaje(bd::MensajeBaseDanada(Ruta()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), basura);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(AbrirBd, UnaBaseBloqueadaPorOtroProgramaSeRechaza) {
  const QByteArray ruta = (dir_.path() + "/data.mdb").toUtf8();
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open(ruta.constData(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "CREATE TABLE t(a); PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  EsperarMensaje(EnUso());
  sqlite3_exec(otro, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
}

TEST_F(AbrirBd, UnaCarpetaEnSuLugarSeDiceComoEsYQuedaEnElRegistro) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("data.mdb"));
  plataforma::FijarArchivoErrores(dir_.path() + "/Errores.log");
  EsperarFin("hay una carpeta con ese nombre");
  QFile log(dir_.path() + "/Errores.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("hay una carpeta con ese nombre"));
  plataforma::FijarArchivoErrores(QString());
}

TEST_F(AbrirBd, LaBaseYSusArchivosSonSoloDelDueno) {
  const QString ruta = dir_.path() + "/data.mdb";
  ASSERT_TRUE(QFile::copy(TREMALO_SHIPPED_DB, ruta));
  ASSERT_TRUE(QFile::setPermissions(
      ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  bd::Bd b("prueba");
  FuncSql::AbrirBD(b);
  b.Execute("INSERT INTO tblConfig (Ref, valorT) VALUES ('prueba', 'x')");
  const QFileDevice::Permissions soloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  for (const char* lado : {"", "-wal", "-shm"}) {
    SCOPED_TRACE(lado);
    ASSERT_TRUE(QFileInfo::exists(ruta + lado));
    EXPECT_EQ(QFile::permissions(ruta + lado) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), soloDueno);
  }
}

// Every file that is not a usable data.mdb of the program is refused before
// anything is written: the file keeps every byte and no side file appears
// (a write-ahead log, its index or a journal).
TEST_F(AbrirBd, UnArchivoInservibleQuedaComoEstabaYSinArchivosAlLado) {
  const QString ruta = dir_.path() + "/data.mdb";
  auto escribir = [&](const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  };
  auto base = [&](const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(ruta.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  QByteArray cabecera("SQLite format 3", 16);
  // A file that is no database, or a damaged one, is said to be damaged,
  // with what to do; a database of another program is said as such; one of
  // the program's that lacks one of the two language tables (changed by
  // hand) as a file that lacks a table, with the same way back.
  const QString ajena = Fin("es la base de datos de otro programa: no tiene las tablas del idioma");
  const QString incompleta = bd::MensajeBaseIncompleta(Ruta());
  struct Caso {
    const char* que;
    std::function<void()> preparar;
    QString mensaje;  // empty: the damaged file's message
  } casos[] = {
      {"vacío", [&] { escribir({}); }, {}},
      {"más corto que una página", [&] { escribir(cabecera + QByteArray(100, '\0')); }, {}},
      {"de otro programa", [&] { escribir(QByteArray(8192, 'x')); }, {}},
      {"de otro programa con la cabecera casi igual",
       [&] { escribir("SQLite format 2" + QByteArray(8192, '\0')); },
       {}},
      {"una base sin las tablas del idioma", [&] { base("CREATE TABLE tblClientes (id TEXT);"); }, ajena},
      {"una base sin tblLangs", [&] { base("CREATE TABLE tblIdioma (Codigo INTEGER);"); }, incompleta},
      {"una base sin tblIdioma", [&] { base("CREATE TABLE tblLangs (CodLang TEXT);"); }, incompleta},
      {"una base en modo de registro previo sin las tablas del idioma",
       [&] { base("PRAGMA journal_mode=WAL; CREATE TABLE tblClientes (id TEXT);"); }, ajena},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    for (const QString& f : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(dir_.filePath(f));
    c.preparar();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    const QStringList archivos = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    EsperarMensaje(c.mensaje.isEmpty() ? bd::MensajeBaseDanada(Ruta()) : c.mensaje);
    bd::CerrarTodas();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), archivos);
  }
}

TEST_F(AbrirBd, UnaBaseBloqueadaQuedaComoEstabaYSinArchivosAlLado) {
  const QString ruta = dir_.path() + "/data.mdb";
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open(ruta.toUtf8().constData(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro,
                         "CREATE TABLE tblLangs (CodLang TEXT); CREATE TABLE tblIdioma (Codigo INTEGER);"
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray antes = f.readAll();
  f.close();
  const QStringList archivos = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
  EsperarMensaje(EnUso());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), antes);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), archivos);
  sqlite3_exec(otro, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
}

}  // namespace

namespace {

TEST_F(Bd, LaTablaDeTrabajoConservaLasColumnasDelOrigenYElOrdenDelTexto) {
  Insertar("1", "Ñandú");
  Insertar("2", "otro");
  EXPECT_EQ(bd::SeleccionarEn("tblIndex", "tblClientes", "Nombre LIKE ? ESCAPE '\\'", {bd::PatronLike("ñ*")}), 1);
  EXPECT_EQ(bd::Columnas("tblIndex"), bd::Columnas("tblClientes"));
  bd::Recordset rs = b_.OpenRecordset("SELECT * FROM tblIndex WHERE Nombre = ?", {"ÑANDÚ"});
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_TRUE(rs.Campo(2).esLong);
  // Made again from itself through a second table, as a narrowed search does.
  EXPECT_EQ(bd::SeleccionarEn("tblIndex2", "tblIndex"), 1);
  EXPECT_EQ(bd::SeleccionarEn("tblIndex", "tblIndex2", "id = ?", {"9"}), 0);
  EXPECT_THROW(bd::SeleccionarEn("x; DROP TABLE tblClientes", "tblClientes"), bd::ErrorBD);
}

}  // namespace

namespace {

TEST_F(Bd, UnaTablaDeTrabajoRehechaMuestraSusColumnasNuevas) {
  b_.Execute("CREATE TABLE tblOtra (a INTEGER, b TEXT COLLATE UNOCASE)");
  b_.Execute("INSERT INTO tblOtra VALUES (1, 'x')");
  Insertar("1", "n");
  bd::SeleccionarEn("tblIndex", "tblClientes");
  EXPECT_EQ(b_.OpenRecordset("SELECT * FROM tblIndex").FieldCount(), 4);
  bd::SeleccionarEn("tblIndex", "tblOtra");
  bd::Recordset rs = b_.OpenRecordset("SELECT * FROM tblIndex");
  ASSERT_EQ(rs.FieldCount(), 2);
  EXPECT_EQ(rs.Campo(1).nombre, "b");
  EXPECT_EQ(rs("b").Texto(), "x");
}

TEST(Valor, FechasYHorasSeLeenDeSuTextoGuardado) {
  EXPECT_EQ(bd::Valor("2026-02-28").Fecha(), QDate(2026, 2, 28));
  EXPECT_FALSE(bd::Valor("2026-02-30").Fecha().isValid());
  EXPECT_FALSE(bd::Valor("28/02/2026").Fecha().isValid());
  EXPECT_EQ(bd::Valor("09:05:07").Hora(), QTime(9, 5, 7));
  EXPECT_EQ(bd::Valor("9:05").Hora(), QTime(9, 5));
  EXPECT_FALSE(bd::Valor("25:00:00").Hora().isValid());
  EXPECT_FALSE(bd::Valor("ab:cd").Hora().isValid());
  EXPECT_EQ(bd::Valor(QDate(2026, 12, 12)).Utf8(), "2026-12-12");
  EXPECT_EQ(bd::Valor(QTime(7, 0)).Utf8(), "07:00:00");
  // A date is stored as its ISO text, whatever its year, month and day.
  for (const QDate& d : {QDate(2025, 1, 5), QDate(2000, 10, 31), QDate(999, 3, 9), QDate(1, 1, 1), QDate(12345, 6, 7),
                         QDate(-44, 3, 15)})
    EXPECT_EQ(bd::Valor(d).Utf8(), d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()) << d.toJulianDay();
}

TEST(Valor, UnaHoraGuardadaSeLeeEnteraONoSeLee) {
  // A 12-hour form reads as the time it says, never as its first two digits.
  EXPECT_EQ(bd::Valor("02:00:00 p.m.").Hora(), QTime(14, 0));
  EXPECT_EQ(bd::Valor("2:00:00 PM").Hora(), QTime(14, 0));
  EXPECT_EQ(bd::Valor("12:05:00 a.m.").Hora(), QTime(0, 5));
  for (const char* t : {"09:05:07 y algo", "09:05:07.250", "14:00:00 p.m.", "9"})
    EXPECT_FALSE(bd::Valor(t).Hora().isValid()) << t;
  EXPECT_FALSE(bd::Valor(0.5).Hora().isValid());  // a fraction of a day is no stored time
  EXPECT_EQ(bd::Valor(bd::Valor("2:00:00 PM").Hora()).Utf8(), "14:00:00");
}

}  // namespace

namespace {

TEST_F(Bd, RecorrerLasFilasLasLeeDirectoYPermiteLaMismaConsultaAdentro) {
  for (int i = 1; i <= 3; ++i) Insertar(QString::number(i), QString("Ñ%1").arg(i));
  const QString sql = "SELECT id, Nombre, nivel, saldo FROM tblClientes WHERE nivel = ? ORDER BY id";
  QStringList vistos;
  int interiores = 0;
  b_.Recorrer(sql, {1}, [&](const bd::Fila& f) {
    vistos << f.Texto(0) + ":" + f.Texto(1) + ":" + QString::number(f.Num(3));
    EXPECT_TRUE(f.EsNumero(2));
    EXPECT_FALSE(f.EsNulo(1));
    // The same statement again while the outer walk is on it.
    interiores += b_.OpenRecordset(sql, {1}).RecordCount();
  });
  EXPECT_EQ(vistos, (QStringList{"1:Ñ1:2.5", "2:Ñ2:2.5", "3:Ñ3:2.5"}));
  EXPECT_EQ(interiores, 9);
  // After a walk that throws, the statement is usable again.
  EXPECT_THROW(b_.Recorrer(sql, {1}, [](const bd::Fila&) { throw bd::ErrorBD("x"); }), bd::ErrorBD);
  EXPECT_EQ(b_.OpenRecordset(sql, {1}).RecordCount(), 3);
}

}  // namespace

namespace {

int SentenciasPreparadas() {
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(bd::conexion::Crudo(), nullptr); s;
       s = sqlite3_next_stmt(bd::conexion::Crudo(), s))
    ++n;
  return n;
}

TEST_F(Bd, LasSentenciasPreparadasTienenUnTope) {
  Insertar("1", "Ana");
  // Texts that vary, as searches and reports build them.
  for (int i = 0; i < 3 * bd::conexion::kSentenciasGuardadas; ++i)
    EXPECT_EQ(b_.Escalar(QString("SELECT Nombre || '%1' FROM tblClientes").arg(i)).Texto(), QString("Ana%1").arg(i));
  EXPECT_LE(SentenciasPreparadas(), bd::conexion::kSentenciasGuardadas);

  // A statement being walked is never the one finished, however many others
  // are prepared inside the walk.
  for (int i = 2; i <= 4; ++i) Insertar(QString::number(i), QString("n%1").arg(i));
  QStringList vistos;
  b_.Recorrer("SELECT id FROM tblClientes ORDER BY id", {}, [&](const bd::Fila& f) {
    for (int i = 0; i < bd::conexion::kSentenciasGuardadas + 10; ++i)
      b_.Escalar(QString("SELECT %1 + nivel FROM tblClientes WHERE id = ?").arg(i), {f.Texto(0)});
    vistos << f.Texto(0);
  });
  EXPECT_EQ(vistos, (QStringList{"1", "2", "3", "4"}));
  EXPECT_LE(SentenciasPreparadas(), bd::conexion::kSentenciasGuardadas);
}

TEST_F(Bd, TextoTrasLaPrimeraSentenciaEsUnError) {
  EXPECT_THROW(b_.Execute("INSERT INTO tblClientes (id) VALUES ('1'); DELETE FROM tblClientes"), bd::ErrorBD);
  EXPECT_THROW(b_.OpenRecordset("SELECT * FROM tblClientes; SELECT 1"), bd::ErrorBD);
  EXPECT_THROW(b_.Execute("INSERT INTO tblClientes (id) VALUES ('2') x"), bd::ErrorBD);
  EXPECT_EQ(b_.Escalar("SELECT COUNT(*) FROM tblClientes").Entero(), 0);
  // Semicolons, spaces and comments after the statement are no statement.
  EXPECT_EQ(b_.Execute("INSERT INTO tblClientes (id) VALUES ('3') ;  ; -- fin\n /* nada */ ;\n"), 1);
  EXPECT_EQ(b_.Escalar("SELECT COUNT(*) FROM tblClientes; /* sin cerrar").Entero(), 1);
}

TEST_F(Bd, LikeCompletoYSinRetrocesosSinFin) {
  struct Caso {
    const char* texto;
    const char* patron;
    bool coincide;
  } casos[] = {
      {"Ñandú Pérez", "ñandú%", true},
      {"ÑANDÚ PÉREZ", "%pérez", true},
      {"Ñandú Pérez", "%perez", false},  // an accent is a different letter
      {"Ñandú", "_andú", true},
      {"Ñandú", "__ndú", true},
      {"Ñandú", "___ndú", false},
      {"abc", "a%b%c", true},
      {"abc", "a%c%b", false},
      {"abcabc", "%abc", true},
      {"aXbXc", "a_b_c", true},
      {"", "%", true},
      {"", "_", false},
      {"50%_off", "50\\%\\_%", true},
      {"50% off", "50\\%\\_%", false},
      {"a\\b", "a\\\\b", true},
      {"mississippi", "%s%s%ip%i", true},
      {"mississippi", "m%ss%ss%pp_", true},
      {"mississippi", "m%ss%ss%ss%", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(b_.Escalar("SELECT ? LIKE ? ESCAPE '\\'", {c.texto, c.patron}).Entero(), c.coincide ? 1 : 0)
        << c.texto << " LIKE " << c.patron;
  EXPECT_TRUE(b_.Escalar("SELECT 'abc' LIKE NULL").EsNulo());
  EXPECT_THROW(b_.Escalar("SELECT 'a' LIKE 'a' ESCAPE 'xy'"), bd::ErrorBD);

  // Many wildcards against a text they do not match: a matcher that tries
  // every way to split the text never finishes this.
  const QString texto(60, 'a');
  QString patron;
  for (int i = 0; i < 25; ++i) patron += "%a";
  EXPECT_EQ(b_.Escalar("SELECT ? LIKE ?", {texto, patron + "%b"}).Entero(), 0);
  EXPECT_EQ(b_.Escalar("SELECT ? LIKE ?", {texto, patron + "%"}).Entero(), 1);
  {
    bd::Transaccion t;
    for (int i = 1; i <= 2000; ++i) Insertar(QString::number(i), texto);
    t.Confirmar();
  }
  EXPECT_EQ(b_.Escalar("SELECT COUNT(*) FROM tblClientes WHERE Nombre LIKE ?", {patron + "_%b"}).Entero(), 0);
  EXPECT_EQ(b_.Escalar("SELECT COUNT(*) FROM tblClientes WHERE Nombre LIKE ?", {patron + "_"}).Entero(), 2000);
}

// A write transaction holds the write lock from its first statement, so a
// second copy of the program waits for it instead of reading numbers it is
// about to take.
TEST_F(Bd, LaTransaccionTomaLaEscrituraDesdeSuComienzo) {
  sqlite3* otra = nullptr;
  ASSERT_EQ(sqlite3_open(ruta_.toUtf8().constData(), &otra), SQLITE_OK);
  bd::conexion::RegistrarFunciones(otra);
  auto otraEscribe = [&] {
    const int rc = sqlite3_exec(otra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
  };
  {
    bd::Transaccion t;
    EXPECT_EQ(otraEscribe(), SQLITE_BUSY);
    {
      bd::Transaccion interna;  // a savepoint inside it
      Insertar("1", "a");
      interna.Confirmar();
    }
    EXPECT_EQ(otraEscribe(), SQLITE_BUSY);
    t.Confirmar();
  }
  EXPECT_EQ(otraEscribe(), SQLITE_OK);

  // A writer that holds the lock for a while is waited for, not failed: it
  // lets go only once ours is seen waiting for it.
  ASSERT_EQ(sqlite3_exec(otra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::atomic<bool> soltado = false;
  {
    EsperaDelCandado espera;
    {
      std::jthread soltar([&] {
        espera.Aguardar();
        soltado = true;
        sqlite3_exec(otra, "INSERT INTO tblClientes (id, Nombre) VALUES ('2', 'b')", nullptr, nullptr, nullptr);
        sqlite3_exec(otra, "COMMIT", nullptr, nullptr, nullptr);
      });
      bd::Transaccion t;
      EXPECT_TRUE(soltado);
      Insertar("3", "c");
      t.Confirmar();
    }
    EXPECT_TRUE(espera.Vista());
  }
  sqlite3_close(otra);
  EXPECT_EQ(b_.Escalar("SELECT group_concat(id) FROM (SELECT id FROM tblClientes ORDER BY id)").Texto(), "1,2,3");
}

}  // namespace
