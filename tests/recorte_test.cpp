// Nothing shown cut: every window, opened as the desk opens it on a salon
// with long names, shows each label's, box's and cell's text whole or
// shortened at its end with "…", and a wrapped text inside its box; no
// label's text drawn in the colour of what is under it, an amount a label
// shows (in its letters as drawn) and a box's value read once the box is
// left, and a value a box marks as not read (a wrong count) read in every
// state. The same program is built twice: on a 1024 x 768 screen and on a 1920 x 1080 one,
// where every letter is drawn 1.40625 times larger (TAMANO_PANTALLA).
#include "platform/recorte.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <limits>
#include <stdexcept>

#include "appointments/frmblock.h"
#include "appointments/frmhoraremp.h"
#include "appointments/functablaturnos_ficha.h"
#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "appointments/globales_pantalla.h"
#include "appointments/hojagrilla.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/tfrmtablaturnos.h"
#include "appointments/tfrmtomaturnos.h"
#include "appointments/tomaturnos.h"
#include "appointments/turnos.h"
#include "core/actualizacion.h"
#include "core/actualizacion_pantalla.h"
#include "core/avisotecleo_pantalla.h"
#include "core/compactacion.h"
#include "core/compactacion_pantalla.h"
#include "core/frmcalend.h"
#include "core/frmcerrando.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/frmteclado.h"
#include "core/frmtextbox.h"
#include "core/funccombo.h"
#include "core/funcsql_reparar_pantalla.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/marcosventanas.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "platform/tecleo.h"
#include "programa/componer.h"
#include "records/frmbuscar.h"
#include "records/frmcli.h"
#include "records/frmlistcli.h"
#include "records/frmpanel.h"
#include "records/globales.h"
#include "records/globales_pantalla.h"
#include "sales/frmcaja.h"
#include "sales/frmcomboloco.h"
#include "sales/frmticket.h"
#include "sales/funccaja.h"
#include "sales/functicket.h"
#include "sales/functicket_pantalla.h"
#include "sales/globales.h"
#include "sales/vistaticket.h"
#include "staff/frmestad.h"
#include "staff/frmetiquetas.h"
#include "staff/frmsueldos.h"
#include "tests/support/agenda_prueba.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/caja_real.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/monitor_prueba.h"
#include "tests/support/proxy_prueba.h"
#include "tests/support/recortes.h"
#include "tests/support/reinicio.h"
#include "tests/support/ventana_demo.h"

#ifndef TAMANO_PANTALLA
#define TAMANO_PANTALLA 1024, 768
#endif

namespace {

using namespace FuncTicket;

void Pintar() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The salon's long names, beside the book's test day.
void NombresLargos(BaseDatosPrueba& b) {
  b.Ejecutar(
      "INSERT INTO tblCatsServ (Descripcion) VALUES ('Peluquería');"
      "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
      "('8', 'Corte de caballero con diseño', 'Peluquería', 35, '00:45:00', 1);"
      "INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'Peluquería');"
      "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis, cantactual) VALUES "
      "('P1', 'Acondicionador Brillo Intenso 500 ml', 'Lavado', 8.9, 2, 5);"
      // A service whose last word is as wide as a card, booked for Ana.
      "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
      "('9', 'Esmaltado semipermanente', 'Peluquería', 20, '00:45:00', 1);"
      "INSERT INTO tblTurnos (id, fecha, posX, posY, ocup, lugar, cambio, nombre, apellido, idservicio, color) "
      "VALUES (1010, '2025-06-17', 'ana', 156, 9, 1, 1, 'Carla', 'Benítez', 9, '-2147483633');"
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance) VALUES "
      "('25', 'María Fernanda', 'Rodríguez Etcheverry', '5551234', -19.5);"
      // The ten-year salon's own longest texts: a service, a product with
      // its bar code among many (the list scrolls), a 15-minute block.
      "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
      "('10', 'Masaje descontracturante', 'Peluquería', 30, '01:00:00', 1);"
      "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis, cantactual) VALUES "
      "('7790000149339', 'Protector térmico Profesional', 'Peinado', 11.5, 1, -393);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 24) "
      "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis, cantactual) "
      "SELECT 7790000000100 + i, 'Champú ' || i, 'Lavado', 9.5, 1, 10 FROM n;"
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) VALUES "
      "('2025-06-17', '16:00:00', '16:15:00', '1', 'pausa cafe', 2);"
      // A closed ticket's line, for the day's settlement.
      "UPDATE tblServicios SET comisserv = 10 WHERE id = '8';"
      "INSERT INTO tblFact (IdTReal, Item, status, fecha, Emp, Descrip, TotalComis) VALUES "
      "(3, 1, 2, '2025-06-17', 'ana', 'Corte de caballero con diseño', 28.93);"
      // Ana's attendance this month: the first days marked while her nick was
      // still the long one she changed since (the row keeps the nick it was
      // made with); a day with no break, one she has not left yet.
      "INSERT INTO tblPresent (IDEmp, Nick, fecha, hora1, hora2, hora3, hora4) VALUES "
      "('1', 'Maximiliana', '2025-06-02', '09:58:00', '13:00:00', '13:45:00', '18:04:00'),"
      "('1', 'Maximiliana', '2025-06-03', '10:02:00', '13:10:00', '13:55:00', '18:00:00'),"
      "('1', 'Maximiliana', '2025-06-04', '09:55:00', NULL, NULL, '14:00:00'),"
      "('1', 'ana', '2025-06-10', '10:00:00', '12:58:00', '13:40:00', '18:12:00'),"
      "('1', 'ana', '2025-06-16', '09:49:00', '13:05:00', '13:50:00', '18:00:00'),"
      "('1', 'ana', '2025-06-17', '09:57:00', NULL, NULL, NULL);"
      // Ana has a password: her options page shows the dots that say so.
      "UPDATE tblEmpleados SET pass = '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo' WHERE id = '1';"
      // Ana's queue: an open ticket's line.
      "INSERT INTO tblFact (Emp, STime, IdServ, FTime, TipoServ, Descrip, Precio, CantComp, CantUs, Descuento, "
      "Total, TotalComis, IdTReal, status, fecha, Item, ClienteID, NombCli, ApeCli, TelCli, Realizado) VALUES "
      "('ana', '10:00:00', '8', '10:45:00', 'Servicio', 'Corte de caballero con diseño', 35, 1, 1, 0, 6.07, "
      "28.93, 1, 1, '2025-06-17', 1, 25, 'María Fernanda', 'Rodríguez Etcheverry', '5551234', 0);");
}

CabeceraTicket Cabecera() {
  CabeceraTicket c;
  c.idTReal = 2;
  c.status = kAbierto;
  c.fecha = agendaprueba::kDia;
  c.clienteId = 25;
  c.nombCli = "María Fernanda";
  c.apeCli = "Rodríguez Etcheverry";
  c.telCli = "5551234";
  c.horaAp = "10:00:00";
  return c;
}

