/*
 * Reads one employee's rows from tblPresent in the settlement database and turns each row into a
 * Dia with its four mark times.
 */
#include "staff/asistencia.h"

#include "platform/bd.h"
#include "platform/vb.h"
#include "staff/comisiones.h"

namespace Asistencia {

std::vector<Dia> DelEmpleado(const QString& idEmp, const QDate& desde, const QDate& hasta) {
  std::vector<Dia> r;
  bd::Uso uso(BdLiquidacion);
  // By the employee's id, the row's key: a nick changed since still finds
  // the employee's days.
  BdLiquidacion.Recorrer(QStringLiteral("SELECT IDEmp, Nick, fecha, hora1, hora2, hora3, hora4 FROM tblPresent "
                                        "WHERE IDEmp = ? AND fecha BETWEEN ? AND ? ORDER BY fecha ASC"),
                         {idEmp, desde, hasta}, [&](const bd::Fila& f) {
                           Dia d{f.Texto(0), f.Texto(1), f.Fecha(2), {}};
                           for (int k = 0; k < 4; ++k) {
                             // A mark that vb::LeerHora parses is rewritten as hh:mm; one it
                             // cannot parse keeps its stored text.
                             const QTime h = vb::LeerHora(f.Utf8(3 + k));
                             d.horas[size_t(k)] =
                                 h.isValid() ? vb::FormatHora(h, QStringLiteral("hh:mm")) : f.Texto(3 + k);
                           }
                           r.push_back(std::move(d));
                         });
  return r;
}

}  // namespace Asistencia
