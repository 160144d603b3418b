// The commission settlement of a month on the ten-year database: every
// employee's, and one employee's with the attendance grid, each set against
// the bare queries that read the same rows (the period's closed lines with
// their net part in cents, the catalogue, the staff, the matrix, the marks).
// Ours adds up the lines by employee and description and the commission of
// each item.
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/globales.h"
#include "staff/asistencia.h"
#include "staff/liquidacion.h"

namespace {

using benchdb::Paso;

// The last whole month before the database's today.
const QDate kDesde = QDate(benchdb::kHoy.year(), benchdb::kHoy.month(), 1).addMonths(-1);
const QDate kHasta = kDesde.addMonths(1).addDays(-1);

const char* kSqlBases =
    "SELECT Emp, Descrip, CAST(ROUND(TotalComis * 100) AS INTEGER) FROM tblFact "
    "WHERE fecha BETWEEN ? AND ? AND +status = 2 AND COALESCE(TipoServ, '') <> 'CC'";
const char* kSqlServicios = "SELECT id, Descripcion FROM tblServicios ORDER BY id ASC";
const char* kSqlProductos = "SELECT id, Descripcion FROM tblProductos ORDER BY id ASC";
const char* kSqlMatriz = "SELECT * FROM tblComisiones";

const bool registrados = [] {
  benchdb::RegistrarLectura(
      "BM_LiquidarTodosUnMes",
      [](benchmark::State&, Paso& p) {
        p.nuestra = [] { benchmark::DoNotOptimize(Liquidacion::DeTodos(kDesde, kHasta)); };
        p.crudas = {{kSqlBases, {kDesde, kHasta}},
                    {kSqlServicios, {}},
                    {kSqlProductos, {}},
                    {kSqlMatriz, {}},
                    {"SELECT id, Nick, Nombre, Apellido FROM tblEmpleados ORDER BY id ASC", {}}};
        p.contar = [](benchmark::State& s) {
          s.counters["empleados"] = double(Liquidacion::DeTodos(kDesde, kHasta).filas.size());
        };
        return true;
      },
      benchmark::kMillisecond);
  benchdb::RegistrarLectura(
      "BM_LiquidarEmpleadoUnMes",
      [](benchmark::State& state, Paso& p) {
        bd::Bd b("bench");
        QString nick;
        {
          bd::Uso uso(b);
          nick = b.Escalar("SELECT Nick FROM tblEmpleados WHERE id = '1'").Texto();
        }
        if (nick.isEmpty()) {
          state.SkipWithError("no hay empleado 1");
          return false;
        }
        p.nuestra = [nick] {
          const Liquidacion::Individual r = Liquidacion::DeEmpleado(nick, kDesde, kHasta);
          benchmark::DoNotOptimize(r);
          benchmark::DoNotOptimize(Asistencia::DelEmpleado(r.idEmp, kDesde, kHasta));
        };
        p.crudas = {{"SELECT * FROM tblEmpleados WHERE nick = ?", {nick}},
                    {"SELECT Emp, Descrip, CAST(ROUND(TotalComis * 100) AS INTEGER) FROM tblFact "
                     "WHERE fecha BETWEEN ? AND ? AND +status = 2 AND COALESCE(TipoServ, '') <> 'CC' AND +Emp = ?",
                     {kDesde, kHasta, nick}},
                    {kSqlServicios, {}},
                    {kSqlProductos, {}},
                    {kSqlMatriz, {}},
                    {"SELECT IDEmp, Nick, fecha, hora1, hora2, hora3, hora4 FROM tblPresent "
                     "WHERE IDEmp = ? AND fecha BETWEEN ? AND ? ORDER BY fecha ASC",
                     {"1", kDesde, kHasta}}};
        return true;
      },
      benchmark::kMillisecond);
  return true;
}();

}  // namespace
