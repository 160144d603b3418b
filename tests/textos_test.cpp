// The texts the desk reads are Spanish: each window's captions as the shipped
// database gives them, the grid's own caption, and a database made before
// them takes the mended texts when it is opened (a text a salon wrote itself
// stays), and the shutdown's words of a backup it could not make. The
// English notice of a missing connection names the program.
#include <gtest/gtest.h>

#include <QLabel>

#include "appointments/tfrmtablaturnos.h"
#include "core/frmprincipal.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "records/frmcli.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventana_demo.h"

namespace {

// The caption of the window's label whose Tag names text n (or whose name is
// the given one).
QString Rotulo(const QWidget* ventana, const QString& clave) {
  for (const QLabel* l : ventana->findChildren<QLabel*>())
    if (l->property("Tag").toString() == clave || l->objectName() == clave) return l->text();
  return QStringLiteral("(no está)");
}

struct Caso {
  std::function<plataforma::Forma*()> abrir;
  const char* clave;
  const char* texto;
};

plataforma::Forma* Fichas(int tipo) {
  frmCli* f = frmCli::PrepararDesdeMenu(tipo);
  PilaVentanas::MostrarForm(*f);
  return f;
}

TEST(Textos, LosRotulosSeLeenEnCastellano) {
  BaseDatosPrueba base;
  EmpezarSobrePrincipal();
  const auto clientes = [] { return Fichas(QString::fromLatin1(frmCli::Orden::kClientes).toInt()); };
  const auto servicios = [] { return Fichas(QString::fromLatin1(frmCli::Orden::kServicios).toInt()); };
  const auto empleados = [] { return Fichas(QString::fromLatin1(frmCli::Orden::kEmpleados).toInt()); };
  const auto panel = [] { return frmPrincipal::Enlace().prepararPanel(); };
  const auto grilla = []() -> plataforma::Forma* {
    TfrmTablaTurnos& g = plataforma::Ventana<TfrmTablaTurnos>();
    PilaVentanas::MostrarForm(g);
    return &g;
  };
  const Caso casos[] = {
      {clientes, "!399", "Datos principales:"},   {clientes, "!417", "Código postal:"},
      {clientes, "!352", "Registro de visitas:"}, {clientes, "!345", "Ausencias:"},
      {servicios, "!374", "Datos del servicio:"}, {empleados, "!409", "Estado:"},
      {empleados, "!429", "Contraseña:"},         {panel, "!648", "Ruta de la base de datos:"},
      {panel, "!530", "Idioma de la interfaz:"},  {grilla, "CaptionPad", "Desplazamiento"},
  };
  for (const Caso& c : casos) {
    plataforma::Forma* f = c.abrir();
    ASSERT_NE(f, nullptr) << c.clave;
    EXPECT_EQ(Rotulo(f, QString::fromLatin1(c.clave)), QString::fromUtf8(c.texto)) << c.clave;
    EmpezarSobrePrincipal();
  }
  EXPECT_EQ(Idioma.value(567), "La contraseña elegida ya está en uso. Por favor elija una distinta.");
  EXPECT_EQ(FilasDe("SELECT Eng FROM tblIdioma WHERE Codigo = 647"),
            QStringList{"You need an internet connection to use Tremalo."});
  LimpiarVentanas();
}

TEST(Textos, UnaBaseAnteriorRecibeLosTextosCorregidosAlAbrirse) {
  BaseDatosPrueba base;
  // As a file made before held them (without the mark that the mended texts
  // were taken); text 374 written by the salon itself.
  base.Ejecutar(
      "DROP VIEW vTextosMendados1;"
      "UPDATE tblIdioma SET Esp = 'Data Principal:' WHERE Codigo = 399;"
      "UPDATE tblIdioma SET Esp = 'BDD path:' WHERE Codigo = 648;"
      "UPDATE tblIdioma SET Esp = 'Servicio:' WHERE Codigo = 374;"
      "UPDATE tblIdioma SET Eng = 'You need an internet connection to use QZ' WHERE Codigo = 647;");
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(base.Reabrir());
    EXPECT_EQ(FilasDe("SELECT Codigo, Esp FROM tblIdioma WHERE Codigo IN (374, 399, 648) ORDER BY Codigo"),
              (QStringList{"374|Servicio:", "399|Datos principales:", "648|Ruta de la base de datos:"}));
    EXPECT_EQ(FilasDe("SELECT Eng FROM tblIdioma WHERE Codigo = 647"),
              QStringList{"You need an internet connection to use Tremalo."});
  }
}

// A file that took the earlier mended texts takes the ones added since, once;
// a text the salon writes afterwards stays.
TEST(Textos, UnaBaseQueYaTomoLosPrimerosTextosRecibeLosNuevos) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "DROP VIEW IF EXISTS vTextosMendados2;"
      "UPDATE tblIdioma SET Esp = 'No Shows:' WHERE Codigo = 345;");
  const auto reabrir = [&] { ASSERT_TRUE(base.Reabrir()); };
  reabrir();
  EXPECT_EQ(FilasDe("SELECT Esp FROM tblIdioma WHERE Codigo = 345"), QStringList{"Ausencias:"});
  base.Ejecutar("UPDATE tblIdioma SET Esp = 'Faltas:' WHERE Codigo = 345");
  reabrir();
  EXPECT_EQ(FilasDe("SELECT Esp FROM tblIdioma WHERE Codigo = 345"), QStringList{"Faltas:"});
}

// What "Salir" says of a backup it could not make, in words for a first
// backup and for a copy that failed while the database passed its check,
// reaches a file made before those words at its first start.
TEST(Textos, UnaBaseAnteriorRecibeLosTextosDeLaCopiaDeSeguridad) {
  BaseDatosPrueba base;
  base.Ejecutar("DROP VIEW vTextosRespaldo1; DELETE FROM tblIdioma WHERE Codigo BETWEEN 4350 AND 4357;");
  ASSERT_TRUE(base.Reabrir());
  EXPECT_EQ(FilasDe("SELECT Codigo FROM tblIdioma WHERE Codigo BETWEEN 4350 AND 4379 AND Esp <> '' AND Eng <> ''"),
            (QStringList{"4350", "4351", "4352", "4353", "4354", "4355", "4356", "4357"}));
}

}  // namespace
