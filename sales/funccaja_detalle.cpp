#include "sales/funccaja_detalle.h"

#include "core/funcgrales.h"
#include "core/globales.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"

namespace FuncCaja {

QStringList TiposDetalle(Detalle d) {
  return d == Detalle::Ingresos ? QStringList{CajaIngreso, CajaCtaCte} : QStringList{CajaEgreso};
}

std::vector<LineaCaja> LeerDetalle(Detalle d, const QDate& hoy) {
  std::vector<LineaCaja> r;
  for (const MovCaja& m : MovimientosDia(hoy, TiposDetalle(d)))
    r.push_back({QString::number(m.movNro), m.detalle, Dinero::Texto(vb::Centavos(m.importe)), m.fpago});
  return r;
}

QString TextoImporte(const QString& caja) { return Dinero::Texto(Dinero::CentavosTexto(caja)); }

DetalleGuardado GuardarDetalle(Detalle d, const std::vector<LineaCaja>& lineas, const QString& resp, const QDate& hoy) {
  DetalleGuardado g;
  std::vector<qint64> centavos;
  for (size_t i = 0; i < lineas.size(); ++i) {
    const LineaCaja& l = lineas[i];
    const QString* cajas[] = {&l.detalle, &l.importe, &l.fpago};
    for (int c = 0; c < 3; ++c)
      if (cajas[c]->isEmpty()) {
        g.rechazo = {int(i) + 1, c, false};
        return g;
      }
    try {
      centavos.push_back(Dinero::CentavosTexto(l.importe));
    } catch (const vb::ErrorImporte&) {
      g.rechazo = {int(i) + 1, kImporte, true};
      return g;
    }
  }
  const QString tipo = d == Detalle::Ingresos ? CajaIngreso : CajaEgreso;
  bd::Uso uso(BdCaja);
  bd::Transaccion tr;
  for (size_t i = 0; i < lineas.size(); ++i) {
    const LineaCaja& l = lineas[i];
    const double importe = Dinero::Importe(centavos[i]);
    if (l.movNro.isEmpty()) {
      g.nros.push_back(RegistrarMov({0, l.detalle, importe, hoy, tipo, l.fpago, resp}));
    } else {
      bool ok = false;
      const qint64 nro = l.movNro.toLongLong(&ok);
      if (!ok) throw ErrorCaja(QStringLiteral("No existe el movimiento de caja %1.").arg(l.movNro));
      ActualizarMov(nro, l.detalle, importe, l.fpago, resp);
      g.nros.push_back(nro);
    }
  }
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
  if (rs.Vacio()) return r;
  for (int c = 0; c < rs.FieldCount(); ++c) {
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
  l.anchos = {1500, 1500, 1500, 1500, 3000, 800, 1000};
  const QString producto = FuncGrales::NombreTipoServ(QStringLiteral("P"));
  const QString servicio = FuncGrales::NombreTipoServ(QStringLiteral("S"));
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
    fila[5] = Dinero::Texto(vb::Centavos(rs.ValorEn(f, 5).Num()));
    l.filas.push_back(fila);
  }
  return l;
}

}  // namespace FuncCaja
