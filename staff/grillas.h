// The staff windows' listing grids sized to what they show: a column as
// wide as its widest text, never narrower than its design, so no amount and
// no caption is cut; the room it takes comes out of one column that can
// spare it (the client's or the item's name).
#pragma once

#include <vector>

namespace plataforma {
class Grilla;
}

namespace Grillas {

// `diseno` holds each column's design width in twips; `elastica` the column
// that gives up room when the others need more than the grid is wide.
void AjustarAnchos(plataforma::Grilla& g, const std::vector<double>& diseno, int elastica);

}  // namespace Grillas
