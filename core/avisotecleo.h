// The desk's words for a typed value a field refused (Tecleo): each message
// names the field, as the ticket's line boxes do, and says what it takes.
#pragma once

#include <QString>

#include "platform/tecleo.h"

namespace AvisoTecleo {

// "«Precio de la línea 3» admite hasta 2 decimales." and the like; "" when
// the value was read.
QString Texto(const Tecleo::Leido& leido, const Tecleo::Regla& regla, const QString& campo);

}  // namespace AvisoTecleo
