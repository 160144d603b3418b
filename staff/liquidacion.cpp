#include "staff/liquidacion.h"

#include <QHash>
#include <cmath>
#include <map>

#include "core/maestros.h"
#include "platform/vb.h"
#include "staff/facturacion.h"

namespace Liquidacion {

namespace {

// Texts as the database tells them apart: equal when equal letter case
// aside.
QString Clave(const QString& texto) { return texto.toCaseFolded(); }

// The base of every nick and description sold in the period, in cents, read
// in one pass over the period's closed lines and added up here: the texts
// the database holds equal (letter case aside) are one, so the lines are
// added by their exact texts and each distinct text is folded once (grouping
// in the statement sorted the month's lines through the collation, most of
// the settlement's time).
using PorDescripcion = QHash<QString, qint64>;
using Bases = QHash<QString, PorDescripcion>;

Bases LeerBases(const QDate& desde, const QDate& hasta, const QString& nick) {
  // The period's lines by the date's index: closed lines are most of the
  // history, so the status's index would read years to find a month. A
  // payment into a client's account is no sale and earns no commission.
  QString sql = QStringLiteral(
      "SELECT Emp, Descrip, CAST(ROUND(TotalComis * 100) AS INTEGER) FROM tblFact "
      "WHERE fecha BETWEEN ? AND ? AND +status = 2 AND COALESCE(TipoServ, '') <> ?");
  bd::Params p{desde, hasta, Facturacion::TipoPagoCuenta()};
  if (!nick.isNull()) {
    // Still by the date: an employee's index would read all their years.
    sql += QStringLiteral(" AND +Emp = ?");
    p.push_back(nick);
  }
  QHash<QByteArray, QHash<QByteArray, qint64>> exactas;
  // A text of the row as a key, copied only the first time it is met.
  const auto en = [](auto& hash, QByteArrayView t) -> auto& {
    const QByteArray prestado = QByteArray::fromRawData(t.data(), t.size());
    auto it = hash.find(prestado);
    if (it == hash.end()) it = hash.insert(t.toByteArray(), {});
    return *it;
  };
  BdLiquidacion.Recorrer(sql, p, [&](const bd::Fila& f) {
    if (f.EsNulo(2)) return;  // a line without a net part adds nothing
    en(en(exactas, f.Utf8(0)), f.Utf8(1)) += f.Entero(2);
  });
  Bases r;
  QHash<QByteArray, QString> plegadas;
  const auto plegar = [&](const QByteArray& t) -> const QString& {
    auto it = plegadas.find(t);
    if (it == plegadas.end()) it = plegadas.insert(t, Clave(QString::fromUtf8(t)));
    return *it;
  };
  for (auto e = exactas.cbegin(); e != exactas.cend(); ++e) {
    PorDescripcion& porDescripcion = r[plegar(e.key())];
    for (auto d = e->cbegin(); d != e->cend(); ++d) porDescripcion[plegar(d.key())] += d.value();
  }
  return r;
}

// Each description's lines go to the first item of the catalogue that has
// it, so lines are never counted twice when two items share a description
// (a product named like a service counts as the service).
QHash<QString, size_t> PrimerItem(const std::vector<Item>& items) {
  QHash<QString, size_t> r;
  for (size_t i = 0; i < items.size(); ++i) {
    const QString k = Clave(items[i].descripcion);
    if (!r.contains(k)) r.insert(k, i);
  }
  return r;
}

// The base of every item for one employee's lines.
std::vector<qint64> BasesDeItems(const PorDescripcion& porDescripcion, const QHash<QString, size_t>& primero,
                                 size_t cuantos) {
  std::vector<qint64> r(cuantos, 0);
  for (auto it = porDescripcion.cbegin(); it != porDescripcion.cend(); ++it)
    if (auto p = primero.constFind(it.key()); p != primero.cend()) r[*p] += it.value();
  return r;
}

}  // namespace

std::vector<Item> Items() {
  std::vector<Item> r;
  bd::Uso uso(BdLiquidacion);
  const auto leer = [&](const QString& tabla, Comisiones::Tipo tipo) {
    BdLiquidacion.Recorrer(QStringLiteral("SELECT id, Descripcion FROM %1 ORDER BY id ASC").arg(tabla), {},
                           [&](const bd::Fila& f) {
                             r.push_back({{tipo, f.Texto(0)}, f.Texto(1)});
                           });
  };
  leer(QStringLiteral("tblServicios"), Comisiones::Tipo::Servicio);
  leer(QStringLiteral("tblProductos"), Comisiones::Tipo::Producto);
  return r;
}

bool PorcentajeFueraDeRango(const QString& porcentaje) {
  const double p = vb::Val(porcentaje);
  return !std::isfinite(p) || p < 0 || p > 100;
}

qint64 Comision(qint64 base, const QString& porcentaje) {
  // A stored percentage outside 0 to 100 (written before percentages were
  // checked) earns nothing, so its row still shows and can be corrected.
  if (PorcentajeFueraDeRango(porcentaje)) return 0;
  return vb::Centavos(double(base) * vb::Val(porcentaje) / 10000.0);
}

QString TextoCentavos(qint64 centavos) { return vb::Format(double(centavos) / 100.0, QStringLiteral("###0.00")); }

Individual DeEmpleado(const QString& nick, const QDate& desde, const QDate& hasta) {
  Individual r;
  bd::Uso uso(BdLiquidacion);
  r.idEmp = nick.isEmpty() ? QString() : Maestros::IdEmpPorNick(nick);
  if (r.idEmp.isEmpty()) return r;
  const std::vector<Item> items = Items();
  const Bases bases = LeerBases(desde, hasta, nick);
  // The nick's lines, whatever letter case each line wrote it in.
  const std::vector<qint64> porItem = BasesDeItems(bases.value(Clave(nick)), PrimerItem(items), items.size());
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
  const QHash<QString, size_t> primero = PrimerItem(items);
  const Bases bases = LeerBases(desde, hasta, QString());
  const Comisiones::Matriz matriz;
  std::vector<int> filaDe(items.size());
  for (size_t i = 0; i < items.size(); ++i) filaDe[i] = matriz.Fila(items[i].clave);
  // The matrix holds a few distinct percentages: each is made its text once.
  std::map<double, QString> textos;
  const auto porcentaje = [&](int columna, int fila) -> QString {
    const std::optional<double> v = matriz.Valor(columna, fila);
    if (!v) return {};
    auto it = textos.find(*v);
    if (it == textos.end()) it = textos.emplace(*v, vb::CStr(*v)).first;
    return it->second;
  };
  const bd::Recordset emps = BdLiquidacion.OpenRecordset(
      QStringLiteral("SELECT id, Nick, Nombre, Apellido FROM tblEmpleados ORDER BY id ASC"));
  for (int k = 0; k < emps.RecordCount(); ++k) {
    FilaEmpleado e;
    e.idEmp = emps.ValorEn(k, 0).Texto();
    e.nick = emps.ValorEn(k, 1).Texto();
    e.nombre = emps.ValorEn(k, 2).Texto() + QLatin1Char(' ') + emps.ValorEn(k, 3).Texto();
    const auto lineas = bases.constFind(Clave(e.nick));
    if (e.nick.isEmpty() || lineas == bases.cend()) continue;
    const std::vector<qint64> b = BasesDeItems(*lineas, primero, items.size());
    // An employee the matrix has no column for yet earns at 0 %.
    const int columna = matriz.Columna(e.idEmp);
    for (size_t i = 0; i < items.size(); ++i) {
      if (b[i] == 0) continue;
      e.base += b[i];
      if (columna < 0) continue;
      e.comision += Comision(b[i], porcentaje(columna, filaDe[i]));
    }
    if (e.base == 0) continue;
    r.totalBase += e.base;
    r.totalComision += e.comision;
    r.filas.push_back(std::move(e));
  }
  return r;
}

}  // namespace Liquidacion
