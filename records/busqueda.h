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
  qint64 fila = 0;                         // the row's number: orders the clients of one first name
};

// Where a page ended: the last client it showed.
struct Marca {
  QString nombre;
  qint64 fila = 0;
};

// One page of the list, and whether more clients follow it.
struct Pagina {
  std::vector<FilaCliente> filas;
  bool hayMas = false;
};

// The first text, in the database's text order, after every text that
// begins with the prefix: `col >= prefix AND col < Tope(prefix)` is the
// range of the prefix on the column's index.
QString Tope(const QString& prefijo);

// How many clients a page holds: a few screens of the grid.
inline constexpr int kPagina = 100;

// The clients whose Nombre begins with `nombre`, whose Apellido begins with
// `apellido` (letters in any case and without accents, typed either way; ñ is
// a letter of its own: bd::Buscable) and whose tel1's digits begin with the
// digits of `telefono` ("5352" finds "535-2472"), ordered by first name as the
// database orders it and then by row, a page at a time: the `cuantas` after
// `despues` (from the first without it). Each text loses its first
// apostrophe, as the list always searched. An empty text takes every value of
// its column but none: a client without a first name, surname or home phone
// at all is not listed.
//
// A keystroke reads about the rows it shows, whatever the size of the file:
// the clients are read in first-name order through the keys of
// db/60_list_keys.sql, either all of them or, when a surname or a phone
// beginning is typed, the few runs of its surnames (without accents) or of the
// first digits of the phones (each in first-name order) merged; the first
// names' order sets accents aside too, so the typed ones are one range of it,
// and a first name in that range that does not begin with them (an ñ where n
// was typed) is passed over by its key, not row by row.
Pagina Clientes(const QString& nombre, const QString& apellido, const QString& telefono, const Marca* despues = nullptr,
                int cuantas = kPagina);

// The statements a page runs, each with its values and the rows it read as
// its limit: what the bare queries of the benchmark run.
struct Consulta {
  QString sql;
  bd::Params params;
};
std::vector<Consulta> ConsultasClientes(const QString& nombre, const QString& apellido, const QString& telefono,
                                        const Marca* despues = nullptr, int cuantas = kPagina);

}  // namespace busqueda
