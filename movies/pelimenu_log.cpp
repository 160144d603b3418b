/*
 * Passes the log panel's lines and row counts through to log_.
 */
#include "movies/pelimenu_log.h"

namespace peli {

QStringList PeliMenu::LineasLog() const { return log_->Lineas(); }
int PeliMenu::FilasLog(int i) const { return log_->Filas(i); }

}  // namespace peli
