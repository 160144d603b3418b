/*
 * Loads each library in a list from one absolute folder with dlopen, calls its registration entry
 * when it has one, and records a Resultado plus one numbered log line per library. The folder is
 * checked before any library is loaded, and a bad folder is reported as ErrorCarpeta. A failure
 * with one library never stops the walk. Main takes the folder from its one optional argument or
 * from kCarpetaComponentes, and turns a folder error into exit code 2.
 */
#include "setup/registrar.h"

#include <dlfcn.h>

#include <exception>
#include <system_error>

namespace Module1 {

// Built once, on the first call; Main and RegistrarComponentes' default argument share this one
// vector.
const std::vector<std::string>& Componentes() {
  // In alphabetical order, letter case ignored, as they have always been
  // registered; the program's own run-time libraries keep the places of the
  // run time's (27, and 38 to 41).
  static const std::vector<std::string> lista = {
      "ASYCFILT.DLL",    "Calqzv2.ocx",        "CMDLGES.DLL",     "COMCAT.DLL",      "Comdlg32.ocx",
      "dao360.dll",      "dijpg.dll",          "expsrv.dll",      "Flash10b.ocx",    "FLXGDES.DLL",
      "INETES.DLL",      "mci32.ocx",          "MCIES.DLL",       "MSCOMES.DLL",     "MSCOMM32.OCX",
      "msflxgrd.ocx",    "msinet.OCX",         "msjet40.dll",     "msjint40.dll",    "msjro.dll",
      "msjter40.dll",    "msjtes40.dll",       "msrd2x40.dll",    "msrd3x40.dll",    "msrepl40.dll",
      "MSSTDFMT.DLL",    "libQt6Widgets.so.6", "mswdat10.dll",    "mswinsck.ocx",    "mswstr10.dll",
      "OLEAUT32.DLL",    "OLEPRO32.DLL",       "Pad.ocx",         "STDFTES.DLL",     "SYSINES.DLL",
      "SYSINFO.OCX",     "Unzip32.dll",        "libsqlite3.so.0", "libQt6Core.so.6", "libQt6Gui.so.6",
      "libsodium.so.23", "WINSKES.DLL",
  };
  return lista;
}

namespace {

Resultado Registrar(const std::filesystem::path& carpeta, const std::string& archivo) {
  Resultado r;
  r.archivo = archivo;
  // Always the full path: a bare name would let the loader look elsewhere.
  const std::string ruta = (carpeta / archivo).string();
  // RTLD_NOW resolves every symbol at load time, so a library with unresolved dependencies fails
  // here as NoCargado rather than inside its entry.
  void* lib = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = dlerror();
    r.estado = Estado::NoCargado;
    // dlerror can return null, so a fixed text stands in for the reason.
    r.detalle = e ? e : "no se pudo cargar";
    return r;
  }
  // Clears any leftover error so that a later dlerror would report only dlsym's.
  dlerror();
  auto entrada = reinterpret_cast<EntradaRegistro>(dlsym(lib, kEntrada));
  if (!entrada) {
    // The library stays loaded here too, and detalle is left empty.
    r.estado = Estado::SinEntrada;
    return r;
  }
  try {
    // codigo is set only when the entry returns, so a Fallo keeps 0.
    r.codigo = entrada();
    r.estado = Estado::Registrado;
  } catch (const std::exception& e) {
    r.estado = Estado::Fallo;
    r.detalle = e.what();
  } catch (...) {
    r.estado = Estado::Fallo;
    r.detalle = "error desconocido";
  }
  // The library stays loaded, as a registered one would.
  return r;
}

// n is the library's 1-based place in the list; flushing after each line keeps the log complete up
// to the last library, even if a later one ends the process.
void Escribir(std::ostream& log, std::size_t n, const Resultado& r) {
  log << n << ' ' << r.archivo << ": ";
  switch (r.estado) {
    case Estado::Registrado:
      log << "registrado (resultado " << r.codigo << ')';
      break;
    case Estado::NoCargado:
      log << "no se pudo cargar, se pasa por alto (" << r.detalle << ')';
      break;
    case Estado::SinEntrada:
      log << "no tiene " << kEntrada << ", se pasa por alto";
      break;
    case Estado::Fallo:
      log << "falló al registrarse, se pasa por alto (" << r.detalle << ')';
      break;
  }
  log << '\n';
  log.flush();
}

}  // namespace

std::vector<Resultado> RegistrarComponentes(const std::filesystem::path& carpeta, std::ostream& log,
                                            const std::vector<std::string>& lista) {
  if (!carpeta.is_absolute())
    throw ErrorCarpeta("La carpeta de componentes debe darse con su ruta completa: " + carpeta.string());
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be checked counts as missing.
  if (!std::filesystem::is_directory(carpeta, ec))
    throw ErrorCarpeta("No existe la carpeta de componentes " + carpeta.string() + ": no se registró nada.");
  std::vector<Resultado> resultados;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    resultados.push_back(Registrar(carpeta, lista[i]));
    Escribir(log, i + 1, resultados.back());
  }
  return resultados;
}

int Main(int argc, char** argv, std::ostream& log, std::ostream& errores) {
  if (argc > 2) {
    errores << "Uso: fendrix [carpeta de componentes]\n";
    return 2;
  }
  // A relative argument is taken as given and then rejected by RegistrarComponentes, giving 2.
  const std::filesystem::path carpeta = argc == 2 ? argv[1] : kCarpetaComponentes;
  try {
    RegistrarComponentes(carpeta, log);
  } catch (const ErrorCarpeta& e) {
    errores << e.what() << '\n';
    return 2;
  }
  return 0;
}

}  // namespace Module1
