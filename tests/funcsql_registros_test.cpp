// A client's balance read with and without its sign and added to exactly,
// a walk-in's number changing no client; the quick registration with its
// placeholders and a free id that never lands on an existing client, also
// while another copy of the program registers one; the attendance row of the
// day keeping every mark of an employee whose id is "007".
#include "core/funcsql_registros.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/fotos.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "tests/support/basedatos.h"
#include "tests/support/candado_prueba.h"

namespace {

using FuncSql::LeerSaldoCli;
using FuncSql::SaldoCli;
using FuncSql::SumarSaldoCli;

// One column of the rows a query gives, as text ("NULL" for null).
QStringList Columna(const QString& sql) {
  bd::Uso u(FuncSql::BdEdicion);
  const bd::Recordset rs = FuncSql::BdEdicion.OpenRecordset(sql);
  QStringList r;
  for (int i = 0; i < rs.RecordCount(); ++i) r << (rs.ValorEn(i, 0).EsNulo() ? "NULL" : rs.ValorEn(i, 0).Texto());
  return r;
}
// Every client row whole, to see that nothing else changed.
QStringList Clientes() {
  return Columna(
      "SELECT id || '|' || quote(Nombre) || '|' || quote(Balance) || '|' || quote(Foto) FROM tblClientes "
      "ORDER BY id");
}

// Another copy of the program: it takes the write lock, runs `sql` and holds
// the lock while `nuestra` runs here, until ours is seen waiting for it, and
// only then commits. False when the other copy never took the lock or ours
// never waited for it: then the two did not write at the same time.
bool MientrasOtraCopiaEscribe(const QString& rutaBd, const char* sql, const std::function<void()>& nuestra) {
  EsperaDelCandado espera;
  std::atomic<bool> bloqueada{false}, fallida{false};
  std::thread otra([&] {
    sqlite3* db = nullptr;
    fallida = sqlite3_open(rutaBd.toUtf8().constData(), &db) != SQLITE_OK;
    if (!fallida) {
      bd::conexion::RegistrarFunciones(db);
      sqlite3_busy_timeout(db, 2000);
      fallida =
          sqlite3_exec(db, (std::string("BEGIN IMMEDIATE; ") + sql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK;
    }
    if (!fallida) {
      bloqueada = true;
      espera.Aguardar();
      EXPECT_EQ(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
  });
  while (!bloqueada && !fallida) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (bloqueada) nuestra();
  otra.join();
  return bloqueada && espera.Vista();
}

class Saldo : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, Balance) VALUES ('1', 'Eva', -35.5), ('2', 'Ana', 0), ('3', 'Luz', "
        "NULL), ('4', 'Sol', 12.25), ('007', 'Bea', 5)");
  }
  BaseDatosPrueba base_;
};

TEST_F(Saldo, ConSignoYSinSigno) {
  EXPECT_EQ(SaldoCli("1"), -35.5);  // a debt
  EXPECT_EQ(SaldoCli("4"), 12.25);  // a credit
  EXPECT_EQ(SaldoCli("3"), 0.0);
  EXPECT_EQ(SaldoCli("99"), std::nullopt);
  EXPECT_EQ(SaldoCli("7"), std::nullopt);  // "007" is not "7"
  EXPECT_EQ(SaldoCli("007"), 5.0);

  EXPECT_EQ(LeerSaldoCli("1"), "35.5");
  EXPECT_EQ(LeerSaldoCli("4"), "12.25");
  EXPECT_EQ(LeerSaldoCli("2"), "0");
  EXPECT_EQ(LeerSaldoCli("3"), "0");
  EXPECT_EQ(LeerSaldoCli("99"), "");
}

TEST_F(Saldo, SumarEsExactoAlCentavoYUnSinFichaNoTocaANadie) {
  EXPECT_TRUE(SumarSaldoCli("007", -2000));
  EXPECT_EQ(SaldoCli("007"), -15.0);
  // Ten payments of 0.10 and ten of 0.20 leave exactly 3.00 more.
  for (int i = 0; i < 10; ++i) {
    SumarSaldoCli("2", 10);
    SumarSaldoCli("2", 20);
  }
  EXPECT_EQ(Columna("SELECT quote(Balance) FROM tblClientes WHERE id = '2'"), QStringList{"3.0"});
  EXPECT_TRUE(SumarSaldoCli("3", 1001));  // never written: from 0
  EXPECT_EQ(SaldoCli("3"), 10.01);
  // A balance an older program stored off the cent is added to as it is read,
  // half a cent away from zero on its decimal text: 1.005 is 1.01, never the
  // 1.00 of its binary value.
  base_.Ejecutar("UPDATE tblClientes SET Balance = 1.005 WHERE id = '4'");
  ASSERT_EQ(SaldoCli("4"), 1.01);
  EXPECT_TRUE(SumarSaldoCli("4", 100));
  EXPECT_EQ(Columna("SELECT quote(Balance) FROM tblClientes WHERE id = '4'"), QStringList{"2.01"});

  const QStringList antes = Clientes();
  EXPECT_FALSE(SumarSaldoCli("1000000005", 5000));
  EXPECT_FALSE(SumarSaldoCli("", 5000));
  // Past what is kept to the cent, the amount or the balance it would make:
  // refused, nothing written.
  EXPECT_THROW(SumarSaldoCli("1", Tecleo::kMayorCentavos + 1), vb::ErrorImporte);
  EXPECT_THROW(SumarSaldoCli("1", -Tecleo::kMayorCentavos), vb::ErrorImporte);
  EXPECT_THROW(SumarSaldoCli("1", INT64_MIN), vb::ErrorImporte);
  EXPECT_EQ(Clientes(), antes);
  EXPECT_TRUE(SumarSaldoCli("1", -Tecleo::kMayorCentavos + 3550));
  EXPECT_EQ(SaldoCli("1"), -9999999999999.99);
}

class AltaRapida : public ::testing::Test {
 protected:
  void SetUp() override { TextoVacio = "-"; }
  BaseDatosPrueba base_;
};

TEST_F(AltaRapida, LlenaCadaColumnaYDevuelveLosVaciosCambiados) {
  QString nombre = "D'Angelo", apellido = "", tel = "555-1234";
  const QString id = FuncSql::CrearClienteRapido(nombre, apellido, tel);
  EXPECT_EQ(id, "1");
  EXPECT_EQ(nombre, "D'Angelo");
  EXPECT_EQ(apellido, "-");
  EXPECT_EQ(tel, "555-1234");
  bd::Uso u(FuncSql::BdEdicion);
  const bd::Recordset rs = FuncSql::BdEdicion.OpenRecordset("SELECT * FROM tblClientes WHERE id = ?", {id});
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs("Nombre").Texto(), "D'Angelo");
  EXPECT_EQ(rs("Apellido").Texto(), "-");
  EXPECT_EQ(rs("tel1").Texto(), "555-1234");
  EXPECT_EQ(rs("Foto").Texto(), Fotos::kSinFoto);
  ASSERT_EQ(rs.FieldCount(), 30);
  for (int i = 1; i < 29; ++i) {
    SCOPED_TRACE(rs.Campo(i).nombre.toStdString());
    const bd::Valor& v = rs[i];
    ASSERT_FALSE(v.EsNulo());
    // Numbers are numbers (0), texts the placeholder.
    if (rs.Campo(i).decl == "DOUBLE") {
      EXPECT_TRUE(v.EsNumero());
      EXPECT_EQ(v.Num(), 0);
    } else if (i != 1 && i != 5) {
      EXPECT_EQ(v.Texto(), "-");
    }
  }
  EXPECT_EQ(LeerSaldoCli(id), "0");
}

TEST_F(AltaRapida, ElNumeroNuevoEstaLibreYNingunClienteCambia) {
  // Ordered as text, "9" comes after "10": the last row's id plus one would
  // be "10", a client that exists.
  base_.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Balance) VALUES ('9', 'Nueve', -5), ('10', 'Diez', 3), "
      "('abc', 'Letras', 0), ('0011', 'Ceros', 0)");
  const QStringList antes = Clientes();
  QString n = "Nuevo", a = "Cliente", t = "1";
  EXPECT_EQ(FuncSql::CrearClienteRapido(n, a, t), "12");
  QString n2 = "Otro", a2 = "", t2 = "";
  EXPECT_EQ(FuncSql::CrearClienteRapido(n2, a2, t2), "13");
  QStringList despues = Clientes();
  for (const QString& fila : antes) EXPECT_TRUE(despues.removeOne(fila)) << fila.toStdString();
  EXPECT_EQ(despues.size(), 2);
}

