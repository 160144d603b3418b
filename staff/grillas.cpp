#include "staff/grillas.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/grilla.h"
#include "platform/vb.h"

namespace Grillas {

void AjustarAnchos(plataforma::Grilla& g, const std::vector<double>& diseno, int elastica) {
  // Measured in the bold letter, the widest a cell is drawn in, with the
  // cell's margins.
  QFont negrita = g.font();
  negrita.setBold(true);
  const QFontMetrics m(negrita);
  constexpr int kMargenes = 14;  // pixels
  const int cols = std::min(g.Cols(), static_cast<int>(diseno.size()));
  std::vector<double> anchos(diseno.begin(), diseno.begin() + cols);
  for (int c = 0; c < cols; ++c) {
    int px = 0;
    for (int f = 0; f < g.Rows(); ++f) px = std::max(px, m.horizontalAdvance(g.TextMatrix(f, c)));
    if (px > 0) anchos[c] = std::max(anchos[c], vb::PixelesATwips(px + kMargenes));
  }
  // What the others took beyond the design comes out of the elastic column,
  // down to its own widest text.
  double total = 0, disenoTotal = 0;
  for (int c = 0; c < cols; ++c) {
    total += anchos[c];
    disenoTotal += diseno[c];
  }
  if (total > disenoTotal && elastica >= 0 && elastica < cols) {
    int px = 0;
    for (int f = 0; f < g.Rows(); ++f) px = std::max(px, m.horizontalAdvance(g.TextMatrix(f, elastica)));
    const double minimo = std::min(anchos[elastica], vb::PixelesATwips(px + kMargenes));
    anchos[elastica] = std::max(minimo, anchos[elastica] - (total - disenoTotal));
  }
  for (int c = 0; c < cols; ++c) g.SetColWidth(c, anchos[c]);
}

}  // namespace Grillas
