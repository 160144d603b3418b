// The ten-year database of a busy salon, shared by its generator and the
// benchmarks that read it: its "today", its sizes and its seed.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace bench10 {

// The last day of the ten years, and the moment the benchmarks take as now:
// every appointment that started before it has already left the booked state.
inline const QDate kHoy(2025, 6, 17);  // a Tuesday: yesterday the salon was open
inline const QTime kHoraAhora(13, 0);
inline QDateTime Ahora() { return QDateTime(kHoy, kHoraAhora); }
inline const QDate kPrimerDia = kHoy.addYears(-10).addDays(1);
constexpr int kDiasFuturos = 28;  // bookings reach four weeks ahead

constexpr int kEmpleados = 20;
constexpr int kClientes = 50000;
constexpr int kServicios = 40;
constexpr int kProductos = 200;
constexpr int kTurnos = 500000;
constexpr int kLineasTicket = 300000;
constexpr int kMovimientosCaja = 150000;
constexpr unsigned long long kSemilla = 20250617;

// The employee whose day today is booked from opening to closing, and the
// working window every employee has today.
constexpr int kEmpleadoLleno = 1;
inline const QTime kAbreHoy(9, 0);
inline const QTime kCierraHoy(21, 0);

// Passwords of the generated employees: "clave" followed by the id.
inline QString ClaveEmpleado(int id) { return QStringLiteral("clave%1").arg(id); }

}  // namespace bench10
