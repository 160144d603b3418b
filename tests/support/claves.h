// Stored password forms made with chosen costs: the ones hashes had before.
// The text is hashed as given (an employee's password is stored lower case).
#pragma once

#include <gtest/gtest.h>
#include <sodium.h>

#include <QString>

inline QString HashConCostos(const QString& clave, unsigned long long pasadas, size_t memoria) {
  EXPECT_GE(sodium_init(), 0);
  const QByteArray t = clave.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  EXPECT_EQ(crypto_pwhash_str_alg(out, t.constData(), static_cast<unsigned long long>(t.size()), pasadas, memoria,
                                  crypto_pwhash_ALG_ARGON2ID13),
            0);
  return QString::fromLatin1(out);
}

// Two passes over 4 MiB: what the program stored before.
inline QString HashAntiguo(const QString& clave) { return HashConCostos(clave, 2, 4u * 1024u * 1024u); }
