// The database file at shutdown: the checked backup "Backup.dat", and the
// compaction when it gains something. It works on files only; what the user
// sees of it (the compaction notice, the closing window) is on the screen
// side (compactacion_pantalla.h, frmcerrando.h).
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "platform/bd_respaldo.h"

namespace Compactacion {

// The name of the compacted copy: "Temporal_" & day & hour & minute & "_" &
// second & ".mdb", each number without leading zeros (the 5th at 09:07:03
// gives "Temporal_597_3.mdb").
QString NombreTemporal(const QDateTime& ahora);

enum class ResultadoCompactar {
  Hecha,         // the backup made and checked; data.mdb compacted when that gained something
  SinEspacio,    // not done: no room for the backup's copy, found before it or while it was written; data.mdb
                 // and Backup.dat as they were, nothing left beside them
  Fallida,       // not done before the database's own check passed; the database is whole (see CompactarArchivo)
  Danada,        // not done: the database itself failed the check; data.mdb and Backup.dat as they were
  Incompleta,    // not done: the start found the database lacking a table (Comprobacion::RechazarCopias); data.mdb
                 // and Backup.dat as they were
  SinRespaldo,   // data.mdb compacted and checked, but the file as it was could not become Backup.dat: it stays
                 // beside it as "Backup.dat.nuevo", and the previous Backup.dat as it was
  SinCopia,      // data.mdb not compacted (nothing to gain) and the backup could not be made before the
                 // database's own check passed: data.mdb and the previous Backup.dat as they were
  CopiaFallida,  // the database passed its own check, but its copy did not (it failed its check, or is not the
                 // file byte for byte) or could not become the backup: data.mdb and Backup.dat as they were
};

// What one compaction did.
struct Informe {
  ResultadoCompactar resultado = ResultadoCompactar::Fallida;
  QString motivo;              // what stopped it, for the error log
  bool compactada = false;     // the file was rewritten (or was to be, when it failed)
  bool completa = false;       // the whole check ran (it was due, or the quick one found something)
  bool habiaRespaldo = false;  // a Backup.dat was there before (what a failure keeps)
  qint64 faltan = 0;           // SinEspacio: the bytes more the disk must have free for the backup
};

// A compaction rewrites the whole file: it is worth it only when a tenth of
// the pages or more are free, and they make at least kMinimoCompactar bytes.
inline constexpr qint64 kMinimoCompactar = 1 << 20;
bool ConvieneCompactar(qint64 paginas, qint64 libres, qint64 tamPagina);

// The shutdown's work on the database file rutaBd (native path), the
// program's connection closed first. Every time, the file as it is becomes
// "Backup.dat" in carpetaRespaldo (native), checked before it takes that
// name; when the file has enough free pages (ConvieneCompactar) and room for
// it, data.mdb is also compacted. A file the start found lacking a table
// (Comprobacion::RechazarCopias) is neither compacted nor copied
// (Incompleta).
//
// Only the database's own check failing says it is damaged (Danada): a copy
// that fails while the file passes is the copy's failure (CopiaFallida). A
// backup's copy that finds no room while it is written (a full disk, a quota,
// a bound on a file's size) is told as room measured short before it
// (SinEspacio), what it lacks counted from the room it had when that is less
// than the disk's free room; the compacted copy beside data.mdb that finds
// none gives way to the backup without compaction, as when its room was
// measured short.
//
// The check of a copy is the engine's quick check, or its whole integrity
// check (with the program's text order registered) when the quick one finds
// something or when the shutdown must run it
// (Comprobacion::ComprobacionEnCierreDebida). The day of the last whole check
// that passed is kept in the database (tblConfig, "comprobacion").
//
// Without compaction data.mdb is only read: the backup is a copy of it made
// under the engine's read lock beside the backup as "Backup.dat.nuevo",
// forced to the disk and checked before one rename makes it Backup.dat. The
// check reads the file's bytes while they are copied, under the same read
// lock, and the copy is then read back against the file byte for byte (a
// copy that differs is checked itself, to say what is wrong, and fails). A
// failure leaves data.mdb and the previous Backup.dat as they were.
//
// With compaction the database's own copy goes into NombreTemporal(ahora)
// beside it; the copy and the file as it is are checked, and then rotated:
// the file as it was becomes Backup.dat and the copy takes its name. The data
// folder always holds a good data.mdb: the copy replaces it in one atomic
// rename, only after it passed the check. Backup.dat is replaced (in one
// rename too) only after the new data.mdb is in place. A failure at any step
// leaves data.mdb and Backup.dat as they were and removes the files it made;
// a failure of the very last rename leaves the compacted data.mdb, the
// previous Backup.dat, and the file as it was under its working name, since
// the backup has not taken it (SinRespaldo).
// `seguimiento` (may be null) tells how far the whole check of the copy got,
// when it runs.
Informe CompactarArchivo(const QString& rutaBd, const QString& carpetaRespaldo,
                         const QDateTime& ahora = QDateTime::currentDateTime(),
                         bd::respaldo::Seguimiento* seguimiento = nullptr);

// The backup the last shutdown replaced keeps a second name,
// "Backup.dat.anterior" beside Backup.dat, so that its blocks are not freed
// while the desk waits; the start frees it apart. Only ever an older backup
// (or a second name of Backup.dat itself): removing it loses nothing. True
// when it is gone.
bool HayRespaldoAnterior(const QString& carpetaRespaldo);
bool BorrarRespaldoAnterior(const QString& carpetaRespaldo);

// Whether the folder holds a backup (a file Backup.dat), for the texts that
// say it is kept.
bool HayRespaldo(const QString& carpetaRespaldo);

// Tests: called before each step of a compaction; a step fails when it
// throws. An empty function removes it. Without compaction the steps are
// Copia (of the backup), Comprobacion and Rotacion. (The free room the steps
// see is ArchivoBd::FijarEspacioLibreDePrueba's.)
enum class PasoCompactar { Copia, Comprobacion, Respaldo, Reemplazo, Rotacion };
void FijarFallaDePrueba(std::function<void(PasoCompactar)> falla);

}  // namespace Compactacion
