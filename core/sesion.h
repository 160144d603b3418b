// The configuration values read once per start, and the login: there are no
// user names, a password alone says who is at the desk. The employees'
// passwords and the administrator's are stored as hashes; the typed text is
// checked against them and then forgotten (nothing keeps it in memory).
// Publishing the result to the main screen is the screen half
// (sesion_pantalla.h).
#pragma once

#include <QString>
#include <vector>

namespace FuncSql {

// TextoVacio (language text 71), ClaveAdmin (the stored form of tblConfig
// "padm"; empty means the administrator's login is switched off) and
// VersionActual ("v" followed by tblConfig "update").
void CargarConfigInicial();

// What the login checks a typed password against: the administrator's
// stored form and the employees' rows in the order they were entered. Read
// on the screen's thread; the hashes are then worked elsewhere.
struct DatosSesion {
  QString claveAdmin;
  struct Empleado {
    QString id, nombre, apellido, foto;
    int nivel = 0;
    QString nivelTexto, clave;
  };
  std::vector<Empleado> empleados;
};
DatosSesion LeerDatosSesion();

// Whose password the typed text is: the administrator's (winning over an
// employee who shares it) or the first employee's, and the stored form to
// keep instead when the matching one was made with older costs. Only hashes:
// safe on any thread.
struct Coincidencia {
  bool administrador = false;
  int fila = -1;  // in DatosSesion::empleados
  QString claveNueva;
};
Coincidencia BuscarCoincidencia(const QString& clave, const DatosSesion& d);

// What a typed password turned out to be. The check changes nothing.
struct ResultadoSesion {
  bool aceptada = false;
  bool administrador = false;  // the administrator's password (also when an employee shares it)
  QString idEmpleado;          // the employee whose password it is (not for the administrator)
  int nivel = 0;               // access level: the employee's, 2 for the administrator
  // The card the main screen shows: "NL" when refused; otherwise first name,
  // surname, photo path and level joined by "::".
  QString login = QStringLiteral("NL");
  // Name of the level in the active language (empty when refused).
  QString loginC;
  // The stored form that let the user in and the one to keep instead, when
  // it was made with older costs (otherwise both empty).
  QString claveGuardada, claveNueva;
};
// The answer for a match found in the rows read (reads the level's name).
ResultadoSesion ResultadoDe(const DatosSesion& d, const Coincidencia& c);
// The three steps at once, on the caller's thread.
ResultadoSesion ComprobarSesion(const QString& clave);

// Makes an accepted login the current user: IdUsuario (an employee's only),
// NivelUsuario, SesionIniciada; a stored form of older costs is replaced by
// the new one in one write (unless it changed meanwhile; a write that fails
// is logged and tried again at the next login). A refused one changes
// nothing.
void AplicarSesion(const ResultadoSesion& r);

// 1 while the administrator's password is the one logged in (IdUsuario then
// still names whoever logged in before, if anyone). ReiniciarGlobales clears it.
inline int SesionAdministrador = 0;
// Who is at the desk, as the rows they write name them (the cash rows'
// responsible user): the employee's id, or the administrator's name (language
// text 561) while the administrator's password is logged in, which has no id.
QString UsuarioResponsable();

}  // namespace FuncSql
