// The commission matrix tblComisiones: one row per service and per product
// (keyed by the item's kind and id), one column per employee (named by the
// employee's id) holding the employee's percentage for the item. The
// settlement window keeps it in step with the catalogue and the staff each
// time it opens (Mantener) and writes the percentages corrected in its grid
// (Guardar); the settlement reads it (Porcentajes).
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/bd.h"

// The settlement's and the matrix's database variable.
inline bd::Bd BdLiquidacion("BdLiquidacion");

namespace Comisiones {

enum class Tipo { Servicio, Producto };
// How a kind is stored in tblComisiones.Tipo: "S" or "P".
QString Sigla(Tipo t);

// Two ids or column names letter case aside, ordered as
// QString::compare(a, b, Qt::CaseInsensitive) orders them.
int CompararSinMayusculas(QStringView a, QStringView b);

// An item of the catalogue: its kind and its id as stored ("007" is not "7").
struct Clave {
  Tipo tipo = Tipo::Servicio;
  QString id;
  bool operator<(const Clave& o) const;
  bool operator==(const Clave& o) const { return !(*this < o) && !(o < *this); }
};

// Brings the matrix in step with the catalogue and the staff, in one
// transaction: a row for every service and product that has none, the rows
// of items that left the catalogue removed, a column for every employee that
// has none, the columns of employees who left dropped, and every empty cell
// given its item's default (the service's comisserv, the product's
// comisvend; 0 when the item has none). When the services, the products or
// the staff are empty it stops there, keeping what the steps before did, and
// answers the message frame that says so: 22 (services), 23 (products), 24
// (employees); 0 when the whole upkeep ran.
int Mantener();

// The employee's column as SQL text, checked: the column must exist, and an
// employee id that could not be told from the matrix's own columns
// ("ServicioID", "Tipo") never is one. Throws bd::ErrorBD otherwise.
QString Columna(const QString& idEmp);

// Every percentage of the employee, by item, as the matrix holds it (the
// number's plain text). Empty when the employee has no column yet.
std::map<Clave, QString> Porcentajes(const QString& idEmp);

// Every employee's percentages, read at once; a percentage is made the
// number's plain text only when it is asked for (a month's settlement needs
// a few of the matrix's cells).
class Matriz {
 public:
  Matriz();
  // The employee's column (the id as the column is named, letter case
  // aside), or -1 when the matrix has none for them yet.
  int Columna(const QString& idEmp) const;
  // The item's row, or -1 when the matrix has none for it.
  int Fila(const Clave& item) const;
  // The percentage in a row and column, as Porcentajes gives it.
  QString Porcentaje(int columna, int fila) const;
  // The stored number in a row and column; nothing where none is stored.
  std::optional<double> Valor(int columna, int fila) const;

 private:
  struct SinMayusculas {
    bool operator()(const QString& a, const QString& b) const { return CompararSinMayusculas(a, b) < 0; }
  };
  std::map<QString, int, SinMayusculas> columnas_;
  std::map<Clave, int> filas_;   // a repeated item: its last row, as a read row by row keeps
  std::vector<double> valores_;  // row by row, a column after another
  std::vector<bool> nulos_;
};

// A percentage to write, as typed in the settlement's grid.
struct Cambio {
  Clave clave;
  QString porcentaje;
};
// What a save found wrong, and where: the position in the list of the first
// percentage that is not one from 0 to 100.
struct Rechazo {
  int indice = -1;
  explicit operator bool() const { return indice >= 0; }
};
// Writes the employee's percentages, all of them in one transaction, each a
// bound number into the row of its kind and id. Nothing is written when one
// of them is no percentage (the refusal says which) or the employee has no
// column (bd::ErrorBD).
Rechazo Guardar(const QString& idEmp, const std::vector<Cambio>& cambios);

// A percentage as the desk types numbers (Tecleo: comma or point as the
// decimal mark, up to two decimals, 0 to 100). False for anything else, the
// empty text included.
bool LeerPorcentaje(const QString& texto, double* valor);

}  // namespace Comisiones
