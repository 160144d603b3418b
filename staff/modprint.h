// The HTML reports: the billing listing, the commission statement and the
// label sheet, each written in one call from what its window shows (handed
// over as the texts of its grid or labels) into a file of the data folder.
//
// A report is HTML of fixed lines, one element or one cell to a line, as the
// front desk's reports have always been laid out, in ISO-8859-1 (what falls
// outside it is written as a numeric character reference). The values of the
// data (names, descriptions, captions) are escaped, so a "<" or "&" in a
// client's name is shown and never read as markup. The file is written whole
// beside its final name and only then renamed over it: a report that cannot
// be written leaves no file, or the previous one untouched, and throws
// ErrorInforme.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "platform/bd.h"

namespace modPrint {

// The reports' own handle (the employee's row of the statement, the payment
// type of the listing's tickets).
inline bd::Bd BdReportes("BdReportes");

// A grid as its window shows it: row 0 the headers, each row its cells'
// texts from column 0. A cell that a row does not have reads as empty.
using Tabla = std::vector<QStringList>;

// One label of the sheet: its code line (the code between the Code 39 start
// and stop characters, "*50001*"), its text line, and its top-left corner in
// centimetres from the sheet's.
struct Etiqueta {
  QString codigo;
  QString texto;
  double izquierda = 0, arriba = 0;
};
// The label sheet in its own measures, in centimetres: the sheet, the size
// of every label, and the labels to print on it.
struct HojaEtiquetas {
  double ancho = 21, alto = 29.6;
  double anchoEtiqueta = 6.4, altoEtiqueta = 3.4;
  std::vector<Etiqueta> etiquetas;
};

// A report that could not be written: not a plain file name, or the data
// folder refused the file. Nothing was left half-written.
class ErrorInforme : public std::runtime_error {
 public:
  explicit ErrorInforme(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// The billing listing of the invoicing window's list grid: rows 1 to
// Rows - 5 its tickets (number, date, client, amount, status), row Rows - 3
// the sub-total in column 3, row Rows - 1 the count in column 2 and the total
// in column 3. Each ticket's lines are read again from the ticket store.
void ImprimirEstad(const QString& nombre, const Tabla& grilla);

// The commission statement: the period's first and last date, the employee's
// nick (empty for all employees) and the settlement grid (row 0 headers,
// rows 1 to Rows - 3 the items, row Rows - 1 the totals of columns 1 and 3).
void ImprimirSueldos(const QString& nombre, const QString& desde, const QString& hasta, const QString& nick,
                     const Tabla& grilla);

// The label sheet, titled as the label window (language text 615): one
// page the size of the sheet, without the browser's margins, each label
// placed at its corner and of its size in centimetres, as the printed sheet
// lays them out, so a page printed at full size lands on the adhesive
// sheet. The upper half of a label is its code line, the lower half its text
// line. Each code line carries its Code 39 bars as an inline SVG picture
// fitted to the line, so the page scans wherever it is opened or printed; a
// code Code 39 cannot encode stays letters.
void ImprimirEtiquetas(const QString& nombre, const HojaEtiquetas& hoja);

// A report's name: a plain file name (no folder, not hidden, no control
// characters), which is written into the data folder and nowhere else.
bool NombreValido(const QString& nombre);
// The native path of a report of that name in the data folder.
QString RutaInforme(const QString& nombre);

// Text of the data made safe inside an HTML element: & < > " ' and the
// control characters as references, so a value stays one line of text.
QString Escapar(const QString& valor);
// A line in ISO-8859-1, each character outside it as "&#n;".
QByteArray Latin1(const QString& linea);
// The money format of the reports: a number "###0.00"; a text that is not
// a number (a header) unchanged.
QString Dinero(const QString& texto);

}  // namespace modPrint
