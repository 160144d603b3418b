// The system requirements the program refuses to run without.
#pragma once

#include <QString>

namespace modSS {

// Returns only when every requirement holds; otherwise shows the failing
// test's message and ends the program. Throws plataforma::ErrorConAviso when
// the system's version or its service-pack number cannot be read.
void CheqRequisitos();

// The text before its first NUL, without leading and trailing spaces.
QString CortarEnNulo(const QString& texto);

}  // namespace modSS
