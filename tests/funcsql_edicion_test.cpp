// The record editor's data side: the record shown and the moves in id order,
// the proposal of a new id, the save of each kind with its checks (nothing
// written by a refused save), passwords stored as hashes, the employee's
// lists and flags, the delete and the record shown after it.
#include "core/funcsql_edicion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/clave.h"
#include "core/fotos.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using FuncSql::Edicion;
using FuncSql::Rechazo;

class EdicionRegistro : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    TextoVacio = "-";
    NivelUsuario = 2;
  }
  static bd::Recordset Filas(const QString& sql, const bd::Params& p = {}) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    return b.OpenRecordset(sql, p);
  }
  static QString Uno(const QString& sql, const bd::Params& p = {}) {
    const bd::Recordset rs = Filas(sql, p);
    return rs.Vacio() ? QStringLiteral("<ninguno>") : rs[0].Texto();
  }
  static int Cuenta(const QString& tabla) { return int(Filas("SELECT count(*) FROM " + tabla)[0].Entero()); }
  // An edit of a kind with every box empty but those given.
  static Edicion Cajas(const QString& tabla, int n, std::initializer_list<std::pair<int, QString>> valores,
                       bool existente = false) {
    Edicion e;
    e.tabla = tabla;
    e.cajas.assign(size_t(n), QString());
    for (const auto& [i, v] : valores) e.cajas[size_t(i)] = v;
    e.existente = existente;
    return e;
  }
  static Edicion Empleado(const QString& id, const QString& nick, const QString& clave = QString(),
                          bool existente = false) {
    return Cajas("tblEmpleados", 24, {{0, id}, {1, "Nombre " + id}, {2, "Apellido"}, {19, clave}, {20, nick}},
                 existente);
  }
  BaseDatosPrueba base_;
};

TEST_F(EdicionRegistro, UnClienteNuevoConSoloSuIdLlenaCadaColumnaSegunSuClase) {
  EXPECT_EQ(FuncSql::IdPropuesto("tblClientes"), "1");
  const FuncSql::ResultadoGuardar r = FuncSql::GuardarFila(Cajas("tblClientes", 29, {{0, "1"}}));
  ASSERT_TRUE(r.Guardado());
  EXPECT_EQ(r.lineaLog, "Cliente: 1 guardado");
  const bd::Recordset rs = Filas("SELECT * FROM tblClientes WHERE id = '1'");
  ASSERT_FALSE(rs.Vacio());
  for (int i = 1; i < 29; ++i) {
    SCOPED_TRACE(rs.Campo(i).nombre.toStdString());
    if (rs.Campo(i).decl == "DOUBLE") {
      EXPECT_TRUE(rs[i].EsNumero());
      EXPECT_EQ(rs[i].Num(), 0);
    } else {
      EXPECT_EQ(rs[i].Texto(), "-");
    }
  }
  EXPECT_EQ(rs("Foto").Texto(), Fotos::kSinFoto);
  EXPECT_EQ(FuncSql::IdPropuesto("tblClientes"), "2");
  // The services' text ends in its colon: a blank follows it.
  EXPECT_EQ(FuncSql::LineaLog("tblServicios", "7", 556), "Servicio: 7 nuevo registro");
  EXPECT_EQ(FuncSql::LineaLog("tblEmpleados", "7", 558), "Profesional: 7 guardado");
}

