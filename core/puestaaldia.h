// Bringing data.mdb up to date before the start opens it. A file made by an
// earlier version takes the schema additions of db/ (bd::conexion::Actualizar),
// which on a file of years of movements takes seconds: the start first looks,
// cheaply and without writing, whether the file needs any; when it does, the
// work runs once, on a connection of its own off the screen's thread, while a
// window says so. This is the one way a file is brought up to date: the
// program's own open never runs those steps. A file the start could not look
// at (held by another program past the wait, missing, damaged) or the work
// could not bring up to date is not used: the start ends saying what stopped
// it and what to do, and the next start tries again.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/bd.h"

namespace PuestaAlDia {

// Whether the file could be opened, and why not (as bd::conexion::Abrir
// says it).
struct Apertura {
  bool abierta = false;
  QString motivo;
  bd::conexion::Tropiezo tropiezo = bd::conexion::Tropiezo::Otro;
};

struct Mirada : Apertura {
  // The files of db/ the file still needs; none when it is up to date or
  // could not be opened.
  QStringList pendientes;
  // What the desk reads meanwhile, in the file's active language. Its texts
  // come from the file once it is in use: this one is the program's own.
  QString aviso;
};
Mirada Mirar(const QString& rutaNativa);

// What the work apart found, for the screen's thread to say: the file could
// not be opened, or the file of db/ that failed (none: the file is up to
// date).
struct Resultado : Apertura {
  std::optional<bd::conexion::FalloActualizacion> fallo;
};

// Runs what the file still needs on a connection of its own; for any
// thread: it writes nothing but the file (the caller logs what failed).
Resultado Actualizar(const QString& rutaNativa);

}  // namespace PuestaAlDia
