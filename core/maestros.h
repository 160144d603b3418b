// One-row lookups in the master data (days, orders, service kinds, language
// texts, employees, services) by name, id or position; the empty value when
// no row matches. Ids of employees and services are text keys and travel as
// the stored text: "007" is not "7".
#pragma once

#include <QString>

namespace Maestros {

int NroDia(const QString& nombre);
int NroOrden(const QString& nombre);
QString SiglaTipoServ(const QString& nombre);
QString NombreTipoServ(const QString& sigla);
QString CodigoIdioma(const QString& texto);
QString NickPorPosLT(double posicion);
QString NickEmp(const QString& idEmp);
QString IdEmpPorNick(const QString& nick);
QString FichaEmp(const QString& idEmp);
QString IdServPorDesc(const QString& descripcion);
QString DescServ(const QString& idServ);

// A number as the ids are written: whole numbers without decimals. For ids
// that a table keeps as numbers (tblTurnos.idcliente, idservicio).
QString TextoId(double id);

}  // namespace Maestros
