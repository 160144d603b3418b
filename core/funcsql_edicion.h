// The record editor's data side: the four master tables edited by position
// (box i of the record form is column i of the table), the record on screen
// and the moves between records, the proposal of a new id, the save of a
// record in one transaction after every check, the delete, and the photo
// path of a record. The boxes themselves are on the screen side
// (records/funcsql_edicion_pantalla.h, records/funccontrols_edicion_pantalla.h).
//
// The editor's place lives in core/globales.h: TablaEdicion and IdEdicion
// (the table walked and the record shown), IdMostrar and NoEncontrado.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/bd.h"

namespace FuncSql {

// The four master tables the editor binds.
struct TablaMaestra {
  const char* tabla;  // "tblClientes"...
  const char* tipo;   // "c", "p", "s", "e"
  int coleccion;      // 1 to 4, the record form's kind number
  int cajas;          // bound boxes: columns 0 to cajas - 1
  int codigoLog;      // language text that names the kind in a log line
  // The key of every ending of its phones' digits with the row it belongs to
  // (columns final, fila), kept by the table's writes; none for a table of a
  // few rows, whose phones are read one by one.
  const char* cifrasTelefonos;
};
// Null for a table that is none of the four.
const TablaMaestra* Maestra(const QString& tabla);
const TablaMaestra* MaestraDeTipo(const QString& tipo);
// What a bound box takes, by its column: words; a number, which the save
// reads and refuses when it does not read (every number column, the text
// columns that keep a number as it was typed, such as a purchase price or a
// minimum order, and the duration typed in minutes); or a phone's digits,
// kept as the text typed (its leading zeros too), the box dropping any other
// key. A number and a phone are typed on the digits pad.
enum class Toma { Texto, Numero, Digitos };
// Whether a master table's column is a phone (Toma::Digitos): its digits are
// what the desk types and what the searches compare.
bool EsTelefono(const QString& columna);
// For each bound box of a master table, in column order; empty for another
// table.
std::vector<Toma> TomaDeCajas(const QString& tabla);

// A log line of the editor: the kind's text followed by ": " (by a blank for
// services, whose text ends in its own colon), the id, a blank and language
// text `codigo` (556 new record, 558 saved). "" for another table.
QString LineaLog(const QString& tabla, const QString& id, int codigo);

// ---------------------------------------------------------------- the record shown

// Loads a table (a master table, or the advanced search's tblIndex, which has
// the same columns): the record IdMostrar when it is set and exists;
// otherwise NoEncontrado := 1 when IdMostrar was set, and the first record in
// id order. A table without records shows none (IdEdicion ""). Records follow
// the text order of their ids ("10" before "9"). IdMostrar is left as it is:
// the display empties it.
void LeerTabla(const QString& tabla);

// One record back (paso -1) or ahead (+1) in id order; at either end it stays.
void MoverRegistro(int paso);

// The record on screen, as the boxes show it.
struct Registro {
  bool existe = false;
  QStringList columnas;  // every column of the table, in order
  // Each column as its box shows it: a whole-number column as a count
  // ("5"; an employee's access level too), a money column (spend, balance,
  // prices) as money ("6.50", vb::TextoImporte), any other as its stored
  // text, NULL as "". An employee's password is never shown: its text is "".
  QStringList textos;
  QString foto;           // the photo path (column Foto)
  bool conClave = false;  // an employee whose password is set
  // Employees: the four flags (0 or 1) and the two lists, one line per row.
  int showTurn = 0, showTicket = 0, showSched = 0, allCheck = 0;
  QStringList servDisp, certEmp;

