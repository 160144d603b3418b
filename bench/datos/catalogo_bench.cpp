// The lookup grid's sales of an item on the ticket lines of a busy salon
// (30,000 a year): the first page of the lines whose description contains
// what the desk typed ("Corte": every haircut of the years), newest first,
// and sorted by the price, highest first. Beside the bare statements of the
// same work: one seek per distinct description, and a page of lines of each
// description that contains the text, read in the index's order (by the date
// or by the price). Both orders are read a page at a time from an index.
#include "bench/comun.h"
#include "staff/catalogo.h"

namespace {

using benchdb::Paso;

constexpr const char* kCampos = "fecha, IdTReal, NombCli, ApeCli, CantComp, Precio, Emp";
// The next distinct description after a key, and whether it holds the text
// (accents aside, as the desk types it).
constexpr const char* kSqlSiguiente =
    "SELECT Descrip, buscable(Descrip) LIKE ?2 ESCAPE '\\' FROM tblFact WHERE clave_unocase(Descrip) > CAST(?1 AS "
    "BLOB) "
    "ORDER BY clave_unocase(Descrip) LIMIT 1";

bd::Valor ValorClave(const QByteArray& k) { return bd::Valor(k.toStdString()); }

benchdb::Armar Ventas(const char* texto, int columna) {
  return [texto, columna](benchmark::State& state, Paso& p) {
    if (!benchdb::AbrirBd(state)) return false;
    const QString t = QString::fromUtf8(texto);
    const bd::Valor patron = bd::ContieneBuscable(t);
    // The distinct descriptions, as the listing walks them.
    QStringList todas, con;
    {
      bd::Bd b("bench");
      bd::Uso u(b);
      QByteArray anterior;
      for (;;) {
        const bd::Recordset rs = b.OpenRecordset(kSqlSiguiente, {ValorClave(anterior), patron});
        if (rs.Vacio()) break;
        anterior = bd::ClaveOrden(rs[0].Texto());
        todas << rs[0].Texto();
        if (rs[1].Entero() == 1) con << rs[0].Texto();
      }
    }
    p.crudas.push_back({kSqlSiguiente, {ValorClave(QByteArray()), patron}});
    for (const QString& d : todas) p.crudas.push_back({kSqlSiguiente, {ValorClave(bd::ClaveOrden(d)), patron}});
    const std::string orden = columna == 0 ? "fecha" : "Precio";
    for (const QString& d : con)
      p.crudas.push_back({std::string("SELECT ") + kCampos +
                              " FROM tblFact WHERE clave_unocase(Descrip) = CAST(? AS BLOB) ORDER BY " + orden +
                              " DESC, IdTReal DESC, Item ASC LIMIT 101",
                          {ValorClave(bd::ClaveOrden(d))}});
    p.nuestra = [t, columna] { benchmark::DoNotOptimize(Catalogo::BuscarVentas(t, columna)); };
    p.contar = [t, columna, con](benchmark::State& s) {
      s.counters["filas"] = double(Catalogo::BuscarVentas(t, columna).filas.size());
      s.counters["descripciones"] = double(con.size());
    };
    return true;
  };
}

const bool registrados = [] {
  benchdb::RegistrarLectura("BM_VentasDeUnItem", Ventas("Corte", 0));
  benchdb::RegistrarLectura("BM_VentasDeUnItemPorPrecio", Ventas("Corte", 5));
  return true;
}();

}  // namespace
