// The common look of every window and list grid: where a window sits (full
// screen for the main window, centred above the keyboard band for the
// others), its texts and skin, its movies stretched over it, and the grey and
// orange grid style with alternating rows.
#pragma once

#include "movies/marcosventanas.h"
#include "platform/vb.h"

namespace plataforma {
class Forma;
class Grilla;
class Pelicula;
}  // namespace plataforma

namespace modInterface {

// Height of the band kept free at the bottom of the screen for the keyboard
// and help overlay, in twips.
constexpr double kBandaTeclado = 3300;
// Room kept above a window for the rounded frame drawn around it and its
// halo, in twips.
constexpr double kMargenMarco = peli::MarcosVentanas::kAlcance * vb::kTwipsPorPixel;

// Run by each window's load handler. movie: its toolbar player, or null for
// a window without one. Missing parts are skipped without a message.
void AplicarInterfaz(plataforma::Forma& forma, plataforma::Pelicula* peli);

// Darkens every odd body row of a list grid from row `desde` on (drawing
// off meanwhile), leaving the current row and the scroll as they are.
void RayarFilas(plataforma::Grilla& grilla, int desde = 1);

// Styles a list grid after it was filled: no fixed column, grey body, orange
// header, every odd row darker; the selected row is kept (row 1 when none)
// and the selection ends in column 0.
void AplicarEstiloGrilla(plataforma::Grilla& grilla);

}  // namespace modInterface
