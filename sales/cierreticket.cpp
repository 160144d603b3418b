#include "sales/cierreticket.h"

#include <cmath>

#include "core/funcgrales.h"
#include "core/funcsql_registros.h"
#include "core/globales.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/functicket_edicion.h"

namespace FuncTicket {

namespace {

// Language texts.
constexpr int kTextoTicket = 232;
constexpr int kTextoCerrado = 553;
constexpr int kTextoAnulado = 555;
constexpr int kTextoBalance = 356;
constexpr int kTextoAlertas = 365;
constexpr int kTextoComentarios = 349;

QString Texto(int n, const char* espanol) {
  const QString t = Idioma.value(n);
  return t.isEmpty() ? QString::fromUtf8(espanol) : t;
}

// A client's record is found by the client id written as a number, as the
// ticket stores it.
QString IdCliente(qint64 id) { return QString::number(id); }

qint64 CentavosCaja(const QString& texto) { return Dinero::CentavosTexto(texto); }

bool EsPagoCuenta(const LineaTicket& l) { return l[kTipoServ] == kTipoPagoCuenta; }
// Lines that sell nothing: the account payment and the void placeholder add
// neither stock nor spend.
bool VendeAlgo(const LineaTicket& l) { return !EsPagoCuenta(l) && l[kTipoServ] != kTipoAnulacion; }

// A client with a record (a walk-in's number never has one).
bool TieneFicha(qint64 idCliente) {
  return !sinficha::Es(idCliente) &&
         BdTicket.Escalar(QStringLiteral("SELECT COUNT(*) FROM tblClientes WHERE id = ?"), {IdCliente(idCliente)})
                 .Entero() > 0;
}

// Cash by its name, in the active language or as the store writes it.
bool EsPagoEfectivo(const QString& tipo) { return tipo == kEfectivo || EsEfectivo(tipo); }

bool ImporteValido(const QString& t) { return t.trimmed().isEmpty() || vb::IsNumeric(t); }

FuncCaja::MovCaja Mov(const TicketPantalla& t, const QString& detalle, qint64 centavos, const QString& tipo,
                      const QString& fpago) {
  FuncCaja::MovCaja m;
  m.detalle = detalle;
  m.importe = Dinero::Importe(centavos);
  m.fecha = t.cabecera.fecha;  // the day the ticket was opened, also when closed later
  m.tipo = tipo;
  m.fpago = fpago;
  m.resp = t.resp;
  return m;
}

// The stock and the client's spend and visit log for every line that sells
// something; what cannot be applied is passed over and said in `avisos`.
void AplicarVenta(const CabeceraTicket& c, qint64 idTReal, const std::vector<LineaTicket>& lineas,
                  QStringList& avisos) {
  const QString producto = FuncGrales::NombreTipoServ(QStringLiteral("P"));
  const QString idCli = IdCliente(c.clienteId);
  const bool conFicha = TieneFicha(c.clienteId);
  const QString fecha = vb::FormatFecha(c.fecha, QStringLiteral("dd/mm/yyyy"));
  for (const LineaTicket& l : lineas) {
    if (!VendeAlgo(l)) continue;
    const bool esProducto = !producto.isEmpty() && l[kTipoServ] == producto;
    if (esProducto) {
      // Stock drops by the quantity bought, a whole number (halves to even).
      const qint64 cant = qint64(std::nearbyint(vb::Val(l[kCantComp])));
      const bd::Recordset rs = BdTicket.OpenRecordset(
          QStringLiteral("SELECT cantactual FROM tblProductos WHERE id = ?"), {l[kIdServ]});
      if (rs.Vacio())
        avisos << QStringLiteral("T-%1: el producto %2 (%3) no está en el stock; su stock no se descontó.")
                      .arg(idTReal)
                      .arg(l[kIdServ], l[kDescrip]);
      else if (rs[0].EsNulo())
        avisos << QStringLiteral("T-%1: el producto %2 (%3) no tiene cantidad en stock; no se descontó.")
                      .arg(idTReal)
                      .arg(l[kIdServ], l[kDescrip]);
      else
        BdTicket.Execute(QStringLiteral("UPDATE tblProductos SET cantactual = cantactual - ? WHERE id = ?"),
                         {cant, l[kIdServ]});
    }
    if (!conFicha) continue;
    // The spend grows by the unit price, as the visit line shows it.
    const qint64 precio = CentavosCaja(l[kPrecio]);
    const QString columna = esProducto ? QStringLiteral("gastototP") : QStringLiteral("gastototS");
    const int hechas = BdTicket.Execute(
        QStringLiteral("UPDATE tblClientes SET %1 = (ROUND(%1 * 100) + ?) / 100.0 WHERE id = ? AND %1 IS NOT NULL")
            .arg(columna),
        {precio, idCli});
    if (hechas == 0)
      avisos << QStringLiteral("T-%1: el cliente %2 no tiene total de gastos (%3); no se sumó %4.")
                    .arg(idTReal)
                    .arg(idCli, columna, Dinero::Texto(precio));
    const QString visita = QStringLiteral("%1 - (%2) %3 (%4) $ %5\r\n")
                               .arg(fecha)
                               .arg(idTReal)
                               .arg(l[kDescrip], l[kEmp], Dinero::Texto(precio));
    BdTicket.Execute(
        QStringLiteral("UPDATE tblClientes SET logvisitas = ? || COALESCE(logvisitas, '') WHERE id = ?"),
        {visita, idCli});
  }
}

}  // namespace

// ---------------------------------------------------------------- totals

TotalesTicket TotalesCobro(const std::vector<LineaTicket>& lineas, const PagosTicket& pagos) {
  TotalesTicket r;
  for (const LineaTicket& l : lineas) r.total += CentavosCaja(l[kTotal]) + CentavosCaja(l[kTotalComis]);
  r.pagado = CentavosCaja(pagos.importe1) + (pagos.mixto ? CentavosCaja(pagos.importe2) : 0);
  if (r.pagado >= r.total)
    r.vuelto = r.pagado - r.total;
  else
    r.adeudado = r.total - r.pagado;
  return r;
}

PlanCobro PlanearCobro(const TicketPantalla& t, qint64 idTReal, Cobro cobro) {
  PlanCobro p;
  const CabeceraTicket& c = t.cabecera;
  const QString detalle = QStringLiteral("T-%1").arg(idTReal);
  // Payments into the account, every one of them.
  qint64 cc = 0;
  const QString detalleCuenta = QStringLiteral("(%1) %2 %3").arg(IdCliente(c.clienteId), c.nombCli, c.apeCli);
  for (const LineaTicket& l : t.lineas) {
    if (!EsPagoCuenta(l)) continue;
    const qint64 pago = CentavosCaja(l[kPrecio]);
    cc += pago;
    p.movimientos.push_back(Mov(t, detalleCuenta, pago, FuncCaja::CajaCtaCte, kEfectivo));
    p.cambioSaldo += pago;
  }
  const TotalesTicket tot = TotalesCobro(t.lineas, t.pagos);
  qint64 a1 = CentavosCaja(t.pagos.importe1);
  qint64 a2 = CentavosCaja(t.pagos.importe2);
  const QString& t1 = t.pagos.tipo1;
  const QString& t2 = t.pagos.tipo2;
  if (cobro == Cobro::Completo) {
    // The change is handed back from the cash: from a cash payment when there
    // is one, otherwise as a change row of its own.
    const qint64 vuelto = tot.vuelto;
    if (!t.pagos.mixto) {
      p.movimientos.push_back(Mov(t, detalle, a1 - vuelto - cc, FuncCaja::CajaVenta, t1));
      return p;
    }
    if (EsPagoEfectivo(t1))
      a1 -= vuelto;
    else if (EsPagoEfectivo(t2))
      a2 -= vuelto;
    else
      p.movimientos.push_back(Mov(t, detalle, vuelto, FuncCaja::CajaEgreso, kEfectivo));
    p.movimientos.push_back(Mov(t, detalle, a1 - cc, FuncCaja::CajaVenta, t1));
    p.movimientos.push_back(Mov(t, detalle, a2, FuncCaja::CajaVenta, t2));
    return p;
  }
  // The remainder on the account: the payments in full (less what went into
  // the account), then the remainder as a debt.
  p.movimientos.push_back(Mov(t, detalle, a1 - cc, FuncCaja::CajaVenta, t1));
  if (t.pagos.mixto) p.movimientos.push_back(Mov(t, detalle, a2, FuncCaja::CajaVenta, t2));
  p.movimientos.push_back(Mov(t, detalle, tot.adeudado, FuncCaja::CajaEgreso, kACuenta));
  p.cambioSaldo -= tot.adeudado;
  return p;
}

// ---------------------------------------------------------------- save and close

QString ResultadoGuardado::Mensaje() const {
  using E = Estado;
  switch (estado) {
    case E::CajaInvalida:
      return escritura.Mensaje();
    case E::PagoInvalido:
      return QStringLiteral("El importe del pago no es un número. Escríbalo con punto decimal, como 12.50.");
    case E::YaCerrado:
      return QStringLiteral("El ticket %1 ya está cerrado o anulado y no se puede cambiar.").arg(idTReal);
    default:
      return QString();
  }
}

ResultadoGuardado GuardarTicket(const TicketPantalla& t, Accion accion, const QTime& ahora) {
  using E = ResultadoGuardado::Estado;
  ResultadoGuardado r;
  r.idTReal = t.cabecera.idTReal;
  if (t.lineas.empty()) {
    r.estado = E::SinLineas;
    return r;
  }
  const bool cerrar = accion != Accion::Guardar;
  if (cerrar && (!ImporteValido(t.pagos.importe1) || (t.pagos.mixto && !ImporteValido(t.pagos.importe2)))) {
    r.estado = E::PagoInvalido;
    return r;
  }
  TicketPantalla tk = t;
  CabeceraTicket& cab = tk.cabecera;
  if (!cerrar)
    cab.status = kAbierto;
  else if (cab.status != kAnulado)
    cab.status = kCerrado;

  bd::Uso uso(BdTicket);
  // One immediate transaction from the first read to the last write: the
  // stored status, the numbers of the ticket and of the cash rows, and the
  // balances read inside it hold until it commits, and a failure anywhere
  // (the program killed included) leaves everything as it was.
  bd::Transaccion tr;
  if (cab.idTReal > 0) {
    const bd::Valor s = BdTicket.Escalar(QStringLiteral("SELECT status FROM tblFact WHERE IdTReal = ? LIMIT 1"),
                                         {cab.idTReal});
    if (!s.EsNulo() && !EsAbierto(int(s.Entero()))) {
      r.estado = E::YaCerrado;
      return r;
    }
  }
  // A new ticket's walk-in number, like its ticket number, is taken here:
  // the one the window showed may have gone to another copy's ticket since.
  if (cab.idTReal <= 0 && sinficha::EsDeTicket(cab.clienteId)) cab.clienteId = NuevoClienteSinFicha();
  r.clienteId = cab.clienteId;
  r.totales = TotalesCobro(tk.lineas, tk.pagos);
  // Every box of every line before anything else: a refusal writes nothing.
  r.escritura = EscribirTicket(cab, tk.lineas, cerrar);
  if (!r.escritura.Escrito()) {
    using EE = ResultadoEscritura::Estado;
    r.estado = r.escritura.estado == EE::SinLineas   ? E::SinLineas
               : r.escritura.estado == EE::CajaVacia ? E::CajaVacia
                                                     : E::CajaInvalida;
    return r;
  }
  r.idTReal = r.escritura.idTReal;
  if (!cerrar) {
    tr.Confirmar();
    return r;
  }
  // The question of the remainder comes before the close is kept.
  if (r.totales.pagado < r.totales.total && accion != Accion::CerrarConResto) {
    r.estado = E::FaltaPagar;
    return r;  // rolled back: the ticket stays as it was
  }
  const Cobro cobro = r.totales.pagado < r.totales.total ? Cobro::ACuenta : Cobro::Completo;
  const QString idCli = IdCliente(cab.clienteId);
  if (cobro == Cobro::ACuenta && !TieneFicha(cab.clienteId)) {
    r.estado = E::ClienteNoRegistrado;
    return r;
  }
  AplicarVenta(cab, r.idTReal, tk.lineas, r.avisos);
  PlanCobro plan = PlanearCobro(tk, r.idTReal, cobro);
  const std::vector<qint64> nros = FuncCaja::RegistrarMovs(plan.movimientos);
  for (size_t i = 0; i < nros.size(); ++i) plan.movimientos[i].movNro = nros[i];
  if (plan.cambioSaldo != 0) FuncSql::SumarSaldoCli(idCli, Dinero::Importe(plan.cambioSaldo));
  tr.Confirmar();
  r.movimientos = std::move(plan.movimientos);
  r.cambioSaldo = plan.cambioSaldo;
  r.avisos << QStringLiteral("%1: %2 %3 - %4")
                  .arg(Texto(kTextoTicket, "Ticket"))
                  .arg(r.idTReal)
                  .arg(cab.status == kAnulado ? Texto(kTextoAnulado, "anulado") : Texto(kTextoCerrado, "cerrado"),
                       vb::TextoHora(ahora));
  return r;
}

// ---------------------------------------------------------------- loading

TicketCargado CargarTicket(qint64 idTReal) {
  TicketCargado c;
  c.ticket = LeerTicket(idTReal);
  if (!c.Existe()) return c;
  c.soloLectura = !EsAbierto(c.ticket.cabecera.status);
  bool debe = false;
  const QString idCli = IdCliente(c.ticket.cabecera.clienteId);
  {
    bd::Uso uso(BdTicket);
    const bd::Recordset rs = BdTicket.OpenRecordset(
        QStringLiteral("SELECT Balance, alertas, coment FROM tblClientes WHERE id = ?"), {idCli});
    if (!rs.Vacio()) {
      const qint64 saldo = vb::Centavos(rs[0].Num());
      debe = saldo < 0;
      if (debe)
        c.lineaSaldo = Texto(kTextoBalance, "Balance General:") + QChar(' ') + vb::CStr(Dinero::Importe(saldo));
      c.lineaAlerta = Texto(kTextoAlertas, "Alertas:") + QChar(' ') + rs[1].Texto();
      c.lineaComentarios = Texto(kTextoComentarios, "Comentarios:") + QChar(' ') + rs[2].Texto();
    }
  }
  // A closed or voided ticket is only looked at; an open one offers every big
  // button, the account payment only to a client who owes.
  if (c.soloLectura)
    c.botones = QStringLiteral("0,0,0,0,0,0,0,0,0,0");
  else
    c.botones = debe ? QStringLiteral("1,1,1,1,1,1,1,1,1,1") : QStringLiteral("1,1,1,1,1,1,1,1,1,0");
  return c;
}

// ---------------------------------------------------------------- from an appointment

bool TurnoLlegando(qint64 idTurno, const QDate& hoy) {
  bd::Uso uso(BdTicket);
  return BdTicket
             .Escalar(QStringLiteral("SELECT COUNT(*) FROM tblTurnos WHERE id = ? AND lugar = 1 AND fecha = ?"),
                      {idTurno, hoy})
             .Entero() > 0;
}

qint64 BuscarTicketAbiertoCli(qint64 idCliente) {
  bd::Uso uso(BdTicket);
  const bd::Valor v = BdTicket.Escalar(
      QStringLiteral("SELECT MAX(IdTReal) FROM tblFact WHERE ClienteID = ? AND status IN (?, ?)"),
      {idCliente, kAbierto, kAgendado});
  return v.EsNulo() ? 0 : v.Entero();
}

ResultadoTurno CrearTicketDeTurno(qint64 idTurno, const QDateTime& ahora) {
  ResultadoTurno r;
  bd::Uso uso(BdTicket);
  bd::Transaccion tr;
  const bd::Recordset turno = BdTicket.OpenRecordset(
      QStringLiteral("SELECT posX, idcliente, nombre, apellido, tel, idservicio, lugar FROM tblTurnos WHERE id = ?"),
      {idTurno});
  if (turno.Vacio()) {
    r.motivo = QStringLiteral("No existe el turno %1.").arg(idTurno);
    return r;
  }
  if (turno[6].Entero() == 5) {
    r.motivo = QStringLiteral("El turno %1 ya tiene su ticket.").arg(idTurno);
    return r;
  }
  const qint64 idCliente = turno[1].Entero();
  const QString idServ = FuncGrales::TextoId(turno[5].Num());
  const bd::Recordset serv = BdTicket.OpenRecordset(
      QStringLiteral("SELECT Descripcion, Precio, Duracion FROM tblServicios WHERE id = ?"), {idServ});
  if (serv.Vacio()) {
    r.motivo = QStringLiteral("No existe el servicio %1 del turno %2.").arg(idServ).arg(idTurno);
    return r;
  }
  // The first name may carry the surname after a line break, as older rows
  // were written; the card writes them apart.
  QString nombre = turno[2].Texto();
  QString apellido = turno[3].Texto();
  if (const int lf = nombre.indexOf(QChar('\n')); lf >= 0) {
    if (apellido.isEmpty()) apellido = nombre.mid(lf + 1).trimmed();
    nombre = nombre.left(lf).trimmed();
  }
  const QTime inicio = QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second());
  const QTime dur = vb::LeerHora(QStringView(serv[2].Texto()));
  const QTime fin = inicio.addSecs(dur.isValid() ? QTime(0, 0).secsTo(dur) : 0);

