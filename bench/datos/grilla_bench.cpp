// The appointment grid on the salon's database: a change of day (the blocks,
// the working hours and the cards of the busiest day of the last year for
// every employee with a column); a page of the list window in bin mode
// (every cancelled and no-show appointment of the years) near the start and
// far into the list, and its first page in list mode; and the side lists as
// the grid's load reads them. Each repeated and first after opening.
#include <QDate>
#include <memory>
#include <utility>

#include "appointments/armargrilla.h"
#include "appointments/bandas.h"
#include "appointments/functablaturnos.h"
#include "appointments/papelera.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "bench/gen/parametros.h"

namespace {

using benchdb::Consulta;
using benchdb::Paso;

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

// The agenda loaded, the sheet laid out for 1024 x 768, and the busiest day
// of the last year.
bool Preparar(benchmark::State& state, Grilla& r) {
  FuncTurnera::FijarReloj([] { return benchdb::Ahora(); });
  if (!FuncTurnera::CargarAgenda()) {
    state.SkipWithError("la base de datos no tiene agenda");
    return false;
  }
  r.g = FuncTurnera::CalcularGrilla(FuncTurnera::MarcoGrilla(), 1500);
  bd::Bd b("bench");
  bd::Uso uso(b);
  r.dia = b.Escalar("SELECT fecha FROM tblTurnos WHERE fecha > ? GROUP BY fecha ORDER BY COUNT(*) DESC LIMIT 1",
                    {benchdb::kHoy.addYears(-1)})
              .Fecha();
  if (!r.g.Completa() || !r.dia.isValid()) {
    state.SkipWithError("la grilla no se puede armar");
    return false;
  }
  return true;
}

const char* kBrazoPapelera =
    "SELECT id, nombre, fecha, posY, posX, lugar, IFNULL(nombre, '') COLLATE UNOCASE AS n FROM tblTurnos "
    "WHERE lugar = ? AND (fecha, posY) <= (?, ?) AND ((fecha, posY) < (?, ?) OR "
    "(IFNULL(nombre, '') COLLATE UNOCASE, id) >= (?, ?))";

// The key where page p + 1 of a list starts (walked once, not timed).
FuncTurnera::FilaLista::Clave ClavePagina(FuncTurnera::ModoLista modo, int p) {
  FuncTurnera::PaginaLista pag = FuncTurnera::LeerPaginaLista(modo);
  for (int i = 0; i < p; ++i) {
    const FuncTurnera::FilaLista::Clave k = pag.siguiente;
    pag = FuncTurnera::LeerPaginaLista(modo, &k);
  }
  return pag.siguiente;
}

// A page of the bin from its first row on, beside the same statement run
// bare: the bin's two states merged through their index in the list's order,
// 37 rows.
benchdb::Armar PaginaPapelera(int pagina) {
  return [pagina](benchmark::State&, Paso& p) {
    const FuncTurnera::FilaLista::Clave k = ClavePagina(FuncTurnera::ModoLista::Papelera, pagina);
    std::vector<bd::Valor> v;
    for (int lugar : {2, 4}) {
      v.push_back(lugar);
      v.insert(v.end(), {k.fecha, k.posY, k.fecha, k.posY, k.nombre, static_cast<long long>(k.id)});
    }
    v.push_back(FuncTurnera::kFilasPagina + 1);
    p.nuestra = [k] { benchmark::DoNotOptimize(FuncTurnera::LeerPaginaLista(FuncTurnera::ModoLista::Papelera, &k)); };
    p.crudas = {{std::string(kBrazoPapelera) + " UNION ALL " + kBrazoPapelera +
                     " ORDER BY fecha DESC, posY DESC, n, id LIMIT ?",
                 v}};
    return true;
  };
}

const bool registrados = [] {
  // The day's bands and cards: two statements per employee and the day's.
  benchdb::RegistrarLectura("BM_CambioDeDia", [](benchmark::State& state, Paso& p) {
    auto r = std::make_shared<Grilla>();
    if (!Preparar(state, *r)) return false;
    p.nuestra = [r] {
      benchmark::DoNotOptimize(FuncTurnera::BandasBloqueos(r->g, r->dia));
      benchmark::DoNotOptimize(FuncTurnera::BandasHorarios(r->g, r->dia));
      benchmark::DoNotOptimize(FuncTablaTurnos::TarjetasDelDia(r->g, r->dia));
    };
    for (int i = 0; i < r->g.empleados; ++i) {
      const QString id = r->g.columnasHoja[size_t(i)].idEmp;
      p.crudas.push_back({kSqlBloqueos, {id, r->dia}});
      p.crudas.push_back({kSqlFrancos, {id, r->dia}});
    }
    p.crudas.push_back({kSqlDia, {r->dia, r->g.posYInicial, r->g.posYFinal}});
    p.contar = [r](benchmark::State& s) {
      s.counters["empleados"] = r->g.empleados;
      s.counters["tarjetas"] = double(FuncTablaTurnos::TarjetasDelDia(r->g, r->dia).size());
    };
    return true;
  });

  benchdb::RegistrarLectura("BM_PaginaPapeleraSegunda", PaginaPapelera(0));
  // Page 500, 18,000 rows into the bin: it costs what the second does.
  benchdb::RegistrarLectura("BM_PaginaPapeleraQuinientos", PaginaPapelera(499));

  // The first page in list mode: the states the book holds found by seeking
  // the state index, then their rows merged in the list's order.
  benchdb::RegistrarLectura("BM_PaginaActivos", [](benchmark::State&, Paso& p) {
    p.nuestra = [] { benchmark::DoNotOptimize(FuncTurnera::LeerPaginaLista(FuncTurnera::ModoLista::Activos)); };
    p.crudas.push_back({"SELECT MIN(lugar) FROM tblTurnos", {}});
    std::string sql;
    std::vector<bd::Valor> v;
    for (int lugar : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
      p.crudas.push_back({"SELECT MIN(lugar) FROM tblTurnos WHERE lugar > ?", {lugar}});
      if (lugar == 4) continue;
      if (!sql.empty()) sql += " UNION ALL ";
      sql +=
          "SELECT id, nombre, fecha, posY, posX, lugar, IFNULL(nombre, '') COLLATE UNOCASE AS n FROM tblTurnos "
          "WHERE lugar = ?";
      v.push_back(lugar);
    }
    v.push_back(FuncTurnera::kFilasPagina + 1);
    p.crudas.push_back({sql + " ORDER BY fecha, posY, n, id LIMIT ?", v});
    return true;
  });

  // The side lists as the grid's load reads them (in order already: nothing
  // to write): the count kept by the writes, the ends of the positions and
  // the newest ten, each through its index.
  benchdb::RegistrarLectura("BM_ListasLaterales", [](benchmark::State&, Paso& p) {
    p.nuestra = [] {
      benchmark::DoNotOptimize(FuncTablaTurnos::LeerListaLateral(2));
      benchmark::DoNotOptimize(FuncTablaTurnos::LeerListaLateral(3));
    };
    for (int lugar : {2, 3}) {
      p.crudas.push_back({"SELECT cantidad FROM tblListasCuenta WHERE lugar = ?", {lugar}});
      p.crudas.push_back(
          {"SELECT posY FROM tblTurnos INDEXED BY ixTurnosLista WHERE lugar = ? ORDER BY posY LIMIT 1", {lugar}});
      p.crudas.push_back(
          {"SELECT posY FROM tblTurnos INDEXED BY ixTurnosLista WHERE lugar = ? ORDER BY posY DESC LIMIT 1", {lugar}});
      p.crudas.push_back(
          {"SELECT id, nombre, color FROM tblTurnos INDEXED BY ixTurnosLista WHERE lugar = ? "
           "ORDER BY posY DESC, id DESC LIMIT ?",
           {lugar, FuncTablaTurnos::kElementosLista}});
    }
    p.contar = [](benchmark::State& s) {
      s.counters["papelera"] = FuncTablaTurnos::LeerListaLateral(2).cantidad;
      s.counters["guardados"] = FuncTablaTurnos::LeerListaLateral(3).cantidad;
    };
    return true;
  });
  return true;
}();

}  // namespace
