// The database rules of the core: a new id of a master table is one more
// than the largest numeric id, found without walking the table.
#include "core/funcsql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

// The statement of the last new id, among those the connection keeps.
sqlite3_stmt* SentenciaNuevoId(const QString& tabla) {
  const QByteArray fin = ("FROM \"" + tabla + "\"").toUtf8();
  for (sqlite3_stmt* s = sqlite3_next_stmt(bd::conexion::Crudo(), nullptr); s;
       s = sqlite3_next_stmt(bd::conexion::Crudo(), s)) {
    const QByteArray sql(sqlite3_sql(s));
    if (sql.startsWith("SELECT MAX(CAST(id AS INTEGER)") && sql.endsWith(fin)) return s;
  }
  return nullptr;
}

TEST(NuevoId, ElMayorNumericoMasUnoSinRecorrerLaTabla) {
  BaseDatosPrueba base;
  for (const char* tabla : {"tblClientes", "tblProductos", "tblServicios", "tblEmpleados"}) {
    SCOPED_TRACE(tabla);
    base.Ejecutar(QStringLiteral("DELETE FROM %1").arg(tabla));
    EXPECT_EQ(FuncSql::NuevoId(tabla), "1");
    for (int i = 1; i <= 10; ++i) base.Ejecutar(QStringLiteral("INSERT INTO %1 (id) VALUES ('%2')").arg(tabla).arg(i));
    EXPECT_EQ(FuncSql::NuevoId(tabla), "11");  // "9" is the last in text order
    // Ids that are not plain numbers count by the number they begin with.
    base.Ejecutar(QStringLiteral("INSERT INTO %1 (id) VALUES ('abc'), ('012'), ('15b'), ('-40')").arg(tabla));
    EXPECT_EQ(FuncSql::NuevoId(tabla), "16");

    base.Ejecutar(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 20099) "
                                 "INSERT INTO %1 (id) SELECT i FROM n")
                      .arg(tabla));
    sqlite3_stmt* st = SentenciaNuevoId(tabla);
    ASSERT_NE(st, nullptr);
    sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
    sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    EXPECT_EQ(FuncSql::NuevoId(tabla), "20100");
    // A seek to the largest, not a walk through the 20,000 ids.
    EXPECT_EQ(sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0), 0);
    EXPECT_LT(sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0), 100);
  }
}

}  // namespace
