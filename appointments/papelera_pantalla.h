// The appointment lists on the screen: the list window filled in bin mode or
// in list mode, the ticked rows deleted or cancelled behind the progress
// window, and the grid's bin.
#pragma once

#include <QtGlobal>

namespace FuncTurnera {

// Fills the list window (loading it when it is not): the bin ("Papelera de
// Turnos": cancelled, no-show and binned appointments, newest first) or the
// active appointments ("Turnos Guardados": every one not cancelled, oldest
// first, with the time left until each), one page of 36 rows at a time.
void CargarPapelera();
void CargarTurnosActivos();
// Fills it and shows it on the window stack: 0 the bin, 1 the active ones.
void AbrirPapelera(int modo);
// The answers of message frames 1 and 2: the ticked rows deleted for good,
// respectively cancelled, in one transaction behind the progress window;
// then the list is filled again.
void BorrarTurnosMarcados();
void AnularTurnosMarcados();
// The grid toolbar's "3": the appointment goes to the end of the bin list
// (the grid's bin counter + 1), marked changed for the bin, and the web
// mirror deletes it.
void EnviarAPapelera(qint64 id);

}  // namespace FuncTurnera
