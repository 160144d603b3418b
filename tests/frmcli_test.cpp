// The record form: opened on each kind behind the supervisor code with its
// toolbar, a new client saved with its two log lines, the refusals with
// nothing written, navigation and deletes, the unsaved-changes question, the
// level-1 restrictions, the rules of the boxes (capital, Delete, numeric
// keys, the duration kept), passwords, the employee's lists through the
// picker, the photo without camera, the openers' paths and the hand-backs.
#include "records/frmcli.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/cajastexto.h"
#include "core/clave.h"
#include "core/fotos.h"
#include "core/fotos_pantalla.h"
#include "core/frmcodsuperv.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funccam_pantalla.h"
#include "core/funccombo.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/supervisor.h"
#include "movies/pelibotoncombo.h"
#include "movies/pelibotonera.h"
#include "movies/pelibotontexto.h"
#include "platform/bd.h"
#include "platform/fin.h"
#include "platform/vb.h"
#include "programa/componer.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "records/funcsql_edicion_pantalla.h"
#include "records/globales_pantalla.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/caja_dejada.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using FuncControls::PonerTextoCaja;
using FuncControls::TextoCaja;

void CopiarCarpeta(const QString& desde, const QString& hacia) {
  QDir d(desde);
  QDir().mkpath(hacia);
  for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (f.isDir())
      CopiarCarpeta(f.filePath(), hacia + "/" + f.fileName());
    else
      QFile::copy(f.filePath(), hacia + "/" + f.fileName());
  }
}

// The captions of the big buttons drawn, as the desk reads them: top to
// bottom, then left to right. Every button shown, the small icons included,
// must lie whole on the window and clear of every other one.
QStringList BotonesALaVista(const PeliBotonera& peli, const QWidget& ventana) {
  std::vector<std::pair<QRect, QString>> grandes;
  for (const QString& t : peli.GetVariable("titulos").split(',')) {
    const QRect r = peli.RectBoton(t);
    if (r.isEmpty() || std::any_of(grandes.begin(), grandes.end(), [&](const auto& g) { return g.second == t; }))
      continue;
    grandes.emplace_back(r, t);
  }
  std::sort(grandes.begin(), grandes.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first.top(), a.first.left()) < std::pair(b.first.top(), b.first.left());
  });
  QStringList vistos;
  std::vector<QRect> cuerpos;
  for (const auto& [r, t] : grandes) {
    vistos << t;
    cuerpos.push_back(r);
  }
  for (const char* icono : {"rat1", "rad2", "lup1", "vol1"}) {
    const QRect r = peli.RectBoton(icono);
    EXPECT_FALSE(r.isEmpty()) << icono;
    cuerpos.push_back(r);
  }
  const QRect area(peli.mapTo(&ventana, QPoint(0, 0)), peli.size());
  for (size_t i = 0; i < cuerpos.size(); ++i) {
    EXPECT_TRUE(ventana.rect().contains(cuerpos[i].translated(area.topLeft()))) << i;
    for (size_t j = i + 1; j < cuerpos.size(); ++j) EXPECT_FALSE(cuerpos[i].intersects(cuerpos[j])) << i << " " << j;
  }
  return vistos;
}

class RegistroCli : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    frmCodSuperv::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    TextoVacio = "-";
    NivelUsuario = 2;
    CopiarCarpeta(QStringLiteral(TREMALO_SHIPPED_DIR) + "/fotos", base_.Carpeta() + "/fotos");
    base_.Ejecutar("INSERT INTO tblCatsServ (id, Descripcion) VALUES (1, 'Color'), (2, 'Peluquería')");
    base_.Ejecutar("INSERT INTO tblCatsEmp (id, Descripcion) VALUES (1, 'Colorista')");
    base_.Ejecutar("UPDATE tblConfig SET valorN = 12 WHERE Ref = 'cantserv'");
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    frmCli::RegistrarRespuestas();
  }
  void TearDown() override {
    frmMsgBox::OlvidarRegistros();
    FuncCam::Reiniciar();
    LimpiarVentanas();
  }

  static frmCli& F() { return plataforma::Ventana<frmCli>(); }
  static frmMsgBox& M() { return plataforma::Ventana<frmMsgBox>(); }
  static void Cmd(const QString& c) { F().SFBotonera->Enviar(c); }
  static void Responder(const QString& c) { M().SFBotonera->Enviar(c); }
  // The main menu's entry for a kind: the code of level 0 opens the window.
  static void Abrir(const QString& tipo) {
    frmCli::AbrirDesdeMenu(tipo);
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCli"; }));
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
  static QStringList Log() {
    QStringList r;
    const bd::Recordset rs = Filas("SELECT descrip FROM tblLogs ORDER BY orden");
    for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
    return r;
  }
  void Clientes(int n) {
    for (int i = 1; i <= n; ++i)
      base_.Ejecutar(QStringLiteral("INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance, Foto) VALUES "
                                    "('%1', 'Nombre%1', 'Apellido%1', '555-%1', 0, '\\fotos\\Sistema\\NoPic.jpg')")
                         .arg(i));
  }
  static void Entrar(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn);
    QApplication::sendEvent(w, &e);
  }
  static void Salir(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
  }
  static int FrameEnPantalla() { return Arriba() == "frmMsgBox" ? M().FrameAct : 0; }
  // A tap on a box, as the desk gives it the focus.
  static void Tocar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    Asentar();
  }
  void Paginas(int ancho, int alto);
  BaseDatosPrueba base_;
};

TEST_F(RegistroCli, CadaClaseAbreConSuMascaraYElSaludoDeLaBotonera) {
  // Every window the buttons open is installed: the masks are the kinds' own.
  registros::AbrirStock = [] {};
  registros::AbrirConsultas = [] {};
  registros::AbrirEtiquetas = [] {};
  registros::AbrirBusqueda = [] {};
  Abrir("p");
  Asentar();
  auto* peli = static_cast<PeliBotonera*>(F().SFBotonera);
  // The product's pages and the record buttons, each drawn whole on the
  // window and apart from the others, with the four small icons.
  EXPECT_EQ(BotonesALaVista(*peli, F()), (QStringList{"Producto", "Pedido", "Consultas", "Stock", "Nuevo", "Eliminar",
                                                      "Guardar", "Editar", "Etiquetas", "Salir"}));
  EXPECT_EQ(peli->BotonesGrandesVisibles(), 10);
  EXPECT_EQ(TablaReg, "tblProductos");
  EXPECT_EQ(TipoReg, "p");
  EXPECT_EQ(F().lblTitulo->text(), "Registros");
  EXPECT_TRUE(F().Frame2(8)->isVisible());
  EXPECT_FALSE(F().Frame2(0)->isVisible());
  // A page button brings its page.
  Cmd(frmCli::Orden::kPedido);
  EXPECT_TRUE(F().Frame2(9)->isVisible());
  EXPECT_FALSE(F().Frame2(8)->isVisible());
  Cmd(frmCli::Orden::kSalir);
  EXPECT_EQ(TipoReg, "");
  EXPECT_FALSE(plataforma::EstaCargada<frmCli>());

  // With the program's own wiring the windows its buttons open (stock,
  // advanced search, lookup grid, label sheets) are installed: every button is
  // drawn.
  ReiniciarGlobalesRegistros();
  programa::Componer();
  Abrir("s");
  Asentar();
  peli = static_cast<PeliBotonera*>(F().SFBotonera);
  EXPECT_EQ(BotonesALaVista(*peli, F()), (QStringList{"Servicio", "Comisiones", "Consultas", "Nuevo", "Eliminar",
                                                      "Guardar", "Editar", "Etiquetas", "Salir"}));
}

