// The cash count's arithmetic: the counter's total, its small buttons, the
// difference and its verdict, and what each group of methods should hold by
// today's movements, all in whole cents.
#include "sales/funccaja_arqueo.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"
#include "tests/support/basedatos.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QDate kHoy(2024, 5, 14);

TEST(Contador, ElTotalDeLasDenominaciones) {
  struct Caso {
    QStringList cajas;
    const char* total;
  } casos[] = {
      {{"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "3"}, "1000.15"},
      {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "0.00"},
      {{"", "abc", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, "88.90"},
      {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2.5", "0"}, "0.25"},
      {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "7", "0", "0"}, "1.75"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Dinero::Texto(FuncCaja::TotalContador(c.cajas)), c.total) << c.total;
}

TEST(Contador, LosBotonesChicos) {
  struct Caso {
    const char* caja;
    bool sumar;
    const char* queda;
  } casos[] = {{"0", false, "0"},  {"0", true, "1"}, {"2.5", true, "3.5"},  {"3", false, "2"},
               {"abc", true, "1"}, {"", false, ""},  {"0.5", false, "-0.5"}};
  for (const Caso& c : casos) EXPECT_EQ(FuncCaja::PasoContador(c.caja, c.sumar), c.queda) << c.caja << c.sumar;
}

TEST(Contador, ElDescuadre) {
  struct Caso {
    qint64 contado, saldo;
    const char* diferencia;
    const char* veredicto;
  } casos[] = {{0, 0, "0.00", "Caja Exacta"},        {0, 7250, "-72.50", "Faltan -->"},
               {0, -1250, "12.50", "Sobran -->"},    {10001, 10000, "0.01", "Sobran -->"},
               {9999, 10000, "-0.01", "Faltan -->"}, {123456789, 123456789, "0.00", "Caja Exacta"}};
  for (const Caso& c : casos) {
    const FuncCaja::Descuadre d = FuncCaja::CalcDescuadre(c.contado, c.saldo);
    EXPECT_EQ(Dinero::Texto(d.centavos), c.diferencia);
    EXPECT_EQ(d.Texto(), c.veredicto) << c.diferencia;
  }
}

class Arqueo : public ::testing::Test {
 protected:
  void SetUp() override { CodLangActivo = "Esp"; }
  void Mov(const QString& tipo, double importe, const QString& fpago, const QDate& fecha = kHoy) {
    FuncCaja::RegistrarMov({0, "x", importe, fecha, tipo, fpago, "1"});
  }
  BaseDatosPrueba base_;
};

TEST_F(Arqueo, LoQueCadaGrupoDebeTener) {
  EXPECT_EQ(FuncCaja::CalcArqueo(kHoy), (std::array<qint64, 3>{0, 0, 0}));
  EXPECT_EQ(FuncCaja::CheqArqueo({0, 0, 0}, kHoy), (std::array<bool, 3>{true, true, true}));

  Mov("F", 120, "Efectivo");
  Mov("E", 20, "Efectivo");
  Mov("CC", 30, "Efectivo");  // in the income, not in the drawer
  Mov("A", 15, "AjusteQZCD");
  Mov("F", 40, "Tarjeta");
  Mov("I", 5.5, "Cash");  // booked while the program spoke English
  Mov("F", 9, "card");
  Mov("F", 60, "Cheque");
  Mov("E", 25, "A Cuenta");
  Mov("I", 1, "");
  Mov("F", 999, "Efectivo", kHoy.addDays(-1));
  EXPECT_EQ(FuncCaja::CalcArqueo(kHoy), (std::array<qint64, 3>{10550, 4900, 3600}));
  EXPECT_EQ(FuncCaja::CheqArqueo({10550, 4800, 3600}, kHoy), (std::array<bool, 3>{true, false, true}));
}

}  // namespace
