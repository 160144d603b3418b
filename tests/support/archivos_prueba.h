// A file's bytes read and written whole, for tests that compare what the
// program left on disk.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes, or `siFalta` when it cannot be read.
inline QByteArray Bytes(const QString& ruta, const QByteArray& siFalta = QByteArray()) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : siFalta;
}

// The file's bytes, or "(no está)" when it is missing, for comparing what is
// left where.
inline QByteArray Leer(const QString& ruta) { return Bytes(ruta, "(no está)"); }

// Writes the bytes over the file (the test fails when it cannot).
inline void Escribir(const QString& ruta, const QByteArray& b) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(b);
}
