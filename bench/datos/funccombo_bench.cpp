// The pickers' lists a front desk waits on: the free start times of an
// employee's day (the list alone, and written as the wheel's item file) and
// the employees free at a time. The wheel itself is measured with the
// windows.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "appointments/disponibilidad.h"
#include "appointments/funccombo_turnos.h"
#include "appointments/funccombo_turnos_pantalla.h"
#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/franjas.h"
#include "core/funccombo.h"
#include "core/globales.h"

namespace {

using benchdb::ConsultaCruda;
using benchdb::Paso;

const char* kSqlDia =
    "SELECT posY, ocup FROM tblTurnos WHERE posX = ? AND fecha = ? AND (lugar = 1 OR lugar > 4) ORDER BY posY ASC";
const char* kSqlOcupacion =
    "SELECT posY, ocup FROM tblTurnos WHERE fecha = ? AND posX = ? AND (lugar = 1 OR lugar > 4) AND id <> ? "
    "ORDER BY posY";
const char* kSqlEmpleado = "SELECT * FROM tblEmpleados WHERE nick = ?";
const char* kSqlTramos = "SELECT Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? AND Dia = ?";
const char* kSqlBloqueos = "SELECT Horadesde, Horahasta FROM tblBloqueos WHERE ProfID = ? AND Dia = ?";
const char* kSqlNicks = "SELECT nick FROM tblEmpleados ORDER BY nick ASC";
const char* kSqlOcupacionDelDia =
    "SELECT e.nick, t.posY, t.ocup FROM tblEmpleados e JOIN tblTurnos t ON t.fecha = ? AND t.posX = e.nick AND "
    "(lugar = 1 OR lugar > 4) AND t.id <> 0 ORDER BY e.nick, t.posY";

bool Preparar(benchmark::State& state) {
  benchdb::CarpetaDeItems();
  return benchdb::AbrirAgenda(state);
}

QString Nick(int id) {
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT nick FROM tblEmpleados WHERE id = ?", {QString::number(id)}).Texto();
}

QString Hoy() { return FuncTurnera::TextoFecha(benchdb::kHoy); }

// The reads of one employee's day as a booking makes them: the appointments
// that take time; then, once a start passes them and the clock, the
// employee's id, the working ranges and (when there are ranges) the blocks.
// `pasa` tells whether some start asked gets that far.
void LecturasDia(const QString& nick, bool pasa, std::vector<benchdb::Consulta>& r, bool ocupacion = true) {
  if (ocupacion) r.push_back({kSqlOcupacion, {benchdb::kHoy, nick, qint64(0)}});
  if (!pasa) return;
  r.push_back({kSqlEmpleado, {nick}});
  bd::Bd b("bench");
  bd::Uso uso(b);
  const QString id = b.Escalar("SELECT id FROM tblEmpleados WHERE nick = ?", {nick}).Texto();
  r.push_back({kSqlTramos, {id, benchdb::kHoy}});
  ConsultaCruda tramos(kSqlTramos, {id, benchdb::kHoy});
  if (tramos.Ejecutar() > 0) r.push_back({kSqlBloqueos, {id, benchdb::kHoy}});
}

// Whether the start gets past the appointments and the clock to the
// employee's ranges (the answers only a read of them gives).
bool Pasa(FuncTurnera::Rechazo r) {
  return r == FuncTurnera::Rechazo::Ninguno || r == FuncTurnera::Rechazo::NoDisponible;
}

// The list of free starts of a day booked from opening to closing, and of a
// day with some bookings; the employees free at 15:00 for half an hour on the
// busiest day.
benchdb::Armar Horas(int empleado) {
  return [empleado](benchmark::State& state, Paso& p) {
    if (!Preparar(state)) return false;
    const QString nick = Nick(empleado);
    p.nuestra = [nick] { benchmark::DoNotOptimize(FuncCombo::HorasLibres(nick, Hoy(), 6)); };
    const FuncTurnera::DiaReserva dia(nick, benchdb::kHoy);
    bool pasa = false;
    for (int s = PosYInicial; s < PosYFinal && !pasa; ++s) pasa = Pasa(dia.Rechazar(s, 6, FuncTurnera::Ahora()));
    LecturasDia(nick, pasa, p.crudas);
    p.contar = [nick](benchmark::State& s) {
      s.counters["horas"] = double(FuncCombo::HorasLibres(nick, Hoy(), 6).size());
    };
    return true;
  };
}

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_HorasLibresDiaLleno", Horas(benchdb::kEmpleadoLleno));
  benchdb::RegistrarLectura("BM_HorasLibres", Horas(2));
  benchdb::RegistrarLectura("BM_ProfLibres", [](benchmark::State& state, Paso& p) {
    if (!Preparar(state)) return false;
    p.nuestra = [] { benchmark::DoNotOptimize(FuncCombo::ProfLibres(Hoy(), "15:00:00", "00:30:00", QString())); };
    // The day's appointments of every employee in one read, then the
    // working ranges and blocks of those who get that far.
    p.crudas = {{kSqlNicks, {}}, {kSqlOcupacionDelDia, {benchdb::kHoy}}};
    const int a = Franjas::HoraASlot(QTime(15, 0));
    const int n = Franjas::HoraASlot(QTime(0, 30));
    for (const QString& nick : FuncCombo::Profesionales(QString())) {
      if (nick == QStringLiteral(" ")) continue;
      LecturasDia(nick, Pasa(FuncTurnera::DiaReserva(nick, benchdb::kHoy).Rechazar(a, n, FuncTurnera::Ahora())),
                  p.crudas, false);
    }
    p.contar = [](benchmark::State& s) {
      s.counters["libres"] = double(FuncCombo::ProfLibres(Hoy(), "15:00:00", "00:30:00", QString()).size());
    };
    return true;
  });
  return true;
}();

// The same list written as the wheel's item file, as the picker opens it: the
// file replaced whole and made durable. Set against the bare query and the
// same bytes written to a new file, synced and renamed over the old one.
void BM_LlenarHorasLibres(benchmark::State& state) {
  if (!Preparar(state)) return;
  const QString nick = Nick(2);
  ConsultaCruda cruda(kSqlDia, {nick, benchdb::kHoy});
  FuncCombo::LlenarHorasLibres(nick, Hoy(), 6);
  const QString archivo = FuncCombo::RutaItems(FuncCombo::kArchivoHoras);
  QFile leido(archivo);
  leido.open(QIODevice::ReadOnly);
  const QByteArray bytes = leido.readAll();
  const QByteArray destino = QFile::encodeName(QFileInfo(archivo).absolutePath() + "/crudo.ini");
  const QByteArray temporal = destino + ".tmp";
  auto escribir = [&] {
    cruda.Ejecutar();
    const int fd = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0)
      state.SkipWithError("no se pudo escribir el archivo crudo");
    ::close(fd);
    ::rename(temporal.constData(), destino.constData());
  };
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    rondas.Nuestra([&] { FuncCombo::LlenarHorasLibres(nick, Hoy(), 6); });
    rondas.Cruda(escribir);
  }
  rondas.Contar();
}
BENCHMARK(BM_LlenarHorasLibres)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
