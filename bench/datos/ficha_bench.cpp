// The appointment card on the database of a busy salon: saving a stored
// appointment (every check, the row rewritten in its transaction, the log
// line; on a copy of the file), also as the first thing after the file was
// opened; the save that finds the column
// taken and works out the chooser's starts on the day booked from opening to
// closing; and the chooser's starts alone.
#include <sqlite3.h>

#include "appointments/disponibilidad.h"
#include "appointments/funccombo_turnos.h"
#include "appointments/functablaturnos_ficha.h"
#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/bitacora.h"
#include "core/franjas.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/maestros.h"

namespace {

using benchdb::ConsultaCruda;
using namespace FuncTablaTurnos;

const char* kSqlHueco =
    "SELECT posY, ocup FROM tblTurnos WHERE fecha = ? AND posX = ? AND (lugar = 1 OR lugar > 4) AND id <> ? "
    "ORDER BY posY";
const char* kSqlEmpleado = "SELECT * FROM tblEmpleados WHERE nick = ?";
const char* kSqlFrancos = "SELECT Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? AND Dia = ?";
const char* kSqlBloqueos = "SELECT Horadesde, Horahasta FROM tblBloqueos WHERE ProfID = ? AND Dia = ?";
const char* kSqlActualizar =
    "UPDATE tblTurnos SET posX = ?, posY = ?, idservicio = ?, ocup = ?, idcliente = ?, nombre = ?, apellido = ?, "
    "tel = ?, color = ?, fecha = ?, lugar = ?, cambio = ? WHERE id = ?";
const char* kSqlLog =
    "INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES ((SELECT COALESCE(MAX(orden), 0) + 1 FROM tblLogs), "
    "?, ?, ?)";

bool Preparar(benchmark::State& state) {
  if (!benchdb::AbrirAgenda(state)) return false;
  if (Idioma.isEmpty()) FuncSql::CargarIdioma();
  return true;
}

// A booked appointment after now whose card saves without a question: its
// boxes as the card opens them.
bool TurnoGuardable(Cajas& c, benchmark::State& state) {
  std::vector<qint64> ids;
  {
    bd::Bd b("bench");
    bd::Uso uso(b);
    b.Recorrer("SELECT id FROM tblTurnos WHERE lugar = 1 AND fecha > ? ORDER BY fecha, posY LIMIT 300", {benchdb::kHoy},
               [&](const bd::Fila& f) { ids.push_back(f.Entero(0)); });
  }
  for (qint64 id : ids) {
    c = FichaExistente(id, std::nullopt);
    if (CajaInvalida(c) >= 0) continue;
    if (GuardarTurno(c, 1, 0).guardado) return true;
  }
  state.SkipWithError("ningún turno se guarda sin preguntas");
  return false;
}

// What the save runs, as bare statements on the raw connection.
struct GuardadoCrudo {
  explicit GuardadoCrudo(const Cajas& c) {
    const FuncTurnera::Turno t = Leer(c);
    const QString idEmp = Maestros::IdEmpPorNick(t.posX);
    hueco = std::make_unique<ConsultaCruda>(kSqlHueco, std::vector<bd::Valor>{t.fecha, t.posX, (long long)t.id});
    empleado = std::make_unique<ConsultaCruda>(kSqlEmpleado, std::vector<bd::Valor>{t.posX});
    francos = std::make_unique<ConsultaCruda>(kSqlFrancos, std::vector<bd::Valor>{idEmp, t.fecha});
    bloqueos = std::make_unique<ConsultaCruda>(kSqlBloqueos, std::vector<bd::Valor>{idEmp, t.fecha});
    empezar = std::make_unique<ConsultaCruda>("BEGIN IMMEDIATE", std::vector<bd::Valor>{});
    actualizar = std::make_unique<ConsultaCruda>(
        kSqlActualizar, std::vector<bd::Valor>{t.posX, t.posY, (long long)t.idservicio, t.ocup, (long long)t.idcliente,
                                               t.nombre, t.apellido, t.tel, t.color, t.fecha, 1, 2, (long long)t.id});
    confirmar = std::make_unique<ConsultaCruda>("COMMIT", std::vector<bd::Valor>{});
    log = std::make_unique<ConsultaCruda>(
        kSqlLog, std::vector<bd::Valor>{benchdb::kHoy, benchdb::kHoraAhora, LineaLog(t.nombre, t.fecha, t.posY)});
  }
  static FuncTurnera::Turno Leer(const Cajas& c) {
    FuncTurnera::Turno t;
    t.id = c[kNumero].toLongLong();
    t.fecha = FuncCombo::LeerFecha(c[kFecha]);
    t.posY = Franjas::HoraASlot(FuncCombo::LeerHora(c[kHora]));
    t.posX = c[kEmpleado];
    t.nombre = c[kNombre];
    t.apellido = c[kApellido];
    t.tel = c[kTelefono];
    t.ocup = Franjas::HoraASlot(FuncCombo::LeerHora(c[kDuracion]));
    t.idcliente = c[kIdCliente].toLongLong();
    t.idservicio = c[kIdServicio].toLongLong();
    return t;
  }
  // The checks, the row's transaction, the log line's transaction.
  std::vector<ConsultaCruda*> Todas() {
    return {hueco.get(),      empleado.get(),  francos.get(), bloqueos.get(), empezar.get(),
            actualizar.get(), confirmar.get(), empezar.get(), log.get(),      confirmar.get()};
  }
  std::unique_ptr<ConsultaCruda> hueco, empleado, francos, bloqueos, empezar, actualizar, confirmar, log;
};

void Guardar(const Cajas& c) {
  const Guardado g = GuardarTurno(c, 1, 0);
  if (!g.guardado) throw std::runtime_error("el turno no se guardó");
  Bitacora::GuardarLog(g.log);
}

// Saved on a copy of the file, which the bare statements write too.
bool PrepararCopia(benchdb::Copia& copia, benchmark::State& state, Cajas& c) {
  return copia.Abrir(state) && Preparar(state) && TurnoGuardable(c, state);
}

void BM_GuardarTurno(benchmark::State& state) {
  benchdb::Copia copia;
  Cajas c;
  if (!PrepararCopia(copia, state, c)) return;
  GuardadoCrudo crudo(c);
  benchdb::Medir(
      state, [&] { Guardar(c); }, crudo.Todas());
}
BENCHMARK(BM_GuardarTurno)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first save after the file was opened: nothing of it in the engine's
// cache. The bare statements do the same on a connection opened afresh.
void BM_GuardarTurnoPrimeraVez(benchmark::State& state) {
  benchdb::Copia copia;
  Cajas c;
  if (!PrepararCopia(copia, state, c)) return;
  const FuncTurnera::Turno t = GuardadoCrudo::Leer(c);
  const QString idEmp = Maestros::IdEmpPorNick(t.posX);
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    bd::CerrarTodas();
    bd::conexion::Cerrar();
    bd::conexion::Abrir(copia.Ruta());
    rondas.Nuestra([&] { Guardar(c); });
    bd::CerrarTodas();
    bd::conexion::Cerrar();
    sqlite3* db = benchdb::AbrirCruda(copia.Ruta());
    {
      ConsultaCruda hueco(db, kSqlHueco, {t.fecha, t.posX, (long long)t.id});
      ConsultaCruda empleado(db, kSqlEmpleado, {t.posX});
      ConsultaCruda francos(db, kSqlFrancos, {idEmp, t.fecha});
      ConsultaCruda bloqueos(db, kSqlBloqueos, {idEmp, t.fecha});
      ConsultaCruda empezar(db, "BEGIN IMMEDIATE", {});
      ConsultaCruda actualizar(db, kSqlActualizar,
                               {t.posX, t.posY, (long long)t.idservicio, t.ocup, (long long)t.idcliente, t.nombre,
                                t.apellido, t.tel, t.color, t.fecha, 1, 2, (long long)t.id});
      ConsultaCruda confirmar(db, "COMMIT", {});
      ConsultaCruda log(db, kSqlLog, {benchdb::kHoy, benchdb::kHoraAhora, LineaLog(t.nombre, t.fecha, t.posY)});
      rondas.Cruda([&] {
        for (ConsultaCruda* q :
             {&hueco, &empleado, &francos, &bloqueos, &empezar, &actualizar, &confirmar, &empezar, &log, &confirmar})
          q->Ejecutar();
      });
    }
    sqlite3_close(db);
  }
  rondas.Contar();
}
BENCHMARK(BM_GuardarTurnoPrimeraVez)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

