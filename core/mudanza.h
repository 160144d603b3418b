// The move of the data folder chosen in the settings: data.mdb goes to the
// new folder and QZ.ini names it, or nothing changes.
#pragma once

#include <QString>

namespace Mudanza {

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

}  // namespace Mudanza