TEST_F(RegistroCli, UnClienteNuevoConSoloSuIdYSusDosLineasDeLog) {
  Abrir("c");
  // An empty table shows an empty, locked form.
  for (QWidget* c : F().Cajas(1)) {
    EXPECT_EQ(TextoCaja(c), "");
    EXPECT_FALSE(c->isEnabled());
  }
  EXPECT_FALSE(F().BotonesTextoVisibles());
  Cmd(frmCli::Orden::kNuevo);
  EXPECT_EQ(Editando, 1);
  EXPECT_EQ(TextoCaja(F().Text1(0)), "1");
  EXPECT_FALSE(F().Text1(0)->isEnabled());
  EXPECT_TRUE(F().Text1(1)->isEnabled());
  EXPECT_TRUE(F().ShockwaveFlash3(7)->isVisible());
  EXPECT_TRUE(F().ShockwaveFlash3(0)->isVisibleTo(F().Frame2(2)));
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  EXPECT_FALSE(F().ShockwaveFlash3(7)->isVisible());
  const bd::Recordset rs = Filas("SELECT * FROM tblClientes");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs("Nombre").Texto(), "-");
  EXPECT_EQ(rs("gastototP").Num(), 0);
  EXPECT_EQ(rs("Foto").Texto(), Fotos::kSinFoto);
  EXPECT_EQ(Log(), (QStringList{"Cliente: 1 nuevo registro", "Cliente: 1 guardado"}));
  // The saved record is shown, locked; Editando ends with the answer.
  EXPECT_EQ(TextoCaja(F().Text1(2)), "-");
  EXPECT_FALSE(F().Text1(2)->isEnabled());
  EXPECT_FALSE(F().Image1->pixmap().isNull());
  EXPECT_EQ(Editando, 1);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Editando, 0);
  EXPECT_EQ(Arriba(), "frmCli");
}

TEST_F(RegistroCli, UnDiscoLlenoLoDiceYDejaLoEscritoSinGuardarNada) {
  Abrir("c");
  Cmd(frmCli::Orden::kNuevo);
  const QString largo = QString(20000, QChar('a'));
  PonerTextoCaja(F().Text1(1), largo);
  PonerTextoCaja(F().Text1(2), "Pérez");
  // The file may not grow by a page more: a full disk, as the engine meets it.
  {
    bd::Bd b("prueba");
    bd::Uso u(b);
    const qint64 paginas = b.Escalar("PRAGMA page_count").Entero();
    sqlite3_exec(bd::conexion::Crudo(), ("PRAGMA max_page_count = " + std::to_string(paginas)).c_str(), nullptr,
                 nullptr, nullptr);
  }
  plataforma::MensajesMostrados().clear();
  Cmd(frmCli::Orden::kGuardar);
  ASSERT_EQ(plataforma::MensajesMostrados().size(), 1u);
  EXPECT_TRUE(plataforma::MensajesMostrados()[0].texto.contains("el disco de la carpeta de datos está lleno"))
      << plataforma::MensajesMostrados()[0].texto.toStdString();
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblClientes"), "0");
  EXPECT_EQ(TextoCaja(F().Text1(1)), largo);
  EXPECT_EQ(TextoCaja(F().Text1(2)), "Pérez");
  EXPECT_EQ(Editando, 1);
  EXPECT_EQ(Arriba(), "frmCli");
}

TEST_F(RegistroCli, UnEmpleadoRechazadoNoEscribeNadaYSigueEnAlta) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick, pass) VALUES ('1', 'Sofía', 'Sofi', '" +
                 Clave::Hash("clave1") + "')");
  Abrir("e");
  struct Caso {
    const char* id;
    const char* nick;
    const char* clave;
    int frame;
  };
  const Caso casos[] = {{"2", "sofi", "otra", 19},
                        {"2", "Lu", "CLAVE1", 38},
                        {"1", "Lu", "otra", 46},
                        {"2", "", "otra", 19},
                        {"2", "Lu::x", "otra", FuncSql::kFrameDatoInvalido}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nick);
    Cmd(frmCli::Orden::kNuevo);
    PonerTextoCaja(F().Text4(0), c.id);
    PonerTextoCaja(F().Text4(1), "Luisa");
    PonerTextoCaja(F().Text4(19), c.clave);
    PonerTextoCaja(F().Text4(20), c.nick);
    PonerTextoCaja(F().Text4(24), "Color");
    Cmd(frmCli::Orden::kGuardar);
    EXPECT_EQ(FrameEnPantalla(), c.frame);
    if (c.frame == FuncSql::kFrameDatoInvalido) {
      EXPECT_TRUE(M().TextoFrame(c.frame)->text().contains("Nick"));
    }
    Responder(frmMsgBox::Orden::kAceptar);
    EXPECT_EQ(Uno("SELECT count(*) FROM tblEmpleados"), "1");
    EXPECT_EQ(Uno("SELECT count(*) FROM tblServDisp"), "0");
    // Still creating: the boxes keep what was typed, the captioned buttons
    // stay.
    EXPECT_EQ(Editando, 1);
    EXPECT_EQ(EditaExistente, 0);
    EXPECT_TRUE(F().Text4(1)->isEnabled());
    EXPECT_EQ(TextoCaja(F().Text4(1)), "Luisa");
    EXPECT_TRUE(F().BotonesTextoVisibles());
    // Frame 13 "1" drops the edit for the next case.
    Cmd(frmCli::Orden::kVolver);
    EXPECT_EQ(FrameEnPantalla(), kFrameGuardarRegistro);
    Responder(frmMsgBox::Orden::kCancelar);
    EXPECT_EQ(Editando, 0);
  }
}

TEST_F(RegistroCli, UnNumeroConTextoSeRechazaNombrandoLaCaja) {
  Abrir("p");
  Cmd(frmCli::Orden::kNuevo);
  PonerTextoCaja(F().Text2(0), "77");
  PonerTextoCaja(F().Text2(1), "Champú");
  PonerTextoCaja(F().Text2(3), "doce");
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), FuncSql::kFrameDatoInvalido);
  EXPECT_EQ(M().TextoFrame(FuncSql::kFrameDatoInvalido)->text(),
            "Escriba solo números en Precio de Venta, con coma o punto para los decimales.");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmcli_numero_rechazado_1024");
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT count(*) FROM tblProductos"), "0");
  EXPECT_EQ(Editando, 1);
  // The refused box has the focus back, to be typed again.
  EXPECT_TRUE(EsperarHasta([] { return F().Text2(3)->hasFocus(); }));
  // A price below zero: every ticket line of it would be refused.
  PonerTextoCaja(F().Text2(3), "-5");
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), FuncSql::kFrameDatoInvalido);
  EXPECT_EQ(M().TextoFrame(FuncSql::kFrameDatoInvalido)->text(),
            "Un precio no puede ser negativo: escriba en Precio de Venta un importe de 0 o más.");
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT count(*) FROM tblProductos"), "0");
  EXPECT_TRUE(EsperarHasta([] { return F().Text2(3)->hasFocus(); }));
  PonerTextoCaja(F().Text2(3), "12.50");
  PonerTextoCaja(F().Text2(4), "3");
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT Preciovta FROM tblProductos"), "12.5");
  // Shown again as saved: the price as money, the stock as a count.
  EXPECT_EQ(TextoCaja(F().Text2(3)), "12.50");
  EXPECT_EQ(TextoCaja(F().Text2(4)), "3");
}

