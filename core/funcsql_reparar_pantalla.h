// The data repair as the settings panel starts it: the progress window over
// the repair of funcsql_reparar.h, and a message when it ends.
#pragma once

#include "core/funcsql_reparar.h"

namespace FuncSql {

// Runs the repair with the progress window, one step of its bar per row. It
// asks nothing first; when it ends well message frame 123 says so, with what
// it changed. A failure changes nothing: the progress window closes and
// message frame 105 says why. True when the repair ran to its end.
bool RepararDatos();
// Message frame 123: the repair ended well, and what it changed.
void MostrarReparacionHecha(const ResultadoReparacion& r);

// Message frame of a failed repair.
inline constexpr int kFrameReparacionFallida = 105;
// Message frame of a repair that ran to its end.
inline constexpr int kFrameReparacionHecha = 123;

}  // namespace FuncSql
