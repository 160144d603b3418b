// The master-data count as start-up and the record form run it: the counts
// and missing-data flags, then the appointment grid laid out again.
#pragma once

namespace FuncCarga {

// Counts the master records into the settings and FaltanDatos, clears
// GrillaSinEmpleados and lays the grid out with a column width of 1500
// (which sets GrillaSinEmpleados or ErrorGrilla when it cannot).
void ContarMaestros();

// The photo accepted: the camera closed and its timer stopped, the frame on
// screen written as a JPEG at CarpetaApp & RutaFoto, and the path recorded
// for TipoReg (a record's Foto, the attendance mark through the attendance
// clock; the before-and-after photos record nothing here). A step that fails
// is written to the error log and the next one runs; the path is recorded
// even when no frame was grabbed.
void GuardarFotoCam();

}  // namespace FuncCarga