// No edit is lost to a refused save. The desk edits a product's price on
// one page and types words into a price on the other; leaving asks to save,
// the save is refused and names the box: the form goes on editing, with its
// captioned buttons, the box in sight and with the focus, and leaving asks
// again. Saved from the page without the box, the refusal brings that page.
// Corrected, the record saves with both prices.
TEST_F(RegistroCli, UnGuardadoRechazadoSigueEditandoYMuestraLaCajaRechazada) {
  base_.Ejecutar(
      "INSERT INTO tblProductos (id, Descripcion, Preciovta, preciocomp, cantactual) VALUES "
      "('1', 'Laca', 6.5, '5', 3)");
  using O = frmCli::Orden;
  const auto teclear = [](std::initializer_list<const char*> teclas) {
    Cmd("teclado");
    frmTeclado& t = plataforma::Ventana<frmTeclado>();
    ASSERT_TRUE(t.isVisible());
    for (const char* k : teclas) t.SFTeclado->Enviar(k);
    Cmd("teclado");
    ASSERT_FALSE(t.isVisible());
  };
  const auto guardado = [] { return Uno("SELECT Preciovta || '|' || preciocomp FROM tblProductos WHERE id = '1'"); };
  Abrir("p");
  QWidget* venta = F().Text2(3);   // Precio de Venta, on the product's page
  QWidget* compra = F().Text2(8);  // Precio de Compra, on the order's page
  ASSERT_TRUE(F().Frame2(8)->isAncestorOf(venta));
  ASSERT_TRUE(F().Frame2(9)->isAncestorOf(compra));
  Cmd(O::kEditar);
  ASSERT_TRUE(F().BotonesTextoVisibles());
  // The price on the keyboard's digits: the tap selects the number, the
  // digits replace it.
  Tocar(venta);
  teclear({"1", "4"});
  EXPECT_EQ(TextoCaja(venta), "14");
  Cmd(O::kPedido);
  ASSERT_TRUE(compra->isVisible());
  // Words typed on the keys into the purchase price.
  Tocar(compra);
  QTest::keyClicks(compra, "doce");
  EXPECT_EQ(TextoCaja(compra), "Doce");

  Cmd(O::kSalir);
  ASSERT_EQ(FrameEnPantalla(), kFrameGuardarRegistro);
  Responder(frmMsgBox::Orden::kAceptar);
  ASSERT_EQ(FrameEnPantalla(), FuncSql::kFrameDatoInvalido);
  EXPECT_TRUE(M().TextoFrame(FuncSql::kFrameDatoInvalido)->text().contains("Precio de Compra"));
  Responder(frmMsgBox::Orden::kAceptar);
  ASSERT_TRUE(plataforma::EstaCargada<frmCli>());
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_TRUE(F().Frame2(9)->isVisible());
  EXPECT_TRUE(EsperarHasta([&] { return compra->hasFocus(); }));
  // Still editing, nothing written, nothing lost.
  EXPECT_EQ(Editando, 1);
  EXPECT_EQ(EditaExistente, 1);
  EXPECT_TRUE(F().BotonesTextoVisibles());
  EXPECT_TRUE(compra->isEnabled());
  EXPECT_EQ(guardado(), "6.5|5");
  EXPECT_EQ(TextoCaja(venta), "14");
  EXPECT_EQ(TextoCaja(compra), "Doce");
  // Leaving asks again.
  Cmd(O::kSalir);
  ASSERT_TRUE(plataforma::EstaCargada<frmCli>());
  ASSERT_EQ(FrameEnPantalla(), kFrameGuardarRegistro);
  Responder(frmMsgBox::Orden::kAceptar);
  ASSERT_EQ(FrameEnPantalla(), FuncSql::kFrameDatoInvalido);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Editando, 1);

  // Saved from the product's page: the refusal shows the order's page, with
  // the form as it was, and the answer puts the focus in the box.
  Cmd(O::kProducto);
  ASSERT_FALSE(compra->isVisible());
  Cmd(O::kGuardar);
  ASSERT_EQ(FrameEnPantalla(), FuncSql::kFrameDatoInvalido);
  EXPECT_TRUE(F().Frame2(9)->isVisible());
  EXPECT_FALSE(F().Frame2(8)->isVisible());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmcli_rechazo_otra_pagina");
  EXPECT_TRUE(F().BotonesTextoVisibles());
  EXPECT_TRUE(F().ShockwaveFlash3(7)->isVisibleTo(&F()));
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_TRUE(compra->isVisible());
  EXPECT_TRUE(EsperarHasta([&] { return compra->hasFocus(); }));
  EXPECT_EQ(Editando, 1);
  EXPECT_TRUE(F().ShockwaveFlash3(7)->isVisible());
  EXPECT_EQ(guardado(), "6.5|5");

  // Corrected on the digits, the record saves both prices.
  Tocar(compra);
  teclear({"1", "2"});
  EXPECT_EQ(TextoCaja(compra), "12");
  Cmd(O::kGuardar);
  ASSERT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  EXPECT_FALSE(F().BotonesTextoVisibles());
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(guardado(), "14.0|12");
  EXPECT_EQ(Editando, 0);
  EXPECT_EQ(TextoCaja(venta), "14.00");
  Cmd(O::kSalir);
  EXPECT_FALSE(plataforma::EstaCargada<frmCli>());
}

TEST_F(RegistroCli, ElDineroConDosDecimalesYLasCantidadesEnterasEnCadaPagina) {
  Clientes(1);
  base_.Ejecutar("UPDATE tblClientes SET gastototP = 89.5, gastototS = 12, Balance = -19.5");
  base_.Ejecutar(
      "INSERT INTO tblProductos (id, Descripcion, Preciovta, cantactual, stockmin) VALUES ('1', 'Laca', 6.5, 5, 2)");
  base_.Ejecutar("INSERT INTO tblServicios (id, Descripcion, Precio) VALUES ('1', 'Corte', 35)");
  Abrir("c");
  Cmd(frmCli::Orden::kBalance);
  const struct {
    const char* clase;  // the kind's command
    QWidget* caja;
    const char* mostrado;
  } casos[] = {
      {frmCli::Orden::kClientes, F().Text1(20), "89.50"},   // Gasto Total en Productos
      {frmCli::Orden::kClientes, F().Text1(21), "12.00"},   // en Servicios
      {frmCli::Orden::kClientes, F().Text1(25), "-19.50"},  // Balance General
      {frmCli::Orden::kProductos, F().Text2(3), "6.50"},    // Precio de Venta
      {frmCli::Orden::kProductos, F().Text2(4), "5"},       // Cantidad Actual
      {frmCli::Orden::kProductos, F().Text2(9), "2"},       // Stock Minimo
      {frmCli::Orden::kServicios, F().Text3(3), "35.00"},   // Precio
  };
  for (const auto& c : casos) {
    Cmd(c.clase);
    EXPECT_EQ(TextoCaja(c.caja), c.mostrado) << c.caja->objectName().toStdString();
  }
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmcli_producto_importes");
  // A price saved the way the desk types it is shown as money after the save.
  Cmd(frmCli::Orden::kProductos);
  Cmd(frmCli::Orden::kEditar);
  PonerTextoCaja(F().Text2(3), "7,5");
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(TextoCaja(F().Text2(3)), "7.50");
  EXPECT_EQ(TextoCaja(F().Text2(4)), "5");
}