// A ticket of a service, a product, a payment to the account and two of a
// product with its bar code, as the loader shows it; the desk went through
// the boxes of its first line.
void TicketConLineas() {
  frmTicket& f = plataforma::Ventana<frmTicket>();
  LineaTicket s{"ana",   "10:00:00", "8",    "10:45:00", "Servicio", "Corte de caballero con diseño",
                "35.00", "1.00",     "1.00", "0.00"};
  CalcularLinea(s, 0.21);
  LineaTicket p{"ana",  "10:00:00", "P1",   "10:00:00", "Producto", "Acondicionador Brillo Intenso 500 ml",
                "8.90", "1.00",     "1.00", "0.00"};
  CalcularLinea(p, 0.21);
  LineaTicket b{"ana",   "10:00:00", "7790000149339", "10:00:00", "Producto", "Protector térmico Profesional",
                "11.50", "2.00",     "2.00",          "0.00"};
  CalcularLinea(b, 0.21);
  Ticket t;
  t.cabecera = Cabecera();
  t.lineas = {s, p, LineaPagoCuenta(-19.5, QTime(10, 5)), b};
  t.realizado = {0, 0, 0, 0};
  VistaTicket(f).Cargar(t);
  PilaVentanas::MostrarForm(f);
  Pintar();
  for (int k = 0; k < kCajasLinea; ++k) f.Text1(frmTicket::Indice(1, k))->setFocus();
  f.setFocus();
}

struct Ventana {
  const char* nombre;
  std::function<void()> abrir;
  const char* esperada;   // the window on top once it opened
  QStringList enteros{};  // texts of the salon's own that show whole, never shortened
};
// A case by its name in the test's listing, not as the bytes it holds.
void PrintTo(const Ventana& v, std::ostream* os) { *os << v.nombre; }

void Fichas(const char* tipo, const char* pagina = nullptr) {
  PilaVentanas::MostrarForm(*frmCli::PrepararDesdeMenu(QString::fromLatin1(tipo).toInt()));
  if (pagina) plataforma::Ventana<frmCli>().SFBotonera->Enviar(QString::fromLatin1(pagina));
}

void Asistir(const char* c) { plataforma::Ventana<TfrmTomaTurnos>().SFBotonera->Enviar(QString::fromLatin1(c)); }

// On the cash register's detail (income or expenses): a line of the day
// listed, its method touched; a line added as the desk adds it, its amount
// typed and left for the method picker, cash picked on the wheel (the one it
// opens on) and its method box left: for the next line added, or, `volver`,
// for the listed line's method, touched again.
void MetodoElegido(const char* detalle, bool volver) {
  const bool ingresos = QLatin1String(detalle) == QLatin1String(frmCaja::Orden::kIngresos);
  FuncCaja::RegistrarMov({0, QStringLiteral("Reposición de toallas"), 1250, agendaprueba::kDia,
                          ingresos ? FuncCaja::CajaIngreso : FuncCaja::CajaEgreso, QStringLiteral("Tarjeta"),
                          QStringLiteral("1")});
  frmPrincipal::Enlace().abrirCaja();
  Pintar();
  frmCaja& c = plataforma::Ventana<frmCaja>();
  c.SFBotonera->Enviar(QString::fromLatin1(detalle));
  Pintar();
  const frmCaja::CajasDetalle cajas = c.Cajas(ingresos ? FuncCaja::Detalle::Ingresos : FuncCaja::Detalle::Egresos);
  const auto tocar = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
  tocar((*cajas.fpago)(1));
  c.SFBotonera->Enviar(frmCaja::Orden::kAgregar);
  Pintar();
  QTest::keyClicks((*cajas.descripcion)(2), QStringLiteral("Flores"));
  QTest::keyClick((*cajas.descripcion)(2), Qt::Key_Return);
  QTest::keyClicks((*cajas.importe)(2), QStringLiteral("12.5"));
  QTest::keyClick((*cajas.importe)(2), Qt::Key_Tab);
  Pintar();
  plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  Pintar();
  if (volver)
    tocar((*cajas.fpago)(1));
  else
    c.SFBotonera->Enviar(frmCaja::Orden::kAgregar);
}

// On the cash register's counter, counts it cannot read typed as the desk
// types them: the 100 box touched and six digits typed on the on-screen
// keyboard's digits, then the 0.05 box touched and "0.6" typed; the 0.05 box
// still with the focus, or left for the 0.10 box, or, after that, the count
// accepted from the toolbar and the message that names the 100 box
// answered, which gives that box the focus back.
enum class Cuenta { ConFoco, Dejada, TrasAviso };
void CuentasQueNoLeen(Cuenta hasta) {
  frmPrincipal::Enlace().abrirCaja();
  Pintar();
  frmCaja& c = plataforma::Ventana<frmCaja>();
  c.SFBotonera->Enviar(frmCaja::Orden::kEfectivo);
  Pintar();
  const auto tocar = [](QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    Pintar();
  };
  tocar(c.Text1(1));
  c.SFBotonera->Enviar(QStringLiteral("teclado"));
  Pintar();
  frmTeclado& teclado = plataforma::Ventana<frmTeclado>();
  for (const char* k : {"1", "0", "0", "0", "0", "0"}) teclado.SFTeclado->Enviar(QString::fromLatin1(k));
  tocar(c.Text1(11));
  for (const char* k : {"0", "punto", "6"}) teclado.SFTeclado->Enviar(QString::fromLatin1(k));
  Pintar();
  if (hasta == Cuenta::ConFoco) return;
  tocar(c.Text1(10));
  if (hasta == Cuenta::Dejada) return;
  c.SFBotonera->Enviar(frmCaja::Orden::kAceptar);
  Pintar();
  if (Arriba() != QStringLiteral("frmMsgBox")) return;
  plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  Pintar();
}

// On the settlement: the employee the picker offers first chosen, her
// settlement on the grid.
void LiquidarLaPrimera() {
  frmSueldos& s = plataforma::Ventana<frmSueldos>();
  s.SFBotonera->Enviar(frmSueldos::Orden::kElegirProfesional);
  Pintar();
  plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  Pintar();
  s.SFBotonera->Enviar(frmSueldos::Orden::kCalcular);
}

