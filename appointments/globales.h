// The appointment book's shared state: the agenda frame, the feed's request, the
// grid's geometry and the client a new appointment card starts with.
// Everything here goes back to its starting value with
// ReiniciarGlobalesTurnos (the test fixtures call it between tests).
#pragma once

#include <QString>

// Agenda values: minutes per grid row, first and last slot of the appointment
// book. Set from tblFHt by FuncTurnera::CargarAgenda; 0 before it ran.
inline int Intervalo = 0;
inline int PosYInicial = 0;
inline int PosYFinal = 0;

// 0 asks the one-second sweep to rebuild the main screen's appointment feed
// and the grid's day whether or not the appointments changed (the first
// login; a card closed without saving puts a dragged card back); the feed
// sets it to 1. Writers of tblTurnos need not touch it: the feed sees their
// changes itself (FuncTurnera::VersionTurnos).
inline int ListaTurnosAlDia = 0;

// The grid layout's outcome: 1 when no employee has a column on the grid
// (the booking entry of the main menu is refused then), and 1 when the
// layout failed reading the agenda frame. The layout sets them, never clears
// them; the master-data count clears GrillaSinEmpleados before it lays out.
inline int GrillaSinEmpleados = 0;
inline int ErrorGrilla = 0;

// Geometry of the grid's sheet, in twips, set by the layout: the height of
// one grid row, the column width the grid window works with (1500 at every
// load of the window; the layout may widen it), the index of the first
// employee column among the sheet's lines and headers.
inline double AltoIntervalo = 0;
inline int AnchoCol = 1500;
inline int PrimerCol = 0;
// 1 while the working-hours and block bands of the sheet and day shown are
// drawn; a new layout clears them.
inline int FrancosDibujados = 0;
inline int BloqueosDibujados = 0;

// The grid window's state. The selection: column (0-based) and row (slots
// from PosYInicial) of the selected cell. TablaLista is 0 while the wait bar
// of a day load shows, 1 once the sweep took it down. Moviendo is 1 while a
// card is dragged (a redraw of the day then leaves the cards alone).
// TarjetaPresionada is the card last pressed (0 after a new feed). PadX and
// PadY are the scroll pad's own position in scroll-bar units, kept across
// loads of the window. CantTarjetas counts the cards of the day drawn.
inline double ColSel = 0;
inline double FilaSel = 0;
inline int TablaLista = 0;
inline int Moviendo = 0;
inline int TarjetaPresionada = 0;
inline double PadX = 0;
inline double PadY = 0;
inline int CantTarjetas = 0;

// Moving a card. ModoArrastre is 1 while the end of the 500 ms hold replays
// the press that picks the card up; ArrastreX and ArrastreY are the grab
// point inside the dragged card or side-list item (twips), where the pointer
// holds it.
inline int ModoArrastre = 0;
inline double ArrastreX = 0;
inline double ArrastreY = 0;

// The block editor: BloqueoEdicion is 1 while it edits the stored block
// BloqueoID, 0 for a new block; BloqueoID keeps the last block edited or
// created.
inline int BloqueoEdicion = 0;
inline qint64 BloqueoID = 0;

// The appointment list window: the pages of 36 rows known of the list shown
// (those seen and, when there are more rows, the next one).
inline double PaginasLista = 0;

// The client a new appointment card starts with (a caller from the caller-ID
// pop-up, or the booking wizard's choice).
inline QString NombreCliTurno;
inline QString ApellidoCliTurno;
inline QString TelCliTurno;

// The appointment card's hand-over. FichaEdicion: 0 while the card holds a new
// appointment, 1 while it holds a stored one; each opener sets it and its
// save reads it. NuevoDesdeTabla: 1 when the grid opened a new card from an
// empty cell (typing a first name then starts a new client); DobleClicTarjeta:
// 1 when the grid opened a card by a double click on it; both set by the grid,
// cleared by the card's cancel and save (CliDesdeFichaTurno, 1 while the
// client record was opened from the card, is in core/globales.h with the
// other openers of the record form). ListaARefrescar: 1 or 2 when the
// appointment list window (bin or all) opened the card, so its save refills
// that list.
inline int FichaEdicion = 0;
inline int NuevoDesdeTabla = 0;
inline int DobleClicTarjeta = 0;
inline int ListaARefrescar = 0;

// The working-hours editor's lock: 1 after it opened an employee whose hours
// are stored, until its three lists are all empty again. While it is 1,
// adding a range or a date, or opening the recurrence creator, asks first
// (frame 16) and deletes the stored hours when accepted. It outlives the
// editor's window.
inline int HorarioCargado = 0;
// The employee whose working hours the editor has open.
inline QString IdEmpHorario;

// Puts every value above back to its starting value, and the book's clock
// (FuncTurnera::FijarReloj) back to the machine's.
void ReiniciarGlobalesTurnos();
