/*
 * Sets glibc's allocator so blocks up to kMayorDelMonticulo come from the heap and freed memory is
 * kept up to reserva plus that size.
 */
#include "platform/monticulo.h"

#include <algorithm>
#include <climits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plataforma {

void RetenerMemoriaLiberada(qint64 reserva) {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, int(kMayorDelMonticulo));
  mallopt(M_TRIM_THRESHOLD, int(std::clamp<qint64>(reserva + kMayorDelMonticulo, kMayorDelMonticulo, INT_MAX)));
#else
  (void)reserva;
#endif
}

}  // namespace plataforma
