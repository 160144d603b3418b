// The records' windows: the advanced search over every client (the hits'
// row numbers kept in memory and shown as tblIndex, and the first of them in
// id order read for the record form), repeated and first after the
// file is opened, and a stock movement made durable. Each beside the same
// statements on a raw connection, on a copy of the database.
#include <sqlite3.h>

#include "bench/comun.h"
#include "core/funcsql_edicion.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "records/buscar.h"
#include "records/busqueda.h"
#include "records/llamadas.h"
#include "records/stock.h"

namespace {

// What the desk types: a common first-name beginning and a rare one, and a
// mobile phone's first digits and a whole number, as the digits pad types
// them.
struct Clave {
  const char* criterio;
  const char* columna;
  const char* clave;
};
constexpr Clave kClaves[] = {{"Nombre", "Nombre", "Mar"},
                             {"Nombre", "Nombre", "Ñ"},
                             {"Teléfono Celular", "tel3", "655"},
                             {"Teléfono Celular", "tel3", "6551511"}};

void Ejecutar(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The bare work of one search: the criterion's column, the hits' row numbers
// (a name read from its index, the key as the desk types it, accents aside; a
// phone by its digits, from the key of its digits' endings), and the first
// hit in id order read whole.
void BusquedaCruda(sqlite3* db, const Clave& c, const QString& primero) {
  benchdb::ConsultaCruda(db, "SELECT Libre FROM tblCamposClientes WHERE Esp = ? ORDER BY Nro LIMIT 1",
                         {QString::fromUtf8(c.criterio)})
      .Ejecutar();
  const QString clave = QString::fromUtf8(c.clave);
  if (FuncSql::EsTelefono(QLatin1String(c.columna))) {
    const QString cifras = bd::Cifras(clave);
    benchdb::ConsultaCruda(db,
                           "SELECT rowid FROM main.tblClientes WHERE rowid IN (SELECT fila FROM tblClientesTelCifras "
                           "WHERE final >= ?1 AND final < ?2) AND instr(cifras(tel3), ?1) = 1",
                           {cifras, llamadas::Tope(cifras)})
        .Ejecutar();
  } else {
    const QString b = bd::Buscable(clave);
    benchdb::ConsultaCruda(db,
                           "SELECT rowid FROM main.tblClientes WHERE Nombre >= ? AND Nombre < ? AND buscable(Nombre) "
                           "LIKE ? ESCAPE '\\'",
                           {b, busqueda::Tope(b), bd::EscaparLike(b) + QStringLiteral("%")})
        .Ejecutar();
  }
  benchdb::ConsultaCruda(db, "SELECT * FROM tblClientes WHERE id = ?", {primero}).Ejecutar();
}

void BM_BusquedaAvanzada(benchmark::State& state, bool primeraVez) {
  benchdb::Copia copia;
  if (!copia.Abrir(state)) return;
  FuncSql::CargarIdioma();
  const Clave& c = kClaves[state.range(0)];
  const QString criterio = QString::fromUtf8(c.criterio), clave = QString::fromUtf8(c.clave);
  sqlite3* db = benchdb::AbrirCruda(copia.Ruta());
  // The first hit, as the search finds it.
  BusquedaAvanzada::Buscar("tblClientes", criterio, clave);
  FuncSql::LeerTabla(QLatin1String(BusquedaAvanzada::kTablaIndice));
  const QString primero = IdEdicion;
  benchdb::Rondas rondas(state);
  qint64 hallados = 0;
  for (auto _ : state) {
    if (primeraVez) {
      bd::CerrarTodas();
      QString error;
      bd::conexion::Abrir(copia.Ruta(), &error);
      sqlite3_close(db);
      db = benchdb::AbrirCruda(copia.Ruta());
    }
    rondas.Nuestra([&] {
      hallados = BusquedaAvanzada::Buscar("tblClientes", criterio, clave);
      FuncSql::LeerTabla(QLatin1String(BusquedaAvanzada::kTablaIndice));
      benchmark::DoNotOptimize(FuncSql::LeerRegistro());
    });
    rondas.Cruda([&] { BusquedaCruda(db, c, primero); });
  }
  sqlite3_close(db);
  rondas.Contar();
  state.counters["hallados"] = double(hallados);
  state.SetLabel(criterio.toStdString() + "='" + clave.toStdString() + "'");
}
void BM_BusquedaAvanzadaRepetida(benchmark::State& state) { BM_BusquedaAvanzada(state, false); }
void BM_BusquedaAvanzadaPrimeraVez(benchmark::State& state) { BM_BusquedaAvanzada(state, true); }
BENCHMARK(BM_BusquedaAvanzadaRepetida)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK(BM_BusquedaAvanzadaPrimeraVez)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// One unit of a product booked in, made durable.
void BM_MovimientoStock(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state)) return;
  QString id;
  {
    bd::Bd b("bench");
    bd::Uso u(b);
    id = b.Escalar("SELECT id FROM tblProductos ORDER BY id LIMIT 1 OFFSET 100").Texto();
  }
  sqlite3* db = benchdb::AbrirCruda(copia.Ruta());
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    rondas.Nuestra([&] { Stock::Mover(id, 1); });
    rondas.Cruda([&] {
      Ejecutar(db, "BEGIN IMMEDIATE");
      benchdb::ConsultaCruda(db,
                             "UPDATE tblProductos SET cantactual = coalesce(cantactual, 0) + ? WHERE id = ? AND id = ? "
                             "COLLATE BINARY",
                             {1, id, id})
          .Ejecutar();
      Ejecutar(db, "COMMIT");
    });
  }
  sqlite3_close(db);
  rondas.Contar();
}
BENCHMARK(BM_MovimientoStock)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

}  // namespace
