// The open-ticket board and the employee strip as the menu movie receives
// them: the variables in their order, then the play that redraws.
#include "sales/functicket_pantalla.h"

#include <gtest/gtest.h>

#include "core/globales_pantalla.h"
#include "platform/pelicula.h"
#include "tests/support/basedatos.h"

namespace {

using plataforma::Pelicula;

class Publicar : public ::testing::Test {
 protected:
  void SetUp() override { PeliMenu = &peli_; }
  void TearDown() override { PeliMenu = nullptr; }
  QStringList Llamadas() {
    QStringList r;
    for (const Pelicula::Llamada& l : peli_.Llamadas()) r << l.nombre;
    peli_.OlvidarLlamadas();
    return r;
  }
  BaseDatosPrueba base_;
  plataforma::PeliculaGrabadora peli_;
};

TEST_F(Publicar, SinTicketsSeMandaLaCuentaYLaTira) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, nick, Foto) VALUES ('1', 'ana', '\\fotos\\a.jpg')");
  FuncTicket::ActListaTickets("");
  EXPECT_EQ(Llamadas(),
            (QStringList{"canttkT", "canttk", "_root.fifu2", "Eids", "efoto", "Ecanservs", "_root.fifu12"}));
  EXPECT_EQ(peli_.GetVariable("canttkT"), "0");
  EXPECT_EQ(peli_.GetVariable("Eids"), "ana");
  EXPECT_EQ(peli_.GetVariable("Ecanservs"), "0");
}

TEST_F(Publicar, LosTicketsAbiertosEnSusSeisListas) {
  for (int t = 1; t <= 22; ++t)
    base_.Ejecutar(QStringLiteral("INSERT INTO tblFact (IdTReal, Item, status, NombCli, ApeCli, Descrip, Realizado, "
                                  "Color, Total, TotalComis, Emp, FotoAnt) VALUES (%1, 1, 1, 'Eva', 'Paz', 'Corte', 0, "
                                  "0, 21, 79, 'ana', '\\fotos\\Sistema\\NoPic.jpg')")
                       .arg(t));
  FuncTicket::ActListaTickets("");
  EXPECT_EQ(Llamadas(), (QStringList{"canttkT", "canttk", "id", "servicios", "nombre", "precios", "foto", "tckcolor",
                                     "_root.fifu2", "Eids", "efoto", "Ecanservs", "_root.fifu12"}));
  EXPECT_EQ(peli_.GetVariable("canttkT"), "22");
  EXPECT_EQ(peli_.GetVariable("canttk"), "20");  // the movie draws twenty at a time
  EXPECT_TRUE(peli_.GetVariable("id").startsWith("1::2::3::"));
  EXPECT_TRUE(peli_.GetVariable("precios").startsWith("100::100::"));
  // A strip that finds no employee shows no one, not what it showed before.
  FuncTicket::ActListaEmp("zz");
  EXPECT_EQ(Llamadas(), (QStringList{"Eids", "efoto", "Ecanservs", "_root.fifu12"}));
  EXPECT_EQ(peli_.GetVariable("Eids"), "");
}

}  // namespace
