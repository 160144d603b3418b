// The default printer, without a dialog: the lookup grid's picture and the
// label sheets are printed on it as they are. Where it goes can be set to a
// PDF file instead (tests, and a desk that keeps its printouts as files).
#pragma once

#include <QPrinter>
#include <QString>
#include <memory>

namespace impresion {

// The printer set up for one document: the system's default printer, or
// the PDF file set with FijarArchivoPdf; null when the system has no
// printer (the caller tells the desk).
std::unique_ptr<QPrinter> Predeterminada();

// Printouts go to this PDF file from now on; an empty name goes back to the
// default printer.
void FijarArchivoPdf(const QString& ruta);

// The notice of a printout without a printer (frame 102,
// "MsgSinImpresora"), registered once with the message catalogue.
inline constexpr int kFrameSinImpresora = 102;
void RegistrarMensaje();

}  // namespace impresion
