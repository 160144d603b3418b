// Files and folders by the program's own path form (a backslash between
// names, under CarpetaApp or CarpetaDatos).
#pragma once

#include <QString>

namespace Archivos {

bool ExisteArchivo(const QString& ruta);
// Creates the folder a file is to go into, when it is missing; a bare file
// name (no folder in it) creates nothing.
void CrearCarpetaDe(const QString& rutaArchivo);

}  // namespace Archivos
