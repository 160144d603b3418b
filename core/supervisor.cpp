#include "core/supervisor.h"

#include <QStringList>
#include <future>
#include <vector>

#include "core/clave.h"
#include "core/globales.h"

namespace supervisor {

namespace {

using Empleado = DatosCodigo::Empleado;

void PonerNombre(Concesion& c, const Empleado& e) {
  c.nombre = e.nombre;
  c.apellido = e.apellido;
  c.conNombre = true;
}

// The first of the rows (by index) whose stored password the text is; -1.
int Primera(const QString& codigo, const std::vector<Empleado>& filas, const std::vector<int>& indices) {
  QStringList claves;
  for (int i : indices) claves << filas[size_t(i)].clave;
  const int k = Clave::PrimeraQueCoincide(codigo, claves);
  return k < 0 ? -1 : indices[size_t(k)];
}

// The first employee, in table order, whose stored password the text is.
const Empleado* EmpleadoDeCodigo(const QString& codigo, const std::vector<Empleado>& filas) {
  std::vector<int> todos(filas.size());
  for (size_t i = 0; i < filas.size(); ++i) todos[i] = int(i);
  const int i = Primera(codigo, filas, todos);
  return i < 0 ? nullptr : &filas[size_t(i)];
}

// The first employee whose password the text is, when that employee reaches
// the level. Every keystroke comes here, and a hash is slow on purpose, so
// only the few employees who could grant are checked first; the others, and
// only those before a match, are checked once a match is found (an earlier
// employee with the same password is the one the code names).
const Empleado* EmpleadoQueConcede(const QString& codigo, int nivel, const std::vector<Empleado>& filas) {
  std::vector<int> altos;
  for (size_t i = 0; i < filas.size(); ++i)
    if (filas[i].nivel >= nivel) altos.push_back(int(i));
  const int i = Primera(codigo, filas, altos);
  if (i < 0) return nullptr;
  std::vector<int> antes;
  for (int k = 0; k < i; ++k)
    if (filas[size_t(k)].nivel < nivel) antes.push_back(k);
  if (Primera(codigo, filas, antes) >= 0) return nullptr;
  return &filas[size_t(i)];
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

DatosCodigo LeerDatosCodigo() {
  DatosCodigo d;
  d.claveAdmin = ClaveAdmin;
  d.nivelUsuario = NivelUsuario;
  d.conEmpleadoSesion = EmpleadoDeSesion(&d.empleadoSesion);
  bd::Uso uso(BdSuperv);
  const bd::Recordset rs = BdSuperv.OpenRecordset(
      QStringLiteral("SELECT Nombre, Apellido, nivelacceso, pass FROM tblEmpleados ORDER BY rowid"));
  d.empleados.reserve(size_t(rs.RecordCount()));
  for (int f = 0; f < rs.RecordCount(); ++f)
    d.empleados.push_back(
        {rs.ValorEn(f, 0).Texto(), rs.ValorEn(f, 1).Texto(), int(rs.ValorEn(f, 2).Entero()), rs.ValorEn(f, 3).Texto()});
  return d;
}

Concesion ComprobarCodigo(const QString& codigo, int nivel, const DatosCodigo& d) {
  Concesion c;
  if (codigo.isEmpty()) return c;
  // The administrator's hash is worked out beside the employees' ones.
  std::future<bool> admin = std::async(
      std::launch::async, [codigo, clave = d.claveAdmin] { return Clave::VerificarAdministrador(codigo, clave); });
  if (d.nivelUsuario >= nivel) {
    const bool esAdmin = admin.get();
    if (esAdmin) {
      c.por = Concesion::Por::Administrador;
      return c;
    }
    c.por = Concesion::Por::NivelUsuario;
    // A name only matters for the log line, which the user's exact level
    // does not write: the hashes are not worked for nothing.
    if (d.nivelUsuario != nivel) {
      if (const Empleado* e = EmpleadoDeCodigo(codigo, d.empleados))
        PonerNombre(c, *e);
      else if (d.conEmpleadoSesion)
        PonerNombre(c, d.empleadoSesion);
    }
    return c;
  }
  const Empleado* e = EmpleadoQueConcede(codigo, nivel, d.empleados);
  if (admin.get()) {
    c.por = Concesion::Por::Administrador;
    return c;
  }
  if (e) {
    c.por = Concesion::Por::Empleado;
    PonerNombre(c, *e);
  }
  return c;
}

Concesion ComprobarCodigo(const QString& codigo, int nivel) {
  if (codigo.isEmpty()) return {};
  return ComprobarCodigo(codigo, nivel, LeerDatosCodigo());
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
