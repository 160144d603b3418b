// The label sheet's layout: the figures of the design sheet on the preview
// and on the printed page, one label per row, counts of none, each box read
// as the desk types numbers (a box left empty or mistyped refused), more
// labels than a sheet can hold; and the Code 39 bars.
#include "staff/etiquetas.h"

#include <gtest/gtest.h>

#include "staff/codigobarras.h"

namespace {

const QStringList kDiseno = {"3", "8", "1.2", "0.6", "6.4", "3.4", "0", "0.25", "29.6", "21"};

TEST(HojaDeEtiquetas, LasMedidasDeLaHojaDeDiseno) {
  const Etiquetas::Disposicion d = Etiquetas::Disponer(kDiseno);
  ASSERT_EQ(d.cajaRechazada, -1);
  const Etiquetas::Hoja& h = d.hoja;
  ASSERT_EQ(h.pares.size(), 24u);
  EXPECT_FLOAT_EQ(h.ancho, 5943);
  EXPECT_FLOAT_EQ(h.alto, 8376.8f);
  EXPECT_FLOAT_EQ(h.anchoEtiqueta, 1811.2f);
  EXPECT_FLOAT_EQ(h.altoLinea, 481.1f);
  // Pair 0: on the preview and on the page.
  EXPECT_FLOAT_EQ(h.pares[0].codigoIzq, 169.8f);
  EXPECT_FLOAT_EQ(h.pares[0].codigoArriba, 339.6f);
  EXPECT_FLOAT_EQ(h.pares[0].textoArriba, 820.7f);
  EXPECT_FLOAT_EQ(Etiquetas::ImpresoCodigo(h.pares[0]).x(), 339.6f);
  EXPECT_FLOAT_EQ(Etiquetas::ImpresoCodigo(h.pares[0]).y(), 679.2f);
  EXPECT_NEAR(Etiquetas::ImpresoTexto(h.pares[0]).y(), 1741.4, 1e-3);
  // Pair 1 beside it; the second row a label's height lower, at the margin.
  EXPECT_FLOAT_EQ(h.pares[1].codigoIzq, 2051.75f);
  EXPECT_FLOAT_EQ(Etiquetas::ImpresoCodigo(h.pares[1]).x(), 4103.5f);
  EXPECT_FLOAT_EQ(h.pares[1].codigoArriba, 339.6f);
  for (int k = 3; k < 6; ++k) {
    EXPECT_FLOAT_EQ(h.pares[k].codigoArriba, 1302) << k;
    EXPECT_FLOAT_EQ(Etiquetas::ImpresoCodigo(h.pares[k]).y(), 2604) << k;
  }
  EXPECT_FLOAT_EQ(h.pares[3].codigoIzq, 169.8f);
  EXPECT_FLOAT_EQ(h.pares[5].codigoIzq, h.pares[2].codigoIzq);
  // Each further row a label's height and the vertical gap below.
  EXPECT_FLOAT_EQ(h.pares[21].codigoArriba, 1302 + 6 * 962);
}

TEST(HojaDeEtiquetas, CasosDeLasCajas) {
  struct Caso {
    QStringList cambios;  // "i=valor"
    int rechazada;
    size_t pares;
    Tecleo::Falla falla = Tecleo::Falla::Ninguna;
  };
  using F = Tecleo::Falla;
  const Caso casos[] = {
      {{"0=1"}, -1, 8},                  // one per row: a single column
      {{"0=0"}, -1, 1},                  // no labels: pair 0 alone
      {{"4=6,4", "5= 3.4 "}, -1, 24},    // a comma is a decimal mark too
      {{"1=abc"}, 1, 0, F::NoEsNumero},  // the first box its rule refuses
      {{"0=2.5"}, 0, 0, F::NoEntero},    // a count is whole
      {{"4="}, 4, 0, F::Vacio},          // an empty box
      {{"7=", "2="}, 2, 0, F::Vacio},
      {{"2=-1"}, 2, 0, F::FueraDeRango},
      {{"8=1e20"}, 8, 0, F::NoEsNumero},
      {{"9=1.234,56"}, 9, 0, F::NoEsNumero},
      {{"3=0.125"}, 3, 0, F::Decimales},
      {{"0=1000", "1=2"}, 0, 0},  // no sheet holds that many
      {{"0=1e300", "1=1e300"}, 0, 0, F::NoEsNumero},
  };
  for (const Caso& c : casos) {
    QStringList cajas = kDiseno;
    for (const QString& cambio : c.cambios) cajas[cambio.section('=', 0, 0).toInt()] = cambio.section('=', 1);
    const Etiquetas::Disposicion d = Etiquetas::Disponer(cajas);
    EXPECT_EQ(d.cajaRechazada, c.rechazada) << c.cambios.join(' ').toStdString();
    EXPECT_EQ(d.hoja.pares.size(), c.pares) << c.cambios.join(' ').toStdString();
    EXPECT_EQ(d.leido.falla, c.falla) << c.cambios.join(' ').toStdString();
    EXPECT_EQ(d.demasiadas, c.rechazada == 0 && c.falla == F::Ninguna) << c.cambios.join(' ').toStdString();
  }
  QStringList columna = kDiseno;
  columna[0] = "1";
  const Etiquetas::Hoja h = Etiquetas::Disponer(columna).hoja;
  for (const Etiquetas::Par& p : h.pares) EXPECT_FLOAT_EQ(p.codigoIzq, 169.8f);
  EXPECT_FLOAT_EQ(h.pares[1].codigoArriba, 1302);
}

TEST(CodigoDeBarras, Code39) {
  const CodigoBarras::Simbolo s = CodigoBarras::Code39("*50001*");
  ASSERT_TRUE(s.Valido());
  // Seven characters (start, five digits, stop) of five bars each.
  EXPECT_EQ(s.barras.size(), 35u);
  EXPECT_EQ(CodigoBarras::Code39("*50001*").ancho, CodigoBarras::Code39("50001").ancho);
  EXPECT_FALSE(CodigoBarras::Code39("*ñ#*").Valido());
  EXPECT_FALSE(CodigoBarras::Code39("**").Valido());
}

}  // namespace
