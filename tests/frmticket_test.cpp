// The ticket window: its toolbar, the line matrix growing and scrolling, the
// rules that run as a line's boxes change (typed, picked or written by code)
// in their order, the keys each column takes, the cash block with one or two
// payments and the blinking wardrobe number, the void behind the supervisor
// code, the account payment line, the save's refusal of a line it cannot
// keep, the photos without a camera, the wardrobe number, the elapsed time,
// the client handed back by the record form, and where keys typed after the
// payment method's wheel go.
#define QTEST_QPA_MOUSE_HANDLING
#include "sales/frmticket.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmcodsuperv.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/globales.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/frmlectura.h"
#include "sales/vistaticket.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using namespace FuncTicket;

class Ticket : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    frmCodSuperv::OlvidarRegistros();
    PantallaDePrueba();
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick, nivelacceso) VALUES ('1', 'Ana María', 'Ana', 0),"
        "('2', 'Beatriz', 'Bea', 0);"
        "INSERT INTO tblCatsServ (Descripcion) VALUES ('Pelo');"
        "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
        "('3', 'Corte', 'Pelo', 20, '00:45:00', 1), ('4', 'Peinado', 'Pelo', 15, '00:30:00', 1);"
        "INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'Pelo');"
        "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis) VALUES ('P1', 'Champú', 'Lavado', 8, 2);"
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, DescServ, Descprod, Balance) VALUES "
        "('25', 'Flor', 'Gil', '5551234', 10, 0, -35.5);");
    FuncSql::CargarIdioma();
    TasaImpuesto = 0.21;
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    CajasTexto::FijarPitido([this] { ++pitidos_; });
    CajasTexto::FijarEnviarTab([] {});
    frmTicket::Enlaces e;
    e.guardarTicket = [this](int modo) { guardados_.push_back(modo); };
    e.abrirCliente = [this](const QString& id, bool color) { clientes_ << id + (color ? "/color" : "/gral"); };
    frmTicket::FijarEnlaces(e);
    frmTicket& f = F();
    VistaTicket(f).PonerCabecera(Cabecera(41));
    PilaVentanas::MostrarForm(f);
    f.activateWindow();
  }
  void TearDown() override {
    CajasTexto::FijarPitido(nullptr);
    CajasTexto::FijarEnviarTab(nullptr);
    frmTicket::FijarEnlaces({});
    LimpiarVentanas();
  }

  // An open ticket of today for the client with a record.
  static CabeceraTicket Cabecera(qint64 id) {
    CabeceraTicket c;
    c.idTReal = id;
    c.status = kAbierto;
    c.fecha = QDate::currentDate();
    c.clienteId = 25;
    c.nombCli = "Flor";
    c.apeCli = "Gil";
    c.telCli = "5551234";
    c.horaAp = "09:00:00";
    return c;
  }
  // A closed ticket to be stored, and ten lines of 20.00 less 10 %.
  static CabeceraTicket Cerrado() {
    CabeceraTicket c = Cabecera(0);
    c.status = kCerrado;
    c.duracServ = "00:40:00";
    c.fPago = "Tarjeta";
    return c;
  }
  static std::vector<LineaTicket> DiezLineas(const QString& emp) {
    std::vector<LineaTicket> lineas;
    for (int i = 0; i < 10; ++i) {
      LineaTicket l{emp,     "10:00:00", "3",    "10:45:00", "Servicio", QString("Corte %1").arg(i),
                    "20.00", "1.00",     "1.00", "10.00"};
      CalcularLinea(l, 0.21);
      lineas.push_back(l);
    }
    return lineas;
  }
  static frmTicket& F() { return plataforma::Ventana<frmTicket>(); }
  static VistaTicket V() { return VistaTicket(F()); }
  static QLineEdit* Caja(int n, int k) { return F().Text1(frmTicket::Indice(n, k)); }
  static void Enviar(const QString& c) { F().SFBotonera->Enviar(c); }
  static frmCombo& Combo() { return plataforma::Ventana<frmCombo>(); }
  static QString Etiqueta(int i) { return F().Label1(i)->text(); }
  // The next wheel of a line being built opens once the last one closed.
  static bool Rueda() {
    return EsperarHasta([] { return Arriba() == "frmCombo"; });
  }
  // A line added with the toolbar while the quick picker (a stand-in here)
  // would fill it.
  int NuevaLinea() {
    frmTicket::Enlace().abrirComboLoco = [this] { ++rapidos_; };
    Enviar(frmTicket::Orden::kAgregarItem);
    return F().LineasTicket;
  }
  static void Frame(int n) {
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    ASSERT_EQ(Arriba(), "frmMsgBox");
    ASSERT_EQ(m.FrameAct, n);
  }

  BaseDatosPrueba base_;
  int pitidos_ = 0;
  int rapidos_ = 0;
  std::vector<int> guardados_;
  QStringList clientes_;
};

