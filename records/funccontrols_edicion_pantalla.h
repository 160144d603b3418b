// The record editor's boxes: the collection of the kind bound (box i is
// column i of the table), the text of a one-line or multi-line box, and the
// boxes made ready for a new record or an edit, and the moves between
// records. The record form (records/frmcli.h) holds the boxes.
#pragma once

#include <QString>

class QWidget;

namespace FuncControls {

// The text of a box of the record form: a one-line box's text, or the lines
// of a multi-line box joined by CR LF (as the program keeps them). Writing
// takes either line end.
QString TextoCaja(const QWidget* caja);
void PonerTextoCaja(QWidget* caja, const QString& texto);

// Background of the bound boxes.
inline constexpr unsigned kFondoColeccion = 0x400040;

// Builds ColeccionEdicion for a kind (1 clients, 2 products, 3 services,
// 4 employees) from the record form's boxes in column order and paints them;
// another number gives an empty collection.
void ArmarColeccion(int tipo);

// A new record: every bound box enabled and emptied, the client id locked
// (its proposal cannot be changed), the focus on the first box open. A user of
// level 1 or less cannot set an employee's access level or password: the
// level's picker button is hidden and both boxes locked.
void HabilitarNuevo();
// An edit of the record shown: every bound box enabled (or disabled, with
// 0), the focus on the first, the four id boxes locked, and the same rule of
// the level and password.
void HabilitarEdicion(int habilitado);

// "IZ" the record before, "DE" the record after (both stay at the ends),
// "BU" the advanced search, "XX" every bound box enabled with the focus on
// the second; anything else does nothing.
void NavegarRegistro(const QString& comando, const QString& tabla = QString());

}  // namespace FuncControls
