#include "core/franjas.h"

#include <cmath>

namespace Franjas {

QTime SlotAHora(int slot) {
  // Past the last slot of the day there is no time of day left.
  if (slot >= 288) return QTime(23, 59, 59);
  if (slot < 0) slot = 0;
  return QTime(slot / 12, (slot % 12) * 5);
}

int HoraASlot(const QTime& hora) { return hora.hour() * 12 + static_cast<int>(std::lround(hora.minute() / 5.0)); }

}  // namespace Franjas
