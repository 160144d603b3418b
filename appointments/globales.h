// The appointment book's shared state: the agenda frame and the feed flag.
// Everything here goes back to its starting value with
// ReiniciarGlobalesTurnos (the test fixtures call it between tests).
#pragma once

// Agenda values: minutes per grid row, first and last slot of the appointment
// book. Set from tblFHt by FuncTurnera::CargarAgenda; 0 before it ran.
inline int Intervalo = 0;
inline int PosYInicial = 0;
inline int PosYFinal = 0;

// 1 while the main screen's appointment feed is current. Every writer of
// tblTurnos sets it to 0; the one-second sweep then rebuilds the feed.
inline int ListaTurnosAlDia = 0;

void ReiniciarGlobalesTurnos();
