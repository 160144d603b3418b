// Pictures of what a test drew, for a person to look at: saved as PNG into the
// folder named by TREMALO_CAPTURAS when it is set, and nowhere otherwise.
#pragma once

#include <QString>

class QWidget;

void GuardarCaptura(QWidget* w, const QString& nombre);
