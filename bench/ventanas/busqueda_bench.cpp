// The client list on the clients of the salon's database (5,000 a year): one
// keystroke is one search by the three prefixes and the grid filled with the
// first page of its hits. Measured as the engine's search beside the bare
// statements it runs, as the whole keystroke of the window (search and grid),
// and as the first search after the database was opened. The time is ours
// alone.
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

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
// What a front desk types on its keyboard, which has no accents: the first
// letter of a first name (the longest list but one), more letters, a
// surname, a phone, two boxes at once, every box empty (the whole list), and
// a surname that most clients of it write with an accent ("Pérez", "Gómez")
// alone and with a phone.
constexpr Caso kCasos[] = {{"M", "", ""},    {"Mar", "", ""}, {"Marti", "", ""}, {"", "G", ""},  {"", "", "55"},
                           {"Ma", "Pe", ""}, {"", "", ""},    {"", "Pe", ""},    {"", "Go", "5"}};

const Caso& CasoDe(const benchmark::State& state) { return kCasos[state.range(0)]; }

void Etiquetar(benchmark::State& state) {
  const Caso& c = CasoDe(state);
  state.SetLabel(QStringLiteral("nombre='%1' apellido='%2' tel='%3'")
                     .arg(QString::fromUtf8(c.nombre), QString::fromUtf8(c.apellido), QString::fromUtf8(c.telefono))
                     .toStdString());
}

// The bare queries of a page: the statements the search ran, with the same
// texts and values (each limited to the rows it read), on the raw connection.
struct Crudas {
  explicit Crudas(std::vector<busqueda::Consulta> qs) {
    for (busqueda::Consulta& q : qs) {
      textos.push_back(q.sql.toUtf8());
      consultas.push_back(std::make_unique<benchdb::ConsultaCruda>(textos.back().constData(), q.params));
      punteros.push_back(consultas.back().get());
    }
  }
  std::vector<QByteArray> textos;
  std::vector<std::unique_ptr<benchdb::ConsultaCruda>> consultas;
  std::vector<benchdb::ConsultaCruda*> punteros;
};

struct Textos {
  explicit Textos(const Caso& c)
      : n(QString::fromUtf8(c.nombre)), a(QString::fromUtf8(c.apellido)), t(QString::fromUtf8(c.telefono)) {}
  QString n, a, t;
};

void BM_BuscarClientes(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  const Textos x(CasoDe(state));
  Crudas crudas(busqueda::ConsultasClientes(x.n, x.a, x.t));
  benchdb::Medir(
      state, [&] { benchmark::DoNotOptimize(busqueda::Clientes(x.n, x.a, x.t)); }, crudas.punteros);
  state.counters["clientes"] = double(busqueda::Clientes(x.n, x.a, x.t).filas.size());
  state.counters["sentencias"] = double(crudas.punteros.size());
  Etiquetar(state);
}
BENCHMARK(BM_BuscarClientes)->DenseRange(0, 8)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Where a page far down a case's list begins: the page after the first
// forty, or on a shorter list (a surname's clients at one year) after the
// last page that still has one after it; false when the list is one page.
bool MarcaLejana(const Textos& x, busqueda::Marca& m) {
  busqueda::Pagina p = busqueda::Clientes(x.n, x.a, x.t);
  if (!p.hayMas) return false;
  m = {p.filas.back().nombre, p.filas.back().fila};
  for (int i = 0; i < 40; ++i) {
    p = busqueda::Clientes(x.n, x.a, x.t, &m);
    if (!p.hayMas) break;
    m = {p.filas.back().nombre, p.filas.back().fila};
  }
  return true;
}

// Scrolling far down a long list: the page after the first forty (or the
// last one of a shorter list).
void BM_PaginaSiguienteClientes(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  const Textos x(CasoDe(state));
  busqueda::Marca m;
  if (!MarcaLejana(x, m)) {
    state.SkipWithError("la lista no tiene tantas páginas");
    return;
  }
  Crudas crudas(busqueda::ConsultasClientes(x.n, x.a, x.t, &m));
  benchdb::Medir(
      state, [&] { benchmark::DoNotOptimize(busqueda::Clientes(x.n, x.a, x.t, &m)); }, crudas.punteros);
  Etiquetar(state);
}
BENCHMARK(BM_PaginaSiguienteClientes)->Arg(0)->Arg(3)->Arg(6)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The keystroke as the user waits on it: the search and the grid of the
// list window filled with the hits and styled. The bare statements only step
// over the rows; ours also makes each of the hundred rows' four texts and
// writes and stripes the grid's cells, which the bare side has no part of:
// most of the difference (the search alone, BM_BuscarClientes, is the same
// statements and the rows kept as texts).
void BM_TeclaListaClientes(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  plataforma::Pantalla::Instancia().FijarTamano(1024, 768);
  plataforma::Pantalla::Instancia().Asegurar();
  FuncSql::CargarIdioma();
  frmListCli& l = plataforma::Ventana<frmListCli>();
  const Textos x(CasoDe(state));
  Crudas crudas(busqueda::ConsultasClientes(x.n, x.a, x.t));
  benchdb::Medir(
      state, [&] { l.Busqueda(x.n, x.a, x.t); }, crudas.punteros);
  state.counters["filas"] = double(l.MSFlexGrid1->Rows() - 1);
  Etiquetar(state);
  l.Descargar();
}
BENCHMARK(BM_TeclaListaClientes)->DenseRange(0, 8)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first search after the file was opened: the connection closed and
// opened again before each round (not timed), the bare statements on a raw
// connection opened just before them (not timed either). Every case, and the
// page after the first forty (next: 1).
void BM_BuscarClientesPrimeraLectura(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return;
  const Textos x(CasoDe(state));
  busqueda::Marca m;
  const bool siguiente = state.range(1) == 1;
  if (siguiente && !MarcaLejana(x, m)) {
    state.SkipWithError("la lista no tiene tantas páginas");
    return;
  }
  const busqueda::Marca* despues = siguiente ? &m : nullptr;
  std::vector<busqueda::Consulta> qs = busqueda::ConsultasClientes(x.n, x.a, x.t, despues);
  std::vector<std::string> textos;
  for (const busqueda::Consulta& q : qs) textos.push_back(q.sql.toStdString());
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    bd::CerrarTodas();
    bd::conexion::Cerrar();
    bd::conexion::Abrir(benchdb::RutaBd());
    rondas.Nuestra([&] { benchmark::DoNotOptimize(busqueda::Clientes(x.n, x.a, x.t, despues)); });
    sqlite3* db = benchdb::AbrirCruda(benchdb::RutaBd());
    rondas.Cruda([&] {
      for (size_t i = 0; i < qs.size(); ++i) benchdb::ConsultaCruda(db, textos[i].c_str(), qs[i].params).Ejecutar();
    });
    sqlite3_close(db);
  }
  rondas.Contar();
  Etiquetar(state);
}
BENCHMARK(BM_BuscarClientesPrimeraLectura)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0}})
    ->Args({0, 1})
    ->Args({3, 1})
    ->Args({6, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(40);

}  // namespace
