// Program-wide state that the windows and modules share, as the front desk's
// one user-interface thread keeps it: set by one procedure, read by the next.
// Everything here goes back to its starting value with ReiniciarGlobales
// (the test fixtures call it between tests).
#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Folders, kept in the program's own path form ("\" separators); turned into
// native paths only where a file is touched.
inline QString CarpetaApp;      // folder of the program file
inline QString CarpetaDatos;    // folder of data.mdb and of the written reports
inline QString PathCursorMano;  // hand cursor shown over the grid's cards

// Active language: position of its column in every per-language table
// (1 = first language) and its column name.
inline int ColIdioma = 1;
inline QString CodLangActivo;
// Texts of the active language by code; "" for codes without a row.
inline QStringList Idioma;

// Login and start-up values.
inline QString TextoVacio;     // placeholder written into empty text columns
inline QString ClaveAdmin;     // stored form of the administrator password
inline QString VersionActual;  // "v" followed by the installed version number
inline QString IdUsuario;
inline int NivelUsuario = 0;
// 1 once a password has been accepted in this run: before that the main
// window carries out nothing but the start-up, the login and the exit entry.
inline int SesionIniciada = 0;
// 1 once the first login's work ran (the tick, the listener, the version
// text, the recommendations); later logins repeat none of it.
inline int Iniciado = 0;

// Start-up values. The desktop's own number and time settings as they were
// when the program forced its formats, each only when it differed (the
// program formats by itself, so nothing is written back to the desktop).
inline QString LocaleDecimalPrevio;
inline QString LocaleMilesPrevio;
inline QString LocaleHoraPrevio;
// Tax rate as a fraction (tblConfig "impuesto" / 100); 0 when the setting is
// missing.
inline double TasaImpuesto = 0;
// Missing master data: [0] any, [1] services, [2] employees, [3] products,
// [4] clients (1 = none stored).
inline std::array<int, 5> FaltanDatos{0, 0, 0, 0, 0};

// An update offered by the update server: the tick shows its prompt once per
// announcement.
inline int ActualizacionAnunciada = 0;
inline QString VersionNueva;

// Calls of the event log since the program started, empty ones included: the
// first 18 add their line on top of the panel, later ones rebuild it.
inline int ContadorLog = 0;

// The bar-code reader's keystrokes since its two-second timer last ran out.
inline QString BufferLector;

// The keyboard and help overlay: 1 while it shows that pad (the text box the
// keyboard types into is CtrlFoco, core/globales_pantalla.h).
inline int TecladoVisible = 0;
inline int AyudaVisible = 0;

// The progress window's step and the bar's length so far, in twips.
inline double PasoAguarde = 0;
inline double AvanceAguarde = 0;

// The value-entry dialog and the pickers: what the one-value dialog does with
// its text when accepted (0 whenever it is not in use) and the text the
// receiving control (CtrlDestino, core/globales_pantalla.h) showed before.
inline int ModoTextBox = 0;
inline QString TextoAnterior;

// 1 once the shutdown has begun: a second start of it (the window stack
// failing to freeze a window while the shutdown shows its notice) does
// nothing.
inline int CierreEnCurso = 0;

// The wheel picker and the date picker follow the picker protocol: the caller
// puts its box's text into TextoAnterior, names the box in CtrlDestino
// (core/globales_pantalla.h) and opens a picker; the picker writes its choice into that box.
// The wheel: the line of the item file shown in the top row (0 puts the first
// item in the middle row) and the largest position, the number of items - 1.
inline int PosCombo = 0;
inline int TopeCombo = 0;
// The two steps of the item picker: the table whose items follow the category
// wheel now showing (empty when no second step is pending), and the category
// accepted in the first step.
inline QString TablaComboPend;
inline QString CatElegida;
// 1 while the ticket window has just added a line whose value is being
// picked; set and cleared by the ticket window.
inline int ComboDesdeTicket = 0;

// The record editor: the bound master table ("tblClientes", "tblProductos",
// "tblServicios", "tblEmpleados") and its kind letter ("c", "p", "s", "e";
// "" while the record form is closed; its boxes in column order are
// ColeccionEdicion, core/globales_pantalla.h), the id to show at the next load
// ("" shows the first record; emptied by every display) and 1 when that id was
// not found (never cleared by the editor: a caller that wants to know clears
// it first).
inline QString TablaReg;
inline QString TipoReg;
inline QString IdMostrar;
inline int NoEncontrado = 0;
// The photo being taken (for a record, a ticket or an attendance mark): the
// path it is written to, relative to the program folder (the picture that
// shows it is ImgFoto, core/globales_pantalla.h). TipoReg tells the camera
// where the path is recorded.
inline QString RutaFoto;
// 1 while a record is being created or edited (set by the record form's new
// and edit, cleared by the answers to the saved and the unsaved messages);
// 1 when the edit started from a stored record, cleared by a save that
// passed its checks; 1 while the record form registers a client for the
// ticket on screen.
inline int Editando = 0;
inline int EditaExistente = 0;
inline int NuevoCliDesdeTicket = 0;
// The windows of other subsystems that opened the record form for a client,
// which it hands the client back to when it closes: 1 while the
// ticket-opening window holds a client (set and cleared there), 1 while the
// booking wizard registers one (cleared as the record form closes), 1 while
// the client record was opened from the appointment card.
inline int DesdeCreaTicket = 0;
inline int DesdeTomaTurnos = 0;
inline int CliDesdeFichaTurno = 0;
// The record the form shows: the table it walks (the bound table, or the
// advanced search's tblIndex) and the id of the record on screen, "" when the
// table has no record.
inline QString TablaEdicion;
inline QString IdEdicion;

// Puts every value above back to its starting value, and the core's hooks
// for tests (the desktop's locale, the compaction's failures and free space)
// back to the real ones (the windows' half goes back with
// ReiniciarGlobalesPantalla, core/globales_pantalla.h).
void ReiniciarGlobales();
