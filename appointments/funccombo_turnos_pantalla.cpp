#include "appointments/funccombo_turnos_pantalla.h"

#include "appointments/funccombo_turnos.h"
#include "core/funccombo.h"
#include "core/funccombo_pantalla.h"
#include "platform/vb.h"

namespace FuncCombo {

namespace {

bool SinEmpleado(const QString& id) {
  const QString t = id.trimmed();
  return t.isEmpty() || (vb::IsNumeric(t) && vb::Val(t) == 0);
}

}  // namespace

void ElegirHoraLibre(const QString& clave, const QString& fecha, int duracion) {
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  AbrirRueda(kPromptHoras, [&] { LlenarHorasLibres(clave, fecha, duracion); });
}

void ElegirProfesional(const QString& idServ) {
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  AbrirRueda(kPromptProfesionales, [&] { LlenarProfesionales(idServ); });
}

void ElegirServicioEmp(const QString& idEmp) {
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  if (SinEmpleado(idEmp)) {
    ElegirItemPorCat(QStringLiteral("tblServicios"));
    return;
  }
  AbrirRueda(kPromptServiciosEmp, [&] { LlenarServiciosEmp(idEmp); });
}

void ElegirProfLibre(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ) {
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  AbrirRueda(kPromptProfLibres, [&] { LlenarProfLibres(fecha, hora, duracion, idServ); });
}

void MoverCombo(int paso) { MoverPorPrompt(kPromptHoras, paso); }
void MoverProfesionales(int paso) { MoverPorPrompt(kPromptProfesionales, paso); }
void MoverServiciosEmp(int paso) { MoverPorPrompt(kPromptServiciosEmp, paso); }
void MoverProfLibres(int paso) { MoverPorPrompt(kPromptProfLibres, paso); }

}  // namespace FuncCombo
