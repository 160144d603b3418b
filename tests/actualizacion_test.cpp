// The update's data half: the announcement read and kept, and a downloaded
// archive installed only when it is the one announced and every entry of it
// is fit: unpacked flat over the program's files, or refused with the
// program folder left as it was.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/actualizacion.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/modunzip.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"
#include "tests/support/zip_prueba.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Actualizacion::Anuncio;

QString Suma(const QByteArray& d) {
  return QString::fromLatin1(QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex());
}

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
}

TEST(AnuncioActualizacion, SeLeeSoloEntero) {
  const QByteArray suma(64, 'a');
  struct Caso {
    QByteArray texto;
    bool vale;
  } casos[] = {
      {"version=101\narchivo=qz101.zip\nsha256=" + suma + "\n", true},
      {"version = 101\r\narchivo= qz101.zip\r\nsha256=" + suma.toUpper() + "\r\n", true},
      {"archivo=qz101.zip\nsha256=" + suma, false},                    // no version
      {"version=101\narchivo=../qz.zip\nsha256=" + suma, false},       // a name with folders
      {"version=101\narchivo=sub/qz.zip\nsha256=" + suma, false},
      {"version=101\narchivo=qz 101.zip\nsha256=" + suma, false},
      {"version=101\narchivo=qz101.zip\nsha256=abc", false},           // not a sum
      {"version=101\narchivo=qz101.zip\nsha256=" + QByteArray(64, 'g'), false},
      {"version=0\narchivo=qz101.zip\nsha256=" + suma, false},
      {"<html>no encontrado</html>", false},
  };
  for (const Caso& c : casos) {
    const std::optional<Anuncio> a = Actualizacion::LeerAnuncio(c.texto);
    EXPECT_EQ(a.has_value(), c.vale) << c.texto.toStdString();
    if (a) {
      EXPECT_EQ(a->version, 101);
      EXPECT_EQ(a->archivo, "qz101.zip");
      EXPECT_EQ(a->sha256, QString(suma));
    }
  }
}

class Instalacion : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    carpeta_ = base_.Carpeta();
    EscribirArchivo(Ruta("leeme.txt"), "versión vieja");
    EscribirArchivo(Ruta("QZ.ini"), "/datos\r\n");
  }
  void TearDown() override { ModUnZip::FijarPrograma({}); }
  QString Ruta(const QString& n) const { return QDir(carpeta_).filePath(n); }
  Anuncio Para(const QByteArray& zip) const { return {101, "qz101.zip", Suma(zip)}; }
  // What the folder holds besides the database and its companion files.
  QStringList Archivos() const {
    QStringList r;
    for (const QString& n :
         QDir(carpeta_).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name))
      if (!n.startsWith(QLatin1String("data.mdb"))) r << n;
    return r;
  }
  BaseDatosPrueba base_;
  QString carpeta_;
};

TEST_F(Instalacion, ElServidorEsHttpsOEstaEnEstaMaquina) {
  struct Caso {
    const char* puesto;
    const char* servidor;
  } casos[] = {
      {"", ""},
      {"https://act.zivoz.example/qz/", "https://act.zivoz.example/qz"},
      {"  https://act.zivoz.example  ", "https://act.zivoz.example"},
      {"http://127.0.0.1:8080/qz", "http://127.0.0.1:8080/qz"},
      {"http://localhost/qz", "http://localhost/qz"},
      {"http://[::1]:81", "http://[::1]:81"},
      {"http://act.zivoz.example/qz", ""},  // the sum could be forged on the way
      {"http://127.0.0.1.example.com/qz", ""},
      {"ftp://act.zivoz.example", ""},
      {"file:///tmp/qz", ""},
      {"act.zivoz.example", ""},
  };
  bd::Bd b("prueba");
  bd::Uso u(b);
  for (const Caso& c : casos) {
    b.Execute(QStringLiteral("UPDATE tblConfig SET valorT = ? WHERE Ref = 'servidorupd'"), {c.puesto});
    EXPECT_EQ(Actualizacion::Servidor(), QString::fromLatin1(c.servidor)) << c.puesto;
  }
}

