// A second copy of the program at the front desk, for the tests of two
// copies on one data.mdb: it opens the data folder's database as the program
// does and either, n times, saves a new ticket of three lines and closes it
// with its payment, or closes every open ticket with its payment, as the
// ticket window's close does.
//
//   tremalo_otra_copia <data folder> <label> <n>
//   tremalo_otra_copia <data folder> --cerrar
//
// Ends with 0 when every save and close went through. Selling, it first opens
// the database and says "abierta" on its output; then, before it saves each
// ticket, it says "lista <i>" and waits for a line on its input. The test
// answers when its own copy is about to save its ticket i too: both save each
// ticket at the same moment, whatever the load of the machine.
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/rutas.h"
#include "tests/support/ventas_prueba.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool cerrar = argc == 3 && QByteArray(argv[2]) == "--cerrar";
  if (argc != 4 && !cerrar) {
    std::fprintf(stderr,
                 "uso: tremalo_otra_copia <carpeta de datos> <etiqueta> <n>\n"
                 "     tremalo_otra_copia <carpeta de datos> --cerrar\n");
    return 2;
  }
  CarpetaDatos = rutas::DePrograma(QString::fromLocal8Bit(argv[1]));
  bd::conexion::FijarArchivo(FuncSql::RutaBD());
  CodLangActivo = QStringLiteral("Esp");  // as start-up sets it: the product type's name
  try {
    if (cerrar) {
      CerrarTicketsAbiertos();
    } else {
      bd::conexion::Asegurar();
      std::printf("abierta\n");
      std::fflush(stdout);
      VentasDePrueba(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), [](int i) {
        std::printf("lista %d\n", i);
        std::fflush(stdout);
        char linea[16];
        if (!std::fgets(linea, sizeof linea, stdin)) throw std::runtime_error("la prueba no dio paso");
      });
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "otra copia: %s\n", e.what());
    return 1;
  }
  bd::CerrarTodas();
  return 0;
}
