// The photo a record shows (a client, an employee, a product): a path under
// CarpetaApp, or the default picture. Loading it into a picture box is on
// the screen side (fotos_pantalla.h).
#pragma once

#include <QString>

namespace Fotos {

// The default picture, for a record without a photo.
inline const QString kSinFoto = QStringLiteral("\\fotos\\Sistema\\NoPic.jpg");

// The path itself, or the default picture when the path is empty or its file
// is missing.
QString FotoOSinFoto(const QString& ruta);

}  // namespace Fotos
