// The bar-code reader (a scanner that types like a keyboard): its keystrokes
// gather in BufferLector, which empties two seconds after the last key or as
// soon as it holds the code of a known service.
#pragma once

#include <QTimer>
#include <functional>

namespace LectorBarras {

constexpr int kPausaMs = 2000;

// One keystroke of the reader.
void ProcesarTeclaLector(int tecla);
// Called whenever the reader's two-second timer empties the buffer.
void FijarAlVaciarLector(std::function<void()> alVaciar);
void VaciarLector();
// Another character was read elsewhere (the capture window): the two seconds
// start again.
void ProrrogarLector();
// The two seconds after the last key: a test holds them or makes them come
// due instead of waiting on the clock.
QTimer& TimerLector();

}  // namespace LectorBarras
