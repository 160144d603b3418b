/*
 * Holds the booking wizard's decisions, with no window code. It picks the toolbar masks for each
 * panel, the panel a client kind leads to and the first empty box. It looks up a picked service,
 * employee or client: services and employee nicks go through FuncTablaTurnos, and the employee
 * photo and client rows are read through this file's own database handle. It also chooses the
 * employee picker and either builds the DatosAsistente the card receives or names the box that
 * blocks confirmation. Nothing here writes to the database.
 */
#include "appointments/tomaturnos.h"

#include "appointments/funccombo_turnos.h"
#include "core/franjas.h"
#include "platform/bd.h"

namespace TomaTurnos {

namespace {

// File-local handle shared by the photo and client lookups; each of their queries runs inside a
// bd::Uso scope on it.
bd::Bd BdTomaTurnos("BdTomaTurnos");

}  // namespace

// ---------------------------------------------------------------- panels

QString Mascara(Panel p) {
  // Every mask keeps position 0 (close) on and adds one run of positions for the panel: kTipo 1–3,
  // kSinRegistro 4–6, kRegistrado 7–10, kTurno 11–13.
  switch (p) {
    case kTipo:
      return QStringLiteral("1,1,1,1,0,0,0,0,0,0,0,0,0,0");
    case kSinRegistro:
      return QStringLiteral("1,0,0,0,1,1,1,0,0,0,0,0,0,0");
    case kRegistrado:
      return QStringLiteral("1,0,0,0,0,0,0,1,1,1,1,0,0,0");
    case kTurno:
      return QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,1,1,1");
  }
  // Reached only by a value outside the enum: just the close button.
  return QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// Only the appointment panel shows the four picker buttons.
QString MascaraChicos(Panel p) { return p == kTurno ? QStringLiteral("1,1,1,1") : QStringLiteral("0,0,0,0"); }

// Any kind except kClienteRegistrado leads to the typed-client panel, including kRegistrarAhora
// and out-of-range values.
Panel PanelDeTipo(int tipo) { return tipo == kClienteRegistrado ? kRegistrado : kSinRegistro; }

int PrimeraVacia(const QStringList& textos) {
  // For {"Ana", "", "x"} this gives 1; an empty list or one with no empty text gives -1.
  for (qsizetype i = 0; i < textos.size(); ++i)
    if (textos[i].isEmpty()) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- lookups

std::optional<FuncTablaTurnos::Servicio> Servicio(const QString& descripcion) {
  // The matching rule (exact description before prefix) lives in FuncTablaTurnos; this only
  // forwards.
  return FuncTablaTurnos::ServicioPorDescripcion(descripcion);
}

std::optional<Empleado> EmpleadoPorNick(const QString& nick) {
  // The nick match is delegated; only the photo is read here, by the id that match returned.
  const auto e = FuncTablaTurnos::EmpleadoPorNick(nick);
  if (!e) return std::nullopt;
  bd::Uso uso(BdTomaTurnos);
  const QString foto =
      BdTomaTurnos.Escalar(QStringLiteral("SELECT Foto FROM tblEmpleados WHERE id = ?"), {e->id}).Texto();
  return Empleado{e->id, e->nick, foto};
}

std::optional<Cliente> ClientePorId(const QString& id) {
  // An empty id returns without running a query.
  if (id.isEmpty()) return std::nullopt;
  bd::Uso uso(BdTomaTurnos);
  const bd::Recordset rs = BdTomaTurnos.OpenRecordset(
      QStringLiteral("SELECT id, Nombre, Apellido, tel1, Foto FROM tblClientes WHERE id = ?"), {id});
  // No row gives nullopt; otherwise only the first row is read, its columns in the SELECT's order.
  if (rs.Vacio()) return std::nullopt;
  return Cliente{rs.ValorEn(0, 0).Texto(), rs.ValorEn(0, 1).Texto(), rs.ValorEn(0, 2).Texto(), rs.ValorEn(0, 3).Texto(),
                 rs.ValorEn(0, 4).Texto()};
}

// ---------------------------------------------------------------- pickers

PickerEmpleado PickerDeEmpleado(const QString& fecha, const QString& hora) {
  // The free-employee list needs a whole start: with only a date (or only a
  // time) it would hold nobody.
  return FuncCombo::LeerFecha(fecha).isValid() && FuncCombo::LeerHora(hora).isValid() ? PickerEmpleado::Libres
                                                                                      : PickerEmpleado::Calificados;
}

// An empty length becomes one slot, so the time picker always gets a length to work with.
QString DuracionParaHora(const QString& duracion) { return duracion.isEmpty() ? QStringLiteral("00:05:00") : duracion; }

int SlotsDuracion(const QString& duracion) {
  const QTime t = FuncCombo::LeerHora(duracion);
  // A length that does not read as a time gives 0 slots instead of an error.
  return t.isValid() ? Franjas::HoraASlot(t) : 0;
}

// ---------------------------------------------------------------- confirmation

Confirmacion Confirmar(const CajasTurno& c, const ClienteTurno& cliente) {
  Confirmacion r;
  // Boxes are checked in index order, and the first bad one is returned with datos left at its
  // defaults.
  for (int i = 0; i < kCajasTurno; ++i) {
    // Only the date and time boxes must also parse; the id boxes only need to be non-empty.
    const bool mala = c[i].isEmpty() || (i == kFecha && !FuncCombo::LeerFecha(c[i]).isValid()) ||
                      (i == kHora && !FuncCombo::LeerHora(c[i]).isValid());
    if (mala) {
      r.caja = i;
      return r;
    }
  }
  // Filled only once all seven boxes pass; the description, nick and length boxes are checked but
  // not copied into datos.
  FuncTablaTurnos::DatosAsistente& d = r.datos;
  d.fecha = FuncCombo::LeerFecha(c[kFecha]);
  d.hora = FuncCombo::LeerHora(c[kHora]);
  d.idEmpleado = c[kIdEmpleado];
  d.idServicio = c[kIdServicio];
  // The client fields are copied unchecked; a typed client brings an empty id.
  d.idCliente = cliente.id;
  d.nombre = cliente.nombre;
  d.apellido = cliente.apellido;
  d.telefono = cliente.telefono;
  return r;
}

}  // namespace TomaTurnos