TEST_F(Ticket, LaBotoneraYLasEtiquetas) {
  auto* peli = static_cast<PeliBotonera*>(F().SFBotonera);
  const std::pair<const char*, const char*> esperado[] = {
      {"titulos",
       "Guardarropas,Cliente,Ficha Color,Agregar Ítem,Quitar Ítem,Guardar,Cerrar Ticket,Anular,"
       "Antes y Después,Pago a Cuenta,Salir"},
      {"x", "785,785,785,886,886,886,886,886,886,886,785"},
      {"y", "297,347,397,172,222,372,422,472,322,272,447"},
      {"w", "80,80,80,80,80,80,80,80,80,80,80"},
      {"h", "40,40,40,40,40,40,40,40,40,40,40"},
      {"enables", "1,1,1,1,1,1,1,1,1,0,1"},
      {"Ctitulos", "Cmb1,Cmb2,Flu3,Fld4"},
      {"Cx", "800,966,805,805"},
      {"Cy", "68,68,217,257"},
      {"Cw", "28,28,25,25"},
      {"Ch", "20,20,25,25"},
      {"Cenables", "1,0,1,1"}};
  for (const auto& [var, valor] : esperado) EXPECT_EQ(peli->GetVariable(var), QString::fromUtf8(valor)) << var;
  EXPECT_EQ(F().Caption(), "32");
  EXPECT_EQ(F().lblTitulo->text(), "Ticket");
  EXPECT_EQ(F().Label2(1)->text(), "Abierto");
  EXPECT_EQ(F().Label2(6)->text(), "Ticket abierto");
  EXPECT_EQ(F().Text2(0)->text(), "Efectivo");
  EXPECT_EQ(F().Label4(kPrecio)->text(), "Precio");
  EXPECT_FALSE(F().Text3(0)->isVisible());
  // Every box of the header and the payments clear of the toolbar's buttons.
  for (QWidget* w : {static_cast<QWidget*>(F().Text2(0)), static_cast<QWidget*>(F().Text2(1))}) {
    const QRect r(w->mapTo(&F(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(F().rect().contains(r));
    for (const char* b : {"Guardarropas", "Cliente", "Agregar Ítem"}) EXPECT_FALSE(r.intersects(peli->RectBoton(b)));
  }
}

// Lines grow one row of twelve boxes at a time, overlapping by 20 twips; the
// frame only grows; the hidden count follows every add and remove.
TEST_F(Ticket, LasLineasCrecenDeAUnaYSeDesplazan) {
  EXPECT_EQ(NuevaLinea(), 1);
  EXPECT_EQ(rapidos_, 1);
  EXPECT_EQ(ComboDesdeTicket, 1);
  for (int k = 0; k < kCajasLinea; ++k) {
    QLineEdit* t = Caja(1, k);
    EXPECT_TRUE(t->isVisible()) << k;
    EXPECT_EQ(t->text(), "") << k;
    EXPECT_EQ(t->property("Tag").toString(), QString::number(k));
    EXPECT_TRUE(t->alignment() & Qt::AlignLeft);
  }
  EXPECT_EQ(Caja(1, 0)->y(), vb::TwipsAPixeles(-20));
  EXPECT_EQ(F().Label2(5)->text(), "1");
  for (int i = 2; i <= 10; ++i) NuevaLinea();
  EXPECT_EQ(Caja(10, 0)->y(), vb::TwipsAPixeles(2500));
  EXPECT_EQ(F().AltoLineas(), 360 + 300 * 10);
  Enviar(frmTicket::Orden::kQuitarItem);
  EXPECT_EQ(F().LineasTicket, 9);
  EXPECT_EQ(F().Label2(5)->text(), "9");
  EXPECT_FALSE(F().Text1.Existe(frmTicket::Indice(10, 0)));
  EXPECT_EQ(ComboDesdeTicket, 0);
  NuevaLinea();
  EXPECT_EQ(F().AltoLineas(), 360 + 300 * 11);

  // Ten lines fit above the info bar: the down arrow does nothing, and the up
  // arrow does nothing at the first line.
  Enviar(frmTicket::Orden::kFlechaAbajo);
  Enviar(frmTicket::Orden::kFlechaArriba);
  EXPECT_EQ(F().TopLineas(), 3135);
  // The down arrow brings the later lines into view, the up arrow the
  // earlier ones, as scroll arrows do.
  while (F().LineasTicket < 20) NuevaLinea();
  int pasos = 0;
  for (; pasos < 40; ++pasos) {
    const double antes = F().TopLineas();
    Enviar(frmTicket::Orden::kFlechaAbajo);
    if (F().TopLineas() == antes) break;
  }
  EXPECT_GT(pasos, 5);
  EXPECT_LE(F().TopLineas() + F().AltoLineas(), 6885);
  Enviar(frmTicket::Orden::kFlechaArriba);
  EXPECT_EQ(F().TopLineas(), 3135 - 200 * (pasos - 1));
  // A window on top and gone again scrolls back to line 1.
  PilaVentanas::MostrarForm(plataforma::Ventana<Demo<3>>());
  PilaVentanas::CerrarForm(plataforma::Ventana<Demo<3>>());
  EXPECT_EQ(F().TopLineas(), 3135);
  EXPECT_TRUE(F().Timer1.isActive());
}

// A description fills its line from the catalogue, each write running its
// own box's rule at once: start, end, quantity (copied to the quantity used),
// price, type, id, the client's discount; then the professional picker.
TEST_F(Ticket, LaDescripcionLlenaLaLineaEnSuOrden) {
  const int n = NuevaLinea();
  std::vector<int> orden;
  for (int k = 0; k < kCajasLinea; ++k)
    QObject::connect(Caja(n, k), &QLineEdit::textChanged, [&orden, k] { orden.push_back(k); });
  V().Escribir(n, kDescrip, "Corte");
  // Each box is seen here once its own rule has run, so what a rule writes
  // comes before the box that ran it: the start and end; the quantity (its
  // copy into the quantity used, with parts of 0.00 while the price is
  // empty); the price; the type and id; the discount with the parts it
  // recomputes; the description last.
  const std::vector<int> esperado = {kSTime,    kFTime,  kTotal, kTotalComis, kCantUs,    kCantComp, kPrecio,
                                     kTipoServ, kIdServ, kTotal, kTotalComis, kDescuento, kDescrip};
  EXPECT_EQ(orden, esperado);
  EXPECT_EQ(V().Texto(n, kIdServ), "3");
  EXPECT_EQ(V().Texto(n, kTipoServ), "Servicio");
  EXPECT_EQ(V().Texto(n, kPrecio), "20.00");
  EXPECT_EQ(V().Texto(n, kCantUs), "1");
  EXPECT_EQ(V().Texto(n, kDescuento), "10.00");
  // 20.00 less 10 %, tax included at 21 %.
  EXPECT_EQ(V().Texto(n, kTotal), "3.12");
  EXPECT_EQ(V().Texto(n, kTotalComis), "14.88");
  const QTime inicio = vb::LeerHora(QStringView(V().Texto(n, kSTime)));
  // 45 minutes on, past midnight too (a start after 23:15 ends the next day).
  EXPECT_EQ((inicio.secsTo(vb::LeerHora(QStringView(V().Texto(n, kFTime)))) + 86400) % 86400, 45 * 60);
  EXPECT_EQ(Etiqueta(30), "14.88");
  EXPECT_EQ(Etiqueta(26), "3.12");
  EXPECT_EQ(Etiqueta(13), "18.00");
  EXPECT_EQ(Etiqueta(12), "DEBE");
  EXPECT_EQ(Etiqueta(15), "18.00");
  // The professional: only those who perform the service.
  ASSERT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Combo().Label1(2)->text(), "Ana");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(V().Texto(n, kEmp), "Ana");
  EXPECT_EQ(ComboDesdeTicket, 0);

  // A manual price resets the quantity used to the quantity bought.
  V().Escribir(n, kCantUs, "3.00");
  EXPECT_EQ(Etiqueta(13), "54.00");
  V().Escribir(n, kPrecio, "10.00");
  EXPECT_EQ(V().Texto(n, kCantUs), "1");
  V().Escribir(n, kCantComp, "2");
  EXPECT_EQ(V().Texto(n, kTotal), "3.12");
  EXPECT_EQ(V().Texto(n, kTotalComis), "14.88");
  EXPECT_TRUE(Caja(n, kCantComp)->alignment() & Qt::AlignRight);

  // A description of nothing only sets the start; a product starts and ends
  // now and asks for any employee.
  const int m = NuevaLinea();
  V().Escribir(m, kDescrip, "Nada de eso");
  EXPECT_FALSE(V().Texto(m, kSTime).isEmpty());
  EXPECT_EQ(V().Texto(m, kPrecio), "");
  V().Escribir(m, kDescrip, "Champú");
  EXPECT_EQ(V().Texto(m, kSTime), V().Texto(m, kFTime));
  EXPECT_EQ(V().Texto(m, kCantUs), "2");
  EXPECT_EQ(V().Texto(m, kTotalComis), "13.22");
  ASSERT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Combo().Label1(2)->text(), "Ana");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(V().Texto(m, kEmp), "Bea");
}

// Written by code while loading: no lookup, no picker; the line rule still
// runs, and the parts written after it are what stays.
TEST_F(Ticket, UnaLineaCargadaNoBuscaNiAbreSelectores) {
  F().CargandoTicket[0] = 1;
  const int n = V().NuevaLinea();
  V().EscribirLinea(
      n, {"Nadie", "10:00:00", "3", "10:45:00", "Servicio", "Corte", "20.00", "1.00", "1.00", "0.00", "4.00", "16.00"});
  F().CargandoTicket[0] = 0;
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_EQ(V().Texto(n, kEmp), "Nadie");
  EXPECT_EQ(V().Texto(n, kSTime), "10:00:00");
  EXPECT_EQ(Etiqueta(13), "20.00");
  // Typed by the desk, a first name or an unknown text becomes what the
  // queue and the commissions match: the nick, or the unassigned text.
  V().Escribir(n, kEmp, "Beatriz");
  EXPECT_EQ(V().Texto(n, kEmp), "Bea");
  V().Escribir(n, kEmp, "Nadie");
  EXPECT_EQ(V().Texto(n, kEmp), "Sin asignar");
}

// Without the quick picker a new line is built by the pickers' chain: type,
// item by category, professional; cancelling a wheel removes the new line.
TEST_F(Ticket, LaCadenaDeSelectoresYSuCancelacion) {
  Enviar(frmTicket::Orden::kAgregarItem);
  ASSERT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(F().LineasTicket, 1);
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);  // "Servicio"
  EXPECT_EQ(V().Texto(1, kTipoServ), "Servicio");
  ASSERT_TRUE(Rueda());  // the categories
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmCombo");  // the items of the category
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(V().Texto(1, kDescrip), "Corte");
  EXPECT_EQ(V().Texto(1, kPrecio), "20.00");
  ASSERT_TRUE(Rueda());  // the professional
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(V().Texto(1, kEmp), "Ana");
  EXPECT_EQ(Etiqueta(13), "18.00");

  // Cancelled: the line goes and the totals are as before.
  Enviar(frmTicket::Orden::kAgregarItem);
  ASSERT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(F().LineasTicket, 2);
  Combo().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
  EXPECT_TRUE(EsperarHasta([] { return F().LineasTicket == 1; }));
  EXPECT_EQ(F().Label2(5)->text(), "1");
  EXPECT_EQ(Etiqueta(13), "18.00");
  Enviar(frmTicket::Orden::kQuitarItem);
  EXPECT_EQ(Etiqueta(13), "0.00");
  EXPECT_EQ(Etiqueta(26), "0.00");
}

