// The record editor as the record form uses it: loading a table into the
// boxes, the record shown, the proposal of a new id, the save with its
// messages, the delete with its question and the unsaved-changes question.
// The data work is funcsql_edicion.h; the boxes are the record form's
// (records/frmcli.h), bound through ColeccionEdicion.
#pragma once

#include <QString>
class QWidget;

namespace FuncSql {

// Loads a table and shows a record: the one IdMostrar names (NoEncontrado
// := 1 when it is not there, and the first one), or the first. A table
// without records shows an empty, locked form.
void CargarTabla(const QString& tabla);
// Shows the record the editor stands on in the bound boxes, locked: each
// column in its box, for employees also the grid, tickets, schedule and
// all-services flags and the two lists, and the photo; the form keeps what
// each box showed (frmCli::TextosCargados). IdMostrar := "".
void MostrarRegistro();
void LimpiarIdMostrar();

// Proposes a new record's id in the first box. A client id past the
// clients' numbers shows why no client can be added. The log line of a new
// record is written by its save, with the id it was saved under.
void AsignarNuevoId(const QString& tabla);

// Saves the bound boxes as typed (apostrophes too) with the record
// editor's checks; a box of an edited record still showing what was loaded
// is kept as the record held it, whatever it holds. A refusal writes
// nothing and leaves the form as it was, still being edited; a refused box
// is brought into sight (its page shown), its message names it and, once
// answered, gives it the focus back. A saved record is shown locked,
// without the captioned buttons of editing, and, with silencio 0, the
// saved message (frame 12) follows; a client saved for the
// ticket goes to the ticket. The log says "<kind>: <id> nuevo registro" for
// a new record, then "<kind>: <id> guardado", with the id saved. True when
// the record was saved.
bool GuardarRegistro(const QString& tabla, int silencio);

// confirmado 0: asks (frame 14) naming the record shown; otherwise deletes
// it and shows the record after it (the one before for the last record, an
// empty form for the only one).
void BorrarRegistro(const QString& tabla, int confirmado);

// The record being edited is not saved: frame 13 asks to save it.
void AvisarEdicion();

// The frame of the record editor's refusals of a value (its text names the
// box), registered in the message catalogue by RegistrarMensajes.
inline constexpr int kFrameDatoInvalido = 61;
void RegistrarMensajes();
// Shows that frame with a text; once it is answered, volverA (when given)
// has the focus back.
void MostrarDatoInvalido(const QString& texto, QWidget* volverA = nullptr);

}  // namespace FuncSql
