// How most window tests begin: no window left from the test before, the test
// screen, the language texts loaded and the main window's stand-in at the
// bottom of the stack; the appointment book's tests also on the book's test
// day (its clock and agenda).
#pragma once

#include "appointments/turnos.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/ventanas.h"
#include "tests/support/agenda_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventana_demo.h"

// The main window's stand-in shown on a clean screen, the message catalogue's
// registrations forgotten.
inline void EmpezarSobrePrincipal() {
  LimpiarVentanas();
  frmMsgBox::OlvidarRegistros();
  PantallaDePrueba();
  FuncSql::CargarIdioma();
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
}

// The same on the appointment book's test day: its clock at
// agendaprueba::kAhora and its agenda and staff in the database.
inline void EmpezarSobreLaAgenda(BaseDatosPrueba& base) {
  LimpiarVentanas();
  PantallaDePrueba();
  FuncTurnera::FijarReloj([] { return agendaprueba::kAhora; });
  agendaprueba::Cargar(base);
  FuncSql::CargarIdioma();
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
}

// The name of the window on top of the stack ("" when none).
inline QString Arriba() { return PilaForms.empty() || !PilaForms.back() ? QString() : PilaForms.back()->Name(); }