// The day booked back to back: a card at 12:30 for half an hour finds the
// column taken; the save stops at its question with the chooser's starts.
struct DiaLleno {
  QString nick, idEmp;
  Cajas c;
  DiaLleno() {
    bd::Bd b("bench");
    bd::Uso uso(b);
    nick = b.Escalar("SELECT nick FROM tblEmpleados WHERE id = ?", {QString::number(benchdb::kEmpleadoLleno)}).Texto();
    idEmp = QString::number(benchdb::kEmpleadoLleno);
    c[kIdCliente] = "1";
    c[kNumero] = "1";
    c[kNombre] = "Prueba";
    c[kEmpleado] = nick;
    c[kIdEmpleado] = idEmp;
    c[kServicio] = "Servicio";
    c[kIdServicio] = "1";
    c[kDuracion] = "00:30:00";
    c[kFecha] = FuncTurnera::TextoFecha(benchdb::kHoy);
    c[kHora] = "16:30:00";
  }
};

// The bare reads of the chooser on that day: the occupancy, the employee, the
// working hours and the blocks.
struct CrudasDiaLleno {
  explicit CrudasDiaLleno(const DiaLleno& d)
      : hueco(kSqlHueco, {benchdb::kHoy, d.nick, 0}),
        empleado(kSqlEmpleado, {d.nick}),
        francos(kSqlFrancos, {d.idEmp, benchdb::kHoy}),
        bloqueos(kSqlBloqueos, {d.idEmp, benchdb::kHoy}) {}
  ConsultaCruda hueco, empleado, francos, bloqueos;
};

void BM_GuardarTurnoOcupado(benchmark::State& state) {
  if (!Preparar(state)) return;
  DiaLleno d;
  CrudasDiaLleno c(d);
  // The occupancy twice (the question, then the chooser).
  benchdb::Medir(state,
                 [&] {
                   const Guardado g = GuardarTurno(d.c, 0, 0);
                   if (g.mensaje != Guardado::kPosicionOcupada)
                     throw std::runtime_error("la columna no estaba ocupada");
                   benchmark::DoNotOptimize(g.sugerencias);
                 },
                 {&c.hueco, &c.hueco, &c.empleado, &c.francos, &c.bloqueos});
}
BENCHMARK(BM_GuardarTurnoOcupado)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HorariosSugeridos(benchmark::State& state) {
  if (!Preparar(state)) return;
  DiaLleno d;
  CrudasDiaLleno c(d);
  benchdb::Medir(state,
                 [&] { benchmark::DoNotOptimize(FuncTurnera::HorariosSugeridos(d.nick, benchdb::kHoy, 198, 6)); },
                 {&c.hueco, &c.empleado, &c.francos, &c.bloqueos});
}
BENCHMARK(BM_HorariosSugeridos)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
