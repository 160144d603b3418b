// The program's clock: what the appointment book, the attendance clock, the
// tickets and the cash register take as "now". Tests fix it with Fijar; an
// empty function brings back the system clock.
#pragma once

#include <QDateTime>
#include <functional>

namespace reloj {

QDateTime Ahora();
void Fijar(std::function<QDateTime()> reloj);

}  // namespace reloj
