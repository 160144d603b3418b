// What the heap does with freed memory. glibc gives the pages freed at the
// top of its heap back to the system once 128 kB are free there, and serves
// a block of 128 kB or more from a mapping of its own that goes back to the
// system when it is freed. Taken again, each page costs a fault on its first
// touch and, on a virtual machine, each one given back a flush of the page
// tables' cache of every processor the program ran on: work that reads and
// frees a few hundred kilobytes each time (a month's settlement, a window's
// pictures) paid that on every run. The program keeps its freed memory for
// the next use instead.
#pragma once

#include <QtGlobal>

namespace plataforma {

// Blocks up to this size come from the heap, where freed memory is reused.
inline constexpr qint64 kMayorDelMonticulo = 32 * 1024 * 1024;

// From now on freed memory stays in the heap for reuse: up to `reserva`
// bytes more than kMayorDelMonticulo at its top before any goes back to the
// system, and no block under kMayorDelMonticulo gets a mapping of its own.
// Nothing on a system other than glibc's.
void RetenerMemoriaLiberada(qint64 reserva);

}  // namespace plataforma
