#include "core/funccarga.h"

#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/rutas.h"

namespace FuncCarga {

QString LeerCarpetaDatos() {
  // Any trouble reading the file means the same as no file: the line stays
  // empty. A line is used as written, not trimmed nor checked.
  bool ok = false;
  const QString linea = ansi::LeerPrimeraLinea(rutas::Nativa(CarpetaApp + QStringLiteral("\\QZ.ini")), &ok);
  return linea.isEmpty() ? CarpetaApp : linea;
}

void GuardarCarpetaDatos(const QString& carpeta) {
  ansi::EscribirLineas(rutas::Nativa(CarpetaApp + QStringLiteral("\\QZ.ini")), {carpeta});
}

}  // namespace FuncCarga
