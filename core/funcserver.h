// The network of the front desk.
//
// The TCP listener of the main window: from the first login on, port 40500
// (on every interface of the machine) keeps listening and takes every
// connection, up to kMaximoConexiones at once (the oldest is dropped to make
// room for a new one); whatever arrives on one is read and thrown away and
// that connection closed; one that sends nothing within kEsperaSilencioMs of
// its own is dropped. Nothing waits on the port: the desk never does. It
// never sends anything, logs nothing and shows nothing for a connection.
//
// The web mirror of the appointment book: each appointment saved from the
// card (insert, update) and each one sent to the bin (delete) is posted to the
// branch's web server, one request at a time, in the background of the event
// loop (the request itself is built in funcserver_pedido.h). The server's
// answer is only a beep: once for "STATUS=OK", twice for any other status. A
// connection that fails, or that the server does not take within its time,
// shows message frame 45; a change asked for while a request is under way
// (connecting included) is not mirrored, nor later. No host configured:
// nothing is sent.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <functional>

#include "core/funcserver_pedido.h"

namespace FuncServer {

inline constexpr quint16 kPuerto = 40500;

// Closes the connection or the listening socket, whatever there is, and
// listens on the port again. The main window calls it at the first login.
// A port already taken passes in silence: the program runs without it.
void IniciarEscucha();
// Shutdown: nothing listens and no connection stays, the mirror's included.
void DetenerEscucha();

bool Escuchando();
bool Conectado();
// The connections held now.
int Conexiones();
inline constexpr int kMaximoConexiones = 16;
// The port listened on (the one the system gave, when the port set is 0).
quint16 PuertoEscucha();
// Tests: the port IniciarEscucha takes (0: any free one, kept from then on).
void FijarPuerto(quint16 puerto);
// How long a connection may stay without sending anything before it is
// dropped. Tests: another wait (0: this one).
inline constexpr int kEsperaSilencioMs = 5000;
void FijarEsperaSilencio(int ms);

// ---------------------------------------------------------------- mirror

// Mirrors one change of an appointment (accion: kInsertar, kActualizar,
// kBorrar; for a delete only the number counts). Returns at once: the save
// never waits for the server, and no result or error reaches the caller.
void EnviarTurnoWeb(int accion, const QString& id, const QDate& fecha, const QTime& hora, const QString& empleado,
                    const QString& cliente);
// -1 while a request is connecting, sent or waiting for its answer; 0 when
// the mirror is free for the next change.
int SocketOcupado();
// The request being sent (or the last one sent), and what arrived so far of
// its answer.
QByteArray PedidoWebActual();
QByteArray RespuestaWebActual();

// How long a request may take: to connect (past it, frame 45: the server
// cannot be reached), and from then on to be answered and closed (past it,
// the connection is dropped without a word: the change was sent).
inline constexpr int kEsperaConexionMs = 10000;
inline constexpr int kEsperaRespuestaMs = 30000;
// A status other than "OK" beeps twice, this far apart.
inline constexpr int kEntrePitidosMs = 300;

// Tests: the server's port (80 by default), the times above, and the beep
// (an empty function brings back the system's).
void FijarPuertoEspejo(quint16 puerto);
void FijarEsperasEspejo(int conexionMs, int respuestaMs, int entrePitidosMs = kEntrePitidosMs);
void FijarPitidoEspejo(std::function<void()> pitido);

}  // namespace FuncServer
