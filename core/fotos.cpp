/*
 * Keeps a record's photo path when its file exists under CarpetaApp, else gives the default
 * picture.
 */
#include "core/fotos.h"

#include "core/archivos.h"
#include "core/globales.h"

namespace Fotos {

QString FotoOSinFoto(const QString& ruta) {
  if (ruta.isEmpty() || !Archivos::ExisteArchivo(CarpetaApp + ruta)) return kSinFoto;
  return ruta;
}

}  // namespace Fotos
