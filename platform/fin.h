// Ending the program at once: no shutdown sequence runs and nothing is written.
#pragma once

#include <vector>

#include "platform/msgbox.h"

namespace plataforma {

// What TerminarPrograma throws in test mode.
struct FinDelPrograma {
  int codigo;
};

// Ends the process with that exit code; in test mode throws FinDelPrograma.
[[noreturn]] void TerminarPrograma(int codigo = 0);

// Test mode: TerminarPrograma throws, and MsgBox records its messages into
// MensajesMostrados() (tests clear it) instead of showing a box.
void InstalarModoPrueba();
std::vector<Mensaje>& MensajesMostrados();

// Lets pending window events run.
void EjecutarEventosPendientes();

}  // namespace plataforma
