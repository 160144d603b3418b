// The client list's search: the clients whose first name, surname and home
// phone begin with what was typed, in any letter case, by first name; what
// is typed is only ever a beginning (wildcards and quotes are plain
// characters), and a client without a value in one of the three is missed.
#include "records/busqueda.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <functional>
#include <initializer_list>
#include <map>

#include "core/idioma.h"
#include "core/puestaaldia.h"
#include "platform/bd.h"
#include "records/buscar.h"
#include "staff/catalogo.h"
#include "tests/support/basedatos.h"

namespace {

class Busqueda : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* clientes[][4] = {{"1", "María", "Pérez", "555-1234"}, {"2", "mario", "Gómez", "555-9999"},
                                 {"3", "Marta", "Pérez", "444-0000"}, {"4", "Ana", "Ma_rtínez", "555-1000"},
                                 {"5", "100% Ana", "Ruiz", "123"},    {"6", "Carla", "O'Brien", "555"},
                                 {"7", "Mar*", "Díaz", "555"},        {"8", "Ñusta", "Nuñez", "600"}};
    bd::Bd b("prueba");
    bd::Uso uso(b);
    for (auto& c : clientes)
      b.Execute("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES (?,?,?,?)", {c[0], c[1], c[2], c[3]});
    b.Execute("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('9', 'Mariela', NULL, '555')");
  }
  // Every hit, read three at a time: the pages follow on without a gap or
  // a client twice.
  static std::vector<busqueda::FilaCliente> Todos(const QString& n, const QString& a, const QString& t,
                                                  int cuantas = 3) {
    std::vector<busqueda::FilaCliente> r;
    busqueda::Marca m;
    for (;;) {
      busqueda::Pagina p = busqueda::Clientes(n, a, t, r.empty() ? nullptr : &m, cuantas);
      EXPECT_LE(int(p.filas.size()), cuantas);
      r.insert(r.end(), p.filas.begin(), p.filas.end());
      if (!p.hayMas) return r;
      EXPECT_EQ(int(p.filas.size()), cuantas);
      m = {r.back().nombre, r.back().fila};
    }
  }
  static QStringList Ids(const QString& n, const QString& a, const QString& t) {
    QStringList r;
    for (const busqueda::FilaCliente& f : Todos(n, a, t)) r << f.id;
    return r;
  }
  BaseDatosPrueba base_;
};

TEST_F(Busqueda, PorElComienzoDeCadaColumnaEnCualquierLetraYPorNombre) {
  EXPECT_EQ(Ids("mar", "", ""), (QStringList{"7", "1", "2", "3"}));
  EXPECT_EQ(Ids("MAR", "pér", ""), (QStringList{"1", "3"}));
  EXPECT_EQ(Ids("", "", "555-1"), (QStringList{"4", "1"}));
  EXPECT_EQ(Ids("ma", "", "444"), QStringList{"3"});
  EXPECT_EQ(Ids("ñ", "", ""), QStringList{"8"});
  EXPECT_EQ(Ids("n", "", ""), QStringList{});
  EXPECT_EQ(Ids("xyz", "", ""), QStringList{});
  // All three empty: every client with the three values; 9 has no surname.
  EXPECT_EQ(Ids("", "", "").size(), 8);
  EXPECT_FALSE(Ids("", "", "").contains("9"));
  const std::vector<busqueda::FilaCliente> f = Todos("maría", "", "");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].nombre, "María");
  EXPECT_EQ(f[0].apellido, "Pérez");
  EXPECT_EQ(f[0].telefono, "555-1234");
}

// The desk's keyboard has ñ but no accents and no dash: a name typed without
// its accents finds it written with them (and typed with them, without), a
// phone typed as its digits finds it written with spaces, dashes or brackets;
// n is not ñ. A letter stored as its base and a combining mark after it (as
// some keyboards and imported lists leave it) is the letter they make. Each
// search in the list's order, by first name.
TEST(BusquedaTecleada, LosNombresSinAcentosYLosTelefonosPorSusCifras) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES "
      "('1', 'Sofía', 'Martínez', '535-2472'), ('2', 'Inés', 'Gómez', '91 555 12 34'),"
      "('3', 'Iván', 'Castro', '(11) 4444'), ('4', 'Ñusta', 'Núñez', '600'), ('5', 'Nora', 'Nuñez', '601'),"
      "('6', 'Zoë', 'Über', '+34 600-12'), ('7', 'MARTÍN', 'Martinez', '535 2473'), ('8', 'Ines', 'Gomez', '9'),"
      "('9', 'Iva\u0301n', 'Marti\u0301nez', '602'), ('10', 'N\u0303usta', 'Nun\u0303ez', '603'),"
      "('11', 'Marti\u0301nez', 'Ruiz', '604')");
  const struct {
    const char *nombre, *apellido, *telefono;
    QStringList ids;
  } casos[] = {
      {"sofia", "", "", {"1"}},
      {"", "martinez", "", {"9", "7", "1"}},
      {"", "MARTÍNEZ", "", {"9", "7", "1"}},
      {"ivan", "castro", "", {"3"}},
      {"ivan", "", "", {"9", "3"}},
      {"iván", "martinez", "", {"9"}},
      {"ines", "gomez", "", {"8", "2"}},
      {"inés", "", "", {"8", "2"}},
      {"zoe", "uber", "", {"6"}},
      {"marti", "", "", {"7", "11"}},
      {"martinez", "", "", {"11"}},
      {"ñ", "", "", {"10", "4"}},
      {"Ñusta", "", "", {"10", "4"}},
      {"N\u0303", "", "", {"10", "4"}},
      {"n", "", "", {"5"}},
      {"", "nuñez", "", {"5", "10", "4"}},
      {"", "nunez", "", {}},
      {"", "", "5352472", {"1"}},
      {"", "", "53524", {"7", "1"}},
      {"", "", "535-2", {"7", "1"}},
      {"", "", "915551234", {"2"}},
      {"", "", "114444", {"3"}},
      {"", "", "3460012", {"6"}},
      {"", "", "9", {"8", "2"}},
      {"", "", "44", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + "|" + c.apellido + "|" + c.telefono);
    QStringList ids;
    for (const busqueda::FilaCliente& f :
         busqueda::Clientes(QString::fromUtf8(c.nombre), QString::fromUtf8(c.apellido), QString::fromUtf8(c.telefono))
             .filas)
      ids << f.id;
    EXPECT_EQ(ids, c.ids);
  }
  // What is stored is shown as it is.
  const busqueda::Pagina p = busqueda::Clientes("sofia", "martinez", "5352472");
  ASSERT_EQ(p.filas.size(), 1u);
  EXPECT_EQ(p.filas[0].nombre + "|" + p.filas[0].apellido + "|" + p.filas[0].telefono, "Sofía|Martínez|535-2472");
}

