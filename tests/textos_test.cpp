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

// A file made before a set of new messages (the update's downloads, what
// "Salir" says of a backup it could not make, why a proxy cannot be used
// when nothing of its address is shown, what is wrong with an address that
// cannot be read) takes them once, at its first start, each in both
// languages; a row of one of their numbers already there stays as it was.
TEST(Textos, UnaBaseAnteriorRecibeLosTextosNuevos) {
  const auto numeros = [](int desde, int hasta) {
    QList<int> n;
    for (int i = desde; i <= hasta; ++i) n << i;
    return n;
  };
  struct Caso {
    const char* marca;   // the view that says the file has them
    QList<int> numeros;  // their numbers
  } casos[] = {{"vTextosProxy1", numeros(4321, 4342)},
               {"vTextosRespaldo1", numeros(4350, 4357)},
               {"vTextosProxy2", numeros(4343, 4344)},
               {"vTextosProxy3", numeros(4345, 4349) << 4358},
               {"vTextosProxy4", numeros(4359, 4366)}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.marca);
    QStringList lista;
    for (int n : c.numeros) lista << QString::number(n);
    const QString en = lista.join(u',');
    const QString marca = QString::fromLatin1(c.marca);
    BaseDatosPrueba base;
    base.Ejecutar(QStringLiteral("DROP VIEW %1; DELETE FROM tblIdioma WHERE Codigo IN (%2);").arg(marca, en));
    ASSERT_TRUE(base.Reabrir());
    EXPECT_EQ(
        FilasDe(
            QStringLiteral("SELECT COUNT(*) FROM tblIdioma WHERE Codigo IN (%1) AND Esp <> '' AND Eng <> ''").arg(en)),
        QStringList{QString::number(c.numeros.size())});
    // Taken once: a row the desk's file holds already stays as it is.
    const int propio = c.numeros.first();
    base.Ejecutar(QStringLiteral("DROP VIEW %1; UPDATE tblIdioma SET Esp = 'propio', Eng = 'own' WHERE Codigo = %2;")
                      .arg(marca)
                      .arg(propio));
    ASSERT_TRUE(base.Reabrir());
    EXPECT_EQ(FilasDe(QStringLiteral("SELECT Esp || '|' || Eng FROM tblIdioma WHERE Codigo = %1").arg(propio)),
              QStringList{"propio|own"});
  }
}

}  // namespace
