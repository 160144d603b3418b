// The cash movements as the tests compare them: one text per movement, in
// number order, "number|type|day|detail|amount|method|user" (the amount with
// two decimals).
#pragma once

#include <QStringList>

#include "platform/bd.h"

inline QStringList MovimientosCaja() {
  bd::Bd b("prueba");
  bd::Uso uso(b);
  const bd::Recordset rs = b.OpenRecordset(
      "SELECT MovNro || '|' || Tipo || '|' || fecha || '|' || detalle || '|' || printf('%.2f', importe) || '|' || "
      "fpago || '|' || resp FROM tblCaja ORDER BY MovNro");
  QStringList r;
  for (int f = 0; f < rs.RecordCount(); ++f) r << rs.ValorEn(f, 0).Texto();
  return r;
}