  // The shown text of a column by name, "" when there is none.
  QString Valor(const QString& columna) const;
};
Registro LeerRegistro();

// The record's line in the delete question: surname, ", " and name for
// clients and employees; category, ", " and description for the others.
QString NombreParaBorrar(const QString& tabla, const Registro& r);

// ---------------------------------------------------------------- new record

// The proposed id of a new record: one more than the largest numeric id (1
// for an empty table). A client id past the clients' numbers throws
// ErrorNuevoId (core/funcsql.h), whose message is for the front desk.
QString IdPropuesto(const QString& tabla);

// Whether a record of that id is stored.
bool ExisteId(const QString& tabla, const QString& id);

// ---------------------------------------------------------------- save

// What the record form holds when it saves.
struct Edicion {
  QString tabla;
  // The bound boxes in column order (box 0 is the id), as typed. For
  // employees the password box holds what was typed now: its hash is stored;
  // an empty box keeps the stored password (a new employee gets none, and
  // cannot log in until one is set).
  std::vector<QString> cajas;
  bool existente = false;  // EditaExistente
  // The text each box showed when the record was loaded, in the order of
  // cajas (the record form keeps it): a box of an edited record that still
  // shows it was not typed into.
  std::vector<QString> cargadas;
  // Employees: the four check boxes and the two lists, one entry per line.
  int showTurn = 0, showTicket = 0, showSched = 0, allCheck = 0;
  QStringList servDisp, certEmp;
};

// Why a save wrote nothing.
enum class Rechazo {
  Ninguno,
  NickEnUso,       // frame 19: empty, the placeholder, or another employee's
  NickInvalido,    // holds a separator of the main screen's lists
  ClaveEnUso,      // frame 38: another employee's password
  IdEnUso,         // frame 46: a new record whose id exists
  IdVacio,         // a record without id
  NoEsNumero,      // a number column whose box holds something else
  NoEsEntero,      // a whole-number column whose box holds a fraction or text
  NoEsDuracion,    // the duration holds neither minutes nor a time
  ImporteFuera,    // an amount the program cannot keep to the cent
  PrecioNegativo,  // a price (a product's or a service's) below zero
};

struct ResultadoGuardar {
  Rechazo rechazo = Rechazo::Ninguno;
  int caja = -1;     // the box refused, for the refusals of a value
  QString mensaje;   // the front desk's message, for ImporteFuera
  QString id;        // the id saved
  QString lineaLog;  // the log line of the save ("" for another table)
  bool Guardado() const { return rechazo == Rechazo::Ninguno; }
};

// The message frame of a refusal: 19, 38, 46, or 0 for the others (their
// message is the record form's, naming the box).
int FrameDe(Rechazo r);

// Saves the boxes into the table in one transaction: every check runs first
// and a refused save writes nothing. The checks, in order: for employees the
// nick (every save, new or edited: not empty, not the empty-text
// placeholder, no list separator, no other employee's) and a typed password
// (no other employee's); for a new record the id (not empty, not in use);
// then every box against its column's kind (numbers, whole numbers, the
// duration, a number kept as typed; a price not below zero), except that a
// box of an edited record still showing what was loaded is never refused:
// what its column cannot read (the words earlier versions kept in a purchase
// price, "2 cajas") is written back as it is. Then the row is inserted (a new record, or an edited one
// that another copy of the program deleted meanwhile) and every bound column written: a box with text as its column
// keeps it (numbers as numbers, amounts rounded to the cent, the duration as "HH:mm:ss", a number kept as typed and a
// phone as their text), an empty box as 0 in a number column, "00:00:00" as a duration and the empty-text placeholder
// TextoVacio in a text column (also one that keeps a number as typed, whose box may show that placeholder back). For
// employees the two lists are rewritten from their lines, the four flags stored, and an employee without a grid column
// (showTurn 0) loses its place in the grid (posLT). A record without a photo gets the default picture's path. A user of
// level 1 or less cannot set an employee's access level or password: a new one gets level 0 and no password, an edited
// one keeps both.
ResultadoGuardar GuardarFila(const Edicion& e);

// An employee's two lists as the save writes them: the service categories
// it performs (tblServDisp, what the booking pickers offer it by) and its
// certificates (tblCertEmp), one row per line in list order, replacing what
// the employee had, in one transaction.
void GuardarListasEmpleado(const QString& id, const QStringList& servDisp, const QStringList& certEmp);

// The separators of the main screen's lists a nick cannot hold (the lists
// are joined by "::", a ticket's lines by ";;", the menu's titles by ",").
bool NickValido(const QString& nick);

// ---------------------------------------------------------------- delete

// Deletes the record `id` of the table and gives the id to show next: the
// record after it in the table walked (TablaEdicion), or the one before it
// when it was the last, "" when it was the only one. Only the row itself is
// deleted.
QString BorrarFila(const QString& tabla, const QString& id);

// ---------------------------------------------------------------- photo

// Stores a record's photo path (relative to the program folder).
void GuardarFoto(const QString& ruta, const QString& tabla, const QString& id);

}  // namespace FuncSql
