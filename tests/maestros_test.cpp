// The one-row lookups of employees, services, days and language texts, with
// any text a user can type, and the routines tried on the same rows: the bar
// code reader's buffer, the folder of a photo and the event log's numbering.
#include "core/maestros.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "core/archivos.h"
#include "core/bitacora.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/lectorbarras.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

// Each test gets its own database with one service, id '12' described as 'Corte', and one
// employee, id '5', nick 'Ñata', posLT 3, access level 1 and a backslash photo path; the doubled
// quote in the SQL literal stores the surname O'Neil.
class Busquedas : public ::testing::Test {
 protected:
  // A member, so it is built before SetUp writes its rows.
  BaseDatosPrueba base_;
  void SetUp() override {
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion) VALUES ('12', 'Corte');"
        "INSERT INTO tblEmpleados (id, Nombre, Apellido, nivelacceso, nick, posLT, Foto) "
        "VALUES ('5', 'Ana', 'O''Neil', 1, 'Ñata', 3, '\\fotos\\e5.jpg');");
  }
};

// Traced: 's' and '1' leave "s1" because no service '1' exists yet; '2' makes "s12", which matches
// service 12, and the buffer empties. Once service '1' is inserted, "S1" empties it too: the
// capital S counts like the small one, and rows added after SetUp are seen.
TEST_F(Busquedas, ElBufferDelLectorSoloSeVaciaConUnCodigoDeServicioConocido) {
  // BufferLector is a global, so keystrokes left by an earlier test are dropped first.
  BufferLector.clear();
  for (char k : {'s', '1'}) LectorBarras::ProcesarTeclaLector(k);
  EXPECT_EQ(BufferLector, "s1");  // only service 12 exists
  LectorBarras::ProcesarTeclaLector('2');
  EXPECT_EQ(BufferLector, "");
  base_.Ejecutar("INSERT INTO tblServicios (id, Descripcion) VALUES ('1', 'Lavado');");
  for (char k : {'S', '1'}) LectorBarras::ProcesarTeclaLector(k);
  EXPECT_EQ(BufferLector, "");
  // A word typed into a form is no code: the buffer is kept, nothing fails.
  for (char k : {'s', 'a', '%', '\''}) LectorBarras::ProcesarTeclaLector(k);
  EXPECT_EQ(BufferLector, "sa%'");
  // Leaves the global buffer empty for whatever test runs next.
  LectorBarras::VaciarLector();
}

TEST_F(Busquedas, LasBusquedasEncuentranLaFilaODanElValorVacio) {
  EXPECT_EQ(Maestros::NickEmp("5"), "Ñata");
  EXPECT_EQ(Maestros::NickEmp("6"), "");
  // The nick matches whatever the case of its letters, Ñ included.
  EXPECT_EQ(Maestros::IdEmpPorNick("ñATA"), "5");
  EXPECT_EQ(Maestros::NickPorPosLT(3), "Ñata");
  EXPECT_EQ(Maestros::NickPorPosLT(9), "");
  EXPECT_EQ(Maestros::IdServPorDesc("corte"), "12");
  EXPECT_EQ(Maestros::DescServ("12"), "Corte");
  // The stored '\fotos\e5.jpg' is joined to CarpetaApp and every backslash turned to '/', then the
  // fields are joined by "::" with the access level last.
  EXPECT_EQ(Maestros::FichaEmp("5"), "Ana::O'Neil::" + QString(CarpetaApp).replace('\\', '/') + "/fotos/e5.jpg::1");
  EXPECT_EQ(Maestros::FichaEmp("7"), "");
}

TEST_F(Busquedas, LosIdsDeTextoSeBuscanTalComoEstanGuardados) {
  // Ids are text keys: "007" and "7" are two different rows, or one and none.
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, Nombre, Apellido, nivelacceso, nick, Foto) "
      "VALUES ('007', 'Bond', 'Díaz', 2, 'Jaime', '\\fotos\\e7.jpg'), ('7', 'Siete', 'Sosa', 1, 'Sie', '');"
      "INSERT INTO tblServicios (id, Descripcion) VALUES ('012', 'Peinado');");
  EXPECT_EQ(Maestros::NickEmp("007"), "Jaime");
  EXPECT_EQ(Maestros::NickEmp("7"), "Sie");
  EXPECT_EQ(Maestros::IdEmpPorNick("jaime"), "007");
  EXPECT_EQ(Maestros::FichaEmp("007"), "Bond::Díaz::" + QString(CarpetaApp).replace('\\', '/') + "/fotos/e7.jpg::2");
  EXPECT_EQ(Maestros::DescServ("012"), "Peinado");
  EXPECT_EQ(Maestros::DescServ("12"), "Corte");
  // '05' finds nothing although '5' exists: the key is compared as text, never as a number.
  EXPECT_EQ(Maestros::NickEmp("05"), "");
}

