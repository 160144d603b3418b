// The database file at shutdown: compaction into a checked copy with the
// previous file kept as "Backup.dat", and the move of the data folder chosen
// in the settings. Both work on files only; what the user sees of them (the
// compaction notice, the closing window) is on the screen side
// (funccontrols_pantalla.h, frmcerrando.h).
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace FuncControls {

// ---------------------------------------------------------------- compaction

// The name of the compacted copy: "Temporal_" & day & hour & minute & "_" &
// second & ".mdb", each number without leading zeros (the 5th at 09:07:03
// gives "Temporal_597_3.mdb").
QString NombreTemporal(const QDateTime& ahora);

enum class ResultadoCompactar {
  Hecha,       // compacted, checked and rotated
  SinEspacio,  // not tried: the data folder has no room for the copy
  Fallida,     // not done; the database is whole (see CompactarArchivo)
  Danada,      // not done: the database (its copy) failed the check; data.mdb and Backup.dat as they were
  SinRespaldo, // data.mdb compacted and checked, but the file as it was could not become Backup.dat: it stays
               // beside it as "Backup.dat.nuevo", and the previous Backup.dat as it was
};

struct Compactacion {
  ResultadoCompactar resultado = ResultadoCompactar::Fallida;
  QString motivo;  // what stopped it, for the error log
};

// Compacts the database file rutaBd (native path) with the database's own
// copy into NombreTemporal(ahora) beside it, checks the copy (the engine's
// integrity check, with the program's text order registered) and then
// rotates: the file as it was becomes "Backup.dat" in carpetaRespaldo
// (native) and the copy takes its name. The program's connection is closed
// first.
//
// The data folder always holds a good data.mdb: the copy replaces it in one
// atomic rename, only after it passed the check. "Backup.dat" is replaced (in
// one rename too) only after the new data.mdb is in place, so it is always
// the database as it was before the last successful compaction. A failure at
// any step leaves data.mdb and Backup.dat as they were and removes the files
// it made; a failure of the very last rename leaves the compacted data.mdb,
// the previous Backup.dat, and the file as it was under its working name,
// since the backup has not taken it (SinRespaldo).
Compactacion CompactarArchivo(const QString& rutaBd, const QString& carpetaRespaldo,
                              const QDateTime& ahora = QDateTime::currentDateTime());

// The engine's whole integrity check of a database file, with the program's
// text order registered, run on several threads (one table at a time, plus
// the check of the file's pages). True when it finds nothing; otherwise the
// first problem goes to *problema.
bool ComprobarArchivo(const QString& rutaNativa, QString* problema = nullptr);

// Tests: called before each step of a compaction; a step fails when it
// throws. An empty function removes it.
enum class PasoCompactar { Copia, Comprobacion, Respaldo, Reemplazo, Rotacion };
void FijarFallaDePrueba(std::function<void(PasoCompactar)> falla);
// Tests: the free bytes of a folder (native path) instead of the disk's; an
// empty function brings the disk's back.
void FijarEspacioLibreDePrueba(std::function<qint64(const QString& carpeta)> libre);

// ---------------------------------------------------------------- data folder

// Whether a folder can become the data folder: "QZ.ini" keeps it on one line
// of windows-1252 text, so a path with characters that code page lacks (or a
// line break) cannot be written there. *motivo gets the message for the user.
bool CarpetaDatosValida(const QString& carpeta, QString* motivo = nullptr);

enum class ResultadoMover {
  Movida,        // data.mdb, QZ.ini and CarpetaDatos name the new folder
  MismaCarpeta,  // the new folder is the current one: nothing to do
  Rechazada,     // the folder cannot be written in QZ.ini: nothing touched
  Fallida,       // something failed: everything as it was
};

// Moves data.mdb from the folder QZ.ini names to carpetaNueva (program path
// form): copies it there under a working name, compares the copy with the
// original byte for byte, writes QZ.ini and reads it back, puts the copy in
// place, and only then deletes the old file. The program's connection is
// closed first. On any failure the old file, QZ.ini and CarpetaDatos are as
// they were. *motivo gets the message for the user when it is not Movida.
ResultadoMover MoverBaseDatos(const QString& carpetaNueva, QString* motivo = nullptr);

}  // namespace FuncControls
