/*
 * Reads and rewrites the category lists of services, products and employees, each described by one
 * kDisenos entry found through De. Guardar empties the list's table and inserts the given lines in
 * one transaction, numbering them on from a tblConfig value, and where the design names an
 * employee column, sets that column to the empty text for every employee.
 */
#include "records/categorias.h"

#include "core/globales.h"

namespace Categorias {

namespace {

constexpr Diseno kDisenos[] = {
    {Clase::Servicios, "tblCatsServ", "prcatsserv", 535, 538, "servdisp", "tblServDisp", "catserv"},
    {Clase::Productos, "tblCatsProd", "prcatsprod", 536, 539, nullptr, nullptr, nullptr},
    {Clase::Empleados, "tblCatsEmp", "prcatsemp", 537, 540, "certif", "tblCertEmp", "certemp"},
};

// TextoVacio when set, otherwise entry 71 of Idioma.
QString Vacio() { return TextoVacio.isEmpty() ? Idioma.value(71) : TextoVacio; }

}  // namespace

const Diseno& De(Clase c) {
  for (const Diseno& d : kDisenos)
    if (d.clase == c) return d;
  // A class missing from kDisenos falls back to the services design.
  return kDisenos[0];
}

QStringList Leer(Clase c) {
  const Diseno& d = De(c);
  bd::Uso u(BdPanel);
  const bd::Recordset rs = BdPanel.OpenRecordset(QStringLiteral("SELECT Descripcion FROM ") + QLatin1String(d.tabla) +
                                                 QStringLiteral(" ORDER BY id"));
  QStringList r;
  // Rows come back in id order, and Guardar numbers them in the order of the lines, so a read
  // after a save gives the list as it was saved.
  for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
  return r;
}

void Guardar(Clase c, const QStringList& lineas) {
  const Diseno& d = De(c);
  const QString tabla = QLatin1String(d.tabla);
  bd::Uso u(BdPanel);
  bd::Transaccion t;
  BdPanel.Execute(QStringLiteral("DELETE FROM ") + tabla);
  // The ids start one past valorN for the design's base reference: valorN 10 gives ids 11, 12 and
  // so on.
  const qint64 primero =
      BdPanel.Escalar(QStringLiteral("SELECT valorN FROM tblConfig WHERE Ref = ?"), {QString::fromLatin1(d.base)})
          .Entero() +
      1;
  const QString insertar = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (id, Descripcion) VALUES (?, ?)");
  for (int i = 0; i < lineas.size(); ++i) BdPanel.Execute(insertar, {primero + i, lineas[i]});
  // The products design has no employee column, so saving products leaves tblEmpleados untouched.
  if (d.columnaEmp)
    BdPanel.Execute(QStringLiteral("UPDATE tblEmpleados SET ") + QLatin1String(d.columnaEmp) + QStringLiteral(" = ?"),
                    {Vacio()});
  t.Confirmar();
}

}  // namespace Categorias
