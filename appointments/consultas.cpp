/*
 * Looks up a product's id by its exact description on its own connection; when several rows share
 * that description, the earliest stored row wins.
 */
#include "appointments/consultas.h"

#include "core/funcsql.h"
#include "platform/bd.h"

namespace FuncTurnera {

namespace {

bd::Bd BdConsulta("BdConsulta");

}  // namespace

QString BuscarIdProducto(const QString& descripcion) {
  bd::Uso uso(BdConsulta);
  const bd::Valor id = BdConsulta.Escalar(
      QStringLiteral("SELECT id FROM tblProductos WHERE Descripcion = ? ORDER BY rowid LIMIT 1"), {descripcion});
  return id.Texto();
}

}  // namespace FuncTurnera
