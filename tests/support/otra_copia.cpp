// A second copy of the program at the front desk, for the tests of two
// copies on one data.mdb: it opens the data folder's database as the program
// does and, n times, saves a new ticket of three lines and books its payment,
// as closing a ticket does.
//
//   tremalo_otra_copia <data folder> <label> <n>
//
// Ends with 0 when every save and booking went through.
#include <QCoreApplication>

#include <cstdio>
#include <exception>

#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/rutas.h"
#include "tests/support/ventas_prueba.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "uso: tremalo_otra_copia <carpeta de datos> <etiqueta> <n>\n");
    return 2;
  }
  CarpetaDatos = rutas::DePrograma(QString::fromLocal8Bit(argv[1]));
  bd::conexion::FijarArchivo(FuncSql::RutaBD());
  try {
    VentasDePrueba(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "otra copia: %s\n", e.what());
    return 1;
  }
  bd::CerrarTodas();
  return 0;
}