TEST_F(Busqueda, LoEscritoEsSoloUnComienzo) {
  EXPECT_EQ(Ids("100%", "", ""), QStringList{"5"});
  EXPECT_EQ(Ids("%", "", ""), QStringList{});
  EXPECT_EQ(Ids("", "Ma_", ""), QStringList{"4"});
  EXPECT_EQ(Ids("", "M_", ""), QStringList{});
  EXPECT_EQ(Ids("Mar*", "", ""), QStringList{"7"});
  EXPECT_EQ(Ids("*", "", ""), QStringList{});
  EXPECT_EQ(Ids("\\", "", ""), QStringList{});
  // The first quote is dropped, as the list always searched; a second one
  // is a plain character.
  EXPECT_EQ(Ids("", "O'B", ""), QStringList{});
  EXPECT_EQ(Ids("", "'O'", ""), QStringList{"6"});
  EXPECT_EQ(Ids("'", "", ""), Ids("", "", ""));
}

// A search by surname or phone is ordered by the program, not by the
// database: in the database's own order of first names all the same.
TEST_F(Busqueda, OrdenaComoLaBaseDeDatos) {
  const char* nombres[] = {"Ángel",
                           "ana",
                           "Ana",
                           "Anabel",
                           "Ñandú",
                           "Nora",
                           "nuria",
                           "Ñoño",
                           "Élida",
                           "Eva",
                           "Zoë",
                           "Zoe",
                           "Ömer",
                           "Oscar",
                           "María",
                           "Mario",
                           "mario",
                           "Mar",
                           "Martín",
                           "marta",
                           "ÉVA",
                           "Ñ",
                           "n",
                           "Lucía",
                           "Lucia",
                           "LUCÍA",
                           "Inés",
                           "Ines",
                           "Iñaki",
                           "Ina",
                           "Mari\u0301a",
                           "N\u0303andu\u0301",
                           "I\u0301n\u0303igo"};
  base_.Ejecutar("DELETE FROM tblClientes");
  int id = 0;
  for (const char* n : nombres) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    b.Execute("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES (?, ?, 'Zed', '777')",
              {QString::number(++id), QString::fromUtf8(n)});
  }
  const QStringList enBase = Ids("", "", "");
  ASSERT_EQ(enBase.size(), id);
  EXPECT_EQ(Ids("", "zed", ""), enBase);
  EXPECT_EQ(Ids("", "", "77"), enBase);
  // Ordered by the database too when a first name is typed.
  EXPECT_EQ(Ids("ma", "zed", ""), (QStringList{"18", "31", "15", "16", "17", "20", "19"}));
}

