// The weekly whole check of the database as the desk sees it: it runs off
// the screen's thread while the desk works, a line in the event log says it
// began and how it ended, and a notice tells when it found something.
#pragma once

#include <QString>
#include <functional>

#include "platform/bd_respaldo.h"

namespace Comprobacion {

// The weekly whole check of the database, off the screen's thread while the
// desk works: started demoraMs after the call (the first login; by default
// Comprobacion::DemoraComprobacion's) when it is due
// (ComprobacionCompletaDebida), with connections of its own; a line in the
// event log says it began and how it ended. When it passes, tblConfig keeps
// the day, so "Salir" does not run it; when it finds something, frame 131
// says so and the next shutdown runs the whole check itself (the previous
// Backup.dat is kept if the file fails it).
inline constexpr int kDemoraSegunEstado = -1;
void ProgramarComprobacionSemanal(int demoraMs = kDemoraSegunEstado);
// Stops a check under way (or about to start) and waits for its connections
// to close, what passed kept for the next one: the shutdown's first step,
// and every test's reset.
void DetenerComprobacionDeFondo();
bool ComprobacionDeFondoEnCurso();
// Tests: called on the checking thread as each part of the day's check
// passes (a test stops the check there). Empty: nothing.
void FijarAlPasarDePrueba(std::function<void(bd::respaldo::Seguimiento&, const QString& parte)> f);

// The frame this module adds to the catalogue: the check of the day found
// something.
inline constexpr int kFrameComprobacionFallida = 131;

}  // namespace Comprobacion
