// Code 39 bars drawn by the program itself (with Zint), for the labels'
// code lines where the bar-code font the sheets were designed for is not
// installed: the preview and the printout draw the same bars.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace CodigoBarras {

// The font the label sheets name for their code lines.
inline const QString kFuente = QStringLiteral("IDAutomationHC39M");

// The bars of a code in Zint's units (one module wide), in a symbol of
// `ancho` x `alto`; no bars when Code 39 cannot encode the text. The
// start and stop characters "*" around a caption are the symbol's own and
// are not encoded again.
struct Simbolo {
  float ancho = 0, alto = 0;
  std::vector<QRectF> barras;
  bool Valido() const { return !barras.empty(); }
};
Simbolo Code39(const QString& leyenda);

// The bars stretched over the rectangle, black; false (nothing drawn) when
// the text cannot be encoded.
bool Pintar(QPainter& p, const QRectF& destino, const QString& leyenda);

// The symbol as an SVG element on one line, for a page that shows the bars
// without the bar-code font: black bars on white with the quiet zone
// Code 39 readers need on each side, the code in letters under them, each
// module `modulo` CSS pixels wide. Empty when the text cannot be encoded.
QString Svg(const QString& leyenda, double modulo = 1.5);

}  // namespace CodigoBarras
