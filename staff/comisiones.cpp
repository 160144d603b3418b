#include "staff/comisiones.h"

#include <algorithm>

#include "platform/tecleo.h"
#include "platform/vb.h"

namespace Comisiones {

namespace {

const QString kTabla = QStringLiteral("tblComisiones");
// The matrix's own columns; every other one is an employee's.
const QString kFijas[] = {QStringLiteral("ServicioID"), QStringLiteral("Tipo")};

bool EsFija(const QString& columna) {
  for (const QString& f : kFijas)
    if (columna.compare(f, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// An employee id as a column name in SQL text; inner quotes doubled, so any
// id stays one name.
QString Citar(const QString& nombre) { return '"' + QString(nombre).replace('"', QStringLiteral("\"\"")) + '"'; }

QStringList ColumnasEmpleados() {
  QStringList r;
  for (const QString& c : bd::Columnas(kTabla))
    if (!EsFija(c)) r << c;
  return r;
}

bool Contiene(const QStringList& nombres, const QString& nombre) {
  // Column names are told apart as the engine tells them: letter case aside.
  for (const QString& n : nombres)
    if (n.compare(nombre, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

QString Sigla(Tipo t) { return t == Tipo::Servicio ? QStringLiteral("S") : QStringLiteral("P"); }

int CompararSinMayusculas(QStringView a, QStringView b) {
  // Ids and column names are plain ASCII, whose letters fold by one step:
  // the general comparison, which folds each character through the Unicode
  // tables, runs only for a text with a character past ASCII. The matrix's
  // rows are looked up by item hundreds of times in a month's settlement.
  const char16_t* x = a.utf16();
  const char16_t* y = b.utf16();
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    char16_t c = x[i], d = y[i];
    if (c == d) continue;
    if (c >= 0x80 || d >= 0x80) return a.compare(b, Qt::CaseInsensitive);
    if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
    if (d >= u'A' && d <= u'Z') d = char16_t(d + 32);
    if (c != d) return c < d ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool Clave::operator<(const Clave& o) const {
  if (tipo != o.tipo) return tipo < o.tipo;
  // Ids are told apart as the database tells them: letter case aside.
  return CompararSinMayusculas(id, o.id) < 0;
}

int Mantener() {
  bd::Uso uso(BdLiquidacion);
  const bd::Bd& b = BdLiquidacion;
  bd::Transaccion t;
  int marco = 0;
  [&] {
    // Rows of new items, each kind against its own table.
    if (b.Escalar(QStringLiteral("SELECT COUNT(*) FROM tblServicios")).Entero() == 0) {
      marco = 22;
      return;
    }
    b.Execute(
        QStringLiteral("INSERT INTO tblComisiones (ServicioID, Tipo) SELECT id, 'S' FROM tblServicios "
                       "WHERE id NOT IN (SELECT ServicioID FROM tblComisiones WHERE Tipo = 'S')"));
    if (b.Escalar(QStringLiteral("SELECT COUNT(*) FROM tblProductos")).Entero() == 0) {
      marco = 23;
      return;
    }
    b.Execute(
        QStringLiteral("INSERT INTO tblComisiones (ServicioID, Tipo) SELECT id, 'P' FROM tblProductos "
                       "WHERE id NOT IN (SELECT ServicioID FROM tblComisiones WHERE Tipo = 'P')"));
    // Rows of items that left the catalogue.
    b.Execute(
        QStringLiteral("DELETE FROM tblComisiones WHERE (Tipo = 'S' AND ServicioID NOT IN (SELECT id FROM "
                       "tblServicios)) OR (Tipo = 'P' AND ServicioID NOT IN (SELECT id FROM tblProductos))"));

    // Columns of new employees, in id order.
    const bd::Recordset emps = b.OpenRecordset(QStringLiteral("SELECT id FROM tblEmpleados ORDER BY id ASC"));
    if (emps.Vacio()) {
      marco = 24;
      return;
    }
    QStringList columnas = ColumnasEmpleados();
    QStringList ids;
    for (int i = 0; i < emps.RecordCount(); ++i) {
      const QString id = emps.ValorEn(i, 0).Texto();
      ids << id;
      // An id the matrix's own columns would hide cannot have a column.
      if (id.isEmpty() || EsFija(id) || Contiene(columnas, id)) continue;
      b.Execute(QStringLiteral("ALTER TABLE tblComisiones ADD COLUMN %1 NUMERIC").arg(Citar(id)));
      columnas << id;
    }
    // Columns of employees who left.
    QStringList quedan;
    for (const QString& c : columnas) {
      if (Contiene(ids, c)) {
        quedan << c;
        continue;
      }
      b.Execute(QStringLiteral("ALTER TABLE tblComisiones DROP COLUMN %1").arg(Citar(c)));
    }
    // Empty cells take their item's default, once; all columns in one pass
    // over the matrix, which finds none on most openings.
    if (quedan.isEmpty()) return;
    const QString defecto = QStringLiteral(
        "COALESCE(CASE Tipo WHEN 'S' THEN (SELECT CAST(comisserv AS REAL) FROM tblServicios WHERE id = ServicioID) "
        "ELSE (SELECT CAST(comisvend AS REAL) FROM tblProductos WHERE id = ServicioID) END, 0)");
    QStringList poner, vacias;
    for (const QString& c : quedan) {
      const QString col = Citar(c);
      poner << QStringLiteral("%1 = COALESCE(%1, %2)").arg(col, defecto);
      vacias << col + QStringLiteral(" IS NULL");
    }
    b.Execute(QStringLiteral("UPDATE tblComisiones SET ") + poner.join(QStringLiteral(", ")) +
              QStringLiteral(" WHERE ") + vacias.join(QStringLiteral(" OR ")));
  }();
  t.Confirmar();
  return marco;
}

QString Columna(const QString& idEmp) {
  if (idEmp.isEmpty() || EsFija(idEmp) || !Contiene(ColumnasEmpleados(), idEmp))
    throw bd::ErrorBD("El empleado " + idEmp.toStdString() + " no tiene columna de comisiones");
  return Citar(idEmp);
}

Matriz::Matriz() {
  bd::Uso uso(BdLiquidacion);
  const QStringList columnas = ColumnasEmpleados();
  QString campos;
  for (int c = 0; c < columnas.size(); ++c) {
    columnas_.emplace(columnas[c], c);
    campos += QStringLiteral(", ") + Citar(columnas[c]);
  }
  const size_t n = size_t(columnas.size());
  int fila = 0;
  BdLiquidacion.Recorrer(QStringLiteral("SELECT Tipo, ServicioID%1 FROM tblComisiones").arg(campos), {},
                         [&](const bd::Fila& f) {
                           const Tipo tipo = f.Texto(0) == QLatin1String("P") ? Tipo::Producto : Tipo::Servicio;
                           filas_[{tipo, f.Texto(1)}] = fila++;
                           for (size_t c = 0; c < n; ++c) {
                             nulos_.push_back(f.EsNulo(int(c) + 2));
                             valores_.push_back(nulos_.back() ? 0 : f.Num(int(c) + 2));
                           }
                         });
}

int Matriz::Columna(const QString& idEmp) const {
  const auto it = columnas_.find(idEmp);
  return it == columnas_.end() ? -1 : it->second;
}

int Matriz::Fila(const Clave& item) const {
  const auto it = filas_.find(item);
  return it == filas_.end() ? -1 : it->second;
}

std::optional<double> Matriz::Valor(int columna, int fila) const {
  if (columna < 0 || fila < 0) return std::nullopt;
  const size_t i = size_t(fila) * columnas_.size() + size_t(columna);
  if (nulos_[i]) return std::nullopt;
  return valores_[i];
}

QString Matriz::Porcentaje(int columna, int fila) const {
  const std::optional<double> v = Valor(columna, fila);
  return v ? vb::CStr(*v) : QString();
}

std::map<Clave, QString> Porcentajes(const QString& idEmp) {
  std::map<Clave, QString> r;
  bd::Uso uso(BdLiquidacion);
  if (idEmp.isEmpty() || EsFija(idEmp) || !Contiene(ColumnasEmpleados(), idEmp)) return r;
  BdLiquidacion.Recorrer(QStringLiteral("SELECT Tipo, ServicioID, %1 FROM tblComisiones").arg(Citar(idEmp)), {},
                         [&](const bd::Fila& f) {
                           const Tipo tipo = f.Texto(0) == QLatin1String("P") ? Tipo::Producto : Tipo::Servicio;
                           r[{tipo, f.Texto(1)}] = f.EsNulo(2) ? QString() : vb::CStr(f.Num(2));
                         });
  return r;
}

bool LeerPorcentaje(const QString& texto, double* valor) {
  const Tecleo::Leido l = Tecleo::Leer(texto, Tecleo::ReglaPorcentaje());
  if (!l) return false;
  if (valor) *valor = static_cast<double>(l.valor) / 100.0;
  return true;
}

Rechazo Guardar(const QString& idEmp, const std::vector<Cambio>& cambios) {
  std::vector<double> valores;
  for (size_t i = 0; i < cambios.size(); ++i) {
    double v = 0;
    if (!LeerPorcentaje(cambios[i].porcentaje, &v)) return Rechazo{int(i)};
    valores.push_back(v);
  }
  bd::Uso uso(BdLiquidacion);
  bd::Transaccion t;
  const QString col = Columna(idEmp);
  for (size_t i = 0; i < cambios.size(); ++i)
    BdLiquidacion.Execute(QStringLiteral("UPDATE tblComisiones SET %1 = ? WHERE Tipo = ? AND ServicioID = ?").arg(col),
                          {valores[i], Sigla(cambios[i].clave.tipo), cambios[i].clave.id});
  t.Confirmar();
  return {};
}

}  // namespace Comisiones
