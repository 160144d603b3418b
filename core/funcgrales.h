// The shared routines the program calls FuncGrales by: each lives in the
// module of its subject, and is reachable here by that name too.
#pragma once

#include "core/archivos.h"
#include "core/franjas.h"
#include "core/lectorbarras.h"
#include "core/maestros.h"

namespace FuncGrales {

using Archivos::CrearCarpetaDe;
using Archivos::ExisteArchivo;
using Franjas::HoraASlot;
using Franjas::SlotAHora;
using LectorBarras::ProcesarTeclaLector;
using Maestros::CodigoIdioma;
using Maestros::DescServ;
using Maestros::FichaEmp;
using Maestros::IdEmpPorNick;
using Maestros::IdServPorDesc;
using Maestros::NickEmp;
using Maestros::NickPorPosLT;
using Maestros::NombreTipoServ;
using Maestros::NroDia;
using Maestros::NroOrden;
using Maestros::SiglaTipoServ;

}  // namespace FuncGrales
