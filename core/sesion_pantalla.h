// The login as the main screen sees it: the typed password checked, the
// user made current, the login written to the event log, the answer handed
// to the menu movie.
#pragma once

#include <QString>

namespace FuncSql {

// Checks the password the login panel sent. Accepted: the user becomes
// current, the log panel is cleared and the opening is logged, and the movie
// gets Login (the user's card) and LoginC (the level's name). Refused: Login
// "NL" and nothing else changes or is logged. Either way "_root.fifu8" plays.
void IniciarSesion(const QString& clave);

}  // namespace FuncSql