// A long list is read a page at a time, whichever index answers: the first
// names' walked in order, or a short range of surnames or phones read whole.
// The pages, one after another, are the list the database orders itself.
TEST_F(Busqueda, PaginasSeguidasSonLaListaEntera) {
  const char* nombres[] = {"María", "maria",       "MARÍA",       "Mario",        "Ana",      "Ángel",   "Ñusta",
                           "Nora",  "Zoë",         "zoe",         "Élida",        "Martín",   "Martina", "MARTÍN",
                           "Martí", "Mari\u0301a", "N\u0303usta", "Marti\u0301n", "Zoe\u0308"};
  base_.Ejecutar("DELETE FROM tblClientes");
  {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    b.Execute("BEGIN IMMEDIATE");
    // 3,000 clients: three in four surnames begin with G (more than a
    // search reads whole), one in six of them with "Gar"; four in five
    // phones with 55, one in thirty with "555-1".
    for (int i = 0; i < 3000; ++i) {
      const QString apellido = i % 4 == 3   ? QStringLiteral("Ruiz")
                               : i % 6 == 0 ? QStringLiteral("García")
                                            : QStringLiteral("Gómez");
      const QString tel =
          i % 5 == 4 ? QStringLiteral("44-%1").arg(i) : QStringLiteral("555-%1").arg(i % 30 == 0 ? 1 : 2);
      b.Execute("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES (?, ?, ?, ?)",
                {QString::number(i + 1), QString::fromUtf8(nombres[(i * 7) % std::size(nombres)]), apellido, tel});
    }
    b.Execute("COMMIT");
  }
  struct Caso {
    const char *n, *a, *t;
  };
  const Caso casos[] = {{"", "", ""},      {"mar", "", ""},        {"", "g", ""},    {"", "gar", ""},
                        {"", "", "55"},    {"", "", "555-1"},      {"ma", "gó", ""}, {"", "g", "555-1"},
                        {"zo", "", "44"},  {"zo", "gar", ""},      {"", "", "44-1"}, {"marti", "", ""},
                        {"martí", "", ""}, {"MARTI", "gó", "555"}, {"n", "", ""},    {"ñ", "", "555"},
                        {"", "", "5"}};
  for (const Caso& c : casos) {
    QStringList esperados;
    {
      bd::Bd b("prueba");
      bd::Uso uso(b);
      const bd::Recordset rs = b.OpenRecordset(
          "SELECT id FROM tblClientes WHERE buscable(Nombre) LIKE ? ESCAPE '\\' AND buscable(Apellido) LIKE ? "
          "ESCAPE '\\' AND cifras(tel1) LIKE ? ESCAPE '\\' ORDER BY Nombre, rowid",
          {bd::Buscable(QString::fromUtf8(c.n)) + "%", bd::Buscable(QString::fromUtf8(c.a)) + "%",
           bd::Cifras(QString::fromUtf8(c.t)) + "%"});
      for (int i = 0; i < rs.RecordCount(); ++i) esperados << rs.ValorEn(i, 0).Texto();
    }
    ASSERT_FALSE(esperados.isEmpty()) << c.n << "|" << c.a << "|" << c.t;
    QStringList hallados;
    for (const busqueda::FilaCliente& f : Todos(c.n, c.a, c.t, 97)) hallados << f.id;
    EXPECT_EQ(hallados, esperados) << c.n << "|" << c.a << "|" << c.t;
    EXPECT_EQ(int(busqueda::Clientes(c.n, c.a, c.t).filas.size()), std::min<int>(busqueda::kPagina, esperados.size()));
  }
}

// A data.mdb made before the list's keys takes them when it is opened: the
// indexes are made and filled, and the side lists' counts start from what
// the lists hold. The keys of the version before (the surnames with their
// accents, the phones with their dashes) are taken away. Opened again,
// nothing is left to do.
TEST(ActualizarBd, UnaBaseAnteriorRecibeLasClavesAlAbrirse) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('1', 'Lucía', 'Gómez', '555-1'), "
      "('2', 'lucia', 'GOMEZ', '556'), ('3', 'Ana', 'GÓMEZ', '557'), ('4', 'Lucía', 'Gómez', '55 8')");
  base.Ejecutar(
      "INSERT INTO tblTurnos (id, fecha, posY, lugar, nombre) VALUES (1, '2025-06-17', 1, 2, 'a'), "
      "(2, '2025-06-17', 2, 2, 'b'), (3, '2025-06-17', 1, 3, 'c')");
  const char* nuevos[] = {
      "ixClientesOrden",    "ixClientesApellidoBuscable", "ixClientesTelCifras",  "ixTurnosLista",
      "trListasCuentaAlta", "trListasCuentaBaja",         "trListasCuentaCambio", "tblListasCuenta"};
  const char* viejos[] = {"ixClientesApellidoOrden", "ixClientesTelOrden"};
  base.Ejecutar(
      "DROP INDEX ixClientesOrden; DROP INDEX ixClientesApellidoBuscable; DROP INDEX ixClientesTelCifras; "
      "DROP INDEX ixTurnosLista; DROP TRIGGER trListasCuentaAlta; DROP TRIGGER trListasCuentaBaja; "
      "DROP TRIGGER trListasCuentaCambio; DROP TABLE tblListasCuenta;"
      "CREATE INDEX ixClientesApellidoOrden ON tblClientes (plegado(Apellido), clave_unocase(Nombre));"
      "CREATE INDEX ixClientesTelOrden ON tblClientes (substr(plegado(tel1), 1, 3), clave_unocase(Nombre));");
  // Written by the version before: no key, no count.
  base.Ejecutar("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('5', 'Ana', 'Gómez', '5-59')");
  base.Ejecutar("INSERT INTO tblTurnos (id, fecha, posY, lugar, nombre) VALUES (4, '2025-06-17', 3, 2, 'd')");
  const auto hay = [](const char* n) {
    return !FilasDe(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = '%1'").arg(n)).isEmpty();
  };
  for (const char* n : nuevos) EXPECT_FALSE(hay(n)) << n;
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    ASSERT_TRUE(base.Reabrir());
    EXPECT_TRUE(bd::conexion::Pendientes(bd::conexion::Crudo()).isEmpty());
    for (const char* n : nuevos) EXPECT_TRUE(hay(n)) << n;
    for (const char* n : viejos) EXPECT_FALSE(hay(n)) << n;
    EXPECT_EQ(FilasDe("SELECT lugar, cantidad FROM tblListasCuenta ORDER BY lugar"), (QStringList{"2|3", "3|1"}));
    // The keys of every row, those written before included: "gomez" finds
    // the surname with its ó or without, in any case, by first name; a
    // phone's digits find it written with a dash or a space.
    const struct {
      const char* tel;
      QStringList ids;
    } casos[] = {{"", {"3", "5", "2", "1", "4"}}, {"559", {"5"}}, {"558", {"4"}}, {"5", {"3", "5", "2", "1", "4"}}};
    for (const auto& c : casos) {
      QStringList ids;
      for (const busqueda::FilaCliente& f : busqueda::Clientes("", "gomez", c.tel).filas) ids << f.id;
      EXPECT_EQ(ids, c.ids) << c.tel;
    }
    EXPECT_EQ(FilasDe("PRAGMA integrity_check"), QStringList{"ok"});
  }
}

