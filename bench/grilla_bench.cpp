// The appointment grid on the ten-year database: a change of day (the
// blocks, the working hours and the cards of the busiest day of the last
// year for 20 employees), first after opening the file and repeated; a page
// of the list window in bin mode (every cancelled and no-show appointment of
// ten years) and in list mode, near the start and far into the list; and the
// side lists as the grid loads them.
#include <QDate>

#include <memory>

#include "appointments/armargrilla.h"
#include "appointments/bandas.h"
#include "appointments/functablaturnos.h"
#include "appointments/papelera.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"

namespace {

using bench10::ConsultaCruda;

const char* kSqlFrancos = "SELECT Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? AND Dia = ?";
const char* kSqlBloqueos =
    "SELECT Horadesde, Horahasta, Motivo, ID FROM tblBloqueos WHERE ProfID = ? AND Dia = ? ORDER BY ID";
const char* kSqlDia =
    "SELECT t.id, t.posY, t.ocup, t.lugar, t.nombre, t.apellido, s.Descripcion, e.id "
    "FROM tblTurnos t JOIN tblEmpleados e ON e.nick = t.posX "
    "LEFT JOIN tblServicios s ON s.id = CAST(t.idservicio AS TEXT) "
    "WHERE t.fecha = ? AND t.posY >= ? AND t.posY <= ? ORDER BY t.id";

struct Grilla {
  FuncTurnera::GeometriaGrilla g;
  QDate dia;
};

// The database open, the agenda loaded, the sheet of 20 employees laid out
// for 1024 x 768, and the busiest day of the last year.
bool Preparar(benchmark::State& state, Grilla& r) {
  if (!bench10::AbrirBd(state)) return false;
  FuncTurnera::FijarReloj([] { return bench10::Ahora(); });
  if (!FuncTurnera::CargarAgenda()) {
    state.SkipWithError("la base de datos no tiene agenda");
    return false;
  }
  FuncTurnera::MarcoGrilla m;
  r.g = FuncTurnera::CalcularGrilla(m, 1500);
  bd::Bd b("bench");
  bd::Uso uso(b);
  r.dia = b.Escalar("SELECT fecha FROM tblTurnos WHERE fecha > ? GROUP BY fecha ORDER BY COUNT(*) DESC LIMIT 1",
                    {bench10::kHoy.addYears(-1)})
              .Fecha();
  return r.g.Completa() && r.dia.isValid();
}

// The bare queries of a day: two per employee and the day's.
std::vector<std::unique_ptr<ConsultaCruda>> CrudasDelDia(const Grilla& r) {
  std::vector<std::unique_ptr<ConsultaCruda>> c;
  for (int i = 0; i < r.g.empleados; ++i) {
    const QString id = r.g.columnasHoja[size_t(i)].idEmp;
    c.push_back(std::make_unique<ConsultaCruda>(kSqlBloqueos, std::vector<bd::Valor>{id, r.dia}));
    c.push_back(std::make_unique<ConsultaCruda>(kSqlFrancos, std::vector<bd::Valor>{id, r.dia}));
  }
  c.push_back(std::make_unique<ConsultaCruda>(kSqlDia, std::vector<bd::Valor>{r.dia, r.g.posYInicial, r.g.posYFinal}));
  return c;
}

size_t Dia(const Grilla& r) {
  return FuncTurnera::BandasBloqueos(r.g, r.dia).size() + FuncTurnera::BandasHorarios(r.g, r.dia).size() +
         FuncTablaTurnos::TarjetasDelDia(r.g, r.dia).size();
}

void BM_CambioDeDia(benchmark::State& state) {
  Grilla r;
  if (!Preparar(state, r)) return;
  auto crudas = CrudasDelDia(r);
  std::vector<ConsultaCruda*> p;
  for (auto& c : crudas) p.push_back(c.get());
  bench10::Medir(state, [&] { benchmark::DoNotOptimize(Dia(r)); }, p);
  state.counters["empleados"] = r.g.empleados;
  state.counters["tarjetas"] = double(FuncTablaTurnos::TarjetasDelDia(r.g, r.dia).size());
}
BENCHMARK(BM_CambioDeDia)->Unit(benchmark::kMicrosecond);

// The first day drawn after the file was opened: the connection is closed
// and opened again before each round (not timed); the bare queries do the
// same on a connection of their own.
void BM_CambioDeDiaPrimeraVez(benchmark::State& state) {
  Grilla r;
  if (!Preparar(state, r)) return;
  const QByteArray ruta = bench10::RutaBd().toUtf8();
  double nuestra = 0, cruda = 0;
  int64_t vueltas = 0;
  using Reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    state.PauseTiming();
    bd::CerrarTodas();
    bd::conexion::Cerrar();
    bd::conexion::Abrir(bench10::RutaBd());
    state.ResumeTiming();
    const auto t0 = Reloj::now();
    benchmark::DoNotOptimize(Dia(r));
    nuestra += std::chrono::duration<double>(Reloj::now() - t0).count();

    state.PauseTiming();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    bd::conexion::RegistrarFunciones(db);
    sqlite3_exec(db, bd::conexion::kAjustesLectura, nullptr, nullptr, nullptr);
    {
      std::vector<std::unique_ptr<ConsultaCruda>> c;
      const std::string dia = r.dia.toString(Qt::ISODate).toStdString();
      const auto t1 = Reloj::now();
      for (int i = 0; i < r.g.empleados; ++i) {
        const QString id = r.g.columnasHoja[size_t(i)].idEmp;
        ConsultaCruda(db, kSqlBloqueos, {id, r.dia}).Ejecutar();
        ConsultaCruda(db, kSqlFrancos, {id, r.dia}).Ejecutar();
      }
      ConsultaCruda(db, kSqlDia, {r.dia, r.g.posYInicial, r.g.posYFinal}).Ejecutar();
      cruda += std::chrono::duration<double>(Reloj::now() - t1).count();
    }
    sqlite3_close(db);
    ++vueltas;
    state.ResumeTiming();
  }
  if (vueltas > 0) {
    state.counters["ours_us"] = nuestra / double(vueltas) * 1e6;
    state.counters["bare_us"] = cruda / double(vueltas) * 1e6;
    if (cruda > 0) state.counters["ratio"] = nuestra / cruda;
  }
}
BENCHMARK(BM_CambioDeDiaPrimeraVez)->Unit(benchmark::kMicrosecond)->Iterations(50);

