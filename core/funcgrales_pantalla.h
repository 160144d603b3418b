// The widget halves of the shared routines the program calls FuncGrales by:
// each lives in the module of its subject, and is reachable here by that
// name too.
#pragma once

#include "core/bitacora_pantalla.h"
#include "core/cajastexto.h"
#include "core/fotos_pantalla.h"

namespace FuncGrales {

using Bitacora::AgregarLog;
using CajasTexto::FiltrarNumerico;
using Fotos::CargarFoto;

}  // namespace FuncGrales
