// The client search of the client list: the clients whose first name,
// surname and home phone begin with what was typed, as the front desk types
// it, one search per keystroke. Every prefix is a bound value with its
// wildcard characters taken literally, so what is typed is only ever a
// beginning to look for.
#pragma once

#include <QString>

#include <vector>

#include "platform/bd.h"

namespace busqueda {

// The database handle of the grid searches.
inline bd::Bd BdBusqueda("BdBusqueda");

struct FilaCliente {
  QString id, nombre, apellido, telefono;  // id, Nombre, Apellido, tel1
};

// The clients whose Nombre begins with `nombre`, whose Apellido begins with
// `apellido` and whose tel1 begins with `telefono` (letters in any case),
// ordered by first name. Each text loses its first apostrophe, as the list
// always searched. An empty text takes every value of its column but none:
// a client without a first name, surname or home phone at all is not
// listed.
std::vector<FilaCliente> Clientes(const QString& nombre, const QString& apellido, const QString& telefono);

// The same search as one SQL text ordered by first name, with its values:
// what the bare query of the benchmark runs.
struct Consulta {
  QString sql;
  bd::Params params;
};
Consulta ConsultaClientes(const QString& nombre, const QString& apellido, const QString& telefono);

}  // namespace busqueda
