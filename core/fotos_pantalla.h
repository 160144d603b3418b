// A record's photo in a picture box.
#pragma once

#include <QString>

class QLabel;

namespace Fotos {

// Loads CarpetaApp & ruta into the picture; an empty path or a missing file
// loads the default picture, and the caller's path becomes its path. The path
// shown is kept in the control's "Tag" property.
void CargarFoto(QLabel* control, QString& ruta);

}  // namespace Fotos
