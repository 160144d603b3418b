// The grid toolbar's working-hours commands on one employee's day: the day
// starts at a time, ends at a time, or is cleared. They go through the one
// working-hours decoder and writer (horarios.h), so a day stored as several
// rows (a split day) keeps its form.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

#include "appointments/horarios.h"

namespace FuncTurnera {

// The ranges of a day once it starts at t: what ends before t goes, the first
// range left starts at t (later or earlier than it did). A day without a
// range, or whose ranges all end by t, works from t to the agenda's end.
std::vector<Horarios::Tramo> EmpezarJornada(std::vector<Horarios::Tramo> tramos, const QTime& t, const QTime& cierre);
// The ranges of a day once it ends at t: what starts after t goes, the last
// range left ends at t. A day without a range, or whose ranges all start at t
// or later, works from the agenda's start to t.
std::vector<Horarios::Tramo> TerminarJornada(std::vector<Horarios::Tramo> tramos, const QTime& t,
                                             const QTime& apertura);

// The same on the stored day of an employee (the agenda's bounds from the
// agenda frame), and the day cleared: the employee does not work that date.
void FijarInicioJornada(const QString& idEmp, const QDate& dia, const QTime& t);
void FijarFinJornada(const QString& idEmp, const QDate& dia, const QTime& t);
void BorrarJornada(const QString& idEmp, const QDate& dia);

}  // namespace FuncTurnera
