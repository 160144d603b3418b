#include "appointments/horarios_editor.h"

#include "appointments/funccombo_turnos.h"
#include "appointments/recurrencia.h"
#include "appointments/turnos.h"

namespace Horarios {

Listas ListasDeEmpleado(const QString& idEmp) {
  Listas l;
  const HorarioEmpleado h = LeerEmpleado(idEmp);
  for (const QDate& d : h.dias) l.fechas << Recurrencia::TextoFechaLista(d);
  for (const Tramo& t : h.tramos) {
    l.desde << FuncTurnera::TextoHora(t.desde);
    l.hasta << FuncTurnera::TextoHora(t.hasta);
  }
  return l;
}

bool TramoValido(const QString& desde, const QString& hasta) {
  const QTime a = FuncCombo::LeerHora(desde.trimmed());
  const QTime b = FuncCombo::LeerHora(hasta.trimmed());
  return a.isValid() && b.isValid() && a < b;
}

PlanGuardar LeerListas(const QString& idEmp, const Listas& listas) {
  PlanGuardar p;
  if (idEmp.trimmed().isEmpty()) {
    p.rechazo = RechazoGuardar::SinEmpleado;
    return p;
  }
  if (listas.desde.isEmpty() || listas.desde.size() != listas.hasta.size()) {
    p.rechazo = RechazoGuardar::SinTramos;
    return p;
  }
  for (qsizetype i = 0; i < listas.desde.size(); ++i) {
    if (!TramoValido(listas.desde[i], listas.hasta[i])) {
      p.rechazo = RechazoGuardar::Tramo;
      p.tramos.clear();
      return p;
    }
    p.tramos.push_back(
        {FuncCombo::LeerHora(listas.desde[i].trimmed()), FuncCombo::LeerHora(listas.hasta[i].trimmed())});
  }
  for (const QString& f : listas.fechas) {
    const QDate d = Recurrencia::LeerFechaLista(f);
    if (!d.isValid()) {
      p.rechazo = RechazoGuardar::Fecha;
      p.tramos.clear();
      p.dias.clear();
      return p;
    }
    p.dias.push_back(d);
  }
  return p;
}

PlanGuardar GuardarListas(const QString& idEmp, const Listas& listas) {
  PlanGuardar p = LeerListas(idEmp, listas);
  if (p.Rechazado() || p.dias.empty()) return p;
  // A day of several ranges is stored as its gaps up to the agenda's bounds.
  FuncTurnera::AsegurarAgenda();
  GuardarDias(idEmp, p.dias, p.tramos);
  return p;
}

}  // namespace Horarios
