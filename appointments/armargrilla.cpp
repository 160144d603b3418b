#include "appointments/armargrilla.h"

#include <algorithm>
#include <stdexcept>

#include "appointments/globales.h"
#include "core/franjas.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTurnera {

namespace {

bd::Bd BdGrilla("BdGrilla");
bd::Bd BdGrilla2("BdGrilla2");

// A whole day on the sheet: 288 slots of 150 twips.
constexpr double kAltoDia = 43200;
constexpr int kSlotsDia = 288;
constexpr int kColumnasMinimas = 6;

// "hh:mm" of a time of day given in minutes (wrapping past midnight).
QString HoraCorta(int minutos) {
  minutos = ((minutos % 1440) + 1440) % 1440;
  const int h = minutos / 60, m = minutos % 60;
  const char t[5] = {char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10), char('0' + m % 10)};
  return QString::fromLatin1(t, 5);
}

}  // namespace

int LimitarAnchoCol(int ancho) { return std::clamp(ancho, kAnchoColMinimo, kAnchoColMaximo); }

int GeometriaGrilla::ColumnaDe(const QString& idEmp) const {
  if (idEmp.isEmpty()) return -1;
  for (size_t c = 0; c < columnasHoja.size(); ++c)
    if (columnasHoja[c].idEmp == idEmp) return static_cast<int>(c);
  return -1;
}

int MaximoScroll(double largoHoja, double largoVista) {
  return std::max(kScrollMinimo, vb::CInt((largoHoja - (largoVista + 15)) / kTwipsPorUnidadScroll));
}

double PasoPad(double posicion, int paso, double largoHoja, double largoVista) {
  // The pad's step is a 16-bit product, as its reports are.
  const int avance = static_cast<qint16>(paso * 100);
  double p = posicion + avance;
  const double tope = (largoHoja - (largoVista + 15)) / kTwipsPorUnidadScroll;
  if (p > tope) p = tope;
  if (p < kScrollMinimo) p = kScrollMinimo;
  return p;
}