TEST_F(RegistroCli, UnRegistroNuevoEmpiezaDeSusValoresYElLogNombraElIdGuardado) {
  // A check box ticked on the record shown is not carried into a new one.
  base_.Ejecutar("INSERT INTO tblProductos (id, Descripcion) VALUES ('12', 'Laca')");
  base_.Ejecutar("INSERT INTO tblServicios (id, Descripcion) VALUES ('4', 'Corte')");
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, Nombre, nick, ShowTurn, showticket) VALUES ('1', 'Sofía', 'Sofi', 1, 1)");
  const struct {
    const char* clase;
    std::vector<int> casillas;  // ticked on the record shown
  } casos[] = {
      {frmCli::Orden::kProductos, {0, 1}}, {frmCli::Orden::kServicios, {5}}, {frmCli::Orden::kEmpleados, {2, 3}}};
  Abrir("p");
  for (const auto& c : casos) {
    Cmd(c.clase);
    for (int i : c.casillas) {
      if (!F().Check1(i)->isChecked()) F().Check1(i)->click();
      ASSERT_TRUE(F().Check1(i)->isChecked()) << i;
    }
    Cmd(frmCli::Orden::kNuevo);
    for (int i : c.casillas) EXPECT_FALSE(F().Check1(i)->isChecked()) << c.clase << " " << i;
    // Left unsaved.
    Cmd(frmCli::Orden::kVolver);
    ASSERT_EQ(FrameEnPantalla(), kFrameGuardarRegistro);
    Responder(frmMsgBox::Orden::kCancelar);
    ASSERT_EQ(Editando, 0);
  }

  // The id proposed is only a proposal: the log names the record saved.
  Cmd(frmCli::Orden::kProductos);
  base_.Ejecutar("DELETE FROM tblLogs");
  Cmd(frmCli::Orden::kNuevo);
  EXPECT_EQ(TextoCaja(F().Text2(0)), "13");
  PonerTextoCaja(F().Text2(0), "7791234");
  PonerTextoCaja(F().Text2(1), "Champú");
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  EXPECT_EQ(Log(), (QStringList{"Producto: 7791234 nuevo registro", "Producto: 7791234 guardado"}));
  Responder(frmMsgBox::Orden::kAceptar);
  // An edit saved is only saved.
  Cmd(frmCli::Orden::kEditar);
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(Log().last(), "Producto: 7791234 guardado");
  EXPECT_EQ(Log().size(), 3);
}

