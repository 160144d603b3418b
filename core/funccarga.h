// The data-folder file QZ.ini beside the program: its first line names the
// folder of data.mdb; without it the data lives in the program folder. Also
// the counts of the master records that start-up and the record form keep.
#pragma once

#include <QString>

namespace FuncCarga {

QString LeerCarpetaDatos();
void GuardarCarpetaDatos(const QString& carpeta);

// How many rows each master table holds.
struct CuentasMaestros {
  int servicios = 0;
  int categoriasEmp = 0;  // tblCatsEmp, the employees' certificates
  int empleados = 0;
  int productos = 0;
  int clientes = 0;
};
// Counts the master tables, writes the counts into tblConfig ("cantserv",
// "cantcertif", "cantemp", "cantprod", "cantcli") in one transaction and sets
// FaltanDatos. The program lays the appointment grid out again after it
// (programa/componer.cpp, registros::ContarMaestros).
CuentasMaestros ContarYGuardarMaestros();

}  // namespace FuncCarga