TEST_F(Ticket, LasTeclasDeCadaColumna) {
  const int n = NuevaLinea();
  F().CargandoTicket[0] = 1;
  V().EscribirLinea(
      n, {"Ana", "10:00:00", "3", "10:45:00", "Servicio", "Corte", "20.00", "1.00", "1.00", "0.00", "4.20", "15.80"});
  F().CargandoTicket[0] = 0;
  // Letters never reach a number box; digits and the point do.
  QLineEdit* precio = Caja(n, kPrecio);
  precio->setFocus();
  precio->selectAll();
  QTest::keyClicks(precio, "1x2.5");
  EXPECT_EQ(precio->text(), "12.5");
  EXPECT_EQ(pitidos_, 1);
  // Delete does nothing in the other columns.
  for (int k : {int(kEmp), int(kSTime), int(kDescrip), int(kTotal)}) {
    const QString antes = Caja(n, k)->text();
    Caja(n, k)->setCursorPosition(0);
    QTest::keyClick(Caja(n, k), Qt::Key_Delete);
    EXPECT_EQ(Caja(n, k)->text(), antes) << k;
  }
  // Leaving a number box writes it to the cent; a time box in the one form.
  Caja(n, kTipoServ)->setFocus();
  EXPECT_EQ(precio->text(), "12.50");
  Caja(n, kSTime)->setText("9:05");
  Caja(n, kSTime)->setFocus();
  precio->setFocus();
  EXPECT_EQ(Caja(n, kSTime)->text(), "09:05:00");
  // A key in a picker column opens its picker.
  QTest::keyClicks(Caja(n, kTipoServ), "x");
  ASSERT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(Combo().Label2(0)->text(), Idioma.value(323));
  Combo().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Caja(n, kTipoServ)->text(), "Servicio");
  QTest::keyClicks(Caja(n, kEmp), "x");
  ASSERT_EQ(Arriba(), "frmCombo");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Caja(n, kEmp)->text(), "Ana");
  EXPECT_EQ(F().LineasTicket, 1);
}