TEST_F(RegistroCli, NavegarYBorrarMuestranElSiguienteElAnteriorOUnaFichaVacia) {
  Clientes(3);
  Abrir("c");
  EXPECT_EQ(TextoCaja(F().Text1(1)), "Nombre1");
  Cmd(frmCli::Orden::kAnterior);  // already on the first
  EXPECT_EQ(TextoCaja(F().Text1(0)), "1");
  Cmd(frmCli::Orden::kSiguiente);
  Cmd(frmCli::Orden::kSiguiente);
  Cmd(frmCli::Orden::kSiguiente);  // stays on the last
  EXPECT_EQ(TextoCaja(F().Text1(0)), "3");
  Cmd(frmCli::Orden::kVolver);
  EXPECT_EQ(TextoCaja(F().Text1(0)), "1");
  Cmd(frmCli::Orden::kSiguiente);
  // The second of three: the next is shown.
  Cmd(frmCli::Orden::kEliminar);
  EXPECT_EQ(FrameEnPantalla(), kFrameConfirmarBorrado);
  EXPECT_EQ(M().Registro()->text(), "Apellido2, Nombre2");
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(TextoCaja(F().Text1(0)), "3");
  // The last: the one before it.
  Cmd(frmCli::Orden::kEliminar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(TextoCaja(F().Text1(0)), "1");
  // "No" deletes nothing.
  Cmd(frmCli::Orden::kEliminar);
  Responder(frmMsgBox::Orden::kCancelar);
  EXPECT_EQ(Uno("SELECT count(*) FROM tblClientes"), "1");
  // The only one: an empty form, and nothing left to delete or edit.
  Cmd(frmCli::Orden::kEliminar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT count(*) FROM tblClientes"), "0");
  for (QWidget* c : F().Cajas(1)) EXPECT_EQ(TextoCaja(c), "");
  EXPECT_TRUE(F().Image1->pixmap().isNull());
  Cmd(frmCli::Orden::kEliminar);
  Cmd(frmCli::Orden::kEditar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(Editando, 0);
}

TEST_F(RegistroCli, MientrasSeEditaLosComandosPreguntanYElSegundoDescartaSinPerderLoEscrito) {
  Clientes(2);
  Abrir("c");
  Cmd(frmCli::Orden::kEditar);
  EXPECT_EQ(EditaExistente, 1);
  EXPECT_FALSE(F().Text1(0)->isEnabled());
  PonerTextoCaja(F().Text1(1), "Cambiado");
  using O = frmCli::Orden;
  for (const char* c : {O::kSiguiente, O::kNuevo, O::kEliminar, O::kSalir, O::kProductos}) {
    SCOPED_TRACE(c);
    Cmd(c);
    EXPECT_EQ(FrameEnPantalla(), kFrameGuardarRegistro);
    Responder(frmMsgBox::Orden::kCancelar);
    EXPECT_EQ(Editando, 0);
    EXPECT_EQ(TextoCaja(F().Text1(1)), "Cambiado");
    Editando = 1;
  }
  // "Save now?" saves.
  Cmd(frmCli::Orden::kSiguiente);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT Nombre FROM tblClientes WHERE id = '1'"), "Cambiado");
  EXPECT_EQ(Editando, 0);
  EXPECT_EQ(EditaExistente, 0);
  // Page buttons, save and edit are not asked about.
  Cmd(frmCli::Orden::kEditar);
  Cmd(frmCli::Orden::kASaber);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_TRUE(F().Frame2(3)->isVisible());
}

TEST_F(RegistroCli, EditarMientrasSeCreaSigueSiendoUnAlta) {
  Abrir("s");
  Cmd(frmCli::Orden::kNuevo);
  Cmd(frmCli::Orden::kEditar);
  EXPECT_EQ(EditaExistente, 0);
  PonerTextoCaja(F().Text3(0), "12");
  PonerTextoCaja(F().Text3(1), "Corte");
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT Descripcion FROM tblServicios WHERE id = '12'"), "Corte");
  // Save pressed while browsing: the record shown is taken as new, its id is in use.
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), kFrameIdEnUso);
  Responder(frmMsgBox::Orden::kAceptar);
}

TEST_F(RegistroCli, UnUsuarioDeNivelUnoNoTocaNivelNiClave) {
  base_.Ejecutar("INSERT INTO tblEmpleados (id, Nombre, nick, nivelacceso) VALUES ('1', 'Sofía', 'Sofi', 1)");
  NivelUsuario = 1;
  Abrir("e");
  for (const char* c : {frmCli::Orden::kEditar, frmCli::Orden::kNuevo}) {
    SCOPED_TRACE(c);
    Cmd(c);
    EXPECT_FALSE(F().ShockwaveFlash2(1)->isVisibleTo(F().Frame2(17)));
    EXPECT_FALSE(F().Text4(18)->isEnabled());
    EXPECT_FALSE(F().Text4(19)->isEnabled());
    EXPECT_TRUE(F().Text4(17)->isEnabled());
    Cmd(frmCli::Orden::kVolver);
    Responder(frmMsgBox::Orden::kCancelar);
  }
  Cmd(frmCli::Orden::kSalir);
  NivelUsuario = 2;
  Abrir("e");
  Cmd(frmCli::Orden::kEditar);
  EXPECT_TRUE(F().ShockwaveFlash2(1)->isVisibleTo(F().Frame2(17)));
  EXPECT_TRUE(F().Text4(18)->isEnabled());
  EXPECT_TRUE(F().Text4(19)->isEnabled());
}

TEST_F(RegistroCli, LasReglasDeLasCajas) {
  Abrir("c");
  Cmd(frmCli::Orden::kNuevo);
  QWidget* nombre = F().Text1(1);
  QTest::keyClicks(nombre, "m");
  EXPECT_EQ(TextoCaja(nombre), "M");
  QTest::keyClicks(nombre, "aria");
  EXPECT_EQ(TextoCaja(nombre), "Maria");
  // Delete never deletes; backspace does.
  static_cast<QLineEdit*>(nombre)->setCursorPosition(0);
  QTest::keyClick(nombre, Qt::Key_Delete);
  EXPECT_EQ(TextoCaja(nombre), "Maria");
  static_cast<QLineEdit*>(nombre)->end(false);
  QTest::keyClick(nombre, Qt::Key_Backspace);
  EXPECT_EQ(TextoCaja(nombre), "Mari");
  // Phones take digits only.
  int pitidos = 0;
  CajasTexto::FijarPitido([&] { ++pitidos; });
  QTest::keyClicks(F().Text1(5), "55a5.1-");
  EXPECT_EQ(TextoCaja(F().Text1(5)), "5551");
  EXPECT_EQ(pitidos, 3);
  CajasTexto::FijarPitido(nullptr);
  // Focus colours and the keyboard's box; apostrophes stay as typed.
  PonerTextoCaja(F().Text1(2), "O'Do'nnell");
  Entrar(F().Text1(2));
  EXPECT_EQ(F().Text1(2)->palette().color(QPalette::Base), vb::ColorVB(0x40F0));
  Salir(F().Text1(2));
  EXPECT_EQ(F().Text1(2)->palette().color(QPalette::Base), vb::ColorVB(0x400040));
  EXPECT_EQ(CtrlFoco.data(), F().Text1(2));
  EXPECT_EQ(TextoCaja(F().Text1(2)), "O'Do'nnell");
  // The save keeps them too.
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT Apellido FROM tblClientes"), "O'Do'nnell");
  EXPECT_EQ(Uno("SELECT tel1 FROM tblClientes"), "5551");
}

// A box that has the focus back as a message or a wheel over the form closes
// is as the desk left it: what was typed stays, the next key goes in at the
// caret, and a part of the text the desk had selected is still selected, so
// the key replaces only that part. The keys come on the on-screen keyboard,
// once everything pending has run, as under the desk's finger.
TEST_F(RegistroCli, UnaCajaQueVuelveATenerElFocoSigueComoLaDejaron) {
  Clientes(1);
  const auto teclear = [](const QString& teclas) {
    if (TecladoVisible == 0) Cmd("teclado");
    ASSERT_EQ(TecladoVisible, 1);
    for (const QChar c : teclas) plataforma::Ventana<frmTeclado>().SFTeclado->Enviar(QString(c));
  };
  const auto mensaje = [] {
    Cmd(frmCli::Orden::kBuscar);
    ASSERT_EQ(FrameEnPantalla(), kFrameGuardarRegistro);
    Responder(frmMsgBox::Orden::kCancelar);
  };
  const auto rueda = [] {
    F().ShockwaveFlash2(3)->Enviar("ITEMN", "01");  // the category's picker
    ASSERT_EQ(Arriba(), "frmCombo");
    plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
    EXPECT_EQ(TextoCaja(F().Text3(2)), "Color");
  };
  const struct {
    const char* nombre;
    const char* tipo;
    const char* edicion;  // a client's record edited, a new service
    const char* pagina;
    std::function<QWidget*()> caja;
    std::function<void()> cubrir;
  } casos[] = {
      {"la ocupación y el mensaje", "c", frmCli::Orden::kEditar, frmCli::Orden::kPrincipal,
       [] { return F().Text1(10); }, mensaje},
      {"los comentarios, de varias líneas, y el mensaje", "c", frmCli::Orden::kEditar, frmCli::Orden::kASaber,
       [] { return F().Text1(17); }, mensaje},
      {"la descripción de un servicio y la rueda de su categoría", "s", frmCli::Orden::kNuevo, frmCli::Orden::kServicio,
       [] { return F().Text3(1); }, rueda},
  };
  for (const auto& c : casos) {
    for (const CajaDejada& d : CajasDejadas()) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + d.como);
      Abrir(c.tipo);
      Cmd(c.edicion);
      Cmd(c.pagina);
      QWidget* caja = c.caja();
      ASSERT_TRUE(caja->isVisible());
      Tocar(caja);
      teclear(kTecleadoEnLaCaja);
      ASSERT_EQ(TextoCaja(caja), kEscritoEnLaCaja);
      DejarCaja(caja, d);
      ASSERT_EQ(SeleccionDeCaja(caja), std::pair(d.seleccionada, d.caret));
      c.cubrir();
      ASSERT_EQ(Arriba(), "frmCli");
      EXPECT_TRUE(caja->hasFocus());
      Asentar();
      EXPECT_EQ(TextoCaja(caja), kEscritoEnLaCaja);
      EXPECT_EQ(SeleccionDeCaja(caja), std::pair(d.seleccionada, d.caret));
      teclear(kTeclaAlVolver);
      EXPECT_EQ(TextoCaja(caja), d.queda);
      // Closed with nothing saved, for the next case.
      Cmd("teclado");
      if (Editando == 1) {
        Cmd(frmCli::Orden::kSalir);
        Responder(frmMsgBox::Orden::kCancelar);
      }
      Cmd(frmCli::Orden::kSalir);
      ASSERT_FALSE(plataforma::EstaCargada<frmCli>());
    }
  }
  // A text the form put in form as the focus left it (a service's length) is
  // not the one the desk left: its caret stays where the form put it, at its
  // start.
  Abrir("s");
  Cmd(frmCli::Orden::kNuevo);
  QWidget* duracion = F().Text3(4);
  Tocar(duracion);
  teclear("45");
  ASSERT_EQ(SeleccionDeCaja(duracion), std::pair(QString(), 2));
  mensaje();
  EXPECT_TRUE(duracion->hasFocus());
  Asentar();
  EXPECT_EQ(TextoCaja(duracion), "00:45:00");
  EXPECT_EQ(SeleccionDeCaja(duracion), std::pair(QString(), 0));
}

// A box the desk goes to still selects its whole text, for the next key to
// replace it, by a touch or by the Tab key, once a message over the form gave
// another box the focus back; and that box too, entered again.
TEST_F(RegistroCli, UnaCajaALaQueSeEntraSeleccionaSuTexto) {
  Clientes(1);
  const struct {
    const char* como;
    std::function<void()> entrar;
  } entradas[] = {
      {"un toque", [] { Tocar(F().Text1(2)); }},
      {"el tabulador",
       [] {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         Asentar();
       }},
  };
  for (const auto& e : entradas) {
    SCOPED_TRACE(e.como);
    Abrir("c");
    Cmd(frmCli::Orden::kEditar);
    Tocar(F().Text1(1));
    EXPECT_EQ(static_cast<QLineEdit*>(F().Text1(1))->selectedText(), "Nombre1");
    Cmd(frmCli::Orden::kBuscar);
    ASSERT_EQ(FrameEnPantalla(), kFrameGuardarRegistro);
    Responder(frmMsgBox::Orden::kCancelar);
    ASSERT_TRUE(F().Text1(1)->hasFocus());
    e.entrar();
    auto* apellido = static_cast<QLineEdit*>(F().Text1(2));
    EXPECT_TRUE(apellido->hasFocus());
    EXPECT_EQ(apellido->selectedText(), "Apellido1");
    // The box that had the focus back, entered again.
    Tocar(F().Text1(1));
    EXPECT_EQ(static_cast<QLineEdit*>(F().Text1(1))->selectedText(), "Nombre1");
    Cmd(frmCli::Orden::kSalir);
    ASSERT_FALSE(plataforma::EstaCargada<frmCli>());
  }
}

