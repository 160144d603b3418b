// Small zip archives written by the tests themselves, entry by entry, so a
// test can hold exactly the names, modes and flags it means to check: files
// stored without compression, Unix modes in the table of contents.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <vector>

struct EntradaPrueba {
  QByteArray nombre;
  QByteArray datos;
  quint32 modo = 0100644;  // a plain file; 0120777 a link, 0100755 a program
  bool cifrada = false;
  qint64 declarado = -1;  // the size the archive says the file has; -1: its data's
  QByteArray local = {};  // the name in the entry's own header, when it is not the table of contents'
};

inline quint32 Crc32(const QByteArray& d) {
  quint32 c = 0xFFFFFFFFu;
  for (unsigned char b : d) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

inline QByteArray ZipPrueba(const std::vector<EntradaPrueba>& entradas) {
  const auto u16 = [](QByteArray& o, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    o.append(b, 2);
  };
  const auto u32 = [](QByteArray& o, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
  };
  QByteArray zip, dir;
  for (const EntradaPrueba& e : entradas) {
    const quint32 local = quint32(zip.size());
    const quint32 crc = Crc32(e.datos);
    const quint16 banderas = e.cifrada ? 1 : 0;
    u32(zip, 0x04034b50);
    u16(zip, 10);
    u16(zip, banderas);
    u16(zip, 0);  // stored
    u16(zip, 0);
    u16(zip, 0x21);
    u32(zip, crc);
    const quint32 tamano = quint32(e.declarado < 0 ? e.datos.size() : e.declarado);
    u32(zip, quint32(e.datos.size()));
    u32(zip, tamano);
    const QByteArray& nombreLocal = e.local.isEmpty() ? e.nombre : e.local;
    u16(zip, quint16(nombreLocal.size()));
    u16(zip, 0);
    zip += nombreLocal;
    zip += e.datos;

    u32(dir, 0x02014b50);
    u16(dir, (3 << 8) | 30);  // made on Unix
    u16(dir, 10);
    u16(dir, banderas);
    u16(dir, 0);
    u16(dir, 0);
    u16(dir, 0x21);
    u32(dir, crc);
    u32(dir, quint32(e.datos.size()));
    u32(dir, tamano);
    u16(dir, quint16(e.nombre.size()));
    u16(dir, 0);
    u16(dir, 0);
    u16(dir, 0);
    u16(dir, 0);
    u32(dir, e.modo << 16);
    u32(dir, local);
    dir += e.nombre;
  }
  const quint32 inicio = quint32(zip.size());
  zip += dir;
  u32(zip, 0x06054b50);
  u16(zip, 0);
  u16(zip, 0);
  u16(zip, quint16(entradas.size()));
  u16(zip, quint16(entradas.size()));
  u32(zip, quint32(dir.size()));
  u32(zip, inicio);
  u16(zip, 0);
  return zip;
}

inline void EscribirArchivo(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(datos);
}