TEST_F(Instalacion, ElAnuncioNuevoSeGuardaYElViejoNo) {
  EXPECT_EQ(Actualizacion::VersionInstalada(), 100);
  EXPECT_FALSE(Actualizacion::AnuncioGuardado());
  EXPECT_FALSE(Actualizacion::Anunciar({100, "qz100.zip", QString(64, 'b')}));
  EXPECT_EQ(ActualizacionAnunciada, 0);
  EXPECT_FALSE(Actualizacion::AnuncioGuardado());
  EXPECT_TRUE(Actualizacion::Anunciar({102, "qz102.zip", QString(64, 'c')}));
  EXPECT_EQ(ActualizacionAnunciada, 1);
  EXPECT_EQ(VersionNueva, "v102");
  const std::optional<Anuncio> a = Actualizacion::AnuncioGuardado();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->version, 102);
  EXPECT_EQ(a->archivo, "qz102.zip");
  EXPECT_EQ(a->sha256, QString(64, 'c'));
  Actualizacion::MarcarInstalada(*a);
  EXPECT_EQ(Actualizacion::VersionInstalada(), 102);
  EXPECT_FALSE(Actualizacion::AnuncioGuardado());
}

TEST_F(Instalacion, UnArchivoBuenoSeDescomprimeSinSusCarpetas) {
  const QByteArray zip = ZipPrueba({{"bin/QZUpdater", "#!/bin/sh\n", 0100755},
                                    {"doc/sub/leeme.txt", "versión nueva"},
                                    {"doc/", "", 040755},
                                    {"tremalo", QByteArray(2000, 'x'), 0100755}});
  EXPECT_TRUE(Actualizacion::Instalar(zip, Para(zip), carpeta_));
  EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión nueva");
  EXPECT_EQ(Leer(Ruta("QZUpdater")), "#!/bin/sh\n");
  EXPECT_TRUE(QFileInfo(Ruta("QZUpdater")).isExecutable());
  EXPECT_EQ(Leer(Ruta("tremalo")).size(), 2000);
  EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
  // No folder of the archive, and no scratch folder, is left.
  EXPECT_EQ(Archivos(), (QStringList{"QZ.ini", "QZUpdater", "leeme.txt", "tremalo"}));
}

TEST_F(Instalacion, HastaMilBytesNoHayArchivo) {
  // One entry of a 9-letter name: 116 bytes around its data.
  for (const int largo : {1000, 1001}) {
    const QByteArray zip = ZipPrueba({{"leeme.txt", QByteArray(largo - 116, 'n')}});
    ASSERT_EQ(zip.size(), largo);
    EXPECT_EQ(Actualizacion::Instalar(zip, Para(zip), carpeta_), largo == 1001) << largo;
    EXPECT_EQ(Leer(Ruta("leeme.txt")).size(), largo == 1001 ? largo - 116 : qsizetype(strlen("versión vieja")));
    // The short answer stays where it was written; the archive goes.
    EXPECT_EQ(QFile::exists(Ruta("qzup.zip")), largo == 1000);
  }
}