TEST_F(AltaRapida, NuncaEntraEnLosNumerosDeSinFicha) {
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('1000000000', 'Última')");
  const QStringList antes = Clientes();
  QString n = "Nuevo", a = "", t = "";
  EXPECT_THROW(FuncSql::CrearClienteRapido(n, a, t), FuncSql::ErrorNuevoId);
  EXPECT_EQ(Clientes(), antes);
}

// Another copy of the program holds the write lock and registers client 5;
// ours waits for it and takes the next number instead of failing or taking
// the same one.
TEST_F(AltaRapida, OtraCopiaDelProgramaRegistraAlMismoTiempo) {
  QString id;
  ASSERT_TRUE(
      MientrasOtraCopiaEscribe(base_.RutaBd(), "INSERT INTO tblClientes (id, Nombre) VALUES ('5', 'Otra');", [&] {
        QString n = "Nuestra", a = "", t = "";
        EXPECT_NO_THROW(id = FuncSql::CrearClienteRapido(n, a, t));
      }));
  EXPECT_EQ(id, "6");
  EXPECT_EQ(Columna("SELECT Nombre FROM tblClientes ORDER BY CAST(id AS INTEGER)"), QStringList({"Otra", "Nuestra"}));
}

class Presente : public ::testing::Test {
 protected:
  static QStringList Filas() {
    return Columna(
        "SELECT IDEmp || '|' || Nick || '|' || fecha || '|' || quote(hora1) || '|' || quote(Foto1) || '|' || "
        "quote(hora2) || '|' || quote(hora4) || '|' || quote(Foto4) FROM tblPresent ORDER BY fecha, IDEmp");
  }
  const QDate hoy_{2024, 5, 6};
  BaseDatosPrueba base_;
};

