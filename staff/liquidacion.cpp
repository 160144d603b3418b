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

// The base of every item for every nick sold in the period, in cents: a row
// of amounts, one per item of the catalogue, for each nick (folded: the
// texts the database holds equal, letter case aside, are one). Read in one
// pass over the period's closed lines; each distinct exact text is folded
// and looked up once, so a line costs two lookups of its own bytes (grouping
// in the statement sorted the month's lines through the collation, most of
// the settlement's time).
struct Bases {
  QHash<QString, size_t> fila;  // folded nick -> its row
  std::vector<std::vector<qint64>> montos;
  const std::vector<qint64>* De(const QString& nick) const {
    const auto it = fila.constFind(Clave(nick));
    return it == fila.cend() ? nullptr : &montos[*it];
  }
};

Bases LeerBases(const QDate& desde, const QDate& hasta, const QString& nick, const QHash<QString, size_t>& primero,
                size_t cuantos) {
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
  constexpr qsizetype kNinguno = -1;
  QHash<QByteArray, qsizetype> itemDe;  // exact description -> item, or none
  QHash<QByteArray, size_t> filaDe;     // exact nick -> its row
  Bases r;
  // A text of the row as a key, copied only the first time it is met.
  const auto buscar = [](auto& hash, QByteArrayView t, const auto& nuevo) -> auto& {
    auto it = hash.find(QByteArray::fromRawData(t.data(), t.size()));
    if (it == hash.end()) it = hash.insert(t.toByteArray(), nuevo(QString::fromUtf8(t)));
    return *it;
  };
  BdLiquidacion.Recorrer(sql, p, [&](const bd::Fila& f) {
    if (f.EsNulo(2)) return;  // a line without a net part adds nothing
    // A description the catalogue does not have counts for no item.
    const qsizetype item = buscar(itemDe, f.Utf8(1), [&](const QString& d) {
      const auto it = primero.constFind(Clave(d));
      return it == primero.cend() ? kNinguno : qsizetype(*it);
    });
    if (item == kNinguno) return;
    const size_t fila = buscar(filaDe, f.Utf8(0), [&](const QString& n) {
      if (const auto it = r.fila.constFind(Clave(n)); it != r.fila.cend()) return *it;
      r.montos.emplace_back(cuantos, 0);
      return *r.fila.insert(Clave(n), r.montos.size() - 1);
    });
    r.montos[fila][size_t(item)] += f.Entero(2);
  });
  return r;
}

bool FueraDeRango(double porcentaje) { return !std::isfinite(porcentaje) || porcentaje < 0 || porcentaje > 100; }

// A percentage's commission once the percentage is read (Comision).
qint64 ComisionAl(qint64 base, double porcentaje) {
  // A stored percentage outside 0 to 100 (written before percentages were
  // checked) earns nothing, so its row still shows and can be corrected.
  if (FueraDeRango(porcentaje)) return 0;
  return vb::Centavos(double(base) * porcentaje / 10000.0);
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

bool PorcentajeFueraDeRango(const QString& porcentaje) { return FueraDeRango(vb::Val(porcentaje)); }

qint64 Comision(qint64 base, const QString& porcentaje) { return ComisionAl(base, vb::Val(porcentaje)); }

QString TextoCentavos(qint64 centavos) { return vb::Format(double(centavos) / 100.0, QStringLiteral("###0.00")); }

Individual DeEmpleado(const QString& nick, const QDate& desde, const QDate& hasta) {
  Individual r;
  bd::Uso uso(BdLiquidacion);
  r.idEmp = nick.isEmpty() ? QString() : Maestros::IdEmpPorNick(nick);
  if (r.idEmp.isEmpty()) return r;
  const std::vector<Item> items = Items();
  const Bases bases = LeerBases(desde, hasta, nick, PrimerItem(items), items.size());
  // The nick's lines, whatever letter case each line wrote it in.
  const std::vector<qint64>* porItem = bases.De(nick);
  if (!porItem) return r;
  const std::map<Comisiones::Clave, QString> porcentajes = Comisiones::Porcentajes(r.idEmp);
  for (size_t i = 0; i < items.size(); ++i) {
    if ((*porItem)[i] == 0) continue;
    FilaItem f{items[i], (*porItem)[i], {}, 0};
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
  const Bases bases = LeerBases(desde, hasta, QString(), PrimerItem(items), items.size());
  const Comisiones::Matriz matriz;
  std::vector<int> filaDe(items.size());
  for (size_t i = 0; i < items.size(); ++i) filaDe[i] = matriz.Fila(items[i].clave);
  // The matrix holds a few distinct percentages: each is read once, from
  // the text an employee's own settlement shows and reads.
  std::map<double, double> leidos;
  const auto porcentaje = [&](int columna, int fila) -> double {
    const std::optional<double> v = matriz.Valor(columna, fila);
    if (!v) return 0;
    auto it = leidos.find(*v);
    if (it == leidos.end()) it = leidos.emplace(*v, vb::Val(vb::CStr(*v))).first;
    return it->second;
  };
  const bd::Recordset emps = BdLiquidacion.OpenRecordset(
      QStringLiteral("SELECT id, Nick, Nombre, Apellido FROM tblEmpleados ORDER BY id ASC"));
  for (int k = 0; k < emps.RecordCount(); ++k) {
    FilaEmpleado e;
    e.idEmp = emps.ValorEn(k, 0).Texto();
    e.nick = emps.ValorEn(k, 1).Texto();
    e.nombre = emps.ValorEn(k, 2).Texto() + QLatin1Char(' ') + emps.ValorEn(k, 3).Texto();
    const std::vector<qint64>* lineas = e.nick.isEmpty() ? nullptr : bases.De(e.nick);
    if (!lineas) continue;
    const std::vector<qint64>& b = *lineas;
    // An employee the matrix has no column for yet earns at 0 %.
    const int columna = matriz.Columna(e.idEmp);
    for (size_t i = 0; i < items.size(); ++i) {
      if (b[i] == 0) continue;
      e.base += b[i];
      if (columna < 0) continue;
      e.comision += ComisionAl(b[i], porcentaje(columna, filaDe[i]));
    }
    if (e.base == 0) continue;
    r.totalBase += e.base;
    r.totalComision += e.comision;
    r.filas.push_back(std::move(e));
  }
  return r;
}

}  // namespace Liquidacion
