// The master-data count as start-up and the record form run it: the counts
// and missing-data flags, then the appointment grid laid out again.
#pragma once

namespace FuncCarga {

// Counts the master records into the settings and FaltanDatos, clears
// GrillaSinEmpleados and lays the grid out with a column width of 1500
// (which sets GrillaSinEmpleados or ErrorGrilla when it cannot).
void ContarMaestros();

}  // namespace FuncCarga
