// The move of the data folder chosen in the settings: data.mdb goes to the
// new folder and QZ.ini names it, or nothing changes.
#pragma once

#include <QString>
#include <functional>

namespace Mudanza {

// Whether a folder can become the data folder: "QZ.ini" keeps it on one line
// of windows-1252 text, so a path with characters that code page lacks (or a
// line break) cannot be written there. *motivo gets the message for the user.
bool CarpetaDatosValida(const QString& carpeta, QString* motivo = nullptr);

enum class ResultadoMover {
  Movida,        // data.mdb, QZ.ini and CarpetaDatos name the new folder
  MismaCarpeta,  // the new folder is the current one: nothing to do
  Rechazada,     // the folder cannot be written in QZ.ini: nothing touched
  EnUso,         // another copy of the program works on the new folder: nothing touched
  Fallida,       // something failed: everything as it was
};

// Moves data.mdb from the folder QZ.ini names to carpetaNueva (program path
// form): takes the new folder's single-copy lock for the length of the move
// (a copy running there refuses it: EnUso), notes the move in the program
// folder (kMarcaMudanza), copies the file there under a working name,
// compares the copy with the original byte for byte, sets aside what the new
// folder holds of a database (a data.mdb, its log, the log's index or a
// rollback journal, another database's or left behind: never folded into the
// moved file, never deleted) into a folder of its own inside it (kPrefijoApartado),
// puts the copy in place, writes QZ.ini and reads it back, and only then
// deletes the old file and the note. QZ.ini never names a folder without its
// data.mdb. The program's connection is closed first. On any failure the old
// file, QZ.ini, CarpetaDatos and the new folder's files are as they were.
// *motivo gets the message for the user: why, when it is not Movida; for
// Movida, where the new folder's earlier files were set aside (empty when
// there were none). Then the note stays, saying the move ended, until
// AvisoLeido: the desk has read the message.
ResultadoMover MoverBaseDatos(const QString& carpetaNueva, QString* motivo = nullptr);

// The folder (a name inside the new data folder) that takes what the new
// folder held of a database, named after the day and time of the move; a
// second move within the same second gets " (2)" and so on.
inline constexpr const char* kPrefijoApartado = "Datos apartados ";

// The note of a move under way, in the program folder: the old folder, the
// new one and the name of the folder of what was set aside there (empty for
// none), a line each (UTF-8). A move that ended with something left aside
// there adds a fourth line, how it ended, until the desk has read where.
inline constexpr const char* kMarcaMudanza = "QZ.ini.mudanza";

// A move the program did not live to end (the note is still there): at the
// start, with the lock of the folder QZ.ini names held and before anything
// else, it is finished when the new folder holds the whole copy (QZ.ini names
// it, the old file goes, what was set aside there stays aside), or given up
// otherwise (QZ.ini names the old folder, the working copy goes, what was set
// aside goes back to its place unless its names are taken there again). Gives
// the line for the event log, empty when there was no move to end; the line
// names the folder of what stays aside whenever one does, also when only the
// message about it was left unanswered. CarpetaDatos is QZ.ini's folder
// afterwards.
QString TerminarMudanzaPendiente();

// The message the desk has not answered yet about what a move left aside (the
// set-aside folder, where), empty when there is none; AvisoLeido once the desk
// has answered it. A program ended while it was up tells it again at the next
// start.
QString AvisoPendiente();
void AvisoLeido();

// Tests: called after each step of a move (the copy made, the new folder's
// files set aside when it had any, the copy in place, QZ.ini written).
enum class PasoMudanza { Copiada, Apartada, EnSuLugar, QzEscrito };
void FijarPasoDePrueba(std::function<void(PasoMudanza)> paso);

}  // namespace Mudanza
