// The category lists' save: the table replaced by the list in its order, ids
// from the list's base, the employees' column the kind depends on reset, the
// text stored as typed, and a save that fails half way leaving the table as
// it was; the settings' data side: what is read, the interval snapping, the
// folder comparison and the save with its password rules.
#include "records/categorias.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "appointments/globales.h"
#include "core/clave.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "records/panel.h"
#include "tests/support/basedatos.h"

namespace {

using Categorias::Clase;

class ListasCategorias : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    TextoVacio = "-";
    Sembrar();
  }
  void Sembrar() {
    base_.Ejecutar(
        "DELETE FROM tblCatsServ; DELETE FROM tblCatsProd; DELETE FROM tblCatsEmp; DELETE FROM tblEmpleados;"
        "UPDATE tblConfig SET valorN = 100 WHERE Ref = 'prcatsserv';"
        "UPDATE tblConfig SET valorN = 200 WHERE Ref = 'prcatsprod';"
        "UPDATE tblConfig SET valorN = 300 WHERE Ref = 'prcatsemp';"
        "INSERT INTO tblCatsServ (id, Descripcion) VALUES (5, 'Viejo');"
        "INSERT INTO tblCatsProd (id, Descripcion) VALUES (7, 'Champú');"
        "INSERT INTO tblEmpleados (id, Nombre, nick, servdisp, certif) VALUES ('1', 'Ana', 'Ani', 'Color', "
        "'Colorista');"
        "INSERT INTO tblEmpleados (id, Nombre, nick, servdisp, certif) VALUES ('2', 'Bea', 'Bea', 'Corte', 'Barbero');"
        "DELETE FROM tblServDisp; DELETE FROM tblCertEmp;"
        "INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'peinado'), ('1', 'Viejo'), ('2', 'Viejo');"
        "INSERT INTO tblCertEmp (idemp, certemp) VALUES ('1', 'Colorista'), ('2', 'L''Oréal');");
  }
  static QString Uno(const QString& sql) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(sql).Texto();
  }
  static QString Tabla(const char* t) {
    return Uno(QStringLiteral("SELECT group_concat(id || ':' || Descripcion, '|') FROM (SELECT * FROM %1 ORDER BY id)")
                   .arg(QLatin1String(t)));
  }
  static QString Columnas() { return Uno("SELECT group_concat(servdisp || '/' || certif, '|') FROM tblEmpleados"); }
  static QString Listas() {
    return Uno(
        "SELECT (SELECT group_concat(idemp || ':' || catserv) FROM tblServDisp) || ' / ' || "
        "(SELECT group_concat(idemp || ':' || certemp) FROM tblCertEmp)");
  }
  BaseDatosPrueba base_;
};