std::vector<Ventana> Ventanas() {
  return {
      {"Asistente", [] { frmPrincipal::Enlace().abrirTomaTurnos(); }, "TfrmTomaTurnos"},
      {"AsistenteTurno",
       [] {
         frmPrincipal::Enlace().abrirTomaTurnos();
         Pintar();
         TfrmTomaTurnos& a = plataforma::Ventana<TfrmTomaTurnos>();
         a.Option1(TomaTurnos::kSinRegistrar)->setChecked(true);
         Asistir("1");
         Pintar();
         a.Text2(0)->setText(QStringLiteral("María Fernanda"));
         a.Text2(1)->setText(QStringLiteral("Rodríguez Etcheverry"));
         a.Text2(2)->setText(QStringLiteral("5551234"));
         Asistir("4");
       },
       "TfrmTomaTurnos"},
      {"PickerServicio",
       [] {
         frmPrincipal::Enlace().abrirTomaTurnos();
         Pintar();
         plataforma::Ventana<TfrmTomaTurnos>().Option1(TomaTurnos::kSinRegistrar)->setChecked(true);
         Asistir("1");
         Pintar();
         Asistir("C0");
       },
       "frmCombo"},
      {"PickerFecha",
       [] {
         frmPrincipal::Enlace().abrirTomaTurnos();
         Pintar();
         plataforma::Ventana<TfrmTomaTurnos>().Option1(TomaTurnos::kSinRegistrar)->setChecked(true);
         Asistir("1");
         Pintar();
         Asistir("C2");
       },
       "frmCalend"},
      {"Grilla", [] { PilaVentanas::MostrarForm(plataforma::Ventana<TfrmTablaTurnos>()); }, "TfrmTablaTurnos"},
      {"FichaTurno",
       [] {
         FuncTablaTurnos::AbrirFichaNueva(1, QString());
         Pintar();
         // The service the picker wrote, the desk gone on to the next box.
         TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
         f.Text1(FuncTablaTurnos::kServicio)->setFocus();
         f.Text1(FuncTablaTurnos::kServicio)->setText(QStringLiteral("Masaje descontracturante"));
         f.Text1(FuncTablaTurnos::kDuracion)->setFocus();
       },
       "TfrmFichaTurno",
       {"Masaje descontracturante"}},
      {"FichaClientes", [] { Fichas(frmCli::Orden::kClientes); }, "frmCli"},
      {"FichaClienteColor", [] { Fichas(frmCli::Orden::kClientes, frmCli::Orden::kFichaColor); }, "frmCli"},
      {"FichaClienteASaber", [] { Fichas(frmCli::Orden::kClientes, frmCli::Orden::kASaber); }, "frmCli"},
      {"FichaClienteBalance", [] { Fichas(frmCli::Orden::kClientes, frmCli::Orden::kBalance); }, "frmCli"},
      {"FichaClienteAlertas", [] { Fichas(frmCli::Orden::kClientes, frmCli::Orden::kAlertas); }, "frmCli"},
      {"FichaProductos", [] { Fichas(frmCli::Orden::kProductos); }, "frmCli"},
      {"FichaProductoPedido", [] { Fichas(frmCli::Orden::kProductos, frmCli::Orden::kPedido); }, "frmCli"},
      {"FichaServicios", [] { Fichas(frmCli::Orden::kServicios); }, "frmCli"},
      {"FichaServicioComisiones", [] { Fichas(frmCli::Orden::kServicios, frmCli::Orden::kComisiones); }, "frmCli"},
      {"FichaEmpleados", [] { Fichas(frmCli::Orden::kEmpleados); }, "frmCli"},
      {"FichaEmpleadoServicios", [] { Fichas(frmCli::Orden::kEmpleados, frmCli::Orden::kServiciosEmpleado); },
       "frmCli"},
      {"FichaEmpleadoOpciones", [] { Fichas(frmCli::Orden::kEmpleados, frmCli::Orden::kOpciones); }, "frmCli"},
      {"FichaEmpleadoClaveTocada",
       [] {
         // Editing, the box of her kept password touched: its dots on the
         // focus colour.
         Fichas(frmCli::Orden::kEmpleados, frmCli::Orden::kOpciones);
         frmCli& f = plataforma::Ventana<frmCli>();
         f.SFBotonera->Enviar(frmCli::Orden::kEditar);
         Pintar();
         QWidget* clave = f.Text4(19);
         QTest::mouseClick(clave, Qt::LeftButton, {}, clave->rect().center());
       },
       "frmCli"},
      {"FichaEmpleadoCertificados", [] { Fichas(frmCli::Orden::kEmpleados, frmCli::Orden::kCertificados); }, "frmCli"},
      {"ListaClientes", [] { PilaVentanas::MostrarForm(plataforma::Ventana<frmListCli>()); }, "frmListCli"},
      {"Ticket", TicketConLineas, "frmTicket", {"Servicio", "Producto", "7790000149339", "Pago a Cuenta"}},
      {"CreaTicket", [] { frmPrincipal::Enlace().abrirNuevoTicket(); }, "frmCreaTicket"},
      {"Caja", [] { frmPrincipal::Enlace().abrirCaja(); }, "frmCaja"},
      {"ContadorCaja",
       [] {
         frmPrincipal::Enlace().abrirCaja();
         Pintar();
         plataforma::Ventana<frmCaja>().SFBotonera->Enviar(frmCaja::Orden::kEfectivo);
       },
       "frmCaja"},
      {"CajaEgresosMetodo", [] { MetodoElegido(frmCaja::Orden::kEgresos, false); }, "frmCaja"},
      {"CajaIngresosMetodo", [] { MetodoElegido(frmCaja::Orden::kIngresos, true); }, "frmCaja"},
      {"ContadorCajaTocado",
       [] {
         // A count stepped up in its box and the box left for the next.
         frmPrincipal::Enlace().abrirCaja();
         Pintar();
         frmCaja& c = plataforma::Ventana<frmCaja>();
         c.SFBotonera->Enviar(frmCaja::Orden::kEfectivo);
         Pintar();
         QTest::mouseClick(c.Text1(1), Qt::LeftButton, {}, c.Text1(1)->rect().center());
         c.SFBotonera->Enviar(frmCaja::Orden::kSumar);
         Pintar();
         QTest::mouseClick(c.Text1(2), Qt::LeftButton, {}, c.Text1(2)->rect().center());
       },
       "frmCaja"},
      {"ContadorNoLeeConFoco", [] { CuentasQueNoLeen(Cuenta::ConFoco); }, "frmCaja"},
      {"ContadorNoLeeDejado", [] { CuentasQueNoLeen(Cuenta::Dejada); }, "frmCaja"},
      {"ContadorNoLeeTrasAviso", [] { CuentasQueNoLeen(Cuenta::TrasAviso); }, "frmCaja"},
      {"Stock", [] { Fichas(frmCli::Orden::kProductos, frmCli::Orden::kStock); }, "frmStock"},
      {"Panel", [] { PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararPanel()); }, "frmPanel"},
      {"Listas",
       [] {
         PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararPanel());
         Pintar();
         plataforma::Ventana<frmPanel>().SFBotonera->Enviar(frmPanel::Orden::kServicios);
       },
       "frmLists"},
      {"Espera", [] { frmPrincipal::Enlace().abrirEspera(QStringLiteral("ana")); }, "frmEspera"},
      {"ComboLoco",
       [] {
         TicketConLineas();
         Pintar();
         plataforma::Ventana<frmTicket>().SFBotonera->Enviar(frmTicket::Orden::kAgregarItem);
         Pintar();
         // Every item on the list.
         plataforma::Ventana<frmComboLoco>().Text1(0)->setText(QStringLiteral("a"));
       },
       "frmComboLoco",
       {"7790000149339"}},
      {"ComboLocoEmpleados",
       [] {
         TicketConLineas();
         Pintar();
         plataforma::Ventana<frmTicket>().SFBotonera->Enviar(frmTicket::Orden::kAgregarItem);
         Pintar();
         plataforma::Ventana<frmComboLoco>().Text1(1)->setText(QStringLiteral("a"));
       },
       "frmComboLoco"},
      {"Sueldos", [] { PilaVentanas::MostrarForm(*frmPrincipal::Servicio().prepararSueldos()); }, "frmSueldos"},
      {"SueldosEmpleado",
       [] {
         PilaVentanas::MostrarForm(*frmPrincipal::Servicio().prepararSueldos());
         Pintar();
         LiquidarLaPrimera();
       },
       "frmSueldos"},
      {"SueldosAsistencia",
       [] {
         PilaVentanas::MostrarForm(*frmPrincipal::Servicio().prepararSueldos());
         Pintar();
         // From the first of the month on the calendar, the employee on the
         // picker, her settlement and then her attendance.
         frmSueldos& s = plataforma::Ventana<frmSueldos>();
         s.SFBotonera->Enviar(frmSueldos::Orden::kFechaDesde);
         Pintar();
         frmCalend& c = plataforma::Ventana<frmCalend>();
         c.Calendario1->setSelectedDate(QDate(2025, 6, 1));
         c.SFBotonera->Enviar(frmCalend::Orden::kAceptar);
         Pintar();
         LiquidarLaPrimera();
         Pintar();
         s.SFBotonera->Enviar(frmSueldos::Orden::kAsistencia);
       },
       "frmSueldos",
       {"Maximiliana"}},
      {"SueldosTodos",
       [] {
         PilaVentanas::MostrarForm(*frmPrincipal::Servicio().prepararSueldos());
         Pintar();
         frmSueldos& s = plataforma::Ventana<frmSueldos>();
         s.Check1(0)->click();
         s.SFBotonera->Enviar(frmSueldos::Orden::kCalcular);
       },
       "frmSueldos"},
      {"Estad", [] { PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararFacturacion()); }, "frmEstad"},
      {"EstadFechaTocada",
       [] {
         // The first date touched, then the second: the first left.
         PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararFacturacion());
         Pintar();
         frmEstad& e = plataforma::Ventana<frmEstad>();
         for (int i : {0, 1}) {
           QTest::mouseClick(e.Text2(i), Qt::LeftButton, {}, e.Text2(i)->rect().center());
           Pintar();
         }
       },
       "frmEstad"},
      {"Consultas", [] { Fichas(frmCli::Orden::kProductos, frmCli::Orden::kConsultasProducto); }, "frmConsultas"},
      {"Etiquetas",
       [] {
         Fichas(frmCli::Orden::kClientes, frmCli::Orden::kEtiquetas);
         Pintar();
         // The sheet laid out, a product's label on its second place.
         frmEtiquetas& e = plataforma::Ventana<frmEtiquetas>();
         e.SFBotonera->Enviar(frmEtiquetas::Orden::kGenerar);
         Pintar();
         e.PonerEtiqueta(1, QStringLiteral("P1"), QStringLiteral("Acondicionador Brillo Intenso 500 ml"));
       },
       "frmEtiquetas"},
      {"Buscar",
       [] {
         Fichas(frmCli::Orden::kClientes);
         Pintar();
         frmBuscar::Abrir();
       },
       "frmBuscar"},
      {"HorarioEmpleado", [] { frmHorarEmp::Abrir(QStringLiteral("1")); }, "frmHorarEmp"},
      {"Bloqueo",
       [] {
         PilaVentanas::MostrarForm(plataforma::Ventana<TfrmTablaTurnos>());
         Pintar();
         frmBlock::AbrirNuevo(QTime(11, 0));
       },
       "frmBlock"},
      {"TextoInforme", [] { frmTextBox::Pedir(frmTextBox::kInformeEstad, QStringLiteral("Informe.htm")); },
       "frmTextBox"},
      {"Present", [] { frmPrincipal::Enlace().abrirAsistencia(); }, "frmPresent"},
  };
}

