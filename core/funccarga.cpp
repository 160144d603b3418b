#include "core/funccarga.h"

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
  {
    bd::Transaccion t;
    const QString sql = QStringLiteral("UPDATE tblConfig SET valorN = ? WHERE ref = ?");
    b.Execute(sql, {c.servicios, QStringLiteral("cantserv")});
    b.Execute(sql, {c.categoriasEmp, QStringLiteral("cantcertif")});
    b.Execute(sql, {c.empleados, QStringLiteral("cantemp")});
    b.Execute(sql, {c.productos, QStringLiteral("cantprod")});
    b.Execute(sql, {c.clientes, QStringLiteral("cantcli")});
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
