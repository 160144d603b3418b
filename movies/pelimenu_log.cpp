#include "movies/pelimenu_log.h"

namespace peli {

QStringList PeliMenu::LineasLog() const { return log_->Lineas(); }

}  // namespace peli
