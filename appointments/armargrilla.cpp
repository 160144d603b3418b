#include "appointments/armargrilla.h"

#include <algorithm>
#include <stdexcept>

#include "appointments/globales.h"
#include "core/funcgrales.h"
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

QString HoraCorta(const QTime& t) { return vb::FormatHora(t, QStringLiteral("hh:mm")); }

// The hour label after `texto`: that time plus the interval.
QString SumarIntervalo(const QString& texto, int minutos) {
  const QTime t = QTime::fromString(texto, QStringLiteral("HH:mm"));
  return HoraCorta(t.addSecs(minutos * 60));
}

}  // namespace

int LimitarAnchoCol(int ancho) { return std::clamp(ancho, kAnchoColMinimo, kAnchoColMaximo); }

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

  if (!agenda) {
    g.error = true;
    g.motivo = motivoError;
    return g;
  }
  const AgendaGrilla& a = *agenda;
  g.intervalo = a.intervalo;
  g.posYInicial = FuncGrales::HoraASlot(a.inicial);
  g.posYFinal = FuncGrales::HoraASlot(a.final);
  const int nslots = g.posYFinal - g.posYInicial + 1;
  g.altoHoja = kAltoDia / kSlotsDia * nslots;
  const double slotsFila = g.intervalo / 5.0;
  g.altoIntervalo = static_cast<float>(g.altoHoja / nslots * slotsFila - 5);

  // Rows: an hour label and an hour line at the top of each, and one line
  // per slot across the sheet, the row's last one darker.
  const int filas = vb::CInt(nslots / slotsFila) + 1;
  const int k = vb::CInt(slotsFila);
  const double paso = g.altoIntervalo / slotsFila;
  qint64 y = 0;
  int L = 0;
  for (int f = 1; f <= filas; ++f) {
    if (f > 1 && g.horas[f - 2].texto == a.finalTexto) break;
    const QString texto = f == 1 ? HoraCorta(a.inicial) : SumarIntervalo(g.horas[f - 2].texto, g.intervalo);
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
      col.titulo = mostrados[c].nombre;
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

std::vector<EmpleadoGrilla> EmpleadosDeLaGrilla() {
  bd::Uso u(BdGrilla);
  const bd::Recordset rs = BdGrilla.OpenRecordset(
      QStringLiteral("SELECT id, nick, Nombre FROM tblEmpleados WHERE showturn <> 0 ORDER BY posLT ASC, rowid"));
  std::vector<EmpleadoGrilla> r;
  r.reserve(rs.RecordCount());
  for (int i = 0; i < rs.RecordCount(); ++i)
    r.push_back({rs.ValorEn(i, 0).Texto(), rs.ValorEn(i, 1).Texto(), rs.ValorEn(i, 2).Texto()});
  return r;
}

void RenumerarPosLT() {
  bd::Uso u(BdGrilla2);
  const bd::Recordset rs =
      BdGrilla2.OpenRecordset(QStringLiteral("SELECT id, ShowTurn, posLT FROM tblEmpleados ORDER BY posLT ASC, rowid"));
  const int total = rs.RecordCount();
  // Shown employees take 0, 1, 2... without gaps, whoever sorts between
  // them: the grid finds a column's employee by this number.
  int siguiente = 0;
  bd::Transaccion t;
  for (int i = 0; i < total; ++i) {
    const bool mostrado = rs.ValorEn(i, 1).Num() != 0;
    const int valor = mostrado ? siguiente++ : total + 1;
    const bd::Valor& actual = rs.ValorEn(i, 2);
    if (!actual.EsNulo() && actual.EsNumero() && actual.Num() == valor) continue;
    BdGrilla2.Execute(QStringLiteral("UPDATE tblEmpleados SET PosLT = ? WHERE id = ?"),
                      {valor, rs.ValorEn(i, 0).Texto()});
  }
  t.Confirmar();
}

std::optional<AgendaGrilla> LeerAgendaGrilla(QString* motivo) {
  auto fallar = [&](const QString& m) -> std::optional<AgendaGrilla> {
    if (motivo) *motivo = m;
    return std::nullopt;
  };
  bd::Uso u(BdGrilla);
  const bd::Recordset rs = BdGrilla.OpenRecordset(QStringLiteral("SELECT intervalo, HInicial, Hfinal FROM tblFHt"));
  if (rs.Vacio()) return fallar(QStringLiteral("la agenda no tiene horario (tblFHt está vacía)"));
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
  if (FuncGrales::HoraASlot(a.final) < FuncGrales::HoraASlot(a.inicial))
    return fallar(QStringLiteral("la agenda cierra antes de abrir"));
  return a;
}

GeometriaGrilla CalcularGrilla(const MarcoGrilla& marco, int anchoCol) {
  const std::vector<EmpleadoGrilla> mostrados = EmpleadosDeLaGrilla();
  if (mostrados.empty()) return Disponer(marco, mostrados, anchoCol, std::nullopt, QString());
  RenumerarPosLT();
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
