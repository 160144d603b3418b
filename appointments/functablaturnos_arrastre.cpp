/*
 * Holds the grid window's pointer arithmetic on a GeometriaGrilla: finding cells, columns and
 * bands under a point, placing frames and ghosts, deciding drops, scroll steps and stretched
 * heights. It also makes two writes in a transaction each. GuardarLargo reads the appointment and
 * its limit again inside the transaction before writing the new length. MoverColumna shifts
 * tblEmpleados.posLT so the dragged employee lands before the target column.
 */
#include "appointments/functablaturnos_arrastre.h"

#include <algorithm>

#include "appointments/disponibilidad.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTablaTurnos {

namespace {

bd::Bd BdArrastre("BdArrastre");

// A column width of zero or less counts as 1, so dividing by it never divides by zero.
double AnchoDe(const GeometriaGrilla& g) { return g.anchoCol > 0 ? g.anchoCol : 1; }

}  // namespace

CeldaHoja CeldaEn(const GeometriaGrilla& g, double x, double y) {
  CeldaHoja c;
  c.columna = static_cast<double>(FuncTurnera::ExtraerHora(x / AnchoDe(g)));
  const double s = g.AltoSlot();
  c.fila = s > 0 ? static_cast<double>(FuncTurnera::ExtraerHora(y / s)) : 0;
  return c;
}

Rectangulo MarcoCelda(const GeometriaGrilla& g, double columna, double fila) {
  return {g.anchoCol * columna + 10, g.AltoSlot() * fila + 10, g.anchoCol + 15.0, 150};
}

bool CeldaConEncabezado(const GeometriaGrilla& g, double columna, double fila) {
  // Only the column count bounds the cell; rows are checked only against being negative.
  return fila >= 0 && columna >= 0 && columna < static_cast<double>(g.columnasHoja.size());
}

QString EmpleadoDeColumna(const GeometriaGrilla& g, double columna) {
  if (columna < 0) return {};
  const int c = static_cast<int>(columna);
  // Columns past g.empleados only fill the sheet and have no employee; checking the vector size as
  // well keeps the index in range.
  if (c >= g.empleados || c >= static_cast<int>(g.columnasHoja.size())) return {};
  return g.columnasHoja[static_cast<size_t>(c)].idEmp;
}

int BandaEn(const std::vector<FuncTurnera::Banda>& bandas, double x, double y) {
  // Walks from the last band back, so where bands overlap the one drawn last, on top, wins.
  for (size_t i = bandas.size(); i-- > 0;)
    if (bandas[i].rect.Contiene(x, y)) return static_cast<int>(i);
  return -1;
}

bool EnZonaEstirar(const Rectangulo& tarjeta, double y) { return y > tarjeta.height - kBordeEstirar; }

Rectangulo LugarFantasma(double ancho, double alto, double x, double y, double agarreX, double agarreY) {
  return {x - agarreX, y - agarreY, ancho, alto};
}

Caida CaidaEn(const GeometriaGrilla& g, double x, double y) {
  Caida c;
  if (!g.Completa()) return c;
  const CeldaHoja celda = CeldaEn(g, x, y);
  c.columna = celda.columna;
  // With posYInicial 20, sheet row 3 is slot 23, which is valid while 23 < posYFinal.
  c.fila = g.posYInicial + celda.fila;
  c.valida = c.fila >= g.posYInicial && c.fila < g.posYFinal;
  return c;
}

std::optional<Paso> PasoDeZona(Zona z) {
  switch (z) {
    case Zona::Horas:
      return Paso{-1, 0};
    case Zona::Encabezado:
      return Paso{0, -1};
    case Zona::BarraSuperior:
      return Paso{0, -1};
    case Zona::BandaInferior:
      return Paso{0, 1};
    case Zona::PanelDerecho:
      return Paso{1, 0};
    case Zona::BarraIzquierda:
      return Paso{-1, 0};
    case Zona::OtroPanel:
      return Paso{0, 0};
    default:
      return std::nullopt;
  }
}

bool InformeArrastre(int& contador, Zona z, Paso& paso) {
  const std::optional<Paso> p = PasoDeZona(z);
  if (!p) return false;
  // A panel's (0, 0) step resets the count, so the next border area starts counting again.
  if (*p == Paso{}) {
    contador = 0;
    return false;
  }
  // The first report leaves the count at 1 and gives no step; the second reaches 2, gives the step
  // and resets.
  if (++contador < 2) return false;
  contador = 0;
  paso = *p;
  return true;
}

std::vector<Paso> PasosSeguirSeleccion(const Rectangulo& marco, const Rectangulo& visible) {
  std::vector<Paso> r;
  if (marco.Derecha() > visible.Derecha()) r.push_back({1, 0});
  if (marco.left < visible.left) r.push_back({-1, 0});
  if (marco.Abajo() > visible.Abajo()) r.push_back({0, 1});
  if (marco.top < visible.top) r.push_back({0, -1});
  return r;
}

