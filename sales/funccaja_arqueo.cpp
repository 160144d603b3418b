#include "sales/funccaja_arqueo.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bd.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"
#include "sales/funccaja_detalle.h"

namespace FuncCaja {

namespace {

bool EsDe(const QString& fpago, const QStringList& nombres) { return nombres.contains(fpago, Qt::CaseInsensitive); }

}  // namespace

qint64 TotalContador(const Piezas& piezas) {
  qint64 total = 0;
  for (int k = 0; k < kDenominaciones; ++k)
    total += Dinero::CentavosTexto(kTextosDenominacion[size_t(k)]) * piezas[size_t(k)];
  return total;
}

qint64 PasoContador(qint64 piezas, bool sumar) {
  if (sumar) return std::min(piezas + 1, kMaxPiezas);
  return piezas > 0 ? piezas - 1 : piezas;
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

bool Cuadra(qint64 contado, qint64 esperado) { return std::abs(contado - esperado) < kMenorPieza; }

QString Descuadre::Importe() const { return Dinero::Texto(centavos < 0 ? -centavos : centavos); }

Descuadre CalcDescuadre(qint64 contado, qint64 saldo) {
  Descuadre d;
  d.centavos = contado - saldo;
  d.veredicto = Cuadra(contado, saldo) ? Veredicto::Exacta : d.centavos > 0 ? Veredicto::Sobran : Veredicto::Faltan;
  return d;
}

Descuadre CalcDescuadre(const std::array<qint64, 3>& contados, const std::array<qint64, 3>& esperados) {
  Descuadre d = CalcDescuadre(contados[0] + contados[1] + contados[2], esperados[0] + esperados[1] + esperados[2]);
  bool todos = true;
  for (size_t i = 0; i < 3; ++i) todos = todos && Cuadra(contados[i], esperados[i]);
  if (todos) d.veredicto = Veredicto::Exacta;
  return d;
}

std::array<qint64, 3> CalcArqueo(const QDate& hoy) {
  const QStringList efectivo = NombresFormaPago(kFormaEfectivo);
  const QStringList tarjeta = NombresFormaPago(kFormaTarjeta);
  auto grupo = [&](const QString& fpago) {
    return size_t(EsDe(fpago, efectivo) ? kEfectivo : EsDe(fpago, tarjeta) ? kTarjeta : kOtros);
  };
  std::array<qint64, 3> s{EfectivoInicial(hoy), 0, 0};
  bd::Uso uso(BdCaja);
  const bd::Recordset rs = BdCaja.OpenRecordset(
      QStringLiteral("SELECT Tipo, fpago, importe, detalle FROM tblCaja WHERE fecha = ? ORDER BY MovNro"), {hoy});
  // A ticket's close books its debt payments ("CC") first, then maybe the
  // change, then its payments, the first one less the debts. The debts carry
  // the method of that first payment; those booked before they did say cash
  // whatever it was, and go with the group of the payment that follows them.
  qint64 deudas = 0;
  auto soltarDeudas = [&] {
    s[kEfectivo] += deudas;
    deudas = 0;
  };
  for (int f = 0; f < rs.RecordCount(); ++f) {
    const QString tipo = rs.ValorEn(f, 0).Texto().toUpper();
    const QString fpago = rs.ValorEn(f, 1).Texto();
    const qint64 c = vb::Centavos(rs.ValorEn(f, 2).Num());
    const QString detalle = rs.ValorEn(f, 3).Texto();
    if (EsRestoACuenta(tipo, fpago, detalle)) continue;
    if (tipo == CajaCtaCte) {
      if (grupo(fpago) == kEfectivo)
        deudas += c;
      else
        s[grupo(fpago)] += c;  // a method the front desk set on it
      continue;
    }
    if (tipo == CajaVenta) {
      s[grupo(fpago)] += c + deudas;
      deudas = 0;
      continue;
    }
    const bool deTicket = detalle.trimmed().startsWith(QStringLiteral("T-"), Qt::CaseInsensitive);
    if (!(tipo == CajaEgreso && deTicket)) soltarDeudas();  // the change of the same close keeps them
    if (tipo == CajaEgreso)
      s[grupo(fpago)] -= c;
    else if (tipo == CajaIngreso)
      s[grupo(fpago)] += c;
  }
  soltarDeudas();
  return s;
}

std::array<bool, 3> CheqArqueo(const std::array<qint64, 3>& contados, const QDate& hoy) {
  const std::array<qint64, 3> esperado = CalcArqueo(hoy);
  return {Cuadra(contados[0], esperado[0]), Cuadra(contados[1], esperado[1]), Cuadra(contados[2], esperado[2])};
}

}  // namespace FuncCaja
