#include "appointments/consultas.h"

#include "core/funcsql.h"
#include "platform/bd.h"

namespace FuncTurnera {

namespace {

bd::Bd BdConsulta("BdConsulta");

}  // namespace

QString BuscarIdProducto(const QString& descripcion) {
  FuncSql::AbrirBD(BdConsulta);
  const bd::Valor id = BdConsulta.Escalar(
      QStringLiteral("SELECT id FROM tblProductos WHERE Descripcion = ? ORDER BY rowid LIMIT 1"), {descripcion});
  BdConsulta.Close();
  return id.Texto();
}

}  // namespace FuncTurnera
