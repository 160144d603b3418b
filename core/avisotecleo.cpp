/*
 * Turns the failure of reading a typed value into the desk's message: each text is looked up by
 * its catalogue number, with the field's name and, where they apply, the rule's decimals or limits
 * filled in.
 */
#include "core/avisotecleo.h"

#include "core/idioma.h"

namespace AvisoTecleo {

QString Texto(const Tecleo::Leido& leido, const Tecleo::Regla& regla, const QString& campo) {
  using Tecleo::Falla;
  switch (leido.falla) {
    case Falla::Ninguna:
      return {};
    case Falla::Vacio:
      return TextoIdioma(2851, "Escriba un valor en «%1».").arg(campo);
    case Falla::NoEsNumero:
      return TextoIdioma(2852,
                         "«%1» no es un número válido: escriba solo cifras, con una coma o un punto para los "
                         "decimales y sin separador de miles.")
          .arg(campo);
    case Falla::Decimales:
      return TextoIdioma(2853, "«%1» admite hasta %2 decimales.").arg(campo).arg(regla.decimales);
    case Falla::NoEntero:
      return TextoIdioma(2854, "«%1» debe ser un número entero.").arg(campo);
    case Falla::FueraDeRango:
      return TextoIdioma(2855, "«%1» debe estar entre %2 y %3.")
          .arg(campo, Tecleo::Texto(regla.minimo, regla.decimales), Tecleo::Texto(regla.maximo, regla.decimales));
  }
  // Reached only for a failure value outside the listed cases; it gives no message.
  return {};
}

}  // namespace AvisoTecleo
