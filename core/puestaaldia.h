// Bringing data.mdb up to date before the start opens it. A file made by an
// earlier version takes the schema additions of db/ when it is opened
// (bd::conexion::Actualizar), which on a file of years of movements takes
// seconds: the start first looks, cheaply and without writing, whether the
// file needs any; when it does, the work runs on a connection of its own off
// the screen's thread while a window says so, and the program's connection
// then finds nothing left to do. A file the work could not bring up to date
// is not used: the start ends saying what stopped it and what to do
// (bd::MensajeBaseSinActualizar), and the next start tries again.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/bd.h"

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

// What the work apart found, for the screen's thread to say: the file could
// not be opened (the program's open then says why), or the file of db/ that
// failed (none: the file is up to date).
struct Resultado {
  bool abierta = false;
  std::optional<bd::conexion::FalloActualizacion> fallo;
};

// Runs what the file still needs on a connection of its own; for any
// thread: it writes nothing but the file (the caller logs what failed).
Resultado Actualizar(const QString& rutaNativa);

}  // namespace PuestaAlDia
