// The benchmark databases of a busy salon, shared by their generator and the
// benchmarks that read them: their "today", their sizes for a number of years
// and their seed.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace benchdb {

// The last day of the history, and the moment the benchmarks take as now:
// every appointment that started before it has already left the booked state.
inline const QDate kHoy(2025, 6, 17);  // a Tuesday: yesterday the salon was open
inline const QTime kHoraAhora(13, 0);
inline QDateTime Ahora() { return QDateTime(kHoy, kHoraAhora); }
constexpr int kDiasFuturos = 28;  // bookings reach four weeks ahead

constexpr int kEmpleados = 20;
constexpr int kServicios = 40;
constexpr int kProductos = 200;
constexpr unsigned long long kSemilla = 20250617;

// The years of history the benchmarks read unless told otherwise.
constexpr int kAnosPorDefecto = 10;
constexpr int kAnosMaximo = 50;

// What the salon piles up in a number of years: every year brings the same
// new clients, appointments, ticket lines and cash movements (ten years give
// 50,000 clients, 500,000 appointments, 300,000 ticket lines and 150,000 cash
// movements).
struct Medidas {
  int anos = kAnosPorDefecto;
  int clientes = 0;
  int turnos = 0;
  int lineasTicket = 0;
  int movimientosCaja = 0;
  QDate PrimerDia() const { return kHoy.addYears(-anos).addDays(1); }
  int Dias() const { return int(PrimerDia().daysTo(kHoy)) + 1; }
};
inline Medidas MedidasDe(int anos) { return {anos, 5'000 * anos, 50'000 * anos, 30'000 * anos, 15'000 * anos}; }

// The employee whose day today is booked from opening to closing, and the
// working window every employee has today.
constexpr int kEmpleadoLleno = 1;
inline const QTime kAbreHoy(9, 0);
inline const QTime kCierraHoy(21, 0);

// Passwords of the generated employees: "clave" followed by the id.
inline QString ClaveEmpleado(int id) { return QStringLiteral("clave%1").arg(id); }

}  // namespace benchdb