// A product saved in a category whose name holds an apostrophe keeps it, so
// it is found under the category the lists keep; the employee's level reads
// as the whole number it is.
TEST_F(RegistroCli, ElProductoConservaSuCategoriaConApostrofoYElNivelEsEntero) {
  base_.Ejecutar(
      "INSERT INTO tblCatsProd (id, Descripcion) VALUES (1, 'Reventa d''Autor');"
      "INSERT INTO tblEmpleados (id, Nombre, nick, nivelacceso) VALUES ('1', 'Sofía', 'Sofi', 2)");
  Abrir("p");
  Cmd(frmCli::Orden::kNuevo);
  PonerTextoCaja(F().Text2(1), "Tinte d'Or");
  PonerTextoCaja(F().Text2(2), "Reventa d'Autor");
  for (int i : {1, 2}) {
    Entrar(F().Text2(i));
    Salir(F().Text2(i));
  }
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT Descripcion FROM tblProductos"), "Tinte d'Or");
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblProductos p JOIN tblCatsProd c ON p.cat = c.Descripcion"), "1");
  EXPECT_EQ(TextoCaja(F().Text2(2)), "Reventa d'Autor");
  Cmd(frmCli::Orden::kSalir);

  Abrir("e");
  EXPECT_EQ(TextoCaja(F().Text4(18)), "2");
}

TEST_F(RegistroCli, LaDuracionGuardadaSeConservaAlPasarPorSuCaja) {
  base_.Ejecutar(
      "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion) VALUES "
      "('1', 'Color completo', 'Color', 60, '01:30:00')");
  Abrir("s");
  EXPECT_EQ(TextoCaja(F().Text3(4)), "01:30:00");
  Cmd(frmCli::Orden::kEditar);
  Entrar(F().Text3(4));
  Salir(F().Text3(4));
  EXPECT_EQ(TextoCaja(F().Text3(4)), "01:30:00");
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT Duracion FROM tblServicios"), "01:30:00");
  Cmd(frmCli::Orden::kEditar);
  PonerTextoCaja(F().Text3(4), "45");
  Salir(F().Text3(4));
  EXPECT_EQ(TextoCaja(F().Text3(4)), "00:45:00");
  PonerTextoCaja(F().Text3(4), "92");
  Salir(F().Text3(4));
  EXPECT_EQ(TextoCaja(F().Text3(4)), "01:30:00");
  // A category is chosen with its picker, also by a key in its box.
  QTest::keyClick(F().Text3(2), Qt::Key_A);
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(TextoCaja(F().Text3(2)), "");
  plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
  plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(TextoCaja(F().Text3(2)), "Peluquería");
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT cat FROM tblServicios"), "Peluquería");
}

TEST_F(RegistroCli, ClaveOcultaQueNuncaSeMuestraYConLaQueElEmpleadoEntra) {
  Abrir("e");
  Cmd(frmCli::Orden::kNuevo);
  auto* clave = static_cast<QLineEdit*>(F().Text4(19));
  EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
  PonerTextoCaja(F().Text4(0), "1");
  PonerTextoCaja(F().Text4(1), "Lucía");
  PonerTextoCaja(F().Text4(2), "Gómez");
  PonerTextoCaja(F().Text4(18), "2 ");
  PonerTextoCaja(F().Text4(19), "Azul'7");
  PonerTextoCaja(F().Text4(20), "Lu");
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(FrameEnPantalla(), kFrameDatosGuardados);
  Responder(frmMsgBox::Orden::kAceptar);
  // Shown again: the box is empty, its dots say that one is set.
  EXPECT_EQ(clave->text(), "");
  EXPECT_FALSE(clave->placeholderText().isEmpty());
  const QString guardada = Uno("SELECT pass FROM tblEmpleados");
  EXPECT_TRUE(Clave::EsHash(guardada));
  EXPECT_EQ(Uno("SELECT nivelacceso FROM tblEmpleados"), "2");
  // The employee's password, as typed or in another case, is a code of her level.
  IdUsuario.clear();
  NivelUsuario = 0;
  EXPECT_TRUE(supervisor::ComprobarCodigo("azul'7", 2).Concedida());
  EXPECT_FALSE(supervisor::ComprobarCodigo("azul7", 2).Concedida());
  NivelUsuario = 2;
  // Another employee without a password: nothing opens with an empty or placeholder text.
  Cmd(frmCli::Orden::kNuevo);
  PonerTextoCaja(F().Text4(0), "2");
  PonerTextoCaja(F().Text4(18), "2");
  PonerTextoCaja(F().Text4(20), "Sofi");
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  const QString sinClave = Uno("SELECT pass FROM tblEmpleados WHERE id = '2'");
  EXPECT_FALSE(Clave::EsHash(sinClave));
  EXPECT_TRUE(clave->placeholderText().isEmpty());
  NivelUsuario = 0;
  for (const char* intento : {"-", "", "0", " "}) {
    EXPECT_FALSE(supervisor::ComprobarCodigo(intento, 1).Concedida()) << intento;
    EXPECT_EQ(Clave::PrimeraQueCoincide(intento, {sinClave}), -1) << intento;
  }
}

TEST_F(RegistroCli, LasListasDelEmpleadoConSusSelectoresYTodosLosServicios) {
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, Nombre, nick, ShowTurn, showticket, showsched, allcheck) VALUES "
      "('1', 'Sofía', 'Sofi', 1, 1, 1, 0)");
  base_.Ejecutar("INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'Color')");
  Abrir("e");
  // The flags as saved, every one of them.
  EXPECT_TRUE(F().Check1(2)->isChecked());
  EXPECT_TRUE(F().Check1(3)->isChecked());
  EXPECT_TRUE(F().Check1(4)->isChecked());
  EXPECT_FALSE(F().Check1(7)->isChecked());
  EXPECT_EQ(TextoCaja(F().Text4(24)), "Color");
  Cmd(frmCli::Orden::kEditar);
  Cmd(frmCli::Orden::kServiciosEmpleado);
  EXPECT_TRUE(F().ShockwaveFlash3(1)->isVisible());
  // Add a category: the picker adds a line.
  F().ShockwaveFlash3(1)->Enviar("ITEMN", "01");
  ASSERT_EQ(Arriba(), "frmCombo");
  plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
  plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(TextoCaja(F().Text4(24)), "Color\r\nPeluquería");
  Cmd(frmCli::Orden::kCertificados);
  F().ShockwaveFlash3(3)->Enviar("ITEMN", "01");
  plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(TextoCaja(F().Text4(25)), "Colorista");
  // All services: the marks and the add and clear buttons hidden.
  Cmd(frmCli::Orden::kServiciosEmpleado);
  QTest::mouseClick(F().Check1(7), Qt::LeftButton);
  EXPECT_EQ(TextoCaja(F().Text4(23)), "111111111111");
  EXPECT_FALSE(F().ShockwaveFlash3(1)->isVisible());
  F().Check1(3)->setChecked(false);
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Uno("SELECT group_concat(catserv, '|') FROM tblServDisp"), "Color|Peluquería");
  EXPECT_EQ(Uno("SELECT certemp FROM tblCertEmp"), "Colorista");
  EXPECT_EQ(Uno("SELECT showticket || allcheck || servdisp FROM tblEmpleados"), "01111111111111");
  // Ticked, she is offered for every service, one of a category added later too.
  base_.Ejecutar("INSERT INTO tblServicios (id, Descripcion, cat) VALUES ('9', 'Masaje', 'Spa')");
  EXPECT_EQ(FuncCombo::Profesionales("9"), QStringList{"Sofi"});
  // Clear empties the list.
  Cmd(frmCli::Orden::kEditar);
  QTest::mouseClick(F().Check1(7), Qt::LeftButton);
  EXPECT_TRUE(F().ShockwaveFlash3(2)->isVisible());
  F().ShockwaveFlash3(2)->Enviar("ITEMN", "01");
  EXPECT_EQ(TextoCaja(F().Text4(24)), "");
}