GeometriaGrilla Disponer(const MarcoGrilla& m, const std::vector<EmpleadoGrilla>& mostrados, int anchoCol,
                         const std::optional<AgendaGrilla>& agenda, const QString& textoRelleno,
                         const QString& motivoError) {
  GeometriaGrilla g;
  // The fixed panels: the right-hand panel at the screen's right edge, the
  // strips and borders up to it.
  g.izquierdaPanel = m.anchoPantalla - m.anchoPanelDerecho;
  g.altoPanel = m.altoPantalla;
  g.anchoFranjas = g.izquierdaPanel;
  g.altoInferior = m.altoPantalla - m.arribaInferior;
  g.anchoBordes = vb::CInt(g.izquierdaPanel - m.izquierdaBordes);
  // A screen taller than the design's keeps the bottom strip at its bottom
  // edge: the sheet shows more rows instead of a wider black band.
  g.arribaInferior = std::max(m.arribaInferior, m.altoPantalla - m.altoInferior);
  g.altoInferior = m.altoPantalla - g.arribaInferior;
  // The sheet shows up to the right-hand panel (its vertical scroll bar is
  // the panel's left edge) and down to the line above the bottom strip (whose
  // top holds the horizontal one).
  g.anchoVista = std::max(0.0, g.izquierdaPanel - m.izquierdaHoja);
  g.altoVista = std::max(0.0, g.arribaInferior - 15 - m.arribaHoja);
  g.anchoCol = anchoCol;
  g.anchoHoja = g.izquierdaPanel - m.izquierdaHoja;
  if (mostrados.empty()) {
    g.sinEmpleados = true;
    return g;
  }

  // Columns: at least six. The sheet fills the space up to the right-hand
  // panel when the columns would be narrower; otherwise it is as wide as
  // they are (the window scrolls it). Widths are whole twips held in 32 bits,
  // so many columns never wrap around.
  g.empleados = static_cast<int>(mostrados.size());
  const int n = std::max(g.empleados, kColumnasMinimas);
  g.columnas = n;
  g.anchoHoja = static_cast<double>(anchoCol) * n;
  const double espacio = g.izquierdaPanel - m.izquierdaHoja;
  if (espacio > g.anchoHoja) {
    g.anchoHoja = espacio;
    g.anchoCol = vb::CInt(g.anchoHoja / n);
  }
  g.maxScrollH = MaximoScroll(g.anchoHoja, g.anchoVista);

  if (!agenda) {
    g.error = true;
    g.motivo = motivoError;
    return g;
  }
  const AgendaGrilla& a = *agenda;
  g.intervalo = a.intervalo;
  g.posYInicial = Franjas::HoraASlot(a.inicial);
  g.posYFinal = Franjas::HoraASlot(a.final);
  const int nslots = g.posYFinal - g.posYInicial + 1;
  g.altoHoja = kAltoDia / kSlotsDia * nslots;
  g.maxScrollV = MaximoScroll(g.altoHoja, g.altoVista);
  const double slotsFila = g.intervalo / 5.0;
  g.altoIntervalo = static_cast<float>(g.altoHoja / nslots * slotsFila - 5);

  // Rows: an hour label and an hour line at the top of each, and one line
  // per slot across the sheet, the row's last one darker.
  const int filas = vb::CInt(nslots / slotsFila) + 1;
  const int k = vb::CInt(slotsFila);
  const double paso = g.altoIntervalo / slotsFila;
  qint64 y = 0;
  int L = 0;
  // Each hour label is the one before it plus the interval.
  int minutos = a.inicial.hour() * 60 + a.inicial.minute();
  g.horas.reserve(filas);
  g.lineas.reserve(static_cast<size_t>(filas) * k + n);
  for (int f = 1; f <= filas; ++f) {
    if (f > 1 && g.horas[f - 2].texto == a.finalTexto) break;
    const QString texto = HoraCorta(minutos);
    minutos += g.intervalo;
    g.horas.push_back({static_cast<double>(y), texto});
    for (int j = 1; j <= k; ++j) {
      ++L;
      const double yl = y + paso * j;
      g.lineas.push_back({0, yl, g.anchoHoja, yl, j == slotsFila ? kColorLineaFuerte : kColorLineaCinco});
    }
    g.lineasHoras.push_back({0, static_cast<double>(y), m.anchoHoras, static_cast<double>(y), kColorLineaFuerte});
    y = vb::CLng(y + g.altoIntervalo);
  }
  g.lineasFila = L;

  // Columns: a header and two lines per column, from the left edge.
  g.primerCol = L + 1;
  const double w = g.anchoCol;
  qint64 x = 0;
  for (int c = 0; c < n; ++c) {
    ColumnaHoja col;
    col.left = static_cast<double>(x);
    col.ancho = w;
    if (c < g.empleados) {
      // The nick, unique among employees, tells apart three of one first name.
      col.titulo = mostrados[c].nick;
      col.nick = mostrados[c].nick;
      col.idEmp = mostrados[c].id;
    } else {
      col.titulo = textoRelleno;
    }
    g.columnasHoja.push_back(col);
    const double xd = static_cast<double>(x);
    g.lineas.push_back({xd, 0, xd, g.altoHoja, kColorLineaFuerte});
    g.separadores.push_back({xd, 0, xd, m.altoEncabezado, kColorLineaFuerte});
    x = vb::CLng(x + w);
  }
  return g;
}

