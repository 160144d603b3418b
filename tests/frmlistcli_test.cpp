// The client list: its toolbar and grid, a search at every write of a prefix
// box (the opener's writes included), a search that finds nobody keeping
// the grid, a row clicked into the boxes without searching, accept writing
// the opener's boxes (never a window that was unloaded) and telling the
// ticket-opening window when all four are filled.
#include "records/frmlistcli.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "records/globales.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class ListaCli : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    base_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES "
        "('1', 'María', 'Pérez', '555-1234'), ('2', 'Mario', 'Gómez', '555-9999'),"
        "('3', 'Marta', 'Pérez', '444-0000'), ('4', 'Ana', 'Ruiz', '555-1000')");
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    opener_ = &plataforma::Ventana<Demo<3>>();
    for (int i = 0; i < 4; ++i) destinos_[i] = new QLineEdit(opener_);
    PilaVentanas::MostrarForm(*opener_);
  }
  void TearDown() override { LimpiarVentanas(); }
  static frmListCli& L() { return plataforma::Ventana<frmListCli>(); }
  // An opener sets the targets, opens the list and writes its texts into it.
  void Abrir(const QString& n = {}, const QString& a = {}, const QString& t = {}) {
    L().ctrlId = destinos_[0];
    L().ctrlNom = destinos_[1];
    L().ctrlApe = destinos_[2];
    L().ctrlTel = destinos_[3];
    PilaVentanas::MostrarForm(L());
    L().Text1(1)->setText(n);
    L().Text1(2)->setText(a);
    L().Text1(3)->setText(t);
  }
  static QStringList Grilla() {
    QStringList r;
    plataforma::Grilla& g = *L().MSFlexGrid1;
    for (int f = 1; f < g.Rows(); ++f) r << g.TextMatrix(f, 0);
    return r;
  }
  static void Clic(int fila) {
    plataforma::Grilla& g = *L().MSFlexGrid1;
    auto* vista = g.findChildren<QTableView*>().first();
    const QRect r = vista->visualRect(g.Modelo()->index(fila, 1));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, r.center());
  }
  BaseDatosPrueba base_;
  Demo<3>* opener_ = nullptr;
  QLineEdit* destinos_[4] = {};
};

TEST_F(ListaCli, AbreConSuBotoneraYSuGrillaSinDatos) {
  Abrir();
  Asentar();
  auto* peli = static_cast<PeliBotonera*>(L().SFBotonera);
  EXPECT_EQ(peli->GetVariable("titulos"), "Aceptar,Cancelar");
  EXPECT_EQ(peli->GetVariable("x"), "280,380");
  EXPECT_EQ(peli->GetVariable("y"), "46,46");
  EXPECT_EQ(peli->GetVariable("enables1"), "0,1");
  EXPECT_EQ(peli->GetVariable("Ctitulos"), "Cmb1");
  EXPECT_EQ(peli->GetVariable("Cenables1"), "0");
  EXPECT_EQ(L().lblTitulo->text(), "Lista de Clientes");
  plataforma::Grilla& g = *L().MSFlexGrid1;
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_EQ((QStringList{g.TextMatrix(0, 0), g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3)}),
            (QStringList{"ID", "Nombre", "Apellido", "Teléfono"}));
  EXPECT_EQ(g.ColWidth(0), 1000);
  EXPECT_EQ(g.ColWidth(3), 7905 - 6266);
  EXPECT_EQ(Grilla(), QStringList{""});  // no search ran: no client shown
  EXPECT_FALSE(L().Text1(0)->isEnabled());
  EXPECT_EQ(L().Label1(3)->text(), "ID");
}

TEST_F(ListaCli, CadaEscrituraBuscaYUnaBusquedaSinResultadosDejaLaGrilla) {
  Abrir("mar", "pér", "");
  EXPECT_EQ(Grilla(), (QStringList{"1", "3"}));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmlistcli_1024");
  // Widened by the user: every keystroke searches again.
  L().Text1(2)->clear();
  EXPECT_EQ(Grilla(), (QStringList{"1", "2", "3"}));
  QTest::keyClicks(L().Text1(1), "x");
  EXPECT_EQ(Grilla(), (QStringList{"1", "2", "3"}));
  // Only digits and the point in the phone; Delete never deletes.
  int pitidos = 0;
  CajasTexto::FijarPitido([&] { ++pitidos; });
  QTest::keyClicks(L().Text1(3), "5a5");
  EXPECT_EQ(L().Text1(3)->text(), "55");
  EXPECT_EQ(pitidos, 1);
  CajasTexto::FijarPitido(nullptr);
  L().Text1(3)->setCursorPosition(0);
  QTest::keyClick(L().Text1(3), Qt::Key_Delete);
  EXPECT_EQ(L().Text1(3)->text(), "55");
  // The appointment card searches with its own texts, the boxes empty.
  L().Busqueda("", "", "555-1");
  EXPECT_EQ(Grilla(), (QStringList{"4", "1"}));
}

