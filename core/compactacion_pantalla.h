// The compaction as the user sees it at shutdown: the notice of the
// message catalogue while the database is compacted, and what the desk is
// told when the backup could not be made.
#pragma once

#include <QString>

namespace Compactacion {

// Compacts the database at ruta (program path form) with its backup
// (compactacion.h), showing frame 42 meanwhile, or frame 132 with how far the
// check got when the shutdown runs the whole check itself. 0 when the shutdown goes on at
// once: the backup was made (the database compacted when that gained
// something). Otherwise the frame that says what happened, with what to do,
// its reason in the error log; in every one the previous Backup.dat is kept,
// and said to be only when there was one: 129 no room on the disk for the
// backup, found before the copy or while it was written (with a line in the
// event log; *detalle: how much to free), 130 the backup could not be made
// (the database as it was), 110 a damaged database (its own check failed;
// nothing touched), 111 the backup (the database compacted), 112 the backup
// (the database not compacted, left as it was), 133 the backup, the
// database having passed its own check (its copy failed its check or is not
// the file, or could not take the backup's place; nothing touched), 137 a
// database the start found lacking a table (nothing touched).
int CompactarBD(const QString& ruta, QString* detalle = nullptr);

// Shows the frame CompactarBD returned, with its detail, one button.
void MostrarAvisoRespaldo(int frame, const QString& detalle);

// The frames of the backup that this module adds to the catalogue.
inline constexpr int kFrameSinLugarRespaldo = 129;
inline constexpr int kFrameRespaldoNoRealizado = 130;
inline constexpr int kFrameComprobandoAlSalir = 132;  // the shutdown's own whole check, with its progress
inline constexpr int kFrameCopiaFallida = 133;
inline constexpr int kFrameBaseIncompletaAlSalir = 137;

}  // namespace Compactacion

namespace FuncControls {
using Compactacion::CompactarBD;
}  // namespace FuncControls
