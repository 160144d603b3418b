// Employees' working hours (tblFrancos), read and written in one place.
//
// A day is stored in one of two forms. One row is the working window of the
// day. A day of several ranges is stored as the gaps around them: from the
// agenda's opening to the first range, between ranges, and from the last range
// to the closing. Every reader (the availability check, the grid's shading,
// the working-hours editor) goes through VentanaDelDia and every writer
// through GuardarDia, so they all read a day the same way.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

namespace Horarios {

// One range of work, start to end.
struct Tramo {
  QTime desde;
  QTime hasta;
  int SlotDesde() const;
  int SlotHasta() const;
  bool operator==(const Tramo& o) const { return desde == o.desde && hasta == o.hasta; }
};

// The ranges the employee works on the date, in order, apart from each other
// and each of some length; empty when the employee does not work that date.
// Rows whose times do not read as times of day are passed over.
std::vector<Tramo> VentanaDelDia(const QString& idEmp, const QDate& fecha);

// Replaces the employee's working hours of the date with the ranges given, in
// one transaction. Ranges are put in order and ranges that overlap or touch
// are joined; a range that does not end after it starts is dropped. No range
// left: the employee does not work that date. One range is stored as one
// row; several as their gaps, bounded by the agenda's opening and closing
// (or by the ranges themselves when they reach outside the agenda).
void GuardarDia(const QString& idEmp, const QDate& fecha, std::vector<Tramo> tramos);

// The rows that GuardarDia writes for the ranges (already put in order and
// joined): what is stored, start and end of each row.
std::vector<Tramo> Codificar(std::vector<Tramo> tramos);
// The ranges that a day's stored rows describe.
std::vector<Tramo> Decodificar(std::vector<Tramo> filas);

}  // namespace Horarios
