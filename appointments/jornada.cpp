/*
 * Moves the start or end of an employee's working day to a given time. Each setter reads the
 * stored ranges, reshapes them and writes them back.
 */
#include "appointments/jornada.h"

#include <algorithm>

#include "appointments/turnos.h"
#include "platform/bd.h"

namespace FuncTurnera {

namespace {
bd::Bd BdJornada("BdJornada");
}  // namespace

std::vector<Horarios::Tramo> EmpezarJornada(std::vector<Horarios::Tramo> tramos, const QTime& t, const QTime& cierre) {
  // Ranges that end by t are dropped, and the first range left starts at t. Example: 9–12 and
  // 14–18 started at 13 become 13–18. If nothing is left, the day runs from t to the closing time.
  std::erase_if(tramos, [&](const Horarios::Tramo& r) { return r.hasta <= t; });
  if (tramos.empty()) return {{t, cierre}};
  tramos.front().desde = t;
  return tramos;
}

std::vector<Horarios::Tramo> TerminarJornada(std::vector<Horarios::Tramo> tramos, const QTime& t,
                                             const QTime& apertura) {
  // Ranges that start at or after t are dropped, and the last range left ends at t.
  std::erase_if(tramos, [&](const Horarios::Tramo& r) { return r.desde >= t; });
  if (tramos.empty()) return {{apertura, t}};
  tramos.back().hasta = t;
  return tramos;
}

void FijarInicioJornada(const QString& idEmp, const QDate& dia, const QTime& t) {
  AsegurarAgenda();
  // Read and written in one transaction: another copy's change of the day
  // between the two is not lost.
  bd::Uso uso(BdJornada);
  bd::Transaccion tr;
  Horarios::GuardarDia(idEmp, dia, EmpezarJornada(Horarios::VentanaDelDia(idEmp, dia), t, HoraFinalAgenda()));
  tr.Confirmar();
}

void FijarFinJornada(const QString& idEmp, const QDate& dia, const QTime& t) {
  AsegurarAgenda();
  bd::Uso uso(BdJornada);
  bd::Transaccion tr;
  Horarios::GuardarDia(idEmp, dia, TerminarJornada(Horarios::VentanaDelDia(idEmp, dia), t, HoraInicialAgenda()));
  tr.Confirmar();
}

// With no ranges, GuardarDia deletes the day's rows.
void BorrarJornada(const QString& idEmp, const QDate& dia) { Horarios::GuardarDia(idEmp, dia, {}); }

}  // namespace FuncTurnera
