// Ticket lines and cash movements of the ten-year database.
//
// Tickets are closed and charged on the day they were opened, as the front
// desk works; a few were voided, a few remain open (today's, and a handful
// forgotten on earlier days). Their payments are the cash rows, together with
// the manual income and expenses of each day and a monthly adjustment.
#include <QTime>

#include "bench/gen/gendb.h"
#include "bench/gen/parametros.h"
#include "core/sinficha.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/functicket.h"

namespace gendb {

namespace {

const QStringList kIngresos = {"Venta de bono regalo", "Ingreso varios", "Cobro de seña", "Reintegro proveedor"};
const QStringList kEgresos = {"Compra de insumos", "Pago de luz", "Limpieza", "Café y azúcar", "Lavandería",
                              "Adelanto de sueldo", "Mensajería", "Reparación secador"};

QString FormaPago(Azar& a) {
  const double r = a.Real();
  if (r < 0.55) return QStringLiteral("Efectivo");
  if (r < 0.90) return QStringLiteral("Tarjeta");
  if (r < 0.96) return QStringLiteral("Transferencia");
  return r < 0.98 ? QStringLiteral("Cheque") : QStringLiteral("Otros");
}

QString Hora(const QTime& t) { return vb::TextoHora(t); }

}  // namespace

void GenerarVentas(sqlite3* db, Azar& azar, const Maestros& m) {
  using namespace bench10;
  using FuncTicket::LineaTicket;
  const QString efectivo = QStringLiteral("Efectivo");
  const QString sinFoto = QStringLiteral("\\fotos\\Sistema\\NoPic.jpg");

  // Days the salon opened (not on Sundays) and how busy each was.
  std::vector<QDate> dias;
  std::vector<double> pesos;
  for (QDate d = kPrimerDia; d <= kHoy; d = d.addDays(1)) {
    if (d.dayOfWeek() == 7) continue;
    dias.push_back(d);
    double p = (d.dayOfWeek() >= 5 ? 1.35 : 1.0) * (0.7 + 0.5 * kPrimerDia.daysTo(d) / 3650.0);
    if (d == kHoy) p *= 0.5;  // the day is half over
    pesos.push_back(p);
  }
  const std::vector<int> lineasDia = Repartir(kLineasTicket, pesos);
  const std::vector<int> cajaDia = Repartir(kMovimientosCaja, pesos);

  Insercion fact(db,
                 "INSERT INTO tblFact (Emp,STime,IdServ,FTime,TipoServ,Descrip,Precio,CantComp,CantUs,Descuento,Total,"
                 "TotalComis,IdTReal,status,fecha,idticket,Item,ClienteID,NombCli,ApeCli,TelCli,Guardarropa,FotoAnt,"
                 "FotoDes,HoraAp,DuracServ,FPago,Realizado,Color) "
                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  Insercion caja(db, "INSERT INTO tblCaja (detalle,importe,fecha,MovNro,Tipo,fpago,resp) VALUES (?,?,?,?,?,?,?)");
  int64_t movNro = 0, escritos = 0, cuotaCaja = 0;
  auto movimiento = [&](const QString& detalle, int64_t centavos, const QDate& d, const char* tipo,
                        const QString& fpago) {
    caja << detalle << Dinero::Importe(centavos) << d << ++movNro << tipo << fpago
         << QString::number(1 + azar.Entero(4));
    caja.Fila();
    ++escritos;
  };

  int64_t idTicket = 0, sinFicha = sinficha::kBaseTickets;  // walk-ins in their own range
  const QString ocasional = QStringLiteral("Ocasional");
  const QString sinAsignar = QStringLiteral("Sin asignar");
  for (size_t di = 0; di < dias.size(); ++di) {
    const QDate d = dias[di];
    int quedan = lineasDia[di];
    while (quedan > 0) {
      const double rl = azar.Real();
      const int n = std::min(quedan, rl < 0.15 ? 1 : rl < 0.45 ? 2 : rl < 0.75 ? 3 : rl < 0.90 ? 4 : 5);
      quedan -= n;
      const int64_t id = ++idTicket;
      const QTime apertura = d == kHoy ? QTime(9, 0).addSecs(azar.Entero(4 * 3600 - 60))
                                       : QTime(9, 0).addSecs(azar.Entero(11 * 3600));
      int status = FuncTicket::kCerrado;
      if (d == kHoy) status = azar.Prob(0.35) ? (azar.Prob(0.2) ? FuncTicket::kAgendado : FuncTicket::kAbierto)
                                              : FuncTicket::kCerrado;
      else if (azar.Prob(0.0001)) status = FuncTicket::kAbierto;  // forgotten on the board
      else if (azar.Prob(0.015)) status = FuncTicket::kAnulado;
      const bool registrado = azar.Prob(0.88);
      const int64_t cliente = registrado ? 1 + azar.Entero(kClientes) : ++sinFicha;
      const Cliente* c = registrado ? &m.clientes[size_t(cliente - 1)] : nullptr;
      const QString fpago = FormaPago(azar);
      const bool abierto = FuncTicket::EsAbierto(status);

      int64_t total = 0, cc = 0;
      QTime hora = apertura;
      for (int item = 1; item <= n; ++item) {
        LineaTicket l;
        const double rt = azar.Real();
        int64_t precio;
        QString emp = m.empleados[size_t(azar.Entero(kEmpleados))].nick;
        if (registrado && item == n && n > 1 && rt < 0.02) {
          precio = int64_t(azar.Entre(5, 80)) * 100;
          l = FuncTicket::LineaPagoCuenta(-Dinero::Importe(precio), hora);  // the balance of a debt
          emp = l[FuncTicket::kEmp];
          cc = precio;
        } else {
          const bool producto = rt < 0.22;
          const Servicio& sv = azar.De(m.servicios);
          const Producto& pr = azar.De(m.productos);
          precio = status == FuncTicket::kAnulado ? 0 : (producto ? pr.precioCent : sv.precioCent);
          const QString cant = producto && azar.Prob(0.15) ? QStringLiteral("2.00") : QStringLiteral("1.00");
          const double rd = azar.Real();
          if (azar.Prob(0.005)) emp = sinAsignar;
          l = LineaTicket{emp, Hora(hora), producto ? pr.id : sv.id, Hora(hora.addSecs(producto ? 0 : sv.largo * 300)),
                          producto ? "Producto" : "Servicio", producto ? pr.descripcion : sv.descripcion,
                          Dinero::Texto(precio), cant, cant, rd < 0.85 ? "0.00" : (rd < 0.95 ? "10.00" : "15.00")};
          FuncTicket::CalcularLinea(l, 0.21);
          if (!producto) hora = hora.addSecs(sv.largo * 300);
        }
        total += Dinero::CentavosTexto(l[FuncTicket::kTotal]) + Dinero::CentavosTexto(l[FuncTicket::kTotalComis]);
        for (int k = 0; k < FuncTicket::kCajasLinea; ++k) {
          if (k >= FuncTicket::kPrecio) fact << Dinero::Importe(Dinero::CentavosTexto(l[k]));
          else fact << l[k];
        }
        fact << id << status << d;
        if (azar.Prob(0.5)) fact << id;
        else fact << nullptr;
        fact << item << cliente << (c ? c->nombre : ocasional) << (c ? c->apellido : QString())
             << (c ? c->tel : QString()) << QString::number(azar.Entre(1, 60)) << sinFoto << sinFoto
             << Hora(apertura) << Hora(QTime(0, 0).addSecs(apertura.secsTo(hora))) << fpago
             << (abierto ? azar.Entero(2) : 1) << (l[FuncTicket::kEmp] == sinAsignar ? 1 : 0);
        fact.Fila();
      }
      if (abierto) continue;

      // The charge: account payments, then the payments of the sale.
      const QString detalle = QStringLiteral("T-%1").arg(id);
      if (cc) movimiento(QStringLiteral("(%1) %2 %3").arg(cliente).arg(c->nombre, c->apellido), cc, d, "CC", efectivo);
      const int64_t venta = total - cc;
      if (registrado && venta > 1000 && azar.Prob(0.015)) {
        const int64_t pagado = venta / 2;
        movimiento(detalle, pagado, d, "F", fpago);
        movimiento(detalle, venta - pagado, d, "E", QStringLiteral("A Cuenta"));
      } else if (venta > 1000 && azar.Prob(0.1)) {
        const int64_t a1 = venta / 2 + azar.Entero(int(venta / 4));
        const QString otra = FormaPago(azar);
        if (fpago != efectivo && otra != efectivo) movimiento(detalle, 0, d, "E", efectivo);
        movimiento(detalle, a1, d, "F", fpago);
        movimiento(detalle, venta - a1, d, "F", otra);
      } else {
        movimiento(detalle, venta, d, "F", fpago);
      }
    }

    // The day's own income and expenses up to its share, and on the first
    // working day of a month a correction of the initial balance.
    cuotaCaja += cajaDia[di];
    if (d.day() <= 2 && azar.Prob(0.5) && escritos < cuotaCaja)
      movimiento("AjusteQZCD", int64_t(azar.Entre(-2000, 2000)), d.addDays(-1), "A", QStringLiteral("AjusteQZCD"));
    const bool ultimo = di + 1 == dias.size();
    while (escritos < (ultimo ? int64_t(kMovimientosCaja) : cuotaCaja)) {
      if (azar.Prob(0.3)) movimiento(azar.De(kIngresos), int64_t(azar.Entre(5, 200)) * 100, d, "I", FormaPago(azar));
      else movimiento(azar.De(kEgresos), int64_t(azar.Entre(1, 150)) * 100 + 50 * azar.Entero(2), d, "E", efectivo);
    }
  }
  if (escritos != kMovimientosCaja)
    throw std::runtime_error("los cobros de los tickets pasan del número de movimientos pedido");
}

}  // namespace gendb
