/*
 * Refreshes the ticket board after its tickets or page change: Tablero pulls the page back into
 * range, shows the page buttons only on the menu with more than one page, and scrolls back to the
 * top.
 */
#include "movies/pelimenu_board.h"

namespace peli {

void PeliMenu::Tablero() {
  pagina_ = std::clamp(pagina_, 0, Paginas() - 1);
  const bool paginas = escena_ == Escena::Menu && Paginas() > 1;
  paginaAnterior_->setVisible(paginas);
  paginaSiguiente_->setVisible(paginas);
  tablero_->FijarDesplazamiento(0);
  tablero_->ContenidoCambiado();
  update(panelTablero_);
}

// A ceiling division, never below 1: 41 tickets make 3 pages and none makes 1, so Tablero's clamp
// never gets an upper bound below 0.
int PeliMenu::Paginas() const { return std::max(1, static_cast<int>((tickets_.size() + kPorPagina - 1) / kPorPagina)); }

int PeliMenu::TicketsMostrados() const { return tablero_->Cuantos(); }

QStringList PeliMenu::TextosTicket(int i) const {
  if (i < 0 || i >= static_cast<int>(tickets_.size())) return {};
  QStringList r{tickets_[static_cast<size_t>(i)].nombre};
  for (const LineaTicket& l : tickets_[static_cast<size_t>(i)].lineas) r << l.descripcion;
  return r;
}

}  // namespace peli