// The captions painted on the grid's sheet: every line of a card as the
// sheet draws it within its card's width ("…" where a line was shortened;
// a card too short for a line still shows its first, cut at the bottom), and
// every block's reason whole within its band. Each as "HojaGrilla/tarjeta n:
// "line" (needs N px, has M)"; `vistas` counts the cards looked at.
QStringList TarjetasCortadas(const QWidget* ventana, int& vistas) {
  QStringList r;
  for (const HojaGrilla* h : ventana->findChildren<HojaGrilla*>()) {
    // A block's reason shows whole: its lines within its band.
    for (int i = 0; i < static_cast<int>(h->Bloqueos().size()); ++i) {
      const FuncTurnera::Banda& b = h->Bloqueos()[size_t(i)];
      if (b.tipo != FuncTurnera::TipoBanda::Bloqueo || b.motivo.isEmpty()) continue;
      const HojaGrilla::LeyendaDibujada l = h->MotivoDeBloqueo(i);
      QFont f = l.fuente;
      f.setPixelSize(l.leyenda.pixeles);
      const QFontMetricsF fm(f);
      const QString& motivo = b.motivo;
      double ancho = 0;
      for (const QString& linea : l.leyenda.lineas) ancho = std::max(ancho, fm.horizontalAdvance(linea));
      if (l.leyenda.lineas.join(QChar(' ')) != motivo || ancho > l.caja.width() ||
          l.leyenda.lineas.size() * fm.height() > l.caja.height() + 1)
        r << QStringLiteral("HojaGrilla/bloqueo %1: \"%2\" como \"%3\" (%4 x %5 px, tiene %6 x %7)")
                 .arg(i)
                 .arg(motivo, l.leyenda.lineas.join(QChar('|')))
                 .arg(ancho)
                 .arg(l.leyenda.lineas.size() * fm.height())
                 .arg(l.caja.width())
                 .arg(l.caja.height());
    }
    for (int i = 1; i <= static_cast<int>(h->Tarjetas().size()); ++i) {
      if (h->TarjetaOculta(i)) continue;
      ++vistas;
      const HojaGrilla::LeyendaDibujada l = h->LeyendaDeTarjeta(i);
      QFont f = l.fuente;
      f.setPixelSize(l.leyenda.pixeles);
      const QFontMetricsF fm(f);
      for (const QString& linea : l.leyenda.lineas)
        if (fm.horizontalAdvance(linea) > l.caja.width())
          r << QStringLiteral("HojaGrilla/tarjeta %1: \"%2\" (necesita %3 px, tiene %4)")
                   .arg(i)
                   .arg(linea)
                   .arg(fm.horizontalAdvance(linea))
                   .arg(l.caja.width());
    }
  }
  return r;
}

class Recortes : public ::testing::TestWithParam<Ventana> {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    PantallaDePrueba(monitor.width(), monitor.height());
    // The program's clock: the book and the cash register on the test's day.
    FuncTurnera::FijarReloj([] { return agendaprueba::kAhora; });
    agendaprueba::Cargar(base_);
    NombresLargos(base_);
    FuncSql::CargarIdioma();
    TasaImpuesto = 0.21;
    NivelUsuario = 2;
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    // The program's one window is the active one, as on the desk, whatever
    // window a test before showed and closed: a touched box takes the focus.
    plataforma::Pantalla::Instancia().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plataforma::Pantalla::Instancia()));
  }
  void TearDown() override { LimpiarVentanas(); }
  BaseDatosPrueba base_;
};

