/*
 * Lays out the grid from the screen's size in twips, gives the result to the sheet and copies its
 * values into the appointment book's globals. The layout is applied to the sheet first; the column
 * width is written back only when there are employees, and the day is loaded only after a layout
 * with rows.
 */
#include "appointments/armargrilla_pantalla.h"

#include "appointments/armargrilla.h"
#include "appointments/globales.h"
#include "appointments/hojagrilla.h"
#include "platform/fin.h"
#include "platform/pantalla.h"

namespace FuncTurnera {

namespace {
// Outside the resets on purpose: the main window sets it when it loads
// (frmPrincipal::Servicios::alCargar), and stays loaded after a test.
std::function<void()>& CargarDia() {
  // A function-local static, built on its first call, so setting it never depends on when the
  // globals are initialised.
  static std::function<void()> f;
  return f;
}
QString& Motivo() {
  static QString m;
  return m;
}
}  // namespace

QString MotivoErrorGrilla() { return Motivo(); }

void FijarCargarDiaGrilla(std::function<void()> cargarDia) { CargarDia() = std::move(cargarDia); }

void ArmarGrilla(int& anchoCol) {
  const plataforma::Pantalla& pant = plataforma::Pantalla::Instancia();
  MarcoGrilla marco;
  marco.anchoPantalla = pant.AnchoTwips();
  marco.altoPantalla = pant.AltoTwips();
  const GeometriaGrilla g = CalcularGrilla(marco, anchoCol);
  HojaGrilla& hoja = Hoja();
  // Applied before any early return, so a layout without employees or without an agenda still
  // reaches the sheet.
  hoja.Aplicar(g);
  if (g.sinEmpleados) {
    GrillaSinEmpleados = 1;
    return;
  }
  anchoCol = g.anchoCol;
  if (g.error) {
    ErrorGrilla = 1;
    Motivo() = g.motivo;
    return;
  }
  Intervalo = g.intervalo;
  PosYInicial = g.posYInicial;
  PosYFinal = g.posYFinal;
  AltoIntervalo = g.altoIntervalo;
  PrimerCol = g.primerCol;
  // Pending events run first; clearing both flags afterwards lets the painters draw again on the
  // new sheet when the day loads.
  plataforma::EjecutarEventosPendientes();
  BloqueosDibujados = 0;
  FrancosDibujados = 0;
  if (CargarDia()) CargarDia()();
}

}  // namespace FuncTurnera