TEST_F(Presente, LasMarcasDelDiaDeUnEmpleado007QuedanEnUnaFila) {
  using FuncSql::RegistrarPresente;
  RegistrarPresente("\\fotos\\Empleados\\007\\06-05-2024p1.jpg", "tblPresent", "007", "Bea", QTime(9, 2), 1, hoy_);
  RegistrarPresente("\\fotos\\Empleados\\007\\06-05-2024p4.jpg", "tblPresent", "007", "Bea", QTime(18, 30), 4, hoy_);
  EXPECT_EQ(Filas(), QStringList({"007|Bea|2024-05-06|'09:02:00'|'\\fotos\\Empleados\\007\\06-05-2024p1.jpg'|NULL|"
                                  "'18:30:00'|'\\fotos\\Empleados\\007\\06-05-2024p4.jpg'"}));

  // The same kind again overwrites its time and photo; another employee
  // ("7" is not "007") and another day get rows of their own.
  RegistrarPresente("f1b", "tblPresent", "007", "Bea", QTime(9, 10), 1, hoy_);
  RegistrarPresente("f7", "tblPresent", "7", "Sol", QTime(9, 15), 1, hoy_);
  RegistrarPresente("g4", "tblPresent", "007", "Bea", QTime(17, 0), 4, hoy_.addDays(1));
  EXPECT_EQ(
      Filas(),
      QStringList({"007|Bea|2024-05-06|'09:10:00'|'f1b'|NULL|'18:30:00'|'\\fotos\\Empleados\\007\\06-05-2024p4.jpg'",
                   "7|Sol|2024-05-06|'09:15:00'|'f7'|NULL|NULL|NULL",
                   "007|Bea|2024-05-07|NULL|NULL|NULL|'17:00:00'|'g4'"}));
}

TEST_F(Presente, UnaMarcaQueNoEsNoEscribeNada) {
  using FuncSql::RegistrarPresente;
  EXPECT_THROW(RegistrarPresente("f", "tblPresent", "007", "Bea", QTime(9, 0), 0, hoy_), std::invalid_argument);
  EXPECT_THROW(RegistrarPresente("f", "tblPresent", "007", "Bea", QTime(9, 0), 5, hoy_), std::invalid_argument);
  EXPECT_THROW(RegistrarPresente("f", "tblPresent", "007", "Bea", QTime(), 1, hoy_), std::invalid_argument);
  EXPECT_THROW(RegistrarPresente("f", "tblPresent; DROP TABLE tblClientes", "007", "Bea", QTime(9, 0), 1, hoy_),
               bd::ErrorBD);
  EXPECT_TRUE(Filas().isEmpty());
}

// Another copy of the program marks the same employee's break at the same
// moment, holding the write lock while it makes the row of the day; ours
// waits and writes its arrival into that row: one row with both marks.
TEST_F(Presente, DosMarcasALaVezQuedanEnUnaSolaFila) {
  ASSERT_TRUE(MientrasOtraCopiaEscribe(
      base_.RutaBd(),
      "INSERT INTO tblPresent (IDEmp, Nick, fecha, hora2, Foto2) VALUES "
      "('007', 'Bea', '2024-05-06', '12:00:00', 'f2');",
      [&] { EXPECT_NO_THROW(FuncSql::RegistrarPresente("f1", "tblPresent", "007", "Bea", QTime(12, 0), 1, hoy_)); }));
  EXPECT_EQ(Filas(), QStringList{"007|Bea|2024-05-06|'12:00:00'|'f1'|'12:00:00'|NULL|NULL"});
}

}  // namespace
