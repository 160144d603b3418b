// The HTML reports: each file line for line as the front desk's reports are
// laid out, in ISO-8859-1 with CR LF, the data escaped; a name that is not a
// plain file name, or a folder that refuses the file, leaves nothing behind
// (and an earlier report of that name untouched); a report is owner-only.
#include "staff/modprint.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "core/globales.h"
#include "core/idioma.h"
#include "staff/codigobarras.h"
#include "tests/support/basedatos.h"

namespace {

// Returns the permission bits of a path, masked with 0777 so the file type bits drop out; a failed
// stat gives 0, which equals neither 0600 nor 0700, so a missing file fails the checks.
unsigned Modo(const QString& ruta) {
  struct stat st {};
  return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

class Informes : public ::testing::Test {
 protected:
  // The language texts are loaded and the tax rate fixed at 21 %, the rate the footer figures
  // below are worked from.
  void SetUp() override {
    FuncSql::CargarIdioma();
    TasaImpuesto = 0.21;
  }
  // Reads the named file from the data folder as raw bytes; if it cannot be opened the test fails
  // and the bytes are empty.
  QByteArray Bytes(const QString& nombre) const {
    QFile f(base_.Carpeta() + QChar('/') + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
    return f.readAll();
  }
  // The file's lines, read back as ISO-8859-1; every line ends in CR LF.
  QStringList Lineas(const QString& nombre) const {
    QByteArray b = Bytes(nombre);
    EXPECT_TRUE(b.endsWith("\r\n"));
    // Only the final LF is dropped, so splitting on LF gives no empty last piece: "a\r\nb\r\n"
    // becomes "a\r" and "b\r", and each then loses its CR.
    b.chop(1);
    QStringList r;
    for (const QByteArray& l : b.split('\n')) {
      EXPECT_TRUE(l.endsWith('\r'));
      // Latin-1 turns each byte into one character, so the comparison sees exactly the bytes
      // written.
      r << QString::fromLatin1(l.chopped(1));
    }
    return r;
  }
  // Runs to the longer list; value() gives an empty string past the end, so a missing or an extra
  // line fails with its 1-based line number.
  static void Comparar(const QStringList& hechas, const QStringList& esperadas) {
    for (int i = 0; i < std::max(hechas.size(), esperadas.size()); ++i)
      EXPECT_EQ(hechas.value(i).toStdString(), esperadas.value(i).toStdString()) << "línea " << i + 1;
  }
  BaseDatosPrueba base_;
};

// The seven opening lines shared by the billing and pay reports; the label sheet has its own head
// with a style block.
const QStringList kPrincipio = {"<html>",
                                "<head>",
                                "<title>QZ Reports</title>",
                                "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>",
                                "</head>",
                                "",
                                "<body>"};

// Each helper gives one table cell: headings bold at size 4, body at size 3, item lines at size 1;
// the Der forms put the text in a right-aligned paragraph.
QString Encab(const QString& x) { return "<td><b><font size='4' face='Arial'>" + x + "</font></b></td>"; }
QString EncabDer(const QString& x) {
  return "<td><b><font size='4' face='Arial'><p align='right'>" + x + "</p></font></b></td>";
}
QString Cuerpo(const QString& x) { return "<td><font size='3' face='Arial'>" + x + "</font></td>"; }
QString CuerpoDer(const QString& x) {
  return "<td><font size='3' face='Arial'><p align='right'>" + x + "</p></font></td>";
}
QString Chica(const QString& x) { return "<td><font size='1' face='Arial'>" + x + "</font></td>"; }
QString ChicaDer(const QString& x) {
  return "<td><font size='1' face='Arial'><p align='right'>" + x + "</p></font></td>";
}
// Footer cells: bold, size 4, right-aligned inside a centred block.
QString Pie(const QString& x) {
  return "<td><center><b><font size='4' face='Arial'><p align='right'>" + x + "</p></font></b></center></td>";
}
QString Titulo(const QString& x) {
  return "<td><p><PRE><center><b><font size='5' face='Arial'>" + x + "</font></b></center></PRE></p></td>";
}

// The heading table that opens each group of tickets sharing a date and a status.
QStringList Grupo(const QString& fecha, const QString& status) {
  return {"<table width='800' border='0'>", "<tr>", Encab(fecha), EncabDer("Estado: " + status), "</tr>", "</table>"};
}
// A dashed rule row, the ticket's own row with the client in blue, then an inner bordered table
// with its tbody and column headings, which the test closes after the ticket's item lines.
QStringList CabezaTicket(const QString& nro, const QString& cliente, const QString& importe, const QString& fpago) {
  return {"<table width='800' border='0'>",
          "<tr>",
          Cuerpo("--------------------"),
          Cuerpo("--------------------------------------------------------------"),
          CuerpoDer("-------------------"),
          CuerpoDer("-------------------"),
          "</tr>",
          "<tr>",
          Cuerpo(nro),
          "<td><font size='3' face='Arial' color='#0000FF'>" + cliente + "</font></td>",
          CuerpoDer(importe),
          CuerpoDer(fpago),
          "</tr>",
          "<table width='800' frame='border' rules='groups' border='0'>",
          "<tbody>",
          "<tr>",
          Chica("Profesional"),
          Chica("Tipo"),
          Chica("Descripción"),
          ChicaDer("Cantidad"),
          ChicaDer("% Descuento"),
          ChicaDer("Importe"),
          ChicaDer("Duración"),
          "</tr>"};
}
// One item row of seven small cells, in the order of the column headings.
QStringList Linea(const QString& emp, const QString& tipo, const QString& desc, const QString& cant,
                  const QString& desc100, const QString& importe, const QString& dur) {
  return {"<tr>",        Chica(emp), Chica(tipo), Chica(desc), ChicaDer(cant), ChicaDer(desc100), ChicaDer(importe),
          ChicaDer(dur), "</tr>"};
}

TEST_F(Informes, ListadoDeFacturacionLineaPorLinea) {
  // Ticket 7: two lines, the first paid in cash; a discounted line shows
  // price times quantity. Ticket 9 on the same day and status shares the
  // heading; ticket 12 on the same day with another status gets its own,
  // and ticket 15 on the next day starts a new date group.
  base_.Ejecutar(
      "INSERT INTO tblFact (IdTReal, Item, Emp, TipoServ, Descrip, CantComp, Descuento, Precio, DuracServ, FPago) "
      "VALUES (7, 1, 'Ana', 'Servicios', 'Corte <largo>', 1, 0, 50, '00:30:00', 'Efectivo'),"
      "(7, 2, 'Ana', 'Productos', 'Champú & crema', 2, 12.5, 10.1, '00:00:00', 'Tarjeta'),"
      "(9, 1, 'Luz', 'Servicios', 'Peinado', 1, 10, 30, '00:45:00', 'Tarjeta'),"
      "(12, 1, 'Luz', 'Servicios', 'Color', 1, 0, 0, '01:00:00', 'Efectivo'),"
      "(15, 1, 'Ana', 'Productos', 'Laca', 3, 0, 5, '00:00:00', 'Efectivo')");
  // The grid as the form holds it: a header row, one row per ticket, a blank row and three summary
  // rows whose amounts reappear in the footer.
  const modPrint::Tabla grilla = {{"Ticket", "Fecha", "Cliente", "Importe", "Estado"},
                                  {"7", "02/03/2026", "María O'Neil", "67.675", "Cerrado"},
                                  {"9", "02/03/2026", "Luis Pérez", "27", "Cerrado"},
                                  {"12", "02/03/2026", "Ana Ruiz", "0", "Anulado"},
                                  {"15", "03/03/2026", "Eva Sol", "15", "Cerrado"},
                                  {"", "", "", "", ""},
                                  {"Sub-Total", "", "", "91.47", ""},
                                  {"Impuestos", "", "", "19.21", ""},
                                  {"TOTALES", "", "4", "110.68", ""}};
  // Written into the data folder; the title line is the file name without ".htm".
  modPrint::ImprimirEstad("Estad 020326-030326.htm", grilla);

  QStringList e = kPrincipio;
  e << "<table width='800' border='0'>"
    << "<tr>" << Titulo("Estad 020326-030326") << "</tr>"
    << "</table>";
  e << Grupo("02/03/2026", "Cerrado");
  // The client's apostrophe is escaped, and the grid's 67.675 is printed with two decimals as
  // 67.68.
  e << CabezaTicket("7", "María O&#39;Neil", "67.68", "Efectivo");
  e << Linea("Ana", "Servicios", "Corte &lt;largo&gt;", "1", "0.00%", "50.00", "00:30:00");
  // 10.1 × 2 = 20.20: the 12.5 % discount is shown as a rate and not taken off the amount.
  e << Linea("Ana", "Productos", "Champú &amp; crema", "2", "12.50%", "20.20", "00:00:00");
  e << "</tbody>"
    << "</table>";
  e << CabezaTicket("9", "Luis Pérez", "27.00", "Tarjeta");
  e << Linea("Luz", "Servicios", "Peinado", "1", "10.00%", "30.00", "00:45:00");
  e << "</tbody>"
    << "</table>";
  // Same date, another status: a new group, set apart from the one before by two breaks.
  e << "<br><br>" << Grupo("02/03/2026", "Anulado");
  e << CabezaTicket("12", "Ana Ruiz", "0.00", "Efectivo");
  e << Linea("Luz", "Servicios", "Color", "1", "0.00%", "0.00", "01:00:00");
  e << "</tbody>"
    << "</table>";
  // A new date starts a group even with the status unchanged.
  e << "<br><br>" << Grupo("03/03/2026", "Cerrado");
  e << CabezaTicket("15", "Eva Sol", "15.00", "Efectivo");
  e << Linea("Ana", "Productos", "Laca", "3", "0.00%", "15.00", "00:00:00");
  e << "</tbody>"
    << "</table>";
  e << "</table>"
    << "<br>"
    << "<table width='800' border='0'>";
  e << "<tr>" << Pie("Cantidad de Tickets:") << Pie("4") << "</tr>";
  // Worked: 110.68 / 1.21 = 91.47 before tax, and 110.68 − 91.47 = 19.21 of tax.
  e << "<tr>" << Pie("Sub-Total:") << Pie("91.47") << "</tr>";
  e << "<tr>" << Pie("Impuestos:") << Pie("19.21") << "</tr>";  // the tax inside 110.68 at 21 %, from the total
  e << "<tr>" << Pie("Total:") << Pie("110.68") << "</tr>";
  e << "</table>"
    << "</body>"
    << "</html>";
  Comparar(Lineas("Estad 020326-030326.htm"), e);
  // The accented letters are single bytes of ISO-8859-1.
  EXPECT_TRUE(Bytes("Estad 020326-030326.htm").contains("Champ\xfa &amp; crema"));
}

// A nick given prints that employee's id and full name as the title; an empty nick prints the
// heading for all of them, over the same body.
TEST_F(Informes, LiquidacionDeUnProfesionalYDeTodos) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, Apellido, nick) VALUES ('4', 'Lucía', 'Gómez', 'Lu')");
  const modPrint::Tabla grilla = {{"Ítem", "Base", "%", "Comisión"},
                                  {"Corte", "100", "10", "10"},
                                  {"Tinte <rojo>", "80.5", "12.5", "10.0625"},
                                  {"", "", "", ""},
                                  {"TOTALES", "180.5", "", "20.06"}};
  // Builds the expected lines for one title, as the two runs differ only there.
  auto esperadas = [](const QString& encabezado) {
    QStringList e = kPrincipio;
    e << "<table width='800' border='0'>"
      << "<tr>" << Titulo(encabezado) << "</tr>"
      << "</table>";
    e << "<table width='800' border='0'>"
      << "<tr>" << Encab("Periodo: 01/03/2026 - 31/03/2026") << "</tr>"
      << "</table>"
      << "<br>";
    e << "<table width='800' frame='border' rules='groups' border='0'>"
      << "<tbody>";
    e << "<tr>" << Cuerpo("Ítem") << CuerpoDer("Base") << CuerpoDer("%") << CuerpoDer("Comisión") << "</tr>";
    e << "<tr>"
      << "<td><br></td>"
      << "</tr>";
    // Money and rates get two decimals: 100 becomes 100.00 and 10 becomes 10.00.
    e << "<tr>" << Cuerpo("Corte") << CuerpoDer("100.00") << CuerpoDer("10.00") << CuerpoDer("10.00") << "</tr>";
    // 10.0625 rounds to 10.06; the grid's blank row gives no line of its own.
    e << "<tr>" << Cuerpo("Tinte &lt;rojo&gt;") << CuerpoDer("80.50") << CuerpoDer("12.50") << CuerpoDer("10.06")
      << "</tr>";
    e << "</tbody>"
      << "</table>"
      << "<br>"
      << "<table width='800' border='0'>";
    // The TOTALES row becomes the footer, its 180.5 written as 180.50.
    e << "<tr>" << Pie("Total Base: 180.50") << "</tr>"
      << "<tr>" << Pie("Total Comisión: 20.06") << "</tr>";
    e << "</table>"
      << "</body>"
      << "</html>";
    return e;
  };
  modPrint::ImprimirSueldos("Rem 010326-310326.htm", "01/03/2026", "31/03/2026", "Lu", grilla);
  Comparar(Lineas("Rem 010326-310326.htm"), esperadas("4 - Lucía Gómez"));
  modPrint::ImprimirSueldos("Rem todos.htm", "01/03/2026", "31/03/2026", "", grilla);
  Comparar(Lineas("Rem todos.htm"), esperadas("Todos los Profesionales"));
}

TEST_F(Informes, HojaDeEtiquetasEnLasMedidasDeLaHoja) {
  // Three labels of 6.4 x 3.4 cm on a sheet of 21 x 29.6 cm, each at its
  // corner in centimetres: the page is the sheet, titled as the window.
  modPrint::HojaEtiquetas hoja;
  // Each label: the code text, the caption, and its left and top corner in centimetres.
  hoja.etiquetas = {{QStringLiteral("*50000*"), QStringLiteral("Ñandú 0"), 0.6, 1.2},
                    {QStringLiteral("*ñ<*"), QStringLiteral("Şahin €"), 7.25, 1.2},  // no Code 39: stays letters
                    {QStringLiteral("*50002*"), QStringLiteral("Laca"), 0.6, 4.6}};
  modPrint::ImprimirEtiquetas("Labels 130326.htm", hoja);

  // A code line holds the code's bars, drawn as an SVG picture on the line.
  const QString svg = CodigoBarras::Svg("*50000*");
  // The SVG has to sit on one line, since Lineas splits the file on line feeds and compares whole
  // lines; its title is the code without the asterisks.
  EXPECT_TRUE(svg.startsWith("<svg xmlns='http://www.w3.org/2000/svg' width="));
  EXPECT_TRUE(svg.contains("<title>50000</title>"));
  EXPECT_FALSE(svg.contains('\n'));
  // Ñandú keeps its letters as Latin-1 bytes, while Ş and €, outside Latin-1, become numeric
  // references; the code that is no Code 39 is escaped text, not a picture.
  QStringList e = {"<html>",
                   "<head>",
                   "<title>Etiquetas de Código de Barras</title>",
                   "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>",
                   "<style>",
                   "@page { size: 21cm 29.6cm; margin: 0; }",
                   "html, body { margin: 0; padding: 0; }",
                   ".hoja { position: relative; width: 21cm; height: 29.6cm; overflow: hidden; }",
                   ".etiqueta { position: absolute; width: 6.4cm; height: 3.4cm; overflow: hidden; }",
                   ".codigo { position: absolute; left: 0; top: 0; width: 100%; height: 50%; text-align: center; "
                   "font-family: 'IDAutomationHC39M'; }",
                   ".codigo svg { display: block; width: 100%; height: 100%; }",
                   ".texto { position: absolute; left: 0; top: 50%; width: 100%; height: 50%; overflow: hidden; "
                   "text-align: center; white-space: nowrap; font-family: Arial, sans-serif; font-size: 10pt; }",
                   "</style>",
                   "</head>",
                   "",
                   "<body>",
                   "<div class='hoja'>",
                   "<div class='etiqueta' style='left: 0.6cm; top: 1.2cm'>",
                   "<div class='codigo'>" + svg + "</div>",
                   "<div class='texto'>Ñandú 0</div>",
                   "</div>",
                   "<div class='etiqueta' style='left: 7.25cm; top: 1.2cm'>",
                   "<div class='codigo'>*ñ&lt;*</div>",
                   "<div class='texto'>&#350;ahin &#8364;</div>",
                   "</div>",
                   "<div class='etiqueta' style='left: 0.6cm; top: 4.6cm'>",
                   "<div class='codigo'>" + CodigoBarras::Svg("*50002*") + "</div>",
                   "<div class='texto'>Laca</div>",
                   "</div>",
                   "</div>",
                   "</body>",
                   "</html>"};
  Comparar(Lineas("Labels 130326.htm"), e);
}

TEST_F(Informes, UnInformeQueNoSePuedeEscribirNoDejaNada) {
  // Five empty rows, used where only the fate of the file matters, not its content.
  const modPrint::Tabla vacia = {{}, {}, {}, {}, {}};
  // Not plain file names: nothing is written anywhere.
  for (const QString n : {"../fuera.htm", "sub/x.htm", "a\\b.htm", ".oculto", "", "  "}) {
    EXPECT_THROW(modPrint::ImprimirEtiquetas(n, {}), modPrint::ErrorInforme) << n.toStdString();
    EXPECT_FALSE(modPrint::NombreValido(n));
  }
  // "../fuera.htm" must not have landed in the folder above the data folder.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(base_.Carpeta()).dir().filePath("fuera.htm")));

  // A report written again replaces the first.
  modPrint::ImprimirSueldos("Rem.htm", "1", "2", "", vacia);
  // Same name, another kind of report: after the second write the file holds only the label sheet.
  modPrint::ImprimirEtiquetas("Rem.htm", {});
  // The literal is split after \xf3 because a hex escape takes every hex digit that follows, and
  // 'd' is one.
  EXPECT_TRUE(
      Bytes("Rem.htm").contains("<title>Etiquetas de C\xf3"
                                "digo de Barras</title>"));
  EXPECT_FALSE(Bytes("Rem.htm").contains("QZ Reports"));

  // A place that cannot take the file (a folder of that name, a data
  // folder that is gone): an error, the folder as it was, no scrap left.
  QDir(base_.Carpeta()).mkdir("Carpeta.htm");
  // A folder named like the report blocks it: ErrorInforme is thrown and the folder is still a
  // folder.
  EXPECT_THROW(modPrint::ImprimirSueldos("Carpeta.htm", "1", "2", "", vacia), modPrint::ErrorInforme);
  EXPECT_TRUE(QFileInfo(base_.Carpeta() + "/Carpeta.htm").isDir());
  // CarpetaDatos is global: saved, pointed at a subfolder that does not exist, and restored;
  // EXPECT_THROW catches the error, so the restore runs after it.
  const QString datos = CarpetaDatos;
  CarpetaDatos += "\\no-existe";
  EXPECT_THROW(modPrint::ImprimirEtiquetas("Labels.htm", {}), modPrint::ErrorInforme);
  CarpetaDatos = datos;
  // Only the report written earlier and the database's own files may remain: the failed writes
  // leave no stray file behind.
  for (const QString& f : QDir(base_.Carpeta()).entryList(QDir::Files))
    EXPECT_TRUE(f == "Rem.htm" || f.startsWith("data.mdb")) << f.toStdString();
}

// A report (here an employee's pay) is its owner's alone, as the database
// beside it: the file 0600 in a folder made 0700, also over an earlier
// report that others could read.
TEST_F(Informes, ElInformeYSuCarpetaSonSoloDelDueno) {
  const modPrint::Tabla vacia = {{}, {}, {}, {}, {}};
  const QString carpeta = base_.Carpeta();
  const QString ruta = carpeta + "/Rem.htm";
  // The folder starts readable by others, so the report has to narrow it to 0700 itself.
  ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 0755), 0);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    modPrint::ImprimirSueldos("Rem.htm", "1", "2", "", vacia);
    EXPECT_EQ(Modo(ruta), 0600u);
    EXPECT_EQ(Modo(carpeta), 0700u);
    // Before the second round the file is opened to 0644, so the next write must bring it back to
    // 0600 over an existing file.
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0644), 0);
  }
}

