// What the main window works out from the data before it shows it: the
// version as the front desk reads it. The window itself is on the screen side
// (frmprincipal.h).
#pragma once

#include <QString>

namespace principal {

// An installed or offered version as the main screen shows it: "v210" reads
// "v 2.10" (its first character, a blank, its second, "." and the rest).
QString TextoVersion(const QString& version);

// The client a caller's window names for a number; empty fields for a number
// no client holds.
struct ClienteLlamada {
  QString id, nombre, apellido;
};

}  // namespace principal
