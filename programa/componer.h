// The program put together: the one place above the subsystems that knows
// them all. It fills the main window's named places (frmPrincipal::Enlaces
// and frmPrincipal::Servicios), the start-up's steps into the subsystems and
// the places where one subsystem reaches another (the record form's services
// and the windows it opens, the clients the record form and the client list
// hand back, the ticket window's client and photos, the attendance clock's
// camera, the cash register's listing and balance, the grid's day after a
// layout). No window puts another subsystem's window in its places itself.
// Everything below it knows only the core and the platform, and another
// subsystem only through such a place.
//
// The program calls Componer once, before the main window shows; the window
// tests' main calls it before each test, after the resets, so every test
// starts from the program's own wiring.
#pragma once

namespace programa {

void Componer();

}  // namespace programa
