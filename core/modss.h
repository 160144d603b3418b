// The system requirements the program refuses to run without.
#pragma once

#include <QString>

namespace modSS {

// Returns only when every requirement holds; otherwise shows the failing
// test's message and ends the program. Throws std::runtime_error when the
// service-pack text cannot be read as a number.
void CheqRequisitos();

// The text before its first NUL, without leading and trailing spaces.
QString CortarEnNulo(const QString& texto);

}  // namespace modSS
