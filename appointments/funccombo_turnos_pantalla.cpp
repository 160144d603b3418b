/*
 * Opens the appointment book's wheel pickers. Each opener returns at once while the same opener is
 * still running, using its own static flag held by Ocupado for the length of the call. It then
 * hands AbrirRuedaOAvisar two things: a filler that writes the list's item file, and a builder for
 * the text naming what must be recorded for the list to have items. The steppers only pass their
 * step to MoverPorPrompt under their list's prompt.
 */
#include "appointments/funccombo_turnos_pantalla.h"

#include "appointments/funccombo_turnos.h"
#include "core/funccombo.h"
#include "core/funccombo_pantalla.h"
#include "core/idioma.h"
#include "core/maestros.h"

namespace FuncCombo {

void ElegirHoraLibre(const QString& clave, const QString& fecha, int duracion) {
  // The flag belongs to this function alone, so the other openers are not blocked while this one
  // runs.
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  AbrirRuedaOAvisar(
      kPromptHoras, [&] { LlenarHorasLibres(clave, fecha, duracion); },
      [&] {
        return QStringList{TextoIdioma(kTextoFaltanHoraLibre,
                                       "Un horario libre de «%1» el %2 en el que quepa el servicio: su horario de "
                                       "trabajo, en Registros, o sus turnos de ese día")
                               .arg(clave, fecha)};
      });
}

void ElegirServicioEmp(const QString& idEmp) {
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  // With no employee (empty or "0"), the choice goes to the category and service wheels, still
  // under this opener's flag.
  if (SinId(idEmp)) {
    ElegirItemPorCat(QStringLiteral("tblServicios"));
    return;
  }
  AbrirRuedaOAvisar(
      kPromptServiciosEmp, [&] { LlenarServiciosEmp(idEmp); },
      [&] {
        return QStringList{TextoIdioma(kTextoFaltanServiciosEmp,
                                       "Servicios de las categorías que realiza «%1»: sus categorías, en su ficha de "
                                       "Registros, y servicios de esas categorías")
                               .arg(Maestros::NickEmp(idEmp))};
      });
}

void ElegirProfLibre(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ) {
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  AbrirRuedaOAvisar(
      kPromptProfLibres, [&] { LlenarProfLibres(fecha, hora, duracion, idServ); },
      [&] {
        return QStringList{
            TextoIdioma(kTextoFaltanProfLibre, "Un empleado libre el %1 a las %2 que realice el servicio")
                .arg(fecha, hora)};
      });
}

void ElegirHoraAgenda() {
  static bool ocupado = false;
  if (ocupado) return;
  Ocupado o(ocupado);
  // An empty key and a duration of 0 make the filler write every time of the agenda, and
  // AbrirRueda is given no notice builder.
  AbrirRueda(kPromptHoras, [] { LlenarHorasLibres(QString(), QString(), 0); });
}

void MoverServiciosEmp(int paso) { MoverPorPrompt(kPromptServiciosEmp, paso); }
void MoverProfLibres(int paso) { MoverPorPrompt(kPromptProfLibres, paso); }

}  // namespace FuncCombo
