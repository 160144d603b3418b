#include "movies/pelimenu_strip.h"

namespace peli {

void PeliMenu::Tira() {
  const QStringList nicks = Partir(vars_.value(QStringLiteral("Eids")), QStringLiteral("::"));
  const QStringList fotos = Partir(vars_.value(QStringLiteral("efoto")), QStringLiteral("::"));
  const QStringList cant = Partir(vars_.value(QStringLiteral("Ecanservs")), QStringLiteral("::"));
  empleados_.clear();
  for (qsizetype i = 0; i < nicks.size(); ++i)
    empleados_.push_back({nicks.at(i), En(fotos, i), static_cast<int>(vb::Val(En(cant, i)))});
  tira_->ContenidoCambiado();
  // The panel's badge counts the employees shown: a filtered strip is
  // counted again, not left with the count drawn before.
  update(panelTira_);
}

int PeliMenu::EmpleadosMostrados() const { return tira_->Cuantos(); }

}  // namespace peli
