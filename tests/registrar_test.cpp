// The component registrar: every library of the list tried in its order from
// one folder, the missing, broken, entry-less and failing ones passed over
// with a line each; a folder that cannot be used ends it with one message and
// a non-zero exit.
#include "setup/registrar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Module1::Estado;

// getline drops the final newline without adding an empty entry, so 42 newline-ended lines give a
// size of 42.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

class Registrar : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name give each test its own folder, which is emptied first in
    // case an earlier run left it behind.
    carpeta_ =
        fs::temp_directory_path() / ("fendrix_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    llamadas_ = carpeta_ / "llamadas.txt";
    // Llamadas reads this file back; the expected contents are the names of the libraries whose
    // entry was called, in order.
    setenv("FENDRIX_PRUEBA_LOG", llamadas_.c_str(), 1);
    // Some of the list, each of a kind; the rest is missing.
    Poner(COMPONENTE_REGISTRA, "ASYCFILT.DLL");
    Poner(COMPONENTE_SIN_ENTRADA_ARCHIVO, "COMCAT.DLL");
    Poner(COMPONENTE_FALLA, "dao360.dll");
    Poner(COMPONENTE_LANZA_ARCHIVO, "msinet.OCX");
    Poner(COMPONENTE_REGISTRA, "Unzip32.dll");
    Poner(COMPONENTE_REGISTRA, "WINSKES.DLL");
    // This file exists but is not a library, so loading it cannot succeed.
    std::ofstream(carpeta_ / "Pad.ocx") << "no es una biblioteca";
  }
  void TearDown() override {
    // The variable and the folder are removed, so neither carries over to the next test.
    unsetenv("FENDRIX_PRUEBA_LOG");
    fs::remove_all(carpeta_);
  }
  void Poner(const char* biblioteca, const char* nombre) { fs::copy_file(biblioteca, carpeta_ / nombre); }
  // If the file was never written, the stream reads nothing and the result is empty.
  std::vector<std::string> Llamadas() {
    std::ifstream in(llamadas_);
    std::stringstream s;
    s << in.rdbuf();
    return Lineas(s.str());
  }
  fs::path carpeta_, llamadas_;
};

TEST_F(Registrar, CadaBibliotecaEnSuOrdenYLasQueNoSirvenSePasanPorAlto) {
  std::ostringstream log;
  // Returns one Resultado for each name in the list, whether or not that file is in the folder.
  const std::vector<Module1::Resultado> r = Module1::RegistrarComponentes(carpeta_, log);
  ASSERT_EQ(r.size(), 42u);
  struct Caso {
    std::size_t n;
    Estado estado;
    std::int32_t codigo;
  } casos[] = {{1, Estado::Registrado, 0},           {2, Estado::NoCargado, 0},  {4, Estado::SinEntrada, 0},
               {6, Estado::Registrado, -2147467259}, {17, Estado::Fallo, 0},     {33, Estado::NoCargado, 0},
               {37, Estado::Registrado, 0},          {42, Estado::Registrado, 0}};
  // The case numbers count from 1, so each one indexes n - 1. A non-zero code at 6 is still
  // Registrado, so the code returned is recorded but not judged.
  for (const Caso& c : casos) {
    EXPECT_EQ(r[c.n - 1].archivo, Module1::Componentes()[c.n - 1]);
    EXPECT_EQ(r[c.n - 1].estado, c.estado) << c.n;
    EXPECT_EQ(r[c.n - 1].codigo, c.codigo) << c.n;
  }
  int registrados = 0;
  for (const auto& x : r) registrados += x.estado == Estado::Registrado;
  // The four are 1, 6, 37 and 42. msinet.OCX at 17 is called but ends as Fallo, which is why there
  // are five calls.
  EXPECT_EQ(registrados, 4);
  // The entries were called in the list's order, the failing one included.
  EXPECT_EQ(Llamadas(),
            (std::vector<std::string>{"ASYCFILT.DLL", "dao360.dll", "msinet.OCX", "Unzip32.dll", "WINSKES.DLL"}));
  // One line per library, in order.
  const std::vector<std::string> l = Lineas(log.str());
  ASSERT_EQ(l.size(), 42u);
  EXPECT_EQ(l[0], "1 ASYCFILT.DLL: registrado (resultado 0)");
  EXPECT_EQ(l[3], "4 COMCAT.DLL: no tiene DllRegisterServer, se pasa por alto");
  EXPECT_EQ(l[5], "6 dao360.dll: registrado (resultado -2147467259)");
  EXPECT_EQ(l[16], "17 msinet.OCX: falló al registrarse, se pasa por alto (registro roto)");
  // rfind(prefix, 0) == 0 tests only the start of the line, because the loader's reason follows
  // it.
  EXPECT_EQ(l[1].rfind("2 Calqzv2.ocx: no se pudo cargar, se pasa por alto (", 0), 0u) << l[1];
  EXPECT_EQ(l[41], "42 WINSKES.DLL: registrado (resultado 0)");
}