TEST_F(RegistroCli, LaFotoSinCamaraLoDiceYNoGuardaNada) {
  // A machine without a camera, whatever this one has.
  FuncCam::FijarFuente([] { return std::unique_ptr<plataforma::FuenteCuadros>(); });
  Clientes(1);
  Abrir("c");
  Cmd(frmCli::Orden::kEditar);
  int cuentas = 0;
  registros::ContarMaestros = [&] { ++cuentas; };
  F().ShockwaveFlash3(7)->Enviar("ITEMN", "01");
  EXPECT_EQ(FrameEnPantalla(), kFrameSinCamara);
  EXPECT_EQ(cuentas, 1);
  EXPECT_EQ(RutaFoto, "\\fotos\\Clientes\\1\\1.jpg");
  EXPECT_EQ(ImgFoto.data(), F().Image1);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  // With a camera the preview question stays.
  int encendidas = 0;
  registros::EncenderCam = [&] { return ++encendidas > 0; };
  F().ShockwaveFlash3(7)->Enviar("ITEMN", "01");
  EXPECT_EQ(FrameEnPantalla(), kFrameTomarFoto);
  Responder(frmMsgBox::Orden::kCancelar);
  Cmd(frmCli::Orden::kVolver);
  Responder(frmMsgBox::Orden::kCancelar);
  // An id that cannot name a file, or a new record's id that another record
  // has: no camera, nothing to overwrite.
  Cmd(frmCli::Orden::kProductos);
  base_.Ejecutar("INSERT INTO tblProductos (id, Descripcion) VALUES ('77', 'Laca')");
  const std::pair<const char*, int> casos[] = {{"..\\..\\x", FuncSql::kFrameDatoInvalido},
                                               {"a/b", FuncSql::kFrameDatoInvalido},
                                               {"", FuncSql::kFrameDatoInvalido},
                                               {"77", 46}};
  for (const auto& [id, frame] : casos) {
    SCOPED_TRACE(id);
    RutaFoto.clear();
    Cmd(frmCli::Orden::kNuevo);
    PonerTextoCaja(F().Text2(0), id);
    F().ShockwaveFlash3(7)->Enviar("ITEMN", "01");
    EXPECT_EQ(FrameEnPantalla(), frame);
    Responder(frmMsgBox::Orden::kAceptar);
    EXPECT_EQ(RutaFoto, "");
    Cmd(frmCli::Orden::kVolver);
    Responder(frmMsgBox::Orden::kCancelar);
  }
  EXPECT_EQ(encendidas, 1);
  Cmd(frmCli::Orden::kNuevo);
  PonerTextoCaja(F().Text2(0), "78");
  F().ShockwaveFlash3(7)->Enviar("ITEMN", "01");
  EXPECT_EQ(RutaFoto, "\\fotos\\Productos\\78\\78.jpg");
  EXPECT_EQ(encendidas, 2);
}

TEST_F(RegistroCli, DevuelveElClienteAlAsistenteCargado) {
  Clientes(1);
  base_.Ejecutar("UPDATE tblClientes SET Balance = -45.5, alertas = 'Alérgica', coment = 'Puntual'");
  auto& asistente = plataforma::Ventana<Demo<5>>();
  ClienteEntregado recibido;
  int entregas = 0;
  registros::EntregaTomaTurnos.Registrar(&asistente, [&](const ClienteEntregado& c) {
    recibido = c;
    ++entregas;
  });
  frmCli::RegistrarDesdeTomaTurnos("Ana", "Pérez", "555-77");
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(TextoCaja(F().Text1(0)), "2");
  EXPECT_EQ(TextoCaja(F().Text1(1)), "Ana");
  // Browsing is not allowed while the wizard waits.
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  Cmd(frmCli::Orden::kAnterior);
  EXPECT_EQ(FrameEnPantalla(), kFrameNoAutorizado);
  Responder(frmMsgBox::Orden::kAceptar);
  Cmd(frmCli::Orden::kSalir);
  EXPECT_EQ(entregas, 1);
  EXPECT_EQ(recibido.id, "2");
  EXPECT_EQ(recibido.nombre, "Ana");
  EXPECT_EQ(recibido.apellido, "Pérez");
  EXPECT_EQ(recibido.telefono, "555-77");
  EXPECT_EQ(recibido.foto, Fotos::kSinFoto);
  EXPECT_EQ(DesdeTomaTurnos, 0);

  // The ticket-opening window's lines, for a client who owes.
  registros::EntregaCreaTicket.Registrar(&asistente, [&](const ClienteEntregado& c) { recibido = c; });
  DesdeCreaTicket = 1;
  Abrir("c");
  Cmd(frmCli::Orden::kSalir);
  EXPECT_EQ(recibido.id, "1");
  EXPECT_TRUE(recibido.debe);
  EXPECT_EQ(recibido.lineaSaldo, "Balance General: -45.50");
  EXPECT_EQ(recibido.lineaAlerta, "Alertas: Alérgica");
  EXPECT_EQ(recibido.lineaComentarios, "Comentarios: Puntual");
  EXPECT_EQ(DesdeCreaTicket, 1);

  // A window that was unloaded is not written.
  asistente.Descargar();
  DesdeTomaTurnos = 1;
  entregas = 0;
  Abrir("c");
  Cmd(frmCli::Orden::kSalir);
  EXPECT_EQ(entregas, 0);
}

TEST_F(RegistroCli, ElTicketRegistraUnClienteNuevoYSigueConEl) {
  QString idTicket;
  auto& ticket = plataforma::Ventana<Demo<6>>();
  registros::ClienteNuevoTicket.Registrar(&ticket, [&](const QString& id) { idTicket = id; });
  Clientes(4);
  // The ticket's charge finds no record for its client.
  frmMsgBox::MostrarFrame(kFrameClienteNoRegistrado, frmMsgBox::Botones::Dos);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(NuevoCliDesdeTicket, 1);
  EXPECT_EQ(TextoCaja(F().Text1(0)), "5");
  PonerTextoCaja(F().Text1(1), "Nuevo");
  Cmd(frmCli::Orden::kGuardar);
  EXPECT_EQ(idTicket, "5");
  Responder(frmMsgBox::Orden::kAceptar);
  // Once the saved message is answered the ticket goes on.
  EXPECT_TRUE(EsperarHasta([] { return !plataforma::EstaCargada<frmCli>(); }));
  EXPECT_EQ(NuevoCliDesdeTicket, 0);
  // "No" forgets the ticket's client.
  DesdeTicket = 1;
  frmMsgBox::MostrarFrame(kFrameClienteNoRegistrado, frmMsgBox::Botones::Dos, "frmTicket");
  Responder(frmMsgBox::Orden::kCancelar);
  EXPECT_EQ(DesdeTicket, 0);
}

