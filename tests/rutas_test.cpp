/*
 * Checks how paths move between the program's backslash form and the native slash form, and how
 * the disk helpers treat files and folders given in either form. Hidden files count as absent.
 * Deleting a missing file succeeds, while deleting a folder or a file the system protects fails.
 * Making a folder creates only its last level.
 */
#include "platform/rutas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Nativa turns each backslash into a slash and leaves everything else alone, so a drive letter or
// a text with no slashes passes through unchanged; DePrograma goes the other way.
TEST(Rutas, FormaDelProgramaYNativa) {
  const std::pair<const char*, const char*> casos[] = {
      {"\\fotos\\Sistema\\NoPic.jpg", "/fotos/Sistema/NoPic.jpg"},
      {"/opt/tremalo\\QZ.ini", "/opt/tremalo/QZ.ini"},
      {"C:\\datos", "C:/datos"},
      {"sin barras", "sin barras"},
      {"", ""},
  };
  for (const auto& [programa, nativa] : casos) EXPECT_EQ(rutas::Nativa(programa), nativa) << programa;
  EXPECT_EQ(rutas::DePrograma("/opt/tremalo/fotos"), "\\opt\\tremalo\\fotos");
  // The round trip keeps spaces and the leading separator, so a native path comes back exactly as
  // it was.
  EXPECT_EQ(rutas::Nativa(rutas::DePrograma("/a/b c/d.jpg")), "/a/b c/d.jpg");
}

class RutasEnDisco : public ::testing::Test {
 protected:
  // Each test starts with an empty visible file, an empty hidden file and an empty subfolder in a
  // fresh temporary folder.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* n : {"archivo.txt", ".oculto"}) {
      QFile f(dir_.filePath(n));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir_.path()).mkdir("carpeta"));
  }
  // The path as the program writes it, with backslashes.
  QString Programa(const QString& nombre) const { return rutas::DePrograma(dir_.filePath(nombre)); }

  QTemporaryDir dir_;
};

TEST_F(RutasEnDisco, ExistenciaDeArchivosYCarpetas) {
  struct {
    const char* nombre;
    bool archivo, carpeta;
  } const casos[] = {
      {"archivo.txt", true, false},
      {".oculto", false, false},  // hidden files count as absent
      {"carpeta", false, true},
      {"no-existe", false, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(rutas::ExisteArchivo(Programa(c.nombre)), c.archivo) << c.nombre;
    // The native form must give the same answer as the program form.
    EXPECT_EQ(rutas::ExisteArchivo(dir_.filePath(c.nombre)), c.archivo) << c.nombre;
    EXPECT_EQ(rutas::ExisteCarpeta(Programa(c.nombre)), c.carpeta) << c.nombre;
  }
  EXPECT_FALSE(rutas::ExisteArchivo(""));
  EXPECT_FALSE(rutas::ExisteCarpeta(""));
}

TEST_F(RutasEnDisco, Borrar) {
  EXPECT_TRUE(rutas::BorrarArchivo(Programa("archivo.txt")));
  EXPECT_FALSE(QFile::exists(dir_.filePath("archivo.txt")));
  EXPECT_TRUE(rutas::BorrarArchivo(Programa(".oculto")));
  EXPECT_FALSE(QFile::exists(dir_.filePath(".oculto")));
  // A file that is already absent still counts as deleted.
  EXPECT_TRUE(rutas::BorrarArchivo(Programa("no-existe")));
  EXPECT_FALSE(rutas::BorrarArchivo(Programa("carpeta")));
  EXPECT_TRUE(QDir(dir_.filePath("carpeta")).exists());
}

TEST(Rutas, BorrarRehusadoDevuelveFalso) {
  // A file the system never lets anyone remove, not even the administrator.
  const QString fijo = "/proc/version";
  ASSERT_TRUE(QFileInfo(fijo).isFile());
  EXPECT_FALSE(rutas::BorrarArchivo(rutas::DePrograma(fijo)));
  EXPECT_TRUE(QFileInfo::exists(fijo));
}

TEST_F(RutasEnDisco, CrearSoloElUltimoNivel) {
  EXPECT_TRUE(rutas::CrearCarpeta(Programa("nueva")));
  EXPECT_TRUE(QDir(dir_.filePath("nueva")).exists());
  EXPECT_TRUE(rutas::CrearCarpeta(Programa("nueva")));  // already there
  // A missing parent makes it fail, and nothing is created along the way.
  EXPECT_FALSE(rutas::CrearCarpeta(Programa("falta/nivel")));
  EXPECT_FALSE(QDir(dir_.filePath("falta")).exists());
  // An existing file with that name makes it fail.
  EXPECT_FALSE(rutas::CrearCarpeta(Programa("archivo.txt")));
}

}  // namespace
