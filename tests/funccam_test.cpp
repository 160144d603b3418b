// The photo store: the path of each kind of photo with the id as it is
// written, the ids and paths refused, the JPEG written at quality 100 with
// every missing folder made (owner-only, as the file), and the record's path stored by its text id.
#include "core/funccam.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "core/globales.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

unsigned Modo(const QString& ruta) {
  struct stat st {};
  return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// The quantisation tables of a JPEG file: every value, in file order.
std::vector<int> Cuantizacion(const QByteArray& jpg) {
  std::vector<int> r;
  for (qsizetype i = 2; i + 4 <= jpg.size();) {
    if (uchar(jpg[i]) != 0xFF) break;
    const uchar marca = uchar(jpg[i + 1]);
    const int largo = (uchar(jpg[i + 2]) << 8) | uchar(jpg[i + 3]);
    if (marca == 0xDB) {
      for (qsizetype k = i + 4; k < i + 2 + largo;) {
        const bool dieciseis = (uchar(jpg[k]) >> 4) != 0;
        ++k;
        for (int n = 0; n < 64; ++n, k += dieciseis ? 2 : 1)
          r.push_back(dieciseis ? (uchar(jpg[k]) << 8) | uchar(jpg[k + 1]) : uchar(jpg[k]));
      }
    }
    if (marca == 0xDA) break;
    i += 2 + largo;
  }
  return r;
}

QImage Cuadro() {
  QImage i(64, 48, QImage::Format_RGB32);
  i.fill(QColor(200, 30, 90));
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 48; ++y) i.setPixelColor(x, y, QColor(20, 180, 240));
  return i;
}

TEST(AlmacenFotos, RutasConElIdComoSeEscribe) {
  EXPECT_EQ(FuncCam::RutaFotoRegistro("c", "007"), "\\fotos\\Clientes\\007\\007.jpg");
  EXPECT_EQ(FuncCam::RutaFotoRegistro("p", "A12"), "\\fotos\\Productos\\A12\\A12.jpg");
  EXPECT_EQ(FuncCam::RutaFotoRegistro("s", "5"), "\\fotos\\Servicios\\5\\5.jpg");
  EXPECT_EQ(FuncCam::RutaFotoRegistro("e", " 3"), "\\fotos\\Empleados\\ 3\\ 3.jpg");
  EXPECT_EQ(FuncCam::RutaFotoRegistro("Pres", "3"), "");
  EXPECT_EQ(FuncCam::RutaFotoTicket("0015", "42", false), "\\fotos\\Clientes\\0015\\T0-42.jpg");
  EXPECT_EQ(FuncCam::RutaFotoTicket("0015", "42", true), "\\fotos\\Clientes\\0015\\T1-42.jpg");
  EXPECT_EQ(FuncCam::RutaFotoPresente("07", QDate(2026, 3, 5), 2), "\\fotos\\Empleados\\07\\05-03-2026p2.jpg");
  EXPECT_EQ(FuncCam::RutaFotoPresente("07", QDate(2026, 3, 5), 5), "");
  EXPECT_EQ(FuncCam::TablaDeTipo("s"), "tblServicios");
}

