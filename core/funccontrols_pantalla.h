// The compaction as the user sees it at shutdown: the notice of the
// message catalogue while the database is compacted.
#pragma once

#include <QString>

namespace FuncControls {

// Compacts the database at ruta (program path form) with its backup
// (funccontrols.h), showing frame 42 meanwhile. 0 when the shutdown goes on at
// once: the database was compacted, or the compaction was skipped for lack of
// room in the data folder (with a line in the event log). Otherwise the
// frame that says what failed, the reason in the error log: 43 the
// compaction (the database as it was), 110 a damaged database (nothing
// touched, the backup kept), 111 the backup (the database compacted), 112
// the backup (the database not compacted, left as it was).
int CompactarBD(const QString& ruta);

}  // namespace FuncControls
