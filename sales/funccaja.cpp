#include "sales/funccaja.h"

#include <strings.h>

#include "core/funcsql.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "sales/dinero.h"

namespace FuncCaja {

namespace {

// Types are compared as the database compares text: regardless of case.
bool Es(const std::string& tipo, const char* cual) { return strcasecmp(tipo.c_str(), cual) == 0; }

// Amounts come in cents and are bound as cents: the statement turns them into
// the column's amount ("? / 100.0"), so what is stored is exactly what the
// day's figures sum. Past the range the program keeps to the cent:
// vb::ErrorImporte.
void ComprobarCentavos(qint64 centavos) {
  if (centavos > Tecleo::kMayorCentavos || centavos < -Tecleo::kMayorCentavos)
    throw vb::ErrorImporte(
        QStringLiteral("El importe %1 es demasiado grande: el sistema lleva importes exactos hasta %2.")
            .arg(Dinero::Texto(centavos), Dinero::Texto(Tecleo::kMayorCentavos)));
}

qint64 Insertar(const MovCaja& m) {
  if (!TipoValido(m.tipo))
    throw ErrorCaja(QStringLiteral("Tipo de movimiento de caja desconocido: \"%1\".").arg(m.tipo));
  if (!m.fecha.isValid()) throw ErrorCaja(QStringLiteral("El movimiento de caja no tiene una fecha válida."));
  ComprobarCentavos(m.centavos);
  // Read inside the caller's transaction, which holds the write lock from its
  // start: another copy of the program booking at the same time waits, and
  // two writers cannot take the same number.
  const bd::Valor ultimo = BdCaja.Escalar(QStringLiteral("SELECT MAX(MovNro) FROM tblCaja"));
  const qint64 nro = ultimo.EsNulo() ? 1 : ultimo.Entero() + 1;
  BdCaja.Execute(QStringLiteral("INSERT INTO tblCaja (detalle,importe,fecha,MovNro,Tipo,fpago,resp) "
                                "VALUES (?,? / 100.0,?,?,?,?,?)"),
                 {m.detalle, m.centavos, m.fecha, nro, m.tipo, m.fpago, m.resp});
  return nro;
}

// Sums a day's money by type, in cents, as the writes of tblCaja counted it
// (db/60_caja_dias.sql): the corrections of the initial balance are the
// drawer's from the next day on, and a remainder put on an account is no
// money. The count reads the same rows, so the groups add up to the balance.
struct SumasDia {
  qint64 ingresos = 0, egresos = 0;
};

SumasDia SumarDia(const QDate& dia) {
  const bd::Recordset rs = BdCaja.OpenRecordset(
      QStringLiteral("SELECT tipo, SUM(centavos) FROM tblCajaGrupos WHERE fecha = ? AND grupo IN (0, 1, 2) "
                     "GROUP BY tipo"),
      {dia});
  SumasDia s;
  for (int f = 0; f < rs.RecordCount(); ++f) {
    const std::string tipo = rs.ValorEn(f, 0).Utf8();
    const qint64 c = rs.ValorEn(f, 1).Entero();
    if (Es(tipo, "E"))
      s.egresos -= c;  // counted as money taken out
    else if (Es(tipo, "F") || Es(tipo, "CC") || Es(tipo, "I"))
      s.ingresos += c;
  }
  return s;
}

qint64 Sumar(const std::vector<qint64>& centavos) {
  qint64 total = 0;
  for (qint64 c : centavos) total += c;
  return total;
}

}  // namespace

bool EsRestoACuenta(const QString& tipo, const QString& fpago, const QString& detalle) {
  return tipo.compare(CajaEgreso, Qt::CaseInsensitive) == 0 &&
         fpago.trimmed().compare(kFormaACuenta, Qt::CaseInsensitive) == 0 &&
         detalle.trimmed().startsWith(QStringLiteral("T-"), Qt::CaseInsensitive);
}

bool TipoValido(const QString& tipo) {
  for (const QString* t : {&CajaIngreso, &CajaEgreso, &CajaVenta, &CajaCtaCte, &CajaAjuste})
    if (tipo == *t) return true;
  return false;
}

qint64 RegistrarMov(const MovCaja& mov) { return RegistrarMovs({mov}).front(); }

std::vector<qint64> RegistrarMovs(const std::vector<MovCaja>& movs) {
  bd::Uso uso(BdCaja);
  bd::Transaccion tr;
  std::vector<qint64> nros;
  nros.reserve(movs.size());
  for (const MovCaja& m : movs) nros.push_back(Insertar(m));
  tr.Confirmar();
  return nros;
}

qint64 AjustarSaldoInicial(qint64 centavosNuevos, qint64 centavosMostrados, const QString& resp, const QDate& hoy) {
  qint64 diferencia = 0;
  if (__builtin_sub_overflow(centavosNuevos, centavosMostrados, &diferencia))
    throw ErrorCaja(QStringLiteral("El importe del ajuste del saldo inicial está fuera de rango."));
  return RegistrarMov({0, kDetalleAjuste, diferencia, hoy.addDays(-1), CajaAjuste, kDetalleAjuste, resp});
}

bool ActualizarMov(qint64 movNro, const QString& detalle, qint64 centavos, const QString& fpago, const QString& resp) {
  ComprobarCentavos(centavos);
  bd::Uso uso(BdCaja);
  bd::Transaccion tr;
  // Whether it counts in another group than its method says: a file mended by
  // hand may hold one; written, it counts by the method saved.
  const bd::Recordset rs = BdCaja.OpenRecordset(
      QStringLiteral("SELECT c.Tipo, c.detalle, c.importe, c.fpago, "
                     "EXISTS (SELECT 1 FROM tblCajaGrupos g JOIN vCajaGrupo v ON v.MovNro = g.MovNro "
                     "WHERE g.MovNro = c.MovNro AND v.grupo IS NOT g.grupo) "
                     "FROM tblCaja c WHERE c.MovNro = ?"),
      {movNro});
  if (rs.Vacio() || rs.ValorEn(0, 0).EsNulo())
    throw ErrorCaja(QStringLiteral("No existe el movimiento de caja %1.").arg(movNro));
  // A line saved again as it was keeps the user who booked or last changed it.
  if (rs.ValorEn(0, 1).Texto() == detalle && vb::Centavos(rs.ValorEn(0, 2).Num()) == centavos &&
      rs.ValorEn(0, 3).Texto() == fpago && rs.ValorEn(0, 4).Entero() == 0)
    return false;
  BdCaja.Execute(
      QStringLiteral("UPDATE tblCaja SET detalle = ?, importe = ? / 100.0, fpago = ?, resp = ? WHERE MovNro = ?"),
      {detalle, centavos, fpago, resp, movNro});
  tr.Confirmar();
  return true;
}

std::vector<MovCaja> MovimientosDia(const QDate& dia, const QStringList& tipos) {
  bd::Uso uso(BdCaja);
  QString sql =
      QStringLiteral("SELECT detalle, importe, fecha, MovNro, Tipo, fpago, resp FROM tblCaja WHERE fecha = ?");
  bd::Params p{dia};
  if (!tipos.isEmpty()) {
    sql += QStringLiteral(" AND Tipo IN (");
    for (int i = 0; i < tipos.size(); ++i) {
      sql += i ? QStringLiteral(",?") : QStringLiteral("?");
      p.emplace_back(tipos[i]);
    }
    sql += QLatin1Char(')');
  }
  sql += QStringLiteral(" ORDER BY MovNro ASC");
  const bd::Recordset rs = BdCaja.OpenRecordset(sql, p);
  std::vector<MovCaja> r(rs.RecordCount());
  for (int f = 0; f < rs.RecordCount(); ++f) {
    MovCaja& m = r[f];
    m.detalle = rs.ValorEn(f, 0).Texto();
    m.centavos = vb::Centavos(rs.ValorEn(f, 1).Num());
    m.fecha = rs.ValorEn(f, 2).Fecha();
    m.movNro = rs.ValorEn(f, 3).Entero();
    m.tipo = rs.ValorEn(f, 4).Texto();
    m.fpago = rs.ValorEn(f, 5).Texto();
    m.resp = rs.ValorEn(f, 6).Texto();
  }
  return r;
}

qint64 EfectivoInicial(const QDate& hoy) {
  bd::Uso uso(BdCaja);
  // One row a day, kept by the writes of tblCaja (db/60_caja_dias.sql).
  return BdCaja.Escalar(QStringLiteral("SELECT COALESCE(SUM(efectivo), 0) FROM tblCajaDias WHERE fecha < ?"), {hoy})
      .Entero();
}

EstadoCaja CalcEstadoCaja(const QDate& hoy) {
  bd::Uso uso(BdCaja);
  const SumasDia d = SumarDia(hoy);
  EstadoCaja e;
  e.ingresos = d.ingresos;
  e.egresos = d.egresos;
  e.saldoInicial = EfectivoInicial(hoy);
  e.saldo = e.saldoInicial + (e.ingresos - e.egresos);
  return e;
}

TotalesDetalle SumarTotalesDetalle(const std::vector<qint64>& ingresos, const std::vector<qint64>& egresos) {
  return {Sumar(ingresos), Sumar(egresos)};
}

}  // namespace FuncCaja