TEST_F(Busquedas, CualquierTextoEscritoEsSoloUnValor) {
  const QString raros[] = {"O'Neil", "a' OR '1'='1", "\"x\"", "ñ", "Á", QString(10000, 'x'), "%", "_"};
  for (const QString& t : raros) {
    // Only the first 20 characters go into a failure message, so the 10000-character case stays
    // readable.
    EXPECT_EQ(Maestros::IdEmpPorNick(t), "") << t.left(20).toStdString();
    EXPECT_EQ(Maestros::IdServPorDesc(t), "");
    EXPECT_EQ(Maestros::NroDia(t), 0);
    EXPECT_EQ(Maestros::NroOrden(t), 0);
    EXPECT_EQ(Maestros::SiglaTipoServ(t), "");
    EXPECT_EQ(Maestros::NombreTipoServ(t), "");
    EXPECT_EQ(Maestros::CodigoIdioma(t), "");
  }
}

TEST_F(Busquedas, LasBusquedasPorIdiomaUsanLaColumnaActiva) {
  FuncSql::AbrirBD(FuncSql::BdGrales);
  // A code whose Spanish text occurs once, so the reverse lookup by that text has a single right
  // answer; upper-casing the text shows the lookup ignores case.
  bd::Recordset rs = FuncSql::BdGrales.OpenRecordset(
      "SELECT Codigo, Esp, Eng FROM tblIdioma GROUP BY Esp HAVING count(*) = 1 ORDER BY Codigo LIMIT 1");
  ASSERT_FALSE(rs.Vacio());
  EXPECT_EQ(Maestros::CodigoIdioma(rs("Esp").Texto().toUpper()), rs("Codigo").Texto());

  const QString servicio = Maestros::NombreTipoServ("S");
  ASSERT_FALSE(servicio.isEmpty());
  EXPECT_EQ(Maestros::SiglaTipoServ(servicio.toUpper()), "S");
  CodLangActivo = "Eng";
  EXPECT_NE(Maestros::NombreTipoServ("S"), servicio);
  EXPECT_EQ(Maestros::SiglaTipoServ(Maestros::NombreTipoServ("S")), "S");
  // CodLangActivo is global: set back so later tests read Spanish texts.
  CodLangActivo = "Esp";
}

TEST_F(Busquedas, LaCarpetaDeUnArchivoSoloSeCreaParaUnaRutaCompleta) {
  QDir(base_.Carpeta()).mkpath("fotos");
  Archivos::CrearCarpetaDe("\\fotos\\Clientes\\c1.jpg");
  EXPECT_FALSE(QDir(base_.Carpeta() + "/fotos/Clientes").exists());  // relative to nothing: not created
  Archivos::CrearCarpetaDe(CarpetaApp + "\\fotos\\Clientes\\c1.jpg");
  EXPECT_TRUE(QDir(base_.Carpeta() + "/fotos/Clientes").exists());
}

TEST_F(Busquedas, ElRegistroNumeraSobreElMayorYGuardaElTextoTalCual) {
  EXPECT_EQ(Bitacora::GuardarLog("primero"), 1);  // an empty log starts at 1
  // Orders 2 to 5 and 9 beside the first: the next number is the highest plus one, 10, not the
  // count of rows plus one, 7.
  base_.Ejecutar("INSERT INTO tblLogs (orden, descrip) VALUES (2, 'b'), (3, 'c'), (4, 'd'), (5, 'e'), (9, 'i')");
  EXPECT_EQ(Bitacora::GuardarLog("O'Neil entró"), 10);
  EXPECT_EQ(Bitacora::UltimosLogs(3), (QStringList{"O'Neil entró", "i", "e"}));
  bd::Uso u(FuncSql::BdGrales);
  const bd::Recordset rs = FuncSql::BdGrales.OpenRecordset("SELECT fecha, hora FROM tblLogs WHERE orden = 10");
  // The row written by GuardarLog carries today's date and its time as hh:mm:ss text.
  EXPECT_EQ(rs[0].Fecha(), QDate::currentDate());
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(rs[1].Texto()).hasMatch())
      << rs[1].Texto().toStdString();
}

}  // namespace
