// Fendrix, the component registrar: run once by the installer, it loads
// each library the program's installation needs, in a fixed order, from one
// folder, and calls the library's own registration entry when it has one. A
// library that is missing, cannot be loaded, has no entry or whose entry
// fails is passed over and the next one is tried. Every entry leaves one line
// in the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Module1 {

// The registration entry every library may export: no arguments, a 32-bit
// result (0 when registered) that the registrar writes down and does not act
// on.
inline constexpr const char* kEntrada = "DllRegisterServer";
using EntradaRegistro = std::int32_t (*)();

// The libraries, in the order they are registered.
const std::vector<std::string>& Componentes();

// What happened to one entry.
enum class Estado { Registrado, NoCargado, SinEntrada, Fallo };
struct Resultado {
  std::string archivo;
  Estado estado = Estado::NoCargado;
  std::int32_t codigo = 0;  // the entry's result, when it ran
  std::string detalle;      // why it was passed over
};

// The folder is missing, or not an absolute path: nothing is registered.
class ErrorCarpeta : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Registers every library of `lista` from `carpeta`, which must be an
// absolute path to an existing folder (ErrorCarpeta otherwise, before any
// library is touched). Writes one line per library to `log`.
std::vector<Resultado> RegistrarComponentes(const std::filesystem::path& carpeta, std::ostream& log,
                                            const std::vector<std::string>& lista = Componentes());

// The folder the installer puts the libraries in, when it names none.
inline constexpr const char* kCarpetaComponentes = "/usr/local/lib/tremalo/componentes";

// The program: fendrix [folder]. 0 once the list was walked, whatever each
// library did; 2 when the folder cannot be used (one line on `errores`).
int Main(int argc, char** argv, std::ostream& log, std::ostream& errores);

}  // namespace Module1
