#include "core/supervisor.h"

#include <QStringList>

#include <future>
#include <vector>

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

struct Fila {
  Empleado e;
  QString clave;
};

std::vector<Fila> Empleados() {
  bd::Uso uso(BdSuperv);
  const bd::Recordset rs = BdSuperv.OpenRecordset(
      QStringLiteral("SELECT Nombre, Apellido, nivelacceso, pass FROM tblEmpleados ORDER BY rowid"));
  std::vector<Fila> r;
  r.reserve(size_t(rs.RecordCount()));
  for (int f = 0; f < rs.RecordCount(); ++f)
    r.push_back({{rs.ValorEn(f, 0).Texto(), rs.ValorEn(f, 1).Texto(), int(rs.ValorEn(f, 2).Entero())},
                 rs.ValorEn(f, 3).Texto()});
  return r;
}

// The first of the rows (by index) whose stored password the text is; -1.
int Primera(const QString& codigo, const std::vector<Fila>& filas, const std::vector<int>& indices) {
  QStringList claves;
  for (int i : indices) claves << filas[size_t(i)].clave;
  const int k = Clave::PrimeraQueCoincide(codigo, claves);
  return k < 0 ? -1 : indices[size_t(k)];
}

// The first employee, in table order, whose stored password the text is.
bool EmpleadoDeCodigo(const QString& codigo, Empleado* e) {
  const std::vector<Fila> filas = Empleados();
  std::vector<int> todos(filas.size());
  for (size_t i = 0; i < filas.size(); ++i) todos[i] = int(i);
  const int i = Primera(codigo, filas, todos);
  if (i < 0) return false;
  *e = filas[size_t(i)].e;
  return true;
}

// The first employee whose password the text is, when that employee reaches
// the level. Every keystroke comes here, and a hash is slow on purpose, so
// only the few employees who could grant are checked first; the others, and
// only those before a match, are checked once a match is found (an earlier
// employee with the same password is the one the code names).
bool EmpleadoQueConcede(const QString& codigo, int nivel, Empleado* e) {
  const std::vector<Fila> filas = Empleados();
  std::vector<int> altos;
  for (size_t i = 0; i < filas.size(); ++i)
    if (filas[i].e.nivel >= nivel) altos.push_back(int(i));
  const int i = Primera(codigo, filas, altos);
  if (i < 0) return false;
  std::vector<int> antes;
  for (int k = 0; k < i; ++k)
    if (filas[size_t(k)].e.nivel < nivel) antes.push_back(k);
  if (Primera(codigo, filas, antes) >= 0) return false;
  *e = filas[size_t(i)].e;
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
  // The administrator's hash is worked out beside the employees' ones.
  std::future<bool> admin = std::async(std::launch::async, [codigo, clave = ClaveAdmin] {
    return Clave::VerificarAdministrador(codigo, clave);
  });
  Empleado e;
  if (NivelUsuario >= nivel) {
    const bool esAdmin = admin.get();
    if (esAdmin) {
      c.por = Concesion::Por::Administrador;
      return c;
    }
    c.por = Concesion::Por::NivelUsuario;
    // A name only matters for the log line, which the user's exact level
    // does not write: the hashes are not worked for nothing.
    if (NivelUsuario != nivel && (EmpleadoDeCodigo(codigo, &e) || EmpleadoDeSesion(&e))) PonerNombre(c, e);
    return c;
  }
  const bool concede = EmpleadoQueConcede(codigo, nivel, &e);
  if (admin.get()) {
    c.por = Concesion::Por::Administrador;
    return c;
  }
  if (concede) {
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
