// Paths as the program writes them: "\fotos\Sistema\NoPic.jpg",
// CarpetaApp & "\QZ.ini". They are kept in that form and turned into native
// paths only where a file is touched. The checks below take either form.
#pragma once

#include <QString>

namespace rutas {

// Backslashes to '/', nothing else changed.
QString Nativa(const QString& rutaPrograma);
// '/' to backslashes.
QString DePrograma(const QString& nativa);

// A normal file of that name exists; folders and hidden files (a name that
// begins with '.') count as absent.
bool ExisteArchivo(const QString& ruta);
bool ExisteCarpeta(const QString& ruta);

// True when no file of that name is left afterwards (also when there was none);
// false when it exists and could not be removed.
bool BorrarArchivo(const QString& ruta);

// Creates the folder; only the last level, its parent must exist. True when the
// folder exists afterwards.
bool CrearCarpeta(const QString& ruta);

// Files that hold the business (the database, reports, photos, the pickers'
// item files) are their owner's alone: files 0600, folders 0700.
//
// Takes group and others off a folder of this user (native path): true when
// it is owner-only afterwards, or belongs to another user (then it is left as
// it is: the system keeps it).
bool CarpetaPrivada(const QString& carpetaNativa);
// Makes the folder (native) with every missing level below `raiz` (native, an
// existing folder it lies in), each level owner-only, the existing ones made
// so too (CarpetaPrivada), `raiz` itself included. True when the folder
// exists afterwards.
bool CrearCarpetaPrivada(const QString& carpetaNativa, const QString& raiz);

// A plain file name the desk typed for a file the program writes into a
// known folder: not empty, not hidden, no folder part, no control
// characters, at most 255 bytes.
bool NombreArchivoValido(const QString& nombre);

}  // namespace rutas
