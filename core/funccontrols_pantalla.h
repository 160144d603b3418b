// The compaction as the user sees it at shutdown: the notice of the
// message catalogue while the database is compacted.
#pragma once

#include <QString>

namespace FuncControls {

// Compacts the database at ruta (program path form) with its backup
// (funccontrols.h), showing frame 42 meanwhile. True when the shutdown goes on
// at once: the database was compacted, or the compaction was skipped for lack
// of room in the data folder (with a line in the event log). False when it
// failed: the reason goes to the error log and the database is as it was.
bool CompactarBD(const QString& ruta);

}  // namespace FuncControls
