// The invoicing listing of a month: every line of the month's tickets read in
// the listing's order, one row per ticket with its amount, the status names
// and the period's totals.
#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "staff/facturacion.h"

namespace {

const bool registrados = [] {
  benchdb::RegistrarLectura(
      "BM_ListadoFacturacionMes",
      [](benchmark::State&, benchdb::Paso& p) {
        const QDate hasta = benchdb::kHoy, desde = hasta.addDays(-30);
        p.nuestra = [desde, hasta] { benchmark::DoNotOptimize(Facturacion::CargarFacturacion(desde, hasta)); };
        // The count first (the progress bar's steps), then the lines in the
        // listing's order, account payments left out of both, and the names
        // of the statuses met (closed and voided). Ours also makes each
        // ticket's row of texts (date, client, amount, status) and the period's
        // totals, which the bare side leaves out: about 2 ms on a month's 3,000
        // lines, so the ratio stays about 2.
        p.crudas = {
            {"SELECT COUNT(*) FROM tblFact WHERE fecha BETWEEN ? AND ? AND COALESCE(TipoServ, '') <> ?",
             {desde, hasta, "CC"}},
            {"SELECT IdTReal, fecha, NombCli, ApeCli, status, Total, TotalComis FROM tblFact "
             "WHERE fecha BETWEEN ? AND ? AND COALESCE(TipoServ, '') <> ? ORDER BY fecha, status, IdTReal, Item",
             {desde, hasta, "CC"}},
            {"SELECT * FROM tblStatus WHERE nro = ?", {"2"}},
            {"SELECT * FROM tblStatus WHERE nro = ?", {"3"}}};
        return true;
      },
      benchmark::kMillisecond);
  return true;
}();

}  // namespace
