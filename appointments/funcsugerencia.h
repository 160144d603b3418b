// The alternative-time chooser's filler: the two starts the card's save
// found for a span that collides (FuncTurnera::HorariosSugeridos, "earlier;
// later", each a slot or empty) become the chooser's two options. The chooser
// is loaded when needed and not shown: the save asks its question first
// (frame 3), and the question's second answer shows it.
#pragma once

#include <QString>

namespace FuncSugerencia {

// The two parts of an answer as times of day ("09:35:00"), "" for an empty
// part (or one that is no slot).
struct Opciones {
  QString antes;
  QString despues;
};
Opciones LeerSugerencias(const QString& respuesta);

// Fills frmSugerencia's options: an empty part hides its option; the first
// option shown is the one selected, and with no option to offer the accept
// button is off.
void MostrarSugerencias(const QString& respuesta);

}  // namespace FuncSugerencia
