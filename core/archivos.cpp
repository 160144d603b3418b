/*
 * Works on the program's backslash path form and converts a path to native form only when it
 * reaches the platform calls.
 */
#include "core/archivos.h"

#include "platform/rutas.h"

namespace Archivos {

bool ExisteArchivo(const QString& ruta) { return rutas::ExisteArchivo(rutas::Nativa(ruta)); }

void CrearCarpetaDe(const QString& rutaArchivo) {
  const qsizetype i = rutaArchivo.lastIndexOf('\\');
  // A result of -1 means no backslash; 0 means a leading backslash; neither leaves a folder to
  // create.
  if (i <= 0) return;
  const QString carpeta = rutaArchivo.left(i);
  if (!rutas::ExisteCarpeta(rutas::Nativa(carpeta))) rutas::CrearCarpeta(rutas::Nativa(carpeta));
}

}  // namespace Archivos
