#include "sales/funccaja_arqueo.h"

#include "platform/bd.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"
#include "sales/funccaja_detalle.h"

namespace FuncCaja {

namespace {

// A box's count, as a number: 0 for what is not one.
double Cantidad(const QString& caja) { return vb::IsNumeric(caja) ? vb::CDbl(caja) : 0; }

bool EsDe(const QString& fpago, const QStringList& nombres) { return nombres.contains(fpago, Qt::CaseInsensitive); }

}  // namespace

qint64 TotalContador(const QStringList& cajas) {
  qint64 total = 0;
  for (int k = 0; k < kDenominaciones && k < cajas.size(); ++k) {
    const double n = Cantidad(cajas[k]);
    if (n == 0) continue;
    // Cents of a denomination times the pieces: exact for whole pieces, and
    // rounded to the cent for a fraction of one.
    const qint64 valor = Dinero::CentavosTexto(kTextosDenominacion[size_t(k)]);
    total += vb::Centavos(Dinero::Importe(valor) * n);
  }
  return total;
}

QString PasoContador(const QString& caja, bool sumar) {
  const double v = Cantidad(caja);
  if (sumar) return vb::CStr(v + 1);
  return v > 0 ? vb::CStr(v - 1) : caja;
}

QString Descuadre::Texto() const {
  switch (veredicto) {
    case Veredicto::Exacta:
      return QStringLiteral("Caja Exacta");
    case Veredicto::Sobran:
      return QStringLiteral("Sobran -->");
    case Veredicto::Faltan:
      return QStringLiteral("Faltan -->");
  }
  return {};
}

Descuadre CalcDescuadre(qint64 contado, qint64 saldo) {
  Descuadre d;
  d.centavos = contado - saldo;
  d.veredicto = d.centavos == 0 ? Veredicto::Exacta : d.centavos > 0 ? Veredicto::Sobran : Veredicto::Faltan;
  return d;
}

std::array<qint64, 3> CalcArqueo(const QDate& hoy) {
  const QStringList efectivo = NombresFormaPago(kFormaEfectivo);
  const QStringList tarjeta = NombresFormaPago(kFormaTarjeta);
  std::array<qint64, 3> s{0, 0, 0};
  bd::Uso uso(BdCaja);
  const bd::Recordset rs =
      BdCaja.OpenRecordset(QStringLiteral("SELECT Tipo, fpago, importe FROM tblCaja WHERE fecha = ?"), {hoy});
  for (int f = 0; f < rs.RecordCount(); ++f) {
    const QString tipo = rs.ValorEn(f, 0).Texto().toUpper();
    int signo = 0;
    if (tipo == CajaEgreso)
      signo = -1;
    else if (tipo == CajaIngreso || tipo == CajaVenta)
      signo = 1;
    if (signo == 0) continue;
    const QString fpago = rs.ValorEn(f, 1).Texto();
    const int g = EsDe(fpago, efectivo) ? kEfectivo : EsDe(fpago, tarjeta) ? kTarjeta : kOtros;
    s[size_t(g)] += signo * vb::Centavos(rs.ValorEn(f, 2).Num());
  }
  return s;
}

std::array<bool, 3> CheqArqueo(const std::array<qint64, 3>& contados, const QDate& hoy) {
  const std::array<qint64, 3> esperado = CalcArqueo(hoy);
  return {contados[0] == esperado[0], contados[1] == esperado[1], contados[2] == esperado[2]};
}

}  // namespace FuncCaja
