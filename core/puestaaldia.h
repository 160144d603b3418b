// Bringing data.mdb up to date before the start opens it. A file made by an
// earlier version takes the schema additions of db/ when it is opened
// (bd::conexion::Actualizar), which on a file of years of movements takes
// seconds: the start first looks, cheaply and without writing, whether the
// file needs any; when it does, the work runs on a connection of its own off
// the screen's thread while a window says so, and the program's connection
// then finds nothing left to do.
#pragma once

#include <QString>
#include <QStringList>

namespace PuestaAlDia {

struct Mirada {
  // The files of db/ the file still needs; none when it is up to date or
  // cannot be opened (the program's open then says why).
  QStringList pendientes;
  // What the desk reads meanwhile, in the file's active language. Its texts
  // come from the file once it is in use: this one is the program's own.
  QString aviso;
};
Mirada Mirar(const QString& rutaNativa);

// Runs what the file still needs on a connection of its own; for any
// thread. False when the file could not be opened or a file of db/ failed
// (that one in the error log): the program's open then goes on as it always
// does with such a file, and says what it finds.
bool Actualizar(const QString& rutaNativa);

}  // namespace PuestaAlDia
