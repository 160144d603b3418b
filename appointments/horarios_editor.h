// The working-hours editor's lists (frmHorarEmp) apart from its window: the
// lists an employee's stored hours open with, whether a range may be listed,
// and what a save of the lists writes or why it is refused. The window shows
// the lists and the refusals (frmhoraremp.h); the rows go through the one
// working-hours module (horarios.h), so the grid's shading, the availability
// check and the grid's toolbar read a saved day as the editor saved it.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "appointments/horarios.h"

namespace Horarios {

// The editor's three lists as texts: the dates in the list's form
// ("miércoles, 1 mar 2006", Recurrencia::TextoFechaLista), and the starts and
// ends of the ranges ("HH:mm:ss"), one range per position.
struct Listas {
  QStringList fechas;
  QStringList desde;
  QStringList hasta;
  bool Vacias() const { return fechas.isEmpty() && desde.isEmpty() && hasta.isEmpty(); }
};

// The date list opens with a page of an employee's stored dates, what the
// list shows and a margin to scroll into, and reads on as it is scrolled:
// years of working days are never read at once to show a dozen of them.
constexpr int kPaginaDias = 64;

// A page of an employee's stored dates, in order, and where the next one
// starts: after the stored value of the last row read, when any remain.
struct PaginaDias {
  std::vector<QDate> dias;
  QString hasta;       // the stored Dia of the last row read
  bool leida = false;  // a page was read: the next one starts after `hasta`
  bool quedan = false;
};
// The next `n` stored dates after `anterior` (from the first when it read
// nothing), or all that remain when `n` is negative; rows whose Dia does not
// read as a date are skipped, as before.
PaginaDias LeerDias(const QString& idEmp, int n, const PaginaDias& anterior = {});

// The lists an employee's stored hours open with: the first `n` dates that
// have rows (all of them when negative), in order, and the ranges of the
// latest date; `pagina` is where the date list reads on.
struct Apertura {
  Listas listas;
  PaginaDias pagina;
};
Apertura AbrirEmpleado(const QString& idEmp, int n);

// Every date that has rows and the ranges of the latest date.
Listas ListasDeEmpleado(const QString& idEmp);

// The dates in the date list's text form, the same text as
// Recurrencia::TextoFechaLista gives each of them, built at once for a long
// list (ten years of working days open in the editor).
QStringList TextosFechaLista(const std::vector<QDate>& dias);

// Replaces the employee's working hours of each date with the same ranges
// (GuardarDia for every date), all in one transaction: either every date is
// saved or none is. A date given twice is saved once.
void GuardarDias(const QString& idEmp, const std::vector<QDate>& dias, const std::vector<Tramo>& tramos);

// Deletes every working-hours row of the employee.
void BorrarEmpleado(const QString& idEmp);

// Whether a range may be listed: both texts read as times of day and the end
// comes after the start.
bool TramoValido(const QString& desde, const QString& hasta);

// Why a save of the lists is refused (the editor then shows frame 8,
// "Complete todos los items !", and writes nothing).
enum class RechazoGuardar {
  Ninguno,
  SinEmpleado,  // no employee is being edited
  SinTramos,    // no range listed: the save would leave the dates without hours
  Tramo,        // a listed range that does not read, or does not end after it starts
  Fecha,        // a listed date that does not read as one
};

// What a save of the lists writes: the dates and the ranges read from them.
struct PlanGuardar {
  RechazoGuardar rechazo = RechazoGuardar::Ninguno;
  std::vector<QDate> dias;
  std::vector<Tramo> tramos;
  bool Rechazado() const { return rechazo != RechazoGuardar::Ninguno; }
};
PlanGuardar LeerListas(const QString& idEmp, const Listas& listas);

// Reads the lists and, unless refused, replaces the employee's hours of every
// listed date with the listed ranges in one transaction (GuardarDias): a date
// of one range is stored as that range, a date of several as the gaps around
// them. No date listed: nothing is written. Throws on a database error or an
// agenda frame that cannot be read, with nothing written.
PlanGuardar GuardarListas(const QString& idEmp, const Listas& listas);

}  // namespace Horarios
