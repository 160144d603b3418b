/*
 * Builds sales for tests through the same FuncTicket calls the ticket window uses: each new ticket
 * is saved once, open, to get its number, then saved again as closed with a single cash payment.
 * Open tickets are found by a query, read back, totalled and closed the same way. A one-line
 * ticket can also be built, unsaved, for a cash test to adjust and close itself.
 */
#include "tests/support/ventas_prueba.h"

#include <QThread>
#include <stdexcept>

#include "platform/bd.h"
#include "sales/cierreticket.h"
#include "sales/dinero.h"
#include "sales/functicket.h"

namespace {

// One payment, in cash, for the whole amount given as text.
FuncTicket::PagosTicket EnEfectivo(const QString& importe) {
  FuncTicket::PagosTicket p;
  p.tipo1 = FuncTicket::kEfectivo;
  p.importe1 = importe;
  return p;
}

}  // namespace

void VentasDePrueba(const QString& etiqueta, int n, const std::function<void(int)>& antesDeGuardar) {
  for (int i = 1; i <= n; ++i) {
    // The window shows the number the ticket will likely get while the lines
    // are added; the number itself is taken when the ticket is first written.
    const qint64 mostrado = FuncTicket::NuevoNroTicket();
    // A shown number below 1 aborts the whole run before anything of ticket i is saved.
    if (mostrado < 1) throw std::runtime_error("número de ticket no válido");
    QThread::msleep(2);
    const QString cliente = QStringLiteral("%1 %2").arg(etiqueta).arg(i);
    FuncTicket::TicketPantalla t;
    FuncTicket::CabeceraTicket& c = t.cabecera;
    c.idTReal = 0;  // never stored: numbered as it is written
    c.fecha = QDate(2024, 3, 8);
    c.clienteId = 12;
    c.nombCli = cliente;
    c.horaAp = QStringLiteral("09:45:00");
    c.duracServ = QStringLiteral("00:20:00");
    c.fPago = FuncTicket::kEfectivo;
    t.resp = QStringLiteral("3");
    // Three lines of 10.00 each; the last two texts add up to it (1.74 + 8.26), and the three
    // lines make the 30.00 paid at the close.
    for (int k = 1; k <= 3; ++k)
      t.lineas.push_back({QStringLiteral("Sofi"), QStringLiteral("10:00:00"), QStringLiteral("7"),
                          QStringLiteral("10:30:00"), QStringLiteral("Servicio"),
                          QStringLiteral("%1 %2").arg(cliente).arg(k), QStringLiteral("10.00"), QStringLiteral("1.00"),
                          QStringLiteral("1.00"), QStringLiteral("0.00"), QStringLiteral("1.74"),
                          QStringLiteral("8.26")});
    if (antesDeGuardar) antesDeGuardar(i);
    // The first save writes the ticket open; its number comes back in g.idTReal, which the close
    // must carry, since the header was sent with 0.
    const FuncTicket::ResultadoGuardado g = FuncTicket::GuardarTicket(t, FuncTicket::Accion::Guardar);
    if (!g.Hecho()) throw std::runtime_error("ticket no guardado");
    t.cabecera.idTReal = g.idTReal;
    t.cabecera.status = FuncTicket::kCerrado;
    t.pagos = EnEfectivo(QStringLiteral("30.00"));
    if (!FuncTicket::GuardarTicket(t, FuncTicket::Accion::Cerrar).Hecho())
      throw std::runtime_error("ticket no cerrado");
    QThread::msleep(1);  // the next client comes to the desk
  }
}

int CerrarTicketsAbiertos() {
  std::vector<qint64> abiertos;
  {
    // The braces end this connection's use before any ticket is saved below.
    bd::Bd b("abiertos");
    bd::Uso uso(b);
    // Status 1 and 5 are the open tickets; DISTINCT gives one number per ticket, not one per line.
    b.Recorrer(QStringLiteral("SELECT DISTINCT IdTReal FROM tblFact WHERE status IN (1, 5) ORDER BY IdTReal"), {},
               [&](const bd::Fila& f) { abiertos.push_back(f.Entero(0)); });
  }
  int n = 0;
  for (qint64 id : abiertos) {
    FuncTicket::TicketPantalla t;
    const FuncTicket::Ticket guardado = FuncTicket::LeerTicket(id);
    t.cabecera = guardado.cabecera;
    t.cabecera.status = FuncTicket::kCerrado;
    t.lineas = guardado.lineas;
    t.resp = QStringLiteral("3");
    // The total is worked out from the read lines alone, so the cash paid equals it exactly.
    const FuncTicket::TotalesTicket tot = FuncTicket::TotalesCobro(t.lineas, {});
    t.pagos = EnEfectivo(Dinero::Texto(tot.total));
    if (!FuncTicket::GuardarTicket(t, FuncTicket::Accion::Cerrar).Hecho())
      throw std::runtime_error("ticket no cerrado");
    ++n;
  }
  return n;
}

FuncTicket::TicketPantalla TicketDeUnCorte(const QDate& fecha, const QString& precio, const QString& pagado) {
  FuncTicket::TicketPantalla t;
  t.cabecera.fecha = fecha;
  t.cabecera.clienteId = 1500000001;
  t.cabecera.nombCli = QStringLiteral("Paula");
  t.cabecera.horaAp = QStringLiteral("09:45:00");
  t.cabecera.duracServ = QStringLiteral("00:00:00");
  t.cabecera.status = FuncTicket::kCerrado;
  FuncTicket::LineaTicket l{QStringLiteral("Sofi"),
                            QStringLiteral("10:00:00"),
                            QStringLiteral("7"),
                            QStringLiteral("10:30:00"),
                            QStringLiteral("Servicio"),
                            QStringLiteral("corte"),
                            precio,
                            QStringLiteral("1.00"),
                            QStringLiteral("1.00"),
                            QStringLiteral("0.00")};
  // Fills what the line derives from its price at a rate of 0.21.
  FuncTicket::CalcularLinea(l, 0.21);
  t.lineas = {l};
  t.pagos = EnEfectivo(pagado);
  t.resp = QStringLiteral("3");
  return t;
}
