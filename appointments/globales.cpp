/*
 * Puts every appointment-book global back to its starting value: AnchoCol to 1500, the strings and
 * employee id to empty, the rest to 0, and the book's clock back to the machine's.
 */
#include "appointments/globales.h"

#include "appointments/turnos.h"

void ReiniciarGlobalesTurnos() {
  // The clock of the appointment book is the machine's again.
  FuncTurnera::FijarReloj({});
  Intervalo = 0;
  PosYInicial = 0;
  PosYFinal = 0;
  ListaTurnosAlDia = 0;
  GrillaSinEmpleados = 0;
  ErrorGrilla = 0;
  AltoIntervalo = 0;
  // The only nonzero start, matching AnchoCol's declaration.
  AnchoCol = 1500;
  PrimerCol = 0;
  FrancosDibujados = 0;
  BloqueosDibujados = 0;
  ColSel = 0;
  FilaSel = 0;
  TablaLista = 0;
  Moviendo = 0;
  TarjetaPresionada = 0;
  PadX = 0;
  PadY = 0;
  CantTarjetas = 0;
  ModoArrastre = 0;
  ArrastreX = 0;
  ArrastreY = 0;
  BloqueoEdicion = 0;
  BloqueoID = 0;
  PaginasLista = 0;
  NombreCliTurno.clear();
  ApellidoCliTurno.clear();
  TelCliTurno.clear();
  FichaEdicion = 0;
  NuevoDesdeTabla = 0;
  DobleClicTarjeta = 0;
  IdEmpHorario.clear();
  ListaARefrescar = 0;
  HorarioCargado = 0;
}