// A key typed into a line's description opens the item picker; cancelled at
// either of its wheels, the line stays exactly as it was: no lookup of the
// item again, so its price, quantities, discount and times are kept.
TEST_F(Ticket, CancelarElSelectorDeLaDescripcionDejaLaLineaComoEstaba) {
  const int n = NuevaLinea();
  F().CargandoTicket[0] = 1;
  V().EscribirLinea(
      n, {"Ana", "10:00:00", "3", "10:45:00", "Servicio", "Corte", "12.50", "2.00", "2.00", "10.00", "3.90", "18.60"});
  F().CargandoTicket[0] = 0;
  QStringList antes;
  for (int k = 0; k < kCajasLinea; ++k) antes << Caja(n, k)->text();
  const QString total = Etiqueta(13);
  for (int aceptadas : {0, 1}) {
    SCOPED_TRACE(aceptadas);
    Caja(n, kDescrip)->setFocus();
    QTest::keyClicks(Caja(n, kDescrip), "x");
    ASSERT_EQ(Arriba(), "frmCombo");
    for (int i = 0; i < aceptadas; ++i) Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);  // the category
    ASSERT_EQ(Arriba(), "frmCombo");
    Combo().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
    EXPECT_NE(Arriba(), "frmCombo");
    QStringList despues;
    for (int k = 0; k < kCajasLinea; ++k) despues << Caja(n, k)->text();
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(Etiqueta(13), total);
    EXPECT_EQ(F().LineasTicket, 1);
  }
}

// Change, owed and the wardrobe number's blink; the second payment counts
// only while the mixed payment is ticked, and must differ from the first.
TEST_F(Ticket, PagosVueltoYDeuda) {
  // The info bar blinks every 300 ms. The test ticks the blink itself, from
  // the white half, so a late tick of a slow machine never changes the half
  // it looks at.
  EXPECT_TRUE(F().Timer1.isActive());
  EXPECT_EQ(F().Timer1.interval(), 300);
  F().Timer1.stop();
  if (F().Text5(0)->palette().color(QPalette::Text) != QColor(Qt::white)) Disparar(F().Timer1);
  ASSERT_EQ(F().Text5(0)->palette().color(QPalette::Text), QColor(Qt::white));
  const int n = NuevaLinea();
  F().CargandoTicket[0] = 1;
  V().EscribirLinea(
      n, {"Ana", "10:00:00", "3", "10:45:00", "Servicio", "Corte", "50.00", "1.00", "1.00", "0.00", "10.50", "39.50"});
  F().CargandoTicket[0] = 0;
  EXPECT_EQ(Etiqueta(13), "50.00");
  F().Text2(1)->setText("60");
  EXPECT_EQ(Etiqueta(14), "60.00");
  EXPECT_EQ(Etiqueta(12), "VUELTO");
  EXPECT_EQ(Etiqueta(15), "10.00");
  Disparar(F().Timer1);
  EXPECT_EQ(F().Label2(9)->palette().color(QPalette::WindowText), QColor(Qt::black));
  Disparar(F().Timer1);
  EXPECT_EQ(F().Label2(9)->palette().color(QPalette::WindowText), QColor(Qt::white));
  F().Text2(1)->setText("30.00");
  EXPECT_EQ(Etiqueta(12), "DEBE");
  EXPECT_EQ(Etiqueta(15), "20.00");
  Disparar(F().Timer1);
  EXPECT_EQ(F().Label2(9)->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(F().Text5(0)->palette().color(QPalette::Text), vb::ColorVB(vb::RGB(128, 0, 128)));
  F().Text2(1)->setText("50.00");
  EXPECT_EQ(Etiqueta(12), "VUELTO");
  EXPECT_EQ(Etiqueta(15), "0.00");

  // Payment 2 is shown, counted and hidden with the box.
  auto* peli = static_cast<PeliBotonera*>(F().SFBotonera);
  F().Text2(1)->setText("30.00");
  F().Check1(0)->setChecked(true);
  EXPECT_TRUE(F().Text3(1)->isVisible());
  // The second payment's picker comes and goes with the box; the scroll
  // arrows stay on screen either way.
  for (const char* b : {"Cmb1", "Cmb2", "Flu3", "Fld4"}) EXPECT_FALSE(peli->RectBoton(b).isEmpty()) << b;
  F().Text3(0)->setText("Tarjeta");
  F().Text3(1)->setText("20.00");
  EXPECT_EQ(Etiqueta(14), "50.00");
  EXPECT_EQ(Etiqueta(15), "0.00");
  F().Check1(0)->setChecked(false);
  EXPECT_FALSE(F().Text3(1)->isVisible());
  EXPECT_TRUE(peli->RectBoton("Cmb2").isEmpty());
  for (const char* b : {"Cmb1", "Flu3", "Fld4"}) EXPECT_FALSE(peli->RectBoton(b).isEmpty()) << b;
  EXPECT_EQ(Etiqueta(14), "30.00");
  EXPECT_EQ(Etiqueta(12), "DEBE");
  EXPECT_EQ(F().Text3(1)->text(), "20.00");

  // The same method twice is asked about only while mixed; the answer makes
  // the second the card.
  F().Text3(0)->setText("Efectivo");
  EXPECT_EQ(Arriba(), "frmTicket");
  F().Check1(0)->setChecked(true);
  F().Text3(0)->setText("Cheque");
  F().Text3(0)->setText("Efectivo");
  Frame(kFramePagoMixto);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(F().Text3(0)->text(), "Tarjeta");
  EXPECT_EQ(Arriba(), "frmTicket");

  // The payment method picker.
  Enviar(frmTicket::Orden::kTipoPago1);
  ASSERT_EQ(Arriba(), "frmCombo");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(F().Text2(0)->text(), "Tarjeta");
  Frame(kFramePagoMixto);
}

// The void: asked first whatever the user's level, then behind the
// supervisor code, then handed to the save as a void. The window's lines are
// not touched: the engine stores them voided, and only once it has.
TEST_F(Ticket, LaAnulacionSePreguntaYPideCodigo) {
  const int n = NuevaLinea();
  V().Escribir(n, kDescrip, "Corte");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Etiqueta(13), "18.00");
  IdUsuario = "1";
  auto responder = [](const char* r) { plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(r); };
  // Even the administrator, whose level passes the code, is asked; "No"
  // leaves the ticket as it was.
  NivelUsuario = 9;
  Enviar(frmTicket::Orden::kAnular);
  Frame(frmTicket::kFramePreguntaAnular);
  EXPECT_FALSE(F().Timer1.isActive());
  responder("1");
  Asentar();
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_TRUE(guardados_.empty());

  // "Yes" with a level below the code's: the code is asked; left without
  // one, nothing is voided.
  NivelUsuario = 0;
  Enviar(frmTicket::Orden::kAnular);
  Frame(frmTicket::kFramePreguntaAnular);
  responder("0");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCodSuperv"; }));
  plataforma::Ventana<frmCodSuperv>().SFBotonera->Enviar(frmCodSuperv::Orden::kCancelar);
  EXPECT_EQ(F().Label2(1)->text(), "Abierto");
  EXPECT_TRUE(guardados_.empty());

  NivelUsuario = 1;
  Enviar(frmTicket::Orden::kAnular);
  Frame(frmTicket::kFramePreguntaAnular);
  responder("0");
  ASSERT_TRUE(EsperarHasta([this] { return !guardados_.empty(); }));
  EXPECT_EQ(guardados_, std::vector<int>{kAnulado});
  // Nothing was kept by the stand-in save: the window shows what it showed.
  EXPECT_EQ(F().Label2(1)->text(), "Abierto");
  EXPECT_EQ(V().Texto(n, kPrecio), "20.00");
  EXPECT_EQ(Etiqueta(13), "18.00");
  ASSERT_TRUE(F().Leido);
  EXPECT_EQ(F().Leido->lineas.at(0).precio, 2000);
}

