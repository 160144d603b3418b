// The shutdown's work on the database file in a process of its own, for the
// tests that kill it in the middle:
//
//   tremalo_compactar_hijo <data folder>
//
// The folder's data.mdb gets its backup "Backup.dat" beside it (and is
// compacted when that gains something). Prints "listo" just before it starts;
// ends with 0 when it was done.
#include <QCoreApplication>
#include <cstdio>

#include "core/compactacion.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: tremalo_compactar_hijo <carpeta de datos>\n");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  std::puts("listo");
  std::fflush(stdout);
  const Compactacion::Informe c = Compactacion::CompactarArchivo(carpeta + "/data.mdb", carpeta);
  if (c.resultado == Compactacion::ResultadoCompactar::Hecha) return 0;
  std::fprintf(stderr, "%s\n", c.motivo.toUtf8().constData());
  return 1;
}