// What a version that folded each character alone (a letter stored as its
// base and a combining mark kept apart) wrote in the indexes for a text of
// plain letters and combining marks: its letters case-folded, each mark kept
// where it stands, in the order (clave_unocase, the UNOCASE collation) and
// in the searches' form (buscable) alike.
QString PlegadoSinComponer(const void* t, int n) {
  return QString::fromUtf8(static_cast<const char*>(t), n).toCaseFolded();
}
QString PlegadoSinComponer(sqlite3_value* v) {
  return PlegadoSinComponer(sqlite3_value_text(v), sqlite3_value_bytes(v));
}
void Blob(sqlite3_context* ctx, const QByteArray& b) {
  sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}
void ClaveSinComponer(sqlite3_context* ctx, int, sqlite3_value** v) {
  QByteArray k;
  for (QChar c : PlegadoSinComponer(v[0])) k.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  Blob(ctx, k + QByteArray(2, '\0') + k);
}
void BuscableSinComponer(sqlite3_context* ctx, int, sqlite3_value** v) { Blob(ctx, PlegadoSinComponer(v[0]).toUtf8()); }
int ColacionSinComponer(void*, int na, const void* a, int nb, const void* b) {
  const QString x = PlegadoSinComponer(a, na), y = PlegadoSinComponer(b, nb);
  return x == y ? 0 : (x < y ? -1 : 1);
}
void RegistrarPlegadoSinComponer(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  sqlite3_create_function(db, "clave_unocase", 1, flags, nullptr, &ClaveSinComponer, nullptr, nullptr);
  sqlite3_create_function(db, "buscable", 1, flags, nullptr, &BuscableSinComponer, nullptr, nullptr);
  sqlite3_create_collation_v2(db, "UNOCASE", SQLITE_UTF8, nullptr, &ColacionSinComponer, nullptr);
}