TEST_F(Ticket, ElPagoACuentaYElGuardadoQueRechazaUnaLinea) {
  // A client who owes 35.50: the line carries the payment in its price; a
  // debt paid is neither a sale nor tax, and only the total counts it.
  Enviar(frmTicket::Orden::kPagoCuenta);
  ASSERT_EQ(F().LineasTicket, 1);
  EXPECT_EQ(V().Texto(1, kPrecio), "35.50");
  EXPECT_EQ(V().Texto(1, kTotal), "0.00");
  EXPECT_EQ(V().Texto(1, kTotalComis), "0.00");
  EXPECT_EQ(V().Texto(1, kTipoServ), "CC");
  EXPECT_EQ(V().Texto(1, kEmp), "Pago a Cuenta");
  EXPECT_EQ(Etiqueta(26), "0.00");
  EXPECT_EQ(Etiqueta(30), "0.00");
  EXPECT_EQ(Etiqueta(13), "35.50");
  EXPECT_EQ(ComboDesdeTicket, 0);
  EXPECT_EQ(Arriba(), "frmTicket");

  // A walk-in has no account: told so, and no line.
  F().Label2(3)->setText("1500000001");
  Enviar(frmTicket::Orden::kPagoCuenta);
  Frame(frmTicket::kFrameAvisoTicket);
  EXPECT_TRUE(plataforma::Ventana<frmMsgBox>().TextoFrame(frmTicket::kFrameAvisoTicket)->text().contains("1500000001"));
  EXPECT_EQ(F().LineasTicket, 1);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  // The same frame without a text of its own shows its message again.
  frmTicket::Avisar(frmTicket::kFrameAvisoTicket, QString());
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().TextoFrame(frmTicket::kFrameAvisoTicket)->text(),
            "Esta función no se encuentra disponible en esta versión.");
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);

  // A discount over 100: the line and box are named, nothing is handed to
  // the save, the box gets the focus.
  const int n = NuevaLinea();
  V().Escribir(n, kDescrip, "Peinado");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  // Services and the debt paid: the tax is the services' only.
  EXPECT_EQ(Etiqueta(26), "2.60");
  EXPECT_EQ(Etiqueta(30), "12.40");
  EXPECT_EQ(Etiqueta(13), "50.50");
  V().Escribir(n, kDescuento, "150");
  Enviar(frmTicket::Orden::kGuardar);
  Frame(AvisoTecleo::kFrameValorNoValido);
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text(),
            "«Descuento de la línea 2» debe estar entre 0.00 y 100.00.");
  EXPECT_TRUE(guardados_.empty());
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(F().focusWidget(), Caja(n, kDescuento));
  V().Escribir(n, kDescuento, "0.00");
  Enviar(frmTicket::Orden::kGuardar);
  EXPECT_EQ(guardados_, std::vector<int>{1});
  EXPECT_EQ(F().Label2(1)->text(), "Abierto");
  Enviar(frmTicket::Orden::kCobrar);
  EXPECT_EQ(guardados_, (std::vector<int>{1, 2}));
  // The label shows what is stored, and the stand-in kept nothing.
  EXPECT_EQ(F().Label2(1)->text(), "Abierto");
}

