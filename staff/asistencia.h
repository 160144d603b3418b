// The attendance marks: where a mark's photo is stored, and the marks of an
// employee over a period as the settlement lists them. (The mark itself is
// written by FuncSql::RegistrarPresente, core/funcsql_registros.h.)
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace Asistencia {

// The photo of a mark of kind k (1 to 4) pressed on `dia` by the employee:
// "\fotos\Empleados\<id>\dd-mm-yyyy" "p" k ".jpg", relative to the program
// folder.
QString RutaFoto(const QString& idEmp, const QDate& dia, int tipoMarca);

// One day's row of an employee.
struct Dia {
  QString idEmp, nick;
  QDate fecha;
  std::array<QString, 4> horas;  // "HH:mm" of marks 1 to 4; "" when not marked
};

// The employee's rows from `desde` to `hasta`, both included, in date order.
std::vector<Dia> DelEmpleado(const QString& idEmp, const QDate& desde, const QDate& hasta);

}  // namespace Asistencia
