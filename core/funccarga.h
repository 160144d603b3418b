// The data-folder file QZ.ini beside the program: its first line names the
// folder of data.mdb; without it the data lives in the program folder.
#pragma once

#include <QString>

namespace FuncCarga {

QString LeerCarpetaDatos();
void GuardarCarpetaDatos(const QString& carpeta);

}  // namespace FuncCarga
