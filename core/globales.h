// Program-wide state that the windows and modules share, as the front desk's
// one user-interface thread keeps it: set by one procedure, read by the next.
#pragma once

#include <QString>
#include <QStringList>

namespace plataforma {
class Pelicula;
}

// Folders, kept in the program's own path form ("\" separators); turned into
// native paths only where a file is touched.
inline QString CarpetaApp;      // folder of the program file
inline QString CarpetaDatos;    // folder of data.mdb and of the written reports
inline QString PathCursorMano;  // hand cursor shown over the grid's cards

// Active language: position of its column in every per-language table
// (1 = first language) and its column name.
inline int ColIdioma = 1;
inline QString CodLangActivo;
// Texts of the active language by code; "" for codes without a row.
inline QStringList Idioma;

// Login and start-up values.
inline QString TextoVacio;     // placeholder written into empty text columns
inline QString ClaveAdmin;     // stored form of the administrator password
inline QString VersionActual;  // "v" followed by the installed version number
inline QString IdUsuario;
inline int NivelUsuario = 0;

// The main window's menu movie, where the appointment feed, the ticket board
// and the event log are published; null until the main window has loaded.
inline plataforma::Pelicula* PeliMenu = nullptr;