// The desk types another amount over a debt paid: TOTAL and the change or
// the amount owed follow every key, as they do for any other line.
TEST_F(Ticket, ElImporteDelPagoACuentaMueveLosTotales) {
  Enviar(frmTicket::Orden::kPagoCuenta);
  ASSERT_EQ(F().LineasTicket, 1);
  EXPECT_EQ(Etiqueta(13), "35.50");
  QLineEdit* pago = F().Text2(1);
  pago->setFocus();
  ASSERT_TRUE(EsperarHasta([pago] { return pago->hasFocus(); }));
  pago->selectAll();
  QTest::keyClicks(pago, "50.00");
  EXPECT_EQ(Etiqueta(12), "VUELTO");
  EXPECT_EQ(Etiqueta(15), "14.50");
  QLineEdit* precio = Caja(1, kPrecio);
  precio->setFocus();
  ASSERT_TRUE(EsperarHasta([precio] { return precio->hasFocus(); }));
  precio->selectAll();
  QTest::keyClicks(precio, "32.5");
  EXPECT_EQ(V().Texto(1, kTotal), "0.00");
  EXPECT_EQ(V().Texto(1, kTotalComis), "0.00");
  EXPECT_EQ(Etiqueta(13), "32.50");
  EXPECT_EQ(Etiqueta(12), "VUELTO");
  EXPECT_EQ(Etiqueta(15), "17.50");
  precio->selectAll();
  QTest::keyClicks(precio, "52");
  EXPECT_EQ(Etiqueta(13), "52.00");
  EXPECT_EQ(Etiqueta(12), "DEBE");
  EXPECT_EQ(Etiqueta(15), "2.00");
}

TEST_F(Ticket, ClienteFotosGuardarropaYTiempo) {
  Enviar(frmTicket::Orden::kCliente);
  Enviar(frmTicket::Orden::kFichaColor);
  EXPECT_EQ(clientes_, (QStringList{"25/gral", "25/color"}));
  // The record form hands its client back.
  DesdeTicket = 1;
  ClienteEntregado c;
  c.id = "31";
  c.nombre = "Rosa";
  c.apellido = "Paz";
  c.telefono = "5559876";
  registros::EntregaTicket(c);
  EXPECT_EQ(F().Label2(3)->text(), "31");
  EXPECT_EQ(F().Label2(7)->text(), "Paz");
  EXPECT_EQ(registros::ClienteDeTicket().apellido, "Paz");
  // A client saved for the ticket gives it only its id.
  registros::ClienteNuevoTicket("32");
  EXPECT_EQ(F().Label2(3)->text(), "32");
  EXPECT_EQ(F().Label2(4)->text(), "Rosa");
  // Without the record form installed the client buttons do nothing.
  frmTicket::Enlace().abrirCliente = nullptr;
  Enviar(frmTicket::Orden::kCliente);
  EXPECT_EQ(Arriba(), "frmTicket");

  // No camera installed: the desk is told, as the record form does.
  Enviar(frmTicket::Orden::kAntesDespues);
  Frame(kFrameSinCamara);
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  QString fotos;
  frmTicket::Enlace().abrirFotos = [&](const QString& t, const QString& c) { fotos = t + "/" + c; };
  Enviar(frmTicket::Orden::kAntesDespues);
  EXPECT_EQ(fotos, "41/32");

  Enviar(frmTicket::Orden::kGuardarropas);
  ASSERT_EQ(Arriba(), "frmTextBox");
  plataforma::Ventana<frmTextBox>().Text1->setText("17");
  plataforma::Ventana<frmTextBox>().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  EXPECT_EQ(F().Label2(9)->text(), "17");

  // F2 anywhere in the window opens the bar-code capture with the ticket's
  // number; without it installed nothing happens.
  QString lectura;
  QTest::keyClick(F().Text2(1), Qt::Key_F2);
  EXPECT_EQ(Arriba(), "frmTicket");
  frmTicket::Enlace().abrirLectura = [&](const QString& t) { lectura = t; };
  QTest::keyClick(F().Text2(1), Qt::Key_F2);
  EXPECT_EQ(lectura, "41");

  // The info bar takes no typing; touching it stops the blink.
  F().Text5(1)->setText("Alertas: Alérgica");
  EXPECT_TRUE(F().Timer1.isActive());
  F().Text5(1)->setFocus();
  QTest::keyClicks(F().Text5(1), "x");
  EXPECT_EQ(F().Text5(1)->text(), "Alertas: Alérgica");
  EXPECT_FALSE(F().Timer1.isActive());

  F().Segundo(QDateTime(QDate::currentDate(), QTime(10, 30, 5)));
  EXPECT_EQ(F().Label3(1)->text(), "01:30:05");
  // A ticket open for days: the hours go on past 24.
  F().Segundo(QDateTime(QDate::currentDate().addDays(2), QTime(10, 30, 5)));
  EXPECT_EQ(F().Label3(1)->text(), "49:30:05");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "ticket_1024");
}

// The header writes its date as every other window does (dd/mm/yyyy) while
// the ticket keeps its own: a stored ticket of an earlier day reopened from
// the board shows that day, counts its time from it, and a save writes it
// to tblFact as it was.
TEST_F(Ticket, LaFechaDeLaCabeceraSeLeeComoLasDemasYElTicketGuardaLaSuya) {
  CabeceraTicket c = Cabecera(0);
  c.fecha = QDate(2025, 6, 10);
  c.duracServ = "00:00:00";
  const ResultadoEscritura r = EscribirTicket(c, DiezLineas("Ana"), false);
  ASSERT_TRUE(r.Escrito());
  F().Descargar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  FuncTicket::AbrirTicketGuardado(r.idTReal);
  ASSERT_EQ(Arriba(), "frmTicket");
  EXPECT_EQ(F().Label2(2)->text(), "10/06/2025");
  F().Segundo(QDateTime(QDate(2025, 6, 11), QTime(10, 0, 5)));
  EXPECT_EQ(F().Label3(1)->text(), "25:00:05");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "ticket_fecha_1024");
  FuncTicket::GuardarTicket(1);
  EXPECT_EQ(Arriba(), "frmPrincipal");  // saved and closed
  bd::Bd b("prueba");
  bd::Uso u(b);
  const bd::Recordset rs =
      b.OpenRecordset("SELECT DISTINCT fecha FROM tblFact WHERE IdTReal = ?", {static_cast<long long>(r.idTReal)});
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.ValorEn(0, 0).Texto(), "2025-06-10");
}

