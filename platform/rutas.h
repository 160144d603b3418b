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

}  // namespace rutas
