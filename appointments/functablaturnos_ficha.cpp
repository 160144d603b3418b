/*
 * Fills the appointment card's twelve boxes for a new, a stored or a wizard-chosen appointment,
 * and saves them back as one tblTurnos row. The lookups complete employee and service boxes from
 * what was picked, trying an exact match before a LIKE prefix or a renumbered id. GuardarTurno
 * runs its checks in a fixed order: box contents, the closing slot, then the employee's day
 * through FuncTurnera::DiaReserva unless forced. Only then does it take numbers and write inside
 * one transaction. The queries written here run on the shared BdFicha handle, each under a bd::Uso
 * held for its scope.
 */
#include "appointments/functablaturnos_ficha.h"

#include <algorithm>

#include "appointments/disponibilidad.h"
#include "appointments/funccombo_turnos.h"
#include "appointments/globales.h"
#include "core/franjas.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/maestros.h"
#include "core/sinficha.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTablaTurnos {

namespace {

// The one handle shared by every lookup, the opening of a stored card and the save's transaction.
bd::Bd BdFicha("BdFicha");

// Callers append their WHERE condition to kSqlEmpleado. Only the first row is read, as columns 0
// and 1 (id, nick), and an empty result gives nullopt.
std::optional<Empleado> UnEmpleado(const QString& sql, const bd::Params& p) {
  bd::Uso uso(BdFicha);
  const bd::Recordset rs = BdFicha.OpenRecordset(sql, p);
  if (rs.Vacio()) return std::nullopt;
  return Empleado{rs.ValorEn(0, 0).Texto(), rs.ValorEn(0, 1).Texto()};
}

// Same as UnEmpleado, with three columns in kSqlServicio's order: id, description, length.
std::optional<Servicio> UnServicio(const QString& sql, const bd::Params& p) {
  bd::Uso uso(BdFicha);
  const bd::Recordset rs = BdFicha.OpenRecordset(sql, p);
  if (rs.Vacio()) return std::nullopt;
  return Servicio{rs.ValorEn(0, 0).Texto(), rs.ValorEn(0, 1).Texto(), rs.ValorEn(0, 2).Texto()};
}

// Both end in "WHERE " so each lookup appends its condition. The column order must match the
// indices UnEmpleado and UnServicio read.
const QString kSqlEmpleado = QStringLiteral("SELECT id, nick FROM tblEmpleados WHERE ");
const QString kSqlServicio = QStringLiteral("SELECT id, Descripcion, Duracion FROM tblServicios WHERE ");

// A whole number from the text as far as it is one ("12abc" is 12).
qint64 Numero(const QString& texto) { return vb::CLng(vb::Val(texto.trimmed())); }

// Converts an absolute slot to its clock time, then to the box text.
QString TextoSlot(int slot) { return FuncTurnera::TextoHora(Franjas::SlotAHora(slot)); }

// The length box's text for a length in slots: "hh:mm:ss".
QString TextoLargo(qint64 largo) {
  // Five minutes per slot: 9 slots give 45 minutes, "00:45:00". A negative length counts as 0.
  // Hours are capped at 23 so the QTime stays valid: 300 slots give 1500 minutes, hour 25, shown
  // as 23:00.
  const qint64 minutos = std::max<qint64>(largo, 0) * 5;
  return FuncTurnera::TextoHora(
      QTime(static_cast<int>(std::min<qint64>(minutos / 60, 23)), static_cast<int>(minutos % 60)));
}

// The employee box and its id box for a nick, as the card's lookup leaves
// them; the id box "0" when no employee has the nick.
void PonerEmpleado(Cajas& c, const QString& nick, bool exacto) {
  c[kEmpleado] = nick;
  c[kIdEmpleado].clear();
  if (!nick.isEmpty()) {
    // Stored rows ask for the exact nick. A grid column's nick may also match by prefix.
    if (const auto e = exacto ? EmpleadoPorNickExacto(nick) : EmpleadoPorNick(nick)) {
      c[kEmpleado] = e->nick;
      c[kIdEmpleado] = e->id;
    }
  }
  // "0" covers both an empty nick and a nick that no lookup found.
  if (c[kIdEmpleado].isEmpty()) c[kIdEmpleado] = QStringLiteral("0");
}

void PonerServicio(Cajas& c, const QString& idServicio) {
  // The id box keeps the given text even when no service matches, and the description and length
  // boxes are then left as they were.
  c[kIdServicio] = idServicio;
  if (idServicio.isEmpty()) return;
  if (const auto s = ServicioPorId(idServicio)) {
    c[kIdServicio] = s->id;
    c[kServicio] = s->descripcion;
    c[kDuracion] = s->duracion;
  }
}

// Walk-in numbers of the appointment book lie above kBaseTurnos and below the
// tickets' own.
qint64 MayorSinFicha() {
  bd::Uso uso(BdFicha);
  // Looks only within the walk-in range. A null MAX means none is used yet, so the first walk-in
  // gets kBaseTurnos + 1.
  const bd::Valor v =
      BdFicha.Escalar(QStringLiteral("SELECT MAX(idcliente) FROM tblTurnos WHERE idcliente > ? AND idcliente <= ?"),
                      {static_cast<long long>(sinficha::kBaseTurnos), static_cast<long long>(sinficha::kBaseTickets)});
  return v.EsNulo() ? sinficha::kBaseTurnos : v.Entero();
}

qint64 SiguienteSinFicha() {
  const qint64 n = MayorSinFicha() + 1;
  // Once the highest walk-in number reaches kBaseTickets, the next one would enter the tickets'
  // range, so the save throws instead.
  if (n > sinficha::kBaseTickets)
    throw ErrorFicha(QStringLiteral("No quedan números para clientes sin ficha en la agenda."));
  return n;
}

}  // namespace