// A ticket of the board shown as stored: its lines and figures, nothing to
// type, add or save; the close button only closes.
TEST_F(Ticket, UnTicketGuardadoSeMuestraSoloParaLeer) {
  const ResultadoEscritura r = EscribirTicket(Cerrado(), DiezLineas("Ana"), true);
  ASSERT_TRUE(r.Escrito());
  F().Descargar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  frmTicket::AbrirGuardado(r.idTReal);
  ASSERT_EQ(Arriba(), "frmTicket");
  EXPECT_TRUE(F().SoloLectura());
  EXPECT_EQ(F().LineasTicket, 10);
  EXPECT_EQ(V().Texto(7, kDescrip), "Corte 6");
  EXPECT_EQ(V().Texto(7, kEmp), "Ana");
  EXPECT_EQ(F().Label2(1)->text(), "Cerrado");
  EXPECT_EQ(F().Text2(0)->text(), "Tarjeta");
  EXPECT_EQ(Etiqueta(13), "180.00");
  EXPECT_EQ(Etiqueta(26), "31.20");
  EXPECT_EQ(F().SFBotonera->GetVariable("enables"), "0,1,1,0,0,0,1,0,1,0,1");
  QTest::keyClicks(Caja(3, kPrecio), "9");
  EXPECT_EQ(V().Texto(3, kPrecio), "20.00");
  using O = frmTicket::Orden;
  for (const char* cmd : {O::kAgregarItem, O::kPagoCuenta, O::kGuardar, O::kAnular, O::kTipoPago1}) Enviar(cmd);
  EXPECT_EQ(F().LineasTicket, 10);
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_TRUE(guardados_.empty());
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "ticket_diez_lineas_1024");
  Enviar(frmTicket::Orden::kCobrar);
  EXPECT_EQ(Arriba(), "frmPrincipal");

  // A number without lines shows nothing.
  frmTicket::AbrirGuardado(9999);
  Frame(frmTicket::kFrameAvisoTicket);
}

// A stored ticket loaded into the window: its lines as stored, no lookup
// and no picker, the stored parts what stays, the figures of the cash block;
// loaded again, the lines are replaced and the frame starts over.
TEST_F(Ticket, UnTicketGuardadoEntraEnLaVentana) {
  std::vector<LineaTicket> lineas = DiezLineas("Nadie");
  // A stored part the rule would not give stays as stored.
  lineas[9][kTotal] = "3.77";
  lineas[9][kTotalComis] = "14.23";
  const ResultadoEscritura r = EscribirTicket(Cerrado(), lineas, true);
  ASSERT_TRUE(r.Escrito());
  NuevaLinea();
  NuevaLinea();

  V().Cargar(LeerTicket(r.idTReal));
  EXPECT_EQ(Arriba(), "frmTicket");
  EXPECT_EQ(F().LineasTicket, 10);
  EXPECT_EQ(F().Label2(5)->text(), "10");
  EXPECT_EQ(F().AltoLineas(), 360 + 300 * 10);
  EXPECT_EQ(F().CargandoTicket[0], 0);
  EXPECT_TRUE(F().updatesEnabled());
  EXPECT_EQ(V().Texto(7, kDescrip), "Corte 6");
  EXPECT_EQ(V().Texto(7, kEmp), "Nadie");
  EXPECT_EQ(V().Texto(10, kTotal), "3.77");
  EXPECT_EQ(F().Label2(0)->text(), QString::number(r.idTReal));
  EXPECT_EQ(F().Label2(1)->text(), "Cerrado");
  EXPECT_EQ(F().Label3(1)->text(), "00:40:00");
  EXPECT_EQ(F().Text2(0)->text(), "Tarjeta");
  EXPECT_EQ(Etiqueta(13), "180.00");
  EXPECT_EQ(Etiqueta(26), "31.85");
  EXPECT_EQ(V().Cabecera().status, kCerrado);
  EXPECT_EQ(V().Cabecera().duracServ, "00:40:00");
  EXPECT_EQ(V().TodasLasLineas(), LeerTicket(r.idTReal).lineas);
}

// A quantity shows in one form however it reached its box: a count as a
// whole number, a fraction with its decimals; loaded with the ticket, looked
// up from the catalogue, typed, scanned, or on a debt paid.
TEST_F(Ticket, LaCantidadSeMuestraEnUnaSolaForma) {
  base_.Ejecutar("UPDATE tblProductos SET dosis = 1.5 WHERE id = 'P1'");
  std::vector<LineaTicket> guardadas = DiezLineas("Ana");
  guardadas.resize(2);
  guardadas[1][kCantComp] = guardadas[1][kCantUs] = "2.5";
  CalcularLinea(guardadas[1], 0.21);
  CabeceraTicket c = Cabecera(0);
  c.duracServ = "00:00:00";
  const ResultadoEscritura r = EscribirTicket(c, guardadas, false);
  ASSERT_TRUE(r.Escrito());
  F().Descargar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FuncTicket::AbrirTicketGuardado(r.idTReal);
  ASSERT_EQ(Arriba(), "frmTicket");
  const auto cantidades = [](int n) { return V().Texto(n, kCantComp) + "/" + V().Texto(n, kCantUs); };
  EXPECT_EQ(cantidades(1), "1/1");
  EXPECT_EQ(cantidades(2), "2.50/2.50");

  // Looked up: the service's one, the product's dose.
  int n = NuevaLinea();
  V().Escribir(n, kDescrip, "Peinado");
  ASSERT_EQ(Arriba(), "frmCombo");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(cantidades(n), "1/1");
  n = NuevaLinea();
  V().Escribir(n, kDescrip, "Champú");
  ASSERT_EQ(Arriba(), "frmCombo");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(cantidades(n), "1.50/1.50");

  // Typed by the desk, read as the box is left.
  struct Tecleado {
    const char* teclas;
    const char* queda;
  } tecleados[] = {{"2", "2/2"}, {"3.00", "3/3"}, {"1,5", "1.50/1.50"}, {"0.25", "0.25/0.25"}};
  for (const Tecleado& t : tecleados) {
    QLineEdit* caja = Caja(1, kCantComp);
    caja->setFocus();
    ASSERT_TRUE(EsperarHasta([caja] { return caja->hasFocus(); }));
    caja->selectAll();
    QTest::keyClicks(caja, t.teclas);
    Caja(1, kDescuento)->setFocus();
    ASSERT_TRUE(EsperarHasta([] { return Caja(1, kDescuento)->hasFocus(); }));
    EXPECT_EQ(cantidades(1), t.queda) << t.teclas;
  }

  // Scanned: an employee's card and the product's code.
  frmTicket::Enlace().abrirLectura = [](const QString& t) { frmLectura::AbrirLineas(t); };
  QTest::keyClick(&F(), Qt::Key_F2);
  ASSERT_EQ(Arriba(), "frmLectura");
  for (QChar ch : QStringLiteral("e1pP1")) {
    QTest::keyClick(plataforma::Ventana<frmLectura>().Picture1, ch.toLatin1());
    if (Arriba() != "frmLectura") break;
  }
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  n = F().LineasTicket;
  EXPECT_EQ(V().Texto(n, kDescrip), "Champú");
  EXPECT_EQ(cantidades(n), "1.50/1.50");

  // A debt paid is one payment.
  Enviar(frmTicket::Orden::kPagoCuenta);
  EXPECT_EQ(cantidades(F().LineasTicket), "1/1");
}

