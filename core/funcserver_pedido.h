// The web mirror's request, as text: each appointment saved from the card and
// each one sent to the bin is copied to the table `turnos` of the branch's web
// server by one SQL statement, posted as the form field STRSQL of an HTTP/1.0
// request. This half builds the statement and the request bytes and reads
// where they go; the socket that sends them is in funcserver.h.
//
// The statement is the peer's own SQL, so the values inside it have their
// apostrophes doubled: a client called "D'Angelo" stays one well-formed
// string literal on the server.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

namespace FuncServer {

// What happened to the appointment. Any other number sends an empty
// statement, as the server has always received it.
enum AccionTurno : int { kInsertar = 0, kActualizar = 1, kBorrar = 2 };

inline constexpr quint16 kPuertoEspejo = 80;
inline const QString kRutaPedido = QStringLiteral("/dunmoor/db/set_info.asp");

// The branch id and the mirror server's host name, from tblConfig
// ("sucursal" and "servidorweb", valorT), without blanks around them. A host
// that is not a plain host name (printable ASCII without blanks or slashes)
// reads as none, so it can never add a line to the request.
struct DestinoEspejo {
  QString sucursal;
  QString servidor;  // "" : nothing is mirrored
};
DestinoEspejo LeerDestinoEspejo();
bool EsNombreDeHost(const QString& servidor);

// The appointment's key on the server: branch id, "_", appointment number
// ("B1_25"; "_25" without a branch id). Insert, update and delete all use it.
QString ClaveTurno(const QString& sucursal, const QString& id);

// The statement for the server's table `turnos`: the date as the short date
// "dd/mm/yyyy", the time "HH:mm:ss". The delete carries only the key.
QString SentenciaTurno(int accion, const QString& sucursal, const QString& id, const QDate& fecha, const QTime& hora,
                       const QString& empleado, const QString& cliente);

// "STRSQL=" and the encoded statement, ending with "&".
QByteArray CuerpoPedido(const QString& sentencia);
// The whole request: request line, headers ended by CR LF, an empty line and
// the body, with no line end after it.
QByteArray PedidoWeb(const QString& servidor, const QString& sentencia);

}  // namespace FuncServer

namespace modSS {

// Percent-encoding of a text in the Windows-1252 code page: digits and the
// letters A-Z, a-z stay; every other byte, the blank included, becomes "%"
// and two upper-case hexadecimal digits ("ñ" is "%F1", a tab "%09"). A
// character the code page lacks goes as "?" ("%3F").
QByteArray CodificarURL(const QString& texto);

}  // namespace modSS