TEST_F(RegistroCli, LaFichaDeTurnoYLaListaDeFaltantesAbrenElFormulario) {
  Clientes(3);
  frmCli::AbrirDesdeFichaTurno("2");
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(TextoCaja(F().Text1(0)), "2");
  EXPECT_EQ(CliDesdeFichaTurno, 1);
  Cmd(frmCli::Orden::kSalir);
  // A client without a record: frame 11 (the card registers him at once and
  // has him shown for editing).
  frmCli::AbrirDesdeFichaTurno("");
  EXPECT_EQ(FrameEnPantalla(), kFrameClienteNoRegistrado);
  Responder(frmMsgBox::Orden::kCancelar);
  base_.Ejecutar("INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('9', 'Eva', 'Ruiz', '600')");
  frmCli::MostrarClienteCreado("9");
  EXPECT_EQ(Arriba(), "frmCli");
  EXPECT_EQ(TextoCaja(F().Text1(1)), "Eva");
  EXPECT_EQ(Editando, 1);
  EXPECT_EQ(EditaExistente, 1);
  Cmd(frmCli::Orden::kGuardar);
  Responder(frmMsgBox::Orden::kAceptar);
  Cmd(frmCli::Orden::kSalir);
  CliDesdeFichaTurno = 0;

  // The missing-data list: the kind chosen, behind the code.
  frmMsgBox::MostrarDefinirDatos({Idioma.value(459)});
  M().ElegirFaltante(Idioma.value(459));
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCli"; }));
  EXPECT_EQ(TablaReg, "tblServicios");
}

TEST_F(RegistroCli, ElNuevoProductoDelStockYLaTeclaF2) {
  Abrir("c");
  frmCli::NuevoProductoConId("7791234");
  EXPECT_EQ(TablaReg, "tblProductos");
  EXPECT_TRUE(F().Frame2(8)->isVisible());
  EXPECT_EQ(Editando, 1);
  EXPECT_EQ(TextoCaja(F().Text2(0)), "7791234");
  // F2 turns every stacked window white, and black again.
  QTest::keyClick(&F(), Qt::Key_F2);
  EXPECT_EQ(F().palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(plataforma::Ventana<Principal>().palette().color(QPalette::Window), QColor(Qt::white));
  QTest::keyClick(&F(), Qt::Key_F2);
  EXPECT_EQ(F().palette().color(QPalette::Window), QColor(Qt::black));
}

// Pictures of every page of every kind, with a record, at both screen sizes.
void RegistroCli::Paginas(int ancho, int alto) {
  base_.Ejecutar(
      "INSERT INTO tblClientes VALUES ('1024', 'María José', 'Fernández de la Cruz', 'Av. Libertador 1234',"
      " 'Florida 500, 3° B', '4555-1234', '4312-9876', '15-5555-4321', 'mariajose@correo.test', '1425',"
      " 'Arquitecta', 'F', 'Lic.', '12/05', '12/03/2025 - Rubio ceniza 9.1 + 20 vol.\r\n"
      "02/04/2025 - Matiz perla', 'Lucía Gómez', 'Sofi', 'Prefiere turnos por la mañana.',"
      " '12/03/2025 Color', '-', 1520.5, 3890, 10, 5, '-', -45.5, 'Alérgica a la PPD', 'Buenos Aires',"
      " 'CABA', '\\fotos\\Sistema\\NoPic.jpg')");
  base_.Ejecutar(
      "INSERT INTO tblProductos VALUES ('7790001', 'Champú Nutritivo', 'Champú', 18.5, 24, 1, 10,"
      " 'Distribuidora Central', '9.20', 5, '12', '\\fotos\\Sistema\\NoPic.jpg')");
  base_.Ejecutar(
      "INSERT INTO tblServicios VALUES ('12', 'Color completo', 'Color', 60, '01:30:00', 30, '10',"
      " 'Tintura, oxidante', '1', 1, '\\fotos\\Sistema\\NoPic.jpg')");
  base_.Ejecutar(
      "INSERT INTO tblEmpleados (id, Nombre, Apellido, fechanac, fechaini, direccion, ciudad, estado,"
      " codpostal, email, telcasa, telmovil, categoria, genero, numdoc, coment, statusemp, nivelacceso,"
      " pass, nick, ShowTurn, showticket, showsched, allcheck, Foto) VALUES ('3', 'Sofía', 'Martínez',"
      " '03/08/1990', '01/02/2015', 'Corrientes 2100', 'Buenos Aires', 'CABA', '1045', 'sofi@correo.test',"
      " '4555-0000', '15-4444-3333', 'Estilista', 'F', '30111222', 'Especialista en color.', 'Activa', 1,"
      " '" +
      Clave::Hash("x") + "', 'Sofi', 1, 1, 0, 0, '\\fotos\\Sistema\\NoPic.jpg')");
  base_.Ejecutar("INSERT INTO tblServDisp VALUES ('3', 'Color'), ('3', 'Peluquería')");
  base_.Ejecutar("INSERT INTO tblCertEmp VALUES ('3', 'Colorista')");
  LimpiarVentanas();
  PantallaDePrueba(ancho, alto);
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  using O = frmCli::Orden;
  const std::pair<const char*, std::vector<const char*>> clases[] = {
      {"c", {O::kPrincipal, O::kFichaColor, O::kASaber, O::kBalance, O::kAlertas}},
      {"p", {O::kProducto, O::kPedido}},
      {"s", {O::kServicio, O::kComisiones}},
      {"e", {O::kPrincipalEmpleado, O::kServiciosEmpleado, O::kOpciones, O::kCertificados}}};
  for (const auto& [tipo, paginas] : clases) {
    Abrir(tipo);
    for (const char* p : paginas) {
      Cmd(p);
      Asentar();
      GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("frmcli_%1_%2_%3").arg(tipo, p).arg(ancho));
    }
    Cmd(frmCli::Orden::kEditar);
    for (const char* p : paginas) {
      Cmd(p);
      GuardarCaptura(&plataforma::Pantalla::Instancia(),
                     QStringLiteral("frmcli_%1_%2_editar_%3").arg(tipo, p).arg(ancho));
    }
    // Every label shows its whole text, every box and button lies inside the window.
    for (auto* a : {&F().Label1, &F().Label2, &F().Label3, &F().Label4})
      for (int i : a->Indices()) {
        QLabel* l = (*a)(i);
        if (l->isHidden() || l->text().isEmpty()) continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
      }
    for (QWidget* w : F().findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&F()) || w->parentWidget() == F().SFBotonera) continue;
      const QRect r(w->mapTo(&F(), QPoint(0, 0)), w->size());
      EXPECT_TRUE(F().rect().contains(r)) << w->objectName().toStdString();
    }
    Cmd(frmCli::Orden::kVolver);
    Responder(frmMsgBox::Orden::kCancelar);
    Cmd(frmCli::Orden::kSalir);
  }
}

TEST_F(RegistroCli, PaginasDeCadaClaseA1024) { Paginas(1024, 768); }
TEST_F(RegistroCli, PaginasDeCadaClaseA1920) { Paginas(1920, 1080); }

}  // namespace