// ---------------------------------------------------------------- lookups

std::optional<Empleado> EmpleadoPorNickExacto(const QString& texto) {
  if (texto.isEmpty()) return std::nullopt;
  // With duplicate nicks, ORDER BY rowid picks the earliest row.
  return UnEmpleado(kSqlEmpleado + QStringLiteral("nick = ? ORDER BY rowid LIMIT 1"), {texto});
}

std::optional<Empleado> EmpleadoPorNick(const QString& texto) {
  if (texto.isEmpty()) return std::nullopt;
  if (auto e = EmpleadoPorNickExacto(texto)) return e;
  // EscaparLike makes % and _ in the text match literally, and the appended '%' turns the match
  // into a prefix. Ordering by nick then rowid fixes which row comes first.
  return UnEmpleado(kSqlEmpleado + QStringLiteral("nick LIKE ? ESCAPE '\\' ORDER BY nick, rowid LIMIT 1"),
                    {bd::EscaparLike(texto) + QChar('%')});
}

std::optional<Empleado> EmpleadoPorId(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (auto e = UnEmpleado(kSqlEmpleado + QStringLiteral("id = ? LIMIT 1"), {t})) return e;
  // The numeric retry only applies to text starting with a digit. "7.0" misses as stored, is read
  // as 7 and finds "7".
  if (!t[0].isDigit()) return std::nullopt;
  return UnEmpleado(kSqlEmpleado + QStringLiteral("id = ? LIMIT 1"), {QString::number(Numero(t))});
}

std::optional<Servicio> ServicioPorDescripcion(const QString& texto) {
  if (texto.isEmpty()) return std::nullopt;
  if (auto s = UnServicio(kSqlServicio + QStringLiteral("Descripcion = ? ORDER BY rowid LIMIT 1"), {texto})) return s;
  return UnServicio(kSqlServicio + QStringLiteral("Descripcion LIKE ? ESCAPE '\\' ORDER BY Descripcion, rowid LIMIT 1"),
                    {bd::EscaparLike(texto) + QChar('%')});
}

std::optional<Servicio> ServicioPorId(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (auto s = UnServicio(kSqlServicio + QStringLiteral("id = ? LIMIT 1"), {t})) return s;
  // A scanned code begins with its kind letter.
  const QString cifras = (t[0].isDigit() ? QString(t[0]) : QStringLiteral("0")) + t.mid(1);
  return UnServicio(kSqlServicio + QStringLiteral("id = ? LIMIT 1"), {QString::number(Numero(cifras))});
}

bool ClienteRegistrado(const QString& id) {
  bd::Uso uso(BdFicha);
  // Escalar gives null when no row matches, so any found row means registered.
  return !BdFicha.Escalar(QStringLiteral("SELECT 1 FROM tblClientes WHERE id = ?"), {id}).EsNulo();
}

// Nothing is reserved by this call: GuardarTurno takes the number again when it writes.
qint64 ProximoSinFicha() { return SiguienteSinFicha(); }

// ---------------------------------------------------------------- opening

Cajas FichaNueva(const Celda& celda, const QString& idCliente) {
  Cajas c;
  // Only a provisional number for display. A new save (modo 0) takes a fresh one inside its
  // transaction.
  c[kNumero] = QString::number(FuncTurnera::NuevoNroTurno());
  c[kFecha] = FuncTurnera::TextoFecha(celda.dia);
  c[kHora] = TextoSlot(celda.slot);
  // The column's grid position gives a nick, which may complete by prefix.
  PonerEmpleado(c, Maestros::NickPorPosLT(celda.columna), false);
  c[kNombre] = NombreCliTurno;
  c[kApellido] = ApellidoCliTurno;
  c[kTelefono] = TelCliTurno;
  // Without an id the box stays empty, and the save then gives a walk-in number.
  if (!idCliente.isEmpty()) c[kIdCliente] = idCliente;
  return c;
}

