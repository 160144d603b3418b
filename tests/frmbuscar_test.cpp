// The advanced search from the record form: the criterion only from its
// picker, the key a beginning (its wildcard characters taken literally),
// the counter ending at the hits, tblIndex made with the master table's
// columns and types, the record form stepping through the hits after
// accept and through the whole table after back, and accept without hits
// answered by frame 21.
#include "records/frmbuscar.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTest>

#include "core/frmmsgbox.h"
#include "core/funcsql_edicion.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "records/buscar.h"
#include "records/frmcli.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/registros_prueba.h"

namespace {

class BusquedaAvanzadaVentana : public VentanaDeRegistros {
 protected:
  void SetUp() override {
    VentanaDeRegistros::SetUp();
    base_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance) VALUES "
        "('1', 'Ana', 'Pérez', '555', 0), ('2', 'Berta', 'Anaya', '556', 0), ('3', 'ANALÍA', 'Gómez', '123', 1.5),"
        "('4', 'Susana', 'Ruiz', '557', 0), ('5', 'An%a', 'Díaz', '558', 0), ('10', 'Ana', 'Sol', '777', 0);");
    frmCli::RegistrarRespuestas();
    PilaVentanas::MostrarForm(*frmCli::PrepararDesdeMenu(17));
    ASSERT_EQ(Arriba(), "frmCli");
    Cli().SFBotonera->Enviar(frmCli::Orden::kBuscar);
    ASSERT_EQ(Arriba(), "frmBuscar");
  }
  static frmCli& Cli() { return plataforma::Ventana<frmCli>(); }
  static frmBuscar& B() { return plataforma::Ventana<frmBuscar>(); }
  static void Cmd(const char* c) { B().SFBotonera->Enviar(c); }
  static QString Id() { return FuncControls::TextoCaja(Cli().Text1(0)); }
  // The ids the record form steps through, from the first.
  static QStringList Recorrido() {
    QStringList ids{Id()};
    for (int i = 0; i < 10; ++i) {
      Cli().SFBotonera->Enviar(frmCli::Orden::kSiguiente);
      if (Id() == ids.back()) break;
      ids << Id();
    }
    return ids;
  }
  void Buscar(const char* criterio, const char* clave) {
    B().Text1(0)->setText(QString::fromUtf8(criterio));
    B().Text1(1)->setText(QString::fromUtf8(clave));
    Cmd(frmBuscar::Orden::kBuscar);
  }
};

TEST_F(BusquedaAvanzadaVentana, LaClaveEsUnComienzoYElRegistroRecorreLosHallados) {
  ASSERT_TRUE(EsperarHasta([] { return !B().SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(B().SFBotonera->GetVariable("enables"), "1,0,1,1");
  EXPECT_EQ(B().Label1(3)->text(), "0");
  // A key in the criterion box opens the criteria picker instead.
  B().Text1(0)->setFocus();
  QTest::keyClick(B().Text1(0), Qt::Key_N);
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(B().Text1(0)->text(), "");
  PilaVentanas::CerrarForm(*PilaVentanas::VentanaActiva());

  Buscar("Nombre", "ana");
  EXPECT_EQ(B().Label1(3)->text(), "3");
  GuardarCaptura(&B(), "busqueda_avanzada");
  // The scratch table has the clients' columns, types and text order.
  EXPECT_EQ(Uno("SELECT group_concat(name || ' ' || type, ',') FROM pragma_table_info('tblIndex')"),
            Uno("SELECT group_concat(name || ' ' || type, ',') FROM pragma_table_info('tblClientes')"));
  EXPECT_EQ(Uno("SELECT count(*) FROM tblIndex WHERE Nombre = 'ana'"), "2");
  Cmd(frmBuscar::Orden::kVer);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Recorrido(), (QStringList{"1", "10", "3"}));

  // Back from a new search: the whole table again.
  Cli().SFBotonera->Enviar(frmCli::Orden::kBuscar);
  Buscar("Apellido", "ana");
  EXPECT_EQ(B().Label1(3)->text(), "1");
  Cmd(frmBuscar::Orden::kSalir);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Recorrido(), (QStringList{"1", "10", "2", "3", "4", "5"}));
}

TEST_F(BusquedaAvanzadaVentana, SinHalladosAceptarMuestraElMarco21) {
  // Before any search.
  Cmd(frmBuscar::Orden::kVer);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameSinRegistros);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmBuscar");
  // Wildcards in the key are letters: "%" finds only what begins with "%".
  Buscar("Nombre", "%");
  EXPECT_EQ(B().Label1(3)->text(), "0");
  // A numeric column in its text form; a key that only appears later is no
  // beginning.
  Buscar("ID Cliente", "1");
  EXPECT_EQ(B().Label1(3)->text(), "2");
  Buscar("Teléfono Casa", "23");
  EXPECT_EQ(B().Label1(3)->text(), "0");
  // No criterion: a search that cannot run finds nothing.
  Buscar("", "a");
  EXPECT_EQ(B().Label1(3)->text(), "0");
  Cmd(frmBuscar::Orden::kVer);
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameSinRegistros);
}

