#include "core/funccarga.h"

#include <utility>
#include <vector>

#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/rutas.h"

namespace FuncCarga {

QString LeerCarpetaDatos() {
  // Any trouble reading the file means the same as no file: the line stays
  // empty. A line is used as written, not trimmed nor checked.
  bool ok = false;
  const QString linea = ansi::LeerPrimeraLinea(rutas::Nativa(CarpetaApp + QStringLiteral("\\QZ.ini")), &ok);
  return linea.isEmpty() ? CarpetaApp : linea;
}

void GuardarCarpetaDatos(const QString& carpeta) {
  ansi::EscribirLineas(rutas::Nativa(CarpetaApp + QStringLiteral("\\QZ.ini")), {carpeta});
}

CuentasMaestros ContarYGuardarMaestros() {
  bd::Bd& b = FuncSql::BdEdicion;
  bd::Uso u(b);
  auto contar = [&](const char* tabla) {
    return static_cast<int>(b.Escalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1StringView(tabla)).Entero());
  };
  CuentasMaestros c;
  c.servicios = contar("tblServicios");
  c.empleados = contar("tblEmpleados");
  c.productos = contar("tblProductos");
  c.clientes = contar("tblClientes");
  c.categoriasEmp = contar("tblCatsEmp");
  // Only counts that changed are written, all in one transaction; a start-up
  // with the same records as the last one writes nothing.
  const std::pair<const char*, int> cuentas[] = {{"cantserv", c.servicios},
                                                 {"cantcertif", c.categoriasEmp},
                                                 {"cantemp", c.empleados},
                                                 {"cantprod", c.productos},
                                                 {"cantcli", c.clientes}};
  const bd::Recordset guardadas = b.OpenRecordset(QStringLiteral(
      "SELECT ref, valorN FROM tblConfig WHERE ref IN ('cantserv', 'cantcertif', 'cantemp', 'cantprod', 'cantcli')"));
  std::vector<std::pair<QString, int>> cambios;
  for (const auto& [ref, n] : cuentas) {
    bool igual = false;
    for (int i = 0; i < guardadas.RecordCount(); ++i)
      if (bd::IgualTexto(guardadas.ValorEn(i, 0).Texto(), QLatin1StringView(ref)))
        igual = guardadas.ValorEn(i, 1).EsNumero() && guardadas.ValorEn(i, 1).Num() == n;
    if (!igual) cambios.emplace_back(QString::fromLatin1(ref), n);
  }
  if (!cambios.empty()) {
    bd::Transaccion t;
    for (const auto& [ref, n] : cambios)
      b.Execute(QStringLiteral("UPDATE tblConfig SET valorN = ? WHERE ref = ?"), {n, ref});
    t.Confirmar();
  }
  FaltanDatos = {0, 0, 0, 0, 0};
  const int vacias[4] = {c.servicios, c.empleados, c.productos, c.clientes};
  for (int i = 0; i < 4; ++i) {
    if (vacias[i] != 0) continue;
    FaltanDatos[i + 1] = 1;
    FaltanDatos[0] = 1;
  }
  return c;
}

}  // namespace FuncCarga
