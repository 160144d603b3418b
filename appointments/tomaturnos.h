// The booking wizard's decisions, apart from its window (tfrmtomaturnos.h):
// which toolbar buttons each panel shows, where the kind chosen leads, which
// box stops a panel's accept, the lookups that complete a picked service,
// employee or client, which employee picker fits the values chosen so far,
// and what the confirmation hands to the appointment card. The wizard itself
// writes nothing to the database: the card checks and saves.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "appointments/functablaturnos_ficha.h"

namespace TomaTurnos {

// ---------------------------------------------------------------- panels

// The four panels, one shown at a time: the client kind, the typed client
// (without a record, or to be registered now), the registered client, the
// appointment.
enum Panel : int { kTipo = 1, kSinRegistro = 2, kRegistrado = 3, kTurno = 4 };

// The toolbar's masks of a panel: its fourteen big buttons ("enables") and
// its four picker buttons ("Cenables"). Each panel shows "0" (close) and its
// own group.
QString Mascara(Panel p);
QString MascaraChicos(Panel p);

// The toolbar's buttons: caption (language text), left and top in pixels.
struct Boton {
  int texto;
  int x, y;
};
inline constexpr std::array<Boton, 14> kGrandes{{{75, 536, 349},
                                                 {41, 536, 249},
                                                 {43, 536, 299},
                                                 {111, 536, 40},
                                                 {41, 536, 249},
                                                 {79, 536, 299},
                                                 {111, 536, 40},
                                                 {41, 536, 249},
                                                 {79, 536, 299},
                                                 {111, 536, 40},
                                                 {63, 536, 199},
                                                 {41, 536, 249},
                                                 {79, 536, 299},
                                                 {111, 536, 40}}};
// The picker buttons "Cmb1" to "Cmb4", beside the service, employee, date and
// time boxes.
inline constexpr std::array<int, 4> kChicosY{126, 216, 261, 293};
inline constexpr int kChicosX = 488;

// The client kinds (Option1(0) to Option1(2)) and the panel each leads to.
enum Tipo : int { kSinRegistrar = 0, kClienteRegistrado = 1, kRegistrarAhora = 2 };
Panel PanelDeTipo(int tipo);

// The first empty text, -1 when none is: the panels' accepts stop at it.
int PrimeraVacia(const QStringList& textos);

// ---------------------------------------------------------------- lookups

// A picked service completed: the service whose description is the text
// (letter case aside) before one whose description only starts with it.
std::optional<FuncTablaTurnos::Servicio> Servicio(const QString& descripcion);

// A picked employee completed, by nick the same way, with the photo path.
struct Empleado {
  QString id, nick, foto;
};
std::optional<Empleado> EmpleadoPorNick(const QString& nick);

// A registered client, by the id as stored (an id is text of any length;
// nothing limits it to a small number).
struct Cliente {
  QString id, nombre, apellido, telefono, foto;
};
std::optional<Cliente> ClientePorId(const QString& id);

// ---------------------------------------------------------------- pickers

// The employee picker: the employees qualified for the service while no start
// is chosen (a date and a time), those free at that start once it is.
enum class PickerEmpleado { Calificados, Libres };
PickerEmpleado PickerDeEmpleado(const QString& fecha, const QString& hora);

// The length box for the time picker: its text, "00:05:00" (one slot) when
// empty; and the length in slots.
QString DuracionParaHora(const QString& duracion);
int SlotsDuracion(const QString& duracion);

// ---------------------------------------------------------------- confirmation

// The appointment panel's boxes Text1(0) to Text1(6).
enum CajaTurno : int {
  kServicio = 0,  // description
  kEmpleado = 1,  // nick
  kFecha = 2,     // "dd/mm/yyyy"
  kHora = 3,      // "HH:mm:ss"
  kIdServicio = 4,
  kIdEmpleado = 5,
  kDuracion = 6,  // "00:45:00"
};
inline constexpr int kCajasTurno = 7;
using CajasTurno = std::array<QString, kCajasTurno>;

// The client the appointment is for: typed (without a record: no id) or
// registered.
struct ClienteTurno {
  QString id;
  QString nombre, apellido, telefono;
};

// What the confirmation hands to the card, or the box that stops it: the
// first of the seven boxes that is empty, or whose date or time does not read
// as one.
struct Confirmacion {
  int caja = -1;
  FuncTablaTurnos::DatosAsistente datos;
  bool Rechazada() const { return caja >= 0; }
};
Confirmacion Confirmar(const CajasTurno& cajas, const ClienteTurno& cliente);

}  // namespace TomaTurnos
