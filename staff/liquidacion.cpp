#include "staff/liquidacion.h"

#include <functional>
#include <map>

#include "core/funcgrales.h"
#include "platform/vb.h"

namespace Liquidacion {

namespace {

// Texts ordered as the database compares them (letter case and accents aside).
struct PorTexto {
  bool operator()(const QString& a, const QString& b) const { return bd::CompararTexto(a, b) < 0; }
};

// The base of every nick and description sold in the period, in cents, read
// in one pass over the period's closed lines.
using Bases = std::map<QString, std::map<QString, qint64, PorTexto>, PorTexto>;

Bases LeerBases(const QDate& desde, const QDate& hasta, const QString& nick) {
  Bases r;
  QString sql = QStringLiteral(
      "SELECT Emp, Descrip, SUM(CAST(ROUND(TotalComis * 100) AS INTEGER)) FROM tblFact "
      "WHERE status = 2 AND fecha BETWEEN ? AND ?");
  bd::Params p{desde, hasta};
  if (!nick.isNull()) {
    sql += QStringLiteral(" AND Emp = ?");
    p.push_back(nick);
  }
  sql += QStringLiteral(" GROUP BY Emp, Descrip");
  BdLiquidacion.Recorrer(sql, p, [&](const bd::Fila& f) { r[f.Texto(0)][f.Texto(1)] += f.Entero(2); });
  return r;
}

// Each description's lines go to the first item of the catalogue that has
// it, so lines are never counted twice when two items share a description
// (a product named like a service counts as the service).
std::map<QString, size_t, PorTexto> PrimerItem(const std::vector<Item>& items) {
  std::map<QString, size_t, PorTexto> r;
  for (size_t i = 0; i < items.size(); ++i) r.emplace(items[i].descripcion, i);
  return r;
}

// The base of every item for one employee's lines.
std::vector<qint64> BasesDeItems(const std::map<QString, qint64, PorTexto>& porDescripcion,
                                 const std::map<QString, size_t, PorTexto>& primero, size_t cuantos) {
  std::vector<qint64> r(cuantos, 0);
  for (const auto& [descripcion, base] : porDescripcion)
    if (auto it = primero.find(descripcion); it != primero.end()) r[it->second] += base;
  return r;
}

}  // namespace

std::vector<Item> Items() {
  std::vector<Item> r;
  bd::Uso uso(BdLiquidacion);
  const auto leer = [&](const QString& tabla, Comisiones::Tipo tipo) {
    BdLiquidacion.Recorrer(QStringLiteral("SELECT id, Descripcion FROM %1 ORDER BY id ASC").arg(tabla), {},
                           [&](const bd::Fila& f) { r.push_back({{tipo, f.Texto(0)}, f.Texto(1)}); });
  };
  leer(QStringLiteral("tblServicios"), Comisiones::Tipo::Servicio);
  leer(QStringLiteral("tblProductos"), Comisiones::Tipo::Producto);
  return r;
}

qint64 Comision(qint64 base, const QString& porcentaje) {
  return vb::Centavos(double(base) * vb::Val(porcentaje) / 10000.0);
}

QString TextoCentavos(qint64 centavos) { return vb::CStr(double(centavos) / 100.0); }

Individual DeEmpleado(const QString& nick, const QDate& desde, const QDate& hasta) {
  Individual r;
  bd::Uso uso(BdLiquidacion);
  r.idEmp = nick.isEmpty() ? QString() : FuncGrales::IdEmpPorNick(nick);
  if (r.idEmp.isEmpty()) return r;
  const std::vector<Item> items = Items();
  const Bases bases = LeerBases(desde, hasta, nick);
  const std::map<QString, size_t, PorTexto> primero = PrimerItem(items);
  // The nick's lines, whatever letter case each line wrote it in.
  std::vector<qint64> porItem(items.size(), 0);
  for (const auto& [emp, porDescripcion] : bases) {
    const std::vector<qint64> b = BasesDeItems(porDescripcion, primero, items.size());
    for (size_t i = 0; i < items.size(); ++i) porItem[i] += b[i];
  }
  const std::map<Comisiones::Clave, QString> porcentajes = Comisiones::Porcentajes(r.idEmp);
  for (size_t i = 0; i < items.size(); ++i) {
    if (porItem[i] == 0) continue;
    FilaItem f{items[i], porItem[i], {}, 0};
    if (auto it = porcentajes.find(items[i].clave); it != porcentajes.end()) f.porcentaje = it->second;
    f.comision = Comision(f.base, f.porcentaje);
    r.totalBase += f.base;
    r.totalComision += f.comision;
    r.filas.push_back(std::move(f));
  }
  return r;
}

Todos DeTodos(const QDate& desde, const QDate& hasta) {
  Todos r;
  bd::Uso uso(BdLiquidacion);
  const std::vector<Item> items = Items();
  const std::map<QString, size_t, PorTexto> primero = PrimerItem(items);
  const Bases bases = LeerBases(desde, hasta, QString());
  const bd::Recordset emps =
      BdLiquidacion.OpenRecordset(QStringLiteral("SELECT id, Nick, Nombre, Apellido FROM tblEmpleados ORDER BY id ASC"));
  for (int k = 0; k < emps.RecordCount(); ++k) {
    FilaEmpleado e;
    e.idEmp = emps.ValorEn(k, 0).Texto();
    e.nick = emps.ValorEn(k, 1).Texto();
    e.nombre = emps.ValorEn(k, 2).Texto() + QLatin1Char(' ') + emps.ValorEn(k, 3).Texto();
    const auto lineas = bases.find(e.nick);
    if (e.nick.isEmpty() || lineas == bases.end()) continue;
    const std::vector<qint64> b = BasesDeItems(lineas->second, primero, items.size());
    const std::map<Comisiones::Clave, QString> porcentajes = Comisiones::Porcentajes(e.idEmp);
    for (size_t i = 0; i < items.size(); ++i) {
      if (b[i] == 0) continue;
      e.base += b[i];
      const auto p = porcentajes.find(items[i].clave);
      e.comision += Comision(b[i], p == porcentajes.end() ? QString() : p->second);
    }
    if (e.base == 0) continue;
    r.totalBase += e.base;
    r.totalComision += e.comision;
    r.filas.push_back(std::move(e));
  }
  return r;
}

}  // namespace Liquidacion
