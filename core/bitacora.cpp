/*
 * Reads and writes the event log table in the general database, holding the database in use for
 * the length of each call.
 */
#include "core/bitacora.h"

#include <QDateTime>

#include "core/funcsql.h"
#include "platform/bd.h"

namespace Bitacora {

qint64 GuardarLog(const QString& texto) {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  bd::Transaccion t;
  // The number is read inside the same transaction that inserts the row, so it is one past the
  // highest number at that moment.
  const qint64 n = b.Escalar(QStringLiteral("SELECT MAX(orden) FROM tblLogs")).Entero() + 1;
  const QDateTime ahora = QDateTime::currentDateTime();
  b.Execute(QStringLiteral("INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES (?, ?, ?, ?)"),
            {n, ahora.date(), ahora.time(), texto});
  t.Confirmar();
  return n;
}

QStringList UltimosLogs(int cuantos) {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  const bd::Recordset rs =
      b.OpenRecordset(QStringLiteral("SELECT descrip FROM tblLogs ORDER BY orden DESC LIMIT ?"), {cuantos});
  QStringList r;
  for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
  return r;
}

}  // namespace Bitacora
