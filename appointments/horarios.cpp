/*
 * Converts an employee's working ranges for a day to and from the rows kept in tblFrancos, and
 * reads or replaces those rows. Normalizar puts ranges in order and merges them, Codificar turns
 * them into the rows to store, and Decodificar turns stored rows back into ranges. VentanaDelDia
 * runs the query and decodes the rows; GuardarDia encodes the ranges and replaces the day's rows.
 */
#include "appointments/horarios.h"

#include <algorithm>

#include "appointments/turnos.h"
#include "core/franjas.h"
#include "core/funcsql.h"
#include "platform/bd.h"

namespace Horarios {

namespace {

bd::Bd BdFrancos("BdFrancos");

bool Valido(const Tramo& t) { return t.desde.isValid() && t.hasta.isValid(); }

// In order, joined where they overlap or touch, without empty ones.
std::vector<Tramo> Normalizar(std::vector<Tramo> tramos) {
  // Drops unreadable ranges and any that do not end after they start, such as 12:00–12:00 or
  // 14:00–9:00.
  std::erase_if(tramos, [](const Tramo& t) { return !Valido(t) || t.desde >= t.hasta; });
  std::sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) { return a.desde < b.desde; });
  std::vector<Tramo> r;
  for (const Tramo& t : tramos) {
    // The test is <=, so touching ranges merge too: 9:00–12:00 and 12:00–14:00 become 9:00–14:00.
    if (!r.empty() && t.desde <= r.back().hasta)
      r.back().hasta = std::max(r.back().hasta, t.hasta);
    else
      r.push_back(t);
  }
  return r;
}

}  // namespace

int Tramo::SlotDesde() const { return Franjas::HoraASlot(desde); }
int Tramo::SlotHasta() const { return Franjas::HoraASlot(hasta); }

std::vector<Tramo> Codificar(std::vector<Tramo> tramos) {
  tramos = Normalizar(std::move(tramos));
  // No range gives no rows. One range is stored as itself, because a single row is read back as
  // the day's window.
  if (tramos.size() <= 1) return tramos;
  // Taking the earlier time means a range that starts before the agenda opens is not cut off; its
  // leading gap then has no length. Example: with the agenda at 8:00–20:00, ranges 9–12 and 14–18
  // give the rows 8–9, 12–14 and 18–20.
  const QTime apertura = std::min(FuncTurnera::HoraInicialAgenda(), tramos.front().desde);
  const QTime cierre = std::max(FuncTurnera::HoraFinalAgenda(), tramos.back().hasta);
  std::vector<Tramo> filas;
  filas.push_back({apertura, tramos.front().desde});
  for (size_t i = 1; i < tramos.size(); ++i) filas.push_back({tramos[i - 1].hasta, tramos[i].desde});
  filas.push_back({tramos.back().hasta, cierre});
  return filas;
}

std::vector<Tramo> Decodificar(std::vector<Tramo> filas) {
  std::erase_if(filas, [](const Tramo& t) { return !Valido(t); });
  std::sort(filas.begin(), filas.end(),
            [](const Tramo& a, const Tramo& b) { return a.desde != b.desde ? a.desde < b.desde : a.hasta < b.hasta; });
  // The same row saved twice is still one window.
  filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
  // A single row is the window itself, and an inverted one is dropped by Normalizar.
  if (filas.size() <= 1) return Normalizar(std::move(filas));

  // Gaps: what lies between them, from the first gap's start to the last
  // gap's end, is worked. A gap that ends before it starts says nothing.
  std::erase_if(filas, [](const Tramo& t) { return t.desde > t.hasta; });
  if (filas.empty()) return {};
  std::vector<Tramo> r;
  // Tracing rows 8–9, 12–14, 18–20: the cursor starts at 8, then moves to 9; at 12 it pushes 9–12
  // and moves to 14; at 18 it pushes 14–18. Nothing follows the last gap.
  QTime cursor = filas.front().desde;
  for (const Tramo& g : filas) {
    if (g.desde > cursor) r.push_back({cursor, g.desde});
    // Taking the larger value stops a gap that lies inside an earlier one from moving the cursor
    // back.
    cursor = std::max(cursor, g.hasta);
  }
  return r;
}

std::vector<Tramo> VentanaDelDia(const QString& idEmp, const QDate& fecha) {
  bd::Uso uso(BdFrancos);
  const bd::Recordset rs = BdFrancos.OpenRecordset(
      QStringLiteral("SELECT Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? AND Dia = ?"), {idEmp, fecha});
  std::vector<Tramo> filas;
  filas.reserve(static_cast<size_t>(rs.RecordCount()));
  for (int i = 0; i < rs.RecordCount(); ++i) filas.push_back({rs.ValorEn(i, 0).Hora(), rs.ValorEn(i, 1).Hora()});
  return Decodificar(std::move(filas));
}

void GuardarDia(const QString& idEmp, const QDate& fecha, std::vector<Tramo> tramos) {
  const std::vector<Tramo> filas = Codificar(std::move(tramos));
  bd::Uso uso(BdFrancos);
  bd::Transaccion t;
  // The delete and the inserts share one transaction, so a failed insert does not leave the day
  // half written.
  BdFrancos.Execute(QStringLiteral("DELETE FROM tblFrancos WHERE ProfID = ? AND Dia = ?"), {idEmp, fecha});
  for (const Tramo& f : filas)
    BdFrancos.Execute(QStringLiteral("INSERT INTO tblFrancos (Dia, Horadesde, Horahasta, ProfID) VALUES (?,?,?,?)"),
                      {fecha, f.desde, f.hasta, idEmp});
  t.Confirmar();
}

}  // namespace Horarios