TEST_P(Recortes, NadaSeVeCortado) {
  const Ventana& v = GetParam();
  v.abrir();
  Pintar();
  ASSERT_EQ(Arriba(), QString::fromLatin1(v.esperada));
  plataforma::Forma* f = PilaVentanas::VentanaActiva();
  ASSERT_NE(f, nullptr);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("recorte_%1_%2")
                                                         .arg(QString::fromLatin1(v.nombre))
                                                         .arg(QGuiApplication::primaryScreen()->geometry().width()));
  EXPECT_EQ(recortes::Recortados(f, v.enteros), QStringList()) << v.nombre;
  EXPECT_EQ(recortes::SinContraste(f), QStringList()) << v.nombre;
  // The window and the frame drawn around it on the screen, top to bottom.
  if (!f->OcupaPantalla()) {
    const int alcance = peli::MarcosVentanas::kAlcance;
    EXPECT_GE(f->y() - alcance, 0) << v.nombre;
    EXPECT_LE(f->y() + f->height() + alcance, plataforma::Pantalla::Instancia().Tamano().height()) << v.nombre;
  }
  int tarjetas = 0;
  EXPECT_EQ(TarjetasCortadas(f, tarjetas), QStringList()) << v.nombre;
  // The grid's day has its cards, the one of the long service among them.
  if (f->Name() == QStringLiteral("TfrmTablaTurnos")) {
    EXPECT_GE(tarjetas, 2);
    const HojaGrilla& h = FuncTurnera::Hoja();
    const int larga = h.IndiceDe(1010);
    ASSERT_GT(larga, 0);
    EXPECT_TRUE(h.Tarjetas()[size_t(larga - 1)].Caption().endsWith(QStringLiteral("Esmaltado semipermanente")));
  }
  // The attendance is the grid in front, with the month's marks on it.
  if (QString::fromLatin1(v.nombre) == QStringLiteral("SueldosAsistencia")) {
    const frmSueldos& s = plataforma::Ventana<frmSueldos>();
    ASSERT_NE(s.MSFlexGrid2, nullptr);
    EXPECT_TRUE(recortes::Visible(s.MSFlexGrid1, f).isEmpty());
    EXPECT_EQ(recortes::Visible(s.MSFlexGrid2, f), s.MSFlexGrid2->rect());
    EXPECT_EQ(s.MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("Maximiliana"));
    EXPECT_EQ(s.MSFlexGrid2->TextMatrix(6, 2), QStringLiteral("17/06/2025"));
    EXPECT_EQ(s.MSFlexGrid2->TextMatrix(2, 4), QStringLiteral("13:10"));
  }
}

INSTANTIATE_TEST_SUITE_P(CadaVentana, Recortes, ::testing::ValuesIn(Ventanas()),
                         [](const ::testing::TestParamInfo<Ventana>& i) { return std::string(i.param.nombre); });

// The message frames, each as the catalogue shows it.
class RecortesMensajes : public Recortes {};

TEST_F(RecortesMensajes, CadaMarcoSeLeeEntero) {
  for (const frmMsgBox::DisenoFrame& d : frmMsgBox::Catalogo()) {
    LimpiarVentanas();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    if (d.numero == 10)
      frmMsgBox::MostrarSaldoPendiente(QStringLiteral("1234.50"));
    else if (d.numero == 14)
      frmMsgBox::MostrarConfirmarBorrado(QStringLiteral("María Fernanda Rodríguez Etcheverry"));
    else if (d.numero == 37)
      // What the hour picker says when it has no free time to offer.
      frmMsgBox::MostrarDefinirAgenda({TextoIdioma(FuncCombo::kTextoFaltanHoraLibre, "")
                                           .arg(QStringLiteral("Ana María"), QStringLiteral("17/06/2025"))});
    else
      frmMsgBox::MostrarFrame(d.numero);
    Pintar();
    ASSERT_EQ(Arriba(), QStringLiteral("frmMsgBox")) << d.numero;
    EXPECT_EQ(recortes::Recortados(&plataforma::Ventana<frmMsgBox>()), QStringList()) << "marco " << d.numero;
  }
}

// Each message that tells a detail, with the longest its caller gives, as
// the caller shows it: read whole, its letters smaller or, past the
// smallest still read at arm's length, scrolled by the finger in a pane from
// its first line; a proxy's demand for a password with no scrolling at all.
TEST_F(RecortesMensajes, CadaDetalleSeLeeEntero) {
  QTemporaryDir dir;
  EntornoProxy entorno;
  // A proxy that asks for its password at the tunnel.
  ProxyFalso proxy([](QTcpSocket* s, const QByteArray& recibido) {
    if (recibido.endsWith("\r\n\r\n"))
      s->write(
          "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"qz\"\r\n"
          "Content-Length: 0\r\n\r\n");
  });
  // A folder of the salon's own, deep and with long names, one of them
  // without a blank in it.
  const QString carpeta = dir.path() +
                          "/Recepción del salón/Documentos de María Fernanda Rodríguez Etcheverry/"
                          "Etiquetas_y_listas_de_precios_de_productos_para_la_vidriera_principal/2026/"
                          "Copias para la sucursal de la avenida con los precios nuevos de diciembre/"
                          "Etiquetas_de_productos_importados_y_nacionales_para_estanterías/Semana 51";
  const auto actualizar = [&](const QByteArray& httpsProxy) {
    // The desk accepted the version the server announced.
    ASSERT_TRUE(Actualizacion::Anunciar({999, QStringLiteral("qz999.zip"), QString(64, QChar('a'))}));
    entorno.Poner(proxy.HostYPuerto(), {}, httpsProxy, {});
    Actualizacion::UpdateQZ(QStringLiteral("https://actualizaciones.prueba/qz/00Full/qz101.zip"),
                            dir.filePath("qzup.zip"));
    ASSERT_TRUE(EsperarHasta([] { return !Actualizacion::Descargando() && Arriba() == "frmMsgBox"; }));
    entorno.Vaciar();
  };
  // The label sheet exported into `en`, as the data folder, under the name
  // the desk is offered.
  const auto exportar = [](const QString& en) {
    ASSERT_TRUE(QDir().mkpath(en));
    CarpetaDatos = rutas::DePrograma(en);
    plataforma::Ventana<frmEtiquetas>().SFBotonera->Enviar(frmEtiquetas::Orden::kExportar);
    ASSERT_EQ(Arriba(), "frmTextBox");
    plataforma::Ventana<frmTextBox>().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  };
  struct Detalle {
    const char* que;
    std::function<void()> mostrar;
    bool sinPanel;        // read whole without scrolling
    bool limpiar = true;  // from the main screen, nothing else loaded
  } detalles[] = {
      {"la actualización, un proxy que pide su contraseña", [&] { actualizar("http://{proxy}"); }, true},
      {"la actualización, un proxy que no se puede leer",
       [&] {
         // The longest part of the address that the reason shows: a host
         // name as long as one can be.
         const QByteArray host = (QByteArray(63, 'p') + '.').repeated(3) + QByteArray(61, 'x');
         actualizar("socks5h://tecnico:Sal@on2024@" + host + ":65535/");
       },
       false},
      {"la reparación que falla",
       [&] {
         base_.Ejecutar(
             "INSERT INTO tblClientes (id, Nombre) VALUES ('1000000000', 'Última');"
             "INSERT INTO tblFact (IdTReal, Item, ClienteID, NombCli, ApeCli, TelCli) "
             "VALUES (91, 1, 1500000009, 'Lía', 'Sol', '555')");
         ASSERT_FALSE(FuncSql::RepararDatos());
       },
       true},
      {"la reparación hecha, con las cuentas más largas",
       [] {
         constexpr int kMas = std::numeric_limits<int>::max();
         FuncSql::MostrarReparacionHecha({kMas, kMas, kMas, kMas});
       },
       true},
      {"la copia de seguridad sin lugar",
       [] {
         Compactacion::MostrarAvisoRespaldo(Compactacion::kFrameSinLugarRespaldo, QStringLiteral("8796093022208 MB"));
       },
       true},
      {"un número mal escrito",
       [] {
         Tecleo::Leido l;
         l.falla = Tecleo::Falla::NoEsNumero;
         AvisoTecleo::Avisar(l, Tecleo::ReglaImporte(),
                             QStringLiteral("Comisión sobre el precio de venta del servicio"), nullptr, QString());
       },
       true},
      {"la hoja de etiquetas guardada en una carpeta larga",
       [&] {
         Fichas(frmCli::Orden::kClientes, frmCli::Orden::kEtiquetas);
         Pintar();
         frmEtiquetas& e = plataforma::Ventana<frmEtiquetas>();
         e.SFBotonera->Enviar(frmEtiquetas::Orden::kGenerar);
         e.PonerEtiqueta(1, QStringLiteral("P1"), QStringLiteral("Acondicionador Brillo Intenso 500 ml"));
         exportar(carpeta);
       },
       false},
      {"la hoja de etiquetas guardada de nuevo, en una carpeta corta",
       [&] {
         // The same message again, its long text scrolled before: whole
         // in its place.
         plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
         ASSERT_EQ(Arriba(), "frmEtiquetas");
         exportar(dir.path());
       },
       true, false},
  };
  for (const Detalle& d : detalles) {
    SCOPED_TRACE(d.que);
    if (d.limpiar) {
      LimpiarVentanas();
      PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    }
    d.mostrar();
    if (::testing::Test::HasFatalFailure()) return;
    Pintar();
    ASSERT_EQ(Arriba(), QStringLiteral("frmMsgBox"));
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    QLabel* texto = m.TextoFrame(m.FrameAct);
    ASSERT_NE(texto, nullptr);
    GuardarCaptura(
        &plataforma::Pantalla::Instancia(),
        QStringLiteral("detalle_%1_%2").arg(&d - detalles).arg(QGuiApplication::primaryScreen()->geometry().width()));
    EXPECT_EQ(recortes::Recortados(&m), QStringList());
    EXPECT_EQ(recortes::SinContraste(&m), QStringList());
    EXPECT_GE(texto->font().pointSizeF(), 9);
    const bool enPanel = recortes::EnPanel(texto);
    if (d.sinPanel) {
      EXPECT_FALSE(enPanel) << texto->text().toStdString();
    }
    // Scrolled, it starts at its first line.
    if (enPanel) {
      EXPECT_EQ(texto->mapTo(texto->parentWidget(), QPoint(0, 0)).y(), 0);
    }
  }
}

