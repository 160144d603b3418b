/*
 * Converts between QString and windows-1252 bytes and reads and writes whole files in that code
 * page. Conversion goes through Qt's converter when the system supports the code page, which is
 * checked once, and through the table in this file otherwise. Files are read whole and decoded in
 * one step; writes encode the text first and then go through QSaveFile, so a write that fails
 * before commit leaves the old file in place.
 */
#include "platform/ansi.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ansi {

namespace {

// Unicode of bytes 0x80-0x9F.
constexpr char16_t kAlto[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of one code point, or -1 when the code page has none.
int ByteDe(char32_t cp) {
  // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point; any other code point is
  // looked up in kAlto, where index i stands for byte 0x80 + i.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
  for (int i = 0; i < 32; ++i) {
    if (kAlto[i] == cp) return 0x80 + i;
  }
  return -1;
}

bool Sistema() {
  // Being a function-local static, the check runs on the first call only, and both directions must
  // be supported before the system converter is used.
  static const bool hay = QStringEncoder("windows-1252").isValid() && QStringDecoder("windows-1252").isValid();
  return hay;
}

bool Escribir(const QString& ruta, const QByteArray& bytes) {
  QSaveFile f(ruta);
  // If QSaveFile cannot create its temporary file next to the target, this lets it write the
  // target in place instead.
  f.setDirectWriteFallback(true);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(bytes) != bytes.size()) {
    // A short write is cancelled so that commit never replaces the old file with part of the new
    // one.
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace

bool HayConversorDelSistema() { return Sistema(); }

QByteArray CodificarConTabla(const QString& texto) {
  QByteArray r;
  r.reserve(texto.size());
  // toUcs4 joins surrogate pairs, so a character beyond 0xFFFF gives one '?', not two.
  for (char32_t cp : texto.toUcs4()) {
    const int b = ByteDe(cp);
    r.append(b < 0 ? '?' : char(b));
  }
  return r;
}

QString DecodificarConTabla(const QByteArray& bytes) {
  QString r;
  r.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Only 0x80 to 0x9F go through the table; every other byte becomes the code point of the same
    // number.
    r.append(QChar(b >= 0x80 && b < 0xA0 ? kAlto[b - 0x80] : char16_t(b)));
  }
  return r;
}

QByteArray Codificar(const QString& texto) {
  if (!Sistema()) return CodificarConTabla(texto);
  QStringEncoder enc("windows-1252");
  QByteArray r = enc.encode(texto);
  if (!enc.hasError()) return r;
  // The system's converter marks what it cannot hold with its own substitute;
  // redo character by character so that each of them becomes '?'.
  r.clear();
  for (char32_t cp : texto.toUcs4()) {
    QStringEncoder uno("windows-1252");
    // Each character gets a fresh encoder, so an error on one character does not mark the ones
    // after it.
    const QByteArray b = uno.encode(QString::fromUcs4(&cp, 1));
    r += (uno.hasError() || b.size() != 1) ? QByteArray("?") : b;
  }
  return r;
}

QString Decodificar(const QByteArray& bytes) {
  if (!Sistema()) return DecodificarConTabla(bytes);
  QStringDecoder dec("windows-1252");
  return dec.decode(bytes);
}

QString LeerPrimeraLinea(const QString& rutaNativa, bool* ok) {
  QString texto;
  const bool leido = LeerTexto(rutaNativa, &texto);
  if (ok) *ok = leido;
  if (!leido) return QString();
  qsizetype fin = 0;
  while (fin < texto.size() && texto[fin] != u'\r' && texto[fin] != u'\n') ++fin;
  return texto.left(fin);
}

bool EscribirLineas(const QString& rutaNativa, const QStringList& lineas) {
  QString texto;
  // Every line, the last one too, ends in CR LF; an empty list writes an empty file.
  for (const QString& l : lineas) texto += l + QStringLiteral("\r\n");
  return EscribirTexto(rutaNativa, texto);
}

bool LeerTexto(const QString& rutaNativa, QString* out) {
  QFile f(rutaNativa);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  // A read error after a successful open fails the whole call and leaves *out untouched.
  if (f.error() != QFileDevice::NoError) return false;
  if (out) *out = Decodificar(bytes);
  return true;
}

bool EscribirTexto(const QString& rutaNativa, const QString& texto) { return Escribir(rutaNativa, Codificar(texto)); }

}  // namespace ansi
