// Lists handed to the movies as one text, their items joined by a separator
// ("::" between tickets or appointments, ";;" between a ticket's lines). An
// item is a client's name, a service's description, a path: text as typed,
// which may hold the separator itself. Such text is written escaped ("\"
// before every "\", ":" and ";" of it), and the movie splits only at a
// separator that is not escaped, so every item comes back whole in its own
// place.
#pragma once

#include <QString>
#include <QStringList>

namespace listas {

// The text as an item of a list.
QString Item(const QString& texto);
// Appends an item's text, escaped, to a list being written.
void AgregarItem(QString& lista, const QString& texto);

// The items of a list, at every separator not escaped. With `quitarEscapes`
// false the items keep their escapes, for a list whose items are lists
// again (a ticket's lines inside the list of tickets).
QStringList Partir(const QString& lista, const QString& separador, bool quitarEscapes = true);

}  // namespace listas