// ---------------------------------------------------------------- list pages

const char* kBrazoPapelera =
    "SELECT id, nombre, fecha, posY, posX, lugar, IFNULL(nombre, '') COLLATE UNOCASE AS n FROM tblTurnos "
    "WHERE lugar = ? AND (fecha, posY) <= (?, ?) AND ((fecha, posY) < (?, ?) OR "
    "(IFNULL(nombre, '') COLLATE UNOCASE, id) >= (?, ?))";

// The key where page p of the bin starts (walked once, not timed).
FuncTurnera::FilaLista::Clave ClavePagina(FuncTurnera::ModoLista modo, int p) {
  FuncTurnera::PaginaLista pag = FuncTurnera::LeerPaginaLista(modo);
  for (int i = 0; i < p; ++i) {
    const FuncTurnera::FilaLista::Clave k = pag.siguiente;
    pag = FuncTurnera::LeerPaginaLista(modo, &k);
  }
  return pag.siguiente;
}

// A page of the bin from its first row on, beside the same statement run
// bare: the two states of the bin merged through their index in the list's
// order, 37 rows.
void PaginaPapelera(benchmark::State& state, int pagina) {
  if (!bench10::AbrirBd(state)) return;
  const FuncTurnera::FilaLista::Clave k = ClavePagina(FuncTurnera::ModoLista::Papelera, pagina);
  std::vector<bd::Valor> p;
  for (int lugar : {2, 4}) {
    p.push_back(lugar);
    p.insert(p.end(), {k.fecha, k.posY, k.fecha, k.posY, k.nombre, static_cast<long long>(k.id)});
  }
  p.push_back(FuncTurnera::kFilasPagina + 1);
  const std::string sql = std::string(kBrazoPapelera) + " UNION ALL " + kBrazoPapelera +
                          " ORDER BY fecha DESC, posY DESC, n, id LIMIT ?";
  ConsultaCruda cruda(sql.c_str(), p);
  size_t filas = 0;
  bench10::Medir(
      state, [&] { filas = FuncTurnera::LeerPaginaLista(FuncTurnera::ModoLista::Papelera, &k).filas.size(); },
      {&cruda});
  state.counters["filas"] = double(filas);
}