// With s 300, y 250 keeps the old height and y 299 takes 299.
double AltoEstirado(double alto, double y, double s) { return y > s - 1 ? y : alto; }

// For example, 900 / 300 gives 3 and 750 / 300 = 2.5 gives 2.
int LargoEstirado(double alto, double s) { return s > 0 ? static_cast<int>(vb::CLng(alto / s)) : 0; }

namespace {

// The appointment `id` as stored, when it is on the grid (not in the bin
// or the saved list); id 0 otherwise.
FuncTurnera::Turno LeerReservado(qint64 id) {
  FuncTurnera::Turno t;
  bd::Uso uso(BdArrastre);
  const bd::Recordset rs = BdArrastre.OpenRecordset(
      QStringLiteral("SELECT posX, posY, ocup, fecha, nombre, lugar, cambio FROM tblTurnos WHERE id = ? AND lugar "
                     "NOT IN (?, ?)"),
      {id, FuncTurnera::kPapelera, FuncTurnera::kGuardado});
  // No row with that id, or a row in the bin or saved list: the Turno keeps id 0.
  if (rs.Vacio()) return t;
  t.id = id;
  t.posX = rs[0].Texto();
  t.posY = static_cast<int>(rs[1].Entero());
  t.ocup = static_cast<int>(rs[2].Entero());
  t.fecha = rs[3].Fecha();
  t.nombre = rs[4].Texto();
  t.lugar = static_cast<int>(rs[5].Entero());
  t.cambio = static_cast<int>(rs[6].Entero());
  return t;
}

int Limite(const FuncTurnera::Turno& t) {
  if (t.id == 0 || !t.fecha.isValid()) return 0;
  const FuncTurnera::DiaReserva dia(t.posX, t.fecha, t.id);
  // Measures from the stored start; the stored length is the floor, so shortening is always
  // allowed.
  return std::max(t.ocup, dia.LargoMaximo(t.posY));
}

}  // namespace

int LargoMaximoEstirado(qint64 id) { return Limite(LeerReservado(id)); }

Estirado GuardarLargo(qint64 id, int ocup) {
  Estirado r;
  bd::Uso uso(BdArrastre);
  // Opened before the read so the length limit is read inside the same transaction as the write.
  bd::Transaccion tr;
  FuncTurnera::Turno t = LeerReservado(id);
  if (t.id == 0) return r;
  // A requested 0 becomes 1; a requested 8 with a limit of 5 becomes 5.
  const int largo = std::max(1, std::min(ocup, Limite(t)));
  // Returns with nothing written and the transaction not confirmed.
  if (largo == t.ocup) return r;
  t.ocup = largo;
  t.cambio = 2;
  BdArrastre.Execute(QStringLiteral("UPDATE tblTurnos SET ocup = ?, cambio = ? WHERE id = ?"), {t.ocup, t.cambio, id});
  tr.Confirmar();
  r.guardado = true;
  r.turno = t;
  return r;
}

int ColumnaEn(const GeometriaGrilla& g, double x) {
  for (size_t c = 0; c < g.columnasHoja.size(); ++c) {
    const FuncTurnera::ColumnaHoja& col = g.columnasHoja[c];
    if (x >= col.left && x < col.left + col.ancho) return static_cast<int>(c);
  }
  return -1;
}

int ColumnaDestino(const GeometriaGrilla& g, double x) {
  const qint64 d = vb::CLng(x / AnchoDe(g));
  if (d < 0 || d >= static_cast<qint64>(g.columnasHoja.size())) return -1;
  return static_cast<int>(d);
}

double XMarcador(const GeometriaGrilla& g, int destino) {
  if (destino < 0 || destino >= static_cast<int>(g.columnasHoja.size())) return 0;
  return g.columnasHoja[static_cast<size_t>(destino)].left + 30;
}

void MoverColumna(const QString& idEmp, int src, int dst) {
  if (dst == src || idEmp.isEmpty()) return;
  bd::Uso uso(BdArrastre);
  bd::Transaccion t;
  // With src 4 and dst 1, positions 1 to 4 each move up one, then the employee takes 1. With src 1
  // and dst 4, positions 2 and 3 move down one and the employee takes 3.
  if (dst <= src) {
    BdArrastre.Execute(QStringLiteral("UPDATE tblEmpleados SET posLT = (posLT + 1) WHERE posLT >= ? AND posLT <= ?"),
                       {dst, src});
    BdArrastre.Execute(QStringLiteral("UPDATE tblEmpleados SET posLT = ? WHERE id = ?"), {dst, idEmp});
  } else {
    BdArrastre.Execute(QStringLiteral("UPDATE tblEmpleados SET posLT = (posLT - 1) WHERE posLT > ? AND posLT < ?"),
                       {src, dst});
    BdArrastre.Execute(QStringLiteral("UPDATE tblEmpleados SET posLT = ? WHERE id = ?"), {dst - 1, idEmp});
  }
  t.Confirmar();
}

}  // namespace FuncTablaTurnos
