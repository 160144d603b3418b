// The appointment book's lists for the wheel picker: the free start times of
// an employee on a date, every time of the day, the employees who perform a
// service, the services an employee performs and the employees who are free
// at a given time. Each filler computes its list and writes it as an item
// file (core/funccombo.h: plain lines) in the program folder; the list itself
// is also given as a value, for the booking steps that need no wheel.
//
// Only appointments whose state takes time (FuncTurnera::LugarOcupa) take an
// employee's time here, as in the free-slot search and the card's save.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <vector>

namespace FuncCombo {

// A booked appointment on an employee's day: start slot and length in slots.
struct Ocupacion {
  int desde = 0;
  int largo = 0;
};

// The start slots from `primero` to `ultimo` at which an appointment of
// `duracion` slots fits before the next appointment, walking the day's
// appointments in start order; after the last one, every start whose
// appointment ends before midnight. The walk never goes back: an appointment
// that overlaps an earlier one cannot free the slots the earlier one takes.
std::vector<int> IniciosLibres(std::vector<Ocupacion> turnos, int duracion, int primero, int ultimo);

// The free start times, as "hh:mm:ss", of the employee (the key appointments
// carry in posX) on the date. With an empty key or a duration of 0, every
// time of the agenda, from its first to its last slot. With an employee, the
// last start offered is the slot before the closing one, since the card does
// not save an appointment that starts at the closing time; and a date text
// that does not read as a date gives no time at all.
QStringList HorasLibres(const QString& clave, const QString& fecha, int duracion);
// Turnos.ini with those times.
void LlenarHorasLibres(const QString& clave, const QString& fecha, int duracion);
// Turnos.ini with every time from 00:00 to 23:30 (283 times).
void LlenarHorasDia();

// The nicks of the employees who perform the service's category, in the
// order of their ids (an employee that is gone leaves an empty line); with an
// empty id or "0", every nick in nick order. A service that does not exist
// gives none.
QStringList Profesionales(const QString& idServ);
void LlenarProfesionales(const QString& idServ);  // Profs.ini
// The category of a service ("" when there is no such service).
QString CategoriaServicio(const QString& idServ);

// The descriptions of the services of every category the employee performs,
// category by category in the order they were given to the employee.
QStringList ServiciosEmp(const QString& idEmp);
void LlenarServiciosEmp(const QString& idEmp);  // Srvs.ini

// The nicks, in nick order, of the employees with no booked appointment on
// the date that holds the start or begins inside the requested span (start
// text, duration text as a time of day such as "00:45:00"); with a service
// (id not empty nor "0"), only those who perform it. A date or start that does
// not read gives none; a duration that does not read counts as none (only the
// start itself must be free). An appointment's key is compared with the
// nicks as the database compares text. `ocupados` receives the keys of the
// appointments that take the time, one per appointment.
QStringList ProfLibres(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ,
                       QStringList* ocupados = nullptr);
// ProfsHora.ini with those nicks.
void LlenarProfLibres(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ);

// A date box's text: the program's short date "dd/mm/yyyy" (the date picker
// writes it), also "d/m/yyyy" and the stored form "yyyy-mm-dd". Invalid when
// it is none of them.
QDate LeerFecha(const QString& texto);
// A time box's text: "hh:mm:ss" or "hh:mm". Invalid when it is neither.
QTime LeerHora(const QString& texto);

}  // namespace FuncCombo