namespace {

// Every employee in grid order, with what the grid and the renumbering use.
struct FilaEmpleado {
  EmpleadoGrilla e;
  bool mostrado = false;
  bd::Valor posLT;
};
std::vector<FilaEmpleado> LeerEmpleados() {
  bd::Uso u(BdGrilla);
  const bd::Recordset rs = BdGrilla.OpenRecordset(
      QStringLiteral("SELECT id, nick, Nombre, ShowTurn, posLT FROM tblEmpleados ORDER BY posLT ASC, rowid"));
  std::vector<FilaEmpleado> r;
  r.reserve(rs.RecordCount());
  for (int i = 0; i < rs.RecordCount(); ++i)
    r.push_back({{rs.ValorEn(i, 0).Texto(), rs.ValorEn(i, 1).Texto(), rs.ValorEn(i, 2).Texto()},
                 rs.ValorEn(i, 3).Num() != 0,
                 rs.ValorEn(i, 4)});
  return r;
}

std::vector<EmpleadoGrilla> Mostrados(const std::vector<FilaEmpleado>& todos) {
  std::vector<EmpleadoGrilla> r;
  for (const FilaEmpleado& f : todos)
    if (f.mostrado) r.push_back(f.e);
  return r;
}

// Shown employees take 0, 1, 2... without gaps, whoever sorts between them:
// the grid finds a column's employee by this number. Numbers already right
// are not written again, so a start-up usually writes nothing.
void Renumerar(const std::vector<FilaEmpleado>& todos) {
  const int total = static_cast<int>(todos.size());
  int siguiente = 0;
  std::vector<std::pair<int, QString>> cambios;
  for (const FilaEmpleado& f : todos) {
    const int valor = f.mostrado ? siguiente++ : total + 1;
    if (!f.posLT.EsNulo() && f.posLT.EsNumero() && f.posLT.Num() == valor) continue;
    cambios.emplace_back(valor, f.e.id);
  }
  if (cambios.empty()) return;
  bd::Uso u(BdGrilla2);
  bd::Transaccion t;
  for (const auto& [valor, id] : cambios)
    BdGrilla2.Execute(QStringLiteral("UPDATE tblEmpleados SET PosLT = ? WHERE id = ?"), {valor, id});
  t.Confirmar();
}

}  // namespace

std::vector<EmpleadoGrilla> EmpleadosDeLaGrilla() { return Mostrados(LeerEmpleados()); }

void RenumerarPosLT() { Renumerar(LeerEmpleados()); }

std::optional<AgendaGrilla> LeerAgendaGrilla(QString* motivo) {
  auto fallar = [&](const QString& m) -> std::optional<AgendaGrilla> {
    if (motivo) *motivo = m;
    return std::nullopt;
  };
  bd::Uso u(BdGrilla);
  const bd::Recordset rs = BdGrilla.OpenRecordset(QStringLiteral("SELECT intervalo, HInicial, Hfinal FROM tblFHt"));
  if (rs.Vacio()) return fallar(QStringLiteral("la agenda no tiene horario cargado"));
  AgendaGrilla a;
  const bd::Valor& iv = rs.ValorEn(0, 0);
  a.intervalo = static_cast<int>(iv.Entero());
  a.inicial = rs.ValorEn(0, 1).Hora();
  a.final = rs.ValorEn(0, 2).Hora();
  a.finalTexto = rs.ValorEn(0, 2).Texto();
  if (!iv.EsNumero() || a.intervalo < 5 || a.intervalo % 5 != 0)
    return fallar(QStringLiteral("el intervalo de la agenda no es válido: ") + iv.Texto());
  if (!a.inicial.isValid() || !a.final.isValid())
    return fallar(QStringLiteral("el horario de la agenda no se lee como hora: ") + rs.ValorEn(0, 1).Texto() +
                  QStringLiteral(" a ") + a.finalTexto);
  if (Franjas::HoraASlot(a.final) < Franjas::HoraASlot(a.inicial))
    return fallar(QStringLiteral("la agenda cierra antes de abrir"));
  return a;
}

GeometriaGrilla CalcularGrilla(const MarcoGrilla& marco, int anchoCol) {
  const std::vector<FilaEmpleado> todos = LeerEmpleados();
  const std::vector<EmpleadoGrilla> mostrados = Mostrados(todos);
  if (mostrados.empty()) return Disponer(marco, mostrados, anchoCol, std::nullopt, QString());
  Renumerar(todos);
  QString motivo;
  const std::optional<AgendaGrilla> agenda = LeerAgendaGrilla(&motivo);
  return Disponer(marco, mostrados, LimitarAnchoCol(anchoCol), agenda, Idioma.value(0), motivo);
}

qint64 TopLineaAhora(const QTime& hora) {
  if (Intervalo <= 0 || AltoIntervalo <= 0) throw std::runtime_error("la grilla no está armada");
  const double minutos = hora.hour() * 60 + hora.minute();
  const double y = (minutos / 5.0 - PosYInicial) * (AltoIntervalo / (Intervalo / 5.0));
  return vb::CLng(y) - 215;
}

}  // namespace FuncTurnera