Cajas FichaExistente(qint64 numero, const std::optional<Celda>& movida) {
  bd::Uso uso(BdFicha);
  const bd::Recordset rs =
      BdFicha.OpenRecordset(QStringLiteral("SELECT * FROM tblTurnos WHERE id = ?"), {static_cast<long long>(numero)});
  // Throws before any box is filled, so no partial card is returned.
  if (rs.Vacio()) throw ErrorFicha(QStringLiteral("No existe el turno %1.").arg(numero));
  Cajas c;
  c[kNumero] = QString::number(numero);
  if (movida) {
    c[kFecha] = FuncTurnera::TextoFecha(movida->dia);
    c[kHora] = TextoSlot(movida->slot);
    PonerEmpleado(c, Maestros::NickPorPosLT(movida->columna), false);
  } else {
    const QDate fecha = rs(QStringLiteral("fecha")).Fecha();
    // A stored date that does not parse is shown as raw text. CajaInvalida refuses it at save.
    c[kFecha] = fecha.isValid() ? FuncTurnera::TextoFecha(fecha) : rs(QStringLiteral("fecha")).Texto();
    c[kHora] = TextoSlot(static_cast<int>(rs(QStringLiteral("posY")).Entero()));
    // posX holds the employee's nick. posY holds the absolute start slot.
    PonerEmpleado(c, rs(QStringLiteral("posX")).Texto(), true);
  }
  c[kIdCliente] = rs(QStringLiteral("idcliente")).Texto();
  c[kNombre] = rs(QStringLiteral("nombre")).Texto();
  c[kApellido] = rs(QStringLiteral("apellido")).Texto();
  c[kTelefono] = rs(QStringLiteral("tel")).Texto();
  PonerServicio(c, rs(QStringLiteral("idservicio")).Texto());
  // The box shows the stored length: the service's default may differ, and a
  // service that is gone gives none.
  const qint64 ocup = rs(QStringLiteral("ocup")).Entero();
  const QTime largo = FuncCombo::LeerHora(c[kDuracion]);
  // If the service's length converts to a different slot count than the stored ocup, the box is
  // rewritten from ocup: 12 slots show "01:00:00".
  if (!largo.isValid() || Franjas::HoraASlot(largo) != ocup) c[kDuracion] = TextoLargo(ocup);
  return c;
}

Cajas FichaAsistente(const DatosAsistente& d) {
  Cajas c;
  c[kFecha] = FuncTurnera::TextoFecha(d.fecha);
  c[kHora] = FuncTurnera::TextoHora(d.hora);
  c[kIdEmpleado] = d.idEmpleado;
  // An unknown id keeps the id box as given and leaves the employee box empty, which CajaInvalida
  // refuses at save.
  if (const auto e = EmpleadoPorId(d.idEmpleado)) {
    c[kIdEmpleado] = e->id;
    c[kEmpleado] = e->nick;
  }
  PonerServicio(c, d.idServicio);
  c[kNumero] = QString::number(FuncTurnera::NuevoNroTurno());
  c[kIdCliente] = d.idCliente;
  c[kNombre] = d.nombre;
  c[kApellido] = d.apellido;
  c[kTelefono] = d.telefono;
  return c;
}

// ---------------------------------------------------------------- saving

int CajaInvalida(const Cajas& c) {
  // Boxes are checked in index order, so the lowest failing index is returned: an empty name (2)
  // is reported before a bad date (8).
  for (int i = 0; i < kCajas; ++i) {
    if (i == kIdCliente || i == kApellido || i == kTelefono) continue;
    if (c[i].isEmpty()) return i;
    if (i == kFecha && !FuncCombo::LeerFecha(c[i]).isValid()) return i;
    if (i == kHora && !FuncCombo::LeerHora(c[i]).isValid()) return i;
    if (i == kDuracion) {
      const QTime largo = FuncCombo::LeerHora(c[i]);
      // "00:00:00" converts to slot 0 and is refused.
      if (!largo.isValid() || Franjas::HoraASlot(largo) < 1) return i;
    }
  }
  return -1;
}

QString LineaLog(const QString& nombre, const QDate& fecha, int inicio) {
  // Joins language text 294, the name, the date and the start slot's time.
  return Idioma.value(294) + QChar(' ') + nombre + QStringLiteral(", ") + FuncTurnera::TextoFecha(fecha) +
         QStringLiteral(", ") + TextoSlot(inicio);
}

