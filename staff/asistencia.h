// The attendance marks of an employee over a period, as the settlement lists
// them. (The mark itself is written by FuncSql::RegistrarPresente,
// core/funcsql_registros.h; its photo's path is the photo store's,
// FuncCam::RutaFotoPresente.)
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace Asistencia {

// One day's row of an employee.
struct Dia {
  QString idEmp, nick;
  QDate fecha;
  std::array<QString, 4> horas;  // "HH:mm" of marks 1 to 4; "" when not marked
};

// The employee's rows from `desde` to `hasta`, both included, in date order.
std::vector<Dia> DelEmpleado(const QString& idEmp, const QDate& desde, const QDate& hasta);

}  // namespace Asistencia
