// The movie host: a movie of the running program keeps no log of the calls
// made on it; a test that wants the conversation asks for it.
#include "platform/pelicula.h"

#include <gtest/gtest.h>

namespace {

using plataforma::Pelicula;

TEST(Pelicula, UnaPeliculaDelProgramaNoGuardaSusLlamadas) {
  Pelicula peli;
  for (int i = 0; i < 100000; ++i) {
    peli.SetVariable("hora", QString::number(i));
    peli.TPlay("_root.fifu5");
  }
  EXPECT_TRUE(peli.Llamadas().empty());
  EXPECT_FALSE(peli.Grabando());
  EXPECT_EQ(peli.GetVariable("hora"), "99999");  // the variables themselves are kept
}

TEST(Pelicula, LaPruebaQueLoPideVeLaConversacionEnOrden) {
  Pelicula peli;
  peli.SetVariable("antes", "1");
  peli.Grabar(true);
  peli.SetVariable("nuevaw", "1,2,3,4,frmCli");
  peli.TPlay("_root.fifu5");
  ASSERT_EQ(peli.Llamadas().size(), 2u);
  EXPECT_EQ(peli.Llamadas()[0].tipo, Pelicula::Llamada::Variable);
  EXPECT_EQ(peli.Llamadas()[0].nombre, "nuevaw");
  EXPECT_EQ(peli.Llamadas()[0].valor, "1,2,3,4,frmCli");
  EXPECT_EQ(peli.Llamadas()[1].tipo, Pelicula::Llamada::Play);
  EXPECT_EQ(peli.Llamadas()[1].nombre, "_root.fifu5");
  peli.Grabar(false);
  peli.TPlay("_root.fifu6");
  EXPECT_TRUE(peli.Llamadas().empty());

  // The stand-in movie of the tests records from the start.
  plataforma::PeliculaGrabadora grabadora;
  grabadora.TPlay("_root.fifu2");
  EXPECT_EQ(grabadora.Llamadas().size(), 1u);
}

}  // namespace
