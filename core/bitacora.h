// The event log's table tblLogs. Showing a new event on the main screen's
// log panel is on the screen side (bitacora_pantalla.h).
#pragma once

#include <QString>
#include <QStringList>

namespace Bitacora {

// A new row numbered one more than the highest, with today's date and the
// time, holding the text exactly as given; gives its number. The number is
// taken in the transaction that writes the row.
qint64 GuardarLog(const QString& texto);
// The texts of the newest rows of the event log, newest first.
QStringList UltimosLogs(int cuantos);

}  // namespace Bitacora
