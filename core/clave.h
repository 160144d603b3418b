// Passwords of employees and of the administrator are kept as salted slow
// hashes (Argon2id), never in clear. Matching is case-insensitive, as the
// front desk always typed them, so the case-folded text is what gets hashed.
#pragma once

#include <QString>

namespace Clave {

// The stored form of a typed password.
QString Hash(const QString& clave);
// True when the typed text is the password behind the stored form. An empty
// text, or the empty-text placeholder, never matches anything.
bool Verificar(const QString& escrita, const QString& guardada);
// True when the stored value is one of our hashes (and not, say, the
// placeholder of an empty column).
bool EsHash(const QString& guardada);

}  // namespace Clave
