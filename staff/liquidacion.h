// The commission settlement of a period: what each employee earned on the
// closed tickets' lines (status 2) from the first to the last date, both
// included. A line counts for the item of the catalogue whose description it
// carries (lines are matched by description, not by id), and the employee
// by the nick the line carries; payments into a client's account are no
// sale and count nowhere. The commission base is the sum of the lines'
// TotalComis (the net part each line stored) and the commission the base
// times the employee's percentage for the item in the commission matrix.
// Amounts are whole cents: each item's commission is rounded to the cent
// once, and totals are sums of cents.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "staff/comisiones.h"

namespace Liquidacion {

// An item of the catalogue: services first, then products, each in id order.
struct Item {
  Comisiones::Clave clave;
  QString descripcion;
};

// One row of an employee's own settlement.
struct FilaItem {
  Item item;
  qint64 base = 0;      // cents
  QString porcentaje;   // as the matrix holds it ("" when it has no cell)
  qint64 comision = 0;  // cents
};

struct Individual {
  QString idEmp;                // "" when no employee has the nick
  std::vector<FilaItem> filas;  // items with a base, in catalogue order
  qint64 totalBase = 0;
  qint64 totalComision = 0;
};

// One row of the settlement of every employee.
struct FilaEmpleado {
  QString idEmp, nick, nombre;  // nombre: first name, a blank, surname
  qint64 base = 0;
  qint64 comision = 0;
};

struct Todos {
  std::vector<FilaEmpleado> filas;  // employees with a base, in id order
  qint64 totalBase = 0;
  qint64 totalComision = 0;
};

// The catalogue as the settlement lists it.
std::vector<Item> Items();

// The settlement of the employee with that nick; of nobody (idEmp empty,
// no rows) when no employee has it.
Individual DeEmpleado(const QString& nick, const QDate& desde, const QDate& hasta);
// The settlement of every employee.
Todos DeTodos(const QDate& desde, const QDate& hasta);

// A base's commission at a percentage typed or stored (a text that is not a
// number counts as its leading number, or 0), rounded to the cent, half away
// from zero. A percentage outside 0 to 100 earns nothing.
qint64 Comision(qint64 base, const QString& porcentaje);
// A percentage, read as Comision reads it, that is not one from 0 to 100.
bool PorcentajeFueraDeRango(const QString& porcentaje);

// Cents as the grid's cells show money: two decimals ("12.50").
QString TextoCentavos(qint64 centavos);

}  // namespace Liquidacion
