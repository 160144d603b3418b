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

}  // namespace CodigoBarras
