/*
 * Reads and writes the cash window's income and expense details, and looks up payment-method names
 * and the day's product sales. LeerDetalle turns today's movements of the detail's types into text
 * lines, leaving out remainders put on an account. GuardarDetalle checks every line before
 * anything is written, then inserts or updates each movement inside one transaction on BdCaja. The
 * lookups hold a bd::Uso on BdCaja while they query.
 */
#include "sales/funccaja_detalle.h"

#include "core/globales.h"
#include "core/maestros.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"

namespace FuncCaja {

QStringList TiposDetalle(Detalle d) {
  // Income reads both cash-in and account movements; expenses read only egress movements.
  return d == Detalle::Ingresos ? QStringList{CajaIngreso, CajaCtaCte} : QStringList{CajaEgreso};
}

std::vector<LineaCaja> LeerDetalle(Detalle d, const QDate& hoy) {
  std::vector<LineaCaja> r;
  for (const MovCaja& m : MovimientosDia(hoy, TiposDetalle(d)))
    if (!EsRestoACuenta(m.tipo, m.fpago, m.detalle))
      r.push_back({QString::number(m.movNro), m.detalle, Dinero::Texto(m.centavos), m.fpago});
  return r;
}

DetalleGuardado GuardarDetalle(Detalle d, const std::vector<LineaGuardar>& lineas, const QString& resp,
                               const QDate& hoy) {
  DetalleGuardado g;
  for (size_t i = 0; i < lineas.size(); ++i) {
    const LineaGuardar& l = lineas[i];
    const int n = int(i) + 1;
    // The boxes are checked in kDescripcion, kImporte, kFormaPago order. The first failing box of
    // the first failing line is returned before the transaction opens.
    if (l.detalle.isEmpty())
      g.rechazo = {n, kDescripcion, false};
    else if (l.centavos < 0 || l.centavos > Tecleo::kMayorCentavos)
      g.rechazo = {n, kImporte, true};
    else if (l.fpago.isEmpty())
      g.rechazo = {n, kFormaPago, false};
    if (!g.Guardado()) return g;
  }
  // New lines of the income detail are always written as CajaIngreso, although the detail also
  // reads CajaCtaCte.
  const QString tipo = d == Detalle::Ingresos ? CajaIngreso : CajaEgreso;
  bd::Uso uso(BdCaja);
  bd::Transaccion tr;
  for (const LineaGuardar& l : lineas) {
    // A movNro of 0 or below marks a line added on screen, so RegistrarMov gives it a number. A
    // stored line keeps its own number, so nros stays parallel to lineas.
    if (l.movNro <= 0) {
      g.nros.push_back(RegistrarMov({0, l.detalle, l.centavos, hoy, tipo, l.fpago, resp}));
    } else {
      ActualizarMov(l.movNro, l.detalle, l.centavos, l.fpago, resp);
      g.nros.push_back(l.movNro);
    }
  }
  // If RegistrarMov or ActualizarMov throws, Confirmar is never reached.
  tr.Confirmar();
  return g;
}

namespace {

bd::Recordset FilaFormaPago(int id) {
  return BdCaja.OpenRecordset(QStringLiteral("SELECT * FROM tblFPagos WHERE id = ?"), {id});
}

}  // namespace

QString NombreFormaPago(int id) {
  bd::Uso uso(BdCaja);
  const QString col = bd::NombreColumna(QStringLiteral("tblFPagos"), CodLangActivo);
  return BdCaja.Escalar(QStringLiteral("SELECT ") + col + QStringLiteral(" FROM tblFPagos WHERE id = ?"), {id}).Texto();
}

QStringList NombresFormaPago(int id) {
  bd::Uso uso(BdCaja);
  const bd::Recordset rs = FilaFormaPago(id);
  QStringList r;
  // An id with no row gives an empty list.
  if (rs.Vacio()) return r;
  for (int c = 0; c < rs.FieldCount(); ++c) {
    // The id column is skipped, and names repeated across language columns are dropped
    // case-insensitively. For example, "Efectivo", "efectivo" and "Cash" give {"Efectivo",
    // "Cash"}.
    if (rs.Campo(c).nombre.compare(QStringLiteral("id"), Qt::CaseInsensitive) == 0) continue;
    const QString n = rs.ValorEn(0, c).Texto();
    if (!n.isEmpty() && !r.contains(n, Qt::CaseInsensitive)) r << n;
  }
  return r;
}

ventas::ListadoGrilla VentasProductosDia(const QDate& hoy) {
  ventas::ListadoGrilla l;
  l.titulos = {QStringLiteral("Fecha"),    QStringLiteral("NombCli"), QStringLiteral("ApeCli"),
               QStringLiteral("TipoServ"), QStringLiteral("Descrip"), QStringLiteral("Precio"),
               QStringLiteral("Vendedor")};
  // Each width pairs by position with the title above.
  l.anchos = {1500, 1500, 1500, 1500, 3000, 800, 1000};
  const QString producto = Maestros::NombreTipoServ(QStringLiteral("P"));
  const QString servicio = Maestros::NombreTipoServ(QStringLiteral("S"));
  bd::Uso uso(BdCaja);
  // The ticket lines of the day, of either kind, as the program's LIKE reads
  // a prefix: the "Caut" taken literally.
  const bd::Recordset rs = BdCaja.OpenRecordset(
      QStringLiteral("SELECT fecha, NombCli, ApeCli, TipoServ, Descrip, TotalComis AS Precio, Emp AS Vendedor "
                     "FROM tblFact WHERE fecha = ? AND (TipoServ = ? OR (TipoServ = ? AND Descrip LIKE 'Caut%')) "
                     "ORDER BY fecha, IdTReal, Item"),
      {hoy, producto, servicio});
  for (int f = 0; f < rs.RecordCount(); ++f) {
    QStringList fila;
    for (int c = 0; c < 7; ++c) fila << rs.ValorEn(f, c).Texto();
    // Precio is rewritten as money text: a stored 12.5 becomes 1250 cents, then "12.50".
    fila[5] = Dinero::Texto(vb::Centavos(rs.ValorEn(f, 5).Num()));
    l.filas.push_back(fila);
  }
  return l;
}

}  // namespace FuncCaja
