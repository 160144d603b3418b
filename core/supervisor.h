// The supervisor code: whether a code typed in the supervisor-code dialog, or
// the user already logged in, reaches the access level an operation needs,
// and the event-log line of a grant. Codes are checked against the stored
// password hashes; the typed text never reaches SQL.
#pragma once

#include <QString>
#include <vector>

#include "platform/bd.h"

namespace supervisor {

// The family's database variable.
inline bd::Bd BdSuperv("BdSuperv");

// How a code was granted, and by whom.
struct Concesion {
  enum class Por { Nadie, Administrador, NivelUsuario, Empleado };
  Por por = Por::Nadie;
  bool Concedida() const { return por != Por::Nadie; }
  // The employee the log line names: the one whose password was typed, or
  // the employee logged in when the user's own level granted it. Empty for
  // the administrator's password and when no employee is known.
  QString nombre;
  QString apellido;
  bool conNombre = false;
};

// What a code is checked against: the administrator's stored form, the
// session (NivelUsuario, and the employee logged in when the session is an
// employee's) and the employees' rows in table order. Read on the screen's
// thread; the hashes are then worked elsewhere.
struct DatosCodigo {
  struct Empleado {
    QString nombre, apellido;
    int nivel = 0;
    QString clave;
  };
  QString claveAdmin;
  int nivelUsuario = 0;
  bool conEmpleadoSesion = false;
  Empleado empleadoSesion;
  std::vector<Empleado> empleados;
};
DatosCodigo LeerDatosCodigo();

// A typed code against the level asked, tested in this order: the
// administrator's password (exactly as typed), the logged-in user's level
// (NivelUsuario), the level of the first employee (in table order) whose
// password it is. An empty text grants nothing. The first form only works
// hashes, so it is safe on any thread.
Concesion ComprobarCodigo(const QString& codigo, int nivel, const DatosCodigo& d);
Concesion ComprobarCodigo(const QString& codigo, int nivel);

// Whether the logged-in user's own level reaches the level asked, so the
// dialog grants before anything is typed (as it did when it was filled with
// the user's password). The log names the employee logged in; an
// administrator's session (NivelUsuario above that employee's level, or no
// employee logged in) names nobody, as the administrator's password did.
Concesion ComprobarSesion(int nivel);

// Whether the grant writes a line in the event log: not for the
// administrator, not when the user's own level is exactly the level asked,
// and not without a name.
bool LlevaLinea(const Concesion& c, int nivel);

// The line: language text 566 & ": " & name & " " & surname, preceded by the
// title text of the window asked for and a blank when there is one
// (codigoTitulo < 0 for none).
QString LineaLog(const Concesion& c, int codigoTitulo);

}  // namespace supervisor