TEST_F(ListaCli, UnaFilaTocadaPasaALasCajasYAceptarLaEntrega) {
  int completos = 0;
  auto& creaTicket = plataforma::Ventana<Demo<4>>();
  registros::ListaCliCompleta.Registrar(&creaTicket, [&] { ++completos; });
  Abrir("ma", "", "");
  ASSERT_EQ(Grilla(), (QStringList{"1", "2", "3"}));
  Clic(2);
  EXPECT_EQ(L().Text1(0)->text(), "2");
  EXPECT_EQ(L().Text1(1)->text(), "Mario");
  EXPECT_EQ(L().Text1(3)->text(), "555-9999");
  // Copying the row searched nothing: the grid is as it was.
  EXPECT_EQ(Grilla(), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(static_cast<PeliBotonera*>(L().SFBotonera)->GetVariable("enables1"), "1,1");
  L().SFBotonera->Enviar(frmListCli::Orden::kAceptar);
  EXPECT_EQ(destinos_[0]->text(), "2");
  EXPECT_EQ(destinos_[1]->text(), "Mario");
  EXPECT_EQ(destinos_[2]->text(), "Gómez");
  EXPECT_EQ(destinos_[3]->text(), "555-9999");
  EXPECT_EQ(completos, 1);
  EXPECT_FALSE(plataforma::EstaCargada<frmListCli>());
  EXPECT_EQ(Arriba(), "frmDemo3");

  // A box emptied by hand: written as it is, and the ticket window not told.
  Abrir("ana", "", "");
  Clic(1);
  L().Text1(3)->clear();
  L().SFBotonera->Enviar(frmListCli::Orden::kAceptar);
  EXPECT_EQ(destinos_[0]->text(), "4");
  EXPECT_EQ(destinos_[3]->text(), "");
  EXPECT_EQ(completos, 1);

  // Close leaves the targets alone.
  Abrir("mar", "", "");
  Clic(1);
  L().SFBotonera->Enviar(frmListCli::Orden::kCancelar);
  EXPECT_EQ(destinos_[0]->text(), "4");
}

TEST_F(ListaCli, NoEscribeEnUnaVentanaQueSeDescargo) {
  Abrir("ana", "", "");
  Clic(1);
  QLineEdit* suelta = destinos_[0];
  opener_->Descargar();
  L().SFBotonera->Enviar(frmListCli::Orden::kAceptar);
  EXPECT_EQ(suelta->text(), "");
  EXPECT_FALSE(plataforma::EstaCargada<frmListCli>());
}

TEST_F(ListaCli, SeVeAMilNovecientosVeinte) {
  LimpiarVentanas();
  PantallaDePrueba(1920, 1080);
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  opener_ = &plataforma::Ventana<Demo<3>>();
  for (int i = 0; i < 4; ++i) destinos_[i] = new QLineEdit(opener_);
  PilaVentanas::MostrarForm(*opener_);
  Abrir("", "", "5");
  EXPECT_EQ(Grilla().size(), 3);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmlistcli_1920");
  for (int i = 0; i < 4; ++i) {
    QLineEdit* t = L().Text1(i);
    EXPECT_GE(t->height(), t->fontMetrics().height());
  }
}

// A long list shows its first page; scrolling towards its end adds the next
// ones, in order, until every client is shown; a new search starts again
// from the top.
TEST_F(ListaCli, LaListaLargaCreceAlDesplazarse) {
  base_.Ejecutar(
      "WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 239) "
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) "
      "SELECT i, 'Cliente ' || substr('000' || i, -3), 'Apellido', '600-' || i FROM n");
  Abrir();
  Asentar();
  L().Busqueda("", "", "");
  plataforma::Grilla& g = *L().MSFlexGrid1;
  ASSERT_EQ(g.Rows(), busqueda::kPagina + 1);
  EXPECT_EQ(g.TextMatrix(1, 1), "Ana");
  EXPECT_EQ(g.TextMatrix(2, 1), "Cliente 010");
  // The middle of the first page: nothing more yet.
  Asentar();
  g.SetTopRow(30);
  EXPECT_EQ(g.TopRow(), 30);
  EXPECT_EQ(g.Rows(), busqueda::kPagina + 1);
  for (int pagina = 2; pagina <= 3; ++pagina) {
    Asentar();
    g.SetTopRow(g.Rows() - 1);
    EXPECT_EQ(g.Rows(), std::min(pagina * busqueda::kPagina, 234) + 1) << pagina;
  }
  QStringList esperados{"4"};
  for (int i = 10; i < 240; ++i) esperados << QString::number(i);
  esperados << "1"
            << "2"
            << "3";
  EXPECT_EQ(Grilla(), esperados);
  EXPECT_FALSE(L().MasClientes());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmlistcli_final_lista");
  EXPECT_EQ(g.ColorDeFondo(233, 0), 0x808080u);
  EXPECT_EQ(g.ColorDeFondo(234, 0), 0xC0C0C0u);
  // A new search: its first page, from the top.
  L().Busqueda("cliente 1", "", "");
  EXPECT_EQ(g.Rows(), busqueda::kPagina + 1);
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_EQ(g.TextMatrix(1, 1), "Cliente 100");
}

}  // namespace
