#include "platform/aplicacion.h"

#include <cstdio>
#include <exception>

namespace plataforma {

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

void InformarError(const char* donde, const char* que) {
  std::fprintf(stderr, "tremalo: error en %s: %s\n", donde, que);
  std::fflush(stderr);
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    InformarError(receptor ? receptor->metaObject()->className() : "evento", e.what());
  }
  return false;
}

}  // namespace plataforma
