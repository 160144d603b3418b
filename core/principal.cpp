/*
 * Formats a version for the main screen; texts under two characters come back unchanged.
 */
#include "core/principal.h"

namespace principal {

QString TextoVersion(const QString& version) {
  if (version.size() < 2) return version;
  return version.left(1) + QChar(' ') + version.mid(1, 1) + QChar('.') + version.mid(2);
}

}  // namespace principal