TEST_F(Registrar, LaListaVaEnOrdenAlfabeticoSinMirarMayusculas) {
  const std::vector<std::string>& c = Module1::Componentes();
  ASSERT_EQ(c.size(), 42u);
  const auto minus = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  // The places of the program's own run-time libraries aside, as always.
  for (std::size_t i = 1; i < c.size(); ++i) {
    // Pair i compares c[i-1] with c[i], so position 27 (counting from 1) is exempt from both its
    // neighbours, and positions 37 to 42 are not compared with one another.
    if (i == 26 || i == 27 || (i >= 37 && i <= 41)) continue;
    EXPECT_LT(minus(c[i - 1]), minus(c[i])) << c[i - 1] << " / " << c[i];
  }
  EXPECT_EQ(c.front(), "ASYCFILT.DLL");
  EXPECT_EQ(c[36], "Unzip32.dll");
  EXPECT_EQ(c.back(), "WINSKES.DLL");
}

// A missing folder and a relative path both return 2 and print one error line. Nothing goes to the
// log and no entry is called.
TEST_F(Registrar, UnaCarpetaQueNoSirveEsUnMensajeYUnaSalidaDeError) {
  struct Caso {
    std::string carpeta;
    std::string mensaje;
  } casos[] = {
      {(carpeta_ / "no_existe").string(),
       "No existe la carpeta de componentes " + (carpeta_ / "no_existe").string() + ": no se registró nada.\n"},
      {"relativa/componentes", "La carpeta de componentes debe darse con su ruta completa: relativa/componentes\n"},
  };
  for (const Caso& c : casos) {
    std::ostringstream log, errores;
    std::string arg = c.carpeta;
    // argv is laid out as main receives it, ending in a null; arg owns the writable buffer.
    char* argv[] = {const_cast<char*>("fendrix"), arg.data(), nullptr};
    EXPECT_EQ(Module1::Main(2, argv, log, errores), 2);
    EXPECT_EQ(errores.str(), c.mensaje);
    EXPECT_EQ(log.str(), "");
  }
  EXPECT_TRUE(Llamadas().empty());
}

TEST_F(Registrar, ElProgramaSaleConCeroTrasRecorrerLaListaYConDosSinCarpeta) {
  const std::string salida = (carpeta_ / "salida.txt").string();
  const std::string errores = (carpeta_ / "errores.txt").string();
  const auto correr = [&](const std::string& carpeta) {
    // The paths are single-quoted so spaces survive the shell, and the redirections truncate both
    // files on every run.
    const std::string cmd = std::string("'") + FENDRIX + "' '" + carpeta + "' >'" + salida + "' 2>'" + errores + "'";
    const int st = std::system(cmd.c_str());
    // An exit by signal maps to -1, which matches neither 0 nor 2.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  };
  const auto leer = [](const std::string& ruta) {
    std::ifstream in(ruta);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  EXPECT_EQ(correr(carpeta_.string()), 0);
  EXPECT_EQ(Lineas(leer(salida)).size(), 42u);
  EXPECT_EQ(leer(errores), "");
  EXPECT_EQ(Llamadas().size(), 5u);
  // The folder "falta" does not exist, so the run stops with 2, one error line and empty output.
  EXPECT_EQ(correr((carpeta_ / "falta").string()), 2);
  EXPECT_EQ(leer(salida), "");
  EXPECT_EQ(Lineas(leer(errores)).size(), 1u);
}

}  // namespace
