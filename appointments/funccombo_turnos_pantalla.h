// The appointment book's pickers on the wheel (core/funccombo_pantalla.h has
// the protocol, the employees for a service and the times of the day): free
// start times of an employee, the services of an employee and the employees
// free at a time.
// Each follows the common opening and ignores a call that arrives while the
// same opener still runs.
#pragma once

#include <QString>

namespace FuncCombo {

// The free start times of the employee (the key appointments carry) on the
// date, for an appointment of `duracion` slots.
void ElegirHoraLibre(const QString& clave, const QString& fecha, int duracion);
// The services the employee performs; with no employee (empty or "0") the
// two wheels of categories and services of ElegirItemPorCat instead.
void ElegirServicioEmp(const QString& idEmp);
// The employees free on the date from the start time for the duration (a
// time of day such as "00:45:00"), only those who perform the service when
// one is given.
void ElegirProfLibre(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ);
// Every time of the agenda.
void ElegirHoraAgenda();

// The steppers of these lists.
void MoverServiciosEmp(int paso);
void MoverProfLibres(int paso);

}  // namespace FuncCombo
