// The login as the main screen sees it: the typed password checked away from
// the screen, the user made current, the login written to the event log, the
// answer handed to the menu movie.
#pragma once

#include <QString>

namespace FuncSql {

// Checks the password the login panel sent and returns at once: the hashes
// are worked on the thread pool, so the screen keeps drawing, and the answer
// comes back to the screen's thread. Accepted: the user becomes current, the
// log panel is cleared and the opening is logged, and the movie gets Login
// (the user's card) and LoginC (the level's name). Refused: Login "NL" and
// nothing else changes or is logged. Either way "_root.fifu8" plays. A
// password sent while another is being checked is ignored, so one Enter
// pressed twice starts one session.
void IniciarSesion(const QString& clave);

// True from a password sent until its answer is handed to the movie (and an
// accepted one written to the event log, on the turn after).
bool ComprobandoSesion();

}  // namespace FuncSql
