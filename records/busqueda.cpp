#include "records/busqueda.h"

#include "core/funcsql.h"

namespace busqueda {

namespace {

// Past every text that begins with a prefix, in the text order of the
// database (the last character there is).
const QChar kTope(0xFFFF);

}  // namespace

Consulta ConsultaClientes(const QString& nombre, const QString& apellido, const QString& telefono) {
  Consulta c;
  QStringList condiciones;
  const std::pair<const char*, QString> prefijos[] = {{"Nombre", nombre}, {"Apellido", apellido}, {"tel1", telefono}};
  for (const auto& [columna, texto] : prefijos) {
    QString p = texto;
    FuncSql::QuitarApostrofoTexto(p);
    const QString col = QString::fromLatin1(columna);
    if (p.isEmpty()) {
      condiciones << col + QStringLiteral(" IS NOT NULL");
      continue;
    }
    // The range lets the engine walk the column's index from the prefix on;
    // LIKE then keeps the texts that really begin with it.
    condiciones << col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" < ? AND ") + col +
                       QStringLiteral(" LIKE ? ESCAPE '\\'");
    c.params.push_back(p);
    c.params.push_back(p + kTope);
    c.params.push_back(bd::EscaparLike(p) + QChar('%'));
  }
  c.sql = QStringLiteral("SELECT id, Nombre, Apellido, tel1 FROM tblClientes WHERE ") +
          condiciones.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY Nombre");
  return c;
}

std::vector<FilaCliente> Clientes(const QString& nombre, const QString& apellido, const QString& telefono) {
  const Consulta c = ConsultaClientes(nombre, apellido, telefono);
  std::vector<FilaCliente> r;
  bd::Uso u(BdBusqueda);
  BdBusqueda.Recorrer(c.sql, c.params, [&](const bd::Fila& f) {
    r.push_back({f.Texto(0), f.Texto(1), f.Texto(2), f.Texto(3)});
  });
  return r;
}

}  // namespace busqueda
