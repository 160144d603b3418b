// Opening the database and the text rules every writer follows.
#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

#include "platform/bd.h"

namespace FuncSql {

// The database families of the core; each is a logical handle on the one
// connection, so shutdown can close them all before compacting the file.
inline bd::Bd BdEdicion("BdEdicion");
inline bd::Bd BdListasEmp("BdListasEmp");
inline bd::Bd BdSaldo("BdSaldo");
inline bd::Bd BdIdioma("BdIdioma");
inline bd::Bd BdSesion("BdSesion");
inline bd::Bd BdReparar("BdReparar");
inline bd::Bd BdReparar2("BdReparar2");
inline bd::Bd BdGrales("BdGrales");  // the shared one-row lookups

// The database file of the data folder: CarpetaDatos & "\data.mdb" (native).
QString RutaBD();

// Opens CarpetaDatos & "\data.mdb" into the family's variable (a bd::Uso
// guard does the same for a scope). A file that is missing, not a database or
// locked throws bd::ErrorSinBase, writing nothing: the program's boundary
// shows the recovery message and ends.
void AbrirBD(bd::Bd& bd);

// The apostrophe rules users see: the record editor drops every apostrophe of
// what it saves; work-window boxes drop the first one when they lose focus
// (the boxes' side is in funcsql_pantalla.h).
void QuitarApostrofoTexto(QString& texto);
QString SinApostrofos(const QString& texto);

// A new id for a master table: one more than the largest numeric id, 1 for an
// empty table. (Ordering the text ids and taking the last one proposes an id
// that exists as soon as ids reach two digits.) A client id never enters the
// walk-in numbers (core/sinficha.h): past the last client id it throws
// ErrorNuevoId, whose message is for the front desk.
QString NuevoId(const QString& tabla);
class ErrorNuevoId : public std::runtime_error {
 public:
  explicit ErrorNuevoId(const QString& m) : std::runtime_error(m.toStdString()) {}
};

}  // namespace FuncSql
