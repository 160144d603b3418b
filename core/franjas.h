// Slots of the appointment book: 5-minute steps since midnight, 288 a day.
#pragma once

#include <QTime>

namespace Franjas {

QTime SlotAHora(int slot);
int HoraASlot(const QTime& hora);

}  // namespace Franjas
