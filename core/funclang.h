// The program's entry procedure.
#pragma once

#include <functional>

namespace FuncLang {

// Fixes the program folder, reads the data folder, refuses a second instance
// (the copy that holds the lock beside data.mdb), deletes the installer
// leftovers, checks the system, loads the active language and shows the main
// window. Start-up failures show one message and end the program at once.
// A data file that needs bringing up to date (PuestaAlDia) takes it off the
// screen's thread: Main then returns with the window that says so up, and the
// start goes on from the event loop once the work ended.
void Main();

// What comes after the data folder is known: loading the language texts and
// showing the main window. The windows of the program install it; until then
// the start ends once the database has opened.
void FijarArranque(std::function<void()> cargarIdioma, std::function<void()> mostrarPrincipal);

// The start-up sequence, run once when the main menu's movie is ready: the
// program's formats, the tax rate, the configuration values, the windows
// loaded hidden, the master counts and the grid layout, while the main
// window's progress boxes show how far it got. A missing tax setting counts
// as 0 and is written to the event log; a grid layout that cannot be done is
// told and logged, its progress boxes stay, and the program goes on to the
// login. The caller-ID window, which looks for its modem, is loaded
// kDemoraLlamadasMs later, once the login panel is on the screen.
inline constexpr int kDemoraLlamadasMs = 1000;
void IniciarSistema();

}  // namespace FuncLang
