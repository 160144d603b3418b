// The engine's loadable extension beside the program: the stock sqlite3
// shell, with it loaded, checks data.mdb and the shutdown's Backup.dat whole
// (their indexes over the program's text order and list keys included),
// edits the clients (their keys recomputed) and orders texts as the program
// does; without it the shell can do neither.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/compactacion.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

// The extension's path without its ending, as the shell's .load takes it.
QString Extension() {
  const QString so = QStringLiteral(TREMALO_EXTENSION_SQLITE_ARCHIVO);
  return so.left(so.lastIndexOf(QLatin1Char('.')));
}

struct Salida {
  int codigo = -1;
  QString texto;  // standard output and error
};

Salida Shell(const QString& archivo, const QString& sql, bool cargar = true) {
  QStringList args;
  if (cargar)
    args << "-cmd"
         << ".load " + Extension();
  args << archivo << sql;
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("sqlite3"), args);
  if (!p.waitForFinished(30000)) return {};
  return {p.exitCode(), QString::fromUtf8(p.readAll()).trimmed()};
}

class ExtensionSqlite : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
      GTEST_SKIP() << "the sqlite3 shell (scripts/deps.sh)";
    base_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES "
        "('1', 'Ñandú', 'Pérez', '4455'), ('2', 'nora', 'Álvarez', '4456'), ('3', 'Nuria', 'perez', '99'), "
        "('4', 'Ángela', 'Oña', '12'), ('5', 'N\u0303u', 'Pa\u0301ez', '13')");
    bd::CerrarTodas();
  }
  BaseDatosPrueba base_;
};

TEST_F(ExtensionSqlite, ElShellCompruebaYEditaLaBaseYSuCopia) {
  // The shutdown's backup, checked by the program as it is made.
  const Compactacion::Informe c = Compactacion::CompactarArchivo(base_.RutaBd(), base_.Carpeta());
  ASSERT_EQ(c.resultado, Compactacion::ResultadoCompactar::Hecha) << c.motivo.toStdString();
  const QString backup = QDir(base_.Carpeta()).filePath("Backup.dat");
  for (const QString& archivo : {base_.RutaBd(), backup}) {
    SCOPED_TRACE(QFileInfo(archivo).fileName().toStdString());
    Salida s = Shell(archivo, "pragma integrity_check");
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.texto, "ok");
    s = Shell(archivo,
              "UPDATE tblClientes SET Nombre = 'Ñoño', Apellido = 'Núñez' WHERE id = '3'; "
              "pragma integrity_check");
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.texto, "ok");
    // The program's order: accents and case aside, ñ after n, a letter
    // stored as its base and a combining mark as the letter they make.
    s = Shell(archivo, "SELECT group_concat(Nombre, ',') FROM (SELECT Nombre FROM tblClientes ORDER BY Nombre)");
    EXPECT_EQ(s.texto, "Ángela,nora,Ñandú,Ñoño,N\u0303u");
    // The keys the shell wrote are the ones the program seeks.
    s = Shell(archivo,
              "SELECT hex(clave_unocase('Ñoño')), hex(plegado('Núñez')), hex(clave_unocase('N\u0303u')), "
              "hex(buscable('Pa\u0301ez'))");
    EXPECT_EQ(s.texto, QString::fromLatin1(bd::ClaveOrden("Ñoño").toHex().toUpper() + "|" +
                                           bd::Plegado("Núñez").toHex().toUpper() + "|" +
                                           bd::ClaveOrden("N\u0303u").toHex().toUpper() + "|" +
                                           bd::Buscable("Pa\u0301ez").toUtf8().toHex().toUpper()));
  }
}

TEST_F(ExtensionSqlite, SinLaExtensionElShellNoPuede) {
  Salida s = Shell(base_.RutaBd(), "pragma integrity_check", false);
  EXPECT_NE(s.texto, "ok");
  s = Shell(base_.RutaBd(), "UPDATE tblClientes SET Nombre = 'x' WHERE id = '1'", false);
  EXPECT_NE(s.codigo, 0);
  EXPECT_TRUE(s.texto.contains("UNOCASE")) << s.texto.toStdString();
}

}  // namespace