// What the data folder's move says at "Salir" when the folder chosen, whose
// name is 200 characters, already held a database: read whole, its letters
// at 9 points or more, in the catalogue over the closing screen or, after the
// answer to the backup's notice (the catalogue held under that screen), in
// the plain box, within the screen. The answer ends the shutdown.
TEST_F(RecortesMensajes, LaMudanzaSeLeeEnteraConUnaCarpetaLarga) {
  QString nombre;
  while (nombre.size() < 200) nombre += QStringLiteral("Copias_de_la_recepción_del_salón_");
  nombre.truncate(200);
  const QString ancho = QString::number(QGuiApplication::primaryScreen()->geometry().width());
  struct Caso {
    const char* que;
    bool trasElAviso;  // the backup could not be made, and its notice was answered
  } casos[] = {{"en el mensaje, tras la copia de seguridad", false},
               {"en la caja simple, tras el aviso de la copia de seguridad", true}};
  // Each case moves the data from the folder the one before left them in.
  QTemporaryDir dir;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QString carpeta = dir.filePath(QString::number(&c - casos) + "/" + nombre);
    ASSERT_TRUE(QDir().mkpath(carpeta));
    QFile otra(carpeta + "/data.mdb");
    ASSERT_TRUE(otra.open(QIODevice::WriteOnly));
    otra.write("otra base");
    otra.close();
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    CierreEnCurso = 0;
    frmCerrando& cerrando = plataforma::Ventana<frmCerrando>();
    cerrando.CambioPathBD = rutas::DePrograma(carpeta);
    if (c.trasElAviso)
      Compactacion::FijarFallaDePrueba([](Compactacion::PasoCompactar p) {
        if (p == Compactacion::PasoCompactar::Copia) throw std::runtime_error("falla de prueba");
      });
    // Returns: the shutdown waits for an answer.
    ASSERT_NO_THROW(cerrando.CerrarAP());
    Compactacion::FijarFallaDePrueba(nullptr);
    Pintar();
    ASSERT_EQ(Arriba(), QStringLiteral("frmMsgBox"));
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    QString leido;
    if (!c.trasElAviso) {
      ASSERT_EQ(m.FrameAct, kFrameMudanzaDatos);
      QLabel* texto = m.TextoFrame(kFrameMudanzaDatos);
      ASSERT_NE(texto, nullptr);
      GuardarCaptura(&plataforma::Pantalla::Instancia(), "mudanza_larga_" + ancho);
      EXPECT_EQ(recortes::Recortados(&m), QStringList());
      EXPECT_GE(texto->font().pointSizeF(), 9);
      // Scrolled, it starts at its first line.
      if (recortes::EnPanel(texto)) {
        EXPECT_EQ(texto->mapTo(texto->parentWidget(), QPoint(0, 0)).y(), 0);
      }
      leido = texto->text();
    } else {
      // The backup's notice, whichever it is.
      ASSERT_NE(m.FrameAct, kFrameMudanzaDatos);
      // The real box, looked at once it is up and answered with its button.
      QStringList cortado;
      double letra = 0;
      QRect caja, pantalla;
      pruebas::MirarCajaReal(
          [&] { EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma); },
          [&](QMessageBox* b) {
            GuardarCaptura(b, "mudanza_larga_caja_" + ancho);
            cortado = recortes::Recortados(b);
            if (auto* l = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) letra = l->font().pointSizeF();
            leido = b->text();
            caja = b->frameGeometry();
            pantalla = b->screen()->availableGeometry();
          });
      plataforma::InstalarModoPrueba();
      EXPECT_EQ(cortado, QStringList());
      EXPECT_GE(letra, 9);
      EXPECT_TRUE(pantalla.contains(caja)) << caja.width() << " x " << caja.height();
      EXPECT_NEAR(caja.center().x(), pantalla.center().x(), 1);
    }
    leido.remove(QChar(0x200B));
    EXPECT_TRUE(leido.contains("quedó aparte")) << leido.toStdString();
    EXPECT_TRUE(leido.endsWith(carpeta + ".")) << leido.toStdString();
    if (!c.trasElAviso) {
      EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
    }
    EXPECT_EQ(CarpetaDatos, cerrando.CambioPathBD);
  }
}

