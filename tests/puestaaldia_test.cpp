// Bringing a data file up to date before the start opens it: what the look
// finds a file needs and what it tells the desk, in the file's language; the
// work on a connection of its own, with the program's text order.
#include "core/puestaaldia.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <new>
#include <stdexcept>

#include "platform/bd.h"
#include "platform/errores.h"
#include "tests/support/basedatos.h"
#include "tests/support/limite_archivos.h"

namespace {

TEST(PuestaAlDia, LaMiradaDiceQueFaltaYEnElIdiomaDelArchivo) {
  struct Caso {
    const char* nombre;
    const char* sql;
    QStringList pendientes;
    QString aviso;
  } casos[] = {
      {"al día", "", {}, ""},
      {"sin la tabla de días", "DROP TABLE tblCajaDias", {"60_caja_dias.sql"}, "Actualizando la Base de Datos…"},
      {"en inglés",
       "DROP TABLE tblCajaDias; UPDATE tblLangs SET ActiveLang = (CodLang = 'Eng')",
       {"60_caja_dias.sql"},
       "Updating the Database…"},
      {"sin idioma activo: el primero",
       "DROP INDEX ixClientesOrden; UPDATE tblLangs SET ActiveLang = 0",
       {"60_list_keys.sql"},
       "Actualizando la Base de Datos…"},
      {"dos archivos, el inglés primero",
       "DROP TABLE tblCajaDias; DROP INDEX ixClientesOrden; UPDATE tblLangs SET ActiveLang = 0; "
       "UPDATE tblLangs SET rowid = 9 WHERE CodLang = 'Esp'",
       {"60_caja_dias.sql", "60_list_keys.sql"},
       "Updating the Database…"},
  };
  for (const Caso& c : casos) {
    BaseDatosPrueba base;
    if (*c.sql) base.Ejecutar(c.sql);
    const PuestaAlDia::Mirada m = PuestaAlDia::Mirar(base.RutaBd());
    EXPECT_EQ(m.pendientes, c.pendientes) << c.nombre;
    EXPECT_EQ(m.aviso, c.aviso) << c.nombre;
  }
}

// A file the program cannot use is left to the program's open, which says
// why: the look finds nothing to do, writes nothing and makes nothing beside
// it.
TEST(PuestaAlDia, UnArchivoQueNoSePuedeUsarSeDejaComoEsta) {
  QTemporaryDir dir;
  const QString ruta = dir.path() + "/data.mdb";
  EXPECT_TRUE(PuestaAlDia::Mirar(ruta).pendientes.isEmpty());
  EXPECT_FALSE(PuestaAlDia::Actualizar(ruta).abierta);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  EXPECT_TRUE(PuestaAlDia::Mirar(ruta).pendientes.isEmpty());
  EXPECT_FALSE(PuestaAlDia::Actualizar(ruta).abierta);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data.mdb"});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

// The work on a disk that refuses its writes fails with the file of db/ and
// the engine's code, the file as it was; it logs nothing itself (it runs
// apart: the screen's thread says what it found).
TEST(PuestaAlDia, UnaEscrituraNegadaSeDevuelveSinEscribirElRegistro) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
      "INSERT INTO tblCaja (MovNro, fecha, importe, Tipo, fpago, detalle) "
      "SELECT i, date('2014-01-01', '+' || i || ' days'), 10, 'I', 'Efectivo', 'x' FROM n;"
      "DROP TABLE tblCajaDias;");
  bd::conexion::Cerrar();
  QTemporaryDir dir;
  plataforma::FijarArchivoErrores(dir.filePath("Errores.log"));
  PuestaAlDia::Resultado r;
  {
    LimiteDeArchivos limite(64 * 1024);
    r = PuestaAlDia::Actualizar(base.RutaBd());
  }
  plataforma::FijarArchivoErrores(QString());
  EXPECT_TRUE(r.abierta);
  ASSERT_TRUE(r.fallo.has_value());
  EXPECT_EQ(r.fallo->archivo, "60_caja_dias.sql");
  EXPECT_TRUE((r.fallo->codigo & 0xff) == SQLITE_FULL || (r.fallo->codigo & 0xff) == SQLITE_IOERR) << r.fallo->codigo;
  EXPECT_FALSE(QFile::exists(dir.filePath("Errores.log")));
  EXPECT_EQ(PuestaAlDia::Mirar(base.RutaBd()).pendientes, QStringList{"60_caja_dias.sql"});
}

