// The data repair as the settings panel starts it: the progress window over
// the repair of funcsql_reparar.h, and a message when it fails.
#pragma once

namespace FuncSql {

// Runs the repair with the progress window, one step of its bar per row. It
// asks nothing first and says nothing when it ends well. A failure changes
// nothing: the progress window closes and message frame 105 says why. True
// when the repair ran to its end.
bool RepararDatos();

// Message frame of a failed repair.
inline constexpr int kFrameReparacionFallida = 105;

}  // namespace FuncSql
