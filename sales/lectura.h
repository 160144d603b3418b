// The bar-code reader's codes: a kind letter ("e" employee, "c" client, "p"
// product, "s" service, "t" ticket; either case) and the record's id, or a
// product id made of the whole code when it begins with a digit. A scanner
// types like a keyboard, so the characters arrive one by one and the code is
// looked up after each: it is taken at the first character at which it names
// a record, unless another record's id of its kind begins with it ("e1" when
// employee "12" exists): such a code is taken at its end, the Enter a scanner
// sends. What the scanner types is outside input: it reaches the database
// only as a bound value and is compared whole (no wildcards).
#pragma once

#include <QString>
#include <optional>

namespace FuncTicket {

enum class TipoCodigo { Empleado, Cliente, Producto, Servicio, Ticket };

// A code that names a record, with what the sales windows take of it.
struct CodigoLeido {
  TipoCodigo tipo = TipoCodigo::Producto;
  QString id;     // as scanned (a product made of a whole code: the code)
  QString texto;  // employee: first name; product, service: description; ticket: the number
  QString nick;   // employee: the key ticket lines name an employee by
  // A client card: the client as the ticket-opening window takes it.
  QString nombre, apellido, telefono, foto;
  double saldo = 0;  // below 0 the client owes
  QString alertas, comentarios;
  // Another id of its kind begins with this one: the code may go on.
  bool empiezaOtro = false;
};

// What the characters read so far name; nothing while they name no record
// (yet), or for a first character that is no kind.
std::optional<CodigoLeido> ReconocerCodigo(const QString& lectura);

// One character of the scanner. Any but Enter is added to the buffer; when
// the buffer then names a record that no longer id begins with, it is emptied
// and the record returned. Enter (13) ends the code: the record the buffer
// names, if any, is returned, and the buffer emptied.
std::optional<CodigoLeido> LeerCaracter(QString& buffer, QChar c);

// The ticket line a reading builds up: who, what, and the ticket (which the
// window opening the reader puts there first). Complete once all three are.
struct LineaLeida {
  QString hora;      // time of day of the last recognition
  QString empleado;  // what the box shows (the first name)
  QString nick;      // what the ticket line gets
  QString descripcion;
  QString ticket;
  // Takes an employee, an item or a ticket (a client card is not part of a
  // line and changes nothing); gives whether it took it.
  bool Tomar(const CodigoLeido& c, const QString& ahora);
  bool Completa() const { return !empleado.isEmpty() && !descripcion.isEmpty() && !ticket.isEmpty(); }
};

}  // namespace FuncTicket
