// The desk's waits on the queue and the quick line picker: the queue of the
// employee with the most open lines, and one keystroke of the picker in each
// of its boxes (a part of a word in the item box, a letter in the employee
// box with every employee's waiting work), each beside the bare queries.
#include "bench/comun.h"
#include "sales/comboloco.h"
#include "sales/espera.h"

namespace {

using benchdb::Paso;

// The nick with the most lines of open tickets.
QString EmpleadoMasOcupado() {
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT Emp FROM tblFact WHERE status IN (1, 5) GROUP BY Emp ORDER BY COUNT(*) DESC LIMIT 1")
      .Texto();
}

QStringList Nicks() {
  QStringList l;
  bd::Bd b("bench");
  bd::Uso uso(b);
  b.Recorrer("SELECT nick FROM tblEmpleados WHERE nick LIKE '%a%' ORDER BY nick LIMIT 100", {},
             [&](const bd::Fila& f) { l << f.Texto(0); });
  return l;
}

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_ColaDelEmpleadoMasOcupado", [](benchmark::State& s, Paso& p) {
    const QString nick = EmpleadoMasOcupado();
    if (nick.isEmpty()) {
      s.SkipWithError("no open lines");
      return false;
    }
    p.nuestra = [nick] { benchmark::DoNotOptimize(FuncTicket::LeerEspera(nick)); };
    p.crudas = {
        {"SELECT IdTReal, Item, ApeCli, NombCli, Descrip, STime, FTime, Realizado FROM tblFact "
         "WHERE Emp = ? AND status IN (1, 5) ORDER BY IdTReal, Item",
         {nick}}};
    p.contar = [nick](benchmark::State& st) { st.counters["lines"] = double(FuncTicket::LeerEspera(nick).size()); };
    return true;
  });
  benchdb::RegistrarLectura("BM_ComboLocoTeclaItem", [](benchmark::State&, Paso& p) {
    p.nuestra = [] { benchmark::DoNotOptimize(FuncTicket::BuscarItemsLoco("co")); };
    // The description as the desk types it (accents aside), the id as it is.
    p.crudas = {{"SELECT id, Descripcion, Precio, Duracion FROM tblServicios WHERE buscable(Descripcion) LIKE ?1 "
                 "ESCAPE '\\' OR id LIKE ?2 ESCAPE '\\' ORDER BY Descripcion LIMIT 100",
                 {bd::ContieneBuscable("co"), "%co%"}},
                {"SELECT id, Descripcion, Preciovta, cantactual FROM tblProductos WHERE buscable(Descripcion) LIKE ?1 "
                 "ESCAPE '\\' OR id LIKE ?2 ESCAPE '\\' ORDER BY Descripcion LIMIT 100",
                 {bd::ContieneBuscable("co"), "%co%"}}};
    p.contar = [](benchmark::State& st) { st.counters["rows"] = double(FuncTicket::BuscarItemsLoco("co").size()); };
    return true;
  });
  benchdb::RegistrarLectura("BM_ComboLocoTeclaEmpleado", [](benchmark::State&, Paso& p) {
    p.nuestra = [] { benchmark::DoNotOptimize(FuncTicket::BuscarEmpleadosLoco("a", QTime(12, 0))); };
    p.crudas = {
        {"SELECT id, nick FROM tblEmpleados WHERE nick LIKE ?1 ESCAPE '\\' OR id LIKE ?1 ESCAPE '\\' "
         "ORDER BY nick LIMIT 100",
         {"%a%"}}};
    for (const QString& n : Nicks())
      p.crudas.push_back(
          {"SELECT STime, FTime FROM tblFact WHERE Emp = ? AND status IN (1, 5) "
           "AND COALESCE(Realizado, 0) <> 1",
           {n}});
    p.contar = [](benchmark::State& st) {
      st.counters["rows"] = double(FuncTicket::BuscarEmpleadosLoco("a", QTime(12, 0)).size());
    };
    return true;
  });
  return true;
}();

}  // namespace
