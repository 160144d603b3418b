// The configuration values read once per start, and the login: there are no
// user names, a password alone says who is at the desk. The employees'
// passwords and the administrator's are stored as hashes; the typed text is
// checked against them and then forgotten (nothing keeps it in memory).
// Publishing the result to the main screen is the screen half
// (sesion_pantalla.h).
#pragma once

#include <QString>

namespace FuncSql {

// TextoVacio (language text 71), ClaveAdmin (the stored form of tblConfig
// "padm"; empty means the administrator's login is switched off) and
// VersionActual ("v" followed by tblConfig "update").
void CargarConfigInicial();

// What a typed password turned out to be. The check changes nothing.
struct ResultadoSesion {
  bool aceptada = false;
  bool administrador = false;  // the administrator's password (also when an employee shares it)
  QString idEmpleado;          // the employee whose password it is (not for the administrator)
  int nivel = 0;               // access level: the employee's, 2 for the administrator
  // The card the main screen shows: "NL" when refused; otherwise first name,
  // surname, photo path and level joined by "::".
  QString login;
  // Name of the level in the active language (empty when refused).
  QString loginC;
};
ResultadoSesion ComprobarSesion(const QString& clave);

// Makes an accepted login the current user: IdUsuario (an employee's only),
// NivelUsuario, SesionIniciada. A refused one changes nothing.
void AplicarSesion(const ResultadoSesion& r);

}  // namespace FuncSql
