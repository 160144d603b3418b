// Lookups that live with the appointment engine for other parts of the system.
#pragma once

#include <QString>

namespace FuncTurnera {

// The id of the product whose description is exactly the text (letter case
// aside), the first one stored when several share it; "" when there is none.
QString BuscarIdProducto(const QString& descripcion);

}  // namespace FuncTurnera