// Ten lines typed as the desk types them, a discount, two payments and the
// change, at both screen sizes: everything in the window and in its place.
TEST_F(Ticket, DiezLineasYDosPagosEnAmbasPantallas) {
  for (const QSize pantalla : {QSize(1024, 768), QSize(1920, 1080)}) {
    // The screen first, then every window on it.
    LimpiarVentanas();
    PantallaDePrueba(pantalla.width(), pantalla.height());
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    CabeceraTicket c = Cabecera(42);
    c.guardarropa = "12";
    VistaTicket(F()).PonerCabecera(c);
    V().PonerInfo("Balance General: -35.5", "Alertas: Alérgica", "Comentarios: Puntual");
    PilaVentanas::MostrarForm(F());
    const char* items[] = {"Corte", "Champú", "Peinado"};
    for (int i = 0; i < 10; ++i) {
      const int n = NuevaLinea();
      V().Escribir(n, kEmp, i % 2 ? "Bea" : "Ana");
      V().Escribir(n, kDescrip, items[i % 3]);
    }
    EXPECT_EQ(Arriba(), "frmTicket");
    V().Escribir(3, kDescuento, "50");
    EXPECT_EQ(Etiqueta(13), "154.50");
    F().Check1(0)->setChecked(true);
    F().Text3(0)->setText("Tarjeta");
    V().PonerPago(1, "Efectivo", "100.00");
    V().PonerPago(2, "Tarjeta", "70.00");
    EXPECT_EQ(Etiqueta(14), "170.00");
    EXPECT_EQ(Etiqueta(12), "VUELTO");
    EXPECT_EQ(Etiqueta(15), "15.50");
    F().Parpadear();
    // Every line inside the band between the header and the info bar.
    const QRect banda(F().Frame2->geometry().bottomLeft(), F().Frame3->geometry().topRight());
    for (int k = 0; k < kCajasLinea; ++k) {
      QLineEdit* t = Caja(10, k);
      EXPECT_TRUE(banda.contains(QRect(t->mapTo(&F(), QPoint(0, 0)), t->size()))) << k;
    }
    EXPECT_TRUE(QRect(QPoint(0, 0), pantalla).contains(F().geometry()));
    GuardarCaptura(&plataforma::Pantalla::Instancia(),
                   QString("ticket_diez_lineas_dos_pagos_%1").arg(pantalla.width()));
  }
}

// The payment method's wheel gives the focus back where the desk was: the
// paid amount being typed when the picker was touched, the method box a key
// opened it from. The ticket's lines were made after the wheel (it stays
// loaded once used), and no key typed after the wheel reaches them.
TEST_F(Ticket, TrasLaRuedaDelPagoLasTeclasVuelvenDondeSeEstaba) {
  Enviar(frmTicket::Orden::kTipoPago1);
  ASSERT_EQ(Arriba(), "frmCombo");
  Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  const int n = NuevaLinea();
  F().CargandoTicket[0] = 1;
  V().EscribirLinea(
      n, {"Ana", "10:00:00", "3", "10:45:00", "Servicio", "Corte", "50.00", "1.00", "1.00", "0.00", "10.50", "39.50"});
  F().CargandoTicket[0] = 0;
  const auto linea = [n] {
    QStringList r;
    for (int k = 0; k < kCajasLinea; ++k) r << Caja(n, k)->text();
    return r;
  };
  const QStringList antes = linea();
  const auto tocar = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
  const struct {
    const char* nombre;
    QLineEdit* caja;
    std::function<void()> abrir;
    const char* metodo;  // one below the method the wheel turned to
    std::function<bool()> recibio;
  } casos[] = {
      {"el importe y el selector de la botonera", F().Text2(1),
       [&] {
         tocar(F().Text2(1));
         Enviar(frmTicket::Orden::kTipoPago1);
       },
       "Tarjeta", [] { return F().Text2(1)->text().endsWith('5'); }},
      // A key on the method box asks for the method again.
      {"una tecla en la forma de pago", F().Text2(0),
       [&] {
         tocar(F().Text2(0));
         QTest::keyClick(F().Text2(0), Qt::Key_T);
       },
       "Cheque", [] { return Arriba() == "frmCombo" && Combo().Prompt() == FuncCombo::kPromptFormasPago; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.abrir();
    ASSERT_EQ(Arriba(), "frmCombo");
    Combo().SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
    Combo().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmTicket");
    EXPECT_EQ(F().Text2(0)->text(), c.metodo);
    EXPECT_TRUE(c.caja->hasFocus());
    // A key typed at once, to whatever has the focus.
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : static_cast<QWidget*>(&F()), Qt::Key_5);
    EXPECT_TRUE(c.recibio());
    // Whatever a key opened is cancelled: nothing the key did stays.
    if (Arriba() == "frmCombo") Combo().SFBotonera->Enviar(frmCombo::Orden::kCancelar);
    ASSERT_EQ(Arriba(), "frmTicket");
    EXPECT_EQ(linea(), antes);
  }
}

}  // namespace
