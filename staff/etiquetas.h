// The label sheet's layout: ten boxes (labels per row and per column,
// margins, label size, gaps, sheet size, in centimetres) turned into the
// places of the labels on the half-scale preview and on the printed page.
// One centimetre is 566 twips, as the sheets have always been measured; the
// preview shows half of it.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/tecleo.h"

namespace Etiquetas {

inline constexpr float kTwipsPorCm = 566;
inline constexpr float kEscalaVista = 0.5f;
// More labels than this are no sheet: the layout is refused (thousands of
// labels would only freeze the window).
inline constexpr int kMaxEtiquetas = 1000;

// A label's two lines on the preview, in twips from the sheet's top-left
// corner: the code line and, under it, the text line.
struct Par {
  float codigoIzq = 0, codigoArriba = 0;
  float textoIzq = 0, textoArriba = 0;
};

struct Hoja {
  float ancho = 0, alto = 0;               // the sheet
  float anchoEtiqueta = 0, altoLinea = 0;  // each line: the label's width, half its height
  std::vector<Par> pares;                  // at least label 0
};

struct Disposicion {
  int cajaRechazada = -1;   // the first box to mend; -1 when laid out
  Tecleo::Leido leido;      // why that box was refused, by its rule
  bool demasiadas = false;  // the counts were read, but no sheet holds that many
  Hoja hoja;
};

// Each box's rule, as the desk types numbers: the two counts (boxes 0 and 1)
// whole, up to kMaxEtiquetas; the lengths (boxes 2 to 9) in centimetres
// with up to two decimals, up to a metre.
Tecleo::Regla ReglaDeCaja(int caja);

// The layout of the boxes' texts, in box order 0 to 9. The first box that
// its rule refuses (an empty one too) stops it, and so does a product of
// the counts above kMaxEtiquetas (box 0).
Disposicion Disponer(const QStringList& cajas);

// A length of the preview back in the sheet's centimetres.
inline double Cm(float vista) { return static_cast<double>(vista) / (kTwipsPorCm * kEscalaVista); }

// Where the printer puts a pair's lines, in twips from the printable area's
// top-left corner: twice the preview, the text line 100 twips lower.
QPointF ImpresoCodigo(const Par& p);
QPointF ImpresoTexto(const Par& p);

}  // namespace Etiquetas
