#include "core/principal.h"

#include "core/funcsql.h"
#include "platform/bd.h"

namespace principal {

QString TextoVersion(const QString& version) {
  if (version.size() < 2) return version;
  return version.left(1) + QChar(' ') + version.mid(1, 1) + QChar('.') + version.mid(2);
}

ClienteLlamada ClientePorTelefono(const QString& numero) {
  ClienteLlamada c;
  if (numero.isEmpty()) return c;
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  const bd::Recordset rs = b.OpenRecordset(
      QStringLiteral(
          "SELECT id, Nombre, Apellido FROM tblClientes WHERE tel1 = ? OR tel2 = ? OR tel3 = ? ORDER BY rowid LIMIT 1"),
      {numero, numero, numero});
  if (rs.Vacio()) return c;
  c.id = rs[0].Texto();
  c.nombre = rs[1].Texto();
  c.apellido = rs[2].Texto();
  return c;
}

}  // namespace principal
