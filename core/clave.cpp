#include "core/clave.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/globales.h"

namespace Clave {

namespace {

// Cost of one hash: two passes over 512 KiB, which stays in a core's own
// cache. The login checks the typed text against every employee, so one
// check must stay near a millisecond: fifty employees on a loaded machine
// still answer well within a third of a second (see the password
// benchmark). Hashes made before with two passes over 4 MiB are stored again
// at their next login.
constexpr unsigned long long kOps = 2;
constexpr size_t kMem = 512u * 1024u;

void Iniciar() {
  static const bool ok = sodium_init() >= 0;
  if (!ok) throw std::runtime_error("no se pudo iniciar la biblioteca criptográfica");
}

QByteArray Empleado(const QString& clave) {
  return clave.normalized(QString::NormalizationForm_C).toCaseFolded().toUtf8();
}
QByteArray Exacta(const QString& clave) { return clave.normalized(QString::NormalizationForm_C).toUtf8(); }

QString Derivar(const QByteArray& t) {
  Iniciar();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, t.constData(), static_cast<unsigned long long>(t.size()), kOps, kMem,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("memoria insuficiente para proteger la clave");
  return QString::fromLatin1(out);
}

bool Utilizable(const QString& escrita) {
  return !escrita.isEmpty() && (TextoVacio.isEmpty() || escrita != TextoVacio);
}

bool Comparar(const QByteArray& t, const QString& guardada) {
  if (!EsHash(guardada)) return false;
  Iniciar();
  const QByteArray h = guardada.toLatin1();
  return crypto_pwhash_str_verify(h.constData(), t.constData(), static_cast<unsigned long long>(t.size())) == 0;
}

}  // namespace

QString Hash(const QString& clave) { return Derivar(Empleado(clave)); }
QString HashAdministrador(const QString& clave) { return Derivar(Exacta(clave)); }

bool SeTecleaEnIngreso(const QString& clave) {
  for (const QChar c : clave) {
    const char16_t u = c.unicode();
    const bool letra = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == u'\u00F1' || u == u'\u00D1';
    if (!letra && !(u >= '0' && u <= '9')) return false;
  }
  return true;
}

bool EsHash(const QString& guardada) { return guardada.startsWith(QStringLiteral("$argon2id$")); }

bool NecesitaRehacer(const QString& guardada) {
  if (!EsHash(guardada)) return false;
  Iniciar();
  const QByteArray h = guardada.toLatin1();
  return crypto_pwhash_str_needs_rehash(h.constData(), kOps, kMem) != 0;
}

bool Verificar(const QString& escrita, const QString& guardada) {
  return Utilizable(escrita) && Comparar(Empleado(escrita), guardada);
}

bool VerificarAdministrador(const QString& escrita, const QString& guardada) {
  return Utilizable(escrita) && Comparar(Exacta(escrita), guardada);
}

int PrimeraQueCoincide(const QString& escrita, const QStringList& guardadas) {
  if (!Utilizable(escrita) || guardadas.isEmpty()) return -1;
  Iniciar();
  const QByteArray t = Empleado(escrita);
  const int n = static_cast<int>(guardadas.size());
  // The hash is bound by memory speed, so past four threads they only wait
  // for each other.
  const int hilos = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(n, 4));
  // Each thread takes the next unchecked hash; the lowest matching index wins,
  // so the answer is the same as checking them in order.
  std::atomic<int> siguiente{0};
  std::atomic<int> hallada{n};
  auto trabajar = [&] {
    for (int i = siguiente++; i < n && i < hallada.load(); i = siguiente++) {
      if (!Comparar(t, guardadas[i])) continue;
      int actual = hallada.load();
      while (i < actual && !hallada.compare_exchange_weak(actual, i)) {
      }
    }
  };
  std::vector<std::thread> grupo;
  for (int h = 1; h < hilos; ++h) grupo.emplace_back(trabajar);
  trabajar();
  for (std::thread& h : grupo) h.join();
  return hallada.load() < n ? hallada.load() : -1;
}

}  // namespace Clave
