// The appointment book's lists for the wheel picker: the free start times of
// an employee on a date, the services an employee performs and the employees
// who are free at a given time (every time of the day and the employees who
// perform a service are general lists, core/funccombo.h). Each filler
// computes its list and writes it as an item file (core/funccombo.h: plain
// lines) in the program folder; the list itself is also given as a value,
// for the booking steps that need no wheel.
//
// What counts as a free start is the card's save's own rule
// (FuncTurnera::DiaReserva, appointments/disponibilidad.h).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <vector>

#include "platform/vb.h"

namespace FuncCombo {

// The free start times, as "hh:mm:ss", of the employee (the key appointments
// carry in posX) on the date for an appointment of `duracion` slots: exactly
// the starts the card's save takes now (FuncTurnera::DiaReserva): before the
// closing slot, the column free, not past, inside the working hours and
// outside the blocks. With an empty key or a duration of 0, every time of the
// agenda, from its first to its last slot; a date text that does not read as
// a date gives no time at all.
QStringList HorasLibres(const QString& clave, const QString& fecha, int duracion);
// Turnos.ini with those times.
void LlenarHorasLibres(const QString& clave, const QString& fecha, int duracion);

// The descriptions of the services of every category the employee performs,
// category by category in the order they were given to the employee; every
// service, in catalogue order, for an employee ticked to do them all.
QStringList ServiciosEmp(const QString& idEmp);
void LlenarServiciosEmp(const QString& idEmp);  // Srvs.ini

// The nicks, in nick order, of the employees whose card the save takes for
// the date, start and length (start text, duration text as a time of day
// such as "00:45:00"), by the same rule as the free start times; with a
// service (id not empty nor "0"), only those who perform it. A date or start
// that does not read gives none; a duration that does not read counts as one
// slot (only the start itself must be free).
QStringList ProfLibres(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ);
// ProfsHora.ini with those nicks.
void LlenarProfLibres(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ);

// A date box's text (platform/vb.h: "dd/mm/yyyy", "d/m/yyyy" or
// "yyyy-mm-dd"), by the name the pickers have always read it by.
using vb::LeerFecha;
// A time box's text: "hh:mm:ss" or "hh:mm". Invalid when it is neither.
QTime LeerHora(const QString& texto);

}  // namespace FuncCombo
