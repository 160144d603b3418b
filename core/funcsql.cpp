#include "core/funcsql.h"

#include "core/globales.h"
#include "core/sinficha.h"
#include "platform/rutas.h"

namespace FuncSql {

QString RutaBD() { return rutas::Nativa(CarpetaDatos + QStringLiteral("\\data.mdb")); }

void AbrirBD(bd::Bd& handle) {
  if (!bd::conexion::Abierta()) bd::conexion::FijarArchivo(RutaBD());
  handle.Abrir();
}

QString SinApostrofos(const QString& texto) {
  QString r = texto;
  r.remove(QChar('\''));
  return r;
}

void QuitarApostrofoTexto(QString& texto) {
  const qsizetype i = texto.indexOf(QChar('\''));
  if (i >= 0) texto.remove(i, 1);
}

QString NuevoId(const QString& tabla) {
  bd::Bd& b = BdEdicion;
  bd::Uso u(b);
  const QString t = bd::NombreTabla(tabla);
  // CAST takes the number a text id begins with (0 when none), as the ids'
  // numeric value is read everywhere else. Written exactly as the master
  // tables' index on that number (BINARY included), the engine seeks the
  // largest instead of walking every id.
  const bd::Valor v = b.Escalar(QStringLiteral("SELECT MAX(CAST(id AS INTEGER) COLLATE BINARY) FROM ") + t);
  const qint64 mayor = v.EsNulo() ? 0 : v.Entero();
  const qint64 nuevo = mayor + 1;
  if (sinficha::Es(nuevo) && tabla.compare(QStringLiteral("tblClientes"), Qt::CaseInsensitive) == 0)
    throw ErrorNuevoId(QStringLiteral("No se puede dar de alta otro cliente: los números de cliente llegan hasta "
                                      "%1 y los siguientes son de clientes sin ficha.")
                           .arg(sinficha::kMayorIdCliente));
  return QString::number(nuevo);
}

}  // namespace FuncSql
