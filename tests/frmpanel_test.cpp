// The settings panel and the category lists as the desk uses them: entry 10
// prepares the panel behind the level-2 code; it opens without its save
// button, which the first key shows; the language and time boxes open their
// pickers instead of taking keys; the interval snaps on leaving its box; a
// save with two different passwords keeps the panel open (frame 35), equal
// ones close it (frame 32); the same folder chosen with its final separator
// is no move; the category buttons open the list editor, whose add, remove,
// clear, close and save reach the table and mark the panel changed.
#include <gtest/gtest.h>

#include <QTest>

#include "core/clave.h"
#include "core/frmcerrando.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/frmtextbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "records/frmlists.h"
#include "records/frmpanel.h"
#include "records/globales.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/registros_prueba.h"

namespace {

class PanelAjustes : public VentanaDeRegistros {
 protected:
  void SetUp() override {
    VentanaDeRegistros::SetUp();
    frmTextBox::OlvidarRegistros();
    base_.Ejecutar("UPDATE tblConfig SET valorN = 100 WHERE Ref = 'prcatsserv';"
                   "INSERT INTO tblCatsServ (id, Descripcion) VALUES (1, 'Color'), (2, 'Corte');"
                   "INSERT INTO tblEmpleados (id, Nombre, nick, servdisp) VALUES ('1', 'Ana', 'Ani', 'Color');");
  }
  void TearDown() override {
    VentanaDeRegistros::TearDown();
    frmTextBox::OlvidarRegistros();
  }
  // What entry 10 prepares, shown as the granted code shows it.
  frmPanel& Abrir() {
    plataforma::Forma* f = frmPrincipal::Enlace().prepararPanel();
    EXPECT_EQ(f->Name(), "frmPanel");
    FuncGrales::MostrarForm(*f);
    return static_cast<frmPanel&>(*f);
  }
  static frmPanel& P() { return plataforma::Ventana<frmPanel>(); }
  static frmLists& L() { return plataforma::Ventana<frmLists>(); }
  static QString Mascara(plataforma::Forma& f) { return f.SFBotonera->GetVariable("enables"); }
  static void Escribir(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    QTest::keyClicks(caja, texto);
  }
};

TEST_F(PanelAjustes, AbreConLosValoresGuardadosSinGuardarYLaPrimeraTeclaLoMuestra) {
  base_.Ejecutar("UPDATE tblFHt SET HInicial = '08:00:00', Hfinal = '20:00:00', intervalo = 30;"
                 "UPDATE tblConfig SET valorN = 21 WHERE Ref = 'impuesto';");
  frmPanel& p = Abrir();
  ASSERT_TRUE(EsperarHasta([&] { return !p.SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(p.lblTitulo->text(), "Panel de Configuración");
  EXPECT_EQ(p.SFBotonera->GetVariable("titulos"), "Cancelar,Aceptar,Servicios,Productos,Empleados,Reparar Datos");
  // The main menu's entry installs the data repair: its button is drawn;
  // save is not, yet.
  EXPECT_TRUE(bool(registros::RepararDatos));
  EXPECT_EQ(Mascara(p), "1,0,1,1,1,1");
  const std::pair<int, const char*> cajas[] = {{0, "Español"}, {1, "08:00:00"}, {2, "20:00:00"},
                                               {3, "30"},      {4, ""},         {5, ""},
                                               {7, "21"}};
  for (const auto& [i, texto] : cajas) EXPECT_EQ(p.Text1(i)->text(), texto) << i;
  EXPECT_EQ(p.Text1(6)->text(), CarpetaDatos);
  GuardarCaptura(&p, "panel_configuracion");

  // A key in the tax box: digits pass, letters do not; the save button shows.
  Escribir(p.Text1(7), "a5");
  EXPECT_EQ(p.Text1(7)->text(), "215");
  EXPECT_EQ(Mascara(p), "1,1,1,1,1,1");

  // A key in the language or a time box opens its picker, the box emptied
  // and remembered.
  Escribir(p.Text1(0), "x");
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(p.Text1(0)->text(), "");
  EXPECT_EQ(TextoAnterior, "Español");
  EXPECT_EQ(CtrlDestino.data(), p.Text1(0));
}

TEST_F(PanelAjustes, ElIntervaloSeAjustaAlSalirDeSuCaja) {
  frmPanel& p = Abrir();
  p.Text1(3)->setFocus();
  p.Text1(3)->selectAll();
  QTest::keyClicks(p.Text1(3), "44");
  p.Text1(7)->setFocus();
  EXPECT_EQ(p.Text1(3)->text(), "30");
  // Not a number: the interval it had.
  p.Text1(3)->setFocus();
  p.Text1(3)->selectAll();
  QTest::keyClicks(p.Text1(3), "zz");
  p.Text1(7)->setFocus();
  EXPECT_EQ(p.Text1(3)->text(), "15");
}

TEST_F(PanelAjustes, ClavesDistintasDejanElPanelAbiertoEIgualesLoCierran) {
  const QString antes = Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'");
  frmPanel& p = Abrir();
  p.Text1(7)->setText("10");
  Escribir(p.Text1(4), "4321");
  Escribir(p.Text1(5), "4322");
  p.SFBotonera->Enviar("1");
  EXPECT_EQ(Mensaje(), 35);
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "10");
  EXPECT_EQ(Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'"), antes);

  QTest::keyClick(P().Text1(5), Qt::Key_Backspace);
  QTest::keyClick(P().Text1(5), Qt::Key_1);
  P().SFBotonera->Enviar("1");
  EXPECT_FALSE(plataforma::EstaCargada<frmPanel>() && P().isVisible());
  EXPECT_EQ(Mensaje(), 32);
  EXPECT_TRUE(Clave::VerificarAdministrador("4321", Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'")));
}

TEST_F(PanelAjustes, LaMismaCarpetaElegidaNoEsUnaMudanzaYOtraSi) {
  frmPanel& p = Abrir();
  p.SFBotonera->Enviar("C3");
  ASSERT_TRUE(p.CommonDialog1);
  EXPECT_EQ(p.Text1(6)->text(), "");
  // The dialog hands back the data.mdb of the same folder: the box gets the
  // folder with its final separator, and the save moves nothing.
  p.CommonDialog1->selectFile(base_.Carpeta() + "/data.mdb");
  QMetaObject::invokeMethod(p.CommonDialog1.data(), "accept");
  EXPECT_TRUE(p.Text1(6)->text().endsWith("\\"));
  p.SFBotonera->Enviar("1");
  EXPECT_EQ(Mensaje(), 32);
  EXPECT_EQ(plataforma::Ventana<frmCerrando>().CambioPathBD, "");

  // Another folder is handed to the shutdown.
  QTemporaryDir otra;
  frmPanel& q = Abrir();
  q.SFBotonera->Enviar("C3");
  ASSERT_TRUE(q.CommonDialog1);
  q.CommonDialog1->reject();
  EXPECT_EQ(q.Text1(6)->text(), CarpetaDatos);
  q.CarpetaElegida(otra.path() + "/data.mdb");
  q.SFBotonera->Enviar("1");
  EXPECT_EQ(Mensaje(), 32);
  EXPECT_EQ(plataforma::Ventana<frmCerrando>().CambioPathBD, rutas::DePrograma(otra.path()) + "\\");

  // A folder QZ.ini cannot name is refused before anything is saved.
  frmPanel& r = Abrir();
  r.Text1(7)->setText("7");
  r.CarpetaElegida(otra.path() + "/日本/data.mdb");
  r.SFBotonera->Enviar("1");
  EXPECT_EQ(Mensaje(), frmPanel::kFrameCarpetaInvalida);
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "21");
  EXPECT_EQ(plataforma::Ventana<frmCerrando>().CambioPathBD, rutas::DePrograma(otra.path()) + "\\");
}

TEST_F(PanelAjustes, LaListaDeCategoriasAgregaQuitaCierraYGuarda) {
  frmPanel& p = Abrir();
  p.SFBotonera->Enviar("2");
  ASSERT_EQ(Arriba(), "frmLists");
  ASSERT_TRUE(EsperarHasta([] { return !L().SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(L().Clase(), Categorias::Clase::Servicios);
  EXPECT_EQ(L().Label1(0)->text(), "Categorías de Servicios");
  EXPECT_EQ(L().SFBotonera->GetVariable("titulos"), "Agregar,Vaciar,Aceptar,Cancelar,Eliminar");
  EXPECT_EQ(Mascara(L()), "1,1,1,1,0");
  ASSERT_EQ(L().List1->count(), 2);
  GuardarCaptura(&L(), "listas_categorias");

  // Add through the value dialog; close discards it.
  L().SFBotonera->Enviar("0");
  ASSERT_EQ(Arriba(), "frmTextBox");
  EXPECT_EQ(Mascara(L()), "1,1,1,1,1");
  plataforma::Ventana<frmTextBox>().Text1->setText("Uñas");
  plataforma::Ventana<frmTextBox>().SFBotonera->Enviar("1");
  ASSERT_EQ(Arriba(), "frmLists");
  EXPECT_EQ(L().List1->item(2)->text(), "Uñas");
  L().SFBotonera->Enviar("3");
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT group_concat(Descripcion) FROM tblCatsServ"), "Color,Corte");
  EXPECT_EQ(PanelHuboCambios, 0);

  // Reopened: the table only. Remove with nothing selected does nothing;
  // remove the selected line, add one, save.
  p.SFBotonera->Enviar("2");
  ASSERT_EQ(L().List1->count(), 2);
  L().List1->clearSelection();
  L().SFBotonera->Enviar("4");
  EXPECT_EQ(L().List1->count(), 2);
  L().List1->setCurrentRow(0);
  L().SFBotonera->Enviar("4");
  L().SFBotonera->Enviar("0");
  plataforma::Ventana<frmTextBox>().Text1->setText("Uñas");
  plataforma::Ventana<frmTextBox>().SFBotonera->Enviar("1");
  L().SFBotonera->Enviar("2");
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT group_concat(id || ':' || Descripcion) FROM tblCatsServ"), "101:Corte,102:Uñas");
  EXPECT_EQ(Uno("SELECT servdisp FROM tblEmpleados"), "-");
  EXPECT_EQ(PanelHuboCambios, 1);
  EXPECT_EQ(Mascara(p), "1,1,1,1,1,1");

  // With the panel marked changed, leaving it saves it.
  p.SFBotonera->Enviar("0");
  EXPECT_EQ(Mensaje(), 32);
}

TEST_F(PanelAjustes, UnGuardadoDeLaListaQueFallaLaDejaAbiertaConSusLineas) {
  base_.Ejecutar("CREATE TRIGGER falla BEFORE INSERT ON tblCatsServ WHEN NEW.Descripcion = 'Roto' "
                 "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
  frmPanel& p = Abrir();
  p.SFBotonera->Enviar("2");
  L().List1->addItem("Roto");
  L().SFBotonera->Enviar("2");
  EXPECT_EQ(Mensaje(), 28);
  EXPECT_EQ(Arriba(), "frmLists");
  EXPECT_EQ(L().List1->count(), 3);
  EXPECT_EQ(Uno("SELECT group_concat(Descripcion) FROM tblCatsServ"), "Color,Corte");
  EXPECT_EQ(PanelHuboCambios, 0);
}

TEST_F(PanelAjustes, LaReparacionInstaladaTieneSuBoton) {
  int reparaciones = 0;
  registros::RepararDatos = [&] { ++reparaciones; };
  frmPanel& p = Abrir();
  ASSERT_TRUE(EsperarHasta([&] { return !p.SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(Mascara(p), "1,0,1,1,1,1");
  p.SFBotonera->Enviar("5");
  EXPECT_EQ(reparaciones, 1);
  EXPECT_EQ(Arriba(), "frmPanel");
}

}  // namespace