// A text too long for its label or box is drawn shortened, the text itself
// kept whole for whoever reads it; with the focus the box shows it whole.
TEST_F(RecortesMensajes, UnTextoLargoSeAcortaYSeConserva) {
  QWidget w;
  w.resize(200, 60);
  QLabel* l = new QLabel(QStringLiteral("Acondicionador Brillo Intenso 500 ml"), &w);
  l->setGeometry(0, 0, 80, 20);
  QLineEdit* t = new QLineEdit(QStringLiteral("Corte de caballero con diseño"), &w);
  t->setGeometry(0, 30, 80, 20);
  t->setFocusPolicy(Qt::NoFocus);
  w.show();
  Pintar();
  EXPECT_EQ(recortes::Recortados(&w).size(), 2);
  plataforma::RecortarAlFinal(l);
  plataforma::RecortarAlFinal(t);
  EXPECT_EQ(recortes::Recortados(&w), QStringList());
  EXPECT_EQ(l->text(), QStringLiteral("Acondicionador Brillo Intenso 500 ml"));
  EXPECT_EQ(t->text(), QStringLiteral("Corte de caballero con diseño"));
  // Where the finger rests, a text that fits shows no tip, a shortened one
  // shows whole in it.
  const auto tip = [](QWidget* c) {
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), c->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(c, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  QLabel* corta = new QLabel(QStringLiteral("Ana"), &w);
  corta->setGeometry(100, 0, 80, 20);
  plataforma::RecortarAlFinal(corta);
  corta->show();
  ASSERT_FALSE(QToolTip::isVisible());
  EXPECT_EQ(tip(corta), QString());
  EXPECT_EQ(tip(t), t->text());
  EXPECT_EQ(tip(l), l->text());
  QToolTip::hideText();
  // What is drawn: the start of the text, then "…", as a label holding
  // that shortened text draws it.
  QWidget m;
  m.resize(w.size());
  QLabel* ml = new QLabel(QFontMetrics(l->font()).elidedText(l->text(), Qt::ElideRight, 80), &m);
  ml->setGeometry(l->geometry());
  ASSERT_TRUE(ml->text().endsWith(QChar(0x2026)));
  const QRect zona = l->geometry();
  EXPECT_EQ(w.grab(zona).toImage(), m.grab(zona).toImage());
}

// A box's text is looked at as a label's is: what it shows (its text, a
// password's dots, or the hint it shows while empty) in the colour it draws
// it in, on the dark purple of the record form's boxes. The program's own
// colouring of a box's letters takes its hint with them, whether it paints
// the box or a palette of each state the box is then given. A hint may be
// softer than the letters, but not the dots that say a password is kept.
TEST_F(RecortesMensajes, UnaCajaQueNoSeLeeSobreSuFondoSeDice) {
  enum class Letra { Propia, Pintada, PorEstado, HintTenue };
  struct Caso {
    const char* que;
    QString texto, hint;
    bool clave;
    bool enabled;
    // The palette's own; the program's light colour given to the box or to
    // each state; or white letters with a hint at three quarters.
    Letra letra;
    bool seDice;
  };
  const Caso casos[] = {
      {"texto oscuro", "Ana", "", false, true, Letra::Propia, true},
      {"clave tecleada oscura", "1234", "", true, true, Letra::Propia, true},
      {"puntos de una clave guardada, en el color propio del hint", "", "••••••", true, false, Letra::Propia, true},
      {"texto claro", "Ana", "", false, true, Letra::Pintada, false},
      {"clave tecleada clara", "1234", "", true, true, Letra::Pintada, false},
      {"puntos de una clave guardada, con la letra clara", "", "••••••", true, false, Letra::Pintada, false},
      {"texto claro de cada estado", "Ana", "", false, true, Letra::PorEstado, false},
      {"puntos de una clave guardada, con la letra clara de cada estado", "", "••••••", true, true, Letra::PorEstado,
       false},
      {"puntos de una clave guardada y bloqueada, con la letra clara de cada estado", "", "••••••", true, false,
       Letra::PorEstado, false},
      {"puntos de una clave guardada, más tenues que su letra", "", "••••••", true, true, Letra::HintTenue, true},
      {"hint de una caja común, más tenue que su letra", "", "Buscar…", false, true, Letra::HintTenue, false},
      {"hint de una caja común, con la letra clara", "", "Buscar…", false, true, Letra::Pintada, false},
      {"vacía, sin hint", "", "", true, false, Letra::Propia, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QWidget w;
    w.resize(200, 40);
    plataforma::FondoNegro(&w);
    auto* t = new QLineEdit(c.texto, &w);
    t->setObjectName(QStringLiteral("caja"));
    t->setGeometry(0, 0, 160, 24);
    t->setFrame(false);
    t->setFocusPolicy(Qt::NoFocus);
    t->setPlaceholderText(c.hint);
    if (c.clave) t->setEchoMode(QLineEdit::Password);
    QPalette p = t->palette();
    p.setColor(QPalette::All, QPalette::Text, Qt::black);
    p.setColor(QPalette::All, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    t->setPalette(p);
    plataforma::PintarFondo(t, 0x400040);
    if (c.letra == Letra::Pintada)
      plataforma::PintarLetraCaja(t, c.enabled ? QColor(Qt::white) : QColor(0xC8, 0xC8, 0xC8));
    if (c.letra == Letra::PorEstado) {
      // As the record form colours its boxes: a softer grey while locked.
      QPalette e = t->palette();
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        plataforma::LetraCaja(e, g, g == QPalette::Disabled ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::white), t);
      t->setPalette(e);
    }
    if (c.letra == Letra::HintTenue) {
      QPalette e = t->palette();
      e.setColor(QPalette::All, QPalette::Text, Qt::white);
      e.setColor(QPalette::All, QPalette::PlaceholderText, QColor(255, 255, 255, 191));
      t->setPalette(e);
    }
    t->setEnabled(c.enabled);
    w.show();
    Pintar();
    const QStringList r = recortes::SinContraste(&w);
    EXPECT_EQ(r.size(), c.seDice ? 1 : 0) << r.join(" | ").toStdString();
    if (c.seDice && !r.isEmpty()) {
      EXPECT_TRUE(r.first().startsWith(QStringLiteral("caja: \"")));
    }
  }
}

// A grid row too low for its letters cuts them where the row ends: an
// accent over a capital, in the heading and in the body alike. Rows tall
// enough show them whole.
TEST_F(RecortesMensajes, UnaLetraQueSaleDeSuFilaSeVeCortada) {
  QWidget w;
  w.resize(300, 120);
  auto* g = new plataforma::Grilla(&w);
  g->setGeometry(0, 0, 300, 120);
  g->SetCols(2);
  g->SetRows(3);
  g->SetFixedRows(1);
  g->SetFixedCols(0);
  g->SetTextMatrix(0, 0, QStringLiteral("Ítem"));
  g->SetTextMatrix(0, 1, QStringLiteral("Base"));
  g->SetTextMatrix(1, 0, QStringLiteral("Álvarez"));
  g->SetTextMatrix(1, 1, QStringLiteral("28.93"));
  for (int f = 0; f < 3; ++f) g->SetRowHeight(f, 195);
  w.show();
  Pintar();
  const QStringList bajas = recortes::Recortados(&w);
  for (const char* t : {"Ítem", "Álvarez"})
    EXPECT_TRUE(std::any_of(bajas.begin(), bajas.end(),
                            [&](const QString& l) { return l.contains(QStringLiteral("\"%1\" (sale").arg(t)); }))
        << t << " " << bajas.join(" | ").toStdString();
  EXPECT_FALSE(bajas.join(' ').contains("Base")) << bajas.join(" | ").toStdString();
  for (int f = 0; f < 3; ++f) g->SetRowHeight(f, 300);
  Pintar();
  EXPECT_EQ(recortes::Recortados(&w), QStringList());
}

// What the desk does to read a shortened box: it touches it, and the box,
// with the focus, draws its whole text as a box that never shortens does.
TEST_F(RecortesMensajes, UnaCajaTocadaMuestraSuTextoEntero) {
  const QString texto = QStringLiteral("Corte de caballero con diseño");
  QWidget w;
  w.resize(200, 60);
  QLineEdit* recortada = new QLineEdit(texto, &w);
  QLineEdit* comun = new QLineEdit(texto, &w);
  for (QLineEdit* t : {recortada, comun}) {
    t->setGeometry(0, 0, 80, 20);
    t->setCursorPosition(0);
  }
  plataforma::RecortarAlFinal(recortada);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const auto tocada = [&](QLineEdit* t) {
    t->raise();
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(t->hasFocus());
    Pintar();
    return t->grab().toImage();
  };
  recortada->raise();
  Pintar();
  const QImage antes = recortada->grab().toImage();
  const QImage entera = tocada(recortada);
  EXPECT_NE(entera, antes);
  EXPECT_EQ(entera, tocada(comun));
}

// An amount reads in the colour its strokes' core is drawn in: the pixels
// from the most contrasting down that hold half the letters' ink, red set
// on black. A stroke drawn whole reads red, its smoothed edges or not; one
// lying across two columns at half strength reads at half strength, a
// pixel that happens to reach the red among such strokes or not; nothing
// drawn reads nothing.
TEST(LetraDibujada, EsElColorDelNucleoDeLosTrazos) {
  struct Columna {
    int x;
    QRgb color;
  };
  const struct Caso {
    const char* que;
    std::vector<Columna> columnas;
    QPoint suerte;  // a single pixel in full red, (-1, -1) for none
    QColor seLee;
  } casos[] = {
      {"trazo entero", {{4, qRgb(255, 0, 0)}}, {-1, -1}, QColor(255, 0, 0)},
      {"trazo entero con bordes suavizados",
       {{3, qRgb(96, 0, 0)}, {4, qRgb(255, 0, 0)}, {5, qRgb(96, 0, 0)}},
       {-1, -1},
       QColor(255, 0, 0)},
      {"trazo partido en dos columnas", {{4, qRgb(128, 0, 0)}, {5, qRgb(128, 0, 0)}}, {-1, -1}, QColor(128, 0, 0)},
      {"trazos partidos y un pixel en rojo pleno",
       {{4, qRgb(128, 0, 0)}, {5, qRgb(128, 0, 0)}, {10, qRgb(128, 0, 0)}, {11, qRgb(128, 0, 0)}},
       {7, 5},
       QColor(128, 0, 0)},
      {"nada dibujado", {}, {-1, -1}, QColor()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::black);
    for (const Columna& k : c.columnas)
      for (int y = 2; y < 10; ++y) img.setPixel(k.x, y, k.color);
    if (c.suerte.x() >= 0) img.setPixel(c.suerte, qRgb(255, 0, 0));
    const QColor leido = recortes::LetraDibujada(img, img.rect(), Qt::red, Qt::black);
    EXPECT_EQ(leido.isValid(), c.seLee.isValid());
    if (c.seLee.isValid()) {
      EXPECT_EQ(leido.name(), c.seLee.name());
    }
  }
  // What the letters are set in against what is under them alone: the same
  // colour, nothing to measure.
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::black);
  EXPECT_FALSE(recortes::LetraDibujada(img, img.rect(), Qt::black, Qt::black).isValid());
}

// An amount a label shows is held to 4.5:1 in its letters as drawn: small
// thin red digits on black are told, though pure red reads 5.25:1; large
// bold ones in the same red, and small thin white ones, read. A text that
// is no amount keeps the floor of a text that all but vanishes.
TEST_F(RecortesMensajes, UnImporteDeTrazoFinoSeDice) {
  const struct Caso {
    const char* que;
    const char* texto;
    QColor color;
    int pixeles;
    bool negrita;
    bool seDice;
  } casos[] = {
      {"importe pequeño en rojo", "13.58", Qt::red, 8, false, true},
      {"importe grande en rojo y negrita", "13.58", Qt::red, 20, true, false},
      {"importe pequeño en blanco", "13.58", Qt::white, 8, false, false},
      {"texto pequeño en rojo", "Impuestos", Qt::red, 8, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QWidget w;
    w.resize(200, 40);
    plataforma::FondoNegro(&w);
    auto* l = new QLabel(QString::fromUtf8(c.texto), &w);
    l->setObjectName(QStringLiteral("importe"));
    l->setGeometry(0, 0, 160, 30);
    QFont f = l->font();
    f.setPixelSize(c.pixeles);
    f.setBold(c.negrita);
    l->setFont(f);
    plataforma::PintarLetra(l, c.color);
    w.show();
    Pintar();
    const QStringList r = recortes::SinContraste(&w);
    EXPECT_EQ(r.size(), c.seDice ? 1 : 0) << r.join(" | ").toStdString();
    if (c.seDice && !r.isEmpty()) {
      EXPECT_TRUE(r.first().startsWith(QStringLiteral("importe: \"13.58\" se ve en #"))) << r.first().toStdString();
      EXPECT_TRUE(r.first().contains(QStringLiteral("(su color es #ff0000)"))) << r.first().toStdString();
    }
  }
}

// The ticket's cash block reads whole and at 4.5:1 in its letters as drawn
// whatever digits its amounts show, five before the point and a minus sign
// among them: a digit's strokes are drawn each its own way.
TEST_F(RecortesMensajes, LosImportesDelTicketSeLeenConCadaCifra) {
  TicketConLineas();
  Pintar();
  ASSERT_EQ(Arriba(), QStringLiteral("frmTicket"));
  frmTicket& f = plataforma::Ventana<frmTicket>();
  const QStringList enteros = {"Servicio", "Producto", "7790000149339", "Pago a Cuenta"};
  for (QChar d = QChar('0'); d <= QChar('9'); d = QChar(d.unicode() + 1)) {
    for (const QString& importe :
         {QString(2, d) + QChar('.') + QString(2, d), QChar('-') + QString(5, d) + QChar('.') + QString(2, d)}) {
      SCOPED_TRACE(importe.toStdString());
      // Sub-total, tax, total, paid and owed.
      for (int i : {30, 26, 13, 14, 15}) f.Label1(i)->setText(importe);
      Pintar();
      EXPECT_EQ(recortes::SinContraste(&f), QStringList());
      EXPECT_EQ(recortes::Recortados(&f, enteros), QStringList());
    }
  }
}

}  // namespace

// Every test starts from the program's starting state, on a screen of the
// size this program was built for.
int main(int argc, char** argv) {
  const int tamano[] = {TAMANO_PANTALLA};
  return CorrerEnMonitor(argc, argv, tamano[0], tamano[1], new Reinicio);
}
