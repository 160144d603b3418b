/*
 * Turns each shown employee's working ranges and stored blocks for a day into rectangles on the
 * grid's sheet. SinTrabajo finds the slots not worked, RectBanda maps a slot span onto a column,
 * and the two readers classify and place each band. Both readers give nothing unless the layout is
 * complete.
 */
#include "appointments/bandas.h"

#include <algorithm>

#include "core/franjas.h"
#include "platform/bd.h"

namespace FuncTurnera {

namespace {

bd::Bd BdBloqueos("BdBloqueos");

}  // namespace

std::vector<TramoSlots> SinTrabajo(const std::vector<Horarios::Tramo>& tramos, int inicio, int fin) {
  std::vector<TramoSlots> r;
  // cursor is the first slot not yet covered. Example: agenda [96, 240), ranges 108–144 and
  // 156–240 give [96, 108) and [144, 156); cursor then reaches 240 and the loop stops with nothing
  // after.
  int cursor = inicio;
  for (const Horarios::Tramo& t : tramos) {
    const int d = t.SlotDesde(), h = t.SlotHasta();
    // An empty or reversed range is skipped so it adds no gap of its own.
    if (h <= d) continue;
    if (d > cursor) r.push_back({cursor, std::min(d, fin)});
    cursor = std::max(cursor, h);
    if (cursor >= fin) break;
  }
  if (cursor < fin) r.push_back({cursor, fin});
  // A gap cut to fin can come out empty, for instance when inicio is not below fin, so empty spans
  // are removed here.
  std::erase_if(r, [](const TramoSlots& i) { return i.hasta <= i.desde; });
  return r;
}

bool RectBanda(const GeometriaGrilla& g, int columna, int desde, int hasta, Rectangulo& r) {
  if (!g.Completa()) return false;
  // The agenda's slots: its last one is bookable, so it ends one slot later.
  const int inicio = g.posYInicial, fin = g.posYFinal + 1;
  // Example: an agenda from slot 96 to 239 gives inicio 96 and fin 240; a span 90–100 is cut to
  // 96–100.
  const int d = std::max(desde, inicio), h = std::min(hasta, fin);
  if (h <= d) return false;
  const double cw = g.AnchoColumna();
  // 15 twips right of the column's left line and 5 narrower than the column.
  r.left = columna * cw + 10 + 5;
  r.width = cw - 5;
  r.top = g.YSlot(d - inicio) + 10;
  // A band that runs to the agenda's end stretches to the sheet's bottom edge instead of a slot
  // line.
  const double abajo = h == fin ? g.altoHoja : g.YSlot(h - inicio);
  r.height = std::min(abajo, g.altoHoja) - r.top;
  return r.height > 0 && r.width > 0;
}

std::vector<Banda> BandasHorarios(const GeometriaGrilla& g, const QDate& dia) {
  std::vector<Banda> r;
  if (!g.Completa()) return r;
  const int inicio = g.posYInicial, fin = g.posYFinal + 1;
  for (int c = 0; c < g.empleados && c < static_cast<int>(g.columnasHoja.size()); ++c) {
    const QString& idEmp = g.columnasHoja[static_cast<size_t>(c)].idEmp;
    const std::vector<Horarios::Tramo> tramos = Horarios::VentanaDelDia(idEmp, dia);
    const std::vector<TramoSlots> libres = SinTrabajo(tramos, inicio, fin);
    for (const TramoSlots& i : libres) {
      Banda b;
      b.columna = c;
      b.idEmp = idEmp;
      // The order matters: no ranges makes every gap Libre; otherwise a gap touching the agenda's
      // start is Antes, one reaching its end Despues, and any other Pausa.
      if (tramos.empty())
        b.tipo = TipoBanda::Libre;
      else if (i.desde <= inicio)
        b.tipo = TipoBanda::Antes;
      else if (i.hasta >= fin)
        b.tipo = TipoBanda::Despues;
      else
        b.tipo = TipoBanda::Pausa;
      if (RectBanda(g, c, i.desde, i.hasta, b.rect)) r.push_back(std::move(b));
    }
  }
  return r;
}

std::vector<Banda> BandasBloqueos(const GeometriaGrilla& g, const QDate& dia) {
  std::vector<Banda> r;
  if (!g.Completa()) return r;
  // One use of the connection covers the queries of every column.
  bd::Uso uso(BdBloqueos);
  for (int c = 0; c < g.empleados && c < static_cast<int>(g.columnasHoja.size()); ++c) {
    const QString& idEmp = g.columnasHoja[static_cast<size_t>(c)].idEmp;
    const bd::Recordset rs = BdBloqueos.OpenRecordset(
        QStringLiteral("SELECT Horadesde, Horahasta, Motivo, ID FROM tblBloqueos WHERE ProfID = ? AND Dia = ? "
                       "ORDER BY ID"),
        {idEmp, dia});
    for (int i = 0; i < rs.RecordCount(); ++i) {
      const QTime desde = rs.ValorEn(i, 0).Hora(), hasta = rs.ValorEn(i, 1).Hora();
      // A row whose start or end does not read as a time is passed over.
      if (!desde.isValid() || !hasta.isValid()) continue;
      Banda b;
      b.tipo = TipoBanda::Bloqueo;
      b.columna = c;
      b.idEmp = idEmp;
      b.motivo = rs.ValorEn(i, 2).Texto();
      b.id = rs.ValorEn(i, 3).Entero();
      // A block that ends where it starts, or before, has nothing to show.
      if (RectBanda(g, c, Franjas::HoraASlot(desde), Franjas::HoraASlot(hasta), b.rect)) r.push_back(std::move(b));
    }
  }
  return r;
}

}  // namespace FuncTurnera