// A step that throws is no fault of the file: the desk is told to free
// memory, or that the next start tries again, never that only the technician
// mends the file's contents; the file is left as it was.
TEST(PuestaAlDia, UnPasoQueLanzaSeDiceComoLoQueLoArregla) {
  struct Caso {
    const char* que;
    std::function<void()> lanzar;
    const char* dice;
  } casos[] = {
      {"sin memoria", [] { throw std::bad_alloc(); },
       "no hubo memoria suficiente. Cierre otros programas y vuelva a abrir el programa, que lo intentará otra vez."},
      {"otro error", [] { throw std::runtime_error("índice fuera de rango"); },
       "falló uno de sus pasos (el detalle quedó en Errores.log, en la carpeta de datos). Vuelva a abrir el "
       "programa, que lo intentará otra vez; si vuelve a fallar, avise al servicio técnico."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    BaseDatosPrueba base;
    base.Ejecutar("DROP TABLE tblCajaDias;");
    bd::conexion::Cerrar();
    bd::conexion::FijarPasoDePrueba([&](const QString&) { c.lanzar(); });
    const PuestaAlDia::Resultado r = PuestaAlDia::Actualizar(base.RutaBd());
    bd::conexion::FijarPasoDePrueba(nullptr);
    EXPECT_TRUE(r.abierta);
    ASSERT_TRUE(r.fallo.has_value());
    const QString m = bd::MensajeBaseSinActualizar(base.RutaBd(), r.fallo->codigo, r.fallo->archivo);
    EXPECT_TRUE(m.endsWith(QString::fromUtf8(c.dice))) << m.toStdString();
    EXPECT_FALSE(m.contains("ni volver a abrir el programa")) << m.toStdString();
    EXPECT_EQ(PuestaAlDia::Mirar(base.RutaBd()).pendientes, QStringList{"60_caja_dias.sql"});
  }
}

// The work runs every file the look found on a connection of its own, with
// the program's text order and keys (the client indexes are built on them),
// and leaves nothing for the program's open to do.
TEST(PuestaAlDia, ActualizarDejaElArchivoAlDiaConSuPropiaConexion) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido) VALUES ('1', 'Ñandú', 'Paz'), ('2', 'ana', 'Ríos');"
      "INSERT INTO tblCaja (MovNro, fecha, importe, Tipo, fpago, detalle) VALUES "
      "(1, '2025-06-16', 100, 'I', 'Efectivo', 'a'), (2, '2025-06-16', 20, 'E', 'Efectivo', 'b'), "
      "(3, '2025-06-17', 25.5, 'I', 'Efectivo', 'c'), (4, '2025-06-17', 40, 'I', 'Tarjeta', 'd');"
      "DROP TABLE tblCajaDias; DROP INDEX ixClientesOrden; DROP INDEX ixClientesApellidoBuscable;");
  bd::conexion::Cerrar();
  ASSERT_EQ(PuestaAlDia::Mirar(base.RutaBd()).pendientes, (QStringList{"60_caja_dias.sql", "60_list_keys.sql"}));
  const PuestaAlDia::Resultado r = PuestaAlDia::Actualizar(base.RutaBd());
  EXPECT_TRUE(r.abierta);
  EXPECT_FALSE(r.fallo.has_value()) << r.fallo->Texto().toStdString();
  EXPECT_TRUE(PuestaAlDia::Mirar(base.RutaBd()).pendientes.isEmpty());
  EXPECT_EQ(FilasDe("SELECT fecha, efectivo FROM tblCajaDias ORDER BY fecha"),
            (QStringList{"2025-06-16|8000", "2025-06-17|2550"}));
  EXPECT_EQ(FilasDe("SELECT id FROM tblClientes INDEXED BY ixClientesOrden WHERE clave_unocase(Nombre) >= "
                    "clave_unocase('a') ORDER BY clave_unocase(Nombre)"),
            (QStringList{"2", "1"}));
  EXPECT_EQ(FilasDe("PRAGMA integrity_check"), QStringList{"ok"});
}

// The program's own open uses a file as it finds it: an older file keeps
// every object and step it lacks, and only the start's work (above) brings it
// up to date.
TEST(PuestaAlDia, LaAperturaDelProgramaNoPoneAlDiaElArchivo) {
  BaseDatosPrueba base;
  base.Ejecutar("DROP TABLE tblCajaDias; DROP INDEX ixClientesOrden; DROP VIEW vPlegado2;");
  bd::conexion::Cerrar();
  const auto esquema = [&] {
    return FilasDelArchivo(base.RutaBd(), "SELECT type || ' ' || name FROM sqlite_master ORDER BY 1");
  };
  const QStringList antes = esquema();
  const QStringList pendientes = PuestaAlDia::Mirar(base.RutaBd()).pendientes;
  ASSERT_EQ(pendientes, (QStringList{"60_caja_dias.sql", "60_list_keys.sql", "60_zzz_plegado.sql"}));
  QString motivo;
  ASSERT_TRUE(bd::conexion::Abrir(base.RutaBd(), &motivo)) << motivo.toStdString();
  EXPECT_EQ(FilasDe("SELECT count(*) FROM tblClientes WHERE id = '1'"), QStringList{"0"});
  bd::conexion::Cerrar();
  EXPECT_EQ(esquema(), antes);
  EXPECT_EQ(PuestaAlDia::Mirar(base.RutaBd()).pendientes, pendientes);
}

}  // namespace