TEST_F(EdicionRegistro, LosNumerosSeGuardanComoNumerosYUnaCajaConTextoNoEscribeNada) {
  // A product: a price typed with the desk's decimal comma, a whole quantity shown "3.00" read back as 3.
  auto producto = Cajas("tblProductos", 11, {{0, "77"}, {1, "Champú"}, {3, "12,35"}, {4, "3.00"}, {9, "5"}});
  ASSERT_TRUE(FuncSql::GuardarFila(producto).Guardado());
  const bd::Recordset rs = Filas("SELECT Preciovta, cantactual, stockmin, dosis, proveed FROM tblProductos");
  EXPECT_EQ(rs[0].Num(), 12.35);
  EXPECT_EQ(rs[1].tipo(), bd::Valor::Tipo::Entero);
  EXPECT_EQ(rs[1].Entero(), 3);
  EXPECT_EQ(rs[2].Entero(), 5);
  EXPECT_EQ(rs[3].Num(), 0);
  EXPECT_EQ(rs[4].Texto(), "-");

  struct Caso {
    int caja;
    const char* texto;
    Rechazo rechazo;
  };
  const Caso casos[] = {{3, "abc", Rechazo::NoEsNumero},    {3, "1.234,56", Rechazo::NoEsNumero},
                        {3, "12.345", Rechazo::NoEsNumero}, {4, "2.5", Rechazo::NoEsEntero},
                        {4, "muchos", Rechazo::NoEsEntero}, {6, "10%", Rechazo::NoEsNumero},
                        {3, "1e20", Rechazo::NoEsNumero},   {3, "99999999999999", Rechazo::ImporteFuera}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    auto e = Cajas("tblProductos", 11, {{0, "78"}, {1, "Laca"}});
    e.cajas[size_t(c.caja)] = c.texto;
    const FuncSql::ResultadoGuardar r = FuncSql::GuardarFila(e);
    EXPECT_EQ(r.rechazo, c.rechazo);
    EXPECT_EQ(r.caja, c.caja);
    // Nothing was written: not even the row's id.
    EXPECT_EQ(Cuenta("tblProductos"), 1);
  }
  // An edit refused the same way leaves the stored row as it was.
  auto edicion = Cajas("tblProductos", 11, {{0, "77"}, {1, "Otro"}, {3, "caro"}}, true);
  EXPECT_EQ(FuncSql::GuardarFila(edicion).rechazo, Rechazo::NoEsNumero);
  EXPECT_EQ(Uno("SELECT Descripcion FROM tblProductos"), "Champú");
}

TEST_F(EdicionRegistro, LaDuracionEnMinutosOEnHoraSeGuardaComoHora) {
  const std::pair<const char*, const char*> casos[] = {
      {"90", "01:30:00"}, {"01:30:00", "01:30:00"}, {"1:05", "01:05:00"}, {"", "00:00:00"}, {"93", "01:35:00"}};
  int n = 0;
  for (const auto& [texto, hora] : casos) {
    SCOPED_TRACE(texto);
    const QString id = QString::number(++n);
    ASSERT_TRUE(FuncSql::GuardarFila(Cajas("tblServicios", 10, {{0, id}, {1, "Corte"}, {4, texto}})).Guardado());
    EXPECT_EQ(Uno("SELECT Duracion FROM tblServicios WHERE id = ?", {id}), hora);
  }
  const FuncSql::ResultadoGuardar r =
      FuncSql::GuardarFila(Cajas("tblServicios", 10, {{0, "9"}, {1, "Corte"}, {4, "una hora"}}));
  EXPECT_EQ(r.rechazo, Rechazo::NoEsDuracion);
  EXPECT_EQ(r.caja, 4);
  EXPECT_EQ(Cuenta("tblServicios"), n);
}

// The boxes typed on the digits, whatever their column's type: the number
// columns, the text columns that keep a number (a purchase price, a minimum
// order, a service's commission and quantity per use), the duration in
// minutes; a phone's digits besides.
TEST_F(EdicionRegistro, CadaCajaQueTomaUnNumeroLoDiceSuColumna) {
  using FuncSql::Toma;
  const struct {
    const char* tabla;
    std::vector<int> numeros, digitos;
  } tablas[] = {
      {"tblClientes", {20, 21, 22, 23, 25}, {5, 6, 7}},
      {"tblProductos", {3, 4, 5, 6, 8, 9, 10}, {}},
      {"tblServicios", {3, 4, 5, 6, 8, 9}, {}},
      {"tblEmpleados", {18, 21}, {11, 12}},
  };
  for (const auto& t : tablas) {
    SCOPED_TRACE(t.tabla);
    const std::vector<Toma> tomas = FuncSql::TomaDeCajas(t.tabla);
    ASSERT_EQ(int(tomas.size()), FuncSql::Maestra(t.tabla)->cajas);
    for (int i = 0; i < int(tomas.size()); ++i) {
      const Toma esperada = std::count(t.numeros.begin(), t.numeros.end(), i)   ? Toma::Numero
                            : std::count(t.digitos.begin(), t.digitos.end(), i) ? Toma::Digitos
                                                                                : Toma::Texto;
      EXPECT_EQ(int(tomas[size_t(i)]), int(esperada)) << "caja " << i;
    }
  }
  EXPECT_TRUE(FuncSql::TomaDeCajas("tblFact").empty());
}

