// A library for the registrar's tests, built in several kinds: one that
// registers (appending the file name it was loaded under to the file
// FENDRIX_PRUEBA_LOG names) and answers COMPONENTE_RESULTADO, one that
// throws from its entry, and one without the entry.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern "C" {

#if defined(COMPONENTE_SIN_ENTRADA)
__attribute__((visibility("default"))) int OtraEntrada() { return 0; }
#else
__attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
  Dl_info info{};
  const char* propio = "?";
  if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) && info.dli_fname) {
    const char* barra = std::strrchr(info.dli_fname, '/');
    propio = barra ? barra + 1 : info.dli_fname;
  }
  if (const char* ruta = std::getenv("FENDRIX_PRUEBA_LOG")) {
    if (std::FILE* f = std::fopen(ruta, "a")) {
      std::fprintf(f, "%s\n", propio);
      std::fclose(f);
    }
  }
#if defined(COMPONENTE_LANZA)
  throw std::runtime_error("registro roto");
#else
  return COMPONENTE_RESULTADO;
#endif
}
#endif
}
