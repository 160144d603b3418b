/*
 * Sets up a high-resolution printer for one document, writing to the PDF file when one is set and
 * to the system's default printer otherwise, and registers the notice for when no printer exists.
 */
#include "staff/impresion.h"

#include <QPrinterInfo>

#include "core/frmmsgbox.h"

namespace impresion {

namespace {
// A function-local static holds the PDF name; while it is empty, printing goes to the default
// printer.
QString& ArchivoPdf() {
  static QString r;
  return r;
}
}  // namespace

std::unique_ptr<QPrinter> Predeterminada() {
  if (!ArchivoPdf().isEmpty()) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(ArchivoPdf());
    return p;
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // With no default printer, null is returned for the caller to report.
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void FijarArchivoPdf(const QString& ruta) { ArchivoPdf() = ruta; }

void RegistrarMensaje() {
  frmMsgBox::RegistrarFrame({kFrameSinImpresora, QStringLiteral("MsgSinImpresora"), 2602,
                             QStringLiteral("No hay una impresora instalada. Instale una impresora predeterminada "
                                            "e inténtelo de nuevo."),
                             frmMsgBox::Botones::Uno});
}

}  // namespace impresion
