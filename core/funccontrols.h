// The database file at shutdown: the checked backup "Backup.dat", the
// compaction when it gains something, and the move of the data folder chosen
// in the settings. Both work on files only; what the user sees of them (the
// compaction notice, the closing window) is on the screen side
// (funccontrols_pantalla.h, frmcerrando.h).
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "platform/bd_respaldo.h"

namespace FuncControls {

// ---------------------------------------------------------------- compaction

// The name of the compacted copy: "Temporal_" & day & hour & minute & "_" &
// second & ".mdb", each number without leading zeros (the 5th at 09:07:03
// gives "Temporal_597_3.mdb").
QString NombreTemporal(const QDateTime& ahora);

enum class ResultadoCompactar {
  Hecha,        // the backup made and checked; data.mdb compacted when that gained something
  SinEspacio,   // not tried: no room for the copy (the data folder's or the backup's)
  Fallida,      // not done; the database is whole (see CompactarArchivo)
  Danada,       // not done: the database (or its copy) failed the check; data.mdb and Backup.dat as they were
  SinRespaldo,  // data.mdb compacted and checked, but the file as it was could not become Backup.dat: it stays
                // beside it as "Backup.dat.nuevo", and the previous Backup.dat as it was
  SinCopia,     // data.mdb not compacted (nothing to gain) and the backup could not be made: data.mdb and the
                // previous Backup.dat as they were
};

struct Compactacion {
  ResultadoCompactar resultado = ResultadoCompactar::Fallida;
  QString motivo;           // what stopped it, for the error log
  bool compactada = false;  // the file was rewritten (or was to be, when it failed)
  bool completa = false;    // the whole check ran (it was due, or the quick one found something)
  qint64 faltan = 0;        // SinEspacio: the bytes more the disk must have free for the backup
};

// A compaction rewrites the whole file: it is worth it only when a tenth of
// the pages or more are free, and they make at least kMinimoCompactar bytes.
inline constexpr qint64 kMinimoCompactar = 1 << 20;
bool ConvieneCompactar(qint64 paginas, qint64 libres, qint64 tamPagina);

// The whole check is due when the last one ran kDiasComprobacionCompleta days
// ago or more, never ran (ultima empty: the day, ISO), or ran on a day after
// hoy (the clock was set back). It runs during the day, in the background
// (ComprobarDeFondo, started after the first login), so "Salir" does not wait
// for it.
inline constexpr int kDiasComprobacionCompleta = 7;
bool ComprobacionCompletaDebida(const QString& ultima, const QDate& hoy);

// The shutdown runs the whole check itself only when the one of the day could
// not pass for kDiasComprobacionEnCierre days (a program always closed before
// it ended), or when one during the day found something
// (ExigirComprobacionCompleta), or when the quick check of the copy finds
// something. A database never checked whole (a fresh one) is left to the
// background check.
inline constexpr int kDiasComprobacionEnCierre = 14;
bool ComprobacionEnCierreDebida(const QString& ultima, const QDate& hoy);
void ExigirComprobacionCompleta(bool exigir);
// Whether the shutdown will run the whole check of the file (native path)
// on that day (the quick check's findings aside).
bool ComprobacionCompletaEnCierre(const QString& rutaNativa, const QDate& hoy);

// The day's whole check of the live database file (native path) on
// connections of its own (reads only, in a read transaction each): the
// program goes on writing meanwhile. Empty when it finds nothing; the day
// of the last whole check is for the caller to keep (through the program's
// connection). `seguimiento` stops it and tells how far it got.
QString ComprobarDeFondo(const QString& rutaNativa, bd::respaldo::Seguimiento* seguimiento);

// The shutdown's work on the database file rutaBd (native path), the
// program's connection closed first. Every time, the file as it is becomes
// "Backup.dat" in carpetaRespaldo (native), checked before it takes that
// name; when the file has enough free pages (ConvieneCompactar) and room for
// it, data.mdb is also compacted.
//
// The check of a copy is the engine's quick check, or its whole integrity
// check (with the program's text order registered) when the quick one finds
// something or when the shutdown must run it (ComprobacionEnCierreDebida).
// The day of the last whole check that passed is kept in the database
// (tblConfig, "comprobacion").
//
// Without compaction data.mdb is only read: the backup is a copy of it made
// under the engine's read lock beside the backup as "Backup.dat.nuevo",
// forced to the disk and checked before one rename makes it Backup.dat. A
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
Compactacion CompactarArchivo(const QString& rutaBd, const QString& carpetaRespaldo,
                              const QDateTime& ahora = QDateTime::currentDateTime(),
                              bd::respaldo::Seguimiento* seguimiento = nullptr);

// The engine's whole integrity check of a database file, with the program's
// text order registered, run on several threads (one table at a time, plus
// the check of the file's pages). True when it finds nothing; otherwise the
// first problem goes to *problema.
bool ComprobarArchivo(const QString& rutaNativa, QString* problema = nullptr);

// Tests: called before each step of a compaction; a step fails when it
// throws. An empty function removes it. Without compaction the steps are
// Copia (of the backup), Comprobacion and Rotacion.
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
