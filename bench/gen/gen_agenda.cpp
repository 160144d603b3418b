// Working hours, blocked periods and appointments of the ten-year database.
//
// Every employee works a weekly pattern (some with a split day) and takes two
// weeks off a year. Appointments never overlap within an employee's day and
// lie inside the working hours; today one employee is booked from opening to
// closing. Those that started before "now" have left the booked state.
#include <QTime>

#include <algorithm>

#include "bench/gen/gendb.h"
#include "bench/gen/parametros.h"
#include "platform/vb.h"

namespace gendb {

namespace {

struct Tramo {
  int desde, hasta;  // largo
};
int Slot(int h, int m = 0) { return h * 12 + m / 5; }
QString Hora(int slot) { return vb::TextoHora(QTime(0, 0).addSecs(slot * 300)); }

// The agenda the shipped database opens with.
const int kApertura = Slot(9);
const int kCierre = Slot(21);

// The ranges of a pattern on a weekday (1 Monday .. 7 Sunday).
std::vector<Tramo> Patron(int patron, int dia) {
  if (dia == 7) return {};
  switch (patron) {
    case 0: return {{Slot(9), Slot(17)}};
    case 1: return {{Slot(13), Slot(21)}};
    case 2: return dia == 1 ? std::vector<Tramo>{} : std::vector<Tramo>{{Slot(9), Slot(21)}};
    case 3: return dia == 6 ? std::vector<Tramo>{} : std::vector<Tramo>{{Slot(9), Slot(13)}, {Slot(15), Slot(21)}};
    default: return dia == 6 ? std::vector<Tramo>{{Slot(9), Slot(14)}} : std::vector<Tramo>{{Slot(10), Slot(19)}};
  }
}

// The rows of a day: one row for one range; several ranges as the gaps
// around them, bounded by the agenda.
std::vector<Tramo> Filas(const std::vector<Tramo>& tramos) {
  if (tramos.size() <= 1) return tramos;
  std::vector<Tramo> f{{std::min(kApertura, tramos.front().desde), tramos.front().desde}};
  for (size_t i = 1; i < tramos.size(); ++i) f.push_back({tramos[i - 1].hasta, tramos[i].desde});
  f.push_back({tramos.back().hasta, std::max(kCierre, tramos.back().hasta)});
  return f;
}

struct DiaEmp {
  QDate fecha;
  int emp;  // index
  std::vector<Tramo> tramos;
};

const QStringList kMotivos = {"Capacitación", "Médico", "Almuerzo", "Trámite", "Reunión", "Curso de color"};

}  // namespace

void GenerarAgenda(sqlite3* db, Azar& azar, const Maestros& m) {
  using namespace bench10;
  const QDate ultimo = kHoy.addDays(kDiasFuturos);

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
  std::sort(dias.begin(), dias.end(), [](const DiaEmp& a, const DiaEmp& b) {
    return a.fecha != b.fecha ? a.fecha < b.fecha : a.emp < b.emp;
  });

  Insercion francos(db, "INSERT INTO tblFrancos (Dia,Horadesde,Horahasta,ProfID) VALUES (?,?,?,?)");
  Insercion bloqueos(db, "INSERT INTO tblBloqueos (Dia,Horadesde,Horahasta,ProfID,Motivo,ID) VALUES (?,?,?,?,?,?)");
  int64_t idBloqueo = 0;
  for (const DiaEmp& d : dias) {
    const QString prof = QString::number(m.empleados[size_t(d.emp)].id);
    for (const Tramo& f : Filas(d.tramos)) {
      francos << d.fecha << Hora(f.desde) << Hora(f.hasta) << prof;
      francos.Fila();
    }
    // About one block every two working weeks, inside the working hours.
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
    double p = (d.fecha.dayOfWeek() >= 5 ? 1.35 : 1.0) * (0.7 + 0.5 * kPrimerDia.daysTo(d.fecha) / 3650.0);
    if (d.fecha > kHoy) p *= std::max(0.12, 1.0 - double(kHoy.daysTo(d.fecha)) / kDiasFuturos);
    int libres = 0;
    for (const Tramo& t : d.tramos) libres += t.hasta - t.desde;
    pesos[i] = p * libres;
  }
  std::vector<std::vector<int>> inicios(dias.size());  // start largo of each day
  std::vector<std::vector<int>> largos(dias.size());
  {
    int s = Slot(kAbreHoy.hour());
    while (true) {
      const Servicio& sv = azar.De(m.servicios);
      if (s + sv.largo > Slot(kCierraHoy.hour())) break;
      inicios[lleno].push_back(s);
      largos[lleno].push_back(sv.largo);
      s += sv.largo;
    }
    if (s < Slot(kCierraHoy.hour())) {  // the last minutes too
      inicios[lleno].push_back(s);
      largos[lleno].push_back(Slot(kCierraHoy.hour()) - s);
    }
  }
  const std::vector<int> cuotas = Repartir(kTurnos - int64_t(inicios[lleno].size()), pesos);

  // Place each day's quota: the ranges share it by length, and each range is
  // cut into equal parts holding one appointment each.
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
        int largo = m.servicios[size_t(azar.Entero(int(m.servicios.size())))].largo;
        largo = std::max(1, std::min(largo, parte));
        inicios[i].push_back(t.desde + j * parte + azar.Entero(parte - largo + 1));
        largos[i].push_back(largo);
      }
    }
  }

  Insercion turnos(db,
                   "INSERT INTO tblTurnos (posX,posY,idservicio,ocup,idcliente,nombre,apellido,tel,color,id,fecha,"
                   "lugar,cambio) VALUES (?,?,?,?,?,?,?,?,'-2147483633',?,?,?,?)");
  int64_t id = 1000;
  int posPapelera = 0, posGuardados = 0;
  const QDateTime ahora = Ahora();
  for (size_t i = 0; i < dias.size(); ++i) {
    const DiaEmp& d = dias[i];
    const QString nick = m.empleados[size_t(d.emp)].nick;
    for (size_t j = 0; j < inicios[i].size(); ++j) {
      const int inicio = inicios[i][j];
      const bool pasado = QDateTime(d.fecha, QTime(0, 0).addSecs(inicio * 300)).addSecs(300) < ahora;
      // Past bookings were swept into no-shows; a few were binned or parked,
      // and a handful carry the colour states.
      int lugar;
      const double r = azar.Real();
      if (i == lleno) lugar = pasado ? 4 : 1;
      else if (r < 0.04) lugar = 2;
      else if (r < 0.065) lugar = 3;
      else if (r < 0.0665 && pasado) lugar = 5 + azar.Entero(5);
      else lugar = pasado ? 4 : 1;
      const int posY = lugar == 2 ? ++posPapelera : (lugar == 3 ? ++posGuardados : inicio);
      int servicio = 1 + azar.Entero(int(m.servicios.size()));
      for (const Servicio& s : m.servicios)  // a service of that length when there is one
        if (s.largo == largos[i][j]) {
          servicio = s.id.toInt();
          break;
        }
      int64_t cliente = 1 + azar.Entero(int(m.clientes.size()));
      const Cliente& c = m.clientes[size_t(cliente - 1)];
      if (azar.Prob(0.02)) cliente = 0;  // booked by phone without a client id
      turnos << nick << posY << servicio << largos[i][j] << cliente << c.nombre << c.apellido << c.tel << ++id
             << d.fecha << lugar << (lugar == 2 && azar.Prob(0.5) ? 3 : (azar.Prob(0.3) ? 2 : 1));
      turnos.Fila();
    }
  }
}

}  // namespace gendb
