/*
 * Reads, checks, writes and deletes rows of the blocks table through one connection.
 * GuardarBloqueo runs RevisarBloqueo first and touches the database only when nothing is refused;
 * it and BorrarBloqueo each work inside one transaction confirmed after their statements.
 */
#include "appointments/bloqueos.h"

#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTurnera {

namespace {

bd::Bd BdBloqueo("BdBloqueo");

}  // namespace

std::optional<Bloqueo> LeerBloqueo(qint64 id) {
  bd::Uso uso(BdBloqueo);
  const bd::Recordset rs = BdBloqueo.OpenRecordset(
      QStringLiteral("SELECT ID, Dia, Horadesde, Horahasta, ProfID, Motivo FROM tblBloqueos WHERE ID = ?"), {id});
  if (rs.Vacio()) return std::nullopt;
  Bloqueo b;
  b.id = rs.ValorEn(0, 0).Entero();
  b.dia = rs.ValorEn(0, 1).Fecha();
  b.desde = rs.ValorEn(0, 2).Hora();
  b.hasta = rs.ValorEn(0, 3).Hora();
  b.desdeTexto = rs.ValorEn(0, 2).Texto();
  b.hastaTexto = rs.ValorEn(0, 3).Texto();
  b.idEmp = rs.ValorEn(0, 4).Texto();
  b.motivo = rs.ValorEn(0, 5).Texto();
  return b;
}

RechazoBloqueo RevisarBloqueo(const QString& desde, const QString& hasta, const QString& motivo) {
  // A box holding only whitespace counts as empty, and this is checked before any time is parsed.
  if (desde.trimmed().isEmpty() || hasta.trimmed().isEmpty() || motivo.trimmed().isEmpty())
    return RechazoBloqueo::Incompleto;
  const QTime d = vb::LeerHora(desde), h = vb::LeerHora(hasta);
  if (!d.isValid() || !h.isValid()) return RechazoBloqueo::Incompleto;
  // QTime compares within one day, so a block crossing midnight, say 23:00 to 01:00, is refused as
  // FinNoPosterior.
  if (h <= d) return RechazoBloqueo::FinNoPosterior;
  return RechazoBloqueo::Ninguno;
}

BloqueoGuardado GuardarBloqueo(qint64 id, const QString& idEmp, const QDate& dia, const QString& desde,
                               const QString& hasta, const QString& motivo) {
  BloqueoGuardado r;
  r.rechazo = RevisarBloqueo(desde, hasta, motivo);
  // Checked after the boxes, so their refusal wins; only a new block needs an employee, since an
  // edit keeps the stored one.
  if (r.rechazo == RechazoBloqueo::Ninguno && id == 0 && idEmp.trimmed().isEmpty())
    r.rechazo = RechazoBloqueo::SinEmpleado;
  if (r.rechazo != RechazoBloqueo::Ninguno) return r;
  // Both times are parsed again and written in one format, so the stored text does not depend on
  // how they were typed.
  const QString d = vb::TextoHora(vb::LeerHora(desde)), h = vb::TextoHora(vb::LeerHora(hasta));
  bd::Uso uso(BdBloqueo);
  bd::Transaccion t;
  if (id == 0) {
    // The number is taken by the statement that writes the row: another copy
    // of the program cannot take the same one.
    BdBloqueo.Execute(QStringLiteral("INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) "
                                     "SELECT ?, ?, ?, ?, ?, COALESCE(MAX(ID), 0) + 1 FROM tblBloqueos"),
                      {dia, d, h, idEmp, motivo});
    // The new id is read back as the table's maximum, inside the same transaction as the insert.
    r.id = BdBloqueo.Escalar(QStringLiteral("SELECT MAX(ID) FROM tblBloqueos")).Entero();
    r.guardado = true;
  } else {
    r.id = id;
    // An edit whose row is gone changes no rows: guardado is false while id still holds the one
    // asked for.
    r.guardado = BdBloqueo.Execute(QStringLiteral("UPDATE tblBloqueos SET Horadesde = ?, Horahasta = ?, Motivo = ? "
                                                  "WHERE ID = ?"),
                                   {d, h, motivo, id}) > 0;
  }
  t.Confirmar();
  return r;
}

bool BorrarBloqueo(qint64 id) {
  bd::Uso uso(BdBloqueo);
  bd::Transaccion t;
  const bool borrado = BdBloqueo.Execute(QStringLiteral("DELETE FROM tblBloqueos WHERE ID = ?"), {id}) > 0;
  t.Confirmar();
  return borrado;
}

}  // namespace FuncTurnera
