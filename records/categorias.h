// The three category lists of the catalogue: service categories (the
// appointment book's pickers offer services by them), product categories and
// employee categories (the certificates an employee can hold). Each is a
// plain list of descriptions kept in list order: a save replaces the whole
// table, numbering the rows from the list's id base (tblConfig "prcatsserv",
// "prcatsprod", "prcatsemp") plus one, in one transaction, so a failed save
// leaves the table as it was.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/bd.h"

// The connection of the settings panel and of the category lists.
inline bd::Bd BdPanel("BdPanel");

namespace Categorias {

enum class Clase { Servicios, Productos, Empleados };

struct Diseno {
  Clase clase;
  const char* tabla;       // tblCatsServ...
  const char* base;        // the tblConfig key of the id base
  int titulo;              // language text naming the list
  int aviso;               // language text of the notice shown under it
  const char* columnaEmp;  // the employees' column a save empties, or null
  const char* listaEmp;    // the employees' list of these categories, or null
  const char* columnaLista;
};
const Diseno& De(Clase c);

// The descriptions, in id order (the order of the last save).
QStringList Leer(Clase c);

// Replaces the table with the lines, ids base + 1 + position; for service
// and employee categories every employee's servdisp or certif column gets
// the empty-text placeholder, and the employees' lists (what each performs,
// the certificates each holds) lose the categories no longer in the list;
// the others stay, since the lists name categories by their text. Throws
// bd::ErrorBD when it fails: nothing is then written.
void Guardar(Clase c, const QStringList& lineas);

}  // namespace Categorias
