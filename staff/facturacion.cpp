/*
 * Reads the ticket lines of tblFact for the billing listing and for one ticket's detail, and
 * writes corrected line discounts. CargarFacturacion counts the period's lines first so that its
 * progress callback has a total. It then groups the ordered lines into one row per ticket, summing
 * Total and TotalComis in cents. CargarDetalleTicket turns one ticket's lines into display texts.
 * GuardarDescuentos checks every discount before it opens the transaction that writes them.
 */
#include "staff/facturacion.h"

#include <map>

#include "platform/vb.h"
#include "platform/vb_cifras.h"
#include "sales/functicket.h"

namespace Facturacion {

namespace {

// A stored amount in whole cents (a line's parts are kept to the cent).
qint64 Centavos(const bd::Valor& v) { return vb::Centavos(v.Num()); }

// The lines of the listing: every line but the payments into an account
// (the line type is the last parameter).
const char* const kSinPagosCuenta = " AND COALESCE(TipoServ, '') <> ?";

}  // namespace

QString TipoPagoCuenta() { return FuncTicket::kTipoPagoCuenta; }

QString Dinero(qint64 centavos) { return vb::TextoCentavos(centavos); }

Tecleo::Regla ReglaDescuento() {
  Tecleo::Regla r = Tecleo::ReglaPorcentaje();
  r.vacioEsCero = true;
  return r;
}

Periodo CargarFacturacion(const QDate& desde, const QDate& hasta, const std::function<void(int, int)>& alAvanzar) {
  bd::Uso uso(BdLiquidacion);
  Periodo p;
  // One set of bound values serves both the count and the listing, in placeholder order: the two
  // dates, then the excluded line type.
  const bd::Params params = {desde, hasta, FuncTicket::kTipoPagoCuenta};
  p.lineas = static_cast<int>(BdLiquidacion
                                  .Escalar(QStringLiteral("SELECT COUNT(*) FROM tblFact WHERE fecha BETWEEN ? AND ?") +
                                               QLatin1String(kSinPagosCuenta),
                                           params)
                                  .Entero());
  // The status names, looked up once per status.
  std::map<qint64, QString> nombres;
  // The running state of the ticket being grouped: its number and its amount so far.
  qint64 actual = 0, centavos = 0;
  int hechas = 0;
  BdLiquidacion.Recorrer(
      QStringLiteral("SELECT IdTReal, fecha, NombCli, ApeCli, status, Total, TotalComis FROM tblFact "
                     "WHERE fecha BETWEEN ? AND ?") +
          QLatin1String(kSinPagosCuenta) + QStringLiteral(" ORDER BY fecha, status, IdTReal, Item"),
      params, [&](const bd::Fila& f) {
        const qint64 nro = f.Entero(0);
        // Lines arrive ordered by date, status and number, so a ticket's lines come together. A
        // new number closes the previous ticket's amount and opens a header row. The hechas test
        // opens the first ticket even when its number is 0.
        if (hechas == 0 || nro != actual) {
          if (hechas > 0) p.tickets.back().importe = Dinero(centavos);
          actual = nro;
          centavos = 0;
          // The ticket's header, repeated on each of its lines.
          FilaTicket t;
          t.nro = QString::number(nro);
          const QDate d = f.Fecha(1);
          // A date that does not parse shows its stored text instead of nothing.
          t.fecha = d.isValid() ? vb::TextoFecha(d) : f.Texto(1);
          t.cliente = f.Texto(2) + QChar(' ') + f.Texto(3);
          const qint64 status = f.Entero(4);
          // Each status name is looked up once and then reused from the map.
          auto it = nombres.find(status);
          if (it == nombres.end())
            it = nombres.emplace(status, FuncTicket::NombreStatus(static_cast<int>(status))).first;
          t.status = it->second;
          p.tickets.push_back(std::move(t));
        }
        const qint64 impuesto = vb::Centavos(f.Num(5)), neto = vb::Centavos(f.Num(6));
        // Sums in whole cents: lines of 1.21 + 10.00 and 0.42 + 2.00 make the ticket 13.63.
        centavos += impuesto + neto;
        p.impuestoCentavos += impuesto;
        p.subtotalCentavos += neto;
        ++hechas;
        // The total passed is never below the lines done, even if lines were added after the
        // count.
        if (alAvanzar) alAvanzar(hechas, std::max(hechas, p.lineas));
      });
  if (!p.tickets.empty()) p.tickets.back().importe = Dinero(centavos);
  // The count taken before reading is replaced by the number of lines actually read.
  p.lineas = hechas;
  p.totalCentavos = p.impuestoCentavos + p.subtotalCentavos;
  return p;
}

std::vector<LineaTicket> CargarDetalleTicket(qint64 nro) {
  bd::Uso uso(BdLiquidacion);
  const bd::Recordset rs = BdLiquidacion.OpenRecordset(
      QStringLiteral("SELECT Item, Emp, TipoServ, Descrip, CantComp, Descuento, Total, TotalComis, DuracServ, FPago "
                     "FROM tblFact WHERE IdTReal = ? ORDER BY Item"),
      {nro});
  std::vector<LineaTicket> r;
  for (int i = 0; i < rs.RecordCount(); ++i) {
    LineaTicket l;
    l.item = static_cast<int>(rs.ValorEn(i, 0).Entero());
    l.emp = rs.ValorEn(i, 1).Texto();
    l.tipo = rs.ValorEn(i, 2).Texto();
    l.descrip = rs.ValorEn(i, 3).Texto();
    // The quantity a count ("1"); the discount a percent in the form its
    // editor writes ("10.00"), so a discount left as loaded is no change.
    const bd::Valor& cant = rs.ValorEn(i, 4);
    const bd::Valor& desc = rs.ValorEn(i, 5);
    l.cantidad = cant.EsNumero() ? vb::TextoCantidad(cant.Num()) : cant.Texto();
    // A stored 10 becomes 1000 hundredths, written with the rule's decimals.
    l.descuento = desc.EsNumero() ? Tecleo::Texto(vb::Centavos(desc.Num()), ReglaDescuento().decimales) : desc.Texto();
    l.importe = Dinero(Centavos(rs.ValorEn(i, 6)) + Centavos(rs.ValorEn(i, 7)));
    l.duracion = rs.ValorEn(i, 8).Texto();
    l.fpago = rs.ValorEn(i, 9).Texto();
    // Marks the lines that are payments into an account, the line type the listing leaves out.
    l.pagoCuenta = l.tipo == FuncTicket::kTipoPagoCuenta;
    r.push_back(l);
  }
  return r;
}

int GuardarDescuentos(qint64 nro, const std::vector<Descuento>& descuentos) {
  std::vector<double> valores;
  for (const Descuento& d : descuentos) {
    const Tecleo::Leido l = Tecleo::Leer(d.texto, ReglaDescuento());
    // Any unreadable discount stops the save before the transaction opens, so nothing is written.
    // An empty text reads as zero.
    if (!l) throw ErrorDescuento(d.item, d.texto);
    // Leido holds hundredths: "12,5" reads as 1250 and is stored as 12.5.
    valores.push_back(static_cast<double>(l.valor) / 100.0);
  }
  bd::Uso uso(BdLiquidacion);
  bd::Transaccion tx;
  int escritas = 0;
  for (size_t i = 0; i < descuentos.size(); ++i)
    escritas += BdLiquidacion.Execute(QStringLiteral("UPDATE tblFact SET Descuento = ? WHERE IdTReal = ? AND Item = ?"),
                                      {valores[i], nro, descuentos[i].item});
  tx.Confirmar();
  // The sum of the rows each UPDATE reports, so an item that no line has adds nothing.
  return escritas;
}

}  // namespace Facturacion
