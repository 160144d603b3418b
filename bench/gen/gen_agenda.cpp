// Working hours, blocked periods and appointments of the benchmark database,
// and the no-show sweep over them.
//
// Every employee works a weekly pattern (some with a split day) and takes two
// weeks off a year. Appointments lie inside the working hours and do not
// overlap within an employee's day, but for the few that the card's forced
// save put over another one; today one employee is booked from opening to
// closing. Each appointment was saved from the card some days before it
// starts and is numbered in the order they were saved; some were saved again,
// a few were sent to the bin. Every one still booked five minutes after its
// start has been made a no-show by the program's own sweep, which wrote the
// line of each client's no-show history.
#include <QTime>
#include <algorithm>

#include "appointments/horarios.h"
#include "appointments/noshows.h"
#include "appointments/turnos.h"
#include "bench/gen/gendb.h"
#include "bench/gen/parametros.h"
#include "core/sinficha.h"
#include "platform/vb.h"

namespace gendb {

namespace {

using namespace benchdb;

struct Tramo {
  int desde, hasta;  // slots
};
int Slot(int h, int m = 0) { return h * 12 + m / 5; }
QTime HoraSlot(int slot) { return QTime(0, 0).addSecs(slot * 300); }
QString Hora(int slot) { return vb::TextoHora(HoraSlot(slot)); }

// The agenda the shipped database opens with: no appointment starts at or
// after its closing, and a longer one is cut there.
const int kCierre = Slot(21);

// The ranges of a pattern on a weekday (1 Monday .. 7 Sunday).
std::vector<Tramo> Patron(int patron, int dia) {
  if (dia == 7) return {};
  switch (patron) {
    case 0:
      return {{Slot(9), Slot(17)}};
    case 1:
      return {{Slot(13), Slot(21)}};
    case 2:
      return dia == 1 ? std::vector<Tramo>{} : std::vector<Tramo>{{Slot(9), Slot(21)}};
    case 3:
      return dia == 6 ? std::vector<Tramo>{} : std::vector<Tramo>{{Slot(9), Slot(13)}, {Slot(15), Slot(21)}};
    default:
      return dia == 6 ? std::vector<Tramo>{{Slot(9), Slot(14)}} : std::vector<Tramo>{{Slot(10), Slot(19)}};
  }
}

struct DiaEmp {
  QDate fecha;
  int emp;  // index
  std::vector<Tramo> tramos;
};

// One appointment as the card saved it, and what happened to it before now.
struct Reserva {
  size_t dia = 0;  // index into the working days
  int inicio = 0, largo = 0;
  QDateTime guardada;  // when the card saved it
  bool enPapelera = false;
  QDateTime aPapelera;
  bool conBotonera = false;  // sent to the bin with the grid's toolbar
  bool guardadaOtraVez = false;
};
Reserva Nueva(size_t dia, int inicio, int largo) {
  Reserva r;
  r.dia = dia;
  r.inicio = inicio;
  r.largo = largo;
  return r;
}

const QStringList kMotivos = {"Capacitación", "Médico", "Almuerzo", "Trámite", "Reunión", "Curso de color"};
const QStringList kNombresSinFicha = {"Marisa", "Gabriel", "Lorena", "Facundo",  "Vanesa", "Ezequiel",
                                      "Romina", "Leandro", "Yamila", "Cristian", "Daiana", "Matías"};

QDateTime Inicio(const DiaEmp& d, int slot) { return Momento(d.fecha, HoraSlot(slot)); }

}  // namespace

void GenerarAgenda(sqlite3* db, Azar& azar, const Maestros& m) {
  const Medidas& md = m.medidas;
  const QDate primerDia = md.PrimerDia();
  const QDate ultimo = kHoy.addDays(kDiasFuturos);
  const QDateTime ahora = Momento(kHoy, kHoraAhora);
  const QDateTime abre = Momento(primerDia, QTime(9, 0));

  // Working days: the pattern, less two weeks off a year; today everyone
  // works the whole agenda.
  std::vector<DiaEmp> dias;
  for (size_t e = 0; e < m.empleados.size(); ++e) {
    const Empleado& emp = m.empleados[e];
    QDate vacaciones;
    for (QDate d = emp.desde; d <= ultimo; d = d.addDays(1)) {
      if (!vacaciones.isValid() || d.year() != vacaciones.year())
        vacaciones = QDate(d.year(), 1, 1).addDays(azar.Entre(150, 330));
      if (d != kHoy && d >= vacaciones && d < vacaciones.addDays(14)) continue;
      std::vector<Tramo> t = d == kHoy ? std::vector<Tramo>{{Slot(kAbreHoy.hour()), Slot(kCierraHoy.hour())}}
                                       : Patron(emp.patron, d.dayOfWeek());
      if (!t.empty()) dias.push_back({d, int(e), std::move(t)});
    }
  }
  std::sort(dias.begin(), dias.end(),
            [](const DiaEmp& a, const DiaEmp& b) { return a.fecha != b.fecha ? a.fecha < b.fecha : a.emp < b.emp; });

  // The working hours through the program's own writer of a day; about one
  // block every two working weeks, inside the working hours.
  Insercion bloqueos(db, "INSERT INTO tblBloqueos (Dia,Horadesde,Horahasta,ProfID,Motivo,ID) VALUES (?,?,?,?,?,?)");
  int64_t idBloqueo = 0;
  for (const DiaEmp& d : dias) {
    const QString prof = QString::number(m.empleados[size_t(d.emp)].id);
    std::vector<Horarios::Tramo> tramos;
    for (const Tramo& t : d.tramos) tramos.push_back({HoraSlot(t.desde), HoraSlot(t.hasta)});
    Horarios::GuardarDia(prof, d.fecha, std::move(tramos));
    if (azar.Prob(0.09) && !(d.fecha == kHoy && d.emp == kEmpleadoLleno - 1)) {
      const Tramo& t = d.tramos[size_t(azar.Entero(int(d.tramos.size())))];
      const int largo = std::min(t.hasta - t.desde, azar.Entre(6, 18));
      const int desde = t.desde + azar.Entero(t.hasta - t.desde - largo + 1);
      bloqueos << d.fecha << Hora(desde) << Hora(desde + largo) << prof << azar.De(kMotivos) << ++idBloqueo;
      bloqueos.Fila();
    }
  }

  // Appointments per working day: busier on Fridays and Saturdays, busier as
  // the years go by, thinning out over the weeks ahead. The full day is
  // booked back to back and counts towards the total.
  std::vector<double> pesos(dias.size());
  size_t lleno = dias.size();
  for (size_t i = 0; i < dias.size(); ++i) {
    const DiaEmp& d = dias[i];
    if (d.fecha == kHoy && d.emp == kEmpleadoLleno - 1) {
      lleno = i;
      continue;
    }
    double p = (d.fecha.dayOfWeek() >= 5 ? 1.35 : 1.0) * (0.7 + 0.5 * double(primerDia.daysTo(d.fecha)) / md.Dias());
    if (d.fecha > kHoy) p *= std::max(0.12, 1.0 - double(kHoy.daysTo(d.fecha)) / kDiasFuturos);
    int libres = 0;
    for (const Tramo& t : d.tramos) libres += t.hasta - t.desde;
    pesos[i] = p * libres;
  }
  std::vector<Reserva> reservas;
  reservas.reserve(size_t(md.turnos));
  {
    int s = Slot(kAbreHoy.hour());
    const int fin = Slot(kCierraHoy.hour());
    while (s < fin) {
      const int largo = std::min(azar.De(m.servicios).largo, fin - s);  // the last minutes too
      reservas.push_back(Nueva(lleno, s, largo));
      s += largo;
    }
  }
  const std::vector<int> cuotas = Repartir(md.turnos - int64_t(reservas.size()), pesos);

  // Place each day's quota: the ranges share it by length, and each range is
  // cut into equal parts holding one appointment each. Now and then the
  // card's forced save (the answer to "that position is taken") put one over
  // the one before it; it is still cut at the agenda's closing.
  for (size_t i = 0; i < dias.size(); ++i) {
    if (i == lleno) continue;
    const DiaEmp& d = dias[i];
    std::vector<double> largosTramo;
    for (const Tramo& t : d.tramos) largosTramo.push_back(t.hasta - t.desde);
    const std::vector<int> porTramo = Repartir(cuotas[i], largosTramo);
    for (size_t k = 0; k < d.tramos.size(); ++k) {
      const Tramo& t = d.tramos[k];
      const int q = porTramo[k];
      if (q <= 0) continue;
      const int parte = (t.hasta - t.desde) / q;
      if (parte < 1) throw std::runtime_error("demasiados turnos para un día");
      for (int j = 0; j < q; ++j) {
        int largo = azar.De(m.servicios).largo;
        if (j > 0 && azar.Prob(0.006)) {
          const Reserva& antes = reservas.back();
          const int inicio = antes.inicio + azar.Entero(antes.largo);
          reservas.push_back(Nueva(i, inicio, std::min(largo, kCierre - inicio)));
          continue;
        }
        largo = std::max(1, std::min(largo, parte));
        reservas.push_back(Nueva(i, t.desde + j * parte + azar.Entero(parte - largo + 1), largo));
      }
    }
  }

  // When the card saved each one: up to three weeks before it starts, never
  // in the past when it was saved, never after now, never before the salon's
  // first morning. Some were opened and saved again, a few were sent to the
  // bin before they started (the full day keeps all of its own).
  for (Reserva& r : reservas) {
    const DiaEmp& d = dias[r.dia];
    const QDateTime inicio = Inicio(d, r.inicio);
    QDateTime g = inicio.addDays(-azar.Entero(22)).addSecs(-60 * azar.Entre(10, 600));
    if (g > ahora) g = ahora.addSecs(-60 * azar.Entre(1, 240));
    if (g < abre) g = abre.addSecs(qMax<qint64>(0, abre.secsTo(inicio)) * azar.Entero(1000) / 1000);
    r.guardada = g;
    r.guardadaOtraVez = azar.Prob(0.3);
    if (r.dia != lleno && azar.Prob(0.03)) {
      r.enPapelera = true;
      const QDateTime hasta = std::min(inicio, ahora);
      r.aPapelera = g.addSecs(qMax<qint64>(0, g.secsTo(hasta)) * azar.Entero(1000) / 1000);
      r.conBotonera = azar.Prob(0.5);
    }
  }

  // Numbers in the order the card saved them (each one more than the highest,
  // from 1001); the bin's positions in the order the appointments were binned
  // (the side list renumbers them 1..n, the newest last).
  std::vector<size_t> orden(reservas.size());
  for (size_t i = 0; i < orden.size(); ++i) orden[i] = i;
  std::stable_sort(orden.begin(), orden.end(),
                   [&](size_t a, size_t b) { return reservas[a].guardada < reservas[b].guardada; });
  std::vector<size_t> papelera;
  for (size_t i = 0; i < reservas.size(); ++i)
    if (reservas[i].enPapelera) papelera.push_back(i);
  std::stable_sort(papelera.begin(), papelera.end(),
                   [&](size_t a, size_t b) { return reservas[a].aPapelera < reservas[b].aPapelera; });
  std::vector<int> posPapelera(reservas.size(), 0);
  for (size_t k = 0; k < papelera.size(); ++k) posPapelera[papelera[k]] = int(k) + 1;

  // Written through the program's own insert, in the order they were saved.
  // A client of the day, a walk-in (numbered upward in the order of the
  // appointments, as the card's renumbering leaves them) or, when the card
  // had no client id, 0.
  qint64 id = FuncTurnera::NuevoNroTurno() - 1;
  qint64 sinFicha = sinficha::kBaseTurnos;
  for (size_t n : orden) {
    const Reserva& r = reservas[n];
    const DiaEmp& d = dias[r.dia];
    FuncTurnera::Turno t;
    t.id = ++id;
    t.posX = m.empleados[size_t(d.emp)].nick;
    t.fecha = d.fecha;
    t.ocup = r.largo;
    t.idservicio = 1 + azar.Entero(int(m.servicios.size()));
    for (const Servicio& s : m.servicios)  // a service of that length when there is one
      if (s.largo == r.largo) {
        t.idservicio = s.id.toInt();
        break;
      }
    const double rc = azar.Real();
    if (rc < 0.06) {
      t.idcliente = ++sinFicha;
      t.nombre = azar.De(kNombresSinFicha);
      t.tel =
          azar.Prob(0.5) ? QStringLiteral("%1-%2").arg(azar.Entre(400, 799)).arg(azar.Entre(1000, 9999)) : QString();
    } else {
      const int64_t cliente = m.ClienteDelDia(azar, r.guardada.date());
      const Cliente& c = m.clientes[size_t(cliente - 1)];
      t.idcliente = rc < 0.08 ? 0 : cliente;
      t.nombre = c.nombre;
      t.apellido = c.apellido;
      t.tel = c.tel;
    }
    t.cambio = r.guardadaOtraVez ? 2 : 1;
    if (r.enPapelera) {
      t.lugar = FuncTurnera::kPapelera;
      t.posY = posPapelera[n];
      if (r.conBotonera) t.cambio = 3;
    } else {
      t.lugar = FuncTurnera::kReservado;
      t.posY = r.inicio;
    }
    FuncTurnera::InsertarTurno(t);
  }
}

void BarrerNoShows() {
  // The sweep, as the main window's tick runs it at "now": every booked
  // appointment five minutes past its start (its client never came to the
  // desk) becomes a no-show, and its line goes in front of the client's
  // history.
  FuncTurnera::FijarReloj([] { return Ahora(); });
  // In batches, as the tick sweeps: one transaction over every booking of
  // thirty years keeps so many pages dirty that each statement's savepoint
  // costs more than the write itself.
  while (FuncTurnera::MarcarNoShows(2000) > 0) {
  }
  FuncTurnera::FijarReloj({});
}

}  // namespace gendb
