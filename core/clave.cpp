#include "core/clave.h"

#include <sodium.h>

#include <stdexcept>

#include "core/globales.h"

namespace Clave {

namespace {

// Cost of one hash: login checks the typed text against every employee, so
// one check must stay in the low milliseconds (see the password benchmark).
constexpr unsigned long long kOps = 2;
constexpr size_t kMem = 4u * 1024u * 1024u;

void Iniciar() {
  static const bool ok = sodium_init() >= 0;
  if (!ok) throw std::runtime_error("no se pudo iniciar la biblioteca criptográfica");
}

QByteArray Normal(const QString& clave) { return clave.toCaseFolded().toUtf8(); }

}  // namespace

QString Hash(const QString& clave) {
  Iniciar();
  const QByteArray t = Normal(clave);
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, t.constData(), static_cast<unsigned long long>(t.size()), kOps, kMem,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("memoria insuficiente para proteger la clave");
  return QString::fromLatin1(out);
}

bool EsHash(const QString& guardada) { return guardada.startsWith(QStringLiteral("$argon2id$")); }

bool Verificar(const QString& escrita, const QString& guardada) {
  if (escrita.isEmpty() || (!TextoVacio.isEmpty() && escrita == TextoVacio)) return false;
  if (!EsHash(guardada)) return false;
  Iniciar();
  const QByteArray t = Normal(escrita);
  const QByteArray h = guardada.toLatin1();
  return crypto_pwhash_str_verify(h.constData(), t.constData(), static_cast<unsigned long long>(t.size())) == 0;
}

}  // namespace Clave
