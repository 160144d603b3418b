// The bar-code reader's codes: what each kind of code names, taken at the
// first character that names a record no longer id begins with (else at the
// scanner's Enter), looked up only as a bound value; and
// the ticket line a reading builds up.
#include "sales/lectura.h"

#include <gtest/gtest.h>

#include "tests/support/basedatos.h"

namespace {

using FuncTicket::CodigoLeido;
using FuncTicket::TipoCodigo;

class Lectura : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana María', 'Ana'), ('7', 'Beatriz', 'Bea');"
        "INSERT INTO tblServicios (id, Descripcion) VALUES ('3', 'Corte'), ('30', 'Color');"
        "INSERT INTO tblProductos (id, Descripcion) VALUES ('P1', 'Champú'), ('778', 'Laca'), ('0778', 'Cera');"
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance, alertas, coment) VALUES "
        "('25', 'Flor', 'Gil', '5551234', -35.5, 'Alergia', 'Puntual');"
        "INSERT INTO tblFact (IdTReal, Item, status) VALUES (41, 1, 1), (4, 1, 1)");
  }
  // Types the code character by character as the scanner does; gives every
  // record taken, as "kind:id:text", and leaves what is left in the buffer.
  QStringList Escanear(const QString& codigo) {
    QStringList tomados;
    for (QChar c : codigo)
      if (const std::optional<CodigoLeido> r = FuncTicket::LeerCaracter(buffer_, c))
        tomados << QStringLiteral("%1:%2:%3").arg(int(r->tipo)).arg(r->id, r->texto);
    return tomados;
  }
  BaseDatosPrueba base_;
  QString buffer_;
};

TEST_F(Lectura, CadaClaseDeCodigoNombraSuRegistro) {
  const struct {
    const char* codigo;
    const char* tomados;
    const char* resto;
  } casos[] = {
      {"e1", "0:1:Ana María", ""},
      {"E7", "0:7:Beatriz", ""},  // either case
      {"s3", "", "s3"},           // "30" begins with "3": not yet
      {"s3\r", "3:3:Corte", ""},  // taken at its end
      {"s30", "3:30:Color", ""},  // never "3" on the way
      {"s3x", "", "s3x"},
      {"pP1", "2:P1:Champú", ""},
      {"p0778", "2:0778:Cera", ""},
      {"778", "2:778:Laca", ""},    // a digit first: the whole code is a product id
      {"0778", "2:0778:Cera", ""},  // kept as text: "0778" is not "778"
      {"c25", "1:25:", ""},
      {"t41", "4:41:41", ""},
      {"t4", "", "t4"},  // ticket 41 begins with 4: not yet
      {"t4\r", "4:4:4", ""},
      {"t5\r", "", ""},  // the end of a code that names nothing drops it
      {"x1", "", "x1"},  // no kind: never looked up
      {"e9", "", "e9"},
      {"e%", "", "e%"},  // no wildcard: nothing matches
      {"s_", "", "s_"},
      {"e1' OR '1'='1", "0:1:Ana María", "' OR '1'='1"},
      {"t041", "", "t041"},
  };
  for (const auto& c : casos) {
    buffer_.clear();
    EXPECT_EQ(Escanear(QString::fromUtf8(c.codigo)).join(','), QString::fromUtf8(c.tomados)) << c.codigo;
    EXPECT_EQ(buffer_, QString::fromUtf8(c.resto)) << c.codigo;
  }
}

TEST_F(Lectura, EnterTerminaElCodigoYUnaTarjetaDeClienteTraeSusDatos) {
  EXPECT_FALSE(FuncTicket::LeerCaracter(buffer_, QChar(13)));
  EXPECT_FALSE(FuncTicket::LeerCaracter(buffer_, QChar('c')));
  EXPECT_FALSE(FuncTicket::LeerCaracter(buffer_, QChar(13)));
  EXPECT_EQ(buffer_, "");
  EXPECT_FALSE(FuncTicket::LeerCaracter(buffer_, QChar('c')));
  EXPECT_FALSE(FuncTicket::LeerCaracter(buffer_, QChar('2')));
  const std::optional<CodigoLeido> c = FuncTicket::LeerCaracter(buffer_, QChar('5'));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->tipo, TipoCodigo::Cliente);
  EXPECT_EQ(c->nombre, "Flor");
  EXPECT_EQ(c->apellido, "Gil");
  EXPECT_EQ(c->telefono, "5551234");
  EXPECT_DOUBLE_EQ(c->saldo, -35.5);
  EXPECT_EQ(c->alertas, "Alergia");
  EXPECT_EQ(c->comentarios, "Puntual");
  EXPECT_TRUE(buffer_.isEmpty());
}

TEST_F(Lectura, LaLineaSeCompletaConEmpleadoItemYTicket) {
  FuncTicket::LineaLeida l;
  l.ticket = "41";
  EXPECT_FALSE(l.Completa());
  ASSERT_TRUE(FuncTicket::ReconocerCodigo("e7"));
  EXPECT_TRUE(l.Tomar(*FuncTicket::ReconocerCodigo("e7"), "10:00:00"));
  EXPECT_EQ(l.empleado, "Beatriz");
  EXPECT_EQ(l.nick, "Bea");  // what the line gets
  EXPECT_FALSE(l.Completa());
  EXPECT_FALSE(l.Tomar(*FuncTicket::ReconocerCodigo("c25"), "10:00:01"));
  EXPECT_EQ(l.hora, "10:00:00");
  EXPECT_TRUE(l.Tomar(*FuncTicket::ReconocerCodigo("s3"), "10:00:02"));
  EXPECT_EQ(l.descripcion, "Corte");
  EXPECT_EQ(l.hora, "10:00:02");
  EXPECT_TRUE(l.Completa());
  // A ticket code replaces the number.
  l.Tomar(*FuncTicket::ReconocerCodigo("t41"), "10:00:03");
  EXPECT_EQ(l.ticket, "41");
  FuncTicket::LineaLeida sinTicket;
  sinTicket.Tomar(*FuncTicket::ReconocerCodigo("e1"), "");
  sinTicket.Tomar(*FuncTicket::ReconocerCodigo("pP1"), "");
  EXPECT_FALSE(sinTicket.Completa());
}

}  // namespace
