// The client list on the 50,000 clients of the ten-year database: one
// keystroke is one search by the three prefixes and the grid filled with
// the first page of its hits. Measured as the engine's search beside the bare query, as the
// whole keystroke of the window (search and grid), and as the first search
// after the database was opened.
#include <sqlite3.h>

#include <chrono>

#include "bench/comun.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/pantalla.h"
#include "platform/ventanas.h"
#include "records/busqueda.h"
#include "records/frmlistcli.h"

namespace {

struct Caso {
  const char* nombre;
  const char* apellido;
  const char* telefono;
};
// What a front desk types: the first letter of a first name (the longest
// list but one), more letters, a surname, a phone, two boxes at once, every
// box empty (the whole list), and an accented surname alone and with a
// phone (few hits among the many surnames that differ only in accents).
constexpr Caso kCasos[] = {{"M", "", ""},  {"Mar", "", ""}, {"Marti", "", ""}, {"", "G", ""},   {"", "", "55"},
                           {"Ma", "Pé", ""}, {"", "", ""}, {"", "Pé", ""},    {"", "Gó", "5"}};

const Caso& CasoDe(const benchmark::State& state) { return kCasos[state.range(0)]; }

void Etiquetar(benchmark::State& state) {
  const Caso& c = CasoDe(state);
  state.SetLabel(QStringLiteral("nombre='%1' apellido='%2' tel='%3'")
                     .arg(QString::fromUtf8(c.nombre), QString::fromUtf8(c.apellido), QString::fromUtf8(c.telefono))
                     .toStdString());
}

// The bare query of a case: the same SQL text and values on the raw
// connection.
struct Cruda {
  explicit Cruda(const Caso& c) {
    const busqueda::Consulta q = busqueda::ConsultaClientes(QString::fromUtf8(c.nombre), QString::fromUtf8(c.apellido),
                                                            QString::fromUtf8(c.telefono));
    sql = q.sql.toUtf8();
    consulta = std::make_unique<benchdb::ConsultaCruda>(sql.constData(), q.params);
  }
  QByteArray sql;
  std::unique_ptr<benchdb::ConsultaCruda> consulta;
};

void BM_BuscarClientes(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  const Caso& c = CasoDe(state);
  const QString n = QString::fromUtf8(c.nombre), a = QString::fromUtf8(c.apellido), t = QString::fromUtf8(c.telefono);
  Cruda cruda(c);
  benchdb::Medir(state, [&] { benchmark::DoNotOptimize(busqueda::Clientes(n, a, t)); }, {cruda.consulta.get()});
  state.counters["clientes"] = double(busqueda::Clientes(n, a, t).filas.size());
  Etiquetar(state);
}
BENCHMARK(BM_BuscarClientes)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// Scrolling far down a long list: the page after the first forty.
void BM_PaginaSiguienteClientes(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  const Caso& c = CasoDe(state);
  const QString n = QString::fromUtf8(c.nombre), a = QString::fromUtf8(c.apellido), t = QString::fromUtf8(c.telefono);
  busqueda::Marca m;
  busqueda::Pagina p = busqueda::Clientes(n, a, t);
  for (int i = 0; i < 40 && p.hayMas; ++i) {
    m = {p.filas.back().nombre, p.filas.back().fila};
    p = busqueda::Clientes(n, a, t, &m);
  }
  if (!p.hayMas) {
    state.SkipWithError("la lista no tiene tantas páginas");
    return;
  }
  m = {p.filas.back().nombre, p.filas.back().fila};
  const busqueda::Consulta q = busqueda::ConsultaClientes(n, a, t, &m);
  const QByteArray sql = q.sql.toUtf8();
  benchdb::ConsultaCruda cruda(sql.constData(), q.params);
  benchdb::Medir(state, [&] { benchmark::DoNotOptimize(busqueda::Clientes(n, a, t, &m)); }, {&cruda});
  Etiquetar(state);
}
BENCHMARK(BM_PaginaSiguienteClientes)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

// The keystroke as the user waits on it: the search and the grid of the
// list window filled with the hits and styled.
void BM_TeclaListaClientes(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  plataforma::Pantalla::Instancia().Asegurar();
  FuncSql::CargarIdioma();
  frmListCli& l = plataforma::Ventana<frmListCli>();
  const Caso& c = CasoDe(state);
  const QString n = QString::fromUtf8(c.nombre), a = QString::fromUtf8(c.apellido), t = QString::fromUtf8(c.telefono);
  Cruda cruda(c);
  benchdb::Medir(state, [&] { l.Busqueda(n, a, t); }, {cruda.consulta.get()});
  state.counters["filas"] = double(l.MSFlexGrid1->Rows() - 1);
  Etiquetar(state);
  l.Descargar();
}
BENCHMARK(BM_TeclaListaClientes)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The first search after the file was opened: the connection closed and
// opened again before each round (not timed), the bare query on a fresh
// connection of its own.
void BM_BuscarClientesPrimeraLectura(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  const Caso& c = CasoDe(state);
  const QString n = QString::fromUtf8(c.nombre), a = QString::fromUtf8(c.apellido), t = QString::fromUtf8(c.telefono);
  const busqueda::Consulta q = busqueda::ConsultaClientes(n, a, t);
  const QByteArray sql = q.sql.toUtf8();
  const QByteArray ruta = benchdb::RutaBd().toUtf8();
  using Reloj = std::chrono::steady_clock;
  double nuestra = 0, cruda = 0;
  int64_t vueltas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bd::CerrarTodas();
    bd::conexion::Cerrar();
    bd::conexion::Abrir(benchdb::RutaBd());
    state.ResumeTiming();
    const auto t0 = Reloj::now();
    benchmark::DoNotOptimize(busqueda::Clientes(n, a, t));
    nuestra += std::chrono::duration<double>(Reloj::now() - t0).count();

    state.PauseTiming();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    bd::conexion::RegistrarFunciones(db);
    sqlite3_exec(db, bd::conexion::kAjustesLectura, nullptr, nullptr, nullptr);
    const auto t1 = Reloj::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    for (size_t i = 0; i < q.params.size(); ++i) {
      const std::string v = q.params[i].Utf8();
      sqlite3_bind_text(st, int(i) + 1, v.data(), int(v.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int k = 0; k < 4; ++k) benchmark::DoNotOptimize(sqlite3_column_text(st, k));
    sqlite3_finalize(st);
    cruda += std::chrono::duration<double>(Reloj::now() - t1).count();
    sqlite3_close(db);
    ++vueltas;
    state.ResumeTiming();
  }
  if (vueltas > 0) {
    state.counters["ours_us"] = nuestra / double(vueltas) * 1e6;
    state.counters["bare_us"] = cruda / double(vueltas) * 1e6;
    if (cruda > 0) state.counters["ratio"] = nuestra / cruda;
  }
  Etiquetar(state);
}
BENCHMARK(BM_BuscarClientesPrimeraLectura)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
