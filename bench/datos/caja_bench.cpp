// The cash register on the busiest day of the years: what its opening reads
// (the day's figures), a detail listed, the count checked against the day's
// movements, and the save of the income detail (every line rewritten by its
// number and one new line, made durable).
#include "bench/comun.h"
#include "core/globales.h"
#include "platform/tecleo.h"
#include "sales/funccaja.h"
#include "sales/funccaja_arqueo.h"
#include "sales/funccaja_detalle.h"

namespace {

using benchdb::ConsultaCruda;
using benchdb::Paso;

// The day with the most cash movements, the latest of them on a tie.
QDate DiaMayor() {
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT fecha FROM tblCaja GROUP BY fecha ORDER BY COUNT(*) DESC, fecha DESC LIMIT 1").Fecha();
}

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_AbrirCajaDiaMayor", [](benchmark::State&, Paso& p) {
    const QDate dia = DiaMayor();
    p.nuestra = [dia] { benchmark::DoNotOptimize(FuncCaja::CalcEstadoCaja(dia)); };
    // The day's money by type, as the writes of the cash rows counted it, and
    // the cash the drawer starts the day with: the sum of the earlier days'
    // cash, one row a day.
    p.crudas = {
        {"SELECT tipo, SUM(centavos) FROM tblCajaGrupos WHERE fecha = ? AND grupo IN (0, 1, 2) GROUP BY tipo", {dia}},
        {"SELECT COALESCE(SUM(efectivo), 0) FROM tblCajaDias WHERE fecha < ?", {dia}}};
    p.contar = [dia](benchmark::State& s) { s.counters["movimientos"] = double(FuncCaja::MovimientosDia(dia).size()); };
    return true;
  });
  benchdb::RegistrarLectura("BM_ListarEgresosDiaMayor", [](benchmark::State&, Paso& p) {
    const QDate dia = DiaMayor();
    p.nuestra = [dia] { benchmark::DoNotOptimize(FuncCaja::LeerDetalle(FuncCaja::Detalle::Egresos, dia)); };
    p.crudas = {
        {"SELECT detalle, importe, fecha, MovNro, Tipo, fpago, resp FROM tblCaja WHERE fecha = ? AND Tipo IN "
         "(?) ORDER BY MovNro ASC",
         {dia, "E"}}};
    return true;
  });
  benchdb::RegistrarLectura("BM_CheqArqueoDiaMayor", [](benchmark::State&, Paso& p) {
    CodLangActivo = "Esp";
    const QDate dia = DiaMayor();
    p.nuestra = [dia] { benchmark::DoNotOptimize(FuncCaja::CheqArqueo({0, 0, 0}, dia)); };
    // The cash the drawer starts the day with (the earlier days' cash, one
    // row a day) and the day's money by group, as the writes of the cash rows
    // counted it.
    p.crudas = {{"SELECT COALESCE(SUM(efectivo), 0) FROM tblCajaDias WHERE fecha < ?", {dia}},
                {"SELECT grupo, SUM(centavos) FROM tblCajaGrupos WHERE fecha = ? AND grupo IN (0, 1, 2) GROUP BY grupo",
                 {dia}}};
    return true;
  });
  return true;
}();

// The income detail of the busiest day saved from the cash window: each
// listed line rewritten by its number, and one new line numbered and
// inserted, in one transaction made durable. Set against the same statements
// in one immediate transaction on a raw connection, on a copy of the
// database.
void BM_GuardarDetalleCajaDiaMayor(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state)) return;
  const QDate dia = DiaMayor();
  // The lines as the window reads them from its boxes: each amount in cents.
  std::vector<FuncCaja::LineaGuardar> lineas;
  for (const FuncCaja::LineaCaja& l : FuncCaja::LeerDetalle(FuncCaja::Detalle::Ingresos, dia))
    lineas.push_back(
        {l.movNro.toLongLong(), l.detalle, Tecleo::Leer(l.importe, Tecleo::ReglaImporte()).valor, l.fpago});
  const size_t existentes = lineas.size();
  lineas.push_back({0, "Ingreso varios", 1250, "Efectivo"});

  sqlite3* db = benchdb::AbrirCruda(copia.Ruta());
  sqlite3_stmt* maxSt = nullptr;
  sqlite3_prepare_v2(db, "SELECT MAX(MovNro) FROM tblCaja", -1, &maxSt, nullptr);
  ConsultaCruda tipo(db, "SELECT Tipo FROM tblCaja WHERE MovNro = ?", {});
  ConsultaCruda actualizar(db, "UPDATE tblCaja SET detalle = ?, importe = ?, fpago = ?, resp = ? WHERE MovNro = ?", {});
  ConsultaCruda insertar(
      db, "INSERT INTO tblCaja (detalle,importe,fecha,MovNro,Tipo,fpago,resp) VALUES (?,?,?,?,?,?,?)", {});
  auto cruda = [&] {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (size_t i = 0; i < existentes; ++i) {
      const long long nro = lineas[i].movNro;
      tipo.Ejecutar({nro});
      actualizar.Ejecutar({lineas[i].detalle, lineas[i].centavos / 100.0, lineas[i].fpago, "1", nro});
    }
    sqlite3_step(maxSt);
    const long long nro = sqlite3_column_int64(maxSt, 0) + 1;
    sqlite3_reset(maxSt);
    insertar.Ejecutar({lineas.back().detalle, 12.5, dia, nro, "I", lineas.back().fpago, "1"});
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  };
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    rondas.Nuestra([&] {
      if (!FuncCaja::GuardarDetalle(FuncCaja::Detalle::Ingresos, lineas, "1", dia).Guardado())
        state.SkipWithError("el detalle no se guardó");
    });
    rondas.Cruda(cruda);
  }
  rondas.Contar();
  state.counters["lineas"] = double(lineas.size());
  sqlite3_finalize(maxSt);
  sqlite3_close(db);
}
BENCHMARK(BM_GuardarDetalleCajaDiaMayor)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
