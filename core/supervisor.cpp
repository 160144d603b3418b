#include "core/supervisor.h"

#include <QStringList>

#include "core/clave.h"
#include "core/globales.h"

namespace supervisor {

namespace {

struct Empleado {
  QString nombre, apellido;
  int nivel = 0;
};

void PonerNombre(Concesion& c, const Empleado& e) {
  c.nombre = e.nombre;
  c.apellido = e.apellido;
  c.conNombre = true;
}

// The first employee, in table order, whose stored password the text is.
bool EmpleadoDeCodigo(const QString& codigo, Empleado* e) {
  bd::Uso uso(BdSuperv);
  const bd::Recordset rs = BdSuperv.OpenRecordset(
      QStringLiteral("SELECT Nombre, Apellido, nivelacceso, pass FROM tblEmpleados ORDER BY rowid"));
  QStringList claves;
  for (int f = 0; f < rs.RecordCount(); ++f) claves << rs.ValorEn(f, 3).Texto();
  const int i = Clave::PrimeraQueCoincide(codigo, claves);
  if (i < 0) return false;
  e->nombre = rs.ValorEn(i, 0).Texto();
  e->apellido = rs.ValorEn(i, 1).Texto();
  e->nivel = int(rs.ValorEn(i, 2).Entero());
  return true;
}

// The employee logged in, when the session is an employee's: the row of
// IdUsuario with the level the session has.
bool EmpleadoDeSesion(Empleado* e) {
  if (IdUsuario.isEmpty()) return false;
  bd::Uso uso(BdSuperv);
  const bd::Recordset rs = BdSuperv.OpenRecordset(
      QStringLiteral("SELECT Nombre, Apellido, nivelacceso FROM tblEmpleados WHERE id = ?"), {IdUsuario});
  if (rs.Vacio()) return false;
  e->nombre = rs[0].Texto();
  e->apellido = rs[1].Texto();
  e->nivel = int(rs[2].Entero());
  return e->nivel == NivelUsuario;
}

}  // namespace

Concesion ComprobarCodigo(const QString& codigo, int nivel) {
  Concesion c;
  if (codigo.isEmpty()) return c;
  if (Clave::VerificarAdministrador(codigo, ClaveAdmin)) {
    c.por = Concesion::Por::Administrador;
    return c;
  }
  Empleado e;
  if (NivelUsuario >= nivel) {
    c.por = Concesion::Por::NivelUsuario;
    // A name only matters for the log line, which the user's exact level
    // does not write: the hashes are not worked for nothing.
    if (NivelUsuario != nivel && (EmpleadoDeCodigo(codigo, &e) || EmpleadoDeSesion(&e))) PonerNombre(c, e);
    return c;
  }
  if (EmpleadoDeCodigo(codigo, &e) && e.nivel >= nivel) {
    c.por = Concesion::Por::Empleado;
    PonerNombre(c, e);
  }
  return c;
}

Concesion ComprobarSesion(int nivel) {
  Concesion c;
  if (NivelUsuario < nivel) return c;
  c.por = Concesion::Por::NivelUsuario;
  Empleado e;
  if (EmpleadoDeSesion(&e)) PonerNombre(c, e);
  return c;
}

bool LlevaLinea(const Concesion& c, int nivel) {
  if (!c.Concedida() || c.por == Concesion::Por::Administrador || !c.conNombre) return false;
  return NivelUsuario != nivel;
}

QString LineaLog(const Concesion& c, int codigoTitulo) {
  QString linea = Idioma.value(566) + QStringLiteral(": ") + c.nombre + QChar(' ') + c.apellido;
  if (codigoTitulo >= 0) linea = Idioma.value(codigoTitulo) + QChar(' ') + linea;
  return linea;
}

}  // namespace supervisor
