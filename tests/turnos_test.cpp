// The appointment book's tables: the shipped agenda, numbers written as text,
// appointment numbers past the old 16-bit limit, and the product lookup.
#include "appointments/turnos.h"

#include <gtest/gtest.h>

#include "appointments/consultas.h"
#include "core/funcsql.h"
#include "core/sinficha.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

class Tablas : public ::testing::Test {
 protected:
  BaseDatosPrueba db_;
  bd::Bd b_{"prueba"};
};

TEST_F(Tablas, LaAgendaEntregadaVaDeNueveANueveEnCuartosDeHora) {
  Intervalo = PosYInicial = PosYFinal = 0;
  ASSERT_TRUE(FuncTurnera::CargarAgenda());
  EXPECT_EQ(Intervalo, 15);
  EXPECT_EQ(PosYInicial, 108);
  EXPECT_EQ(PosYFinal, 252);
  EXPECT_EQ(FuncTurnera::HoraFinalAgenda(), QTime(21, 0));

  // A frame that does not read as times leaves the values as they were.
  db_.Ejecutar("UPDATE tblFHt SET HInicial = 'nueve'");
  EXPECT_FALSE(FuncTurnera::CargarAgenda());
  EXPECT_EQ(PosYInicial, 108);
}

TEST_F(Tablas, LosNumerosEscritosComoTextoSeOrdenanYComparanComoNumeros) {
  db_.Ejecutar(
      "INSERT INTO tblTurnos (id, posX, posY, ocup, lugar, fecha) VALUES "
      "('1001', 'ana', '9', '10', '1', '2024-03-05'), ('1002', 'ana', '10', '9', '1', '2024-03-05'), "
      "('1003', 'ana', '100', '9', '2', '2024-03-05')");
  FuncSql::AbrirBD(b_);
  bd::Recordset rs = b_.OpenRecordset("SELECT id FROM tblTurnos WHERE lugar = 1 AND ocup >= 9 ORDER BY posY");
  QStringList ids;
  for (; !rs.Eof(); rs.MoveNext()) ids << rs[0].Texto();
  EXPECT_EQ(ids, (QStringList{"1001", "1002"}));
  EXPECT_EQ(b_.Escalar("SELECT MAX(posY) FROM tblTurnos").Entero(), 100);
}

TEST_F(Tablas, LosNumerosDeTurnoSiguenAlMayorYSiguenCreciendo) {
  EXPECT_EQ(FuncTurnera::NuevoNroTurno(), 1001);
  struct Caso {
    qint64 alta;
    qint64 siguiente;
  } casos[] = {{1500, 1501}, {1002, 1501}, {32767, 32768}, {70000, 70001}};
  for (const Caso& c : casos) {
    FuncTurnera::Turno t;
    t.id = c.alta;
    t.idcliente = sinficha::kBaseTurnos + c.alta;  // walk-in numbers past 32 bits too
    t.fecha = QDate(2024, 3, 5);
    FuncTurnera::InsertarTurno(t);
    EXPECT_EQ(FuncTurnera::NuevoNroTurno(), c.siguiente) << c.alta;
  }
  FuncSql::AbrirBD(b_);
  EXPECT_EQ(b_.Escalar("SELECT idcliente FROM tblTurnos WHERE id = 70000").Entero(), 1000070000);
}

TEST_F(Tablas, IdDeProductoPorSuDescripcionExacta) {
  db_.Ejecutar(
      "INSERT INTO tblProductos (id, Descripcion) VALUES ('12', 'Champú Suave'), ('5', 'Gel'), "
      "('9', 'Gel'), ('30', 'Crema d''Or'), ('31', 'Tinte 50%')");
  struct Caso {
    const char* descripcion;
    const char* id;
  } casos[] = {
      {"Champú Suave", "12"}, {"CHAMPÚ SUAVE", "12"}, {"Champú", ""},      {"Gel", "5"},  // the first stored
      {"Crema d'Or", "30"},   {"Tinte 5_%", ""},      {"Tinte 50%", "31"}, {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncTurnera::BuscarIdProducto(c.descripcion), c.id) << c.descripcion;
}

}  // namespace
