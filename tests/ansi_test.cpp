/*
 * Tests the ansi module, which turns text into single bytes and back, both with its own table and
 * with the system's conversion, and requires the two to agree. Characters the page lacks are
 * written as '?'. A file's first line is read, with an ok flag that tells a missing file from an
 * empty one. Lines are written with CR LF, replacing the whole file, and whole texts go to and
 * from files unchanged.
 */
#include "platform/ansi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns a marker instead of empty bytes when the open fails, so a missing file never passes as
// an empty one.
QByteArray LeerBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se pudo leer>");
}

void EscribirBytes(const QString& ruta, const QByteArray& b) {
  QFile f(ruta);
  // ASSERT_TRUE inside a void helper only leaves this helper, so the calling test goes on after a
  // failed open.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
}

TEST(Ansi, TablaYSistemaDecodificanIgual) {
  QByteArray todos;
  // All 256 byte values in order, so character i of the decoded text comes from byte i and the
  // round trip must give back every byte.
  for (int b = 0; b < 256; ++b) todos.append(char(b));
  const QString tabla = ansi::DecodificarConTabla(todos);
  ASSERT_EQ(tabla.size(), 256);
  EXPECT_EQ(tabla[0x41], QChar(u'A'));
  EXPECT_EQ(tabla[0x80], QChar(0x20AC));  // euro sign
  EXPECT_EQ(tabla[0x9C], QChar(0x0153));
  EXPECT_EQ(tabla[0x81], QChar(0x0081));  // unassigned byte: the control of that number
  EXPECT_EQ(tabla[0xE9], QChar(0x00E9));
  EXPECT_EQ(tabla[0xFF], QChar(0x00FF));
  EXPECT_EQ(ansi::Decodificar(todos), tabla);
  EXPECT_EQ(ansi::CodificarConTabla(tabla), todos);
  EXPECT_EQ(ansi::Codificar(tabla), todos);
}

TEST(Ansi, LoQueNoCabeSeEscribeComoInterrogacion) {
  // "Ł", "ź", "✂" and the emoji have no byte in the page, so each becomes a single '?'. The emoji,
  // two UTF-16 units, also yields only one.
  const QString texto = QString::fromUtf8("Łódź €5 ✂ 😀.");
  const QByteArray esperado(
      "?\xF3"
      "d? \x80"
      "5 ? ?.");
  EXPECT_EQ(ansi::CodificarConTabla(texto), esperado);
  EXPECT_EQ(ansi::Codificar(texto), esperado);

  // Both ways agree on every character of the basic plane.
  QString plano;
  // Starts at 1 to leave out NUL, and skips D800–DFFF because a lone surrogate is not a character.
  for (char32_t cp = 1; cp < 0x10000; ++cp) {
    if (cp < 0xD800 || cp > 0xDFFF) plano.append(QChar(char16_t(cp)));
  }
  EXPECT_EQ(ansi::Codificar(plano), ansi::CodificarConTabla(plano));

  const QString espanol = QString::fromUtf8("Peluquería «Ñandú» — 12,50 € ¿sí?");
  EXPECT_EQ(ansi::Decodificar(ansi::Codificar(espanol)), espanol);
}

TEST(Ansi, PrimeraLinea) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ruta = dir.filePath("QZ.ini");
  const std::pair<QByteArray, QString> casos[] = {
      {"/datos/zivoz\r\n/otra/carpeta\r\n", "/datos/zivoz"},
      {"   \r\n", "   "},
      {"", ""},
      {"sin fin de linea", "sin fin de linea"},
      {"\r\n/datos", ""},
      {"uno\ndos", "uno"},
      {"uno\rdos", "uno"},
      {" caf\xE9 ", QString::fromUtf8(" café ")},
  };
  // The line ends at the first CR or LF, and spaces are kept, not trimmed. An empty file still
  // reports ok.
  for (const auto& [bytes, esperado] : casos) {
    EscribirBytes(ruta, bytes);
    bool ok = false;
    EXPECT_EQ(ansi::LeerPrimeraLinea(ruta, &ok), esperado) << bytes.constData();
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(ansi::LeerPrimeraLinea(dir.filePath("no-existe.ini"), &ok), "");
  EXPECT_FALSE(ok);
}

TEST(Ansi, EscribirLineasReemplazaElArchivo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ruta = dir.filePath("Serv.ini");
  // Starting with 200 bytes shows that the shorter writes below truncate the file rather than
  // overwrite its start.
  EscribirBytes(ruta, QByteArray(200, 'x'));

  // Every line, the last one included, ends in CR LF, and "ñ" is written as one byte.
  ASSERT_TRUE(ansi::EscribirLineas(ruta, {" ", QString::fromUtf8("Corte señora"), "", " "}));
  EXPECT_EQ(LeerBytes(ruta), QByteArray(" \r\nCorte se\xF1ora\r\n\r\n \r\n"));

  ASSERT_TRUE(ansi::EscribirLineas(ruta, {}));
  EXPECT_EQ(LeerBytes(ruta), QByteArray());

  // A missing folder is not created, so the write fails.
  EXPECT_FALSE(ansi::EscribirLineas(dir.filePath("falta/carpeta/Serv.ini"), {"x"}));
}

TEST(Ansi, TextoCompleto) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ruta = dir.filePath("help.xml");
  const QString texto = QString::fromUtf8("<p>Línea 1\r\nLínea 2 ¡€!</p>\n");
  ASSERT_TRUE(ansi::EscribirTexto(ruta, texto));
  // The bytes equal the table's encoding, so the text's mixed CR LF and LF endings are written as
  // they are.
  EXPECT_EQ(LeerBytes(ruta), ansi::CodificarConTabla(texto));
  QString leido;
  ASSERT_TRUE(ansi::LeerTexto(ruta, &leido));
  EXPECT_EQ(leido, texto);
  EXPECT_FALSE(ansi::LeerTexto(dir.filePath("no-existe.xml"), &leido));
}

}  // namespace