TEST(BusquedaAvanzadaDatos, SoloLasTablasYColumnasDeLosCriterios) {
  BaseDatosPrueba base;
  FuncSql::CargarIdioma();
  EXPECT_EQ(BusquedaAvanzada::TablaCriterios("tblEmpleados"), "tblCamposEmpleados");
  EXPECT_EQ(BusquedaAvanzada::TablaCriterios("tblIdioma"), "");
  EXPECT_EQ(BusquedaAvanzada::CampoDeCriterio("tblClientes", "Teléfono Casa"), "tel1");
  EXPECT_EQ(BusquedaAvanzada::CampoDeCriterio("tblClientes", "Nombre' OR 1=1 --"), "");
  EXPECT_EQ(BusquedaAvanzada::CampoDeCriterio("sqlite_master", "Nombre"), "");
  base.Ejecutar("UPDATE tblCamposClientes SET Libre = 'x; DROP TABLE tblClientes' WHERE Nro = 1");
  EXPECT_EQ(BusquedaAvanzada::CampoDeCriterio("tblClientes", "Nombre"), "");
  EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Nombre", "a"), 0);
  EXPECT_EQ(BusquedaAvanzada::Buscar("sqlite_master", "Nombre", "a"), 0);
}

// The scratch tables a connection of its own finds in the file.
int TablasIndiceEnElArchivo(const QString& ruta) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'tblIndex%'", -1, &st, nullptr);
  const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}