Guardado GuardarTurno(const Cajas& c, int modo, int forzar, bool nuevoSinFicha) {
  Guardado r;
  r.cajaInvalida = CajaInvalida(c);
  // A refused box returns before the agenda or database is touched.
  if (r.cajaInvalida >= 0) return r;

  FuncTurnera::Turno& t = r.turno;
  // This number is used only for the UPDATE and to exclude the row's own stored booking. A new row
  // replaces it.
  t.id = Numero(c[kNumero]);
  t.fecha = FuncCombo::LeerFecha(c[kFecha]);
  const int inicio = Franjas::HoraASlot(FuncCombo::LeerHora(c[kHora]));
  t.posY = inicio;
  t.posX = c[kEmpleado];
  t.nombre = c[kNombre];
  t.apellido = c[kApellido];
  t.tel = c[kTelefono];
  int largo = Franjas::HoraASlot(FuncCombo::LeerHora(c[kDuracion]));
  // An empty client box gives 0 here, replaced by a walk-in number inside the transaction.
  t.idcliente = c[kIdCliente].trimmed().isEmpty() ? 0 : Numero(c[kIdCliente]);
  t.idservicio = Numero(c[kIdServicio]);
  t.lugar = FuncTurnera::kReservado;
  t.cambio = modo == 0 ? 1 : 2;

  // The closing slot: nothing starts at or after it, and what starts before
  // it ends by it.
  FuncTurnera::AsegurarAgenda();
  // PosYFinal is compared only after FuncTurnera::AsegurarAgenda has run.
  if (inicio >= PosYFinal) {
    r.mensaje = Guardado::kFueraHorario;
    return r;
  }
  if (inicio + largo > PosYFinal) {
    // With PosYFinal 240, start 230 and length 20, the end 250 passes closing, so the length
    // becomes 10. max keeps at least one slot.
    largo = std::max(PosYFinal - inicio, 1);
    r.acortado = true;
  }
  t.ocup = largo;

  if (forzar != 1) {
    // A stored appointment being saved again never collides with itself.
    // The rule is the one the booking wizard's wheels offer by.
    const qint64 propio = modo == 0 ? 0 : t.id;
    // propio 0 for a new row, so no stored row is excluded from the overlap check.
    const FuncTurnera::DiaReserva dia(t.posX, t.fecha, propio);
    switch (dia.Rechazar(inicio, largo, FuncTurnera::Ahora())) {
      case FuncTurnera::Rechazo::Ninguno:
      case FuncTurnera::Rechazo::FueraDeAgenda:  // told above
        break;
      case FuncTurnera::Rechazo::Ocupado:
        r.mensaje = Guardado::kPosicionOcupada;
        r.sugerencias = FuncTurnera::HorariosSugeridos(t.posX, t.fecha, inicio, largo, propio);
        // A refused save never reports a cut length.
        r.acortado = false;
        return r;
      case FuncTurnera::Rechazo::Pasado:
        r.mensaje = Guardado::kHoraPasada;
        r.acortado = false;
        return r;
      case FuncTurnera::Rechazo::NoDisponible:
        r.mensaje = Guardado::kProfNoDisponible;
        r.acortado = false;
        return r;
    }
  }

  {
    bd::Uso uso(BdFicha);
    bd::Transaccion tr;
    // A walk-in gets its number here, whatever had the focus before the
    // save: an empty client box never stores client 0.
    if (nuevoSinFicha || c[kIdCliente].trimmed().isEmpty()) t.idcliente = SiguienteSinFicha();
    if (modo == 0) {
      // The provisional number shown on the card is replaced by one taken inside the transaction.
      t.id = FuncTurnera::NuevoNroTurno();
      FuncTurnera::InsertarTurno(t);
    } else {
      const int cambiadas = BdFicha.Execute(
          QStringLiteral("UPDATE tblTurnos SET posX = ?, posY = ?, idservicio = ?, ocup = ?, idcliente = ?, "
                         "nombre = ?, apellido = ?, tel = ?, color = ?, fecha = ?, lugar = ?, cambio = ? WHERE id = ?"),
          {t.posX, t.posY, static_cast<long long>(t.idservicio), t.ocup, static_cast<long long>(t.idcliente), t.nombre,
           t.apellido, t.tel, t.color, t.fecha, t.lugar, t.cambio, static_cast<long long>(t.id)});
      // Zero changed rows means the row was deleted after the card opened. The throw comes before
      // Confirmar.
      if (cambiadas == 0) throw ErrorFicha(QStringLiteral("El turno %1 ya no existe: no se guardó.").arg(t.id));
    }
    tr.Confirmar();
  }
  r.guardado = true;
  r.accion = modo == 0 ? 0 : 1;
  // The log line uses the start slot, not the box text.
  r.log = LineaLog(t.nombre, t.fecha, inicio);
  return r;
}

}  // namespace FuncTablaTurnos
