#include "platform/memoria.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

#include "platform/monticulo.h"

#if defined(__GLIBC__)
#include <unistd.h>
#endif

namespace plataforma {

namespace {
std::atomic<bool> gLista{true};
}  // namespace

bool MemoriaDeImagenesLista() { return gLista.load(); }

void PrepararMemoriaDeImagenes(const QSize& pixeles, int pantallas) {
#if defined(__GLIBC__)
  static bool hecho = false;
  if (hecho || pixeles.isEmpty() || pantallas <= 0) return;
  hecho = true;
  // A picture of up to 32 MB (a whole screen short of 4K) comes from the
  // heap, where its memory is reused, not from a mapping of its own that is
  // given back to the system when freed; and the heap keeps what is freed
  // at its top.
  const qint64 pantalla = qint64(pixeles.width()) * pixeles.height() * 4;
  const qint64 total = std::min<qint64>(pantalla * pantallas, 160LL * 1024 * 1024);
  RetenerMemoriaLiberada(total);
  // Reserved here, so that it belongs to the heap the screen's thread takes
  // from, in pieces the heap holds; touched and freed by the other thread
  // (freed memory goes back to the heap it came from).
  std::vector<char*> trozos;
  const qint64 trozo = std::min<qint64>(pantalla, kMayorDelMonticulo / 2);
  for (qint64 hecha = 0; hecha < total; hecha += trozo) {
    auto* p = static_cast<char*>(std::malloc(size_t(trozo)));
    if (!p) break;
    trozos.push_back(p);
  }
  gLista = false;
  try {
    std::thread([trozos, trozo] {
      const long pagina = sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096;
      for (char* p : trozos) {
        for (qint64 i = 0; i < trozo; i += pagina) static_cast<volatile char*>(p)[i] = 0;
      }
      for (char* p : trozos) std::free(p);
      gLista = true;
    }).detach();
  } catch (const std::exception&) {
    // No thread to spare: the pictures take their pages as they come.
    for (char* p : trozos) std::free(p);
    gLista = true;
  }
#else
  (void)pixeles;
  (void)pantallas;
#endif
}

}  // namespace plataforma
