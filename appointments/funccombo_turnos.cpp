/*
 * Builds the item lists for the appointment combos: free starts for a day, an employee's services
 * and the professionals free at a start. Each list is computed inside ItemsOVacio under a context
 * name. Each Llenar variant hands that list to EscribirONotar with its file constant. Times are
 * agenda slot indexes, turned into text by FuncTurnera::AgregarHoraSlot.
 */
#include "appointments/funccombo_turnos.h"

#include <algorithm>
#include <functional>

#include "appointments/disponibilidad.h"
#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "core/franjas.h"
#include "core/funccombo.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/vb.h"

namespace FuncCombo {

namespace {

QString TextoSlot(int slot) {
  QString r;
  FuncTurnera::AgregarHoraSlot(r, slot);
  return r;
}

QStringList Horas(const std::vector<int>& lista) {
  QStringList r;
  r.reserve(static_cast<qsizetype>(lista.size()));
  for (int s : lista) r << TextoSlot(s);
  return r;
}

// Both ends are included, so Rango(3, 5) gives {3, 4, 5}; when desde is past hasta the list is
// empty.
std::vector<int> Rango(int desde, int hasta) {
  std::vector<int> r;
  for (int s = desde; s <= hasta; ++s) r.push_back(s);
  return r;
}

// Takes the first column of every row in query order, holding BdCombo through bd::Uso while the
// rows are read.
QStringList Textos(const QString& sql, const bd::Params& p) {
  bd::Uso uso(BdCombo);
  QStringList r;
  BdCombo.Recorrer(sql, p, [&](const bd::Fila& f) { r << f.Texto(0); });
  return r;
}

}  // namespace

QStringList HorasLibres(const QString& clave, const QString& fecha, int duracion) {
  return ItemsOVacio("FuncCombo::LlenarHorasLibres", [&] {
    // The agenda frame is read when the appointment book was not laid out yet.
    if (PosYFinal == 0 && !FuncTurnera::CargarAgenda()) return QStringList();
    // With no key or a duration of zero or less, every slot from PosYInicial to PosYFinal is
    // offered, taken or not.
    if (clave.isEmpty() || duracion <= 0) return Horas(Rango(PosYInicial, PosYFinal));
    const QDate dia = LeerFecha(fecha);
    if (!dia.isValid()) return QStringList();
    // Only the starts at which the duration fits on that day, judged against the current time.
    return Horas(FuncTurnera::DiaReserva(clave, dia).Inicios(duracion, FuncTurnera::Ahora()));
  });
}

void LlenarHorasLibres(const QString& clave, const QString& fecha, int duracion) {
  EscribirONotar("FuncCombo::LlenarHorasLibres", kArchivoHoras, HorasLibres(clave, fecha, duracion));
}

QStringList ServiciosEmp(const QString& idEmp) {
  return ItemsOVacio("FuncCombo::LlenarServiciosEmp", [&] {
    const QString id = idEmp.trimmed();
    // Ticked to do every service: all of them, those added later too.
    if (!Textos(QStringLiteral("SELECT 1 FROM tblEmpleados WHERE id = ? AND allcheck <> 0"), {id}).isEmpty())
      return Textos(QStringLiteral("SELECT Descripcion FROM tblServicios ORDER BY rowid"), {});
    return Textos(QStringLiteral("SELECT s.Descripcion FROM tblServDisp d JOIN tblServicios s ON s.cat = d.catserv "
                                 "WHERE d.idemp = ? ORDER BY d.rowid, s.rowid"),
                  {id});
  });
}

void LlenarServiciosEmp(const QString& idEmp) {
  EscribirONotar("FuncCombo::LlenarServiciosEmp", kArchivoServiciosEmp, ServiciosEmp(idEmp));
}

QStringList ProfLibres(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ) {
  return ItemsOVacio("FuncCombo::LlenarProfLibres", [&] {
    const QDate dia = LeerFecha(fecha);
    const QTime inicio = LeerHora(hora);
    if (!dia.isValid() || !inicio.isValid()) return QStringList();
    const QTime largo = LeerHora(duracion);
    const int a = Franjas::HoraASlot(inicio);
    // Length in slots, never below one: an unreadable length, or one shorter than a slot, counts
    // as a single slot.
    const int n = largo.isValid() ? std::max(Franjas::HoraASlot(largo), 1) : 1;
    const QDateTime ahora = FuncTurnera::Ahora();

    const QStringList todos = Profesionales(QString());
    // Without a service id no capability query runs and the filter below is skipped.
    const QStringList capaces = SinId(idServ) ? QStringList() : Profesionales(idServ);
    QStringList posibles;
    for (const QString& nick : todos) {
      // The " " entry in the professionals list is never offered.
      if (nick == QStringLiteral(" ")) continue;
      if (!SinId(idServ) && !capaces.contains(nick)) continue;
      posibles << nick;
    }
    // The loop below reads dias by the index into posibles, so it relies on DelDia returning one
    // day per name, in the same order.
    const std::vector<FuncTurnera::DiaReserva> dias = FuncTurnera::DiaReserva::DelDia(posibles, dia);
    QStringList r;
    for (qsizetype i = 0; i < posibles.size(); ++i)
      if (dias[size_t(i)].Rechazar(a, n, ahora) == FuncTurnera::Rechazo::Ninguno) r << posibles.at(i);
    return r;
  });
}

void LlenarProfLibres(const QString& fecha, const QString& hora, const QString& duracion, const QString& idServ) {
  EscribirONotar("FuncCombo::LlenarProfLibres", kArchivoProfLibres, ProfLibres(fecha, hora, duracion, idServ));
}

QTime LeerHora(const QString& texto) {
  const QString t = texto.trimmed();
  // Blank text gives an invalid QTime, which ProfLibres treats as no start (empty list) or as a
  // one-slot length.
  if (t.isEmpty()) return {};
  return bd::Valor(t).Hora();
}

}  // namespace FuncCombo
