// The TCP listener of the main window: from the first login on, port 40500
// takes one connection at a time, reads whatever arrives, throws it away and
// listens again. It never sends anything, logs nothing and shows nothing for
// a connection.
#pragma once

#include <QtGlobal>

namespace FuncServer {

inline constexpr quint16 kPuerto = 40500;

// Closes the connection or the listening socket, whatever there is, and
// listens on the port again. The main window calls it at the first login.
// A port already taken passes in silence: the program runs without it.
void IniciarEscucha();
// Shutdown: nothing listens and no connection stays.
void DetenerEscucha();

bool Escuchando();
bool Conectado();
// The port listened on (the one the system gave, when the port set is 0).
quint16 PuertoEscucha();
// Tests: the port IniciarEscucha takes (0: any free one, kept from then on).
void FijarPuerto(quint16 puerto);

}  // namespace FuncServer