// Each report opened in a real browser, headless: it reads the file and
// draws its tables (the picture is kept in TREMALO_CAPTURAS for a person).
TEST_F(Informes, ElNavegadorDibujaCadaInforme) {
  const QString chromium = QStandardPaths::findExecutable("chromium");
  // Without chromium on the search path the test is skipped, not failed.
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium (scripts/deps.sh)";
  base_.Ejecutar(
      "INSERT INTO tblFact (IdTReal, Item, Emp, TipoServ, Descrip, CantComp, Descuento, Precio, DuracServ, FPago) "
      "VALUES (7, 1, 'Ana', 'Servicios', 'Corte y peinado', 1, 10, 50, '00:30:00', 'Efectivo')");
  // The empty row {} stands for the blank separating row, here without cells.
  modPrint::ImprimirEstad("estad.htm", {{"Ticket", "Fecha", "Cliente", "Importe", "Estado"},
                                        {"7", "02/03/2026", "María Núñez", "45", "Cerrado"},
                                        {},
                                        {"Sub-Total", "", "", "37.19", ""},
                                        {"Impuestos", "", "", "7.81", ""},
                                        {"TOTALES", "", "1", "45.00", ""}});
  modPrint::ImprimirSueldos(
      "rem.htm", "01/03/2026", "31/03/2026", "",
      {{"Ítem", "Base", "%", "Comisión"}, {"Corte", "100", "10", "10"}, {}, {"", "100", "", "10"}});
  modPrint::HojaEtiquetas hoja;
  hoja.etiquetas = {{"*50001*", "Champú", 0.6, 1.2}, {"*50002*", "Laca", 7.25, 1.2}};
  modPrint::ImprimirEtiquetas("labels.htm", hoja);
  for (const QString n : {"estad", "rem", "labels"}) {
    const QString png = base_.Carpeta() + "/" + n + ".png";
    QProcess p;
    // A screenshot from a headless run, with its own profile folder inside the test folder so no
    // existing browser profile is used.
    p.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--window-size=900,700",
                       "--user-data-dir=" + base_.Carpeta() + "/chromium", "--screenshot=" + png,
                       "file://" + base_.Carpeta() + "/" + n + ".htm"});
    // Up to 60 seconds for the browser to write the picture and exit; a timeout fails the test.
    ASSERT_TRUE(p.waitForFinished(60000));
    QImage img(png);
    ASSERT_FALSE(img.isNull()) << n.toStdString();
    // Text was drawn: dark pixels on the white page.
    int oscuros = 0;
    // Every second pixel in each direction, a quarter of the page; more than 50 below gray 96
    // means text or lines were drawn.
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) oscuros += qGray(img.pixel(x, y)) < 96;
    EXPECT_GT(oscuros, 50) << n.toStdString();
    // Copies the picture out only when TREMALO_CAPTURAS names a folder.
    if (const QByteArray dir = qgetenv("TREMALO_CAPTURAS"); !dir.isEmpty())
      QFile::copy(png, QString::fromLocal8Bit(dir) + "/informe_" + n + ".png");
  }
}

TEST(InformesTexto, EscapeCodificacionYDinero) {
  // The five HTML specials are escaped, the apostrophe as &#39;, and a line feed as &#10;.
  EXPECT_EQ(modPrint::Escapar("a<b>&\"c'\n"), "a&lt;b&gt;&amp;&quot;c&#39;&#10;");
  // ñ fits Latin-1 and becomes the byte 0xF1; € and the emoji become numeric references to their
  // code points, the emoji a single reference although it takes two UTF-16 units.
  EXPECT_EQ(modPrint::Latin1(QString::fromUtf8("ñ€😀")), QByteArray("\xf1&#8364;&#128512;"));
  EXPECT_EQ(modPrint::Dinero("12.5"), "12.50");
  EXPECT_EQ(modPrint::Dinero("0"), "0.00");
  // Text that is no number, and the empty string, come back unchanged; numbers get two decimals.
  EXPECT_EQ(modPrint::Dinero("Base"), "Base");
  EXPECT_EQ(modPrint::Dinero(""), "");
}

}  // namespace