TEST_F(ListasCategorias, CadaClaseReemplazaSuTablaDesdeSuBaseYVaciaSuColumna) {
  struct Caso {
    Clase clase;
    const char* tabla;
    const char* filas;
    const char* columnas;
    const char* listas;
  } casos[] = {
      // Descriptions keep their text, apostrophes and repeats included, each
      // under the id of its own position; the employees' column of the kind
      // is emptied and their lists stay as they were.
      {Clase::Servicios, "tblCatsServ", "101:Peinado|102:L'Oréal|103:|104:Peinado", "-/Colorista|-/Barbero",
       "1:peinado,1:Viejo,2:Viejo / 1:Colorista,2:L'Oréal"},
      {Clase::Productos, "tblCatsProd", "201:Peinado|202:L'Oréal|203:|204:Peinado", "Color/Colorista|Corte/Barbero",
       "1:peinado,1:Viejo,2:Viejo / 1:Colorista,2:L'Oréal"},
      {Clase::Empleados, "tblCatsEmp", "301:Peinado|302:L'Oréal|303:|304:Peinado", "Color/-|Corte/-",
       "1:peinado,1:Viejo,2:Viejo / 1:Colorista,2:L'Oréal"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    Sembrar();
    Categorias::Guardar(c.clase, {"Peinado", "L'Oréal", "", "Peinado"});
    EXPECT_EQ(Tabla(c.tabla), c.filas);
    EXPECT_EQ(Columnas(), c.columnas);
    EXPECT_EQ(Listas(), c.listas);
    EXPECT_EQ(Categorias::Leer(c.clase), QStringList({"Peinado", "L'Oréal", "", "Peinado"}));
  }
}

TEST_F(ListasCategorias, UnaListaVaciaBorraLaTablaYUnNuevoOrdenRenumera) {
  Categorias::Guardar(Clase::Servicios, {"Color", "Corte"});
  Categorias::Guardar(Clase::Servicios, {"Corte", "Color"});
  EXPECT_EQ(Tabla("tblCatsServ"), "101:Corte|102:Color");
  Categorias::Guardar(Clase::Productos, {});
  EXPECT_EQ(Uno("SELECT count(*) FROM tblCatsProd"), "0");
}

TEST_F(ListasCategorias, UnGuardadoQueFallaAMitadDejaLaTablaComoEstaba) {
  base_.Ejecutar(
      "CREATE TRIGGER falla BEFORE INSERT ON tblCatsServ WHEN NEW.Descripcion = 'Roto' "
      "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
  EXPECT_THROW(Categorias::Guardar(Clase::Servicios, {"Color", "Roto", "Uñas"}), bd::ErrorBD);
  EXPECT_EQ(Tabla("tblCatsServ"), "5:Viejo");
  EXPECT_EQ(Columnas(), "Color/Colorista|Corte/Barbero");
  EXPECT_EQ(Listas(), "1:peinado,1:Viejo,2:Viejo / 1:Colorista,2:L'Oréal");
}

// ---------------------------------------------------------------- settings

class Ajustes : public ListasCategorias {};

TEST_F(Ajustes, ElIntervaloSeAjustaALaGrilla) {
  // What does not read as minutes is kept as typed, for the save to name it.
  const std::pair<const char*, const char*> casos[] = {{"10", "15"}, {"29", "15"},   {"30", "30"},      {"44", "30"},
                                                       {"45", "45"}, {"59", "45"},   {"60", "60"},      {"90", "60"},
                                                       {"0", "15"},  {"", ""},       {"abc", "abc"},    {"44,5", "30"},
                                                       {"-5", "-5"}, {"1e2", "1e2"}, {"1.440", "1.440"}};
  for (const auto& [escrito, queda] : casos) EXPECT_EQ(Panel::AjustarIntervalo(escrito), queda) << escrito;
}

TEST_F(Ajustes, LaMismaCarpetaPorOtroNombreEsLaMisma) {
  QTemporaryDir d;
  const QString c = d.path();
  QDir(c).mkdir("sub");
  QFile::link(c + "/sub", c + "/enlace");
  EXPECT_TRUE(Panel::MismaCarpeta(c, c + "/"));
  EXPECT_TRUE(Panel::MismaCarpeta(c + "/sub", c + "/enlace/"));
  EXPECT_TRUE(Panel::MismaCarpeta(c + "/sub/..", c));
  EXPECT_FALSE(Panel::MismaCarpeta(c, c + "/sub"));
  EXPECT_FALSE(Panel::MismaCarpeta(c + "/nueva/", c));
}

TEST_F(Ajustes, SeLeenLosValoresGuardadosYLaClaveNo) {
  base_.Ejecutar(
      "UPDATE tblFHt SET HInicial = '08:30:00', Hfinal = '20:00:00', intervalo = 30;"
      "UPDATE tblConfig SET valorN = 21 WHERE Ref = 'impuesto';");
  // The agenda in force is another one: the panel shows what is stored.
  PosYInicial = 100;
  const Panel::Valores v = Panel::Leer();
  EXPECT_EQ(v.idioma, "Español");
  EXPECT_EQ(v.inicio, "08:30:00");
  EXPECT_EQ(v.fin, "20:00:00");
  EXPECT_EQ(v.intervalo, "30");
  EXPECT_EQ(v.impuesto, "21");
}

TEST_F(Ajustes, ElGuardadoYSusReglasDeClave) {
  const QString claveAntes = Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'");
  Panel::Valores v = Panel::Leer();
  v.idioma = "English";
  v.inicio = "07:00:00";
  v.fin = "22:30:00";
  v.intervalo = "44";
  v.impuesto = "10.5";
  // Two empty boxes: the password stays.
  EXPECT_EQ(Panel::Guardar(v, "", ""), Panel::Resultado::Guardado);
  EXPECT_EQ(Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'"), claveAntes);
  EXPECT_EQ(Uno("SELECT group_concat(DispLang) FROM tblLangs WHERE ActiveLang = 1"), "English");
  EXPECT_EQ(Uno("SELECT HInicial || ' ' || Hfinal || ' ' || intervalo FROM tblFHt"), "07:00:00 22:30:00 30");
  EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "10.5");

  // Different boxes: the rest is written, the password is not.
  v.impuesto = "21";
  EXPECT_EQ(Panel::Guardar(v, "9876", "9875"), Panel::Resultado::ClavesDistintas);
  EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "21");
  EXPECT_EQ(Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'"), claveAntes);

  // Equal boxes: stored as its hash, never in clear.
  EXPECT_EQ(Panel::Guardar(v, "9876", "9876"), Panel::Resultado::Guardado);
  const QString guardada = Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'");
  EXPECT_FALSE(guardada.contains("9876"));
  EXPECT_TRUE(Clave::VerificarAdministrador("9876", guardada));

  // A language that does not exist or a time that does not read: still one
  // active language and the stored values kept.
  v.idioma = "Klingon";
  v.inicio = "";
  EXPECT_EQ(Panel::Guardar(v, "", ""), Panel::Resultado::Guardado);
  EXPECT_EQ(Uno("SELECT group_concat(DispLang) FROM tblLangs WHERE ActiveLang = 1"), "English");
  EXPECT_EQ(Uno("SELECT HInicial FROM tblFHt"), "07:00:00");
  // A tax or an interval that does not read is no save at all.
  v.impuesto = "215";
  EXPECT_THROW(Panel::Guardar(v, "1111", "1111"), std::invalid_argument);
  v.impuesto = "21";
  v.intervalo = "1e3";
  EXPECT_THROW(Panel::Guardar(v, "1111", "1111"), std::invalid_argument);
  EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "21");
  EXPECT_TRUE(Clave::VerificarAdministrador("9876", Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'")));
}

}  // namespace
