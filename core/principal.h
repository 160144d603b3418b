// What the main window works out from the data before it shows it: the
// version as the front desk reads it, and the client behind a caller's
// number. The window itself is on the screen side (frmprincipal.h).
#pragma once

#include <QString>

namespace principal {

// An installed or offered version as the main screen shows it: "v210" reads
// "v 2.10" (its first character, a blank, its second, "." and the rest).
QString TextoVersion(const QString& version);

// The first client whose home, work or mobile phone is the number; empty
// fields when none is.
struct ClienteLlamada {
  QString id, nombre, apellido;
};
ClienteLlamada ClientePorTelefono(const QString& numero);

}  // namespace principal
