// The service duration of the record form: typed in minutes and kept as a
// time of day "HH:mm:ss".
#pragma once

#include <QString>

namespace FuncControls {

// Minutes to a duration: the minutes are rounded to the nearest multiple of
// 5 (a half going to the even multiple) unless they are one already, and
// given as a time of day "HH:mm:ss" (1440 minutes and more start the day
// again). The minutes themselves become the rounded ones. 45 gives
// "00:45:00", 92 "01:30:00", 93 "01:35:00", 12.5 "00:10:00".
QString MinutosAHora(double& minutos);
// The same for a typed text, read as far as it is a number ("abc" is 0
// minutes, "00:00:00").
QString MinutosAHora(const QString& texto);

// What the duration box holds once it is left: a number of minutes becomes
// its duration; a duration already in time form ("01:30:00", "1:30") stays,
// written "HH:mm:ss"; any other text is left as typed, for the save to
// refuse. "" for an empty box.
QString DuracionAlSalir(const QString& texto);

// The duration a box's text stands for, "HH:mm:ss"; "" when it stands for
// none (empty, or neither minutes nor a time).
QString DuracionDeCaja(const QString& texto);

}  // namespace FuncControls
