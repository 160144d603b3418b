/*
 * Ends the process with _Exit after releasing the lock and flushing output; in test mode, a
 * file-level flag that InstalarModoPrueba sets and nothing here clears, it throws FinDelPrograma
 * instead.
 */
#include "platform/fin.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/sistema.h"

namespace plataforma {

namespace {
bool modoPrueba = false;
}

void TerminarPrograma(int codigo) {
  if (modoPrueba) throw FinDelPrograma{codigo};
  Sis().SoltarCandado();
  std::fflush(stdout);
  std::fflush(stderr);
  // _Exit runs no atexit handlers or static destructors, so only the flushed output is written.
  std::_Exit(codigo);
}

std::vector<Mensaje>& MensajesMostrados() {
  static std::vector<Mensaje> mensajes;
  return mensajes;
}

void InstalarModoPrueba() {
  modoPrueba = true;
  FijarManejadorMsgBox([](const Mensaje& m) { MensajesMostrados().push_back(m); });
}

void EjecutarEventosPendientes() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace plataforma