TEST(AlmacenFotos, UnIdQueNoEsUnNombreSimpleNoHaceRuta) {
  for (const char* id : {"", "  ", ".", "..", "..\\..\\x", "a/b", "c:x", "a*", "a?", "a\"b", "a<b", "a|b", "a\tb"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(FuncCam::NombreParaFoto(id));
    EXPECT_EQ(FuncCam::RutaFotoRegistro("c", id), "");
    EXPECT_EQ(FuncCam::RutaFotoTicket(id, "1", false), "");
    EXPECT_EQ(FuncCam::RutaFotoTicket("1", id, true), "");
  }
  for (const char* ruta :
       {"\\fotos\\Clientes\\..\\..\\data.mdb.jpg", "\\otros\\a\\a.jpg", "\\fotos\\Clientes\\1\\1.exe", "\\fotos\\a.jpg",
        "\\fotos\\Clientes\\\\1.jpg", "fotos\\Clientes\\1\\1.jpg"}) {
    SCOPED_TRACE(ruta);
    EXPECT_FALSE(FuncCam::RutaEnAlmacen(ruta));
  }
  EXPECT_TRUE(FuncCam::RutaEnAlmacen("\\fotos\\Clientes\\1\\T0-4.jpg"));
}

TEST(AlmacenFotos, ElJpegSeEscribeACalidadCienConTodasSusCarpetas) {
  BaseDatosPrueba base(false);
  // Not even "fotos" is there: every level is made.
  ASSERT_FALSE(QDir(base.Carpeta() + "/fotos").exists());
  ASSERT_EQ(::chmod(QFile::encodeName(base.Carpeta()).constData(), 0755), 0);
  const QString ruta = "\\fotos\\Clientes\\007\\007.jpg";
  ASSERT_TRUE(FuncCam::EscribirFoto(Cuadro(), ruta));
  QFile f(base.Carpeta() + "/fotos/Clientes/007/007.jpg");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray jpg = f.readAll();
  EXPECT_EQ(jpg.left(2), QByteArray("\xFF\xD8", 2));
  const std::vector<int> q = Cuantizacion(jpg);
  ASSERT_FALSE(q.empty());
  EXPECT_TRUE(std::all_of(q.begin(), q.end(), [](int v) { return v == 1; }));
  const QImage leida(f.fileName());
  ASSERT_EQ(leida.size(), QSize(64, 48));
  EXPECT_NEAR(leida.pixelColor(10, 10).blue(), 240, 4);
  EXPECT_NEAR(leida.pixelColor(50, 10).red(), 200, 4);
  // Taken again: the same file, replaced.
  QImage otro = Cuadro();
  otro.fill(Qt::black);
  ASSERT_TRUE(FuncCam::EscribirFoto(otro, ruta));
  EXPECT_EQ(QImage(f.fileName()).pixelColor(10, 10).blue(), 0);

  // Photos of clients are their owner's alone: the file and every folder
  // made for it, and the program folder they live in.
  for (const QString& r : {QString("/fotos/Clientes/007/007.jpg")}) EXPECT_EQ(Modo(base.Carpeta() + r), 0600u);
  for (const QString& c : {QString(), QString("/fotos"), QString("/fotos/Clientes"), QString("/fotos/Clientes/007")})
    EXPECT_EQ(Modo(base.Carpeta() + c), 0700u) << c.toStdString();

  // Nothing written outside the store, nor without a frame.
  EXPECT_FALSE(FuncCam::EscribirFoto(Cuadro(), "\\fotos\\Clientes\\..\\..\\x.jpg"));
  EXPECT_FALSE(FuncCam::EscribirFoto(QImage(), "\\fotos\\Clientes\\8\\8.jpg"));
  EXPECT_FALSE(QFile::exists(base.Carpeta() + "/x.jpg"));
  EXPECT_FALSE(QDir(base.Carpeta() + "/fotos/Clientes/8").exists());
}

TEST(AlmacenFotos, LaRutaSeGuardaEnElRegistroDeEseIdDeTexto) {
  BaseDatosPrueba base;
  base.Ejecutar("INSERT INTO tblClientes (id, Nombre, Foto) VALUES ('007', 'Ana', 'x'), ('7', 'Otra', 'y')");
  FuncCam::GuardarRutaRegistro("c", "\\fotos\\Clientes\\007\\007.jpg", "007");
  FuncCam::GuardarRutaRegistro("Pres", "\\fotos\\Empleados\\7\\z.jpg", "7");
  bd::Bd b("prueba");
  bd::Uso u(b);
  EXPECT_EQ(b.Escalar("SELECT Foto FROM tblClientes WHERE id = '007'").Texto(), "\\fotos\\Clientes\\007\\007.jpg");
  EXPECT_EQ(b.Escalar("SELECT Foto FROM tblClientes WHERE id = '7'").Texto(), "y");
}

}  // namespace
