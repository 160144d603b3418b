// Memory for the pictures of the screen. Every window that opens freezes a
// picture of the one below, its frame's glow and the movies' layers are
// pictures of the screen's size, and the allocator hands each new one fresh
// pages from the system: the system makes a page on its first touch, which on
// a virtual machine costs tens of microseconds a page, so a picture of the
// whole screen took 15 to 30 ms the first time and a tenth of a millisecond
// on pages used before. Freed pictures' memory is therefore kept for the next
// ones, and some screens' worth is touched once, off the screen's thread, at
// the start.
#pragma once

#include <QSize>

namespace plataforma {

// Keeps freed memory for reuse and has `pantallas` pictures of a screen of
// `pixeles` device pixels (at most 160 MB) touched on a thread of its own;
// the screen's thread only reserves them. Once per run; nothing on a system
// other than glibc's.
// What the program has touched at its start: the pictures up to the main
// menu, the first windows, their frozen pictures and their frames' glows.
inline constexpr int kPantallasDeImagenes = 16;

void PrepararMemoriaDeImagenes(const QSize& pixeles, int pantallas);

// Whether the pictures' memory asked for is touched (the benchmarks wait for
// it, as the desk does while the login panel waits for the password).
bool MemoriaDeImagenesLista();

}  // namespace plataforma