// A text column that keeps a number keeps it as it was typed, and refuses a
// text that does not read as one, naming the box, with nothing written; an
// empty box, or the placeholder it was saved as shown back, keeps the
// placeholder. A phone keeps its text: its leading zero too.
TEST_F(EdicionRegistro, UnNumeroGuardadoComoTextoSeLeeYSeGuardaComoSeTecleo) {
  ASSERT_TRUE(
      FuncSql::GuardarFila(Cajas("tblProductos", 11, {{0, "1"}, {1, "Laca"}, {8, "12,50"}, {10, " 6 "}})).Guardado());
  EXPECT_EQ(Uno("SELECT preciocomp || '|' || compramin FROM tblProductos"), "12,50|6");
  ASSERT_TRUE(FuncSql::GuardarFila(Cajas("tblServicios", 10, {{0, "1"}, {1, "Corte"}, {6, "-"}})).Guardado());
  EXPECT_EQ(Uno("SELECT comisvta || '|' || cantxuso FROM tblServicios"), "-|-");
  ASSERT_TRUE(
      FuncSql::GuardarFila(Cajas("tblClientes", 29, {{0, "1"}, {5, "0115551234"}, {7, "011 15-4"}})).Guardado());
  EXPECT_EQ(Uno("SELECT tel1 || '|' || tel2 || '|' || tel3 FROM tblClientes"), "0115551234|-|011 15-4");

  const struct {
    const char* tabla;
    int cajas, caja;
    const char* texto;
  } casos[] = {
      {"tblProductos", 11, 8, "doce"},      {"tblProductos", 11, 10, "1.2.3"}, {"tblServicios", 10, 6, "10%"},
      {"tblServicios", 10, 8, "2 frascos"}, {"tblEmpleados", 24, 21, "C "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Edicion e = QString(c.tabla) == "tblEmpleados" ? Empleado("9", "Nueva") : Cajas(c.tabla, c.cajas, {{0, "9"}});
    e.cajas[size_t(c.caja)] = c.texto;
    const FuncSql::ResultadoGuardar r = FuncSql::GuardarFila(e);
    EXPECT_EQ(r.rechazo, Rechazo::NoEsNumero);
    EXPECT_EQ(r.caja, c.caja);
    EXPECT_EQ(Uno(QStringLiteral("SELECT count(*) FROM %1 WHERE id = '9'").arg(c.tabla)), "0");
  }
}

// A box of an edited record that still shows what was loaded is saved as
// the record held it, the words of an earlier version in a box that takes a
// number too; a new record has nothing loaded, and the same words are
// refused in it.
TEST_F(EdicionRegistro, UnaCajaQueSigueComoSeCargoSeGuardaComoEstaba) {
  base_.Ejecutar(
      "INSERT INTO tblProductos (id, Descripcion, preciocomp, compramin) VALUES ('1', 'Laca', '$ 7.50', '2 cajas')");
  FuncSql::LeerTabla("tblProductos");
  const FuncSql::Registro r = FuncSql::LeerRegistro();
  Edicion e = Cajas("tblProductos", 11, {}, true);
  for (int i = 0; i < 11; ++i) e.cajas[size_t(i)] = r.textos.at(i);
  e.cargadas = e.cajas;
  e.cajas[3] = "9";
  ASSERT_TRUE(FuncSql::GuardarFila(e).Guardado());
  EXPECT_EQ(Uno("SELECT Preciovta || '|' || preciocomp || '|' || compramin FROM tblProductos"), "9.0|$ 7.50|2 cajas");

  e.existente = false;
  e.cajas[0] = "2";
  const FuncSql::ResultadoGuardar nuevo = FuncSql::GuardarFila(e);
  EXPECT_EQ(nuevo.rechazo, Rechazo::NoEsNumero);
  EXPECT_EQ(nuevo.caja, 8);
  EXPECT_EQ(Cuenta("tblProductos"), 1);
}

TEST_F(EdicionRegistro, UnEmpleadoNuevoSeRechazaPorNickClaveOIdEnUsoSinEscribirNada) {
  ASSERT_TRUE(FuncSql::GuardarFila(Empleado("1", "Sofi", "clave1")).Guardado());
  auto conLista = [](Edicion e) {
    e.servDisp = {"Color"};
    return e;
  };
  struct Caso {
    Edicion e;
    Rechazo rechazo;
    int frame;
  };
  const Caso casos[] = {
      {conLista(Empleado("2", "sofi", "otra")), Rechazo::NickEnUso, 19},   // the nick, in any case
      {conLista(Empleado("2", "Lu", "CLAVE1")), Rechazo::ClaveEnUso, 38},  // the password, in any case
      {conLista(Empleado("1", "Lu", "otra")), Rechazo::IdEnUso, 46},       // the id
      {conLista(Empleado("2", "", "otra")), Rechazo::NickEnUso, 19},       // no nick
      {conLista(Empleado("2", "-", "otra")), Rechazo::NickEnUso, 19},      // the placeholder
      {conLista(Empleado("2", "Lu::Ana", "otra")), Rechazo::NickInvalido, 0},
      {conLista(Empleado("2", "Lu;;", "otra")), Rechazo::NickInvalido, 0},
      {conLista(Empleado("", "Lu", "otra")), Rechazo::IdVacio, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.e.cajas[20].toStdString() + "/" + c.e.cajas[0].toStdString());
    const FuncSql::ResultadoGuardar r = FuncSql::GuardarFila(c.e);
    EXPECT_EQ(r.rechazo, c.rechazo);
    EXPECT_EQ(FuncSql::FrameDe(r.rechazo), c.frame);
    EXPECT_EQ(Cuenta("tblEmpleados"), 1);
    EXPECT_EQ(Cuenta("tblServDisp"), 0);
  }
  // An edited employee is held to the same nick rule.
  ASSERT_TRUE(FuncSql::GuardarFila(Empleado("2", "Lu", "clave2")).Guardado());
  EXPECT_EQ(FuncSql::GuardarFila(Empleado("2", "SOFI", "", true)).rechazo, Rechazo::NickEnUso);
  EXPECT_EQ(FuncSql::GuardarFila(Empleado("2", "", "", true)).rechazo, Rechazo::NickEnUso);
  EXPECT_EQ(Uno("SELECT nick FROM tblEmpleados WHERE id = '2'"), "Lu");
  // Its own nick and password are its own.
  EXPECT_TRUE(FuncSql::GuardarFila(Empleado("2", "Lu", "clave2", true)).Guardado());
}

TEST_F(EdicionRegistro, LasClavesSeGuardanComoHashYUnEmpleadoSinClaveNoEntra) {
  ASSERT_TRUE(FuncSql::GuardarFila(Empleado("1", "Sofi", "Rojo'22")).Guardado());
  const QString hash = Uno("SELECT pass FROM tblEmpleados WHERE id = '1'");
  EXPECT_TRUE(Clave::EsHash(hash));
  EXPECT_FALSE(hash.contains("Rojo"));
  EXPECT_TRUE(Clave::Verificar("rojo'22", hash));
  // No password typed: none stored, and nothing logs in with it.
  ASSERT_TRUE(FuncSql::GuardarFila(Empleado("2", "Lu")).Guardado());
  const QString sinClave = Uno("SELECT pass FROM tblEmpleados WHERE id = '2'");
  EXPECT_FALSE(Clave::EsHash(sinClave));
  for (const char* intento : {"", "-", "0"}) EXPECT_FALSE(Clave::Verificar(intento, sinClave)) << intento;
  // An edit with the box empty keeps the stored password; a typed one replaces it.
  ASSERT_TRUE(FuncSql::GuardarFila(Empleado("1", "Sofi", "", true)).Guardado());
  EXPECT_EQ(Uno("SELECT pass FROM tblEmpleados WHERE id = '1'"), hash);
  ASSERT_TRUE(FuncSql::GuardarFila(Empleado("2", "Lu", "verde", true)).Guardado());
  EXPECT_TRUE(Clave::Verificar("VERDE", Uno("SELECT pass FROM tblEmpleados WHERE id = '2'")));
  // The record shown never carries it.
  TablaEdicion = "tblEmpleados";
  IdEdicion = "2";
  const FuncSql::Registro r = FuncSql::LeerRegistro();
  EXPECT_EQ(r.Valor("pass"), "");
  EXPECT_TRUE(r.conClave);
}

TEST_F(EdicionRegistro, UnUsuarioDeNivelUnoNoFijaNivelNiClave) {
  ASSERT_TRUE(FuncSql::GuardarFila(Empleado("1", "Sofi", "clave1")).Guardado());
  base_.Ejecutar("UPDATE tblEmpleados SET nivelacceso = 1 WHERE id = '1'");
  NivelUsuario = 1;
  auto e = Empleado("1", "Sofi", "nueva", true);
  e.cajas[18] = "2";
  ASSERT_TRUE(FuncSql::GuardarFila(e).Guardado());
  EXPECT_EQ(Uno("SELECT nivelacceso FROM tblEmpleados WHERE id = '1'"), "1");
  EXPECT_TRUE(Clave::Verificar("clave1", Uno("SELECT pass FROM tblEmpleados WHERE id = '1'")));
  auto nuevo = Empleado("2", "Lu", "clave");
  nuevo.cajas[18] = "2";
  ASSERT_TRUE(FuncSql::GuardarFila(nuevo).Guardado());
  EXPECT_EQ(Uno("SELECT nivelacceso FROM tblEmpleados WHERE id = '2'"), "0");
  EXPECT_FALSE(Clave::EsHash(Uno("SELECT pass FROM tblEmpleados WHERE id = '2'")));
}

TEST_F(EdicionRegistro, LasListasYLasBanderasDelEmpleadoSeGuardanYSeLeen) {
  auto e = Empleado("1", "Sofi", "c1");
  e.servDisp = {"Color", "Peluquería d'autor", "Color", ""};
  e.certEmp = {};
  e.showTurn = 1;
  e.showTicket = 1;
  e.showSched = 0;
  e.allCheck = 1;
  ASSERT_TRUE(FuncSql::GuardarFila(e).Guardado());
  base_.Ejecutar("UPDATE tblEmpleados SET posLT = 3 WHERE id = '1'");
  TablaEdicion = "tblEmpleados";
  IdEdicion = "1";
  FuncSql::Registro r = FuncSql::LeerRegistro();
  EXPECT_EQ(r.servDisp, (QStringList{"Color", "Peluquería d'autor", "Color", ""}));
  EXPECT_TRUE(r.certEmp.isEmpty());
  EXPECT_EQ(r.showTurn, 1);
  EXPECT_EQ(r.showTicket, 1);
  EXPECT_EQ(r.showSched, 0);
  EXPECT_EQ(r.allCheck, 1);

  // Saved again with other flags and lists: everything rewritten, the grid
  // place kept while it has a grid column and lost without one.
  e.existente = true;
  e.servDisp = {"Estética"};
  e.certEmp = {"Colorista"};
  e.showTicket = 0;
  e.showSched = 1;
  e.allCheck = 0;
  ASSERT_TRUE(FuncSql::GuardarFila(e).Guardado());
  EXPECT_EQ(Uno("SELECT posLT FROM tblEmpleados"), "3");
  r = FuncSql::LeerRegistro();
  EXPECT_EQ(r.servDisp, QStringList{"Estética"});
  EXPECT_EQ(r.certEmp, QStringList{"Colorista"});
  EXPECT_EQ(r.showTicket, 0);
  EXPECT_EQ(r.showSched, 1);
  EXPECT_EQ(r.allCheck, 0);
  e.showTurn = 0;
  ASSERT_TRUE(FuncSql::GuardarFila(e).Guardado());
  EXPECT_TRUE(Filas("SELECT posLT FROM tblEmpleados")[0].EsNulo());
  EXPECT_EQ(FuncSql::LeerRegistro().showTurn, 0);
}

TEST_F(EdicionRegistro, UnaEdicionDeUnRegistroQueOtroBorroNoSePierde) {
  const FuncSql::ResultadoGuardar r = FuncSql::GuardarFila(Cajas("tblClientes", 29, {{0, "5"}, {1, "Ana"}}, true));
  ASSERT_TRUE(r.Guardado());
  EXPECT_EQ(Uno("SELECT Nombre FROM tblClientes WHERE id = '5'"), "Ana");
  EXPECT_EQ(Uno("SELECT Foto FROM tblClientes WHERE id = '5'"), Fotos::kSinFoto);
}

TEST_F(EdicionRegistro, ElRegistroMostradoSigueElOrdenDeLosIdsYSeQuedaEnLosExtremos) {
  for (const char* id : {"1", "10", "9", "2"})
    ASSERT_TRUE(FuncSql::GuardarFila(Cajas("tblClientes", 29, {{0, id}, {1, QString("N") + id}})).Guardado());
  // The largest number, not the last in text order ("9").
  EXPECT_EQ(FuncSql::IdPropuesto("tblClientes"), "11");
  FuncSql::LeerTabla("tblClientes");
  EXPECT_EQ(IdEdicion, "1");
  QStringList orden{IdEdicion};
  for (int i = 0; i < 5; ++i) {
    FuncSql::MoverRegistro(1);
    orden << IdEdicion;
  }
  EXPECT_EQ(orden, (QStringList{"1", "10", "2", "9", "9", "9"}));
  FuncSql::MoverRegistro(-1);
  EXPECT_EQ(IdEdicion, "2");
  EXPECT_EQ(FuncSql::LeerRegistro().Valor("Nombre"), "N2");

  IdMostrar = "9";
  FuncSql::LeerTabla("tblClientes");
  EXPECT_EQ(IdEdicion, "9");
  EXPECT_EQ(NoEncontrado, 0);
  IdMostrar = "77";
  FuncSql::LeerTabla("tblClientes");
  EXPECT_EQ(IdEdicion, "1");
  EXPECT_EQ(NoEncontrado, 1);
}

TEST_F(EdicionRegistro, BorrarMuestraElSiguienteElAnteriorONinguno) {
  for (const char* id : {"1", "2", "3"})
    ASSERT_TRUE(FuncSql::GuardarFila(Cajas("tblServicios", 10, {{0, id}, {1, "S"}, {2, "Color"}})).Guardado());
  FuncSql::LeerTabla("tblServicios");
  EXPECT_EQ(FuncSql::NombreParaBorrar("tblServicios", FuncSql::LeerRegistro()), "Color, S");
  EXPECT_EQ(FuncSql::BorrarFila("tblServicios", "2"), "3");
  EXPECT_EQ(FuncSql::BorrarFila("tblServicios", "3"), "1");
  EXPECT_EQ(FuncSql::BorrarFila("tblServicios", "1"), "");
  EXPECT_EQ(Cuenta("tblServicios"), 0);
  // An empty table shows no record, with every box empty.
  FuncSql::LeerTabla("tblServicios");
  EXPECT_EQ(IdEdicion, "");
  const FuncSql::Registro r = FuncSql::LeerRegistro();
  EXPECT_FALSE(r.existe);
  EXPECT_EQ(r.textos.size(), 11);
  for (const QString& t : r.textos) EXPECT_EQ(t, "");
  FuncSql::MoverRegistro(1);
  EXPECT_EQ(IdEdicion, "");
}

TEST_F(EdicionRegistro, ElDineroConDosDecimalesYLasCantidadesEnteras) {
  // Money reads as money ("6.50", never "6.5"), a count as a count ("7",
  // never "7.00"); a text column as it is stored.
  ASSERT_TRUE(FuncSql::GuardarFila(Cajas("tblProductos", 11, {{0, "1"}, {3, "6.5"}, {4, "7"}, {9, "2"}})).Guardado());
  ASSERT_TRUE(FuncSql::GuardarFila(Cajas("tblClientes", 29, {{0, "1"}, {20, "89.5"}, {25, "-19.5"}})).Guardado());
  ASSERT_TRUE(FuncSql::GuardarFila(Cajas("tblServicios", 10, {{0, "1"}, {3, "35"}})).Guardado());
  const struct {
    const char* tabla;
    const char* columna;
    const char* mostrado;
  } casos[] = {
      {"tblProductos", "Preciovta", "6.50"}, {"tblProductos", "cantactual", "7"},
      {"tblProductos", "stockmin", "2"},     {"tblProductos", "proveed", "-"},
      {"tblClientes", "gastototP", "89.50"}, {"tblClientes", "gastototS", "0.00"},
      {"tblClientes", "Balance", "-19.50"},  {"tblServicios", "Precio", "35.00"},
  };
  for (const auto& c : casos) {
    FuncSql::LeerTabla(c.tabla);
    EXPECT_EQ(FuncSql::LeerRegistro().Valor(c.columna), c.mostrado) << c.tabla << "." << c.columna;
  }
  FuncSql::LeerTabla("tblProductos");
  FuncSql::GuardarFoto("\\fotos\\Productos\\1\\1.jpg", "tblProductos", "1");
  EXPECT_EQ(FuncSql::LeerRegistro().foto, "\\fotos\\Productos\\1\\1.jpg");
}

}  // namespace
