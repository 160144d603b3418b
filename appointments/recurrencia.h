// The recurrence creator of the working-hours editor: from a start date, an
// end date and a rule it gives the dates to append to the editor's date list,
// instead of adding them one by one. Nothing is written to the database; the
// dates are saved with the editor's save.
//
// The rules, as the front desk has always had them:
// - daily: from the start, every n days; the start itself is not added, and
//   the last date added is the first one that reaches or passes the end;
// - weekly: blocks of seven days from the start, one every n weeks, while a
//   block begins before the end; each ticked weekday of a block is added, in
//   date order, even when the block reaches past the end;
// - monthly by day number: every date from the start to the day before the
//   end whose day of the month is that number (months without it get none);
// - monthly by position: the first to fourth, or the last, given weekday of
//   each month, walking whole months: from the start to the end of the month
//   that holds the day before the end date.
// The month interval of the creator is read and not applied: every month of
// the range is generated.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace Recurrencia {

// The creator's three rule kinds (its option buttons 0 to 2) and the two forms
// of the monthly rule (its second pair of option buttons).
enum class Variacion { Diaria = 0, Semanal = 1, Mensual = 2 };
enum class Mensual { NumeroDia = 0, Posicion = 1 };

// Weekday numbers: 1 Sunday, 2 Monday ... 7 Saturday (tblDiasName.Nro).
int NroDiaSemana(const QDate& d);

// A rule with its values read.
struct Regla {
  Variacion variacion = Variacion::Diaria;
  // Daily: the days from one date to the next. Weekly: the days from one
  // block to the next (the weeks times seven).
  int pasoDias = 0;
  // Weekly: the ticked weekdays, Sunday first (index = weekday number - 1).
  std::array<bool, 7> dias{};
  Mensual mensual = Mensual::NumeroDia;
  int numeroDia = 0;  // monthly by day number: 1 to 31
  int posicion = 0;   // monthly by position: 1 to 4 the first to fourth, 5 the last
  int diaSemana = 0;  // monthly by position: weekday number 1 to 7
};

// Why the values were refused; the editor then shows frame 8 ("Complete todos
// los items !") and appends nothing.
enum class Rechazo {
  Ninguno,
  Fechas,     // a start or end date that is empty or not a date
  Intervalo,  // a daily or weekly interval below one day (empty, 0, negative, not a number)
  NumeroDia,  // a day number that is not a number from 1 to 31
  Posicion,   // a position or weekday name that is not one of the lists'
};

struct Resultado {
  Rechazo rechazo = Rechazo::Ninguno;
  std::vector<QDate> fechas;  // in the order they are appended
  bool Rechazado() const { return rechazo != Rechazo::Ninguno; }
  // The dates in the list's text form.
  QStringList Textos() const;
};

// The dates of the rule between the two dates. A start on or after the end
// gives none. Pure: the table of cases is its test.
Resultado Generar(const Regla& regla, const QDate& desde, const QDate& hasta);

// The creator's boxes as the editor holds them.
struct Creador {
  Variacion variacion = Variacion::Diaria;
  QString empezando;           // start date, as the date picker writes it ("dd/mm/yyyy")
  QString terminar;            // end date, the same
  QString intervaloDias;       // daily interval, typed
  QString intervaloSemanas;    // weekly interval, typed
  QString intervaloMeses;      // monthly interval, typed: read, not applied
  std::array<bool, 7> dias{};  // the weekday boxes, Sunday first
  Mensual mensual = Mensual::NumeroDia;
  QString numeroDia;  // typed
  QString posicion;   // a name of tblOrden in the active language ("Primer" ... "Último")
  QString diaSemana;  // a name of tblDiasName in the active language ("Domingo" ...)
};

// Reads the boxes (the intervals' numbers rounded to the nearest whole one,
// a half to the even one; the weekly interval in weeks, turned into days
// before rounding), looks the names up in the active language and generates.
Resultado Generar(const Creador& creador);

// The date list's text form, "dddd, d mmm yyyy" ("miércoles, 1 mar 2006"),
// and the date it stands for: what follows the first ", " read as day, month
// (its abbreviation or its name) and year; a short date "dd/mm/yyyy" is read
// too. Invalid when the text is neither.
QString TextoFechaLista(const QDate& d);
QDate LeerFechaLista(const QString& texto);

}  // namespace Recurrencia
