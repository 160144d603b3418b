// Passwords of employees and of the administrator are kept as salted slow
// hashes (Argon2id), never in clear. Employees' passwords match in any letter
// case, as the front desk always typed them, so their case-folded text is what
// gets hashed; the administrator's password matches exactly as typed. Both are
// taken in one Unicode form (NFC), so "José" matches however it was typed.
#pragma once

#include <QString>
#include <QStringList>

namespace Clave {

// The stored form of an employee's typed password.
QString Hash(const QString& clave);
// The stored form of the administrator's password ("padm").
QString HashAdministrador(const QString& clave);

// True when the typed text is the employee password behind the stored form.
// An empty text, or the empty-text placeholder, never matches anything.
bool Verificar(const QString& escrita, const QString& guardada);
// The same for the administrator's password, letter case included.
bool VerificarAdministrador(const QString& escrita, const QString& guardada);

// The index of the first stored employee password the typed text matches, -1
// for none. The hashes are checked on several threads at once, since the
// login checks the text against every employee.
int PrimeraQueCoincide(const QString& escrita, const QStringList& guardadas);

// True when the stored hash was made with other costs than the ones hashes
// are made with now (false for what is no hash at all).
bool NecesitaRehacer(const QString& guardada);

// True when every character of the text is one the login panel's keypad
// types: the letters a to z and ñ, in either case, and the digits. A password
// with any other character (an accent, a space, a mark) could not be typed
// at a desk that has only the screen.
bool SeTecleaEnIngreso(const QString& clave);

// True when the stored value is one of our hashes (and not, say, the
// placeholder of an empty column).
bool EsHash(const QString& guardada);

}  // namespace Clave
