// The event log as the desk sees it: the main screen's log panel.
#pragma once

#include <QString>

namespace Bitacora {

// Writes an event to the log and shows it on top of the main screen's log
// panel; the empty text empties the panel and writes nothing. The first 18
// calls of a run add their line to what the panel shows; later ones show the
// 18 newest rows of the log, which may be of earlier runs.
void AgregarLog(const QString& texto);
inline constexpr int kLineasPanelLog = 18;

}  // namespace Bitacora