TEST_F(Instalacion, UnaSumaDistintaNoDescomprimeNada) {
  const QByteArray zip = ZipPrueba({{"leeme.txt", QByteArray(2000, 'n')}});
  Anuncio a = Para(zip);
  a.sha256[0] = a.sha256[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
  try {
    Actualizacion::Instalar(zip, a, carpeta_);
    ADD_FAILURE() << "se instaló";
  } catch (const Actualizacion::ErrorActualizacion& e) {
    EXPECT_STREQ(e.what(), "el archivo descargado no es el anunciado (su suma de control no coincide).");
  }
  EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión vieja");
  EXPECT_EQ(Archivos(), (QStringList{"QZ.ini", "leeme.txt"}));
}

TEST_F(Instalacion, LasEntradasQueNoSePuedenInstalarRechazanTodoElArchivo) {
  const QByteArray relleno(1200, 'r');
  struct Caso {
    EntradaPrueba entrada;
    const char* motivo;
    const char* visto = nullptr;  // how the message names it, when not whole
  } casos[] = {
      {{"/etc/cron.d/tarea", "x"}, "tiene una ruta absoluta."},
      {{"C:\\tremalo\\x.exe", "x"}, "tiene una ruta absoluta."},
      {{"../fuera.txt", "x"}, "sale de la carpeta del programa."},
      {{"sub/../../fuera.txt", "x"}, "sale de la carpeta del programa."},
      {{"sub\\..\\..\\fuera.txt", "x"}, "sale de la carpeta del programa."},
      {{"enlace", "/etc/passwd", 0120777}, "es un enlace."},
      {{"secreto.txt", "x", 0100644, true}, "está protegido con contraseña."},
      {{"data.mdb", "x"}, "reemplazaría los datos del salón."},
      {{"sub/DATA.MDB-wal", "x"}, "reemplazaría los datos del salón."},
      {{"qz.INI", "x"}, "reemplazaría los datos del salón."},
      {{"viejo/Backup.dat", "x"}, "reemplazaría los datos del salón."},
      {{QByteArray(100, 'a') + "/../x", "x"}, "sale de la carpeta del programa.", "aaaaaaaaaaaaaaaaaaaaaaaaaaaa…aaaaaaaaaaaaaaaaaaaaaaa/../x"},
  };
  for (const Caso& c : casos) {
    // A good file comes first: it is not unpacked either.
    const QByteArray zip = ZipPrueba({{"leeme.txt", "versión nueva" + relleno}, c.entrada});
    try {
      Actualizacion::Instalar(zip, Para(zip), carpeta_);
      ADD_FAILURE() << "se instaló " << c.entrada.nombre.toStdString();
    } catch (const ModUnZip::ErrorZip& e) {
      const QString visto = QString::fromUtf8(c.visto ? QByteArray(c.visto) : c.entrada.nombre);
      EXPECT_EQ(QString::fromUtf8(e.what()),
                QStringLiteral("el archivo de la actualización trae \"%1\", que no se puede instalar: %2")
                    .arg(visto, QString::fromUtf8(c.motivo)));
    }
    EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión vieja") << c.entrada.nombre.toStdString();
    EXPECT_EQ(Leer(Ruta("QZ.ini")), "/datos\r\n");
    EXPECT_EQ(Archivos(), (QStringList{"QZ.ini", "leeme.txt"})) << c.entrada.nombre.toStdString();
  }
}

TEST_F(Instalacion, UnArchivoDanadoNoTocaLaCarpeta) {
  const QByteArray bueno = ZipPrueba({{"aaa.txt", QByteArray(600, 'a')}, {"leeme.txt", QByteArray(900, 'n')}});
  QByteArray crc = bueno;
  crc[crc.indexOf("nnnn") + 10] = 'X';  // the second file's data no longer matches its CRC
  const QByteArray cortado = bueno.left(bueno.size() - 30);  // no end of the table of contents
  for (const QByteArray& zip : {crc, cortado, QByteArray(1500, 'z')}) {
    try {
      Actualizacion::Instalar(zip, Para(zip), carpeta_);
      ADD_FAILURE() << "se instaló";
    } catch (const ModUnZip::ErrorZip& e) {
      EXPECT_STREQ(e.what(), "el archivo de la actualización está dañado.");
    }
    EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión vieja");
    EXPECT_EQ(Archivos(), (QStringList{"QZ.ini", "leeme.txt"}));
  }
}

TEST_F(Instalacion, SinElProgramaUnzipSeDiceQueFalta) {
  ModUnZip::FijarPrograma(QStringLiteral("/no/existe/unzip"));
  const QByteArray zip = ZipPrueba({{"leeme.txt", QByteArray(2000, 'n')}});
  try {
    Actualizacion::Instalar(zip, Para(zip), carpeta_);
    ADD_FAILURE() << "se instaló";
  } catch (const ModUnZip::ErrorZip& e) {
    EXPECT_STREQ(e.what(), "no se encontró el programa unzip: instálelo para actualizar.");
  }
  EXPECT_EQ(Archivos(), (QStringList{"QZ.ini", "leeme.txt"}));
}

}  // namespace