// The hits are kept on the program's connection: the file is not written
// (no copy of the rows in it, which another connection would see), an older
// file's copy is dropped, and the record form steps through the same hits in
// the same order (ids in the table's text order) for every kind of key; a
// name is found as the desk's keyboard types it, without accents.
TEST(BusquedaAvanzadaDatos, LosHalladosNoSeEscribenEnElArchivoYSeRecorrenPorId) {
  BaseDatosPrueba base;
  FuncSql::CargarIdioma();
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, tel3, Balance) VALUES "
      "('9', 'Marta', 'Ruiz', '555-2472', '', 0), ('10', 'mario', 'Sol', '556', '535-2472', 2),"
      "('100', 'Ana', 'Mar', '557', '(535) 247 2', 0), ('2', 'MARÍA', 'Paz', NULL, '5352', 0),"
      "('35', 'Ñandú', 'Gómez', '123', '', 1.5), ('4', 'Mar_a', 'Díaz', '558', '', 0),"
      "('36', 'N\u0303usta', 'Marti\u0301nez', '700', '', 0), ('37', 'Mari\u0301a', 'Ruiz', '701', '', 0);"
      "CREATE TABLE tblIndex (id TEXT, Nombre TEXT);"
      "INSERT INTO tblIndex VALUES ('77', 'de una búsqueda de antes');");
  const struct {
    const char *criterio, *clave;
    QStringList ids;
  } casos[] = {
      {"Nombre", "mar", {"10", "2", "37", "4", "9"}},
      {"Nombre", "MARÍ", {"10", "2", "37"}},  // accents aside, typed either way, stored either way
      {"Nombre", "maria", {"2", "37"}},
      {"Nombre", "mar_", {"4"}},
      {"Nombre", "ñ", {"35", "36"}},
      {"Nombre", "n", {}},  // ñ is a letter of its own
      {"Apellido", "gomez", {"35"}},
      {"Apellido", "martinez", {"36"}},
      {"Nombre", "x", {}},
      {"Apellido", "", {"10", "100", "2", "35", "36", "37", "4", "9"}},
      {"Teléfono Casa", "55", {"10", "100", "4", "9"}},
      // A phone by its digits, however it was written.
      {"Teléfono Casa", "5552472", {"9"}},
      {"Teléfono Celular", "5352472", {"10", "100"}},
      {"Teléfono Celular", "535-24", {"10", "100"}},
      {"Teléfono Celular", "352", {}},
      {"ID Cliente", "1", {"10", "100"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.criterio) + " / " + c.clave);
    EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", QString::fromUtf8(c.criterio), QString::fromUtf8(c.clave)),
              c.ids.size());
    FuncSql::LeerTabla(QLatin1String(BusquedaAvanzada::kTablaIndice));
    QStringList recorridos{IdEdicion};
    for (FuncSql::MoverRegistro(1); IdEdicion != recorridos.back(); FuncSql::MoverRegistro(1)) recorridos << IdEdicion;
    if (c.ids.isEmpty()) recorridos.removeAll(QString());
    EXPECT_EQ(recorridos, c.ids);
    // Another connection to the file sees no tblIndex at all.
    EXPECT_EQ(TablasIndiceEnElArchivo(base.RutaBd()), 0);
  }
  // The record on screen is the hit's whole row, as the table holds it now.
  BusquedaAvanzada::Buscar("tblClientes", "Nombre", "mario");
  FuncSql::LeerTabla(QLatin1String(BusquedaAvanzada::kTablaIndice));
  base.Ejecutar("UPDATE tblClientes SET Apellido = 'Luna' WHERE id = '10'");
  const FuncSql::Registro r = FuncSql::LeerRegistro();
  EXPECT_EQ(r.columnas, bd::Columnas("tblClientes"));
  EXPECT_EQ(r.Valor("Apellido"), "Luna");
}

// More hits than a view names one by one are told by the row numbers kept
// in memory: the record form still steps through them in id order, and a
// search after it with a few hits shows those alone.
TEST(BusquedaAvanzadaDatos, MuchosHalladosSeRecorrenIgualQuePocos) {
  BaseDatosPrueba base;
  FuncSql::CargarIdioma();
  const int muchos = BusquedaAvanzada::kHalladosPorNumero + 5;
  base.Ejecutar(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO tblClientes (id, Nombre, Apellido, tel3) "
                               "SELECT printf('z%05d', %1 - i), 'Zoe', 'Paz', printf('600-%04d', i) FROM n")
                    .arg(muchos));
  const auto primeros = [] {
    FuncSql::LeerTabla(QLatin1String(BusquedaAvanzada::kTablaIndice));
    QStringList r{IdEdicion};
    for (int k = 0; k < 2; ++k) {
      FuncSql::MoverRegistro(1);
      r << IdEdicion;
    }
    return r;
  };
  EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Nombre", "zoe"), muchos);
  EXPECT_EQ(primeros(), (QStringList{"z00000", "z00001", "z00002"}));
  EXPECT_EQ(BusquedaAvanzada::Buscar("tblClientes", "Teléfono Celular", "6000012"), 1);
  const QString uno = QStringLiteral("z%1").arg(muchos - 12, 5, 10, QChar('0'));
  EXPECT_EQ(primeros(), (QStringList{uno, uno, uno}));
}

}  // namespace