// The file closed to the program and opened on a connection of its own that
// writes the keys as that version folded them (nullptr when it does not
// open).
sqlite3* AbrirConPlegadoSinComponer(const BaseDatosPrueba& base) {
  bd::CerrarTodas();
  bd::conexion::Cerrar();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(base.RutaBd().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  bd::conexion::RegistrarFunciones(db);
  RegistrarPlegadoSinComponer(db);
  return db;
}

// A file whose keys a version that did not compose wrote takes them again,
// once, at its first start: the first names, surnames and ticket
// descriptions stored as a letter and a combining mark are then found by
// their plain letters, "n" still not finding "N" + U+0303. Opened again,
// nothing is left to do.
TEST(ActualizarBd, LasClavesDeUnPlegadoAnteriorSeRehacenUnaVezAlArrancar) {
  BaseDatosPrueba base;
  const QString marca = QStringLiteral("vPlegado%1").arg(bd::kVersionPlegado);
  {
    sqlite3* db = AbrirConPlegadoSinComponer(base);
    ASSERT_NE(db, nullptr);
    const QByteArray sql = QStringLiteral(
                               "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES "
                               "('1', 'Marti\u0301nez', 'Iva\u0301n', '600'), ('2', 'N\u0303usta', "
                               "'Marti\u0301nez', '601'), ('3', 'Nora', 'Ruiz', '602'), ('4', 'Ana', 'Gomez', '603'), "
                               "('5', 'A\u0301gata', 'Sol', '604'), ('6', 'Alba', 'Sol', '605');"
                               "INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio) VALUES "
                               "(1, 1, '2025-06-17', 2, 'Champu\u0301', 1, 6), (1, 2, '2025-06-17', 2, 'Corte', 1, 9);"
                               "DROP VIEW IF EXISTS %1;")
                               .arg(marca)
                               .toUtf8();
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Read with the program's folding, the file's keys are not the ones it
    // seeks, and its start has the step to take.
    bd::conexion::RegistrarFunciones(db);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STRNE(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    EXPECT_TRUE(bd::conexion::Pendientes(db).contains("60_zzz_plegado.sql"));
    sqlite3_close(db);
  }
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    // A start: the file brought up to date, then opened.
    const PuestaAlDia::Resultado r = PuestaAlDia::Actualizar(base.RutaBd());
    ASSERT_TRUE(r.abierta);
    ASSERT_FALSE(r.fallo.has_value()) << r.fallo->archivo.toStdString() << ": " << r.fallo->detalle.toStdString();
    ASSERT_TRUE(base.Reabrir());
    FuncSql::CargarIdioma();
    EXPECT_TRUE(PuestaAlDia::Mirar(base.RutaBd()).pendientes.isEmpty());
    EXPECT_EQ(FilasDe("SELECT name FROM sqlite_master WHERE name LIKE 'vPlegado%'"), QStringList{marca});
    // Walked on keys that are not the ones they seek, the lists would not
    // end: checked first.
    ASSERT_EQ(FilasDe("PRAGMA integrity_check"), QStringList{"ok"});
    const struct {
      const char *nombre, *apellido;
      QStringList ids;
    } casos[] = {{"martinez", "", {"1"}}, {"", "martinez", {"2"}}, {"", "ivan", {"1"}},
                 {"n", "", {"3"}},        {"ñ", "", {"2"}},        {"", "", {"5", "6", "4", "1", "3", "2"}}};
    for (const auto& c : casos) {
      QStringList ids;
      for (const busqueda::FilaCliente& f :
           busqueda::Clientes(QString::fromUtf8(c.nombre), QString::fromUtf8(c.apellido), "").filas)
        ids << f.id;
      EXPECT_EQ(ids, c.ids) << c.nombre << "|" << c.apellido;
    }
    EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Nombre", "martinez"), 1);
    EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Nombre", "agata"), 1);
    EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Nombre", "n"), 1);
    EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Apellido", "martinez"), 1);
    EXPECT_EQ(Catalogo::BuscarVentas("champu", 0).filas.size(), 1u);
  }
}

// Keys a copy that folds another way wrote into a file already brought up
// to date (its mark there): the searches still end, the walk over an item's
// descriptions stopping at the first key out of order instead of finding it
// again without end; the error log says so and the file takes the rebuild
// of its keys at the next start.
TEST(ActualizarBd, UnaClaveDeOtroPlegadoNoDejaSinFinLaBusqueda) {
  BaseDatosPrueba base;
  {
    sqlite3* db = AbrirConPlegadoSinComponer(base);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES "
                     "('1', 'Nora', 'Ruiz', '600'), ('2', 'N\u0303usta', 'Marti\u0301nez', '601'), "
                     "('3', 'O\u0301scar', 'Sol', '602'), ('4', 'Pia', 'Sol', '603');"
                     "INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio) VALUES "
                     "(1, 1, '2025-06-17', 2, 'Champu\u0301', 1, 6), (1, 2, '2025-06-17', 2, 'Champu seco', 1, 9),"
                     "(1, 3, '2025-06-17', 2, 'Corte', 1, 9);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_TRUE(bd::conexion::Abrir(base.RutaBd()));
  FuncSql::CargarIdioma();
  for (const char* nombre : {"", "n", "o", "p"}) busqueda::Clientes(QString::fromUtf8(nombre), "", "", nullptr, 10);
  Catalogo::BuscarVentas("champu", 0);
  EXPECT_TRUE(bd::conexion::Pendientes(bd::conexion::Crudo()).contains("60_zzz_plegado.sql"));
}

// A file of the version before: the keys of its rows written as that
// version folded them (`sql`, on a connection that folds so), its mark of
// the folding taken away.
void EscribirConPlegadoSinComponer(const BaseDatosPrueba& base, const QString& sql) {
  sqlite3* db = AbrirConPlegadoSinComponer(base);
  ASSERT_NE(db, nullptr);
  const QByteArray todo = (sql + QStringLiteral(";DROP VIEW IF EXISTS vPlegado%1;").arg(bd::kVersionPlegado)).toUtf8();
  EXPECT_EQ(sqlite3_exec(db, todo.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The indexes `hacer` rebuilds in the file, on a connection of its own, as
// the engine's authorizer sees each rebuild asked for, sorted.
QStringList IndicesRehechosPor(const BaseDatosPrueba& base, const std::function<void(sqlite3*)>& hacer) {
  bd::CerrarTodas();
  bd::conexion::Cerrar();
  sqlite3* db = bd::conexion::AbrirPropia(base.RutaBd());
  if (!db) {
    ADD_FAILURE() << "no abre";
    return {};
  }
  QStringList r;
  sqlite3_set_authorizer(
      db,
      [](void* p, int accion, const char* indice, const char*, const char*, const char*) {
        if (accion == SQLITE_REINDEX) static_cast<QStringList*>(p)->append(QString::fromUtf8(indice));
        return SQLITE_OK;
      },
      &r);
  hacer(db);
  sqlite3_close_v2(db);
  r.sort();
  return r;
}

// The indexes the update rebuilds in the file; its failure fails the test.
QStringList IndicesRehechos(const BaseDatosPrueba& base) {
  return IndicesRehechosPor(base, [](sqlite3* db) {
    const auto fallo = bd::conexion::Actualizar(db);
    EXPECT_FALSE(fallo.has_value()) << fallo->Texto().toStdString();
  });
}

// One case of the rebuild: the rows of a file of the version before and
// the indexes its start rebuilds, sorted.
struct CasoDeRehechos {
  const char* caso;
  QString sql;
  QStringList rehechos;
};

// Each case on a file of its own written as the version before folded
// (`comun`, then the case's rows): its start rebuilds those indexes and no
// other, leaves no step pending, and every index is whole afterwards.
void ComprobarRehechos(const char* comun, std::initializer_list<CasoDeRehechos> casos) {
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    BaseDatosPrueba base;
    EscribirConPlegadoSinComponer(base, QString::fromUtf8(comun) + c.sql);
    EXPECT_EQ(IndicesRehechos(base), c.rehechos);
    EXPECT_TRUE(PuestaAlDia::Mirar(base.RutaBd()).pendientes.isEmpty());
    ASSERT_TRUE(base.Reabrir());
    EXPECT_EQ(FilasDe("PRAGMA integrity_check"), QStringList{"ok"});
  }
}

// A file of the version before whose texts hold no combining mark (most
// files: letters with their accents typed as one character, ñ, digits, empty
// and missing values) holds the keys this version makes: its start reads
// them and rebuilds none, and the file is then marked and whole.
TEST(ActualizarBd, SinMarcasCombinadasNoSeRehaceNingunaClave) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('1', 'Martínez', 'Ñandú', '600'), "
      "('2', 'Ágata', NULL, 601), ('3', 'ANA', '', '(0) 602'), ('4', 'Nora', 'Ruiz', NULL);"
      "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'José', 'Pepé');"
      "INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio, Emp) VALUES "
      "(1, 1, '2025-06-17', 2, 'Champú', 1, 6, 'Pepé'), (1, 2, '2025-06-17', 2, 'Corte', 1, 9, 'Pepé');"
      "DROP VIEW vPlegado2;");
  EXPECT_EQ(IndicesRehechos(base), QStringList{});
  EXPECT_TRUE(PuestaAlDia::Mirar(base.RutaBd()).pendientes.isEmpty());
  ASSERT_TRUE(base.Reabrir());
  EXPECT_EQ(FilasDe("PRAGMA integrity_check"), QStringList{"ok"});
}

// A file of the version before with one text of a combining mark, in one
// column or another, written as that version folded it: its start rebuilds
// the indexes that hold that column's texts by the folding, and those
// alone, and leaves every index whole.
TEST(ActualizarBd, UnTextoConMarcaCombinadaRehaceSoloLasClavesQueLoGuardan) {
  const char* clientes =
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('1', 'Marta', 'Ruiz', '600'), "
      "('2', 'Martina', 'Sol', '601'), ('3', 'Martinu', 'Paz', '602');"
      "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Jose', 'Pepe');"
      "INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio, Emp) VALUES "
      "(1, 1, '2025-06-17', 2, 'Corte', 1, 9, 'Pepe');";
  ComprobarRehechos(
      clientes,
      {
          {"tblClientes.Nombre",
           QStringLiteral("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('4', 'Marti\u0301nez', 'Gil', "
                          "'603')"),
           {"ixClientesApellidoBuscable", "ixClientesNombre", "ixClientesOrden", "ixClientesTelCifras"}},
          {"tblClientes.Apellido",
           QStringLiteral("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('4', 'Ivan', 'Iva\u0301n', "
                          "'603')"),
           {"ixClientesApellido", "ixClientesApellidoBuscable"}},
          {"tblFact.Descrip",
           QStringLiteral("INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio, Emp) VALUES "
                          "(1, 2, '2025-06-17', 2, 'Champu\u0301', 1, 6, 'Pepe')"),
           {"ixFactDescripClave", "ixFactDescripPrecio"}},
          {"tblFact.Emp",
           QStringLiteral("INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('2', 'Rene', 'Rene\u0301');"
                          "INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio, Emp) VALUES "
                          "(1, 2, '2025-06-17', 2, 'Corte', 1, 9, 'Rene\u0301')"),
           {"ixFactEmp", "sqlite_autoindex_tblEmpleados_2"}},
      });
}

// An index added to the schema later is one of the folding's by the same
// rule, found from its statement: an expression in the UNOCASE order (every
// column it names read), a partial index whose condition compares texts
// (the columns of its condition), a quoted name, a call of the folding on a
// constant (rebuilt whatever the rows hold).
TEST(ActualizarBd, UnIndiceNuevoDelPlegadoSeRehacePorLaMismaRegla) {
  const char* indices =
      "CREATE INDEX ixPruebaMinusculas ON tblClientes (lower(Nombre) COLLATE UNOCASE, tel1);"
      "CREATE INDEX \"ix Prueba Parcial\" ON tblClientes (tel2 COLLATE BINARY) WHERE \"Apellido\" > 'M';"
      "CREATE INDEX ixPruebaConstante ON tblFact (Item, buscable('Ñ'));"
      "CREATE INDEX ixPruebaPlegado ON tblFact (fecha, [Emp] COLLATE BINARY, plegado(  Emp ));"
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('1', 'Marta', 'Ruiz', '600');";
  ComprobarRehechos(
      indices,
      {
          {"sin marcas", QStringLiteral("UPDATE tblClientes SET tel1 = '601'"), {"ixPruebaConstante"}},
          {"tblClientes.Nombre",
           QStringLiteral("UPDATE tblClientes SET Nombre = 'Marti\u0301nez'"),
           {"ixClientesApellidoBuscable", "ixClientesNombre", "ixClientesOrden", "ixClientesTelCifras",
            "ixPruebaConstante", "ixPruebaMinusculas"}},
          {"tblClientes.Apellido",
           QStringLiteral("UPDATE tblClientes SET Apellido = 'Iva\u0301n'"),
           {"ix Prueba Parcial", "ixClientesApellido", "ixClientesApellidoBuscable", "ixPruebaConstante"}},
          {"tblFact.Emp",
           QStringLiteral("INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio, Emp) VALUES "
                          "(1, 1, '2025-06-17', 2, 'Corte', 1, 9, 'Rene\u0301')"),
           {"ixFactEmp", "ixPruebaConstante", "ixPruebaPlegado"}},
      });
}

// A file whose keys a later version of the folding made (its mark
// vPlegado<later> in it), started by this older copy: what that version
// folds otherwise is not known here, so every index of the folding is
// rebuilt, those on a column of the UNOCASE order (as the engine's own
// REINDEX UNOCASE finds them) and those on a call of the folding's
// functions.
TEST(ActualizarBd, UnaBaseDeUnPlegadoPosteriorRehaceTodasLasClavesDelPlegado) {
  BaseDatosPrueba base;
  QStringList esperados = IndicesRehechosPor(
      base, [](sqlite3* db) { EXPECT_EQ(sqlite3_exec(db, "REINDEX UNOCASE", nullptr, nullptr, nullptr), SQLITE_OK); });
  esperados << "ixClientesApellidoBuscable"
            << "ixClientesOrden"
            << "ixClientesTelCifras"
            << "ixFactDescripClave"
            << "ixFactDescripPrecio";
  ASSERT_GT(esperados.size(), 5);
  esperados.sort();
  ASSERT_TRUE(base.Reabrir());
  base.Ejecutar(QStringLiteral("DROP VIEW vPlegado%1; CREATE VIEW vPlegado%2 AS SELECT %2 AS version;")
                    .arg(bd::kVersionPlegado)
                    .arg(bd::kVersionPlegado + 1));
  EXPECT_EQ(IndicesRehechos(base), esperados);
}

// One first name stored as a letter and a combining mark among plain ones,
// in a file of the version before: after the start the desk finds it by its
// plain letters and the list has it where its letters put it, before
// "Martinu" (the version before put the mark after every letter).
TEST(ActualizarBd, UnNombreConMarcaCombinadaSeEncuentraYSeOrdenaTrasElArranque) {
  BaseDatosPrueba base;
  EscribirConPlegadoSinComponer(
      base, QStringLiteral("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('1', 'Marta', 'Ruiz', '600'), "
                           "('2', 'Martinu', 'Sol', '601'), ('3', 'Marti\u0301nez', 'Paz', '602'), "
                           "('4', 'Martina', 'Gil', '603'), ('5', 'Nora', 'Ruiz', '604')"));
  const PuestaAlDia::Resultado r = PuestaAlDia::Actualizar(base.RutaBd());
  ASSERT_TRUE(r.abierta);
  ASSERT_FALSE(r.fallo.has_value()) << r.fallo->Texto().toStdString();
  ASSERT_TRUE(base.Reabrir());
  FuncSql::CargarIdioma();
  ASSERT_EQ(FilasDe("PRAGMA integrity_check"), QStringList{"ok"});
  const auto ids = [](const char* nombre) {
    QStringList r;
    for (const busqueda::FilaCliente& f : busqueda::Clientes(QString::fromUtf8(nombre), "", "").filas) r << f.id;
    return r;
  };
  EXPECT_EQ(ids("martinez"), QStringList{"3"});
  EXPECT_EQ(ids("marti"), (QStringList{"4", "3", "2"}));
  EXPECT_EQ(ids(""), (QStringList{"1", "4", "3", "2", "5"}));
  EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Nombre", "martinez"), 1);
}

// A start killed while it rebuilds the keys (two indexes rebuilt, their
// pages in the file's log, the transaction open) leaves the file as it was:
// the next start finds the step still to take, takes it whole, and the name
// is found.
TEST(ActualizarBd, UnArranqueMatadoAlRehacerLasClavesLoTerminaElSiguiente) {
  BaseDatosPrueba base;
  EscribirConPlegadoSinComponer(
      base, QStringLiteral("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('1', 'Marti\u0301nez', "
                           "'Iva\u0301n', '600'), ('2', 'Nora', 'Ruiz', '601');"
                           "INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip, CantComp, Precio) VALUES "
                           "(1, 1, '2025-06-17', 2, 'Champu\u0301', 1, 6)"));
  bd::CerrarTodas();
  bd::conexion::Cerrar();
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    sqlite3* db = bd::conexion::AbrirPropia(base.RutaBd());
    if (!db) ::_exit(2);
    // A cache of a few pages: what is rebuilt goes to the log before the
    // commit.
    sqlite3_exec(db, "PRAGMA cache_size = 2", nullptr, nullptr, nullptr);
    static int rehechos = 0;
    sqlite3_set_authorizer(
        db,
        [](void*, int accion, const char*, const char*, const char*, const char*) {
          if (accion == SQLITE_REINDEX && ++rehechos == 3) ::raise(SIGKILL);
          return SQLITE_OK;
        },
        nullptr);
    bd::conexion::Actualizar(db);
    ::_exit(3);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
  // What was rebuilt went to the log, never committed.
  EXPECT_GT(QFileInfo(base.RutaBd() + QStringLiteral("-wal")).size(), 0);
  EXPECT_EQ(PuestaAlDia::Mirar(base.RutaBd()).pendientes, QStringList{"60_zzz_plegado.sql"});
  const PuestaAlDia::Resultado r = PuestaAlDia::Actualizar(base.RutaBd());
  ASSERT_FALSE(r.fallo.has_value()) << r.fallo->Texto().toStdString();
  EXPECT_TRUE(PuestaAlDia::Mirar(base.RutaBd()).pendientes.isEmpty());
  ASSERT_TRUE(base.Reabrir());
  FuncSql::CargarIdioma();
  ASSERT_EQ(FilasDe("PRAGMA integrity_check"), QStringList{"ok"});
  QStringList ids;
  for (const busqueda::FilaCliente& f : busqueda::Clientes("martinez", "", "").filas) ids << f.id;
  EXPECT_EQ(ids, QStringList{"1"});
  EXPECT_EQ(Catalogo::BuscarVentas("champu", 0).filas.size(), 1u);
}

// The one test of a text the folding composes gives the same answer on its
// characters (the folding) and on its stored bytes (the client search's
// reader, the start's check), for every character, and componible(x) says
// it in SQL: 0 for NULL, a number or a text of none.
TEST(ActualizarBd, UnTextoComponibleLoEsEnSusBytesYEnSql) {
  for (char32_t u = 1; u < 0x110000; ++u) {
    if (u >= 0xD800 && u < 0xE000) continue;
    QString t = QStringLiteral("a");
    t += QStringView(QChar::fromUcs4(u));
    t += QLatin1Char('b');
    ASSERT_EQ(bd::Componible(QStringView(t)), bd::Componible(QByteArrayView(t.toUtf8()))) << unsigned(u);
    ASSERT_EQ(bd::Componible(QStringView(t)), u >= bd::kPrimeraMarca) << unsigned(u);
  }
  BaseDatosPrueba base;
  EXPECT_EQ(FilasDe(QStringLiteral("SELECT componible(NULL), componible(12), componible(1.5), componible('Martínez'), "
                                   "componible('Marti\u0301nez'), componible(CAST('Ñandú' AS BLOB)), "
                                   "componible(CAST('N\u0303u' AS BLOB)), componible('\u02FF'), componible('')")),
            QStringList{"0|0|0|0|1|0|1|0|0"});
}

// The folding's version changes with what the folding gives and names the
// view that marks a file whose keys were made with it. The fingerprint of
// each version is that of its keys of every character of the first plane
// and of each letter followed by each combining mark (the toolkit's Unicode
// tables are part of it): a change of the folding that leaves the version as
// it was fails here, and so does a new version that folds as the one before.
TEST(ActualizarBd, LaVersionDelPlegadoCambiaConElYNombraSuMarca) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  QString anterior;
  const auto agregar = [&](const QString& t) {
    h.addData(bd::ClaveOrden(t));
    h.addData(QByteArrayView("\xff", 1));
    h.addData(bd::Buscable(t).toUtf8());
    const char orden = char('1' + bd::CompararTexto(anterior, t));
    h.addData(QByteArrayView(&orden, 1));
    anterior = t;
  };
  for (char32_t u = 0; u < 0x10000; ++u)
    if (!QChar::isSurrogate(u)) agregar(QString(QChar(char16_t(u))));
  const QString letras = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZñÑ");
  for (QChar l : letras)
    for (char16_t m = 0x300; m < 0x370; ++m) agregar(QString(l) + QChar(m));
  const QByteArray huella = h.result().toHex().left(16);
  const std::map<int, QByteArray> huellas = {
      {1, "899f13c3982427eb"},  // each character folded alone
      {2, "d6c11a242d4ab75c"},  // a letter and its combining marks composed first
  };
  EXPECT_EQ(huellas.rbegin()->first, bd::kVersionPlegado);
  EXPECT_EQ(huella, huellas.rbegin()->second)
      << "the folding changed: raise bd::kVersionPlegado and the marker view of db/60_zzz_plegado.sql, and add this "
         "fingerprint for it";
  for (const auto& [version, otra] : huellas) {
    if (version != huellas.rbegin()->first) {
      EXPECT_NE(otra, huellas.rbegin()->second) << version;
    }
  }

  // The shipped file is marked with this version alone; without the mark it
  // takes the step that rebuilds the keys.
  BaseDatosPrueba base;
  const QString marca = QStringLiteral("vPlegado%1").arg(bd::kVersionPlegado);
  EXPECT_EQ(FilasDe("SELECT name FROM sqlite_master WHERE name LIKE 'vPlegado%'"), QStringList{marca});
  EXPECT_TRUE(PuestaAlDia::Mirar(base.RutaBd()).pendientes.isEmpty());
  base.Ejecutar("DROP VIEW " + marca);
  EXPECT_EQ(PuestaAlDia::Mirar(base.RutaBd()).pendientes, QStringList{"60_zzz_plegado.sql"});
}

// A file that lost the keys the list walks (dropped by hand while the
// program had it open) still answers every search, slower, with the same
// clients in the same order; the error log names the missing key.
TEST_F(Busqueda, SinSusClavesLaBusquedaContestaIgual) {
  const char* casos[][3] = {{"mar", "", ""}, {"", "pér", ""}, {"ma", "pé", "5"}, {"", "", "555-1"}};
  std::vector<QStringList> antes;
  for (auto& c : casos) antes.push_back(Ids(c[0], c[1], c[2]));
  bd::CerrarTodas();
  bd::conexion::Cerrar();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(base_.RutaBd().toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "DROP INDEX ixClientesOrden; DROP INDEX ixClientesApellidoBuscable; "
                           "DROP INDEX ixClientesTelCifras;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_TRUE(bd::conexion::Abrir(base_.RutaBd()));
  for (size_t i = 0; i < std::size(casos); ++i)
    EXPECT_EQ(Ids(casos[i][0], casos[i][1], casos[i][2]), antes[i]) << casos[i][0] << "|" << casos[i][1];
}

// A run of clients is sought through its index in first-name order: no
// statement of a search sorts rows or walks the table.
TEST_F(Busqueda, CadaSentenciaBuscaEnSuIndiceSinOrdenar) {
  const char* casos[][3] = {{"mar", "", ""}, {"", "g", ""}, {"ma", "pé", "5"}, {"", "", "55"}, {"", "", "555-1"}};
  for (auto& c : casos) {
    // The first page, and the next from its last client.
    const std::vector<busqueda::FilaCliente> primera = busqueda::Clientes(c[0], c[1], c[2], nullptr, 1).filas;
    ASSERT_FALSE(primera.empty()) << c[0] << "|" << c[1] << "|" << c[2];
    const busqueda::Marca m{primera.back().nombre, primera.back().fila};
    std::vector<busqueda::Consulta> qs = busqueda::ConsultasClientes(c[0], c[1], c[2]);
    for (busqueda::Consulta& q : busqueda::ConsultasClientes(c[0], c[1], c[2], &m)) qs.push_back(std::move(q));
    for (const busqueda::Consulta& q : qs) {
      sqlite3_stmt* st = nullptr;
      const QByteArray sql = "EXPLAIN QUERY PLAN " + q.sql.toUtf8();
      ASSERT_EQ(sqlite3_prepare_v2(bd::conexion::Crudo(), sql.constData(), -1, &st, nullptr), SQLITE_OK)
          << sql.constData();
      while (sqlite3_step(st) == SQLITE_ROW) {
        const QString paso = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        EXPECT_TRUE(paso.startsWith("SEARCH") && !paso.contains("TEMP B-TREE"))
            << paso.toStdString() << " | " << q.sql.toStdString();
      }
      sqlite3_finalize(st);
    }
  }
}

}  // namespace
