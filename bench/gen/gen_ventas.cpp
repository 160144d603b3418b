// Ticket lines and cash movements of the benchmark database, written through
// the program's own ticket store and cash writers.
//
// Tickets are opened, often saved once, and closed and charged on the day
// they were opened, as the front desk works; a few were voided (through the
// supervisor code), a few remain open (today's, and a handful forgotten on
// earlier days). A client who owes may pay the debt with an account-payment
// line; a few leave a remainder on their account. The charges are the cash
// rows, together with the manual income and expenses of each day and a
// monthly correction of the initial balance. What a close leaves on the
// client (spend, visit log, balance) is gathered for the end.
#include <QTime>

#include "bench/gen/gendb.h"
#include "bench/gen/parametros.h"
#include "core/funcgrales.h"
#include "core/globales.h"
#include "core/inicio.h"
#include "core/sinficha.h"
#include "core/supervisor.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"
#include "sales/functicket.h"

namespace gendb {

namespace {

using namespace benchdb;

const QStringList kIngresos = {"Venta de bono regalo", "Ingreso varios", "Cobro de seña", "Reintegro proveedor"};
const QStringList kEgresos = {"Compra de insumos", "Pago de luz", "Limpieza", "Café y azúcar", "Lavandería",
                              "Adelanto de sueldo", "Mensajería", "Reparación secador"};
const QStringList kSinFicha = {"Ocasional", "Paula", "Walter", "Mirta", "Sebastián", "Graciela"};

QString FormaPago(Azar& a) {
  const double r = a.Real();
  if (r < 0.55) return QStringLiteral("Efectivo");
  if (r < 0.90) return QStringLiteral("Tarjeta");
  if (r < 0.96) return QStringLiteral("Transferencia");
  return r < 0.98 ? QStringLiteral("Cheque") : QStringLiteral("Otros");
}

constexpr int kFinDelDia = 22 * 3600;

void Escribir(const FuncTicket::ResultadoEscritura& r) {
  if (!r.Escrito()) throw std::runtime_error("el ticket no se pudo escribir: " + r.Mensaje().toStdString());
}

}  // namespace

void GenerarVentas(Azar& azar, const Maestros& m, Historia& h) {
  using FuncTicket::LineaTicket;
  const Medidas& md = m.medidas;
  const QString efectivo = QStringLiteral("Efectivo");
  const QString aCuenta = QStringLiteral("A Cuenta");
  if (!FuncLang::LeerImpuesto()) throw std::runtime_error("la base no tiene tasa de impuesto");
  const QString sinAsignar = Idioma.value(604);
  const QString tipoProducto = FuncGrales::NombreTipoServ(QStringLiteral("P"));
  const QString tipoServicio = FuncGrales::NombreTipoServ(QStringLiteral("S"));
  if (sinAsignar.isEmpty() || tipoProducto.isEmpty() || tipoServicio.isEmpty())
    throw std::runtime_error("faltan los textos del idioma");
  h.clientes.resize(m.clientes.size());

  // Days the salon opened (not on Sundays) and how busy each was.
  const QDate primerDia = md.PrimerDia();
  std::vector<QDate> dias;
  std::vector<double> pesos;
  for (QDate d = primerDia; d <= kHoy; d = d.addDays(1)) {
    if (d.dayOfWeek() == 7) continue;
    dias.push_back(d);
    double p = (d.dayOfWeek() >= 5 ? 1.35 : 1.0) * (0.7 + 0.5 * double(primerDia.daysTo(d)) / md.Dias());
    if (d == kHoy) p *= 0.5;  // the day is half over
    pesos.push_back(p);
  }
  const std::vector<int> lineasDia = Repartir(md.lineasTicket, pesos);
  const std::vector<int> cajaDia = Repartir(md.movimientosCaja, pesos);

  int64_t escritos = 0, cuotaCaja = 0;
  auto registrar = [&](const std::vector<FuncCaja::MovCaja>& movs) {
    FuncCaja::RegistrarMovs(movs);
    escritos += int64_t(movs.size());
  };
  auto responsable = [&] { return QString::number(1 + azar.Entero(4)); };

  for (size_t di = 0; di < dias.size(); ++di) {
    const QDate d = dias[di];
    int quedan = lineasDia[di];
    while (quedan > 0) {
      const double rl = azar.Real();
      const int n = std::min(quedan, rl < 0.15 ? 1 : rl < 0.45 ? 2 : rl < 0.75 ? 3 : rl < 0.90 ? 4 : 5);
      const QTime apertura = d == kHoy ? QTime(9, 0).addSecs(azar.Entero(4 * 3600 - 60))
                                       : QTime(9, 0).addSecs(azar.Entero(10 * 3600));
      int status = FuncTicket::kCerrado;
      if (d == kHoy) status = azar.Prob(0.35) ? FuncTicket::kAbierto : FuncTicket::kCerrado;
      else if (azar.Prob(0.0001)) status = FuncTicket::kAbierto;  // forgotten on the board
      else if (azar.Prob(0.015)) status = FuncTicket::kAnulado;
      const bool vacioAnulado = status == FuncTicket::kAnulado && azar.Prob(0.2);  // voided before any line
      quedan -= vacioAnulado ? 1 : n;

      // The client: one registered by that day, or a walk-in numbered by the
      // ticket numbering.
      FuncTicket::CabeceraTicket cab;
      cab.fecha = d;
      const bool registrado = azar.Prob(0.88);
      Historia::DeCliente* hc = nullptr;
      if (registrado) {
        cab.clienteId = m.ClienteDelDia(azar, d);
        const Cliente& c = m.clientes[size_t(cab.clienteId - 1)];
        cab.nombCli = c.nombre;
        cab.apeCli = c.apellido;
        cab.telCli = c.tel;
        hc = &h.clientes[size_t(cab.clienteId - 1)];
      } else {
        cab.clienteId = FuncTicket::NuevoClienteSinFicha();
        cab.nombCli = azar.De(kSinFicha);
      }
      cab.guardarropa = azar.Prob(0.7) ? QString::number(azar.Entre(1, 60)) : QString();
      cab.horaAp = vb::TextoHora(apertura);
      const QString fpago = FormaPago(azar);
      cab.fPago = fpago;

      // The lines, and an account payment for the whole debt of a client who
      // owes, added when the ticket is charged.
      std::vector<LineaTicket> lineas;
      QTime hora = apertura;
      for (int item = 1; item <= n && !vacioAnulado; ++item) {
        const bool producto = azar.Prob(0.22);
        const Servicio& sv = azar.De(m.servicios);
        const Producto& pr = azar.De(m.productos);
        const QString cant = producto && azar.Prob(0.15) ? QStringLiteral("2.00") : QStringLiteral("1.00");
        const double rd = azar.Real();
        const QString emp = azar.Prob(0.005) ? sinAsignar : m.empleados[size_t(azar.Entero(kEmpleados))].nick;
        // Services follow one another; none runs past the evening.
        const int segundos = producto ? 0 : std::clamp(kFinDelDia - hora.msecsSinceStartOfDay() / 1000, 0, sv.largo * 300);
        LineaTicket l{emp,
                      vb::TextoHora(hora),
                      producto ? pr.id : sv.id,
                      vb::TextoHora(hora.addSecs(segundos)),
                      producto ? tipoProducto : tipoServicio,
                      producto ? pr.descripcion : sv.descripcion,
                      Dinero::Texto(producto ? pr.precioCent : sv.precioCent),
                      cant,
                      cant,
                      rd < 0.85 ? "0.00" : (rd < 0.95 ? "10.00" : "15.00")};
        FuncTicket::CalcularLinea(l, TasaImpuesto);
        hora = hora.addSecs(segundos);
        lineas.push_back(l);
      }
      cab.duracServ = vb::TextoHora(QTime(0, 0).addSecs(apertura.secsTo(hora)));
      std::vector<LineaTicket> alCobrar = lineas;
      const bool pagaDeuda = hc && status == FuncTicket::kCerrado && hc->balance < 0 && azar.Prob(0.5);
      int64_t cc = 0;
      if (pagaDeuda) {
        alCobrar.push_back(FuncTicket::LineaPagoCuenta(Dinero::Importe(hc->balance), hora));
        cc = -hc->balance;
        --quedan;
      }

      // Saved while the client is served (not every ticket), then closed;
      // a voided ticket's prices become 0 first, and one voided before any
      // line holds the void placeholder.
      if (status == FuncTicket::kAbierto) {
        cab.status = FuncTicket::kAbierto;
        Escribir(FuncTicket::EscribirTicket(cab, lineas, false));
        continue;
      }
      if (!vacioAnulado && azar.Prob(0.6)) {
        FuncTicket::CabeceraTicket abierta = cab;
        abierta.status = FuncTicket::kAbierto;
        const FuncTicket::ResultadoEscritura r = FuncTicket::EscribirTicket(abierta, lineas, false);
        Escribir(r);
        cab.idTReal = r.idTReal;
      }
      cab.status = status;
      if (status == FuncTicket::kAnulado) {
        if (vacioAnulado) alCobrar = {FuncTicket::LineaAnulacion(hora)};
        for (LineaTicket& l : alCobrar) {
          if (vacioAnulado) break;
          l[FuncTicket::kPrecio] = QStringLiteral("0");
          FuncTicket::CalcularLinea(l, TasaImpuesto);
        }
        // The void needs the supervisor code: an employee's grant is logged,
        // the administrator's is not.
        if (azar.Prob(0.7)) {
          const Empleado& e = m.empleados[size_t(1 + azar.Entero(3))];
          supervisor::Concesion c;
          c.por = supervisor::Concesion::Por::Empleado;
          c.nombre = e.nombre;
          c.apellido = e.apellido;
          c.conNombre = true;
          h.logs.push_back({Momento(d, hora), supervisor::LineaLog(c, -1)});
        }
      }
      const FuncTicket::ResultadoEscritura r = FuncTicket::EscribirTicket(cab, alCobrar, true);
      Escribir(r);
      const qint64 idTicket = r.idTReal;

      // What the close leaves on a registered client: the unit price of each
      // line added to the spend on products or services, and a visit line in
      // front of the visit log.
      int64_t total = 0;
      for (const LineaTicket& l : alCobrar) {
        total += Dinero::CentavosTexto(l[FuncTicket::kTotal]) + Dinero::CentavosTexto(l[FuncTicket::kTotalComis]);
        if (!hc) continue;
        const int64_t precio = Dinero::CentavosTexto(l[FuncTicket::kPrecio]);
        (l[FuncTicket::kTipoServ] == tipoProducto ? hc->gastoP : hc->gastoS) += precio;
        hc->visitas.push_back(vb::FormatFecha(d, QStringLiteral("dd/mm/yyyy")) + QStringLiteral(" - (") +
                              QString::number(idTicket) + QStringLiteral(") ") + l[FuncTicket::kDescrip] +
                              QStringLiteral(" (") + l[FuncTicket::kEmp] + QStringLiteral(") $ ") +
                              Dinero::Texto(precio) + QStringLiteral("\r\n"));
      }

      // The charge: account payments, then the payments of the sale; or the
      // payments in full and the remainder to the client's account.
      const QString detalle = QStringLiteral("T-%1").arg(idTicket);
      const QString resp = responsable();
      auto mov = [&](const QString& det, int64_t centavos, const QString& tipo, const QString& fp) {
        return FuncCaja::MovCaja{0, det, Dinero::Importe(centavos), d, tipo, fp, resp};
      };
      std::vector<FuncCaja::MovCaja> movs;
      if (cc) {
        movs.push_back(mov(QStringLiteral("(%1) %2 %3").arg(cab.clienteId).arg(cab.nombCli, cab.apeCli), cc,
                           FuncCaja::CajaCtaCte, efectivo));
        hc->balance += cc;
      }
      const int64_t venta = total - cc;
      if (hc && !cc && venta > 1000 && status == FuncTicket::kCerrado && azar.Prob(0.015)) {
        const int64_t pagado = venta / 2;
        movs.push_back(mov(detalle, pagado, FuncCaja::CajaVenta, fpago));
        movs.push_back(mov(detalle, venta - pagado, FuncCaja::CajaEgreso, aCuenta));
        hc->balance -= venta - pagado;
      } else if (venta > 1000 && azar.Prob(0.1)) {
        const int64_t a1 = venta / 2 + azar.Entero(int(venta / 4));
        const QString otra = FormaPago(azar);
        if (fpago != efectivo && otra != efectivo) movs.push_back(mov(detalle, 0, FuncCaja::CajaEgreso, efectivo));
        movs.push_back(mov(detalle, a1, FuncCaja::CajaVenta, fpago));
        movs.push_back(mov(detalle, venta - a1, FuncCaja::CajaVenta, otra));
      } else {
        movs.push_back(mov(detalle, venta, FuncCaja::CajaVenta, fpago));
      }
      registrar(movs);
    }

    // The day's own income and expenses up to its share, and on the first
    // working days of a month a correction of the initial balance.
    cuotaCaja += cajaDia[di];
    if (d.day() <= 2 && azar.Prob(0.5) && escritos < cuotaCaja) {
      FuncCaja::AjustarSaldoInicial(azar.Entre(-2000, 2000), 0, responsable(), d);
      ++escritos;
    }
    const bool ultimo = di + 1 == dias.size();
    while (escritos < (ultimo ? int64_t(md.movimientosCaja) : cuotaCaja)) {
      if (azar.Prob(0.3))
        registrar({{0, azar.De(kIngresos), Dinero::Importe(int64_t(azar.Entre(5, 200)) * 100), d, FuncCaja::CajaIngreso,
                    FormaPago(azar), responsable()}});
      else
        registrar({{0, azar.De(kEgresos), Dinero::Importe(int64_t(azar.Entre(1, 150)) * 100 + 50 * azar.Entero(2)), d,
                    FuncCaja::CajaEgreso, efectivo, responsable()}});
    }
  }
  if (escritos != md.movimientosCaja)
    throw std::runtime_error("los cobros de los tickets pasan del número de movimientos pedido");
}

}  // namespace gendb
