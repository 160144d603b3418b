// The caller-ID lookup on the clients of a busy salon (50,000 at ten years): the
// client whose phone's digits contain a ringing number, for a number one client in
// the middle has and for one nobody has (every client read).
#include "bench/comun.h"
#include "records/llamadas.h"

namespace {

using benchdb::Paso;

// A phone of the client half-way through the table, or a number no phone
// holds.
benchdb::Armar Buscar(bool existe) {
  return [existe](benchmark::State& state, Paso& p) {
    if (!benchdb::AbrirBd(state)) return false;
    QString numero = QStringLiteral("99999999999");
    if (existe) {
      bd::Bd b("bench");
      bd::Uso u(b);
      // The whole number as the modem gives it: the digits of the phone as
      // stored ("442-6525").
      const QString tel = b.Escalar(
                               "SELECT tel1 FROM tblClientes WHERE tel1 <> '' ORDER BY rowid LIMIT 1 "
                               "OFFSET (SELECT COUNT(*) / 2 FROM tblClientes WHERE tel1 <> '')")
                              .Texto();
      numero = bd::Cifras(tel);
      if (numero.isEmpty()) {
        state.SkipWithError("no phone to look for");
        return false;
      }
    }
    p.nuestra = [numero] { benchmark::DoNotOptimize(llamadas::BuscarLlamador(numero)); };
    p.crudas = {
        {"SELECT id, Nombre, Apellido, Foto FROM tblClientes WHERE rowid = (SELECT min(fila) FROM "
         "tblClientesTelCifras WHERE final >= ?1 AND final < ?2)",
         {numero, llamadas::Tope(numero)}}};
    p.contar = [numero](benchmark::State& s) {
      s.counters["hallado"] = llamadas::BuscarLlamador(numero).hallado ? 1 : 0;
    };
    return true;
  };
}

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_BuscarLlamador", Buscar(true));
  benchdb::RegistrarLectura("BM_BuscarLlamadorSinCliente", Buscar(false));
  return true;
}();

}  // namespace