  LineaTicket l;
  l[kEmp] = turno[0].Texto();
  l[kSTime] = vb::TextoHora(inicio);
  l[kIdServ] = idServ;
  l[kFTime] = vb::TextoHora(fin);
  l[kTipoServ] = kTipoTurno;
  l[kDescrip] = serv[0].Texto();
  l[kPrecio] = Dinero::Texto(vb::Centavos(serv[1].Num()));
  l[kCantComp] = l[kCantUs] = QStringLiteral("1.00");
  l[kDescuento] = QStringLiteral("0.00");
  CalcularLinea(l, TasaImpuesto);

  // The line joins the client's open ticket, taking its header from the
  // ticket's last line, or starts a new one.
  const qint64 abierto = BuscarTicketAbiertoCli(idCliente);
  if (abierto > 0) {
    bd::Params p;
    for (int k = 0; k < kCajasLinea; ++k) {
      if (k == kSTime || k == kFTime)
        p.emplace_back(vb::LeerHora(QStringView(l[k])));
      else if (k >= kPrecio)
        p.emplace_back(Dinero::Importe(CentavosCaja(l[k])));
      else
        p.emplace_back(l[k]);
    }
    p.emplace_back(ColorLinea(l));
    p.emplace_back(abierto);
    BdTicket.Execute(
        QStringLiteral("INSERT INTO tblFact (Emp,STime,IdServ,FTime,TipoServ,Descrip,Precio,CantComp,CantUs,"
                       "Descuento,Total,TotalComis,Color,IdTReal,status,fecha,ClienteID,NombCli,ApeCli,TelCli,"
                       "Guardarropa,FotoAnt,FotoDes,HoraAp,DuracServ,FPago,Item,Realizado) "
                       "SELECT ?,?,?,?,?,?,?,?,?,?,?,?,?,IdTReal,status,fecha,ClienteID,NombCli,ApeCli,TelCli,"
                       "Guardarropa,FotoAnt,FotoDes,HoraAp,DuracServ,FPago,Item + 1,0 "
                       "FROM tblFact WHERE IdTReal = ? ORDER BY Item DESC LIMIT 1"),
        p);
    r.idTReal = abierto;
    r.item = int(BdTicket.Escalar(QStringLiteral("SELECT MAX(Item) FROM tblFact WHERE IdTReal = ?"), {abierto})
                     .Entero());
  } else {
    CabeceraTicket c;
    c.idTReal = 0;
    c.status = kAgendado;
    c.fecha = ahora.date();
    c.clienteId = idCliente;
    c.nombCli = nombre;
    c.apeCli = apellido;
    c.telCli = turno[4].Texto();
    const bd::Valor foto =
        BdTicket.Escalar(QStringLiteral("SELECT Foto FROM tblClientes WHERE id = ?"), {IdCliente(idCliente)});
    c.fotoAnt = foto.EsNulo() || foto.Texto().isEmpty() ? FuncGrales::kSinFoto : foto.Texto();
    c.fotoDes = FuncGrales::kSinFoto;
    c.horaAp = vb::TextoHora(inicio);
    c.duracServ = QStringLiteral("00:00:00");
    c.fPago = kEfectivo;
    const ResultadoEscritura w = EscribirTicket(c, {l}, false);
    if (!w.Escrito()) {
      r.motivo = w.Mensaje();
      return r;
    }
    r.idTReal = w.idTReal;
    r.item = 1;
  }
  BdTicket.Execute(QStringLiteral("UPDATE tblTurnos SET lugar = 5 WHERE id = ?"), {idTurno});
  tr.Confirmar();
  r.hecho = true;
  return r;
}

}  // namespace FuncTicket
