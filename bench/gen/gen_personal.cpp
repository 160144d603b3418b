// The staff's side of the history: every employee's attendance marks, day by
// day, and the commission matrix with the percentages the desk corrected,
// all through the program's own writers.
#include <stdexcept>

#include "bench/gen/gendb.h"
#include "core/funccam.h"
#include "core/funcsql_registros.h"
#include "staff/comisiones.h"

namespace gendb {

void GenerarPersonal(Azar& azar, const Maestros& m) {
  // The matrix as the settlement window leaves it when it first opens, then
  // a few percentages of each employee corrected there.
  if (Comisiones::Mantener() != 0) throw std::runtime_error("la matriz de comisiones no se pudo armar");
  for (const Empleado& e : m.empleados) {
    std::vector<Comisiones::Cambio> cambios;
    for (int i = 0; i < 6; ++i) {
      const bool servicio = azar.Prob(0.5);
      const QString id = servicio ? azar.De(m.servicios).id : azar.De(m.productos).id;
      cambios.push_back({{servicio ? Comisiones::Tipo::Servicio : Comisiones::Tipo::Producto, id},
                         QString::number(azar.Entre(2, 40) / 2.0)});
    }
    if (Comisiones::Guardar(QString::number(e.id), cambios))
      throw std::runtime_error("un porcentaje de la matriz no es un número");
  }

  // Monday to Saturday, from the first working day to yesterday: arrival,
  // most days a break and the return from it, and leaving; now and then a
  // day off or a forgotten mark.
  for (QDate d = m.medidas.PrimerDia(); d < benchdb::kHoy; d = d.addDays(1)) {
    if (d.dayOfWeek() == 7) continue;
    for (const Empleado& e : m.empleados) {
      if (d < e.desde || azar.Prob(0.08)) continue;
      const QString id = QString::number(e.id);
      const int entrada = 8 * 60 + 45 + azar.Entero(30);
      const int pausa = 13 * 60 + azar.Entero(40);
      const int marcas[] = {entrada, pausa, pausa + 30 + azar.Entero(30), 18 * 60 + azar.Entero(90)};
      for (int k = 1; k <= 4; ++k) {
        if ((k == 2 || k == 3) && azar.Prob(0.2)) continue;
        if (azar.Prob(0.02)) continue;
        const int minuto = marcas[k - 1];
        FuncSql::RegistrarPresente(FuncCam::RutaFotoPresente(id, d, k), QStringLiteral("tblPresent"), id, e.nick,
                                   QTime(minuto / 60, minuto % 60), k, d);
      }
    }
  }
}

}  // namespace gendb
