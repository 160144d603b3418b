// The help viewer: pages read from a Windows-1252 help.xml, the page of a
// window being its number + 30.
#include "movies/peliayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ansi.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"

namespace {

// A help document of `paginas` pages, page i titled "Página i", written as the
// program's help files are: Windows-1252, pages on lines of their own.
QString Documento(int paginas) {
  QString xml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<ayuda>\r\n";
  for (int i = 0; i < paginas; ++i)
    xml += QString(
               "  <pagina fecha=\"0%1/01/2026\">\r\n    <titulo>Página %2</titulo>\r\n"
               "    <texto>Cuerpo %2: año, señal &amp; acción.\r\nSegunda línea.</texto>\r\n  </pagina>\r\n")
               .arg(i % 9 + 1)
               .arg(i);
  return xml + "</ayuda>\r\n";
}

void Mostrar(PeliAyuda& a, const QString& form) {
  a.SetVariable("form", form);
  a.TPlay("_root.fifu");
}

class Ayuda : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ruta_ = dir_.filePath("help.xml");
    ASSERT_TRUE(ansi::EscribirTexto(ruta_, Documento(33)));
  }
  QTemporaryDir dir_;
  QString ruta_;
};

TEST_F(Ayuda, ElArchivoSeLeeEnLaPaginaDelSistema) {
  QFile f(ruta_);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("P\xe1gina 3"));  // one byte per accented letter

  PeliAyuda a;
  ASSERT_TRUE(a.CargarArchivo(ruta_));
  ASSERT_EQ(a.Paginas().size(), 33u);
  EXPECT_EQ(a.Paginas()[4].titulo, "Página 4");
  EXPECT_EQ(a.Paginas()[4].fecha, "05/01/2026");
  EXPECT_EQ(a.Paginas()[4].cuerpo, "Cuerpo 4: año, señal & acción.\nSegunda línea.");
}

TEST_F(Ayuda, LaPaginaEsElNumeroDeVentanaMasTreinta) {
  PeliAyuda a;
  QSignalSpy spy(&a, &PeliAyuda::FSCommand);
  a.CargarArchivo(ruta_);
  struct Caso {
    QString form;
    int pagina;  // -1: nothing shown
  };
  const Caso casos[] = {{"2", 32},   {"0", 30},   {"-30", 0}, {"1.0", 31}, {"3", -1},
                        {"1.5", -1}, {"abc", -1}, {"", -1},   {"2", 32}};
  for (const Caso& c : casos) {
    Mostrar(a, c.form);
    EXPECT_EQ(a.PaginaMostrada(), c.pagina) << c.form.toStdString();
    if (c.pagina >= 0) {
      EXPECT_EQ(a.Titulo(), QString("Página %1").arg(c.pagina));
      EXPECT_EQ(a.Numero(), QString::number(c.pagina));
      EXPECT_EQ(a.GetVariable("form"), QString::number(c.pagina));
    } else {
      EXPECT_TRUE(a.Titulo().isEmpty());
      EXPECT_TRUE(a.Numero().isEmpty());
    }
  }
  Asentar();
  EXPECT_TRUE(spy.isEmpty());  // the viewer never reports anything
}

TEST_F(Ayuda, SinArchivoNoMuestraNada) {
  PeliAyuda a;
  EXPECT_FALSE(a.CargarArchivo(dir_.filePath("no-existe.xml")));
  EXPECT_TRUE(a.Paginas().empty());
  Mostrar(a, "2");
  EXPECT_EQ(a.PaginaMostrada(), -1);

  // A document that breaks off keeps the pages read before the fault.
  QString roto = Documento(3);
  roto.chop(QString("  </pagina>\r\n</ayuda>\r\n").size());
  const auto paginas = PeliAyuda::LeerPaginas(roto);
  EXPECT_EQ(paginas.size(), 2u);
}

TEST_F(Ayuda, PorOmisionLeeElArchivoJuntoAlPrograma) {
  EXPECT_EQ(PeliAyuda::RutaPorDefecto(), QCoreApplication::applicationDirPath() + "/help.xml");
}

// The help.xml that ships with the program.
class AyudaEntregada : public ::testing::Test {
 protected:
  static QString Ruta() { return QString(TREMALO_SOURCE_DIR) + "/shipped/help.xml"; }
};

TEST_F(AyudaEntregada, TieneUnaPaginaCompletaParaCadaVentana) {
  QFile f(Ruta());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("\xe1"));       // "á" as one Windows-1252 byte
  EXPECT_FALSE(bytes.contains("\xc3\xa1"));  // not as UTF-8

  PeliAyuda a;
  ASSERT_TRUE(a.CargarArchivo(Ruta()));
  ASSERT_EQ(a.Paginas().size(), 72u);
  // Every window that draws the help icon (the wheel, the calendar, the
  // messages and the grid's windows too).
  const int ventanas[] = {1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 17, 19, 20,
                          21, 24, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41};
  QStringList titulos;
  for (int n : ventanas) {
    Mostrar(a, QString::number(n));
    ASSERT_EQ(a.PaginaMostrada(), n + 30);
    SCOPED_TRACE(a.Titulo().toStdString());
    EXPECT_FALSE(a.Titulo().isEmpty());
    EXPECT_NE(a.Titulo(), "Tremalo");  // its own page, not the general one
    EXPECT_GT(a.Cuerpo().size(), 150);
    EXPECT_TRUE(PeliAyuda::TituloCabe(a.Titulo()));
    EXPECT_TRUE(PeliAyuda::CuerpoCabe(a.Cuerpo()));
    titulos << a.Titulo();
  }
  titulos.removeDuplicates();
  EXPECT_EQ(titulos.size(), int(std::size(ventanas)));
  // Every other page can be met too: none is empty or cut.
  for (const auto& p : a.Paginas()) {
    EXPECT_FALSE(p.titulo.isEmpty());
    EXPECT_TRUE(PeliAyuda::CuerpoCabe(p.cuerpo)) << p.titulo.toStdString();
  }

  // The ticket window's page, as the overlay shows it over the screen.
  QWidget pantalla;
  pantalla.resize(650, 220);
  pantalla.setAutoFillBackground(true);
  QPalette pal;
  pal.setColor(QPalette::Window, QColor(0x6a, 0x8c, 0x9e));
  pantalla.setPalette(pal);
  auto* visor = new PeliAyuda(&pantalla);
  visor->CargarArchivo(Ruta());
  Mostrar(*visor, "32");
  EXPECT_EQ(visor->PaginaMostrada(), 62);
  GuardarCaptura(&pantalla, "ayuda_ticket");
  Mostrar(*visor, "8");
  GuardarCaptura(&pantalla, "ayuda_fichas");
}

}  // namespace
