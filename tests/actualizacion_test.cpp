// The update's data half: the announcement read and kept, and a downloaded
// archive installed only when it is the one announced and every entry of it
// is fit: unpacked flat over the program's files, owner-only, or refused
// with the program folder left as it was (also when a step fails half way);
// an archive past an update's size or without the updater refused.
#include "core/actualizacion.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/modunzip.h"
#include "platform/bd.h"
#include "tests/support/archivos_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/zip_prueba.h"

namespace {

using Actualizacion::Anuncio;

unsigned Modo(const QString& ruta) {
  struct stat st {};
  return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

QString Suma(const QByteArray& d) {
  return QString::fromLatin1(QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex());
}

TEST(AnuncioActualizacion, SeLeeSoloEntero) {
  const QByteArray suma(64, 'a');
  struct Caso {
    QByteArray texto;
    bool vale;
  } casos[] = {
      {"version=101\narchivo=qz101.zip\nsha256=" + suma + "\n", true},
      {"version = 101\r\narchivo= qz101.zip\r\nsha256=" + suma.toUpper() + "\r\n", true},
      {"archivo=qz101.zip\nsha256=" + suma, false},               // no version
      {"version=101\narchivo=../qz.zip\nsha256=" + suma, false},  // a name with folders
      {"version=101\narchivo=sub/qz.zip\nsha256=" + suma, false},
      {"version=101\narchivo=qz 101.zip\nsha256=" + suma, false},
      {"version=101\narchivo=qz101.zip\nsha256=abc", false},  // not a sum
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
  void TearDown() override {
    ModUnZip::FijarFallaDePrueba(nullptr);
    ModUnZip::FijarEspacioLibreDePrueba(nullptr);
  }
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

TEST_F(Instalacion, UnArchivoBuenoSeDescomprimeSinSusCarpetasYSoloParaElDueno) {
  // Whatever modes the archive gives them, the files are the owner's alone:
  // programs 0700, the rest 0600.
  const QByteArray zip = ZipPrueba({{"bin/QZUpdater", "#!/bin/sh\n", 0100777},
                                    {"doc/sub/leeme.txt", "versión nueva"},
                                    {"doc/", "", 040755},
                                    {"lib/libqz.so", "biblioteca", 0100666},
                                    {"tremalo", QByteArray(2000, 'x'), 0100755}});
  EscribirArchivo(Ruta("tremalo"), "programa viejo");
  ASSERT_EQ(::chmod(QFile::encodeName(Ruta("tremalo")).constData(), 0755), 0);
  EXPECT_TRUE(Actualizacion::Instalar(zip, Para(zip), carpeta_));
  EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión nueva");
  EXPECT_EQ(Leer(Ruta("QZUpdater")), "#!/bin/sh\n");
  EXPECT_EQ(Leer(Ruta("libqz.so")), "biblioteca");
  EXPECT_EQ(Leer(Ruta("tremalo")).size(), 2000);
  for (const char* programa : {"QZUpdater", "tremalo"}) EXPECT_EQ(Modo(Ruta(programa)), 0700u) << programa;
  for (const char* otro : {"leeme.txt", "libqz.so"}) EXPECT_EQ(Modo(Ruta(otro)), 0600u) << otro;
  EXPECT_FALSE(QFile::exists(Ruta("qzup.zip")));
  // No folder of the archive, and no scratch folder, is left.
  EXPECT_EQ(Archivos(), (QStringList{"QZ.ini", "QZUpdater", "leeme.txt", "libqz.so", "tremalo"}));
}

TEST_F(Instalacion, HastaMilBytesNoHayArchivo) {
  // Two entries of 9-letter names, the updater of one byte: 211 bytes besides
  // the text.
  for (const int largo : {1000, 1001}) {
    const QByteArray zip = ZipPrueba({{"QZUpdater", "x", 0100755}, {"leeme.txt", QByteArray(largo - 211, 'n')}});
    ASSERT_EQ(zip.size(), largo);
    EXPECT_EQ(Actualizacion::Instalar(zip, Para(zip), carpeta_), largo == 1001) << largo;
    EXPECT_EQ(Leer(Ruta("leeme.txt")).size(), largo == 1001 ? largo - 211 : qsizetype(strlen("versión vieja")));
    // Neither the short answer nor the archive stays behind.
    EXPECT_FALSE(QFile::exists(Ruta("qzup.zip"))) << largo;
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
      // The reader gives a name's backslashes as slashes.
      {{"C:\\tremalo\\x.exe", "x"}, "tiene una ruta absoluta.", "C:/tremalo/x.exe"},
      {{"../fuera.txt", "x"}, "sale de la carpeta del programa."},
      {{"sub/../../fuera.txt", "x"}, "sale de la carpeta del programa."},
      {{"sub\\..\\..\\fuera.txt", "x"}, "sale de la carpeta del programa.", "sub/../../fuera.txt"},
      {{"enlace", "/etc/passwd", 0120777}, "es un enlace."},
      {{"secreto.txt", "x", 0100644, true}, "está protegido con contraseña."},
      {{"data.mdb", "x"}, "reemplazaría los datos del salón."},
      {{"sub/DATA.MDB-wal", "x"}, "reemplazaría los datos del salón."},
      {{"qz.INI", "x"}, "reemplazaría los datos del salón."},
      {{"viejo/Backup.dat", "x"}, "reemplazaría los datos del salón."},
      {{"Backup.dat.nuevo", "x"}, "reemplazaría los datos del salón."},
      {{"Backup.dat.anterior", "x"}, "reemplazaría los datos del salón."},
      {{QByteArray(100, 'a') + "/../x", "x"},
       "sale de la carpeta del programa.",
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaa…aaaaaaaaaaaaaaaaaaaaaaa/../x"},
      {{"leeme\x1b[2J.txt", "x"}, "tiene caracteres de control en el nombre.", "leeme?[2J.txt"},
      {{"otro\nQZ.ini", "x"}, "tiene caracteres de control en el nombre.", "otro?QZ.ini"},
      // Two files land under one name: which one would be installed is not
      // the archive's to say.
      {{"doc/leeme.txt", "x"}, "está dos veces en el archivo."},
  };
  for (const Caso& c : casos) {
    // Good files come first: they are not unpacked either.
    const QByteArray zip =
        ZipPrueba({{"QZUpdater", "#!/bin/sh\n", 0100755}, {"leeme.txt", "versión nueva" + relleno}, c.entrada});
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
  const QByteArray bueno = ZipPrueba(
      {{"QZUpdater", "#!/bin/sh\n", 0100755}, {"aaa.txt", QByteArray(600, 'a')}, {"leeme.txt", QByteArray(900, 'n')}});
  QByteArray crc = bueno;
  crc[crc.indexOf("nnnn") + 10] = 'X';                       // the second file's data no longer matches its CRC
  const QByteArray cortado = bueno.left(bueno.size() - 30);  // no end of the table of contents
  // The entry's own header names another file than the table of contents
  // does: the table of contents' name is the one that counts, and the
  // archive that says two things is damaged.
  const QByteArray dosNombres = ZipPrueba(
      {{"QZUpdater", "#!/bin/sh\n", 0100755}, {"data.mdb", QByteArray(1200, 'd'), 0100644, false, -1, "inocente"}});
  for (const QByteArray& zip : {crc, cortado, QByteArray(1500, 'z'), dosNombres}) {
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

// A step that fails once files began to take their places (a move refused,
// a file named as one of the program's folders) puts every replaced file
// back: the folder is byte for byte, mode for mode, as before.
TEST_F(Instalacion, UnPasoQueFallaALaMitadDejaLaCarpetaComoEstaba) {
  EscribirArchivo(Ruta("a.txt"), "a vieja");
  EscribirArchivo(Ruta("tremalo"), "programa viejo");
  ASSERT_EQ(::chmod(QFile::encodeName(Ruta("tremalo")).constData(), 0755), 0);
  ASSERT_TRUE(QDir(carpeta_).mkpath("fotos/Clientes"));
  EscribirArchivo(Ruta("fotos/Clientes/1.jpg"), "foto");
  const auto foto = [&] {
    QMap<QString, QString> r;
    for (const QString& n : QDir(carpeta_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      if (!n.startsWith(QLatin1String("data.mdb")))
        r[n] = QString::number(Modo(Ruta(n)), 8) + ":" + QString::fromLatin1(Leer(Ruta(n)).toHex());
    r["fotos/Clientes/1.jpg"] = QString::fromLatin1(Leer(Ruta("fotos/Clientes/1.jpg")));
    return r;
  };
  const QByteArray relleno(1200, 'r');
  struct Caso {
    const char* que;
    std::vector<EntradaPrueba> entradas;
    const char* falla;  // the name whose move fails, if any
    QString motivo;
  } casos[] = {
      {"la tercera no se mueve",
       {{"a.txt", "a nueva" + relleno},
        {"tremalo", "programa nuevo"},
        {"QZUpdater", "#!/bin/sh\n", 0100755},
        {"nuevo.txt", "nuevo"}},
       "QZUpdater",
       "no se pudo escribir en la carpeta del programa."},
      {"un archivo con el nombre de una carpeta",
       {{"a.txt", "a nueva" + relleno}, {"QZUpdater", "#!/bin/sh\n", 0100755}, {"fotos", "no es una carpeta"}},
       nullptr,
       "el archivo de la actualización trae \"fotos\", que no se puede instalar: ocuparía el lugar de una carpeta "
       "del programa."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto antes = foto();
    ModUnZip::FijarFallaDePrueba([&](const QString& n) {
      if (c.falla && n == QLatin1String(c.falla)) throw std::runtime_error("movimiento rechazado");
    });
    const QByteArray zip = ZipPrueba(c.entradas);
    try {
      Actualizacion::Instalar(zip, Para(zip), carpeta_);
      ADD_FAILURE() << "se instaló";
    } catch (const ModUnZip::ErrorZip& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), c.motivo);
    }
    ModUnZip::FijarFallaDePrueba(nullptr);
    EXPECT_EQ(foto(), antes);
  }
}

// What no update is: an archive that fills the disk (more files, or more
// bytes, than an update has; its files many times its own size; more than
// the disk has free), or without the updater that must finish it.
TEST_F(Instalacion, UnArchivoDesmedidoOSinActualizadorNoSeInstala) {
  const QString grande = "el archivo de la actualización es más grande de lo que puede ser una actualización.";
  const EntradaPrueba actualizador{"QZUpdater", "#!/bin/sh\n", 0100755};
  const QByteArray relleno(1200, 'r');
  std::vector<EntradaPrueba> muchas{actualizador};
  for (int i = 0; i < ModUnZip::kMaximoEntradas; ++i) muchas.push_back({"f" + QByteArray::number(i), "x"});
  struct Caso {
    const char* que;
    std::vector<EntradaPrueba> entradas;
    QString motivo;
    qint64 libre = -1;  // the disk's free bytes; -1 the disk's own
  } casos[] = {
      {"600 MB declarados", {actualizador, {"grande.bin", relleno, 0100644, false, qint64(600) << 20}}, grande},
      {"cien veces su tamaño", {actualizador, {"grande.bin", relleno, 0100644, false, 400000}}, grande},
      {"demasiados archivos", muchas, grande},
      {"declara menos de lo que trae",
       {actualizador, {"leeme.txt", relleno, 0100644, false, 10}},
       "el archivo de la actualización está dañado."},
      {"sin lugar en el disco",
       {actualizador, {"leeme.txt", relleno}},
       "no hay lugar en el disco del programa para la actualización (hacen falta 8 MB).",
       100000},
      {"sin actualizador",
       {{"leeme.txt", relleno}, {"tremalo", "programa", 0100755}},
       "el archivo de la actualización no trae el actualizador (QZUpdater)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ModUnZip::FijarEspacioLibreDePrueba(c.libre < 0 ? std::function<qint64(const QString&)>()
                                                    : [&](const QString&) { return c.libre; });
    const QByteArray zip = ZipPrueba(c.entradas);
    try {
      Actualizacion::Instalar(zip, Para(zip), carpeta_);
      ADD_FAILURE() << "se instaló";
    } catch (const ModUnZip::ErrorZip& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), c.motivo);
    }
    ModUnZip::FijarEspacioLibreDePrueba(nullptr);
    EXPECT_EQ(Leer(Ruta("leeme.txt")), "versión vieja");
    EXPECT_EQ(Archivos(), (QStringList{"QZ.ini", "leeme.txt"}));
  }
}

// The swap killed at its 20th rename of 43 (19 files new, the rest old), then
// a start: every old file is back, every new one gone, and nothing of the
// update left (the download, the scratch folders, the journal).
TEST_F(Instalacion, UnCambioMatadoEnElRenombreVeinteSeDeshaceAlArrancar) {
  std::vector<EntradaPrueba> entradas{{"QZUpdater", "#!/bin/sh\n", 0100755}};
  for (int i = 1; i < 43; ++i) {
    const QByteArray n = "f" + QByteArray::number(i).rightJustified(2, '0');
    entradas.push_back({n, "nueva " + n + QByteArray(40, 'n')});
    // The last three are new to the folder.
    if (i < 40) EscribirArchivo(Ruta(QString::fromLatin1(n)), "vieja " + n);
  }
  const auto antes = [&] {
    QMap<QString, QByteArray> r;
    for (const QString& n : QDir(carpeta_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      if (!n.startsWith(QLatin1String("data.mdb"))) r[n] = Leer(Ruta(n));
    return r;
  };
  const auto foto = antes();
  const QByteArray zip = ZipPrueba(entradas);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    int renombres = 0;
    ModUnZip::FijarFallaDePrueba([&](const QString&) {
      if (++renombres == 20) ::raise(SIGKILL);
    });
    Actualizacion::Instalar(zip, Para(zip), carpeta_);
    ::_exit(3);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
  // Half swapped, as the kill left it.
  EXPECT_EQ(Leer(Ruta("f18")), "nueva f18" + QByteArray(40, 'n'));
  EXPECT_EQ(Leer(Ruta("f19")), "vieja f19");
  EXPECT_TRUE(QFile::exists(Ruta("qzup.zip")));

  // The next start.
  EXPECT_EQ(ModUnZip::TerminarCambioPendiente(carpeta_),
            "Una actualización había quedado a medias: se volvieron a poner los archivos anteriores del programa.");
  EXPECT_EQ(antes(), foto);
  // A start with nothing half done says nothing, and still clears what a
  // failed download left.
  EscribirArchivo(Ruta("qzup.zip"), "a medias");
  ASSERT_TRUE(QDir(carpeta_).mkpath(".qzup-AbC123/sub"));
  EXPECT_EQ(ModUnZip::TerminarCambioPendiente(carpeta_), QString());
  EXPECT_EQ(antes(), foto);
}

}  // namespace
