// What the windows need to hand a report to the writer: their grid as texts,
// and the value dialog's accept for a report, which tells the desk when the
// file could not be written.
#pragma once

#include <QString>
#include <functional>

#include "staff/modprint.h"

namespace plataforma {
class Grilla;
}

namespace modPrint {

// The report that cannot be written (frame 100, "MsgInformeNoEscrito").
inline constexpr int kFrameNoEscrito = 100;

// The texts of every cell of a grid, row 0 first.
Tabla TablaDeGrilla(const plataforma::Grilla& g);

// Registers what the value dialog's accept does in a report mode (3 billing
// listing, 4 commission statement, 5 label sheet): `escribir` gets the name
// typed and writes the report. A report that cannot be written is logged
// and, once the dialog has closed, frame 100 tells the desk; no file is left
// half-written.
void RegistrarInforme(int modo, std::function<void(const QString& nombre)> escribir);

}  // namespace modPrint
