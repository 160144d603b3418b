/*
 * Builds the menu's buttons and keeps the incoming-call notices and the update notice stacked on
 * top. The entry tiles send their index when released, the three tabs send "Bvis" and their index
 * when pressed, and the page arrows move pagina_ within Paginas() and redraw through Tablero().
 * Call notices are kept in llamadas_, which QuitarLlamada compacts and OrdenarLlamadas lays out
 * down the right edge, below the header and newest first.
 */
#include "movies/pelimenu_tiles.h"

namespace peli {

void PeliMenu::CrearBotones() {
  for (int i = 0; i < kEntradas; ++i) {
    // Entry 12 gets the exit style. The last argument is the entry's index, 0 to kEntradas - 1.
    auto* b = new BotonMenu(this, QString(), i == 12 ? BotonMenu::Estilo::Salida : BotonMenu::Estilo::Normal, i);
    // An entry acts when the finger lifts inside its tile: a touch that
    // lands on one and slides away (a scroll, a miss) does nothing.
    connect(b, &peli::Boton::Soltado, this, [this, i] { Enviar(QString::number(i)); });
    b->hide();
    botones_.push_back(b);
  }
  const char* pestanas[] = {"Tickets", "Turnos", "Empleados"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new BotonMenu(this, QString::fromUtf8(pestanas[i]), BotonMenu::Estilo::Pestana);
    // The first tab, Tickets, starts chosen, and pressing any tab leaves only that one chosen.
    b->FijarElegido(i == 0);
    connect(b, &peli::Boton::Presionado, this, [this, i] {
      pestana_ = i;
      for (int k = 0; k < 3; ++k) pestanas_[k]->FijarElegido(k == i);
      Enviar(QStringLiteral("Bvis") + QString::number(i));
    });
    b->hide();
    pestanas_.push_back(b);
  }
  paginaAnterior_ = new BotonMenu(this, QStringLiteral("‹"), BotonMenu::Estilo::Tecla);
  paginaSiguiente_ = new BotonMenu(this, QStringLiteral("›"), BotonMenu::Estilo::Tecla);
  connect(paginaAnterior_, &peli::Boton::Presionado, this, [this] {
    // The page never goes below 0, and Tablero() redraws even when it was already 0.
    if (pagina_ > 0) --pagina_;
    Tablero();
  });
  connect(paginaSiguiente_, &peli::Boton::Presionado, this, [this] {
    // Stops at the last page, Paginas() - 1.
    if (pagina_ + 1 < Paginas()) ++pagina_;
    Tablero();
  });
  paginaAnterior_->hide();
  paginaSiguiente_->hide();
}

void PeliMenu::Llamada() {
  auto* aviso =
      new menu::AvisoLlamada(this, vars_.value(QStringLiteral("CIDnom")), vars_.value(QStringLiteral("CIDtel")),
                             vars_.value(QStringLiteral("CIDtit")), vars_.value(QStringLiteral("CIDfot")));
  llamadas_.push_back(aviso);
  // A call that arrives outside the menu scene is kept but hidden.
  aviso->setVisible(escena_ == Escena::Menu);
  OrdenarLlamadas();
}

void PeliMenu::QuitarLlamada(menu::AvisoLlamada* w) {
  // Nulls the entries that hold w, then drops every null entry, not only w's, so the list keeps no
  // empty slots.
  for (auto& l : llamadas_)
    if (l == w) l.clear();
  llamadas_.erase(std::remove_if(llamadas_.begin(), llamadas_.end(), [](const auto& p) { return p.isNull(); }),
                  llamadas_.end());
  w->hide();
  w->deleteLater();
  OrdenarLlamadas();
}

void PeliMenu::OrdenarLlamadas() {
  const double s = Escala();
  int y = cabecera_.bottom() + Px(8, s);
  // The newest call on top.
  for (auto it = llamadas_.rbegin(); it != llamadas_.rend(); ++it) {
    // Null entries are skipped, so they take no room in the stack.
    if (!*it) continue;
    (*it)->Disponer();
    (*it)->move(width() - (*it)->width() - Px(14, s), y);
    (*it)->raise();
    y += (*it)->height() + Px(8, s);
  }
  // When the update notice shows it sits above the calls, and marcos_ is raised last, above
  // everything.
  if (actualizacion_->isVisible()) actualizacion_->raise();
  marcos_->raise();
}

int PeliMenu::LlamadasMostradas() const {
  // Only live notices are counted.
  return static_cast<int>(std::count_if(llamadas_.begin(), llamadas_.end(), [](const auto& p) { return !p.isNull(); }));
}

void PeliMenu::Actualizacion() {
  actualizacion_->Mostrar(vars_.value(QStringLiteral("vervar")));
  marcos_->raise();
}

bool PeliMenu::AvisoActualizacionVisible() const { return actualizacion_->isVisible(); }

}  // namespace peli
