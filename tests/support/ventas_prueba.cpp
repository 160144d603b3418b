#include "tests/support/ventas_prueba.h"

#include <QThread>

#include <stdexcept>

#include "sales/funccaja.h"
#include "sales/functicket.h"

void VentasDePrueba(const QString& etiqueta, int n) {
  for (int i = 1; i <= n; ++i) {
    // The window shows the number the ticket will likely get while the lines
    // are added; the number itself is taken when the ticket is first written.
    const qint64 mostrado = FuncTicket::NuevoNroTicket();
    if (mostrado < 1) throw std::runtime_error("número de ticket no válido");
    QThread::msleep(2);
    const QString cliente = QStringLiteral("%1 %2").arg(etiqueta).arg(i);
    FuncTicket::CabeceraTicket c;
    c.idTReal = 0;  // never stored: numbered as it is written
    c.fecha = QDate(2024, 3, 8);
    c.clienteId = 12;
    c.nombCli = cliente;
    c.horaAp = QStringLiteral("09:45:00");
    c.duracServ = QStringLiteral("00:20:00");
    c.fPago = QStringLiteral("Efectivo");
    std::vector<FuncTicket::LineaTicket> lineas;
    for (int k = 1; k <= 3; ++k)
      lineas.push_back({QStringLiteral("Sofi"), QStringLiteral("10:00:00"), QStringLiteral("7"),
                        QStringLiteral("10:30:00"), QStringLiteral("Servicio"),
                        QStringLiteral("%1 %2").arg(cliente).arg(k), QStringLiteral("10.00"), QStringLiteral("1.00"),
                        QStringLiteral("1.00"), QStringLiteral("0.00"), QStringLiteral("1.74"),
                        QStringLiteral("8.26")});
    const FuncTicket::ResultadoEscritura r = FuncTicket::EscribirTicket(c, lineas, false);
    if (!r.Escrito()) throw std::runtime_error("ticket no escrito");
    c.idTReal = r.idTReal;
    c.status = FuncTicket::kCerrado;
    if (!FuncTicket::EscribirTicket(c, lineas, true).Escrito()) throw std::runtime_error("ticket no cerrado");
    FuncCaja::MovCaja m;
    m.detalle = cliente;
    m.importe = 30;
    m.fecha = c.fecha;
    m.tipo = FuncCaja::CajaVenta;
    m.fpago = c.fPago;
    m.resp = QStringLiteral("3");
    FuncCaja::RegistrarMov(m);
    QThread::msleep(1);  // the next client comes to the desk
  }
}
