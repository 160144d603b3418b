/*
 * Fills the appointment lists of PeliMenu and tells the feed area to redraw, either from the
 * movie's text variables or from a FeedTurnos handed in. Both paths leave six parallel lists, one
 * entry per row. The row count is the size of tIds_, and the other lists are read through En, so a
 * shorter one only yields empty cells.
 */
#include "movies/pelimenu_feed.h"

namespace peli {

void PeliMenu::Turnos() {
  const int n = static_cast<int>(vb::Val(vars_.value(QStringLiteral("canttur"))));
  if (n <= 0) {
    for (QStringList* l : {&tIds_, &tNombres_, &tFechas_, &tHoras_, &tServicios_, &tEmpleados_}) l->clear();
  } else {
    // Only the ids are cut to canttur entries, so the ids set how many rows there are: with
    // canttur 2 and Tid "a::b::c", tIds_ is {a, b}.
    tIds_ = Partir(vars_.value(QStringLiteral("Tid")), QStringLiteral("::")).mid(0, n);
    tNombres_ = Partir(vars_.value(QStringLiteral("Tnombre")), QStringLiteral("::"));
    tFechas_ = Partir(vars_.value(QStringLiteral("Tfecha")), QStringLiteral("::"));
    tHoras_ = Partir(vars_.value(QStringLiteral("Thora")), QStringLiteral("::"));
    tServicios_ = Partir(vars_.value(QStringLiteral("Trest")), QStringLiteral("::"));
    tEmpleados_ = Partir(vars_.value(QStringLiteral("Trecurso")), QStringLiteral("::"));
  }
  turnos_->ContenidoCambiado();
  update(panelTurnos_);
}

void PeliMenu::MostrarTurnos(FeedTurnos t) {
  // Keeps canttur in the variables equal to the number of ids given.
  vars_.insert(QStringLiteral("canttur"), QString::number(t.ids.size()));
  tIds_ = std::move(t.ids);
  tNombres_ = std::move(t.nombres);
  tFechas_ = std::move(t.fechas);
  tHoras_ = std::move(t.horas);
  tServicios_ = std::move(t.servicios);
  tEmpleados_ = std::move(t.empleados);
  turnos_->ContenidoCambiado();
  update(panelTurnos_);
}

QStringList PeliMenu::FilaTurno(int i) const {
  return {En(tNombres_, i), En(tFechas_, i), En(tHoras_, i), En(tServicios_, i), En(tEmpleados_, i)};
}

int PeliMenu::TurnosMostrados() const { return turnos_->Cuantos(); }

}  // namespace peli