void BM_PaginaPapeleraSegunda(benchmark::State& state) { PaginaPapelera(state, 0); }
BENCHMARK(BM_PaginaPapeleraSegunda)->Unit(benchmark::kMicrosecond);

// Page 500: 18,000 rows into the bin, and it costs what the second does.
void BM_PaginaPapeleraQuinientos(benchmark::State& state) { PaginaPapelera(state, 499); }
BENCHMARK(BM_PaginaPapeleraQuinientos)->Unit(benchmark::kMicrosecond);

// The window's first page in list mode: the states the book holds found by
// seeking the state index, then their rows merged in the list's order.
void BM_PaginaActivos(benchmark::State& state) {
  if (!bench10::AbrirBd(state)) return;
  std::vector<std::unique_ptr<ConsultaCruda>> c;
  c.push_back(std::make_unique<ConsultaCruda>("SELECT MIN(lugar) FROM tblTurnos", std::vector<bd::Valor>{}));
  std::string sql;
  std::vector<bd::Valor> p;
  for (int lugar : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    c.push_back(std::make_unique<ConsultaCruda>("SELECT MIN(lugar) FROM tblTurnos WHERE lugar > ?",
                                                std::vector<bd::Valor>{lugar}));
    if (lugar == 4) continue;
    if (!sql.empty()) sql += " UNION ALL ";
    sql += "SELECT id, nombre, fecha, posY, posX, lugar, IFNULL(nombre, '') COLLATE UNOCASE AS n FROM tblTurnos "
           "WHERE lugar = ?";
    p.push_back(lugar);
  }
  sql += " ORDER BY fecha, posY, n, id LIMIT ?";
  p.push_back(FuncTurnera::kFilasPagina + 1);
  c.push_back(std::make_unique<ConsultaCruda>(sql.c_str(), p));
  std::vector<ConsultaCruda*> crudas;
  for (auto& x : c) crudas.push_back(x.get());
  bench10::Medir(
      state, [] { benchmark::DoNotOptimize(FuncTurnera::LeerPaginaLista(FuncTurnera::ModoLista::Activos)); }, crudas);
}
BENCHMARK(BM_PaginaActivos)->Unit(benchmark::kMicrosecond);

// The side lists as the grid's load reads them (renumbered already: nothing
// to write), beside their bare statements.
void BM_ListasLaterales(benchmark::State& state) {
  if (!bench10::AbrirBd(state)) return;
  FuncTablaTurnos::LeerListaLateral(2);
  FuncTablaTurnos::LeerListaLateral(3);
  std::vector<std::unique_ptr<ConsultaCruda>> c;
  for (int lugar : {2, 3}) {
    c.push_back(std::make_unique<ConsultaCruda>(
        "SELECT COUNT(*), COUNT(DISTINCT posY), MIN(posY), MAX(posY) FROM tblTurnos WHERE lugar = ?",
        std::vector<bd::Valor>{lugar}));
    c.push_back(std::make_unique<ConsultaCruda>(
        "SELECT id, nombre, color FROM tblTurnos WHERE lugar = ? AND posY > ? ORDER BY posY DESC, id DESC LIMIT ?",
        std::vector<bd::Valor>{lugar, lugar == 2 ? 19941 : 12572, 10}));
  }
  std::vector<ConsultaCruda*> crudas;
  for (auto& x : c) crudas.push_back(x.get());
  bench10::Medir(
      state,
      [] {
        benchmark::DoNotOptimize(FuncTablaTurnos::LeerListaLateral(2));
        benchmark::DoNotOptimize(FuncTablaTurnos::LeerListaLateral(3));
      },
      crudas);
}
BENCHMARK(BM_ListasLaterales)->Unit(benchmark::kMicrosecond);

}  // namespace
